// Registration of head rank codes into parameter records: row checks, rank
// records by head layout, record 650, history entries and value resets.
#include "headrank/HeadRankRegistration.h"

#include "headrank/HeadRankMessages.h"
#include "headrank/RankHistory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace HeadRankRegistrationTest {

using Bytes = std::vector<uint8_t>;

const std::string kType1 = "01A2B3C4D5E6FKLMNPQRSBX3";   // valid, 24 characters
const std::string kType9 = "5ABCD1FEFGHXXJKLM3CNPQRYYSTUV2BWXYZ4D76";  // valid, 39 characters
const TSystemTime kNow{2026, 12, 0, 17, 13, 45, 30, 0};

THeadRankModel Model(int headCount, int mask, int slots, int rankSize, int codeType)
{
    THeadRankModel m;
    m.HeadCount = headCount;
    m.HeadMask = mask;
    m.HeadSlotCount = slots;
    m.BaseId = 10;
    m.RankSize = rankSize;
    m.RankCodeType = codeType;
    m.HistoryCount = 3;
    return m;
}

THeadRankRows Rows(std::initializer_list<std::pair<int, std::string>> texts, const std::string& received = "OLD")
{
    THeadRankRows rows;
    for (auto& r : rows.Received)
        r = received;
    for (const auto& [slot, text] : texts)
        rows.Texts[static_cast<size_t>(slot)] = text;
    return rows;
}

const TParamRecord* Find(const TParamRecordList& list, int id)
{
    auto it = std::find_if(list.begin(), list.end(), [id](const TParamRecord& r) { return r.ID == id; });
    return it == list.end() ? nullptr : &*it;
}

std::string Text(const TParamRecord* r)
{
    if (!r)
        return "<none>";
    std::string s(r->Data.begin(), r->Data.end());
    return s.substr(0, s.find('\0'));
}

TParamRecordList RankRecords(int count, size_t size)
{
    TParamRecordList list;
    for (int i = 0; i < count; ++i)
        list.push_back({static_cast<uint16_t>(10 + i), Bytes(size, 'X')});
    return list;
}

TEST(HeadRankRegistration, RowChecksRefuseWithRowNumberAmongShownHeads)
{
    const std::string full9 = kType9 + "E1" + std::string(19, '0');
    const std::string fullA1 = kType9 + "A1" + std::string(19, '0');
    std::string badCheck = kType1;
    badCheck[23] = badCheck[23] == 'A' ? 'B' : 'A';
    const struct {
        const char* name;
        THeadRankModel model;
        THeadRankRows rows;
        int rankLength;
        int message, row;
    } cases[] = {
        {"empty second shown row", Model(2, 17, 8, 24, 1), Rows({{0, kType1}}), 24,
         MSGBOX_HRNKENT_NOT_INPUT_EDIT, 2},
        {"wrong length", Model(1, 1, 1, 24, 1), Rows({{0, kType1.substr(0, 23)}}), 24,
         MSGBOX_HRNKENT_UNJUST_INPUT_SIZE, 1},
        {"bad check character", Model(1, 1, 1, 24, 1), Rows({{0, badCheck}}), 24, MSGBOX_HRNKENT_UNJUST_FORMAT, 1},
        {"full type 9 with A1", Model(1, 1, 1, 39, 9), Rows({{0, fullA1}}), 39, MSGBOX_HRNKENT_MISMCH_IDCODE, 1},
        {"full type 9 with E1", Model(1, 1, 1, 39, 9), Rows({{0, full9}}), 39, 0, 0},
        {"rank length type 9 skips ID code", Model(1, 1, 1, 39, 9), Rows({{0, kType9}}), 39, 0, 0},
        {"nothing changed", Model(1, 1, 1, 24, 1), Rows({{0, kType1}}, kType1), 24, MSGBOX_HRNKENT_NOTCHANGE, 0},
        {"code longer than its record", Model(1, 1, 1, 24, 1), Rows({{0, kType1}}), 40,
         MSGBOX_HRNKENT_UNJUST_INPUT_SIZE, 1},
    };
    for (const auto& c : cases) {
        int type = -1;
        const TRankRowsCheck check = CheckRankRows(c.model, c.rows, c.rankLength, {}, type);
        EXPECT_EQ(check.MessageId, c.message) << c.name;
        EXPECT_EQ(check.Row, c.row) << c.name;
    }
}

// A row holds only what the rank edits' rule lets in, past its code as well:
// a text code set with I, O, a lower-case letter or a character outside
// plain ASCII there is refused as a wrong code, before anything is sent.
TEST(HeadRankRegistration, RowChecksRefuseWhatTheRankRuleRefusesPastTheCode)
{
    for (const std::string tail : {"I", "o", "x", "\x7f", "\xC3\xA9"}) {
        std::string full = kType9 + "E1" + std::string(19, '0');
        full.replace(full.size() - tail.size(), tail.size(), tail);
        int type = -1;
        const TRankRowsCheck check = CheckRankRows(Model(1, 1, 1, 39, 9), Rows({{0, full}}), 39, {}, type);
        EXPECT_EQ(check.MessageId, MSGBOX_HRNKENT_UNJUST_FORMAT) << tail;
        EXPECT_EQ(check.Row, 1) << tail;
    }
}

TEST(HeadRankRegistration, DigitChoiceGivesTheCodeType)
{
    THeadRankDigits digits{1, 24, RankCodeTypeForDigits(24), 0};
    int type = 0;
    const TRankRowsCheck check = CheckRankRows(Model(1, 1, 1, 40, 9), Rows({{0, kType1}}), 24, digits, type);
    EXPECT_EQ(check.MessageId, 0);
    EXPECT_EQ(type, 1);
    EXPECT_TRUE(check.Changed[0]);
    EXPECT_EQ(RankCodeTypeForDigits(40), 4);
    EXPECT_EQ(RankCodeTypeForDigits(30), 0);
}

TEST(HeadRankRegistration, RankRecordsFollowTheHeadLayout)
{
    const std::string a = kType1, b = "B" + kType1.substr(1);
    const struct {
        const char* name;
        THeadRankModel model;
        THeadRankRows rows;
        std::vector<std::string> expected;  // records 10..17
    } cases[] = {
        {"one head, eight slots", Model(1, 1, 8, 24, 1), Rows({{0, a}}), {a, a, a, a, a, a, a, a}},
        {"two heads, mask 17", Model(2, 17, 8, 24, 1), Rows({{0, a}, {4, b}}), {a, a, a, a, b, b, b, b}},
        {"four heads by row", Model(4, 15, 4, 24, 1), Rows({{0, a}, {1, b}, {2, a}, {3, b}}),
         {a, b, a, b, "XXXXXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXX",
          "XXXXXXXXXXXXXXXXXXXXXXXX"}},
    };
    for (const auto& c : cases) {
        TParamRecordList list = RankRecords(8, 24);
        TRankRowsCheck check;
        check.Changed.fill(true);
        ASSERT_EQ(WriteRankRecords(list, c.model, c.rows, check, 24, {}).MessageId, 0) << c.name;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Text(Find(list, 10 + i)), c.expected[static_cast<size_t>(i)]) << c.name << " slot " << i;
        EXPECT_EQ(Find(list, 650), nullptr) << c.name;
    }
}

TEST(HeadRankRegistration, DigitRecordIsWrittenOrAppended)
{
    for (int digits : {24, 40}) {
        for (bool present : {false, true}) {
            TParamRecordList list = RankRecords(1, 40);
            if (present)
                list.insert(list.begin(), {650, {0, 0, 0, 0x18, 9}});
            TRankRowsCheck check;
            ASSERT_EQ(WriteRankRecords(list, Model(1, 1, 1, 40, 1), Rows({{0, kType1}}), check, 24,
                                       {1, digits, RankCodeTypeForDigits(digits), 0})
                          .MessageId,
                      0);
            const TParamRecord* r = Find(list, 650);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->Data, (Bytes{0, 0, 0, static_cast<uint8_t>(digits)}));
            EXPECT_EQ(present ? list.front().ID : list.back().ID, 650);
        }
    }
}

TEST(HeadRankRegistration, ChangedHeadOfTypesEightToTwelveDropsItsDependentRecord)
{
    TParamRecordList list = RankRecords(2, 39);
    list.push_back({910, {1}});
    list.push_back({911, {1}});
    TRankRowsCheck check;
    check.Changed[1] = true;
    ASSERT_EQ(
        WriteRankRecords(list, Model(2, 3, 2, 39, 9), Rows({{0, kType9}, {1, kType9}}), check, 39, {}).MessageId, 0);
    EXPECT_NE(Find(list, 910), nullptr);
    EXPECT_EQ(Find(list, 911), nullptr);
}

TEST(HeadRankRegistration, RankRecordsThatCannotTakeTheCodeAreRefusedBeforeAnyWrite)
{
    const std::string a = kType1, b = "B" + kType1.substr(1);
    const THeadRankDigits digits{1, 24, RankCodeTypeForDigits(24), 0};
    const struct {
        const char* name;
        THeadRankModel model;
        THeadRankRows rows;
        int shortSlot;  // its record holds 20 bytes
        int missingSlot;
        int message, head;
    } cases[] = {
        {"one head, short unfitted slot 5", Model(1, 1, 8, 24, 1), Rows({{0, a}}), 5, -1,
         MSGBOX_HRNKENT_UNJUST_INPUT_SIZE, 1},
        {"mask 17, short unfitted slot 6", Model(2, 17, 8, 24, 1), Rows({{0, a}, {4, b}}), 6, -1,
         MSGBOX_HRNKENT_UNJUST_INPUT_SIZE, 2},
        {"four heads, short fitted slot 2", Model(4, 15, 4, 24, 1), Rows({{0, a}, {1, b}, {2, a}, {3, b}}), 2, -1,
         MSGBOX_HRNKENT_UNJUST_INPUT_SIZE, 3},
        {"mask 5, short fitted slot 2", Model(2, 5, 4, 24, 1), Rows({{0, a}, {2, b}}), 2, -1,
         MSGBOX_HRNKENT_UNJUST_INPUT_SIZE, 2},
        {"one head, missing unfitted slot 7", Model(1, 1, 8, 24, 1), Rows({{0, a}}), -1, 7,
         MSGBOX_HRNKENT_NOT_FOUND_PARAM, 0},
        {"two heads, missing slot 1", Model(2, 3, 2, 24, 1), Rows({{0, a}, {1, a}}), -1, 1,
         MSGBOX_HRNKENT_NOT_FOUND_PARAM, 0},
    };
    for (const auto& c : cases) {
        TParamRecordList list = RankRecords(8, 24);
        if (c.shortSlot >= 0)
            list[static_cast<size_t>(c.shortSlot)].Data.resize(20);
        if (c.missingSlot >= 0)
            list.erase(list.begin() + c.missingSlot);
        const TParamRecordList before = list;
        TRankRowsCheck check;
        check.Changed.fill(true);
        const TRankWriteResult r = WriteRankRecords(list, c.model, c.rows, check, 24, digits);
        EXPECT_EQ(r.MessageId, c.message) << c.name;
        EXPECT_EQ(r.Head, c.head) << c.name;
        EXPECT_TRUE(std::equal(list.begin(), list.end(), before.begin(), before.end(),
                               [](const TParamRecord& x, const TParamRecord& y) { return x.ID == y.ID && x.Data == y.Data; }))
            << c.name << ": nothing is written, record 650 included";
    }
}

// Records a kind-0 history reads: ring records with the counters, 158, 10580
// and the eight value records.
TParamRecordList ShortSources(std::vector<uint8_t> counters, size_t size158 = 4)
{
    TParamRecordList list = RankRecords(1, 24);
    for (size_t i = 0; i < counters.size(); ++i) {
        Bytes ring(kRankHistoryShortSize, 0);
        ring[0] = counters[i];
        list.push_back({static_cast<uint16_t>(700 + i), ring});
    }
    list.push_back({158, Bytes(size158, 0x58)});
    list.push_back({10580, {1, 2, 3, 4, 5}});
    for (uint16_t id : {11004, 11005, 12004, 12005, 13004, 13005, 14004, 14005})
        list.push_back({id, Bytes(8, static_cast<uint8_t>(id % 100))});
    return list;
}

TEST(HeadRankRegistration, ShortHistoryGoesAfterTheNewestRecord)
{
    const struct {
        std::vector<uint8_t> counters;
        size_t size158;
        int target;       // ring record replaced, 0 none
        int set3Count;
    } cases[] = {
        {{4, 5, 3}, 4, 702, 0},
        {{1, 2, 3}, 4, 700, 0},
        {{0, 0, 0}, 4, 700, 0},
        {{}, 4, 0, 1},         // no ring: the entry goes to set 3
        {{4, 5, 3}, 3, 0, 0},  // record 158 too short: no entry
        {{4, 255, 3}, 4, 0, 0},
        {{4, 5}, 4, 0, 0},     // ring count differs from the history count
    };
    for (const auto& c : cases) {
        TParamRecordList set2 = ShortSources(c.counters, c.size158), set3;
        const TParamRecordList before = set2;
        TRankRowsCheck check;
        check.Changed[0] = true;
        WriteRankHistories(set2, set3, Model(1, 1, 1, 24, 1), Rows({{0, kType1}}, "PREVIOUS"), check, 24, {}, kNow);
        ASSERT_EQ(set3.size(), static_cast<size_t>(c.set3Count));
        for (const TParamRecord& r : set2) {
            if (r.ID < 700 || r.ID > 702)
                continue;
            const TParamRecord* old = Find(before, r.ID);
            if (r.ID == c.target) {
                ASSERT_EQ(r.Data.size(), kRankHistoryShortSize);
                EXPECT_EQ(std::string(r.Data.begin() + 8, r.Data.begin() + 16), "PREVIOUS");
                EXPECT_EQ(r.Data[1], 0x58);
            } else {
                EXPECT_EQ(r.Data, old->Data) << "record " << r.ID;
            }
        }
        if (c.set3Count) {
            EXPECT_EQ(set3[0].ID, 700);
            EXPECT_EQ(std::string(set3[0].Data.begin() + 8, set3[0].Data.begin() + 16), "PREVIOUS");
        }
    }
}

TEST(HeadRankRegistration, LongHistoryReplacesTheNextRingRecordAndDropsItsDependent)
{
    TParamRecordList set2 = RankRecords(1, 39), set3;
    const uint8_t counters[] = {3, 4, 7, 5, 6};
    for (size_t i = 0; i < 5; ++i) {
        Bytes ring(kRankHistorySize, 0);
        ring[RankHistoryAt::Counter] = counters[i];
        set2.push_back({static_cast<uint16_t>(700 + i), ring});
    }
    set2.push_back({97, {1, 2, 3, 0x61}});
    set2.push_back({30526, {0x72, 9}});
    set2.push_back({10580, {1, 2, 3, 4}});
    for (uint16_t id : {11004, 11005, 12004, 12005, 13004, 13005, 14004, 14005})
        set2.push_back({id, Bytes(8, 0x33)});
    set2.push_back({703 + 218, {1}});
    THeadRankModel model = Model(1, 1, 1, 39, 9);
    model.HistoryKind = 1;
    model.HistoryCount = 5;
    TRankRowsCheck check;
    check.Changed[0] = true;
    WriteRankHistories(set2, set3, model, Rows({{0, kType9}}, "PREVIOUS"), check, 39, {}, kNow);
    EXPECT_TRUE(set3.empty());
    const TParamRecord* r = Find(set2, 703);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Data[RankHistoryAt::Counter], 8);
    EXPECT_EQ(std::string(r->Data.begin() + RankHistoryAt::RankCode, r->Data.begin() + RankHistoryAt::RankCode + 8),
              "PREVIOUS");
    EXPECT_EQ(Find(set2, 703 + 218), nullptr);
}

}  // namespace HeadRankRegistrationTest
