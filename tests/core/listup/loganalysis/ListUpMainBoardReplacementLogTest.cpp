#include "LogCardPage.h"

#include "common/BigEndian.h"

namespace ListUpMainBoardReplacementLogTest {

const TLogBytes kEmpty(52, 0);

// Records 60001 to 60005 of the given data.
TParamRecordList Log(const std::vector<TLogBytes>& records)
{
    TParamRecordList list;
    for (size_t i = 0; i < records.size(); ++i)
        list.push_back({static_cast<uint16_t>(60001 + i), records[i]});
    return list;
}

// Replacement number n, started on 2024-03-n 09:07, pattern 1.
TLogBytes Numbered(uint8_t n)
{
    return BoardReplacementRecord(n, 2024, 3, n, 9, 7, 1);
}

// A replacement with both boards and the installed firmware named.
TLogBytes Full(uint8_t pattern, const TLogBytes& failedMac, uint32_t failedId)
{
    TLogBytes r = BoardReplacementRecord(4, 2024, 3, 5, 9, 7, pattern);
    const auto put = [&r](size_t at, const TLogBytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), r.begin() + static_cast<std::ptrdiff_t>(at));
    };
    put(8, failedMac);
    put(14, Be32Bytes(failedId));
    put(18, {'1', '.', '2', '0', 'A', ' '});
    put(24, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});
    put(30, Be32Bytes(0x10001002));
    put(34, {'1', '.', '3', 0, 'B', ' '});  // a zero byte ends the text
    put(40, Be32Bytes(0xFFFFFFFF));
    put(44, {'2', '.', '0', '0', ' ', ' '});
    put(50, {0xAA, 0xBB});  // not read
    return r;
}

TEST(ListUpMainBoardReplacementLog, RefusedRecordsLeaveTheCardAsCleared)
{
    TParamRecordList missing3 = Log({Numbered(1), Numbered(2), kEmpty, kEmpty, kEmpty});
    missing3.erase(missing3.begin() + 2);
    TParamRecordList emptyFirstMissing3 = missing3;
    emptyFirstMissing3[0].Data = kEmpty;
    ExpectRefused(MBR, "LA_MrlCntLabel", {
        {"60001 all zero", Log({kEmpty, Numbered(2), kEmpty, kEmpty, kEmpty}), 3},
        {"60003 missing", missing3, 1},
        {"60001 all zero and 60003 missing: 60001 checked first", emptyFirstMissing3, 3},
        {"60002 of 48 bytes", Log({Numbered(1), TLogBytes(48, 0), kEmpty, kEmpty, kEmpty}), 2},
        {"60005 of 53 bytes", Log({Numbered(1), kEmpty, kEmpty, kEmpty, TLogBytes(53, 0)}), 2},
    });
}

TEST(ListUpMainBoardReplacementLog, ListsTheRingFromItsOldestEntry)
{
    struct Case {
        const char* what;
        std::vector<TLogBytes> records;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {"two entries", {Numbered(1), Numbered(2), kEmpty, kEmpty, kEmpty}, {"1", "2"}},
        // With fewer than five entries a filled record after an empty one is not shown.
        {"60002 empty", {Numbered(1), kEmpty, Numbered(3), kEmpty, kEmpty}, {"1"}},
        {"numbers 6, 7, 3, 4, 5", {Numbered(6), Numbered(7), Numbered(3), Numbered(4), Numbered(5)},
         {"3", "4", "5", "6", "7"}},
        {"numbers 1 to 5", {Numbered(1), Numbered(2), Numbered(3), Numbered(4), Numbered(5)},
         {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(MBR, Log(c.records)), 0) << c.what;
        EXPECT_EQ(f.Column(MBR, 1), c.numbers) << c.what;
        std::vector<int64_t> data;
        for (size_t n = 1; n <= c.numbers.size(); ++n)
            data.push_back(static_cast<int64_t>(n));
        EXPECT_EQ(f.Data(MBR), data) << c.what;
        EXPECT_EQ(f.Count("LA_MrlCntLabel"), std::to_string(c.numbers.size()) + "#317") << c.what;
    }

    // Five equal numbers: the records in ID order (their days tell them apart).
    std::vector<TLogBytes> equal;
    for (uint8_t day = 1; day <= 5; ++day)
        equal.push_back(BoardReplacementRecord(255, 2024, 3, day, 9, 7, 1));
    TLogCardPage f;
    ASSERT_EQ(f.ListUp(MBR, Log(equal)), 0);
    EXPECT_EQ(f.Column(MBR, 2), (std::vector<std::string>{"2024/03/01 09:07", "2024/03/02 09:07", "2024/03/03 09:07",
                                                          "2024/03/04 09:07", "2024/03/05 09:07"}));
}

TEST(ListUpMainBoardReplacementLog, Cells)
{
    const TLogBytes mac = {0x00, 0x80, 0x92, 0xAB, 0xCD, 0xEF};
    struct Case {
        const char* what;
        TLogBytes record;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"pattern 1, every field",
         Full(1, mac, 42),
         {"4", "2024/03/05 09:07", "#382", "00:80:92:AB:CD:EF", "0x0000002A", "1.20A ", "00:1A:2B:3C:4D:5E",
          "0x10001002", "1.3", "0xFFFFFFFF", "2.00  "}},
        {"pattern 2, zero MAC and module ID",
         Full(2, TLogBytes(6, 0), 0),
         {"4", "2024/03/05 09:07", "#383", "", "", "1.20A ", "00:1A:2B:3C:4D:5E", "0x10001002", "1.3",
          "0xFFFFFFFF", "2.00  "}},
        {"pattern 3", BoardReplacementRecord(1, 2024, 3, 5, 9, 7, 3),
         {"1", "2024/03/05 09:07", "#384", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(MBR, Log({c.record, kEmpty, kEmpty, kEmpty, kEmpty})), 0) << c.what;
        EXPECT_EQ(f.Cells(MBR), TCardCells{c.cells}) << c.what;
    }
}

TEST(ListUpMainBoardReplacementLog, PatternAndStartTexts)
{
    struct Case {
        TLogBytes record;
        std::string start, pattern;
    };
    const Case cases[] = {
        {BoardReplacementRecord(1, 2024, 3, 5, 9, 7, 0), "2024/03/05 09:07", "unknown"},
        {BoardReplacementRecord(1, 2024, 3, 5, 9, 7, 4), "2024/03/05 09:07", "unknown"},
        // Hour and minute as stored; a date that is no calendar date shows its numbers.
        {BoardReplacementRecord(1, 2024, 3, 5, 24, 7, 1), "2024/03/05 24:07", "#382"},
        {BoardReplacementRecord(1, 2024, 13, 5, 9, 7, 1), "2024/13/05 09:07", "#382"},
        {BoardReplacementRecord(1, 2024, 3, 0, 9, 7, 1), "2024/03/00 09:07", "#382"},
        {BoardReplacementRecord(1, 0, 3, 5, 9, 7, 1), "0000/03/05 09:07", "#382"},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(MBR, Log({c.record, kEmpty, kEmpty, kEmpty, kEmpty})), 0) << c.start;
        EXPECT_EQ(f.Column(MBR, 2), std::vector<std::string>{c.start});
        EXPECT_EQ(f.Column(MBR, 3), std::vector<std::string>{c.pattern});
    }
}

// The columns the layout hides (both MAC addresses and module IDs, the
// installed module ID) stay empty; every row keeps its eleven cells.
TEST(ListUpMainBoardReplacementLog, HiddenColumnsStayEmpty)
{
    TLogCardPage f;
    for (size_t column : {4, 5, 7, 8, 10})
        f.page.Lists[MBR].Columns[column].Hidden = true;
    ASSERT_EQ(f.ListUp(MBR, Log({Full(1, {1, 2, 3, 4, 5, 6}, 42), Full(2, {1, 2, 3, 4, 5, 6}, 42), kEmpty, kEmpty,
                                 kEmpty})),
              0);
    const std::vector<std::string> row = {"4", "2024/03/05 09:07", "", "", "", "1.20A ", "", "", "1.3", "", "2.00  "};
    TCardCells expected = {row, row};
    expected[0][2] = "#382";
    expected[1][2] = "#383";
    EXPECT_EQ(f.Cells(MBR), expected);
}

}  // namespace ListUpMainBoardReplacementLogTest
