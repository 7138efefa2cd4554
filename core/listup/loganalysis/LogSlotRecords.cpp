#include "listup/loganalysis/LogSlotRecords.h"

#include "common/ByteConv.h"

#include <algorithm>

int FetchLogSlotRecords(const TRecordView& records, uint16_t first, int count, size_t size,
                        std::vector<TBytes>& out)
{
    out.assign(static_cast<size_t>(count), {});
    for (int k = 0; k < count; ++k) {
        TBytes& record = out[static_cast<size_t>(k)];
        if (records.Fetch()(static_cast<uint16_t>(first + k), 0, record) != 0)
            return 1;
        if (record.size() != size)
            return 2;
        if (k == 0 && AllBytesEqual(record, 0))
            return 3;
    }
    return 0;
}

int OldestRingSlot(const std::vector<TBytes>& records)
{
    const auto empty = [](const TBytes& r) { return r.empty() || AllBytesEqual(r, 0); };
    if (records.empty() || std::any_of(records.begin(), records.end(), empty))
        return 0;
    for (size_t k = 1; k < records.size(); ++k)
        if (records[k][0] < records[0][0])
            return static_cast<int>(k);
    return 0;
}
