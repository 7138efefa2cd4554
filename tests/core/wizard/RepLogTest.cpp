// The main-board replacement log ring: finding the newest entry, making an
// entry from the wizard's record, and carrying the ring on.
#include "wizard/RepLog.h"

#include <gtest/gtest.h>

namespace RepLogTest {

std::vector<uint8_t> Entry(uint8_t counter, size_t size = kRepLogSize)
{
    std::vector<uint8_t> data(size, 0xAB);
    if (!data.empty())
        data[0] = counter;
    return data;
}

// Five slots 60001.. with the given counters.
TParamRecordList Ring(std::initializer_list<int> counters)
{
    TParamRecordList list;
    uint16_t id = kRepLogFirstId;
    for (int c : counters)
        list.push_back({id++, Entry(static_cast<uint8_t>(c))});
    return list;
}

TRepLog SampleLog()
{
    TRepLog log{};
    for (size_t i = 0; i < log.size(); ++i)
        log[i] = static_cast<uint8_t>(i + 100);
    return log;
}

const TParamRecord* Find(const TParamRecordList& list, uint16_t id)
{
    for (const TParamRecord& r : list)
        if (r.ID == id)
            return &r;
    return nullptr;
}

TEST(RepLog, FindNewestEntry)
{
    struct Case {
        const char* name;
        TParamRecordList list;
        int result;
        uint32_t id;
        int counter;
    };
    TParamRecordList twoOfOne = Ring({1, 2, 3, 4});
    twoOfOne[3].ID = 60002;  // 60001, 60002, 60003, 60002 and one more below
    twoOfOne.push_back({60004, Entry(0)});
    TParamRecordList badSize = Ring({1, 2, 3, 0, 0});
    badSize[3].Data.resize(48);
    TParamRecordList mixed = Ring({1, 9, 9, 2, 3});
    mixed.insert(mixed.begin(), {0x100, {1, 2, 3}});
    const std::vector<Case> cases = {
        {"none", {{0x100, {1}}}, kRepLogNone, 60001, 0},
        {"growing", Ring({1, 2, 3, 0, 0}), kRepLogComplete, 60003, 3},
        {"wrapped", Ring({6, 7, 3, 4, 5}), kRepLogComplete, 60002, 7},
        {"newest in last slot", Ring({6, 7, 8, 9, 10}), kRepLogComplete, 60005, 10},
        {"all empty", Ring({0, 0, 0, 0, 0}), kRepLogComplete, 60001, 0},
        {"three records", Ring({1, 2, 3}), kRepLogIncomplete, 60003, 3},
        {"a repeated ID counts", twoOfOne, kRepLogComplete, 60002, 4},
        {"short record", badSize, kRepLogBadSize, 60003, 3},
        {"tie: first wins", mixed, kRepLogComplete, 60002, 9},
    };
    for (const Case& c : cases) {
        uint32_t id = 0;
        uint8_t counter = 0;
        EXPECT_EQ(FindNewestRepLogEntry(c.list, id, counter), c.result) << c.name;
        EXPECT_EQ(id, c.id) << c.name;
        EXPECT_EQ(counter, c.counter) << c.name;
    }
}

TEST(RepLog, BuildEntryTakesBytesOneToFortyNine)
{
    const TRepLog log = SampleLog();
    std::vector<uint8_t> record;
    BuildRepLogEntry(record, 1, log);
    ASSERT_EQ(record.size(), kRepLogSize);
    EXPECT_EQ(record[0], 1);
    for (size_t i = 1; i < 50; ++i)
        EXPECT_EQ(record[i], log[i]) << i;
    EXPECT_EQ(record[50], 0);
    EXPECT_EQ(record[51], 0);

    std::vector<uint8_t> longer(60, 0xEE);
    BuildRepLogEntry(longer, 7, log);
    EXPECT_EQ(longer.size(), kRepLogSize);
    EXPECT_EQ(longer[0], 7);
}

TEST(RepLog, CarryOnInPlace)
{
    struct Case {
        const char* name;
        TParamRecordList list;
        uint16_t newId;       // 0: nothing written
        int newCounter;
    };
    TParamRecordList badSize = Ring({1, 2, 3, 0, 0});
    badSize[3].Data.resize(48);
    const std::vector<Case> cases = {
        {"fresh start without a ring", {{0x100, {1}}}, 60001, 1},
        {"next slot", Ring({1, 2, 3, 0, 0}), 60004, 4},
        {"replaces the oldest", Ring({6, 7, 3, 4, 5}), 60003, 8},
        {"wraps to the first slot", Ring({6, 7, 8, 9, 10}), 60001, 11},
        {"counter 254 gives 255", Ring({250, 251, 252, 253, 254}), 60001, 255},
        {"counter 255 ends the ring", Ring({251, 252, 253, 254, 255}), 0, 0},
        {"all empty starts afresh", Ring({0, 0, 0, 0, 0}), 60001, 1},
        {"a bad record starts afresh", badSize, 60001, 1},
        {"three records start afresh", Ring({1, 2, 3}), 60001, 1},
    };
    const TRepLog log = SampleLog();
    for (const Case& c : cases) {
        TParamRecordList list = c.list;
        CarryOnRepLog(&list, list, log);
        if (c.newId == 0) {
            EXPECT_EQ(list.size(), c.list.size()) << c.name;
            continue;
        }
        // The ring holds exactly five slots of 52 bytes, the new entry in its slot.
        const TParamRecord* entry = Find(list, c.newId);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->Data[0], c.newCounter) << c.name;
        EXPECT_EQ(entry->Data[20], log[20]) << c.name;
        uint32_t id = 0;
        uint8_t counter = 0;
        EXPECT_EQ(FindNewestRepLogEntry(list, id, counter), kRepLogComplete) << c.name;
        EXPECT_EQ(counter, c.newCounter) << c.name;
    }
}

TEST(RepLog, FreshStartAppendsFourEmptySlots)
{
    TParamRecordList list = {{0x100, {1}}};
    CarryOnRepLog(nullptr, list, SampleLog());
    ASSERT_EQ(list.size(), 6u);
    for (uint16_t id = 60002; id <= 60005; ++id) {
        const TParamRecord* r = Find(list, id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Data, std::vector<uint8_t>(kRepLogSize, 0));
    }
}

TEST(RepLog, CarryOnCopiesTheRingFromAnotherList)
{
    const TParamRecordList source = Ring({1, 2, 3, 0, 0});
    TParamRecordList target;
    CarryOnRepLog(&source, target, SampleLog());
    // Five copies, then slot 60004 removed and written again at the end.
    ASSERT_EQ(target.size(), 5u);
    EXPECT_EQ(target.back().ID, 60004);
    EXPECT_EQ(target.back().Data[0], 4);
    EXPECT_EQ(Find(target, 60003)->Data, source[2].Data);

    const TParamRecordList full = Ring({251, 252, 253, 254, 255});
    TParamRecordList none;
    CarryOnRepLog(&full, none, SampleLog());
    EXPECT_TRUE(none.empty());
}

TEST(RepLog, FieldWriters)
{
    TRepLog log{};
    TSystemTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 16;
    t.hour = 14;
    t.minute = 5;
    PutRepLogStartTime(log, t);
    EXPECT_EQ(std::vector<uint8_t>(log.begin() + 1, log.begin() + 7), (std::vector<uint8_t>{0x07, 0xEA, 12, 16, 14, 5}));

    // A long version text stops at its field; a short one is zero-filled.
    log.fill(0x55);
    PutRepLogText(log, kRepLogCrashFwVer, "disconnect");
    EXPECT_EQ(std::string(log.begin() + 18, log.begin() + 24), "discon");
    EXPECT_EQ(log[24], 0x55);
    PutRepLogText(log, kRepLogCrashFwVer, "1.23");
    EXPECT_EQ(std::vector<uint8_t>(log.begin() + 18, log.begin() + 24),
              (std::vector<uint8_t>{'1', '.', '2', '3', 0, 0}));
}

}  // namespace RepLogTest
