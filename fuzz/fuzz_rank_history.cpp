// Head-rank history and value resets over record lists built from the bytes:
// any list gives one of the results 0 to -4, and a reset changes no record's
// size.
#include "headrank/HeadValueReset.h"
#include "headrank/RankHistory.h"

#include <cstdlib>
#include <iterator>

namespace {

// IDs the history kinds and reset modes read; a selector byte beyond them
// takes the next two bytes as a raw ID.
constexpr uint16_t kIds[] = {
    97,    158,   485,   700,   701,   702,   703,   704,   705,   709,   710,   719,   1004,  1005,
    2004,  2005,  3004,  3005,  4004,  4005,  5004,  5005,  6004,  6005,  7004,  7005,  8004,  8005,
    10064, 10300, 10301, 10302, 10303, 10580, 11003, 12003, 11004, 11005, 12004, 12005, 13004, 13005,
    14004, 14005, 15004, 15005, 16004, 16005, 17004, 17005, 18004, 18005, 19000, 19001, 19002, 19003,
    30526, 30535,
};

// Sizes that matter to the readers; a selector beyond them is taken as it is.
constexpr uint8_t kSizes[] = {0, 1, 3, 4, 8, 12, 16, 63, 64, 104, 128};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    const uint8_t kind = data[0] % 24;
    const int count = data[1] % 22;
    const int head = data[2] % 9 - 1;
    const uint8_t second = data[3] & 1;
    const uint8_t mode = data[4] % 17;
    size_t pos = 5;

    TParamRecordList records;
    while (pos + 2 <= size) {
        uint16_t id = 0;
        const uint8_t pick = data[pos++];
        if (pick < std::size(kIds)) {
            id = kIds[pick];
        } else {
            if (pos + 2 > size)
                break;
            id = static_cast<uint16_t>(data[pos] << 8 | data[pos + 1]);
            pos += 2;
        }
        if (pos >= size)
            break;
        const uint8_t sizePick = data[pos++];
        const size_t length = sizePick < std::size(kSizes) ? kSizes[sizePick] : sizePick;
        TParamRecord record{id, {}};
        for (size_t i = 0; i < length; ++i)
            record.Data.push_back(pos < size ? data[pos++] : static_cast<uint8_t>(i));
        records.push_back(record);
    }

    int newest = 700;
    rank_history_data state;
    const int result = ReadRankHistory(kind, count, newest, state, head, records, second);
    if (result > 0 || result < -4)
        std::abort();
    if (result == 0 || result == -3) {
        TBytes entry;
        BuildHistoryRecord(entry, 24, "RANK", result == 0 ? 1 : 2, static_cast<uint8_t>(head), state, TSystemTime{});
        if (entry.size() != kRankHistorySize)
            std::abort();
        const int target = NextHistoryRingId(newest, state[1], count);
        if (target != -1 && (target < 700 || (count > 0 && target >= 700 + count && target != 700)))
            std::abort();
    }

    TParamRecordList reset = records;
    ResetHeadValueRecords(mode, head, reset, second);
    for (size_t i = 0; i < reset.size(); ++i) {
        if (reset[i].ID != records[i].ID || reset[i].Data.size() != records[i].Data.size())
            std::abort();
    }
    return 0;
}
