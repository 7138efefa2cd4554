/*
 * Pins the ink and colour tables by row counts and sample lookups, including the words given for
 * codes or lists that have no name.
 */
#include "listup/InkTables.h"

#include <gtest/gtest.h>

namespace InkTablesTest {

TEST(InkTables, TableSizes)
{
    EXPECT_EQ(ColorConfigTableFor("KX-7552").size(), 76u);
    EXPECT_EQ(ColorConfigTableFor("KX-7535HK").size(), 2u);
    EXPECT_EQ(ColorConfigTableFor("KX-7526K").size(), 2u);
    size_t rows = 0;
    for (int list = 0; list < kInkListCount; ++list) {
        EXPECT_FALSE(InkList(list).empty()) << list;
        rows += InkList(list).size();
    }
    // The sum over the lists catches a lost or added row that the check for emptiness would miss.
    EXPECT_EQ(rows, 252u);
    EXPECT_TRUE(InkList(33).empty());
    EXPECT_TRUE(InkList(-1).empty());
}

TEST(InkTables, Lookups)
{
    struct TInk { int code; int list; const char* expected; };
    // Code 255 reads unset even for list 200, so it is decided before the list. Code 34 has a name
    // in list 18 and none in list 17.
    const TInk inks[] = {
        {255, 0, "unset"},     {255, 200, "unset"},   {1, 0, "ZORE7"},          {2, 0, "unknown"},
        {0, 33, "unknown"},    {0, 34, "unsupported"}, {0, 200, "unknown"},     {0, 3, "KX-VZINK"},
        {0, 4, "unknown"},     {7, 2, "unknown"},     {9, 4, "VU37"},           {34, 18, "RQ8"},
        {34, 17, "unknown"},   {44, 26, "XZ84"},      {42, 31, "YWORBALT"},     {8, 8, "KX-TIQ"},
    };
    for (const auto& c : inks)
        EXPECT_EQ(LookupInkName(static_cast<uint8_t>(c.code), c.list), c.expected) << c.code << "/" << c.list;

    EXPECT_EQ(LookupColorCodeName(0), "8C");
    EXPECT_EQ(LookupColorCodeName(2), "4CS");
    EXPECT_EQ(LookupColorCodeName(3), "unknown");
    EXPECT_EQ(LookupColorConfigName(0, "KX-7552"), "AUTO");
    EXPECT_EQ(LookupColorConfigName(0, "KX-7526K"), "4C");
    EXPECT_EQ(LookupColorConfigName(0x9010007, "KX-7552"), "W7C");
    EXPECT_EQ(LookupColorConfigName(0xC014008, "KX-7552"), "*8C");
    // Codes outside the table take their count from the low byte: 0x78 is 120, giving 120C(Val.).
    EXPECT_EQ(LookupColorConfigName(0x12345678, "KX-7552"), "120C(Val.)");
    EXPECT_EQ(LookupColorConfigName(0x1004, "KX-7535HK"), "4C(Val.)");
}

}  // namespace InkTablesTest
