/*
 * Checks the user type lines of families 2 and 6, which share one set of records and the same two
 * possible openings. Each expected body is joined from an opening of nine lines, the optional
 * heater lines and a tail that holds the fan and thickness. The model code picks the wording, the
 * name lists and whether heaters appear; for some codes the firmware text in record 400 also
 * decides on the thickness line. Further tests vary single records and read a user type other than
 * the first.
 */
#include "SetupPageFixture.h"

#include <gtest/gtest.h>

namespace UserTypeFamily2Test {

// User type 1 (index 0) with every record, in Celsius.
void SetUserType1(TSetupFixture& f)
{
    // Record 400 is left out on purpose, so a case that names no firmware runs with the record
    // missing. The fan value 0 tells the name lists apart: it reads Medium for code 2, Middle for
    // code 50 and Low for code 40.
    f.set.Records = {
        Number(35001, 0, 1),   Text(31000, "PVC", 11), Number(31050, 0, 1),  Number(31100, 1, 1),
        Number(31200, 123, 2), Number(31150, 45, 2),   Number(31250, -5, 2), Number(31300, 40, 2),
        Number(31350, 0, 2),   Number(31400, 41, 2),   Number(31450, 0, 1),  Number(31500, 300, 2),
    };
}

// Opening for the models that speak of a change. It differs from kAdjustHead in the five nested
// labels alone; the values come from the same records, for example 123 and 45 giving 12.3/45mm.
const TLines kPrintHead = {
    "[ 1]: User Type      = PVC",
    "     [ 1]: Print Mode   = Quality 1(Effect = Wave)",
    "     [ 2]: Adjust Print",
    "     [ 3]: PF Adjust",
    "          [ 1]: Initial Print",
    "          [ 2]: Initial Change = 12.3/45mm",
    "          [ 3]: Confirm Print",
    "          [ 4]: Micro Print",
    "          [ 5]: Micro Change   = -0.05%",
};
const TLines kAdjustHead = {
    "[ 1]: User Type      = PVC",
    "     [ 1]: Print Mode   = Quality 1(Effect = Wave)",
    "     [ 2]: Adjust Print",
    "     [ 3]: PF Adjust",
    "          [ 1]: Initial Adj.Print",
    "          [ 2]: Initial Adjust = 12.3/45mm",
    "          [ 3]: Confirm Adj.Print",
    "          [ 4]: Micro Adj.Print",
    "          [ 5]: Micro Adjust   = -0.05%",
};
// These lines take numbers 4 to 6, so the tail after them starts at 7. A model without heaters
// starts its tail at 4, which is why the tails below spell out their numbers.
const TLines kHeaters = {
    "     [ 4]: PreHeater    = 40C",
    "     [ 5]: PlatenHeater = Off",
    "     [ 6]: Dryer        = 41C",
};

TEST(UserTypeFamily2, ModelTwoOnARealRow)
{
    TSetupFixture f;
    SetUserType1(f);
    // The model name is turned into a code through CodeOf, so this also ties the name to the
    // layout of code 2. The title counts from 1 although the index passed is 0.
    EXPECT_EQ(f.Block(f.CodeOf("IWL-7563CG"), 0),
              Join({{kRule, "User Type: 1", kRule}, kPrintHead, kHeaters,
                    {"     [ 7]: Vacuum Fan   = Medium", "     [ 8]: Thickness    = 300um", ""}}));
}

TEST(UserTypeFamily2, LinesByModelCodeAndFirmware)
{
    struct TCase {
        int code;
        const char* firmware;  // nullptr: no record 400
        TLines tail;           // after the heater lines, or after the adjustment without heaters
        bool heaters;
    };
    // Codes 32 and 33 show the thickness from firmware 3.00 on: 2.99 leaves it out, and so does a
    // missing or unreadable version. Code 67 shows it with no firmware record at all, and codes 40
    // and 57 lack it even at 3.00.
    const TCase cases[] = {
        {50, "3.00", {"     [ 7]: Vacuum Fan   = Middle", "     [ 8]: Thickness    = 300um"}, true},
        {67, nullptr, {"     [ 7]: Vacuum Fan   = Middle", "     [ 8]: Thickness    = 300um"}, true},
        {32, "2.99", {"     [ 7]: Vacuum Fan   = Middle"}, true},
        {32, "3.00", {"     [ 7]: Vacuum Fan   = Middle", "     [ 8]: Thickness    = 300um"}, true},
        {33, nullptr, {"     [ 7]: Vacuum Fan   = Middle"}, true},
        {33, "x.yz", {"     [ 7]: Vacuum Fan   = Middle"}, true},  // no number: version 0
        {40, "3.00", {"     [ 4]: Vacuum Fan   = Low"}, false},
        {57, "3.00", {"     [ 4]: Vacuum Fan   = Low"}, false},
    };
    for (const TCase& c : cases) {
        // A fresh fixture per case keeps a firmware record set for one case from reaching the
        // next, which may need it missing.
        TSetupFixture f;
        SetUserType1(f);
        if (c.firmware)
            f.Set(Text(400, c.firmware, 6));
        EXPECT_EQ(f.Body(c.code), Join({kAdjustHead, c.heaters ? kHeaters : TLines{}, c.tail})) << c.code;
    }
}

TEST(UserTypeFamily2, ValuesByRecord)
{
    struct TCase {
        const char* what;
        int code;
        std::vector<TParamRecord> set;
        std::vector<uint16_t> dropped;
        size_t line;
        const char* text;
    };
    const TCase cases[] = {
        {"Fahrenheit", 2, {Number(35001, 1, 1)}, {}, 9, "     [ 4]: PreHeater    = 104F"},
        {"Fahrenheit, 0 stays Off", 2, {Number(35001, 1, 1)}, {}, 10, "     [ 5]: PlatenHeater = Off"},
        {"Fahrenheit cut", 2, {Number(35001, 1, 1)}, {}, 11, "     [ 6]: Dryer        = 105F"},
        {"no unit record: Celsius", 2, {}, {35001}, 9, "     [ 4]: PreHeater    = 40C"},
        {"micro 0", 2, {Number(31250, 0, 2)}, {}, 8, "          [ 5]: Micro Change   = 0.00%"},
        {"micro -125", 50, {Number(31250, -125, 2)}, {}, 8, "          [ 5]: Micro Adjust   = -1.25%"},
        {"no effect", 2, {}, {31100}, 1, "     [ 1]: Print Mode   = Quality 1(Effect = )"},
        {"no print mode", 2, {}, {31050}, 1, "     [ 1]: Print Mode   = "},
        {"ten effects for model 2", 2, {Number(31100, 9, 1)}, {}, 1,
         "     [ 1]: Print Mode   = Quality 1(Effect = u-Plait Ex)"},
        {"seven effects for the others", 50, {Number(31100, 8, 1)}, {}, 1,
         "     [ 1]: Print Mode   = Quality 1(Effect = 8)"},
        {"the last print mode", 2, {Number(31050, 19, 1)}, {}, 1,
         "     [ 1]: Print Mode   = High Speed(Effect = Wave)"},
        {"seven fan names for model 2", 2, {Number(31450, 6, 1)}, {}, 12, "     [ 7]: Vacuum Fan   = Ex High"},
        {"a fan past the list", 50, {Number(31450, 3, 1)}, {}, 12, "     [ 7]: Vacuum Fan   = 3"},
        {"no fan", 40, {}, {31450}, 9, "     [ 4]: Vacuum Fan   = "},
    };
    // The case is repacked because the helper takes the model code as a separate argument and not
    // as part of the case.
    for (const TCase& c : cases)
        ExpectBodyLine({c.what, c.set, c.dropped, c.line, c.text}, SetUserType1, c.code);
}

TEST(UserTypeFamily2, IndexedRecords)
{
    TSetupFixture f;
    // User type index i reads each base id plus i, so index 2 uses 31002, 31052 and so on. The
    // unit record 35001 has no such offset, and as it is missing here the temperatures stay in
    // Celsius. The small value 7 checks the leading zero of 0.7.
    f.set.Records = {Text(31002, "THIRD", 11), Number(31052, 16, 1), Number(31102, 0, 1), Number(31202, 7, 2),
                     Number(31152, 10, 2),     Number(31252, 250, 2), Number(31302, 30, 2), Number(31352, 35, 2),
                     Number(31402, 45, 2),     Number(31452, 2, 1),   Number(31502, 150, 2)};
    EXPECT_EQ(f.Body(55, 2), (TLines{"[ 1]: User Type      = THIRD",
                                     "     [ 1]: Print Mode   = High Quality(Effect = None)",
                                     "     [ 2]: Adjust Print",
                                     "     [ 3]: PF Adjust",
                                     "          [ 1]: Initial Adj.Print",
                                     "          [ 2]: Initial Adjust = 0.7/10mm",
                                     "          [ 3]: Confirm Adj.Print",
                                     "          [ 4]: Micro Adj.Print",
                                     "          [ 5]: Micro Adjust   = 2.50%",
                                     "     [ 4]: PreHeater    = 30C",
                                     "     [ 5]: PlatenHeater = 35C",
                                     "     [ 6]: Dryer        = 45C",
                                     "     [ 7]: Vacuum Fan   = Low",
                                     "     [ 8]: Thickness    = 150um"}));
}

// Family 6 mixes both openings, heaters or none, and several firmware limits, so each case states
// all of them.
TEST(UserTypeFamily6, LinesByModelCodeAndFirmware)
{
    struct TCase {
        int code;
        const char* firmware;
        bool printLabels, heaters;
        TLines tail;
    };
    // Where a code is tried on both sides of its limit, the thickness line starts at the later
    // version: 3.02 for code 38, 3.00 for 44 and 45, 3.05 for 49. Codes such as 12, 83, 84 and 86
    // show it without a firmware record. Code 59 has no fan line, so its thickness takes number 4.
    const TCase cases[] = {
        {59, nullptr, false, false, {"     [ 4]: Thickness    = 300um"}},
        {12, nullptr, true, false, {"     [ 4]: Vacuum Fan   = Medium", "     [ 5]: Thickness    = 300um"}},
        {80, nullptr, true, false, {"     [ 4]: Vacuum Fan   = Medium", "     [ 5]: Thickness    = 300um"}},
        {38, "3.01", false, false, {"     [ 4]: Vacuum Fan   = Middle"}},
        {38, "3.02", false, false, {"     [ 4]: Vacuum Fan   = Middle", "     [ 5]: Thickness    = 300um"}},
        {45, "2.99", false, false, {"     [ 4]: Vacuum Fan   = Middle"}},
        {45, "3.00", false, false, {"     [ 4]: Vacuum Fan   = Middle", "     [ 5]: Thickness    = 300um"}},
        {49, "3.04", false, false, {"     [ 4]: Vacuum Fan   = Middle"}},
        {49, "3.05", false, false, {"     [ 4]: Vacuum Fan   = Middle", "     [ 5]: Thickness    = 300um"}},
        {49, nullptr, false, false, {"     [ 4]: Vacuum Fan   = Middle"}},
        {49, "x.yz", false, false, {"     [ 4]: Vacuum Fan   = Middle"}},  // no number: version 0
        {84, nullptr, false, false, {"     [ 4]: Vacuum Fan   = Middle", "     [ 5]: Thickness    = 300um"}},
        {44, "2.99", false, true, {"     [ 7]: Vacuum Fan   = Middle"}},
        {44, "3.00", false, true, {"     [ 7]: Vacuum Fan   = Middle", "     [ 8]: Thickness    = 300um"}},
        {37, "3.01", false, true, {"     [ 7]: Vacuum Fan   = Middle"}},
        {42, "3.02", false, true, {"     [ 7]: Vacuum Fan   = Middle", "     [ 8]: Thickness    = 300um"}},
        {86, nullptr, true, true, {"     [ 7]: Vacuum Fan   = Medium", "     [ 8]: Thickness    = 300um"}},
        {83, nullptr, false, true, {"     [ 7]: Vacuum Fan   = Middle", "     [ 8]: Thickness    = 300um"}},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f);
        if (c.firmware)
            f.Set(Text(400, c.firmware, 6));
        // The model code alone would not identify a failure, since several codes occur with more
        // than one firmware, so the message adds the version or "none".
        EXPECT_EQ(f.Body(c.code), Join({c.printLabels ? kPrintHead : kAdjustHead, c.heaters ? kHeaters : TLines{},
                                       c.tail}))
            << c.code << " " << (c.firmware ? c.firmware : "none");
    }
}

TEST(UserTypeFamily6, ListsOfTheFamily)
{
    struct TCase {
        int code;
        std::vector<TParamRecord> set;
        size_t line;
        const char* text;
    };
    const TCase cases[] = {
        {83, {Number(31100, 8, 1)}, 1, "     [ 1]: Print Mode   = Quality 1(Effect = u-Plait UV)"},
        {12, {Number(31100, 8, 1)}, 1, "     [ 1]: Print Mode   = Quality 1(Effect = u-Plait UV)"},
        {6, {Number(31450, 4, 1)}, 12, "     [ 7]: Vacuum Fan   = Medium-Hi"},
        {63, {Number(31450, 2, 1)}, 12, "     [ 7]: Vacuum Fan   = Low"},
        {82, {Number(31450, 7, 1)}, 9, "     [ 4]: Vacuum Fan   = 7"},
    };
    for (const TCase& c : cases)
        ExpectBodyLine({std::to_string(c.code), c.set, {}, c.line, c.text}, SetUserType1, c.code);
    // A real row of the family.
    TSetupFixture f;
    SetUserType1(f);
    // No firmware record is set, yet this model shows its thickness line.
    EXPECT_EQ(f.Body(f.CodeOf("IWL-7593DG")),
              Join({kPrintHead, {"     [ 4]: Vacuum Fan   = Medium", "     [ 5]: Thickness    = 300um"}}));
}

}  // namespace UserTypeFamily2Test
