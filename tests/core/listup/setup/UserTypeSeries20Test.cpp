/*
 * Checks the media setup listing of codes 90 to 99 against exact lines: with no records at all,
 * with a full set, and with single records changed or removed. SetUserType3 supplies the full set
 * for index 2, and its values are chosen so that a wrong id, sign or rounding shows up in the
 * text. One value, the distance adjustment, is a float carried in a four-byte record, which Single
 * builds.
 */
#include "SetupPageFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace UserTypeSeries20Test {

// Stores the bit pattern of the float, because Number takes an integer. An ordinary conversion
// would turn 0.0007 into 0 and could not carry a NaN or an infinity.
TParamRecord Single(uint16_t id, float value)
{
    return Number(id, std::bit_cast<uint32_t>(value), 4);
}

// User type 3 (index 2) with every record, in Celsius.
void SetUserType3(TSetupFixture& f)
{
    // The ink dry timer is reached in steps. 36000 holds a code, here 2; the mode is then read
    // from 36040 + 2 = 36042; mode 1 takes the time from 34000 + 2, giving 120sec, and not the 60
    // in 34052. There is no 30051 record, which leaves the temperatures in Celsius.
    f.set.Records = {
        Text(37002, "PAPER", 7),   Number(36811, 1, 1),     Number(36000, 2, 1),   Number(36042, 1, 1),
        Number(34002, 120, 2),     Number(34052, 60, 2),    Number(32502, 1, 1),   Number(32552, 2, 1),
        Number(32952, 0, 1),       Number(32652, 40, 1),    Number(32702, 0, 1),   Number(32752, 1, 1),
        Single(32452, 0.0007f),    Number(32827, 15, 1),    Number(32802, -20, 1), Number(32877, 15, 1),
        Number(32852, 0, 1),
    };
}

TEST(UserTypeSeries20, EmptySetListsEveryLabel)
{
    TSetupFixture f;
    // With no records the labels and the blank separator line all remain, so the body has the same
    // 18 lines as a full one. The title counts from one: index 0 is Media Type 1.
    EXPECT_EQ(f.Block(95, 0), (TLines{kRule, "Media Type: 1", kRule,
                                      "[Media Setup]",
                                      " Media       = ",
                                      " MediaCut    = ",
                                      "",
                                      " InkDryTimer = ",
                                      " HeadHeight  = ",
                                      " Stiffness   = ",
                                      " LeverPress  = ",
                                      " PlatenHeater= ",
                                      " Drier       = ",
                                      " Prev. Stick = ",
                                      " Dist.Adj    = ",
                                      " Idle Heat",
                                      "  Pla. Heater= ",
                                      "  Drier      = ",
                                      " Idle Timeout",
                                      "  Pla. Heater= ",
                                      "  Drier      = ",
                                      ""}));
}

TEST(UserTypeSeries20, UserTypeInCelsiusOnARealRow)
{
    TSetupFixture f;
    SetUserType3(f);
    EXPECT_EQ(f.Body(f.CodeOf("OQ-8560ZR"), 2), (TLines{"[Media Setup]",
                                                         " Media       = PAPER",
                                                         " MediaCut    = Auto",
                                                         "",
                                                         " InkDryTimer = 120sec",
                                                         " HeadHeight  = 3.0mm",
                                                         " Stiffness   = Stiff",
                                                         " LeverPress  = Weak",
                                                         " PlatenHeater= 40C",
                                                         " Drier       = Off",
                                                         " Prev. Stick = On",
                                                         " Dist.Adj    = 0.06%",  // 0.0007 lies below: cut
                                                         " Idle Heat",
                                                         "  Pla. Heater= 15C",
                                                         "  Drier      = -20C",
                                                         " Idle Timeout",
                                                         "  Pla. Heater= 15min",
                                                         "  Drier      = Off"}));
    // Every model of the three series lists the same lines.
    const TLines lines = f.Body(95, 2);
    for (int code = 90; code <= 99; ++code)
        EXPECT_EQ(f.Body(code, 2), lines) << code;
}

TEST(UserTypeSeries20, ValuesByRecord)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Below zero the conversion keeps its sign: -20 * 9 / 5 + 32 = -4F. The code in 36000 is
    // signed too, so -2 leads to the mode record 36040 - 2 = 36038. Numbers past a list print as
    // they are, while a percentage that is NaN, infinite or too large prints blank. The name case
    // passes the length 4 because a string built from the literal alone would end at the zero byte
    // and lose the C after it.
    const TBodyLineCase cases[] = {
        {"Fahrenheit", {Number(30051, 1, 1)}, {}, 8, " PlatenHeater= 104F"},
        {"Fahrenheit, 0 stays Off", {Number(30051, 1, 1)}, {}, 9, " Drier       = Off"},
        {"Fahrenheit below zero, signed", {Number(30051, 1, 1)}, {}, 14, "  Drier      = -4F"},
        {"a unit record of another size is Celsius", {Number(30051, 1, 2)}, {}, 8, " PlatenHeater= 40C"},
        {"mode 5 keeps the timer in 34050 + i", {Number(36042, 5, 1)}, {}, 4, " InkDryTimer = 60sec"},
        {"a negative code picks its mode record", {Number(36000, -2, 1), Number(36038, 0, 1)}, {}, 4,
         " InkDryTimer = 120sec"},
        {"no mode record: no timer", {}, {36042}, 4, " InkDryTimer = "},
        {"no code record: no timer", {}, {36000}, 4, " InkDryTimer = "},
        {"a value past the list", {Number(36811, 5, 1)}, {}, 2, " MediaCut    = 5"},
        {"a negative value past the list", {Number(32502, -1, 1)}, {}, 5, " HeadHeight  = -1"},
        {"a zero percentage", {Single(32452, 0.0f)}, {}, 11, " Dist.Adj    = 0.00%"},
        {"a negative percentage", {Single(32452, -0.0125f)}, {}, 11, " Dist.Adj    = -1.25%"},
        {"not a number", {Single(32452, nan)}, {}, 11, " Dist.Adj    = "},
        {"infinite", {Single(32452, -infinity)}, {}, 11, " Dist.Adj    = "},
        {"too large for the figure", {Single(32452, 1e30f)}, {}, 11, " Dist.Adj    = "},
        {"a name with a byte after its end", {Text(37002, std::string("AB\0C", 4), 7)}, {}, 1,
         " Media       = "},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType3, 92, 2, 18);
}

}  // namespace UserTypeSeries20Test
