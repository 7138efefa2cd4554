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

size_t OldestRingEntry(const std::vector<std::optional<uint64_t>>& numbers)
{
    if (numbers.empty() || std::any_of(numbers.begin(), numbers.end(), [](const auto& n) { return !n; }))
        return 0;
    for (size_t k = 1; k < numbers.size(); ++k)
        if (*numbers[k] < *numbers[0])
            return k;
    return 0;
}

int OldestRingSlot(const std::vector<TBytes>& records)
{
    std::vector<std::optional<uint64_t>> numbers;
    for (const TBytes& r : records)
        numbers.push_back(r.empty() || AllBytesEqual(r, 0) ? std::nullopt : std::optional<uint64_t>(r[0]));
    return static_cast<int>(OldestRingEntry(numbers));
}
