#include "LogCardPage.h"

#include <functional>

namespace ListUpOptionLogTest {

TParamRecordList Log(const TLogBytes& record)
{
    return {{840, record}};
}

// A log of the given entries from entry 0 on, the rest unset.
TLogBytes LogOf(const std::vector<TLogBytes>& entries)
{
    TLogBytes record = UnsetOptionRecord();
    for (size_t k = 0; k < entries.size(); ++k)
        SetOptionEntry(record, static_cast<int>(k), entries[k]);
    return record;
}

// A power-on entry on the given date at 09:07.
TLogBytes PowerOn(uint8_t year, uint8_t month, uint8_t day)
{
    return OptionEntry(year, month, day, 9, 7, 1, {1, 0, 0, 0, 0});
}

TEST(ListUpOptionLog, RefusedRecordsLeaveTheCardAsCleared)
{
    TLogBytes firstUnset = LogOf({PowerOn(24, 1, 5), PowerOn(24, 1, 6)});
    firstUnset[0] = 0xFF;
    ExpectRefused(OPT, "LA_OplCntLabel", {
        {"missing", {{841, LogOf({PowerOn(24, 1, 5)})}}, 1},
        {"329 bytes", Log(TLogBytes(329, 0)), 2},
        {"331 bytes", Log(TLogBytes(331, 0)), 2},
        {"first byte 0xFF", Log(firstUnset), 3},
    });
}

TEST(ListUpOptionLog, TheFirstUnsetEntryEndsTheLog)
{
    TLogCardPage f;
    TLogBytes record = LogOf({PowerOn(24, 1, 5)});
    SetOptionEntry(record, 2, PowerOn(24, 1, 7));  // behind the unset entry 1: not read
    ASSERT_EQ(f.ListUp(OPT, Log(record)), 0);
    EXPECT_EQ(f.Cells(OPT), (TCardCells{{"1", "2024/01/05 09:07", "#351", "#353", "", ""}}));
    EXPECT_EQ(f.Count("LA_OplCntLabel"), "1#310");
}

TEST(ListUpOptionLog, AFullLogStartsAfterItsFirstStepBack)
{
    struct Case {
        const char* what;
        std::function<TLogBytes(int k)> entry;
        int start;  // the entry of row 1
    };
    const Case cases[] = {
        // Entries 0 to 11 in 2024, 12 to 29 in 2023.
        {"a step back at entry 12",
         [](int k) {
             return k < 12 ? PowerOn(24, 2, static_cast<uint8_t>(k + 1)) : PowerOn(23, 6, static_cast<uint8_t>(k - 11));
         },
         12},
        // Pairs of equal dates, never falling.
        {"equal neighbours", [](int k) { return PowerOn(24, 3, static_cast<uint8_t>(k / 2 + 1)); }, 0},
        // Only the minute steps back.
        {"a minute back at entry 29",
         [](int k) { return OptionEntry(24, 4, 1, 9, static_cast<uint8_t>(k == 29 ? 0 : k + 1), 1, {1}); }, 29},
    };
    for (const Case& c : cases) {
        std::vector<TLogBytes> entries;
        for (int k = 0; k < 30; ++k)
            entries.push_back(c.entry(k));
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(OPT, Log(LogOf(entries))), 0) << c.what;
        // Each row shows the entry start + row, wrapping, numbered from 1.
        std::vector<std::string> dates, numbers;
        for (int j = 0; j < 30; ++j) {
            const TLogBytes& e = entries[static_cast<size_t>((c.start + j) % 30)];
            dates.push_back(f.page.LogDateTimeText(2000 + e[0], e[1], e[2], e[3], e[4]));
            numbers.push_back(std::to_string(j + 1));
        }
        EXPECT_EQ(f.Column(OPT, 2), dates) << c.what;
        EXPECT_EQ(f.Column(OPT, 1), numbers) << c.what;
        EXPECT_EQ(f.Count("LA_OplCntLabel"), "30#310") << c.what;
    }
}

TEST(ListUpOptionLog, CellsByAction)
{
    struct Case {
        const char* what;
        TLogBytes entry;
        std::vector<std::string> cells;  // action and contents 1 to 3
        std::string model = "KX-4712";
    };
    const Case cases[] = {
        {"power off", OptionEntry(24, 1, 5, 9, 7, 1, {0}), {"#351", "#352", "", ""}},
        {"power state 3", OptionEntry(24, 1, 5, 9, 7, 1, {3}), {"#351", "#355", "", ""}},
        {"power state 4", OptionEntry(24, 1, 5, 9, 7, 1, {4}), {"#351", "4", "", ""}},
        {"detail bytes all 0xFF", OptionEntry(24, 1, 5, 9, 7, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         {"#351", "255", "", ""}},
        {"print, metres", OptionEntry(24, 1, 5, 9, 7, 2, {120, 0x80, 50, 250, 1}),
         {"#356", "120cm x 50m", "Fast", "#358"}},
        {"print, 300 cm", OptionEntry(24, 1, 5, 9, 7, 2, {120, 0x01, 0x2C, 4, 2}),
         {"#356", "120cm x 300cm", "4", "#359"}},
        {"print, 150 cm", OptionEntry(24, 1, 5, 9, 7, 2, {120, 0x00, 0x96, 242, 0}),
         {"#356", "120cm x 150cm", "Fine", ""}},
        {"print on the IWL-272HY", OptionEntry(24, 1, 5, 9, 7, 2, {0, 0xFF, 0xFF, 251, 0}),
         {"#356", "0cm x 32767m", "Fine", "#357"}, "IWL-272HY"},
        {"print on iwl-272hy", OptionEntry(24, 1, 5, 9, 7, 2, {255, 0x7F, 0xFF, 255, 0}),
         {"#356", "255cm x 32767cm", "Custom", ""}, "iwl-272hy"},
        {"print, other modes and contents", OptionEntry(24, 1, 5, 9, 7, 2, {1, 0, 1, 103, 3}),
         {"#356", "1cm x 1cm", "Graphics4", "3"}},
        {"error kind 1", OptionEntry(24, 1, 5, 9, 7, 3, {0, 1, 1, 0xFF}), {"#360", "#361", "#363", "-1#366"}},
        {"error kind 1, other state", OptionEntry(24, 1, 5, 9, 7, 3, {0, 1, 9, 0x7F}),
         {"#360", "#361", "9", "127#366"}},
        {"error kind 2", OptionEntry(24, 1, 5, 9, 7, 3, {0, 2, 1, 1}), {"#360", "#367", "", ""}},
        {"error kind 3", OptionEntry(24, 1, 5, 9, 7, 3, {0, 3, 1, 1}), {"#360", "", "", ""}},
        {"error kind 257", OptionEntry(24, 1, 5, 9, 7, 3, {1, 1, 1, 1}), {"#360", "", "", ""}},
        {"option 0", OptionEntry(24, 1, 5, 9, 7, 4, {0}), {"#368", "#369", "", ""}},
        {"option 1", OptionEntry(24, 1, 5, 9, 7, 4, {1}), {"#368", "#370", "", ""}},
        {"option 2", OptionEntry(24, 1, 5, 9, 7, 4, {2}), {"#368", "2", "", ""}},
        {"action 0", OptionEntry(24, 1, 5, 9, 7, 0, {1, 1, 1, 1, 1}), {"", "", "", ""}},
        {"action 5", OptionEntry(24, 1, 5, 9, 7, 5, {1, 1, 1, 1, 1}), {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(OPT, Log(LogOf({c.entry})), c.model), 0) << c.what;
        std::vector<std::string> cells = {"1", "2024/01/05 09:07"};
        cells.insert(cells.end(), c.cells.begin(), c.cells.end());
        EXPECT_EQ(f.Cells(OPT), TCardCells{cells}) << c.what;
    }
}

// A stored date that is no calendar date shows its numbers, and the hour and
// minute go in as stored; the card lists.
TEST(ListUpOptionLog, DatesThatAreNoCalendarDateShowTheirNumbers)
{
    TLogCardPage f;
    ASSERT_EQ(f.ListUp(OPT, Log(LogOf({OptionEntry(24, 0, 5, 9, 7, 1, {1}), OptionEntry(24, 2, 30, 24, 60, 1, {1})}))),
              0);
    EXPECT_EQ(f.Column(OPT, 2), (std::vector<std::string>{"2024/00/05 09:07", "2024/02/30 24:60"}));
}

// Rows with empty cells sort by a contents column and export whole.
TEST(ListUpOptionLog, EmptyCellsSortAndExport)
{
    TLogCardPage f;
    ASSERT_EQ(f.ListUp(OPT, Log(LogOf({OptionEntry(24, 1, 5, 9, 7, 4, {0}), OptionEntry(24, 1, 6, 9, 7, 3, {0, 3}),
                                       OptionEntry(24, 1, 7, 9, 7, 5, {})}))),
              0);
    f.page.ListViewColumnClick(OPT, 4);
    EXPECT_EQ(f.Column(OPT, 1), (std::vector<std::string>{"2", "3", "1"}));
    f.page.ListViewColumnClick(OPT, 6);  // all empty: the order stays
    EXPECT_EQ(f.Column(OPT, 1), (std::vector<std::string>{"2", "3", "1"}));
    std::string csv;
    LogCardTable()[OPT].Writer(f.page, csv, LOG_EXPORT_CSV);
    EXPECT_NE(csv.find("2,2024/01/06 09:07,#360,,,\n3,2024/01/07 09:07,,,,\n"), std::string::npos) << csv;
}

}  // namespace ListUpOptionLogTest
