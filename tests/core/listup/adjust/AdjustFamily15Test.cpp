// The adjustment listing of model code 15 through the dispatch by model code,
// on the built-in model row: head ranks, paper gap, the UniD table over the
// head kind's nozzle rows, the BiD table, the settings gated by the main
// firmware, servo gains.
#include "AdjustTwoHeadListing.h"

namespace AdjustFamily15Test {

// A row label such as "UniD 320 VSD2 H1 -#1- = " takes 24 characters, so 23 blanks and the blank
// that opens " [A]" put the first bracket right above the first cell.
const std::string kIndent(23, ' ');
const std::string kMissing8 = "????   ????   ????   ????   ????   ????   ????   ????   ";

// UniD cells list a twelfth of the record and BiD cells a twenty-fourth: 8640 gives 720 in column
// [C], and 48 in record 1630 gives 2. Record 19 is in thousandths of a millimetre and is cut, not
// rounded, so 12345 lists as 12.34mm. Record 992 is divided by ten, 1234 to 123, while 192 lists
// as it stands. Record 200 holds four FF bytes, and its wc lists as 0.
const TParamRecordList kRecords = {
    Text(5, "YE7A000001", 12), Text(400, "1.10", 6),
    Text(10, "R10", 24), Text(11, "R11", 24),
    R(951, 1234), R(952, 1000), R(953, 7), R(954, -1234),
    // UniD 320 VSD2: H1 columns 0 to 4 and its tail, H2 column 7.
    R(1600, 12), R(1603, -12), R(2600, 8640), R(3600, 0), R(1612, 24), R(8603, 36),
    R(1630, 48), R(2630, -48),
    R(19, 12345), R(22, 5000), R(291, -1500),
    R16(193, 1005), R16(192, 300), R16(993, 25), R16(992, 1234),
    R(100, 2), R(989, 1),
    R16(201, 0x1A2B), R16(204, 300), {200, {0xFF, 0xFF, 0xFF, 0xFF}},
};

const TLines kListing = {
    "Head Rank1            = R10",
    "Head Rank2            = R11",
    "Adjust PG (Height)    = 12.34mm",
    "Adjust PG (Tilt)      = -2.34mm",
    "Adjust PG (Correct R) = +0.07mm",
    "Adjust PG (Correct L) = -12.34mm",
    kIndent + " [A]    [B]    [C]    [D]    [E]    [F]    [G]    [H]    Adj1",
    "UniD 320 VSD2 H1 -#1- =    1     -1    720   ????      0   ????   ????   ????      2   ",
    "UniD 320 VSD2 H2 -#1- = ????   ????   ????   ????   ????   ????   ????      3    -- ",
    "UniD 320 VSD3 H1 -#1- = " + kMissing8 + "????",
    "UniD 320 VSD3 H2 -#1- = " + kMissing8 + " -- ",
    "UniD 400 VSD2 H1 -#1- = " + kMissing8 + "????",
    "UniD 400 VSD2 H2 -#1- = " + kMissing8 + " -- ",
    "UniD 400 VSD3 H1 -#1- = " + kMissing8 + "????",
    "UniD 400 VSD3 H2 -#1- = " + kMissing8 + " -- ",
    kIndent + " [H1]   [H2]",
    "BiD  320 VSD2    -#1- =    2     -2  ",
    "BiD  320 VSD3    -#1- = " + kMissingBiD,
    "BiD  400 VSD2    -#1- = " + kMissingBiD,
    "BiD  400 VSD3    -#1- = " + kMissingBiD,
    "Top Margin            = 12.34mm",
    "Side Margin           = 5.00mm",
    "Company Code          = under construction",
    "LED Pointer(X)        = -1.50mm",
    "LED Pointer(Y)        = ",
    "Adjust PF (Init.)     = 100.5 / 300mm",
    "Adjust CR             = 2.5 / 123mm",
    "Periodic Clean        = unknown",
    "Ink Circulation Type  = TypeB",
    "                          gp      gi     glpf   scale     wc",
    "Servo 320 Cw          = 0x1a2b  0x0000     300       0       0",
    "Servo 320 Ccw         = " + kMissingServo,
    "Servo 400 Cw          = " + kMissingServo,
    "Servo 400 Ccw         = " + kMissingServo,
};

// Keeps the order of the remaining lines. With no prefixes none_of is true for every line, so the
// whole listing comes back; an empty prefix would match every line and leave nothing.
TLines Without(const TLines& lines, const std::vector<std::string>& prefixes)
{
    TLines kept;
    for (const std::string& line : lines)
        if (std::none_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return line.rfind(p, 0) == 0; }))
            kept.push_back(line);
    return kept;
}

TEST(AdjustFamily15, ListsTheWholeTable)
{
    TAdjustListFixture f;
    EXPECT_EQ(f.List("IWL-6974HY", kRecords), kListing);
    EXPECT_TRUE(f.listed);

    // The row "disconnect" is listed as the model named on the page, so the name has to be set
    // before the call.
    f.page.ModelName = "IWL-6974HY";
    EXPECT_EQ(f.List(*f.ini.FindModel("disconnect"), kRecords), kListing);
}

TEST(AdjustFamily15, FirmwareGatesCrAndInkCirculation)
{
    struct TCase {
        const char* version;
        std::vector<std::string> absent;
    };
    // The base records hold 1.10, which lists both lines. Adjust CR is gone at 1.09, while Ink
    // Circulation stays down to 1.08 and is gone at 1.07.
    const TCase cases[] = {
        {"1.11", {}},
        {"1.09", {"Adjust CR"}},
        {"1.08", {"Adjust CR"}},
        {"1.07", {"Adjust CR", "Ink Circulation"}},
        {"", {"Adjust CR", "Ink Circulation"}},  // no firmware record
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TParamRecordList records =
            c.version[0] ? WithRecords(kRecords, {Text(400, c.version, 6)}) : WithRecords(kRecords, {}, {400});
        EXPECT_EQ(f.List("IWL-6974HY", records), Without(kListing, c.absent)) << c.version;
    }
}

TEST(AdjustFamily15, ValueTexts)
{
    // A record of the wrong size counts as missing, which is how several cases remove a value: {0,
    // 0} for 951 is two bytes where four are read. The widest tilt is 2147483647 + 2147483648 =
    // 4294967295, so the difference must be taken in more than 32 bits. The PF halves are
    // unsigned: 0xFFFF lists as 6553.5 and 65535. The slash goes with the millimetres, so without
    // record 192 the tenths stand alone.
    const TAdjustLineCase cases[] = {
        {"height negative", {R(951, -5)}, "Adjust PG (Height)", "Adjust PG (Height)    = -0.05mm"},
        {"height zero", {R(951, 0)}, "Adjust PG (Height)", "Adjust PG (Height)    = 0.00mm"},
        {"tilt", {R(951, 1000), R(952, 950)}, "Adjust PG (Tilt)", "Adjust PG (Tilt)      = -0.50mm"},
        {"tilt without its reference", {{951, {0, 0}}}, "Adjust PG (Tilt)", "Adjust PG (Tilt)      = "},
        {"tilt without its record", {{952, {0}}}, "Adjust PG (Tilt)", "Adjust PG (Tilt)      = "},
        {"tilt past 32 bits", {R(951, INT32_MIN), R(952, INT32_MAX)}, "Adjust PG (Tilt)",
         "Adjust PG (Tilt)      = 42949672.95mm"},
        {"correction zero", {R(953, 0)}, "Adjust PG (Correct R)", "Adjust PG (Correct R) = 0.00mm"},
        {"correction missing", {R16(954, 5)}, "Adjust PG (Correct L)", "Adjust PG (Correct L) = "},
        {"PF without tenths", {R(193, 5)}, "Adjust PF", "Adjust PF (Init.)     =  / 300mm"},
        {"PF without millimetres", {R(192, 5)}, "Adjust PF", "Adjust PF (Init.)     = 100.5"},
        {"PF unsigned", {R16(193, 0xFFFF), R16(192, 0xFFFF)}, "Adjust PF", "Adjust PF (Init.)     = 6553.5 / 65535mm"},
        {"CR neither", {R(993, 5), R(992, 5)}, "Adjust CR", "Adjust CR             = "},
        {"side margin negative", {R(22, -1500)}, "Side Margin", "Side Margin           = -1.50mm"},
        {"periodic clean 1", {R(100, 1)}, "Periodic Clean", "Periodic Clean        = Auto"},
        {"ink circulation 0", {R(989, 0)}, "Ink Circulation", "Ink Circulation Type  = TypeA"},
        {"ink circulation 3", {R(989, 3)}, "Ink Circulation", "Ink Circulation Type  = unknown"},
        {"servo wc", {R(272, 300)}, "Servo 400 Cw", "Servo 400 Cw          = 0x0000  0x0000       0       0     300"},
    };
    ExpectLineCases("IWL-6974HY", kRecords, cases, kListing.size());
}

TEST(AdjustFamily15, ColumnsFollowTheHeadKind)
{
    struct TCase {
        const char* kind;
        std::string head, h1;
    };
    // Kind 2 gives two columns, 8 and 9 give four, 0 gives eight. Adj1 is 2 in each case, as
    // record 1612 doesn't move with the column count.
    const TCase cases[] = {
        {"2", kIndent + " [A]    [B]    Adj1", "   1     -1      2   "},
        {"8", kIndent + " [A]    [B]    [C]    [D]    Adj1", "   1     -1    720   ????      2   "},
        {"9", kIndent + " [A]    [B]    [C]    [D]    Adj1", "   1     -1    720   ????      2   "},
        {"0", kListing[6], kListing[7].substr(24)},
    };
    for (const TCase& c : cases) {
        // The column count passed here is "1", yet two to eight columns are expected: the head
        // kind decides. Mask 3 keeps both head rank lines, so positions 6 and 7 hold.
        TModelData model = Model(15, "1", "2", "3");
        model.HeadKind = c.kind;
        TAdjustListFixture f;
        const TLines lines = f.List(model, kRecords);
        ASSERT_EQ(lines.size(), kListing.size()) << c.kind;
        EXPECT_EQ(lines[6], c.head) << c.kind;
        EXPECT_EQ(lines[7], "UniD 320 VSD2 H1 -#1- = " + c.h1) << c.kind;
    }
}

}  // namespace AdjustFamily15Test
