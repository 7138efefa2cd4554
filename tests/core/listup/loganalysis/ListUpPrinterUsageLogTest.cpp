#include "LogCardPage.h"

#include "UsageLogBytes.h"

namespace ListUpPrinterUsageLogTest {

// The count texts and the time-slot text with their values, and the report's
// sub-lines as "#<line>=<reason>|".
std::map<int, std::string> UsageTexts()
{
    std::map<int, std::string> texts;
    for (int id = 303; id <= 307; ++id)
        texts[id] = "#" + std::to_string(id) + ":%d";
    texts[341] = "#341:%d";
    for (int id = 1471; id <= 1476; ++id)
        texts[id] = "#" + std::to_string(id) + "=%s|";
    return texts;
}

struct TUsagePage : TLogCardPage {
    TUsagePage() : TLogCardPage(UsageTexts()) {}

    // Hides the list's columns (4 to 10: all but the power log's).
    void Hide(std::initializer_list<int> columns)
    {
        for (int c : columns)
            page.Lists[PUS].Columns[static_cast<size_t>(c)].Hidden = true;
    }

    // Lists the card (without clearing the page first when keep) and reads
    // its result back from the box's sub-lines.
    int List(const TParamRecordList& records, bool keep = false)
    {
        if (keep) {
            set2.Records = records;
            prompt.Clear();
            page.ListUp("KX-4712", picsv_data_struct{});
        } else {
            ListUp(PUS, records);
        }
        return Result();
    }

    int Result() const
    {
        const std::string box = prompt.Boxes().empty() ? std::string() : prompt.Boxes().back().text;
        if (box == "#1451")
            return 0;
        const std::pair<int, int> fields[] = {{0, 1471}, {3, 1473}, {6, 1472}, {9, 1474}, {12, 1476}, {15, 1475}};
        const std::pair<int, int> reasons[] = {{1, 1484}, {2, 1485}, {4, 1486}};
        int result = 0;
        for (const auto& [shift, line] : fields)
            for (const auto& [code, reason] : reasons)
                if (box.find("#" + std::to_string(line) + "=#" + std::to_string(reason) + "|") != std::string::npos)
                    result += code << shift;
        return result;
    }

    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (const TLogCardRow& row : page.Lists[PUS].Rows)
            captions.push_back(row.Caption);
        return captions;
    }

    // The six count labels: power, maintenance, prints, agitation-error prints, cleanings, head temperature.
    std::vector<std::string> Counts() const
    {
        return {Count("LA_PolCntLabel"), Count("LA_DmlCntLabel"), Count("LA_NplCntLabel"),
                Count("LA_AelCntLabel"), Count("LA_CclCntLabel"), Count("LA_HtlCntLabel")};
    }
};

using TRow = std::vector<std::string>;
// A day row: No., date, then the cells of columns 3 to 10.
TRow Day(int no, const std::string& date, const std::vector<std::string>& cells = {})
{
    TRow row = {std::to_string(no), date};
    row.insert(row.end(), cells.begin(), cells.end());
    row.resize(10);
    return row;
}

// A further maintenance run of a day.
TRow ExtraRun(const std::string& date, const std::string& slot, const std::string& time)
{
    TRow row = {"", date, "", slot, time};
    row.resize(10);
    return row;
}

TEST(ListUpPrinterUsageLog, PowerOnlyWithTheOtherColumnsHidden)
{
    TUsagePage f;
    f.Hide({4, 5, 6, 7, 8, 9, 10});
    ASSERT_EQ(f.List({{10700, PowerRecord({24, 3, 10, 3, 0}, {0, 1, 2, 3})}}), 0);
    EXPECT_EQ(f.Cells(PUS), (TCardCells{Day(1, "2024/03/07", {"#336"}), Day(2, "2024/03/08", {"#337"}),
                                        Day(3, "2024/03/09", {"#338"}), Day(4, "2024/03/10", {"#339"})}));
    EXPECT_EQ(f.Captions(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(f.Counts(), (std::vector<std::string>{"#303:4", "-", "-", "-", "-", "-"}));
}

TEST(ListUpPrinterUsageLog, EveryLogOnOneDay)
{
    TUsagePage f;
    const TParamRecordList records = {
        {10700, PowerRecord({24, 3, 10, 0, 0}, {1})},
        {10701, MaintenanceRecord(24, 0, {{3, 10, 2, 25}})},
        {10702, HeadTempRecord({24, 3, 10, 0, 0}, {}, {0})},
        {806, CountRecord({24, 3, 10, 0, 0}, {12})},
        {990, CountRecord({24, 3, 10, 0, 0}, {200})},
        {808, CountRecord({24, 3, 10, 0, 0}, {3})},
    };
    ASSERT_EQ(f.List(records), 0);
    EXPECT_EQ(f.Cells(PUS), (TCardCells{Day(1, "2024/03/10", {"#337", "#341:2", "250#342", "12#343", "200#343",
                                                               "3#344", "-", "#340"})}));
    EXPECT_EQ(f.Counts(), (std::vector<std::string>{"#303:1", "#305:1", "#306:1", "#306:1", "#307:1", "#304:1"}));
}

TEST(ListUpPrinterUsageLog, TheMergedRangeRunsOverEveryDay)
{
    struct Case {
        const char* what;
        TParamRecordList records;
        TCardCells rows;
    };
    const Case cases[] = {
        {"prints two days past the power log",
         {{10700, PowerRecord({24, 3, 10, 2, 0}, {1, 1, 0})}, {806, CountRecord({24, 3, 12, 1, 0}, {5, 6})}},
         {Day(1, "2024/03/08", {"#337"}), Day(2, "2024/03/09", {"#337"}), Day(3, "2024/03/10", {"#336"}),
          Day(4, "2024/03/11", {"", "", "", "5#343"}), Day(5, "2024/03/12", {"", "", "", "6#343"})}},
        {"ranges that do not overlap",
         {{10700, PowerRecord({24, 2, 29, 1, 0}, {3, 2})}, {806, CountRecord({24, 3, 4, 1, 0}, {0, 9})}},
         {Day(1, "2024/02/28", {"#339"}), Day(2, "2024/02/29", {"#338"}), Day(3, "2024/03/01"),
          Day(4, "2024/03/02"), Day(5, "2024/03/03", {"", "", "", "0#343"}),
          Day(6, "2024/03/04", {"", "", "", "9#343"})}},
    };
    for (const Case& c : cases) {
        TUsagePage f;
        f.Hide({4, 5, 7, 8, 9, 10});
        ASSERT_EQ(f.List(c.records), 0) << c.what;
        EXPECT_EQ(f.Cells(PUS), c.rows) << c.what;
    }
}

TEST(ListUpPrinterUsageLog, FurtherRunsOfADayGetRowsOfTheirOwn)
{
    TUsagePage f;
    f.Hide({6, 7, 8, 9, 10});
    const TParamRecordList records = {
        {10700, PowerRecord({24, 3, 11, 2, 0}, {1, 1, 2})},
        {10701, MaintenanceRecord(24, 3, {{3, 9, 1, 25}, {3, 10, 2, 1}, {3, 10, 0xFE, 0}, {3, 10, 4, 255}})},
    };
    ASSERT_EQ(f.List(records), 0);
    EXPECT_EQ(f.Cells(PUS),
              (TCardCells{Day(1, "2024/03/09", {"#337", "#341:1", "250#342"}),
                          Day(2, "2024/03/10", {"#337", "#341:2", "10#342"}), ExtraRun("2024/03/10", "#341:-2", "0#342"),
                          ExtraRun("2024/03/10", "#341:4", "2550#342"), Day(3, "2024/03/11", {"#338"})}));
    EXPECT_EQ(f.Captions(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(f.Counts(), (std::vector<std::string>{"#303:3", "#305:4", "-", "-", "-", "-"}));
}

TEST(ListUpPrinterUsageLog, FailedLogsLeaveTheirColumnsEmptyAndReportTheirCodes)
{
    struct Case {
        const char* what;
        std::vector<int> hidden;
        TParamRecordList records;
        int result;
        std::vector<std::string> counts;
        size_t rows;
    };
    const TUsageBytes power = PowerRecord({24, 3, 10, 1, 0}, {1, 1});
    const Case cases[] = {
        {"power and maintenance missing, the rest hidden", {6, 7, 8, 9, 10}, {}, 9,
         {"-", "-", "-", "-", "-", "-"}, 0},
        {"every log missing", {}, {}, 1 + 8 + 64 + 512 + 4096 + 32768, {"-", "-", "-", "-", "-", "-"}, 0},
        {"every log blank",
         {},
         {{10700, PowerRecord({24, 1, 1, 0, 0})},
          {10701, MaintenanceRecord(24, 0)},
          {10702, HeadTempRecord({24, 1, 1, 0, 0})},
          {806, CountRecord({24, 1, 1, 0, 0})},
          {990, CountRecord({24, 1, 1, 0, 0})},
          {808, CountRecord({24, 1, 1, 0, 0})}},
         4 + 32 + 256 + 2048 + 16384 + 131072,
         {"-", "-", "-", "-", "-", "-"},
         0},
        {"sizes and dates refused",
         {},
         {{10700, PowerRecord({24, 2, 30, 1, 0})},
          {10701, MaintenanceRecord(24, 60, {{1, 2, 3, 4}})},
          {10702, TUsageBytes(20)},
          {806, TUsageBytes(37)},
          {990, TUsageBytes(39)},
          {808, CountRecord({24, 13, 1, 1, 0})}},
         2 + 16 + 128 + 1024 + 8192 + 65536,
         {"-", "-", "-", "-", "-", "-"},
         0},
        {"the power log alone decodes", {}, {{10700, power}}, 8 + 64 + 512 + 4096 + 32768,
         {"#303:2", "-", "-", "-", "-", "-"}, 2},
        {"the readers of hidden columns do not run", {4, 5, 6, 7, 8, 9, 10}, {{10700, power}}, 0,
         {"#303:2", "-", "-", "-", "-", "-"}, 2},
        {"prints decode, power missing", {4, 5, 7, 8, 9, 10}, {{806, CountRecord({24, 3, 10, 0, 0}, {1})}}, 1,
         {"-", "-", "#306:1", "-", "-", "-"}, 1},
    };
    for (const Case& c : cases) {
        TUsagePage f;
        for (int column : c.hidden)
            f.page.Lists[PUS].Columns[static_cast<size_t>(column)].Hidden = true;
        EXPECT_EQ(f.List(c.records), c.result) << c.what;
        EXPECT_EQ(f.Counts(), c.counts) << c.what;
        EXPECT_EQ(f.page.Lists[PUS].Rows.size(), c.rows) << c.what;
    }
}

TEST(ListUpPrinterUsageLog, ABoxLinePerFailedLogInColumnOrder)
{
    TUsagePage f;
    f.Hide({7, 9, 10});
    ASSERT_EQ(f.List({{10701, MaintenanceRecord(24, 0)}, {808, TUsageBytes(38, 0)}}), 1 + 32 + 512 + 8192);
    EXPECT_EQ(f.prompt.Boxes().back().text,
              "#1452#1457#1471=#1484|#1473=#1486|#1474=#1484|#1476=#1485|\n#1453");
}

TEST(ListUpPrinterUsageLog, WhenNoLogDecodesTheListKeepsItsRows)
{
    TUsagePage f;
    f.Hide({4, 5, 6, 7, 8, 9, 10});
    ASSERT_EQ(f.List({{10700, PowerRecord({24, 3, 10, 1, 0}, {1, 1})}}), 0);
    ASSERT_EQ(f.page.Lists[PUS].Rows.size(), 2u);
    f.Hide({});
    f.page.Lists[PUS].Columns[4].Hidden = false;
    EXPECT_EQ(f.List({}, true), 9);
    EXPECT_EQ(f.page.Lists[PUS].Rows.size(), 2u);
    EXPECT_EQ(f.Counts(), (std::vector<std::string>{"-", "-", "-", "-", "-", "-"}));
}

TEST(ListUpPrinterUsageLog, AModelsLayoutChoosesTheReaders)
{
    // This model has no agitation-error or head temperature logs: their
    // records are not looked for.
    TUsagePage f;
    f.page.SetLogAnalysisLayout("IWL-7593CG-F");
    const TParamRecordList records = {
        {10700, PowerRecord({24, 3, 10, 0, 0}, {2})},
        {10701, MaintenanceRecord(24, 0, {{3, 10, 1, 1}})},
        {806, CountRecord({24, 3, 10, 0, 0}, {4})},
        {808, CountRecord({24, 3, 10, 0, 0}, {5})},
    };
    ASSERT_EQ(f.List(records), 0);
    EXPECT_EQ(f.Cells(PUS), (TCardCells{Day(1, "2024/03/10", {"#338", "#341:1", "10#342", "4#343", "", "5#344"})}));
    EXPECT_EQ(f.Counts(), (std::vector<std::string>{"#303:1", "#305:1", "#306:1", "-", "#307:1", "-"}));
}

TEST(ListUpPrinterUsageLog, TheListKeepsItsSortAcrossListUps)
{
    TUsagePage f;
    f.Hide({4, 5, 6, 7, 8, 9, 10});
    const TParamRecordList records = {{10700, PowerRecord({24, 3, 10, 2, 0}, {1, 2, 3})}};
    ASSERT_EQ(f.List(records), 0);
    f.page.ListViewColumnClick(PUS, 1);  // ascending by the caption's number
    f.page.ListViewColumnClick(PUS, 1);  // descending
    ASSERT_EQ(f.List(records), 0);
    EXPECT_EQ(f.Captions(), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(f.Column(PUS, 2), (std::vector<std::string>{"2024/03/10", "2024/03/09", "2024/03/08"}));
}

}  // namespace ListUpPrinterUsageLogTest
