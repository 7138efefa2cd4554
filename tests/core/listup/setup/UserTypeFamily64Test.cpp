/*
 * Compares the listing of one user type with exact expected lines, for three models looked up by
 * name and for codes 64 and 81. SetUserType3 loads a full set of records into the fixture; the
 * tests then read back a whole block, the body of a nearly empty set, or one line after records
 * are changed or removed. Body lines are addressed by zero-based position, so adding or moving a
 * line in kBody also shifts the positions in the case table.
 */
#include "SetupPageFixture.h"

#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeFamily64Test {

// User type 3 (index 2) with every record, Celsius.
void SetUserType3(TSetupFixture& f)
{
    // Apart from 35001, which holds the unit, each id is a base plus the index: 31052 is 31050 + 2
    // and holds the print mode. Changing the index in a test means moving these ids with it.
    f.set.Records = {
        Number(35001, 0, 1),    Text(31002, "PVC", 11), Number(31052, 16, 1),  Number(31102, 2, 1),
        Number(31202, 1005, 2), Number(31152, 500, 2),  Number(31252, -5, 2),  Number(31302, 40, 2),
        Number(31352, 0, 2),    Number(31452, 5, 1),    Number(31502, 300, 2),
    };
}

const TLines kBody = {
    "[ 1]: User Type      = PVC",
    "     [ 1]: Print Mode   = High Quality(Effect = Fog)",
    "     [ 2]: Adjust Print",
    "     [ 3]: PF Adjust",
    "          [ 1]: Initial Adj.Print",
    "          [ 2]: Initial Adjust = 100.5/500mm",
    "          [ 3]: Confirm Adj.Print",
    "          [ 4]: Micro Adj.Print",
    "          [ 5]: Micro Adjust   = -0.05%",
    "     [ 4]: Heater(Upper)= 40C",
    "     [ 5]: Heater(Lower)= Off",
    "     [ 6]: Vacuum Fan   = Very Low",
    "     [ 7]: Thickness    = 300um",
    "     [ 8]: User Copy",
};

TEST(UserTypeFamily64, OneBlockForTheThreeCodes)
{
    for (const char* model : {"KX-8357DR", "KX-8357DRN", "KX-8357DRL"}) {
        TSetupFixture f;
        SetUserType3(f);
        EXPECT_EQ(f.Block(f.CodeOf(model), 2), Join({{kRule, "User Type: 3", kRule}, kBody, {""}})) << model;
    }
}

TEST(UserTypeFamily64, EmptySetAndValuesByRecord)
{
    TSetupFixture empty;
    empty.set.Records = {Number(35001, 0, 1)};
    const TLines body = empty.Body(64);
    // Stops the test here when lines are missing, since body[13] would otherwise read past the
    // end.
    ASSERT_EQ(body.size(), 14u);
    EXPECT_EQ(body[0], "[ 1]: User Type      = ");
    EXPECT_EQ(body[1], "     [ 1]: Print Mode   = ");
    EXPECT_EQ(body[5], "          [ 2]: Initial Adjust = ");
    EXPECT_EQ(body[9], "     [ 4]: Heater(Upper)= ");
    EXPECT_EQ(body[13], "     [ 8]: User Copy");

    // Fahrenheit is cut to whole degrees, not rounded: 41 gives 41 * 9 / 5 + 32 = 105.8, shown as
    // 105F. Zero stays Off in either unit instead of becoming 32F. Fan 4 prints blank, while 6
    // lies past the list and prints as the number itself.
    const TBodyLineCase cases[] = {
        {"no effect", {}, {31102}, 1, "     [ 1]: Print Mode   = High Quality(Effect = )"},
        {"quality 1, wave", {Number(31052, 0, 1), Number(31102, 1, 1)}, {}, 1, "     [ 1]: Print Mode   = Quality 1(Effect = Wave)"},
        {"no mode", {}, {31052}, 1, "     [ 1]: Print Mode   = "},
        {"only the length", {}, {31202}, 5, "          [ 2]: Initial Adjust = /500mm"},
        {"micro 1234", {Number(31252, 1234, 2)}, {}, 8, "          [ 5]: Micro Adjust   = 12.34%"},
        {"upper 40 in Fahrenheit", {Number(35001, 1, 1)}, {}, 9, "     [ 4]: Heater(Upper)= 104F"},
        {"upper 41 in Fahrenheit", {Number(35001, 1, 1), Number(31302, 41, 2)}, {}, 9, "     [ 4]: Heater(Upper)= 105F"},
        {"lower 0 in Fahrenheit", {Number(35001, 1, 1)}, {}, 10, "     [ 5]: Heater(Lower)= Off"},
        {"upper 40 without the unit", {}, {35001}, 9, "     [ 4]: Heater(Upper)= 40C"},
        {"fan 0", {Number(31452, 0, 1)}, {}, 11, "     [ 6]: Vacuum Fan   = Middle"},
        {"fan 4", {Number(31452, 4, 1)}, {}, 11, "     [ 6]: Vacuum Fan   = "},
        {"fan past the list", {Number(31452, 6, 1)}, {}, 11, "     [ 6]: Vacuum Fan   = 6"},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType3, 81, 2, 14);
}

}  // namespace UserTypeFamily64Test
