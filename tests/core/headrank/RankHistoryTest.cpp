// Head-rank history: reading a head's state and the ring from the parameter
// records, building the next record and placing it in the ring.
#include "headrank/RankHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace RankHistoryTest {

using Bytes = std::vector<uint8_t>;

// A ring record with its counter in byte 1.
TParamRecord Ring(uint16_t id, uint8_t counter, size_t size = kRankHistorySize)
{
    TParamRecord r{id, Bytes(size, 0)};
    if (size > 1)
        r.Data[1] = counter;
    return r;
}

// A head value record whose bytes tell its ID.
TParamRecord Value(uint16_t id, size_t size = 8)
{
    Bytes data(size, 0x5A);
    data[0] = static_cast<uint8_t>(id >> 8);
    if (size > 1)
        data[1] = static_cast<uint8_t>(id);
    return {id, data};
}

Bytes ValueBytes(uint16_t id)
{
    return Value(id).Data;
}

TParamRecord Block(int head, size_t size = 64)
{
    Bytes data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<uint8_t>(head * 64 + i);
    return {static_cast<uint16_t>(19000 + head), data};
}

std::vector<uint16_t> Pairs(int fromThousand, int toThousand)
{
    std::vector<uint16_t> ids;
    for (int t = fromThousand; t <= toThousand; ++t) {
        ids.push_back(static_cast<uint16_t>(t * 1000 + 4));
        ids.push_back(static_cast<uint16_t>(t * 1000 + 5));
    }
    return ids;
}

// Every record any history kind reads: a ring of twenty with counters 1..20,
// the source records, a 16-byte record 10580 (bytes 0x80..0x8F) and every
// value record.
TParamRecordList AllSources()
{
    TParamRecordList list;
    list.push_back({10, Bytes(24, 'A')});
    for (uint16_t id = 700; id < 720; ++id)
        list.push_back(Ring(id, static_cast<uint8_t>(id - 699)));
    list.push_back({97, {0, 0, 0, 0x97}});
    list.push_back({10064, {0, 0, 0, 0x64}});
    list.push_back({30526, {0x26}});
    list.push_back({30535, {0x35}});
    Bytes share(16);
    for (size_t i = 0; i < share.size(); ++i)
        share[i] = static_cast<uint8_t>(0x80 + i);
    list.push_back({10580, share});
    for (uint16_t id : Pairs(1, 8))
        list.push_back(Value(id));
    for (uint16_t id : Pairs(11, 18))
        list.push_back(Value(id));
    for (int h = 0; h < 4; ++h)
        list.push_back(Block(h));
    return list;
}

// A complete kind-1 ring of five for head 0.
TParamRecordList KindOneRing(std::vector<uint8_t> counters = {3, 4, 7, 5, 6})
{
    TParamRecordList list;
    for (size_t i = 0; i < counters.size(); ++i)
        list.push_back(Ring(static_cast<uint16_t>(700 + i), counters[i]));
    list.push_back({97, {1, 2, 3, 0x61}});
    list.push_back({30526, {0x72, 9}});
    list.push_back({10580, {1, 2, 3, 4}});
    for (uint16_t id : Pairs(11, 14))
        list.push_back(Value(id));
    return list;
}

void ExpectSlots(const rank_history_data& state, const std::vector<uint16_t>& ids)
{
    for (size_t s = 0; s < 8; ++s) {
        const Bytes slot(state.begin() + 64 + 8 * s, state.begin() + 72 + 8 * s);
        EXPECT_EQ(slot, s < ids.size() && ids[s] ? ValueBytes(ids[s]) : Bytes(8, 0)) << "slot " << s;
    }
}

TEST(RankHistory, ReadsEachKindFromItsSourceRecords)
{
    const std::vector<uint16_t> low = Pairs(11, 14), high = Pairs(15, 18);
    const std::vector<uint16_t> four = {11004, 11005, 12004, 12005}, fourHigh = {13004, 13005, 14004, 14005};
    const std::vector<uint16_t> alternating = {11004, 12005, 13004, 14005, 15004, 16005, 17004, 18005};
    const std::vector<uint16_t> alternatingLow = {1004, 2005, 3004, 4005, 5004, 6005, 7004, 8005};
    struct Case {
        uint8_t kind;
        int head;
        uint8_t second;
        int count;
        int result;
        int newest;
        uint8_t byte2, byte3;
        int shareStart;  // first byte of record 10580 in bytes 60..63, or -1 for zero
        std::vector<uint16_t> slots;
        int block;       // record 19000 + block fills the slots, or -1
    } cases[] = {
        {1, 0, 0, 5, 0, 704, 0x97, 0x26, 0, low, -1},
        {2, 3, 0, 5, 0, 704, 0x97, 0x26, 0, low, -1},
        {3, 0, 0, 5, 0, 704, 4, 0x26, 0, low, -1},
        {4, 0, 0, 5, 0, 704, 0x64, 0x26, 0, low, -1},
        {5, 1, 0, 10, 0, 709, 0x97, 0x26, 8, high, -1},
        {6, 0, 0, 10, 0, 709, 0x64, 0x26, 0, low, -1},
        {7, 2, 0, 20, 0, 719, 0x97, 0x26, 8, {}, 2},
        {8, 1, 0, 10, 0, 709, 0x97, 0x26, 8, high, -1},
        {9, 1, 0, 10, 0, 709, 0x97, 0x26, 0, low, -1},
        {10, 0, 0, 5, 0, 704, 0x97, 0x26, 0, four, -1},
        {11, 1, 0, 10, 0, 709, 0x97, 0x26, 0, four, -1},
        {12, 0, 0, 5, 0, 704, 0x97, 0x26, 0, four, -1},
        {13, 1, 0, 10, 0, 709, 0x97, 0x26, 8, fourHigh, -1},
        {14, 0, 0, 0, -3, 700, 0x64, 0x26, -1, low, -1},
        {15, 3, 0, 0, -3, 700, 0x64, 0x26, -1, low, -1},
        {16, 2, 0, 0, -3, 700, 6, 0, -1, {13004, 13005}, -1},
        {17, 1, 0, 0, -3, 700, 0, 0, -1, high, -1},
        {17, 2, 0, 0, -3, 700, 0, 0, -1, {}, -1},
        {18, 0, 0, 0, -3, 700, 0x35, 0, -1, low, -1},
        {19, 0, 0, 0, -3, 700, 0x64, 0x26, -1, low, -1},
        {20, 0, 0, 0, -3, 700, 0, 0, -1, alternating, -1},
        {20, 0, 1, 0, -3, 700, 0, 0, -1, alternatingLow, -1},
        {0, 0, 0, 3, -3, 700, 0, 0, -1, {}, -1},
        {21, 0, 0, 5, -3, 700, 0, 0, -1, {}, -1},
    };
    const TParamRecordList records = AllSources();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " head " + std::to_string(c.head));
        int newest = 700;
        rank_history_data state;
        state.fill(0xCC);
        EXPECT_EQ(ReadRankHistory(c.kind, c.count, newest, state, c.head, records, c.second), c.result);
        EXPECT_EQ(newest, c.newest);
        EXPECT_EQ(state[0], 0);
        EXPECT_EQ(state[1], c.result == 0 ? c.newest - 699 : 0);
        EXPECT_EQ(state[2], c.byte2);
        EXPECT_EQ(state[3], c.byte3);
        EXPECT_TRUE(std::all_of(state.begin() + 4, state.begin() + 60, [](uint8_t b) { return b == 0; }));
        const Bytes share(state.begin() + 60, state.begin() + 64);
        if (c.shareStart < 0) {
            EXPECT_EQ(share, Bytes(4, 0));
        } else {
            EXPECT_EQ(share, (Bytes{uint8_t(0x80 + c.shareStart), uint8_t(0x81 + c.shareStart),
                                    uint8_t(0x82 + c.shareStart), uint8_t(0x83 + c.shareStart)}));
        }
        if (c.block >= 0)
            EXPECT_EQ(Bytes(state.begin() + 64, state.end()), Block(c.block).Data);
        else
            ExpectSlots(state, c.slots);
    }
}

TEST(RankHistory, ResultsOfIncompleteOrMalformedRecords)
{
    struct Case {
        const char* what;
        uint8_t kind;
        int head;
        int count;
        TParamRecordList records;
        int result;
    };
    auto with = [](TParamRecordList list, TParamRecord extra) {
        list.push_back(extra);
        return list;
    };
    auto without = [](TParamRecordList list, uint16_t id) {
        std::erase_if(list, [id](const TParamRecord& r) { return r.ID == id; });
        return list;
    };
    auto replaced = [](TParamRecordList list, TParamRecord record) {
        for (TParamRecord& r : list)
            if (r.ID == record.ID)
                r = record;
        return list;
    };
    const TParamRecordList ring = KindOneRing();
    const Case cases[] = {
        {"complete ring", 1, 0, 5, ring, 0},
        {"ring record of 127 bytes", 1, 0, 5, replaced(ring, Ring(702, 7, 127)), -1},
        {"ring record of 104 bytes", 1, 0, 5, replaced(ring, Ring(702, 7, 104)), -1},
        {"a value record missing", 1, 0, 5, without(ring, 13005), -2},
        {"a value record twice", 1, 0, 5, with(ring, Value(12004)), -2},
        {"a value record of 7 bytes", 1, 0, 5, replaced(ring, Value(12004, 7)), -2},
        {"a value record of 9 bytes", 1, 0, 5, replaced(ring, Value(12004, 9)), -2},
        {"no ring record", 1, 0, 5, KindOneRing({}), -3},
        {"ring of four for a count of five", 1, 0, 5, KindOneRing({1, 2, 3, 4}), -4},
        {"ring of five for a count of ten", 1, 0, 10, ring, -4},
        {"missing values come before a missing ring", 1, 0, 5, without(KindOneRing({}), 11004), -2},
        {"record 97 of 3 bytes", 1, 0, 5, replaced(ring, {97, {1, 2, 3}}), -1},
        {"record 97 of 3 bytes is not read by kind 3", 3, 0, 5, replaced(ring, {97, {1, 2, 3}}), 0},
        {"record 30526 empty", 1, 0, 5, replaced(ring, {30526, {}}), -1},
        {"record 10580 of 3 bytes is copied whole by kind 1", 1, 0, 5, replaced(ring, {10580, {1, 2, 3}}), 0},
        {"record 10580 of 3 bytes for kind 9", 9, 0, 5, replaced(ring, {10580, {1, 2, 3}}), -1},
        {"record 10064 of 2 bytes for kind 14", 14, 0, 0, with(ring, {10064, {1, 2}}), -1},
        {"record 10064 of 2 bytes is not read by kind 1", 1, 0, 5, with(ring, {10064, {1, 2}}), 0},
        {"record 30535 empty for kind 18", 18, 0, 0, {{30535, {}}}, -1},
        {"record 30535 empty is not read by kind 17", 17, 0, 0, {{30535, {}}}, -3},
        {"head 2 beyond the halves of record 10580", 5, 2, 10, {{10580, Bytes(8, 1)}}, -1},
        {"head 4 beyond the quarters of record 10580", 7, 4, 20, {{10580, Bytes(16, 1)}}, -1},
        {"record 19001 of 63 bytes for head 1", 7, 1, 20, {Block(1, 63)}, -1},
        {"record 19001 of 63 bytes is not head 0's", 7, 0, 20, {Block(1, 63)}, -2},
    };
    for (const Case& c : cases) {
        int newest = 700;
        rank_history_data state;
        EXPECT_EQ(ReadRankHistory(c.kind, c.count, newest, state, c.head, c.records, 0), c.result) << c.what;
        if (c.result == -1) {
            EXPECT_EQ(newest, 700) << c.what;
        }
    }
}

TEST(RankHistory, ReadsTheStateOfACompleteRing)
{
    int newest = 700;
    rank_history_data state;
    ASSERT_EQ(ReadRankHistory(1, 5, newest, state, 0, KindOneRing(), 0), 0);
    EXPECT_EQ(newest, 702);
    EXPECT_EQ(state[1], 7);
    EXPECT_EQ(state[2], 0x61);
    EXPECT_EQ(state[3], 0x72);
    EXPECT_EQ(Bytes(state.begin() + 60, state.begin() + 64), (Bytes{1, 2, 3, 4}));
    ExpectSlots(state, Pairs(11, 14));

    // A half of an 8-byte record 10580 per head.
    TParamRecordList two = {{10580, {1, 2, 3, 4, 5, 6, 7, 8}}};
    ASSERT_EQ(ReadRankHistory(5, 10, newest, state, 1, two, 0), -2);
    EXPECT_EQ(Bytes(state.begin() + 60, state.begin() + 64), (Bytes{5, 6, 7, 8}));
}

TEST(RankHistory, NewestRingRecord)
{
    struct Case {
        std::vector<uint8_t> counters;
        int callerNewest;
        int newest;
        uint8_t counter;
    } cases[] = {
        {{3, 4, 7, 5, 6}, 700, 702, 7},
        {{1, 2, 3, 4, 5}, 700, 704, 5},
        {{2, 9, 9, 1, 0}, 700, 701, 9},      // the first of two equal counters
        {{0, 0, 0, 0, 0}, 700, 700, 0},      // counter 0 never becomes newest
        {{0, 0, 0, 0, 0}, 703, 703, 0},      // the caller's value stays
        {{255, 254, 0, 1, 2}, 700, 700, 255},
        {{1, 200, 0, 1, 2}, 703, 701, 200},  // a greater counter replaces the caller's value
    };
    for (const Case& c : cases) {
        int newest = c.callerNewest;
        rank_history_data state;
        EXPECT_EQ(ReadRankHistory(1, 5, newest, state, 0, KindOneRing(c.counters), 0), 0);
        EXPECT_EQ(newest, c.newest);
        EXPECT_EQ(state[1], c.counter);
    }
}

TEST(RankHistory, PresetsAndSourceOverrides)
{
    struct Case {
        uint8_t kind;
        TParamRecordList records;
        uint8_t byte2;
    } cases[] = {
        {3, {{97, {0, 0, 0, 0x11}}}, 4},
        {14, {{10064, {0, 0, 0, 0x22}}}, 0x22},
        {14, {}, 4},
        {15, {{10064, {0, 0, 0, 0x33}}}, 0x33},
        {15, {}, 1},
        {16, {{10064, {0, 0, 0, 0x33}}}, 6},
        {19, {}, 0},
        {18, {{30535, {0x44}}}, 0x44},
    };
    for (const Case& c : cases) {
        int newest = 700;
        rank_history_data state;
        ReadRankHistory(c.kind, 0, newest, state, 0, c.records, 0);
        EXPECT_EQ(state[2], c.byte2) << "kind " << int(c.kind);
    }
}

const TSystemTime kClock{2026, 12, 4, 17, 9, 5, 7, 0};

rank_history_data PreviousState()
{
    rank_history_data previous{};
    for (size_t i = 0; i < previous.size(); ++i)
        previous[i] = static_cast<uint8_t>(0x40 + i);
    previous[1] = 6;
    return previous;
}

TEST(RankHistory, BuildsTheNextRecordByteForByte)
{
    const rank_history_data previous = PreviousState();
    Bytes out(3, 0xEE);
    BuildHistoryRecord(out, 24, "AB12", 1, 2, previous, kClock);

    Bytes expected = {2, 7, 0x42, 0x43, 24, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'A', 'B', '1', '2'};
    expected.resize(52, 0);
    for (uint8_t b : {0x07, 0xEA, 12, 17, 9, 5, 7, 0})
        expected.push_back(b);
    expected.insert(expected.end(), previous.begin() + 60, previous.end());
    EXPECT_EQ(out, expected);

    // A first record (mode 2) starts the counter at 0.
    BuildHistoryRecord(out, 40, "AB12", 2, 0, previous, kClock);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[4], 40);
    EXPECT_EQ(out[5], 2);
}

TEST(RankHistory, KeepsOnlyTheFirstFortyCharactersOfTheRankCode)
{
    const std::string code45 = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ%*+-$:abcd";
    rank_history_data previous{};
    Bytes out;
    BuildHistoryRecord(out, 296, code45, 1, 0, previous, kClock);
    ASSERT_EQ(out.size(), 128u);
    EXPECT_EQ(std::string(out.begin() + 12, out.begin() + 52), code45.substr(0, 40));
    EXPECT_EQ(out[4], 296 & 0xFF);
    EXPECT_EQ(out[52], 0x07);

    rank_history_short_data shortPrevious{};
    BuildShortHistoryRecord(out, code45, 1, shortPrevious, kClock);
    ASSERT_EQ(out.size(), 104u);
    EXPECT_EQ(std::string(out.begin() + 8, out.begin() + 32), code45.substr(0, 24));
}

TEST(RankHistory, BuildsTheNextShortRecordByteForByte)
{
    rank_history_short_data previous{};
    for (size_t i = 0; i < previous.size(); ++i)
        previous[i] = static_cast<uint8_t>(0x60 + i);
    previous[0] = 9;
    Bytes out;
    BuildShortHistoryRecord(out, "XY", 1, previous, kClock);

    Bytes expected = {10, 0x61, 0x07, 0xEA, 12, 17, 9, 5, 'X', 'Y'};
    expected.resize(32, 0);
    expected.insert(expected.end(), previous.begin() + 32, previous.begin() + 36);
    for (uint8_t b : {1, 0xFF, 0xFF, 0xFF})
        expected.push_back(b);
    expected.insert(expected.end(), previous.begin() + 40, previous.end());
    EXPECT_EQ(out, expected);

    BuildShortHistoryRecord(out, "XY", 2, previous, kClock);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[36], 2);
}

TEST(RankHistory, RingStep)
{
    struct Case {
        int newest;
        uint8_t counter;
        int count;
        int target;
    } cases[] = {
        {702, 7, 5, 703},  {704, 5, 5, 700},    {700, 0, 5, 700},  {703, 0, 5, 700},
        {719, 20, 20, 700}, {701, 5, 3, 702},   {702, 3, 3, 700},  {709, 254, 10, 700},
        {702, 255, 5, -1}, {700, 255, 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextHistoryRingId(c.newest, c.counter, c.count), c.target)
            << c.newest << " " << int(c.counter) << " " << c.count;
}

TEST(RankHistory, NewRecordReplacesEveryRecordWithTheTargetId)
{
    TParamRecordList records = {Ring(700, 1), Ring(701, 2), {5, {1}}, Ring(701, 3)};
    const Bytes entry(128, 0xAB);
    EXPECT_EQ(StoreHistoryRecord(records, 701, entry), 2);
    EXPECT_EQ(records[1].Data, entry);
    EXPECT_EQ(records[3].Data, entry);
    EXPECT_EQ(records[0].Data, Ring(700, 1).Data);
    EXPECT_EQ(StoreHistoryRecord(records, 702, entry), 0);
    EXPECT_EQ(records.size(), 4u);
}

TEST(RankHistory, ReadThenBuildAdvancesTheRing)
{
    TParamRecordList records = KindOneRing({1, 2, 3, 4, 5});
    int newest = 700;
    rank_history_data state;
    ASSERT_EQ(ReadRankHistory(1, 5, newest, state, 0, records, 0), 0);
    Bytes entry;
    BuildHistoryRecord(entry, 24, "OLDCODE", 1, 0, state, kClock);
    const int target = NextHistoryRingId(newest, state[1], 5);
    ASSERT_EQ(target, 700);
    ASSERT_EQ(StoreHistoryRecord(records, static_cast<uint16_t>(target), entry), 1);

    // The next read finds the new record newest, with the head's values kept.
    ASSERT_EQ(ReadRankHistory(1, 5, newest, state, 0, records, 0), 0);
    EXPECT_EQ(newest, 700);
    EXPECT_EQ(state[1], 6);
    EXPECT_EQ(Bytes(entry.begin() + 64, entry.end()), Bytes(state.begin() + 64, state.end()));
}

}  // namespace RankHistoryTest
