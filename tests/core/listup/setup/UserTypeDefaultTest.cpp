/*
 * Checks the default user-type block: media name, print mode, feed adjustment, then heaters, fan
 * and thickness where the model has them. Each test fills a fixture's parameter set with the full
 * record set, changes single records and compares the lines that come out. The expected bodies are
 * joined from shared pieces, since models differ in which pieces they list and so in the item
 * numbers that follow.
 */
#include "SetupPageFixture.h"

#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeDefaultTest {

// User type 1 (index 0) with every record of tail B and the thickness of model codes 25 and 26, Celsius.
void SetUserType1(TSetupFixture& f)
{
    // Assigning the whole list discards earlier records, so edits must come after this call. The
    // four micro adjust records hold different values (-10, 7, 6, 8) to show which one was read.
    f.set.Records = {
        Number(30051, 0, 1),    Text(31950, "PAPER", 11), Number(31700, 0, 1),     Number(31550, 123, 2),
        Number(31500, 500, 2),  Number(32150, -10, 2),    Number(32100, 7, 2),     Number(32050, 6, 2),
        Number(32000, 8, 2),    Number(31600, 50, 2),     Number(31000, 40, 2),    Number(31050, 41, 2),
        Number(31100, 0, 2),    Number(31300, 15, 2),     Number(31350, 1, 1),     Number(32300, 1234, 4),
        Number(32250, -30, 4),
    };
}

// These seven lines take indexes 0 to 6, which puts the micro adjust line at index 7. 123 reads as
// 12.3 and is set against the length of 500mm.
const TLines kHead = {
    "[ 1]: MediaType      = PAPER",
    "     [ 1]: Print Mode   = Quality 1",
    "     [ 2]: PF Length      ",
    "          [ 1]: Initial Adj.Print",
    "          [ 2]: Initial Adjust = 12.3/500mm",
    "          [ 3]: Confirm Adj.Print",
    "          [ 4]: Micro Adj. Print ",
};
const TLines kPulses = {"          [ 5]: Micro Adjust   = -10pulse"};
// The same record, 31600 with the value 50, reads as 0.50% here and as 50C for the air knife
// heater.
const TLines kPercent = {"          [ 5]: Micro Adjust   = 0.50%"};
const TLines kFanOnly = {"     [ 3]: Vacuum Fan   = High"};
const TLines kHeaters = {
    "     [ 3]: PreHeater    = 40C",
    "     [ 4]: PlatenHeater = 41C",
    "     [ 5]: AfterHeater  = Off",
    "     [ 6]: Standby Heat = 15min",
};

TEST(UserTypeDefault, BlocksByModel)
{
    struct TCase {
        const char* model;
        TLines body;
    };
    // Without heaters the fan is item 3, with them item 7. On KX-7515K the thickness is the sum of
    // both records: 1234 - 30 = 1204 hundredths, cut to 12.0mm.
    const TCase cases[] = {
        {"KX-7512", Join({kHead, kPulses, kHeaters, {"     [ 7]: Vacuum Fan   = High"}})},
        {"KX-7512D", Join({kHead, kPulses, kFanOnly})},
        {"KX-7512DR", Join({kHead, kPercent, kFanOnly})},
        {"KX-7512R", Join({kHead, kPercent, kHeaters, {"     [ 7]: Vacuum Fan   = High"}})},
        {"KX-7515K",
         Join({kHead, kPulses, kHeaters,
               {"     [ 7]: AirKnifeHeat.= 50C", "     [ 8]: Vacuum Fan   = High", "     [ 9]: Thick Adjust = 12.0mm",
                "                 (Thickness:Adjustment = 12.3mm:-0.3mm)"}})},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f);
        EXPECT_EQ(f.Block(f.CodeOf(c.model), 0), Join({{kRule, "Media Type: 1", kRule}, c.body, {""}})) << c.model;
    }
    // Model code 24: the thickness adjustment in tenths from one byte.
    TSetupFixture f;
    SetUserType1(f);
    f.Set(Number(32250, 15, 1));
    EXPECT_EQ(f.Body(f.CodeOf("KX-7515")),
              Join({kHead, kPulses, kHeaters, {"     [ 7]: Vacuum Fan   = High", "     [ 8]: Thick Adjust = 1.5mm"}}));
    f.Drop(32250);
    // A missing record leaves the label with no value or unit; the line itself stays, so the
    // numbering holds.
    EXPECT_EQ(f.Body(24).back(), "     [ 8]: Thick Adjust = ");
}

TEST(UserTypeDefault, EmptySetAndTheMicroAdjustOfThePrintMode)
{
    TSetupFixture empty;
    const TLines body = empty.Body(19);
    // Seven head lines, the micro adjust, four heater lines and the fan make 13. The stand-by line
    // keeps its "min" without a value, while the micro adjust drops its unit.
    ASSERT_EQ(body.size(), 13u);
    EXPECT_EQ(body[0], "[ 1]: MediaType      = ");
    EXPECT_EQ(body[7], "          [ 5]: Micro Adjust   = ");
    EXPECT_EQ(body[11], "     [ 6]: Standby Heat = min");

    struct TCase {
        int mode;  // -1: record missing
        const char* pulses;
    };
    // The print mode picks the record: 0 takes 32150, 1 and 5 take 32100, 6 and 7 take 32050, 8
    // and 9 take 32000. Mode 12 and a missing mode fall back to 32100.
    for (const TCase& c : {TCase{0, "-10"}, TCase{1, "7"}, TCase{5, "7"}, TCase{6, "6"}, TCase{7, "6"}, TCase{8, "8"},
                           TCase{9, "8"}, TCase{12, "7"}, TCase{-1, "7"}}) {
        TSetupFixture f;
        SetUserType1(f);
        if (c.mode < 0)
            f.Drop(31700);
        else
            f.Set(Number(31700, c.mode, 1));
        EXPECT_EQ(f.Body(19)[7], std::string("          [ 5]: Micro Adjust   = ") + c.pulses + "pulse") << c.mode;
    }
}

TEST(UserTypeDefault, ValuesByRecord)
{
    // Mode 10 has no name and is listed as its number. For the thickness, 1234 + 30 = 1264 gives
    // 12.6mm, and two values of 0x7FFFFFFF add up to 4294967294, which would overflow a signed
    // 32-bit sum.
    const TBodyLineCase cases[] = {
        {"print mode 9", {Number(31700, 9, 1)}, {}, 1, "     [ 1]: Print Mode   = Banner 4"},
        {"print mode past the list", {Number(31700, 10, 1)}, {}, 1, "     [ 1]: Print Mode   = 10"},
        {"only the length", {}, {31550}, 4, "          [ 2]: Initial Adjust = /500mm"},
        {"heater 40 in Fahrenheit", {Number(30051, 1, 1)}, {}, 8, "     [ 3]: PreHeater    = 104F"},
        {"heater 40 without the unit", {}, {30051}, 8, "     [ 3]: PreHeater    = 40C"},
        {"stand-by missing", {}, {31300}, 11, "     [ 6]: Standby Heat = min"},
        {"a = 1234, b = 30", {Number(32250, 30, 4)}, {}, 14, "     [ 9]: Thick Adjust = 12.6mm"},
        {"only a", {}, {32250}, 14, "     [ 9]: Thick Adjust = "},
        {"the extremes in 64 bits", {Number(32300, 0x7FFFFFFF, 4), Number(32250, 0x7FFFFFFF, 4)}, {}, 14,
         "     [ 9]: Thick Adjust = 42949672.9mm"},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 25);

    TSetupFixture f;
    SetUserType1(f);
    f.Set(Number(32250, 30, 4));
    EXPECT_EQ(f.Body(26).back(), "                 (Thickness:Adjustment = 12.3mm:0.3mm)");
    // The four bytes are read as signed, so 0x80000000 is -2147483648 hundredths.
    f.Set(Number(32300, 0x80000000, 4));
    EXPECT_EQ(f.Body(26).back(), "                 (Thickness:Adjustment = -21474836.4mm:0.3mm)");
    f.Drop(32300);
    const TLines body = f.Body(26);
    // Without the thickness record the bracketed line goes away, leaving 15 of 16 lines, and the
    // adjustment line is last with no value.
    ASSERT_EQ(body.size(), 15u);
    EXPECT_EQ(body.back(), "     [ 9]: Thick Adjust = ");

    // The menu-setup builder's call also numbers the name "[ 1]".
    TSetupLineSink memo;
    ListUpUserTypeDefault(f.page, 19, 0, memo);
    EXPECT_EQ(memo.Lines().front(), "[ 1]: MediaType      = PAPER");
}

}  // namespace UserTypeDefaultTest
