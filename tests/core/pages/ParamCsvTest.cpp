#include "pages/ParamCsv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ParamCsvTest {

std::string ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ParamCsv, ValueRulesByRecordId)
{
    struct Case {
        uint16_t id;
        std::vector<uint8_t> data;
        const char* value;
    };
    const Case cases[] = {
        {53, {0x3F, 0x80, 0x00, 0x00}, "1"},
        {52, {0x3E, 0x00, 0x00, 0x00}, "0.125"},
        {54, {0x3F, 0x80}, ""},  // not 4 bytes
        {100, {0xFF, 0xFE}, "-2"},
        {600, {0x80}, "-128"},
        {30509, {0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
        {4189, {0x80, 0, 0, 0, 0, 0, 0, 0}, "-9223372036854775808"},
        {600, {1, 2, 3}, ""},  // 3 bytes has no signed rule
        {7, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
        {7, std::vector<uint8_t>(12, 0), ""},
        {7, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "18446744073709551615"},
        {5, {'A', 'B', 0, 'C'}, "AB"},
        {5, {'X', 'Y'}, "XY"},
        {7, {}, ""},
        {100, {}, ""},
        {53, {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvValueText(c.id, c.data), c.value) << c.id;
}

TEST(ParamCsv, CellsAreQuotedOnlyWhenTheyMustBe)
{
    EXPECT_EQ(CsvCell("plain text"), "plain text");
    EXPECT_EQ(CsvCell("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvCell("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvCell("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(CsvCell("cr\r"), "\"cr\r\"");
    EXPECT_EQ(CsvCell(""), "");
}

TEST(ParamCsv, FileHasTitlesThenOneLinePerRowInListOrder)
{
    const TParamCsvTitles titles{"Ver 1", "Model KX-7512", "ID,Size,Data,Value,Name\r\n"};
    const std::vector<TParamCsvRow> rows = {
        {"0064", "2", "FFFE", "Offset, left"},
        {"0007", "0", "", "Empty"},
        {"0005", "4", "41420000", "Serial \"no\""},
    };
    EXPECT_EQ(BuildParamCsv(titles, rows),
              "Ver 1\r\nModel KX-7512\r\nID,Size,Data,Value,Name\r\n"
              "100,2,0xFFFE,-2,\"Offset, left\"\r\n"
              "7,0,0x,,Empty\r\n"
              "5,4,0x41420000,AB,\"Serial \"\"no\"\"\"\r\n");
}

TEST(ParamCsv, AFailedBuildLeavesTheTargetAsItWas)
{
    TTempDir dir;
    const auto target = dir / "list.csv";
    {
        std::ofstream(target, std::ios::binary) << "old contents";
    }
    const TParamCsvTitles titles{"v", "m", ""};
    EXPECT_THROW(WriteParamCsv(target.string(), titles, {{"0001", "1", "01", "a"}, {"zz", "1", "01", "b"}}),
                 std::invalid_argument);
    EXPECT_EQ(ReadFile(target), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

    EXPECT_EQ(WriteParamCsv(target.string(), titles, {{"0001", "1", "01", "a"}}), TWriteResult::Written);
    EXPECT_EQ(ReadFile(target), "v\r\nm\r\n1,1,0x01,1,a\r\n");
}

}  // namespace ParamCsvTest
