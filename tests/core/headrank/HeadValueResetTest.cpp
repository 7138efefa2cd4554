// Reset of a head's value records after a new rank code, per reset mode.
#include "headrank/HeadValueReset.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace HeadValueResetTest {

using Bytes = std::vector<uint8_t>;
using Ids = std::set<uint16_t>;

Ids Pairs(int fromThousand, int toThousand)
{
    Ids ids;
    for (int t = fromThousand; t <= toThousand; ++t) {
        ids.insert(static_cast<uint16_t>(t * 1000 + 4));
        ids.insert(static_cast<uint16_t>(t * 1000 + 5));
    }
    return ids;
}

Ids operator+(Ids a, const Ids& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

const Bytes kHistory = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const Bytes kShifted = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// Every record a reset mode names, each filled with 0xEE (the 12-byte value
// histories with 1..12), and two records no mode names.
TParamRecordList AllResetRecords()
{
    TParamRecordList list = {{10, Bytes(24, 0xEE)}, {700, Bytes(128, 0xEE)}};
    for (uint16_t id : {485, 10580})
        list.push_back({id, Bytes(16, 0xEE)});
    for (uint16_t id : {11003, 12003})
        list.push_back({id, Bytes(6, 0xEE)});
    for (uint16_t id : Pairs(1, 8) + Pairs(11, 18))
        list.push_back({id, Bytes(8, 0xEE)});
    for (uint16_t id = 10300; id <= 10303; ++id)
        list.push_back({id, kHistory});
    for (uint16_t id = 19000; id <= 19003; ++id)
        list.push_back({id, Bytes(64, 0xEE)});
    return list;
}

TEST(HeadValueReset, EveryModeTouchesItsRecordsOnly)
{
    using Share = std::pair<size_t, size_t>;  // zeroed bytes [first, end) of a 16-byte record
    struct Case {
        uint8_t mode;
        int head;
        uint8_t second;
        Ids zeroed;
        std::map<uint16_t, Share> shares;
        Ids shifted;
    };
    const Ids low = Pairs(11, 14), high = Pairs(15, 18), all = Pairs(11, 18);
    const Case cases[] = {
        {0, 0, 0, all, {}, {}},
        {0, 5, 1, all, {}, {}},
        {1, 0, 0, all, {}, {10300}},
        {1, 1, 1, Pairs(1, 8), {}, {10300}},
        {2, 0, 0, Ids{485} + all, {}, {}},
        {3, 0, 0, Ids{485, 10580} + all, {}, {}},
        {4, 0, 0, Ids{485, 10580, 11003} + all, {}, {}},
        {5, 1, 0, Ids{485, 10580} + low, {}, {10300}},
        {6, 0, 0, {485, 10580, 11003, 11004, 11005, 12004, 12005}, {}, {10300}},
        {7, 0, 0, Ids{485, 10580, 11003} + low, {}, {10300}},
        {8, 0, 0, low, {}, {}},
        {8, 1, 0, high, {}, {}},
        {8, 2, 0, {}, {}, {}},
        {9, 0, 0, low, {}, {10300}},
        {9, 1, 0, high, {}, {10301}},
        {10, 0, 0, low, {{485, {0, 8}}, {10580, {0, 8}}}, {10300}},
        {10, 1, 0, high, {{485, {8, 16}}, {10580, {8, 16}}}, {10301}},
        {10, 2, 0, {}, {}, {}},
        {11, 0, 0, {11003, 11004, 11005, 12004, 12005}, {{485, {0, 4}}, {10580, {0, 8}}}, {10300}},
        {11, 1, 0, {12003, 13004, 13005, 14004, 14005}, {{485, {4, 8}}, {10580, {8, 16}}}, {10301}},
        {12, 0, 0, Ids{11003} + low, {{485, {0, 8}}, {10580, {0, 8}}}, {10300}},
        {12, 1, 0, Ids{12003} + high, {{485, {8, 16}}, {10580, {8, 16}}}, {10301}},
        {13, 0, 0, {19000}, {{485, {0, 4}}, {10580, {0, 4}}}, {10300}},
        {13, 3, 0, {19003}, {{485, {12, 16}}, {10580, {12, 16}}}, {10303}},
        {13, 4, 0, {}, {}, {}},
        {14, 0, 0, Ids{11004, 11005} + Pairs(17, 18), {}, {}},
        {14, 5, 0, Pairs(16, 18), {}, {}},
        {14, 7, 0, Pairs(17, 18), {}, {}},
        {15, 0, 0, {}, {}, {}},
        {255, 0, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " head " + std::to_string(c.head));
        TParamRecordList records = AllResetRecords();
        const TParamRecordList before = records;
        ResetHeadValueRecords(c.mode, c.head, records, c.second);
        ASSERT_EQ(records.size(), before.size());
        for (size_t i = 0; i < records.size(); ++i) {
            const TParamRecord& r = records[i];
            ASSERT_EQ(r.ID, before[i].ID);
            ASSERT_EQ(r.Data.size(), before[i].Data.size()) << r.ID;
            Bytes expected = before[i].Data;
            if (c.zeroed.count(r.ID))
                expected.assign(expected.size(), 0);
            if (auto it = c.shares.find(r.ID); it != c.shares.end())
                std::fill(expected.begin() + it->second.first, expected.begin() + it->second.second, 0);
            if (c.shifted.count(r.ID))
                expected = kShifted;
            EXPECT_EQ(r.Data, expected) << "record " << r.ID;
        }
    }
}

TEST(HeadValueReset, OddSizedRecordsAreLeftAlone)
{
    TParamRecordList records = {
        {11004, Bytes(7, 0xEE)},   // a head value record is 8 bytes
        {11005, Bytes(9, 0xEE)},
        {12004, Bytes(8, 0xEE)},
        {11003, Bytes(3, 0xEE)},   // any size
        {10300, Bytes(10, 0xEE)},  // a value history is 12 bytes
        {485, Bytes(2, 0xEE)},     // head 1's half is byte 1
        {10580, Bytes(3, 0xEE)},   // head 1's half (byte 1) ends before the odd byte
    };
    ResetHeadValueRecords(10, 1, records, 0);
    EXPECT_EQ(records[4].Data, Bytes(10, 0xEE));
    EXPECT_EQ(records[5].Data, (Bytes{0xEE, 0}));
    EXPECT_EQ(records[6].Data, (Bytes{0xEE, 0, 0xEE}));

    // Quarters of a 2-byte record are empty: nothing is zeroed, nothing is
    // written past it; a head beyond the halves or before the first is left alone.
    ResetHeadValueRecords(13, 3, records, 0);
    EXPECT_EQ(records[5].Data, (Bytes{0xEE, 0}));
    for (int head : {-1, 2, 3}) {
        records[6].Data = Bytes(3, 0xEE);
        ResetHeadValueRecords(10, head, records, 0);
        EXPECT_EQ(records[6].Data, Bytes(3, 0xEE)) << head;
    }

    ResetHeadValueRecords(4, 0, records, 0);
    EXPECT_EQ(records[0].Data, Bytes(7, 0xEE));
    EXPECT_EQ(records[1].Data, Bytes(9, 0xEE));
    EXPECT_EQ(records[2].Data, Bytes(8, 0));
    EXPECT_EQ(records[3].Data, Bytes(3, 0));
    EXPECT_EQ(records[5].Data, Bytes(2, 0));
}

TEST(HeadValueReset, ShiftMovesTheValuesOnePlace)
{
    TParamRecord record{10300, kHistory};
    ShiftValueHistory(record);
    EXPECT_EQ(record.Data, kShifted);
    ShiftValueHistory(record);
    EXPECT_EQ(record.Data, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4}));
    for (size_t size : {0, 4, 11, 13}) {
        TParamRecord other{10300, Bytes(size, 7)};
        ShiftValueHistory(other);
        EXPECT_EQ(other.Data, Bytes(size, 7)) << size;
    }
}

}  // namespace HeadValueResetTest
