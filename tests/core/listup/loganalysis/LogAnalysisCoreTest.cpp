/*
 * Exercises the log-analysis page core without a window: text measures, the list-up report,
 * clearing, sorting, dates, captions and layout, then the card export writers. TCorePage gives a
 * test a page over empty parameter sets, so offered cards find no record. TMessageIds supplies the
 * message texts; an id given no text reads as # and its number, such as #1451. TScriptedPrompt
 * records the message boxes. The export tests share a fixture with readable captions and compare
 * the written text down to its blanks and line ends.
 */
#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisCore.h"
#include "listup/loganalysis/LogCardExport.h"
#include "listup/loganalysis/LogFwInkChipWriters.h"
#include "listup/loganalysis/LogRecoveryOptionWriters.h"
#include "param/ZufParamData.h"
#include "report/PicsvData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace LogAnalysisCoreTest {

// A page core over empty sets and settings.
struct TCorePage {
    // Members are built top down, so ini finds its store, and page its ini and sets, already
    // constructed. Keep this order.
    TMemorySettingsStore store;
    TZUFIniFile ini{store};
    TZUFParamData set2, set4;
    TLogAnalysisCore page{ini, set2, set4};
};

TEST(LogAnalysisCoreTest, CountNarrowChars)
{
    struct Case {
        std::string Text;
        int Narrow;
        int Length;
    };
    // Length counts UTF-16 units, and Narrow counts those that take one display cell. The tab is
    // not narrow, while 0x7F is.
    const Case cases[] = {
        {"A ｱ１", 3, 4},      // Latin letter, blank, half-width katakana, full-width digit
        {"", 0, 0},
        {"\t", 0, 1},
        {"\x7f", 1, 1},
        {"｡ﾟ", 2, 2},         // both ends of the half-width block
        {"\xF0\x9F\x98\x80", 0, 2},  // a surrogate pair: two wide units
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TLogAnalysisCore::CountNarrowChars(c.Text), c.Narrow) << c.Text;
        EXPECT_EQ(TLogAnalysisCore::TextLength(c.Text), c.Length) << c.Text;
    }
    // Twice the length minus the narrow count is the display width: 2 * 4 - 3 = 5, from three
    // single cells and one double.
    EXPECT_EQ(2 * TLogAnalysisCore::TextLength("A ｱ１") - TLogAnalysisCore::CountNarrowChars("A ｱ１"), 5);
}

TEST(LogAnalysisCoreTest, ListUpReportNamesFailedCardsAndReasons)
{
    TMessageIds ids({{1471, "POL %s|"}, {1472, "HTL %s|"}, {1476, "CCL %s|"}});
    struct Case {
        std::array<int, LOG_CARDS> Results;
        bool AllListed;
        std::string Text;
    };
    // The braces set the results to 0, which stands for a listed card.
    std::array<int, LOG_CARDS> none{}, usageHeat{}, twoCards{}, usageTwo{};
    // The usage card packs one code per group into its result: POL in the lowest bits, HTL from
    // bit 6, CCL from bit 12.
    usageHeat[PUS] = 4 << 6;
    twoCards[ICV] = 3;
    twoCards[PRT] = 1;
    usageTwo[PUS] = 1 | (2 << 12);
    // Code 1 gives reason #1484 and code 2 gives #1485; #1486 comes from 3 on the ICV card and
    // from 4 in a usage group. The usage card puts the reason into the group's own text, while the
    // other cards append it to their message.
    const Case cases[] = {
        {none, true, "#1451"},
        {usageHeat, false, "#1452#1457HTL #1486|\n#1453"},
        {twoCards, false, "#1452#1455#1486\n\n#1467#1484\n\n#1453"},
        {usageTwo, false, "#1452#1457POL #1484|CCL #1485|\n#1453"},
    };
    for (const Case& c : cases) {
        const TLogListUpReport report = BuildListUpReport(c.Results);
        EXPECT_EQ(report.AllListed, c.AllListed);
        EXPECT_EQ(report.Text, c.Text);
    }
}

TEST(LogAnalysisCoreTest, ListUpShowsOneBoxAndMarksThePageListed)
{
    TMessageIds ids;
    TScriptedPrompt prompt;
    TCorePage core;
    TLogAnalysisCore& page = core.page;
    page.MsgTitle = "#136";
    page.ListUp("XR-640", picsv_data_struct{});
    // Cards are offered by name: #141 is the text of OBD's name id, so Offers(OBD) holds below.
    page.BrowseTargets = {"#137", "#141"};
    page.ListUp("XR-640", picsv_data_struct{});
    // No card offered: all listed. The two cards offered find no log record.
    ASSERT_EQ(prompt.Boxes().size(), 2u);
    EXPECT_EQ(prompt.Boxes()[0].text, "#1451");
    EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(prompt.Boxes()[1].text, "#1452#1454#1484\n\n#1458#1484\n\n#1453");
    EXPECT_EQ(prompt.Boxes()[1].flags & MB_ICONMASK, static_cast<unsigned>(MB_ICONWARNING));
    for (const TMessageBoxRequest& box : prompt.Boxes())
        EXPECT_EQ(box.caption, "#136");
    // Cards that failed do not keep the page from counting as listed.
    EXPECT_TRUE(page.Listed);
    EXPECT_TRUE(page.Offers(OBD));
    EXPECT_FALSE(page.Offers(PRT));
}

TEST(LogAnalysisCoreTest, ClearEmptiesCardsButKeepsSorting)
{
    TMessageIds ids;
    TCorePage core;
    TLogAnalysisCore& page = core.page;
    page.Lists[OBD].Rows = {{"", {"2"}, 0}, {"", {"1"}, 0}};
    page.CountLabels["LA_OdlCntLabel"] = "2 items";
    // The click records column 1 in slot 4, the slot of OBD. The caption is empty here, so the
    // status label holds the ascending mark alone.
    page.ListViewColumnClick(OBD, 1);
    page.SerialNo = "AB12";
    page.Listed = true;
    page.Clear(false);
    EXPECT_TRUE(page.Lists[OBD].Rows.empty());
    // The rows go but the seven columns stay.
    EXPECT_EQ(page.Lists[OBD].Columns.size(), 7u);
    EXPECT_EQ(page.CountLabels.at("LA_OdlCntLabel"), "-");
    // This label was not set by the test, yet it gets the dash as well.
    EXPECT_EQ(page.CountLabels.at("LA_CclCntLabel"), "-");
    EXPECT_EQ(page.SortStates[4].Column, 1);
    EXPECT_EQ(page.StatusLabels[4], "#118");
    EXPECT_TRUE(page.SerialNo.empty());
    EXPECT_FALSE(page.Listed);
    EXPECT_FALSE(page.ReceivedMode);
}

TEST(LogAnalysisCoreTest, WasteTankListEndsAscendingByDate)
{
    TMessageIds ids;
    TCorePage core;
    TLogAnalysisCore& page = core.page;
    page.Lists[WTF].Columns[2].Caption = "Date";
    // Puts the rows back unsorted, as a new list-up would, without touching the sort state.
    const auto fill = [&page] {
        page.Lists[WTF].Rows = {{"", {"1", "2024/03/02"}, 0}, {"", {"2", "2024/01/09"}, 0}, {"", {"3", "2024/02/01"}, 0}};
    };
    // SubItems[1] is list column 2, because column 0 is the row's caption.
    const auto dates = [&page] {
        std::vector<std::string> cells;
        for (const TLogCardRow& r : page.Lists[WTF].Rows)
            cells.push_back(r.SubItems[1]);
        return cells;
    };
    const ListSortState& state = page.SortStates[8];
    // The user sorted descending by date: two clicks bring it back to ascending.
    fill();
    page.ListViewColumnClick(WTF, 2);
    // The first click gave ascending (state 0); this one gives descending (state 1).
    page.ListViewColumnClick(WTF, 2);
    ASSERT_EQ(state.State, 1);
    fill();
    // From descending, the clicks step through natural order (2) to ascending (0), and the last
    // one leaves the fresh rows in date order.
    page.SortWasteTankByDate();
    EXPECT_EQ(dates(), (std::vector<std::string>{"2024/01/09", "2024/02/01", "2024/03/02"}));
    EXPECT_EQ(state.State, 0);
    EXPECT_EQ(state.Column, 2);
    EXPECT_EQ(page.StatusLabels[8], "Date#118");
    // Already ascending by date: nothing runs, the rows keep the order they were added in.
    fill();
    page.SortWasteTankByDate();
    EXPECT_EQ(dates(), (std::vector<std::string>{"2024/03/02", "2024/01/09", "2024/02/01"}));
    // Sorted by another column: one click on the date column.
    page.ListViewColumnClick(WTF, 1);
    fill();
    page.SortWasteTankByDate();
    EXPECT_EQ(dates().front(), "2024/01/09");
    EXPECT_EQ(state.Column, 2);
}

TEST(LogAnalysisCoreTest, LogDates)
{
    TCorePage core;
    TLogAnalysisCore& page = core.page;
    EXPECT_EQ(page.LogDateText(2024, 5, 1), "2024/05/01");
    // The obstacle card shows hh:mm, the print card hh:mm:ss; both as stored.
    EXPECT_EQ(page.LogDateTimeText(2024, 12, 31, 23, 59), "2024/12/31 23:59");
    EXPECT_EQ(page.LogDateTimeText(2021, 3, 4, 5, 6, 7), "2021/03/04 05:06:07");
    EXPECT_EQ(page.LogDateTimeText(2024, 1, 2, 25, 61), "2024/01/02 25:61");
    // Dates the rule refuses show their stored numbers, year 0 included.
    EXPECT_EQ(page.LogDateText(2023, 2, 29), "2023/02/29");
    EXPECT_EQ(page.LogDateText(0, 1, 1), "0000/01/01");
    EXPECT_EQ(page.LogDateText(0, 0, 0), "0000/00/00");
    // Year 0 fails the rule even with a valid month and day.
    EXPECT_FALSE(TLogAnalysisCore::IsLogDate(0, 1, 1));
    EXPECT_TRUE(TLogAnalysisCore::IsLogDate(2024, 2, 29));
    page.ShortDate = [](int y, int m, int d) { return std::to_string(d) + "." + std::to_string(m) + "." + std::to_string(y); };
    // The formatter gives 1.5.2024; day and month get their leading zeros afterwards.
    EXPECT_EQ(page.LogDateText(2024, 5, 1), "01.05.2024");
}

TEST(LogAnalysisCoreTest, CaptionsAndLayoutLiveInTheCore)
{
    TMessageIds ids;
    TCorePage core;
    TLogAnalysisCore& page = core.page;
    page.SetColumnCaptions();
    struct TCase {
        LogCard Card;
        size_t Column;
        const char* Caption;
    };
    // OBD's column 0 repeats the caption of column 1. HDR jumps from 223 to 225 between columns 10
    // and 11. PRT columns 24 and 31 fix the ends of the run 2981 to 2988, and column 32 is back at
    // 299, so the ids do not simply follow the column number.
    const TCase captions[] = {
        {OBD, 0, "#188"}, {OBD, 1, "#188"}, {OBD, 6, "#193"}, {RCV, 0, "-"},   {RCV, 2, "#196"},
        {HDR, 10, "#223"}, {HDR, 11, "#225"}, {PRT, 24, "#2981"}, {PRT, 31, "#2988"}, {PRT, 32, "#299"},
    };
    for (const TCase& c : captions)
        EXPECT_EQ(page.Lists[c.Card].Columns[c.Column].Caption, c.Caption) << c.Card << "/" << c.Column;

    // The layout hides columns by its own flag: a shown column without a
    // minimum width is not hidden.
    page.SetLogAnalysisLayout("KX-7512");
    EXPECT_EQ(page.LayoutModel, "KX-7512");
    for (size_t c : {5, 6, 8})
        EXPECT_TRUE(page.Lists[HDR].Columns[c].Hidden) << c;
    EXPECT_FALSE(page.Lists[HDR].Columns[7].Hidden);
    EXPECT_FALSE(page.Lists[MBR].Columns[4].Hidden);
    EXPECT_EQ(page.Lists[MBR].Columns[4].Width, 130);
    EXPECT_EQ(page.PusGroupShown, (std::array<bool, PUS_GROUPS>{true, true, false, false, false, true}));
    page.HrlAnalysisMode = true;
    // Column 5 was hidden by the first model and must show again: a layout has to clear the flag
    // as well as set it.
    page.SetLogAnalysisLayout("KX-4712");
    EXPECT_FALSE(page.Lists[HDR].Columns[5].Hidden);
    EXPECT_FALSE(page.HrlAnalysisMode);  // a new layout starts outside analysis mode
}

TEST(LogAnalysisCoreTest, ListUpTakesOneSnapshotPerSet)
{
    TMessageIds ids;
    TScriptedPrompt prompt;
    TCorePage core;
    TLogAnalysisCore& page = core.page;
    // With every card offered by name, a card that took its own snapshot would show up in the
    // count.
    for (int card = 0; card < LOG_CARDS; ++card)
        page.BrowseTargets.push_back(GetMessageText(LogCardNameId(card)));
    int snapshots = 0;
    page.Snapshot = [&snapshots](const TParamRecordList& records) {
        ++snapshots;
        return TRecordView(records);
    };
    page.ListUp("KX-7512", picsv_data_struct{});
    EXPECT_EQ(snapshots, 1);
    picsv_data_struct report;
    // A report image brings in set 4. The counter runs on over both list-ups: one snapshot for the
    // first, two for the second, 3 in all.
    report.tmpprm.image = {1};
    page.ListUp("KX-7512", report);  // the head-replacement card reads set 4
    EXPECT_EQ(snapshots, 3);
}

// The obstacle card's export blocks over a small page state.
class ObstacleExportTest : public ::testing::Test {
protected:
    ObstacleExportTest()
        : ids_({{0, ":"}, {1, "["}, {2, "]"}, {141, "Obstacle detection"}, {187, "Detections"}, {389, "Count"},
                {390, "List"}, {391, "Legend"}}),
          page_(ini_, set2_, set4_)
    {
        // Columns 0 and 1 share the caption No, but an export has one number column, taken from
        // column 1.
        const char* captions[] = {"No", "No", "Date", "Cause", "Thick", "Corr", "Head"};
        for (size_t c = 0; c < 7; ++c)
            page_.Lists[OBD].Columns[c].Caption = captions[c];
        page_.CountLabels["LA_OdlCntLabel"] = "2 items";
    }
    // Starts from an empty string, so the result holds this one block.
    std::string Write(TLogExportFormat format)
    {
        std::string out;
        WriteObstacleDetectLog(page_, out, format);
        return out;
    }
    // Declaration order is construction order: ids_ has its texts in place first, and page_ comes
    // last because it is built from ini_ and both sets.
    TMessageIds ids_;
    TMemorySettingsStore store_;
    TZUFIniFile ini_{store_};
    TZUFParamData set2_, set4_;
    TLogAnalysisCore page_;
};

TEST_F(ObstacleExportTest, EmptyList)
{
    // Five dashes cover the number column: a blank, three digits and a blank. A column without
    // cells is as wide as its heading (A), which is 3, plus 3 for the bar and two blanks, so five
    // of them make 5 * 6 = 30.
    const std::string rule = "-----" + std::string(30, '-');
    EXPECT_EQ(Write(LOG_EXPORT_TEXT), "\n\n[Log List - Obstacle detection]\n\nCount\nDetections:2 items\n\nList\n" + rule +
                                          "\n No | (A) | (B) | (C) | (D) | (E)\n" + rule +
                                          "\n\nLegend\n(A):Date\n(B):Cause\n(C):Thick\n(D):Corr\n(E):Head\n");
    EXPECT_EQ(Write(LOG_EXPORT_CSV), "[Log List - Obstacle detection]\n\nCount\nDetections,2 items\n\nList\n"
                                     "No,Date,Cause,Thick,Corr,Head,\n\n");
    // 0 and 3 are neither text nor CSV and write nothing.
    EXPECT_EQ(Write(0), "");
    EXPECT_EQ(Write(3), "");
}

TEST_F(ObstacleExportTest, RowsPaddedByTheirMeasure)
{
    // The five full-width letters fill ten cells, as many as a date, although they are only five
    // characters. The number 1000 overflows its three digits and pushes its row one place to the
    // right, since that column does not grow. The row of empty cells still gets its bars and
    // blanks.
    page_.Lists[OBD].Rows = {{"", {"1", "2024/05/01", "abc", "0.3", "5", "ok"}, 0},
                             {"", {"1000", "2024/05/02", "ＡＢＣＤＥ", "12.5", "-10", "ng"}, 0},
                             {"", {"", "", "", "", "", ""}, 0}};
    // The widest entries take 10, 10, 4, 3 and 3 cells, and 3 is added to each. A heading counts
    // too, so the last two columns do not fall below 3.
    const std::string rule = "-----" + std::string(13 + 13 + 7 + 6 + 6, '-');
    EXPECT_EQ(Write(LOG_EXPORT_TEXT), "\n\n[Log List - Obstacle detection]\n\nCount\nDetections:2 items\n\nList\n" + rule +
                                          "\n No | (A)        | (B)        | (C)  | (D) | (E)\n" + rule +
                                          "\n"
                                          "   1 | 2024/05/01 | abc        |  0.3 |   5 | ok \n"
                                          " 1000 | 2024/05/02 | ＡＢＣＤＥ | 12.5 | -10 | ng \n"
                                          "     |            |            |      |     |    \n"
                                          "\nLegend\n(A):Date\n(B):Cause\n(C):Thick\n(D):Corr\n(E):Head\n");
    page_.Lists[OBD].Rows.resize(1);
    // The comma and the quotes put the cell in quotes, with the inner ones doubled. The CSV
    // heading line ends in a comma, the rows do not.
    page_.Lists[OBD].Rows[0].SubItems[2] = "a,\"b\"";
    EXPECT_EQ(Write(LOG_EXPORT_CSV), "[Log List - Obstacle detection]\n\nCount\nDetections,2 items\n\nList\n"
                                     "No,Date,Cause,Thick,Corr,Head,\n"
                                     "1,2024/05/01,\"a,\"\"b\"\"\",0.3,5,ok\n\n");
}

TEST_F(ObstacleExportTest, HiddenColumnsLeftOutWhereTheCardSaysSo)
{
    page_.Lists[OBD].Rows = {{"", {"1", "2024/05/01", "abc", "0.3", "5", "ok"}, 0}};
    page_.Lists[OBD].Columns[3].Hidden = true;  // the cause
    // A writer of three lettered columns that leaves hidden ones out.
    TLogCardBlock block{.Card = OBD,
                        .Counts = {{187, "LA_OdlCntLabel"}},
                        .Letters = {LeftColumn(1), LeftColumn(2, TLogWidth::Display), RightColumn(3)},
                        .LeaveOutHidden = true};
    std::string text, csv;
    WriteLogCardBlock(page_, block, text, LOG_EXPORT_TEXT);
    WriteLogCardBlock(page_, block, csv, LOG_EXPORT_CSV);
    // Letters are given after the hidden column is dropped, so the thickness moves up from (C) to
    // (B) in both heading and legend. The rule shrinks as well: 13 for the date and 3 + 3 = 6 for
    // 0.3.
    const std::string rule = "-----" + std::string(13 + 6, '-');
    EXPECT_NE(text.find(rule + "\n No | (A)        | (B)\n" + rule + "\n   1 | 2024/05/01 | 0.3\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("(A):Date\n(B):Thick\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Cause"), std::string::npos);
    EXPECT_NE(csv.find("No,Date,Thick,\n1,2024/05/01,0.3\n"), std::string::npos) << csv;
    // A writer that keeps hidden columns writes them all.
    block.LeaveOutHidden = false;
    text.clear();
    WriteLogCardBlock(page_, block, text, LOG_EXPORT_TEXT);
    EXPECT_NE(text.find("(B):Cause\n"), std::string::npos);
    EXPECT_EQ(LogColumnLetter(25), 'Z');
    // Index 26 starts the small letters, so 30 is e.
    EXPECT_EQ(LogColumnLetter(30), 'e');
}

TEST_F(ObstacleExportTest, PageWritesTheFirstCardAlwaysAndOtherCardsWhenOffered)
{
    std::string firstCard;
    WriteFwVupLog(page_, firstCard, LOG_EXPORT_CSV);
    std::string out;
    // No card is offered yet, but the first one is written. The call below adds the offered card
    // straight after it, with nothing between the two blocks.
    page_.WriteCards(out, LOG_EXPORT_CSV);
    EXPECT_EQ(out, firstCard);
    page_.BrowseTargets = {"Obstacle detection"};
    out.clear();
    page_.WriteCards(out, LOG_EXPORT_CSV);
    EXPECT_EQ(out, firstCard + Write(LOG_EXPORT_CSV));
}

}  // namespace LogAnalysisCoreTest
