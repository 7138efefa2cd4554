/*
 * Checks the media type lines of family 30, which come in two layouts chosen by the firmware text
 * in record 400. From 1.05 on there is a separate line for the adjustment print and, with two or
 * more heads, a line for the selected head. SetUserType1 takes the firmware as an argument so that
 * a test can pick the layout, and it replaces the whole record list on each call. The micro
 * adjustment needs most care: the print mode decides which record it is read from.
 */
#include "SetupPageFixture.h"

#include <gtest/gtest.h>

namespace UserTypeFamily30Test {

// User type 1 (index 0): print mode 9 keeps its micro adjustment in 32000.
void SetUserType1(TSetupFixture& f, const char* firmware)
{
    // The four records that can hold the micro adjustment have different values, -10 in 32000, 7
    // in 32100, 8 in 32150 and 6 in 32050, so the printed number reveals which one was read.
    f.set.Records = {
        Text(400, firmware, 6),  Number(30535, 3, 1),    Text(31950, "GLOSSY", 11), Number(31700, 9, 1),
        Number(31550, 123, 2),   Number(31500, 45, 2),   Number(32000, -10, 2),     Number(32100, 7, 2),
        Number(32150, 8, 2),     Number(32050, 6, 2),    Number(31350, 2, 1),       Number(31750, 1, 1),
        Number(31800, 1, 1),
    };
}

TEST(UserTypeFamily30, NewerAndOlderLayoutsOnARealRow)
{
    TSetupFixture f;
    const int code = f.CodeOf("KX-7533BQ");
    SetUserType1(f, "1.05");
    // The title says Media Type here. The spaces after "PF Length" and "Micro Adj. Print" belong
    // to the expected text, and trimming them would make the comparison fail. Names run one ahead
    // of their codes, so print mode 9 reads Mode10 and head 1 reads Head2.
    EXPECT_EQ(f.Block(code, 0), (TLines{kRule, "Media Type: 1", kRule,
                                        "[ 1]: MediaType      = GLOSSY",
                                        "     [ 1]: Print Mode   = Mode10",
                                        "     [ 2]: Adjust Print",
                                        "     [ 3]: PF Length      ",
                                        "          [ 1]: Initial Adj.Print",
                                        "          [ 2]: Initial Adjust = 12.3/45mm",
                                        "          [ 3]: Confirm Adj.Print",
                                        "          [ 4]: Micro Adj. Print ",
                                        "          [ 5]: Micro Adjust   = -10pulse",
                                        "     [ 4]: Vacuum Fan   = High",
                                        "     [ 5]: DropSize     = Large",
                                        "     [ 6]: HeadSelect   = Head2",
                                        ""}));
    // Without the adjustment print line the following items move up by one, so the fan goes from 4
    // to 3. The head line is absent although record 30535 still holds 3.
    const TLines older = {"[ 1]: MediaType      = GLOSSY",
                          "     [ 1]: Print Mode   = Mode10",
                          "     [ 2]: PF Length      ",
                          "          [ 1]: Initial Adj.Print",
                          "          [ 2]: Initial Adjust = 12.3/45mm",
                          "          [ 3]: Confirm Adj.Print",
                          "          [ 4]: Micro Adj. Print ",
                          "          [ 5]: Micro Adjust   = -10pulse",
                          "     [ 3]: Vacuum Fan   = High",
                          "     [ 4]: DropSize     = Large"};
    // Setting up again drops all earlier records, so the same fixture can serve for the second
    // layout.
    SetUserType1(f, "1.04");
    EXPECT_EQ(f.Body(code), older);
    // A missing version leads to the same layout as 1.04.
    f.Drop(400);
    EXPECT_EQ(f.Body(31), older);
    f.Set(Text(400, "x.yz", 6));  // no number: the older layout, the block whole
    EXPECT_EQ(f.Body(31), older);
}

TEST(UserTypeFamily30, HeadSelectGate)
{
    struct TCase {
        const char* firmware;
        int heads;  // record 30535; -1 missing
        bool line;
    };
    // Both conditions must hold: firmware 1.05 or later and at least two heads. Two heads are
    // enough, one or a missing count is not, and three heads do not help at 1.04.
    const TCase cases[] = {{"1.05", 3, true}, {"1.05", 2, true}, {"1.05", 1, false},
                           {"1.05", -1, false}, {"1.04", 3, false}};
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f, c.firmware);
        if (c.heads < 0)
            f.Drop(30535);
        else
            f.Set(Number(30535, c.heads, 1));
        // The head line, when present, is the last of the body. When it is absent the last line is
        // the drop size, the comparison gives false, and that must match c.line.
        EXPECT_EQ(f.Body(30).back() == "     [ 6]: HeadSelect   = Head2", c.line) << c.firmware << " " << c.heads;
    }
}

// Print mode 9 reads the micro adjustment from 32000, 0 from 32150 and 7 from 32050; modes 3 and
// 10 and a missing mode read it from 32100. The initial adjustment keeps its slash while the
// second part is there, and the value is blank when both are missing.
TEST(UserTypeFamily30, ValuesByRecord)
{
    // Lines of the newer layout.
    const TBodyLineCase cases[] = {
        {"print mode 10 reads 32100 + i", {Number(31700, 10, 1)}, {}, 8, "          [ 5]: Micro Adjust   = 7pulse"},
        {"print mode 0 reads 32150 + i", {Number(31700, 0, 1)}, {}, 8, "          [ 5]: Micro Adjust   = 8pulse"},
        {"print mode 7 reads 32050 + i", {Number(31700, 7, 1)}, {}, 8, "          [ 5]: Micro Adjust   = 6pulse"},
        {"print mode 3 reads 32100 + i", {Number(31700, 3, 1)}, {}, 8, "          [ 5]: Micro Adjust   = 7pulse"},
        {"no print mode reads 32100 + i", {}, {31700}, 8, "          [ 5]: Micro Adjust   = 7pulse"},
        {"no print mode", {}, {31700}, 1, "     [ 1]: Print Mode   = "},
        {"only the second part", {}, {31550}, 5, "          [ 2]: Initial Adjust = /45mm"},
        {"no part", {}, {31550, 31500}, 5, "          [ 2]: Initial Adjust = "},
        {"a fan past the list", {Number(31350, 4, 1)}, {}, 9, "     [ 4]: Vacuum Fan   = 4"},
        {"a name of another size", {Text(31950, "GLOSSY", 12)}, {}, 0, "[ 1]: MediaType      = "},
    };
    // The lambda fixes the firmware at 1.05, since the helper expects a setup that takes just the
    // fixture. All line indexes above rely on that layout of 12 lines; at 1.04 they would point at
    // other items.
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, [](TSetupFixture& f) { SetUserType1(f, "1.05"); }, 30, 0, 12);
}

TEST(UserTypeFamily30, IndexedRecords)
{
    TSetupFixture f;
    // Index 3 adds 3 to the ids of the user type, but the firmware in 400 and the head count in
    // 30535 are read without an offset. Print mode 6 takes its micro adjustment from 32050 + 3.
    // Fan code 3 is the name Off, not a missing value.
    f.set.Records = {Text(400, "1.05", 6),  Number(30535, 2, 1),  Text(31953, "FOURTH", 11), Number(31703, 6, 1),
                     Number(31553, 5, 2),   Number(31503, 500, 2), Number(32053, 3, 2),      Number(31353, 3, 1),
                     Number(31753, 0, 1),   Number(31803, 0, 1)};
    EXPECT_EQ(f.Body(30, 3), (TLines{"[ 1]: MediaType      = FOURTH",
                                     "     [ 1]: Print Mode   = Mode 7",
                                     "     [ 2]: Adjust Print",
                                     "     [ 3]: PF Length      ",
                                     "          [ 1]: Initial Adj.Print",
                                     "          [ 2]: Initial Adjust = 0.5/500mm",
                                     "          [ 3]: Confirm Adj.Print",
                                     "          [ 4]: Micro Adj. Print ",
                                     "          [ 5]: Micro Adjust   = 3pulse",
                                     "     [ 4]: Vacuum Fan   = Off",
                                     "     [ 5]: DropSize     = Normal",
                                     "     [ 6]: HeadSelect   = Head1"}));
}

}  // namespace UserTypeFamily30Test
