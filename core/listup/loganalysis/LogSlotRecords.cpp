#include "listup/loganalysis/LogSlotRecords.h"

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

int OldestRingSlot(std::span<const uint8_t> counts, bool full)
{
    if (full)
        for (size_t k = 1; k < counts.size(); ++k)
            if (counts[k] < counts[0])
                return static_cast<int>(k);
    return 0;
}
