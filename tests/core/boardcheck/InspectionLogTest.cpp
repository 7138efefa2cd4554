#include "boardcheck/InspectionLog.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace InspectionLogTest {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TSystemTime At(int year, int month, int day, int hour, int minute) {
    TSystemTime time;
    time.year = static_cast<uint16_t>(year);
    time.month = static_cast<uint16_t>(month);
    time.day = static_cast<uint16_t>(day);
    time.hour = static_cast<uint16_t>(hour);
    time.minute = static_cast<uint16_t>(minute);
    time.second = 42;
    return time;
}

const char kAll[] = "すべて";

TEST(InspectionLog, LineHasFourQuotedFieldsAndALineFeed) {
    EXPECT_EQ(InspectionLogLine("KX-5812", "AB1234567", At(2024, 1, 5, 7, 9), "1.2.3.4"),
              "\"KX-5812\",\"AB1234567\",\"2024/01/05 07:09\",\"1.2.3.4\"\n");
    // The year always takes four digits.
    EXPECT_EQ(InspectionLogLine("-", "A1", At(987, 12, 31, 23, 59), "1.0"), "\"-\",\"A1\",\"0987/12/31 23:59\",\"1.0\"\n");
    EXPECT_EQ(InspectionLogLine("-", "A1", At(5, 1, 2, 0, 0), "1.0"), "\"-\",\"A1\",\"0005/01/02 00:00\",\"1.0\"\n");
}

TEST(InspectionLog, SplitCommaText) {
    struct TCase { const char* line; std::vector<std::string> fields; };
    const TCase cases[] = {
        {"\"a\",\"b\",\"c\",\"d\"", {"a", "b", "c", "d"}},
        {"\"a, b\",c", {"a, b", "c"}},
        {"a,,c", {"a", "", "c"}},
        {"\"only\"", {"only"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommaText(c.line), c.fields) << c.line;
}

TEST(InspectionLog, AppendWritesBothLogsWithOneMarkAndListsThem) {
    TTempDir dir;
    const std::string first = InspectionLogLine("KX-5812", "A1", At(2024, 1, 5, 7, 9), "1.0");
    const std::string second = InspectionLogLine("KX-5812", "A2", At(2024, 1, 5, 7, 9), "1.0");
    const std::string other = InspectionLogLine("-", "B1", At(2024, 2, 1, 10, 0), "1.0");
    ASSERT_TRUE(AppendInspectionLogLine(dir.Path(), "KX-5812", first));
    ASSERT_TRUE(AppendInspectionLogLine(dir.Path(), "KX-5812", second));
    ASSERT_TRUE(AppendInspectionLogLine(dir.Path(), "-", other));

    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(ReadAll(AllModelsLogPath(dir.Path())), bom + first + second + other);
    EXPECT_EQ(ReadAll(ModelLogPath(dir.Path(), "KX-5812")), bom + first + second);
    EXPECT_EQ(ReadAll(dir / "InitBoardLog" / "InitBoard_-.log"), bom + other);

    std::vector<TInspectionLogRow> rows;
    ASSERT_TRUE(ReadInspectionLog(ChosenLogPath(dir.Path(), "KX-5812", kAll), rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number, "1");
    EXPECT_EQ(rows[1].number, "2");
    EXPECT_EQ(rows[1].model, "KX-5812");
    EXPECT_EQ(rows[1].serial, "A2");
    EXPECT_EQ(rows[0].completed, rows[1].completed);
    EXPECT_EQ(rows[1].completed, "2024/01/05 07:09");
    EXPECT_EQ(rows[1].version, "1.0");

    ASSERT_TRUE(ReadInspectionLog(ChosenLogPath(dir.Path(), kAll, kAll), rows));
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].model, "-");

    EXPECT_EQ(InspectionLogChoices(dir.Path(), {"KX-7512", "-", "KX-5812"}, kAll),
              (std::vector<std::string>{kAll, "-", "KX-5812"}));
}

TEST(InspectionLog, MissingLogsAndDamagedLines) {
    TTempDir dir;
    std::vector<TInspectionLogRow> rows{{"1", "x", "x", "x", "x"}};
    EXPECT_FALSE(ReadInspectionLog(ChosenLogPath(dir.Path(), "KX-7512", kAll), rows));
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_TRUE(InspectionLogChoices(dir.Path(), {"KX-7512"}, kAll).empty());

    std::filesystem::create_directory(InspectionLogFolder(dir.Path()));
    std::ofstream(AllModelsLogPath(dir.Path()), std::ios::binary) << "\"M\",\"S\"\n\"M\",\"S\",\"not a date\",\"V\"\n";
    ASSERT_TRUE(ReadInspectionLog(AllModelsLogPath(dir.Path()), rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].serial, "S");
    EXPECT_EQ(rows[0].completed, "");
    EXPECT_EQ(rows[0].version, "");
    EXPECT_EQ(rows[1].completed, "not a date");
}

TEST(InspectionLog, AllModelsFailureLeavesTheModelLogUnwritten) {
    TTempDir dir;
    std::filesystem::create_directories(AllModelsLogPath(dir.Path()));  // a folder where the file should be
    EXPECT_FALSE(AppendInspectionLogLine(dir.Path(), "KX-5812", "\"a\"\n"));
    EXPECT_FALSE(std::filesystem::exists(ModelLogPath(dir.Path(), "KX-5812")));

    TTempDir blocked;
    std::ofstream(blocked / "InitBoardLog") << "a file, not a folder";
    EXPECT_FALSE(AppendInspectionLogLine(blocked.Path(), "KX-5812", "\"a\"\n"));
}

}  // namespace InspectionLogTest
