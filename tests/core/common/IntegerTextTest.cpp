#include "common/IntegerText.h"
#include "param/IntText.h"

#include <gtest/gtest.h>

namespace IntegerTextTest {

TEST(IntegerText, ReadsTheSameRuleAtEveryWidth)
{
    struct Case {
        const char* text;
        int bits;
        bool ok;
        int64_t value;
    };
    const Case cases[] = {
        {"2147483647", 32, true, 2147483647},
        {"-2147483648", 32, true, INT32_MIN},
        {"2147483648", 32, false, 0},
        {"-2147483649", 32, false, 0},
        {"$FFFFFFFF", 32, true, -1},
        {"0x80000000", 32, true, INT32_MIN},
        {"$100000000", 32, false, 0},
        {"0x000000FF", 32, true, 255},
        {"0x00000000FF", 32, false, 0},   // at most 8 hexadecimal digits, leading zeros counted
        {"0x000000001", 32, false, 0},
        {"$000000001", 32, false, 0},
        {"x000000001", 32, false, 0},
        {"-$000000001", 32, false, 0},
        {"$0FF", 8, false, 0},
        {"$00FF", 16, true, 255},
        {"$0000000000000001", 64, true, 1},
        {"$00000000000000001", 64, false, 0},
        {"-$FF", 32, true, -255},
        {"  +12", 32, true, 12},
        {"x1f", 32, true, 31},
        {"0X1F", 32, true, 31},
        {"127", 8, true, 127},
        {"128", 8, false, 0},
        {"$FF", 8, true, -1},
        {"$FFFF", 16, true, -1},
        {"-32768", 16, true, -32768},
        {"", 32, false, 0},
        {"-", 32, false, 0},
        {"$", 32, false, 0},
        {"0x", 32, false, 0},
        {"12 ", 32, false, 0},
        {"1 2", 32, false, 0},
        {"12a", 32, false, 0},
        {"$1G", 32, false, 0},
    };
    for (const Case& c : cases) {
        int64_t v = 99;
        EXPECT_EQ(TryReadInteger(c.text, c.bits, v), c.ok) << c.text << " at " << c.bits;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text << " at " << c.bits;
    }
}

TEST(IntegerText, RecordNumbersTakeNoBlanksAndNoBareX)
{
    int32_t v = 0;
    for (const char* bad : {" 10", "x10", "-X10", "4294967296", "12 "})
        EXPECT_FALSE(TryStrToInt(bad, v)) << bad;
    EXPECT_TRUE(TryStrToInt("-0x10", v));
    EXPECT_EQ(v, -16);
    EXPECT_EQ(StrToInt("$FFFFFFFE"), -2);
    EXPECT_THROW(StrToInt("12 "), std::invalid_argument);
}

}  // namespace IntegerTextTest
