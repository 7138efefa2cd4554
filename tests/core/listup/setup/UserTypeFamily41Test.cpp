/*
 * Checks the user type lines of family 41, whose first line has no item number, so the items start
 * one level further out than in a layout that numbers the user type. The 18 lines of kBody are
 * shared by the codes tested, and what follows them varies. Code 46 can add up to two lines,
 * depending on the firmware and on record 97. The other tests cover a missing record set, number
 * formats at their limits and an index other than 0.
 */
#include "SetupPageFixture.h"

#include <gtest/gtest.h>

namespace UserTypeFamily41Test {

// User type 1 (index 0) with every record but the model-46 ones.
void SetUserType1(TSetupFixture& f)
{
    // Several values have four bytes, and a record of another size counts as missing. The
    // thickness 150 is in hundredths of a millimetre and prints as 1.5mm, and -30 in 31550 prints
    // as -0.3mm; the pass wait 15 is in tenths of a second.
    f.set.Records = {
        Text(31000, "BANNER", 11), Number(31050, 0, 1),   Number(31100, 1, 1),     Number(31200, 123, 2),
        Number(31150, 500, 2),     Number(31250, 1234, 2), Number(31450, 1, 1),    Number(31500, 150, 4),
        Number(31550, -30, 4),     Number(31600, 1, 1),   Number(31650, 2, 1),     Number(31700, 1600, 4),
        Number(31750, 15, 1),      Number(31800, 1, 1),   Number(31850, 2, 1),     Number(32350, 1, 1),
    };
}

const TLines kBody = {
    "User                 = BANNER",
    "[ 1]: Print Mode     = Quality 1(Effect = Wave)",
    "[ 2]: Adjust Print",
    "[ 3]: PF Adjust",
    "     [ 1]: Initial Adj.Print",
    "     [ 2]: Initial Adjust = 12.3/500mm",
    "     [ 3]: Confirm Adj.Print",
    "     [ 4]: Micro Adj.Print",
    "     [ 5]: Micro Adjust   = 12.34%",
    "[ 4]: Vacuum Fan     = Middle",
    "[ 5]: Thickness      = 1.5mm",
    "[ 6]: Thick Adjust   = -0.3mm",
    "[ 7]: Media Initial",
    "     [ 1]: Height         = On",
    "     [ 2]: Media          = Top&Width",
    "[ 8]: Media Width    = 1600mm",
    "[ 9]: Pass Wait      = 1.5sec",
    "[10]: Rigid/Roll     = Roll",
};

TEST(UserTypeFamily41, BlockOnARealRow)
{
    TSetupFixture f;
    SetUserType1(f);
    EXPECT_EQ(f.Block(f.CodeOf("KX-7526K"), 0), Join({{kRule, "User Type: 1", kRule}, kBody, {"[11]: Initial", ""}}));
}

TEST(UserTypeFamily41, EmptySet)
{
    TSetupFixture f;
    // Labels and numbering do not depend on the records being there: the body still has its 19
    // lines, with blanks for the values and without units or brackets.
    EXPECT_EQ(f.Body(41), (TLines{"User                 = ",
                                  "[ 1]: Print Mode     = ",
                                  "[ 2]: Adjust Print",
                                  "[ 3]: PF Adjust",
                                  "     [ 1]: Initial Adj.Print",
                                  "     [ 2]: Initial Adjust = ",
                                  "     [ 3]: Confirm Adj.Print",
                                  "     [ 4]: Micro Adj.Print",
                                  "     [ 5]: Micro Adjust   = ",
                                  "[ 4]: Vacuum Fan     = ",
                                  "[ 5]: Thickness      = ",
                                  "[ 6]: Thick Adjust   = ",
                                  "[ 7]: Media Initial",
                                  "     [ 1]: Height         = ",
                                  "     [ 2]: Media          = ",
                                  "[ 8]: Media Width    = ",
                                  "[ 9]: Pass Wait      = ",
                                  "[10]: Rigid/Roll     = ",
                                  "[11]: Initial"}));
}

TEST(UserTypeFamily41, EndingsOfModel46ByFirmwareAndColours)
{
    struct TCase {
        int code;
        const char* firmware;  // nullptr: no record 400
        int colours;           // record 97; -1 missing
        TLines ending;
    };
    // For code 46 the edge line starts at firmware 1.03 and pushes Initial to 12. The Y layer line
    // needs 1.04 and a record 97 that is present and not 0, and it comes after Initial. The letter
    // in 1.03A does not spoil the version. Codes 41 and 72 keep the plain ending even at 1.04.
    const TCase cases[] = {
        {41, "1.04", 1, {"[11]: Initial"}},
        {72, "1.04", 1, {"[11]: Initial"}},
        {46, "1.02", 1, {"[11]: Initial"}},
        {46, nullptr, 1, {"[11]: Initial"}},
        {46, "x.yz", 1, {"[11]: Initial"}},  // no number: version 0
        {46, "1.03", 1, {"[11]: Show Edges     = Auto", "[12]: Initial"}},
        {46, "1.03A", 1, {"[11]: Show Edges     = Auto", "[12]: Initial"}},
        {46, "1.04", 1, {"[11]: Show Edges     = Auto", "[12]: Initial", "[13]: Add Y Layer    = On"}},
        {46, "1.04", 0, {"[11]: Show Edges     = Auto", "[12]: Initial"}},
        {46, "1.04", -1, {"[11]: Show Edges     = Auto", "[12]: Initial"}},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f);
        // SetUserType1 adds neither record 400 nor record 97, so skipping these calls is what
        // makes them missing.
        if (c.firmware)
            f.Set(Text(400, c.firmware, 6));
        if (c.colours >= 0)
            f.Set(Number(97, c.colours, 4));
        EXPECT_EQ(f.Body(c.code), Join({kBody, c.ending})) << c.code << " " << (c.firmware ? c.firmware : "none") << " " << c.colours;
    }
}

TEST(UserTypeFamily41, ValuesByRecord)
{
    // Tenths are cut, not rounded: 105 hundredths are 1.05 and print as 1.0mm. Thickness and width
    // are read as unsigned, so 4294967295 gives 42949672.9mm and 2^31 stays positive, while the
    // thickness adjustment may be negative. A pass wait of 0 is a real value and prints as 0.0sec,
    // not as a blank.
    const TBodyLineCase cases[] = {
        {"only the second part", {}, {31200}, 5, "     [ 2]: Initial Adjust = /500mm"},
        {"micro -5", {Number(31250, -5, 2)}, {}, 8, "     [ 5]: Micro Adjust   = -0.05%"},
        {"micro 0", {Number(31250, 0, 2)}, {}, 8, "     [ 5]: Micro Adjust   = 0.00%"},
        {"thickness cut to the tenth", {Number(31500, 105, 4)}, {}, 10, "[ 5]: Thickness      = 1.0mm"},
        {"thickness of 2^32 - 1", {Number(31500, 0xFFFFFFFF, 4)}, {}, 10, "[ 5]: Thickness      = 42949672.9mm"},
        {"thickness of another size", {Number(31500, 150, 2)}, {}, 10, "[ 5]: Thickness      = "},
        {"thickness adjustment", {Number(31550, 1234, 4)}, {}, 11, "[ 6]: Thick Adjust   = 12.3mm"},
        {"width of 2^31", {Number(31700, 0x80000000LL, 4)}, {}, 15, "[ 8]: Media Width    = 2147483648mm"},
        {"pass wait 0", {Number(31750, 0, 1)}, {}, 16, "[ 9]: Pass Wait      = 0.0sec"},
        {"the last effect", {Number(31100, 10, 1)}, {}, 1, "[ 1]: Print Mode     = Quality 1(Effect = u-Plait UVEx)"},
        {"a print mode past the list", {Number(31050, 10, 1)}, {}, 1, "[ 1]: Print Mode     = 10(Effect = Wave)"},
        {"media detection", {Number(31650, 1, 1)}, {}, 14, "     [ 2]: Media          = ALL"},
    };
    // Uses code 69, whose body has 19 lines with these records, as for the plain ending.
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 69, 0, 19);
}

TEST(UserTypeFamily41, IndexedRecords)
{
    TSetupFixture f;
    // Records are given for four lines' values at index 2, so the ids end in 2. Codes 0 read as
    // the first name of their list, None and Rigid, which differs from the blank of a missing
    // record.
    f.set.Records = {Text(31002, "THIRD", 11), Number(31052, 3, 1), Number(31102, 0, 1), Number(31802, 0, 1)};
    const TLines body = f.Body(41, 2);
    EXPECT_EQ(body[0], "User                 = THIRD");
    EXPECT_EQ(body[1], "[ 1]: Print Mode     = Quality 4(Effect = None)");
    EXPECT_EQ(body[17], "[10]: Rigid/Roll     = Rigid");
}

}  // namespace UserTypeFamily41Test
