#include "listup/errorlog/ErrorLogListUp.h"

#include "ErrorLogBuilder.h"

#include <gtest/gtest.h>

namespace ErrorLogListUpTest {

const std::string kBlanks18(18, ' ');

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ErrorLogListUp, HeaderChecks)
{
    struct {
        std::vector<uint8_t> Image;
        TErrorLogHeader Result;
        int Version;
    } cases[] = {
        {ErrorLogHeader(1), TErrorLogHeader::Valid, 1},
        {{0x31, 0x28, 0x00, 0x02}, TErrorLogHeader::Valid, 2},
        {ErrorLogHeader(3), TErrorLogHeader::BadVersion, 3},
        {ErrorLogHeader(0x0100), TErrorLogHeader::BadVersion, 0x0100},
        {{0x30, 0x28, 0x00, 0x01}, TErrorLogHeader::BadMagic, 0},
        {{0x31, 0x29, 0x00, 0x01}, TErrorLogHeader::BadMagic, 0},
        // Too short to hold a version: refused as a wrong image, not a crash.
        {{0x31, 0x28}, TErrorLogHeader::BadMagic, 0},
        {{0x31, 0x28, 0x00}, TErrorLogHeader::BadMagic, 0},
        {{}, TErrorLogHeader::BadMagic, 0},
    };
    for (const auto& c : cases) {
        int version = -1;
        EXPECT_EQ(CheckErrorLogHeader(c.Image, version), c.Result);
        EXPECT_EQ(version, c.Version);
    }
}

TEST(ErrorLogListUp, ErrorTextPadsTheNameToEighteenCharacters)
{
    EXPECT_EQ(ErrorText(16, "CPUErr"), "E016:CPUErr" + std::string(12, ' '));
    EXPECT_EQ(ErrorText(16, "CPUｴﾗｰ"), "E016:CPUｴﾗｰ" + std::string(12, ' '));
    EXPECT_EQ(ErrorText(258, ""), "E258:" + kBlanks18);
    EXPECT_EQ(ErrorText(65535, ""), "E65535:" + kBlanks18);
    EXPECT_EQ(ErrorText(1, "A name longer than eighteen"), "E001:A name longer than eighteen");
}

TEST(ErrorLogListUp, EdgeCases)
{
    using R = TListUpRow;
    struct {
        const char* Name;
        std::vector<uint8_t> Image;
        const char* Model;
        bool Japanese;
        TErrorLogEnd End;
        std::vector<R> Rows;
    } cases[] = {
        {"header only", ErrorLogHeader(2), "KX-7512", false, TErrorLogEnd::Complete, {}},
        {"format 1: the end mark ends the list", Concat(ErrorLogHeader(1), {0x01, 0x02, 0xFF, 0xFF, 0x00, 0x10}),
         "KX-7512", false, TErrorLogEnd::Complete, {{" 1", "-", "-", "0102", "-", "E258:" + kBlanks18}}},
        {"format 1: an odd last byte is not read", Concat(ErrorLogHeader(1), {0x00, 0x10, 0x00}), "IWL-7563CG", false,
         TErrorLogEnd::Complete, {{" 1", "-", "-", "0010", "-", "E016:CPUErr" + std::string(12, ' ')}}},
        {"format 2: a dated entry",
         ErrorLogV2({{0x0010, 0x0003, PackLogDate(15, 3, 7, 14, 30)}}), "IWL-7563CG", false, TErrorLogEnd::Complete,
         {{" 1", "2015/03/07", "14:30", "0010", "0003", "E016:CPUErr" + std::string(12, ' ')}}},
        {"format 2: no date and a zero date",
         ErrorLogV2({{0x0040, 0x0000, 0xFFFFFFFF}, {0x0041, 0x0001, 0}}), "unknown", false, TErrorLogEnd::Complete,
         {{" 1", "----/--/--", "--:--", "0040", "0000", "E064:unknown" + std::string(11, ' ')},
          {" 2", "0000/00/00", "00:00", "0041", "0001", "E065:unknown" + std::string(11, ' ')}}},
        {"format 2: code FFFF with information is an ordinary entry",
         ErrorLogV2({{0xFFFF, 0x0001, PackLogDate(20, 1, 2, 63, 255)}, {0x0001, 0, 0xFFFFFFFF}}), "KX-7512", false,
         TErrorLogEnd::Complete,
         {{" 1", "2020/01/02", "63:255", "FFFF", "0001", "E65535:" + kBlanks18},
          {" 2", "----/--/--", "--:--", "0001", "0000", "E001: Error 001" + std::string(8, ' ')}}},
        {"format 2: the end mark as the last four bytes",
         Concat(ErrorLogV2({{0x0010, 0, 0}}, false), {0xFF, 0xFF, 0xFF, 0xFF}), "-", false, TErrorLogEnd::Complete,
         {{" 1", "0000/00/00", "00:00", "0010", "0000", "E016:unknown" + std::string(11, ' ')}}},
        {"format 2: three bytes after the last entry",
         Concat(ErrorLogV2({{0x0010, 0, 0}}, false), {0x00, 0x10, 0x00}), "-", false, TErrorLogEnd::CutOff,
         {{" 1", "0000/00/00", "00:00", "0010", "0000", "E016:unknown" + std::string(11, ' ')}}},
        {"format 2: an entry cut inside its date",
         Concat(ErrorLogV2({}, false), {0x00, 0x10, 0x00, 0x01, 0x0F}), "-", false, TErrorLogEnd::CutOff, {}},
        {"format 2: month 13 stops the list after the rows before it",
         ErrorLogV2({{0x0010, 0, 0xFFFFFFFF}, {0x0010, 0, PackLogDate(15, 13, 7, 0, 0)}, {0x0010, 0, 0}}), "-",
         false, TErrorLogEnd::BadDate,
         {{" 1", "----/--/--", "--:--", "0010", "0000", "E016:unknown" + std::string(11, ' ')}}},
        {"format 2: 29 February of a year that has none",
         ErrorLogV2({{0x0010, 0, PackLogDate(23, 2, 29, 0, 0)}}), "-", false, TErrorLogEnd::BadDate, {}},
        {"format 2: day 0", ErrorLogV2({{0x0010, 0, PackLogDate(23, 2, 0, 1, 0)}}), "-", false,
         TErrorLogEnd::BadDate, {}},
        {"format 2: 29 February of a leap year", ErrorLogV2({{0x0010, 0, PackLogDate(24, 2, 29, 9, 5)}}), "-", false,
         TErrorLogEnd::Complete, {{" 1", "2024/02/29", "09:05", "0010", "0000", "E016:unknown" + std::string(11, ' ')}}},
        {"Japanese names of a table-1 model", ErrorLogV1({0x0010}), "IWL-7563CG", true, TErrorLogEnd::Complete,
         {{" 1", "-", "-", "0010", "-", "E016:CPUｴﾗｰ" + std::string(12, ' ')}}},
        {"a version other than 1 and 2 lists nothing", Concat(ErrorLogHeader(3), {0x00, 0x10}), "-", false,
         TErrorLogEnd::Complete, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TListUpTable table(ErrorLogColumns());
        table.AddRow({"left from before"});
        int version = 0;
        CheckErrorLogHeader(c.Image, version);
        EXPECT_EQ(ListUpErrorLog(c.Image, version, c.Model, c.Japanese, table), c.End);
        ASSERT_EQ(table.RowCount(), c.Rows.size());
        for (size_t i = 0; i < c.Rows.size(); ++i)
            EXPECT_EQ(table.Row(i), c.Rows[i]) << "row " << i;
    }
}

TEST(ErrorLogListUp, RowNumbersSortAsNumbersAndTheRestAsText)
{
    std::vector<TErrorLogEntry> entries;
    for (uint16_t i = 0; i < 12; ++i)
        entries.push_back({static_cast<uint16_t>(0x0040 + (i % 3)), i, 0xFFFFFFFF});
    TListUpTable table(ErrorLogColumns());
    ListUpErrorLog(ErrorLogV2(entries), 2, "-", false, table);
    ASSERT_EQ(table.RowCount(), 12u);
    EXPECT_EQ(table.Row(9)[0], "10");
    const std::vector<size_t> byNumber = table.SortedOrder(0, false);
    EXPECT_EQ(byNumber.front(), 11u);
    EXPECT_EQ(byNumber.back(), 0u);
    // Ties keep the log order.
    const std::vector<size_t> byCode = table.SortedOrder(3, true);
    EXPECT_EQ(byCode, (std::vector<size_t>{0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11}));
}

}  // namespace ErrorLogListUpTest
