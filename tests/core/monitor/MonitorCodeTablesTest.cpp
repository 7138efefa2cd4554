#include "monitor/MonitorCodeTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace MonitorCodeTablesTest {

struct TNameCase {
    const char* table;
    void (*lookup)(int, std::string&);
    int code;
    const char* expected;
};

TEST(MonitorCodeTables, NameLookupsGiveTheRowOrADash)
{
    const TNameCase cases[] = {
        {"head", GetHeadTypeName, 1, "GV27R"},
        {"head", GetHeadTypeName, 6, "TYPE6"},
        {"head", GetHeadTypeName, 4, "-"},
        {"head", GetHeadTypeName, -1, "-"},
        {"ink", GetInkKindName, 9, "-"},
        {"ink", GetInkKindName, -1, "-"},
        {"ink", GetInkKindName, 0, "-"},
        {"ink", GetInkKindName, 18, "PSWash(GN-CWash)"},
        {"ink", GetInkKindName, 131, "QD_TRN53 Wash"},
        {"company", GetCompanyName, 99, "[P]YT"},
        {"company", GetCompanyName, 64, "YCJ"},
        {"company", GetCompanyName, 70, "ORVIK GY26"},
        {"company", GetCompanyName, 2, "-"},
        {"chip", GetChipStatusName, 27, "Broken Chip 27"},
        {"chip", GetChipStatusName, 1, "Broken Chip 1"},
        {"chip", GetChipStatusName, 49, "-"},
        {"chip", GetChipStatusName, 58, "Size Err"},
        {"chip", GetChipStatusName, -1, "-"},
        {"chip", GetChipStatusName, 0, "-"},
    };
    for (const TNameCase& c : cases) {
        std::string name = "untouched";
        c.lookup(c.code, name);
        EXPECT_EQ(name, c.expected) << c.table << " " << c.code;
    }
}

TEST(MonitorCodeTables, InkColourRowsAndTheMissingRow)
{
    struct TCase {
        uint8_t code;
        uint8_t resultCode;
        const char* name;
        uint32_t back, text;
    };
    const TCase cases[] = {
        {18, 0, "-", 0xF0F0F0, 0x0000FF}, {0, 0, "-", 0xF0F0F0, 0x0000FF},   {255, 255, "CL", 0xFBF1BF, 0x000000},
        {13, 13, "Llk", 0x777777, 0xFFFFFF}, {34, 34, "Vy", 0x33EEFF, 0x000000}, {1, 1, "K", 0x333333, 0xFFFFFF},
    };
    static_assert(sizeof(ink_color_data) == 16);
    for (const TCase& c : cases) {
        ink_color_data row{};
        GetInkColor(c.code, row);
        EXPECT_EQ(row.code, c.resultCode) << int(c.code);
        EXPECT_STREQ(row.name, c.name) << int(c.code);
        EXPECT_EQ(row.back_color, c.back) << int(c.code);
        EXPECT_EQ(row.text_color, c.text) << int(c.code);
    }
}

TEST(MonitorCodeTables, SlotColourTableGivesTheEmptyRowOutsideItsCodes)
{
    EXPECT_STREQ(HeadColorTable(14).name, "B");
    EXPECT_EQ(HeadColorTable(15).back_color, 0xFBF1BFu);
    EXPECT_STREQ(HeadColorTable(16).name, "R");
    for (int code : {0, -1, 17, 35}) {
        EXPECT_STREQ(HeadColorTable(code).name, "") << code;
        EXPECT_EQ(HeadColorTable(code).back_color, 0xF0F0F0u) << code;
    }
}

TEST(MonitorCodeTables, SlotLayouts)
{
    struct TCase {
        int model, inkSet, inkType;
        const char* serial;
        const char* expected;  // "keep": the caller's text stays
    };
    const TCase cases[] = {
        {41, 0, 0, "", "3322F1400000"},
        {69, 1, 0, "", "1324FF900000"},
        {37, 2, 9, "", "3827114E0000"},
        {37, 2, 3, "", "3625F14A0000"},
        {84, 3, 9, "", "3625D14A0000"},
        {37, 7, 0, "", "000000000000"},
        {5, 0x808, 0, "", "1A25364G0000"},
        {5, 0x999, 0, "", "000000000000"},
        {47, 0x8, 0, "", "000000000000"},
        {53, 0x8, 0, "", "1234AD560000"},
        {53, 0x3007, 0, "", "1234E1780000"},
        {65, 0x10004007, 0, "", "12365F4A0000"},
        {72, 0x10010008, 0, "", "1243E8970000"},
        {86, 0x1E007, 0, "", "123456990000"},
        {51, 0x1000004, 0, "ABCX123", "113322440000"},
        {51, 0x1000004, 0, "ABCD123", "123499560000"},
        {88, 0x9010007, 0, "ABCD", "123456990000"},
        {88, 0x7000008, 0, "ABCD", "123499560000"},
        {88, 0x7000008, 0, "ABC", "000000000000"},  // too short to have a fourth character
        {88, 0x7000008, 0, "", "000000000000"},
        {8, 1, 0, "", "keep"},
        {4, 1, 0, "", "keep"},
        {89, 1, 0, "", "keep"},
        {87, 1, 0, "", "keep"},
    };
    for (const TCase& c : cases) {
        std::string layout = "keep";
        GetInkSlotLayout(c.model, c.inkSet, c.inkType, c.serial, layout);
        EXPECT_EQ(layout, c.expected) << "model " << c.model << " set 0x" << std::hex << c.inkSet;
    }
}

}  // namespace MonitorCodeTablesTest
