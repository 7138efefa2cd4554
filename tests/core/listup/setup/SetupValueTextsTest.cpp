/*
 * Checks the texts for values stored in tenths or hundredths and for heater temperatures. Extra
 * digits are cut, not rounded, and a negative value gets one leading sign.
 */
#include "listup/setup/SetupValueTexts.h"

#include <gtest/gtest.h>

namespace SetupValueTextsTest {

TEST(SetupValueTexts, TenthsWithOneSignBeforeTheParts)
{
    struct TCase {
        std::string text, expected;
    };
    // 1205 hundredths are 12.05, cut to 12.0. The last row exceeds 32 signed bits, so the value
    // must be carried in 64.
    const TCase cases[] = {
        {TenthsText(123), "12.3"},
        {TenthsText(5), "0.5"},
        {TenthsText(-15, "mm"), "-1.5mm"},
        {TenthsText(50, "mm"), "5.0mm"},
        {TenthsText(0, "sec"), "0.0sec"},
        {HundredthsToTenthsText(1234, "mm"), "12.3mm"},
        {HundredthsToTenthsText(1205, "mm"), "12.0mm"},
        {HundredthsToTenthsText(-30, "mm"), "-0.3mm"},
        {HundredthsToTenthsText(-1234, "mm"), "-12.3mm"},  // not -11.7: the parts of the magnitude
        {HundredthsToTenthsText(4294967295LL, "mm"), "42949672.9mm"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(SetupValueTexts, HeaterInEitherUnit)
{
    struct TCase {
        int celsius;
        bool fahrenheit;
        const char* text;
    };
    // Zero means off in both units, not 32F. 41C is 105.8F, cut to 105F.
    const TCase cases[] = {
        {0, false, "Off"}, {0, true, "Off"}, {40, false, "40C"}, {40, true, "104F"},
        {41, true, "105F"}, {-20, false, "-20C"}, {-20, true, "-4F"},  // signed, not 65532F
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HeaterText(c.celsius, c.fahrenheit, "Off"), c.text) << c.celsius << (c.fahrenheit ? "F" : "C");
}

}  // namespace SetupValueTextsTest
