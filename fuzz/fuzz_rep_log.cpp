// The board-replacement log ring over record lists built from the bytes: the
// scan gives one of its results with the newest entry inside the ring, and a
// carry-on appends only whole 52-byte log records.
#include "wizard/RepLog.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    TRepLog repLog{};
    for (size_t i = 0; i < repLog.size() && i < size; ++i)
        repLog[i] = data[i];
    size_t pos = std::min(size, repLog.size());

    // Each record: one selector byte (an ID of the ring, or another ID) and a
    // size byte, then that many data bytes as far as the input reaches.
    TParamRecordList records;
    while (pos + 2 <= size) {
        const uint8_t pick = data[pos++];
        const uint16_t id = pick % 8 < 6 ? static_cast<uint16_t>(kRepLogFirstId + pick % 8) : uint16_t(1000 + pick);
        const size_t length = data[pos++] % 64;
        TParamRecord record;
        record.ID = id;
        for (size_t i = 0; i < length && pos < size; ++i)
            record.Data.push_back(data[pos++]);
        records.push_back(record);
    }

    uint32_t newestId = 0;
    uint8_t newestCounter = 0;
    const int scan = FindNewestRepLogEntry(records, newestId, newestCounter);
    if (scan > 0 || scan < -3)
        std::abort();
    if (newestId < kRepLogFirstId || newestId >= kRepLogFirstId + kRepLogSlots)
        std::abort();

    TParamRecordList target;
    CarryOnRepLog(&records, target, repLog);
    for (const TParamRecord& record : target)
        if (record.ID < kRepLogFirstId || record.ID >= kRepLogFirstId + kRepLogSlots ||
            record.Data.size() != kRepLogSize)
            std::abort();
    CarryOnRepLog(&records, records, repLog);
    return 0;
}
