// The adjustment listing of model code 9 through the dispatch by model code,
// on the built-in model row: 25-character labels, VR, head ranks, the UniD
// and BiD tables of settings Low and High, margins, contour cutter, colour
// sensor, settings, head voltage offsets and six servo gain sets.
#include "AdjustTwoHeadListing.h"

namespace AdjustFamily9Test {

// Matches the label width up to and including the "= ", so the column heads start where the cells
// do.
const std::string kColumnIndent(25, ' ');

// Packs 16-bit words high byte first, the order in which the listing reads record 860: 1234
// becomes 0x04, 0xD2.
TBytes Words(std::initializer_list<uint16_t> words)
{
    TBytes bytes;
    for (const uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w >> 8));
        bytes.push_back(static_cast<uint8_t>(w));
    }
    return bytes;
}

// Several records are decoys. The 99 in 1103 belongs to column [B] and would print as 8. The last
// High mode starts at 1501, so 1521 is where its BiD value would lie at the usual distance of 20;
// it would print 2, while the right record, 1571, gives -2. Record 860 interleaves the two
// calibrations: 50, 1234 and 7 belong to L, 60, 987 and 8 to H. Record 22 is left out to get a
// blank side margin.
const TParamRecordList kRecords = {
    Text(5, "YI5A000001", 12),
    R(83, 0x00FF0080), R(86, 1),
    Text(10, "R10", 39), Text(11, "R11", 39),
    // UniD Low 320 VSD1: columns [A], [C] and [D] at 1100, 2100 and 2103; column [B] never shows.
    R(1100, 24), R(1103, 99), R(2100, -12),
    // UniD High 360 VSD3: the second group only; its BiD value lies 70 above, not 20.
    R(2501, 8640), R(2504, 12),
    R(1120, 48), R(1571, -48), R(1521, 48),
    R(19, 0), R(20, 1234),
    {860, Words({50, 60, 1234, 987, 7, 8, 0, 0})},
    R(168, 192), R(169, -5), R(176, 5000),
    {165, {1, 2, 3, 200, 201, 255}}, R(166, -1234), R(167, 5),
    R(100, 2), R(89, 1),
    {939, {0x00, 0xF1}}, {942, {0x33, 0x19}}, {943, {0x00, 0x80}}, {944, {0x12, 0x00}},
    {634, {0}},
    {200, {0x80, 0x00, 0x00, 0x00}}, {202, {0x00, 0x07}}, R16(225, 0xA5), R(224, 123456),
};

// Namespace-scope objects of one source file are initialised in order of definition, so
// kColumnIndent has to stay above this one, whose initialiser runs before the tests.
const TLines kListing = [] {
    TLines lines = {
        "Rear VR                = 128     GAIN =   H",
        "Edge VR                = 255     GAIN =   L",
        "Head Rank              = R10",
        kColumnIndent + " [A]    [C]    [D]   ",
    };
    const char* const modes[] = {"320 VSD1", "320 VSD2", "320 VSD3", "360 VSD1", "400 VSD2", "360 VSD3"};
    // Two kinds, two settings and six modes give 24 rows: UniD at 4 to 15 and BiD at 16 to 27. The
    // order of the modes array is the order of the listing, so index 15 is the last High mode.
    for (const char* kind : {"UniD", "BiD "})
        for (const char* setting : {"Low (#1)", "High(#2)"})
            for (const char* mode : modes)
                lines.push_back(std::string(kind) + " " + setting + " " + mode + " = " +
                                (kind[0] == 'U' ? "????   ????   ????   " : "****  "));
    lines[4] = "UniD Low (#1) 320 VSD1 =    2     -1   ????   ";
    lines[15] = "UniD High(#2) 360 VSD3 = ????    720      1   ";
    lines[16] = "BiD  Low (#1) 320 VSD1 =    2  ";
    lines[27] = "BiD  High(#2) 360 VSD3 =   -2  ";
    // The head voltage is the low byte of a 2-byte record, signed and in tenths: 0xF1 is -15 and
    // gives -1.5V, and the 0x33 above 0x19 has no effect on +2.5V. The cutter value -5 is too
    // small for one decimal but keeps its sign as -0.0. In the servo sets wc comes first, then gp
    // and gi; the wc 0x80000000 is negative and prints as 0.
    const TLines closing = {
        "Top Margin             = 25.00mm",
        "Bottom Margin          = 1.23mm",
        "Side Margin            = ",
        "Contour Cutter Calib.L =  50% / 12.34N /   7mA",
        "Contour Cutter Calib.H =  60% / 9.87N /   8mA",
        "Contour Cutter(X)      = +1.0",
        "Contour Cutter(Y)      = -0.0",
        "Ccut Length(Y)         = 500.0 / 500mm",
        "Color Sensor DPM(R/G/B)=   1 /   2 /   3",
        "Color Sensor ADV(R/G/B)= 200 / 201 / 255",
        "Color Sensor(X)        = -1.23mm",
        "Color Sensor(Y)        = +0.00mm",
        "Company Code           = under construction",
        "Periodic Clean         = unknown",
        "Nozzle Check Mode      = Simple",
        "Head VOLT Ofs VhN1RT   = -1.5V",
        "Head VOLT Ofs VSD1     = +2.5V",
        "Head VOLT Ofs VSD2     = -12.8V",
        "Head VOLT Ofs VSD3     =  0.0V",
        "PF Acceleration        = Normal",
        "      Spd Dir              gp      gi      glpf   scale      wc",
        "Servo 320 Cw           = 0x0000  0x0007       0       0       0",
        "Servo 320 Ccw          = " + kMissingServo,
        "Servo 360 Cw           = 0x00a5  0x0000       0       0    123456",
        "Servo 360 Ccw          = " + kMissingServo,
        "Servo 400 Cw           = " + kMissingServo,
        "Servo 400 Ccw          = " + kMissingServo,
    };
    lines.insert(lines.end(), closing.begin(), closing.end());
    return lines;
}();

TEST(AdjustFamily9, ListsTheWholeTable)
{
    ASSERT_EQ(kListing.size(), 55u);
    TAdjustListFixture f;
    EXPECT_EQ(f.List("IWL-T563CG-F", kRecords), kListing);
    EXPECT_TRUE(f.listed);
    // Without the gain record neither VR line.
    EXPECT_EQ(f.List("IWL-T563CG-F", WithRecords(kRecords, {}, {86})), TLines(kListing.begin() + 2, kListing.end()));
}

TEST(AdjustFamily9, HeadRanksAndColumns)
{
    struct TCase {
        const char* columns;
        const char* mask;
        TLines opening;  // the lines after VR up to the first UniD line
        std::string uniD;
    };
    // Each set mask bit gives one head rank line, read from record 10 plus the bit number. Mask 5
    // has bits 0 and 2, and since record 12 is absent the second line has a label and no value.
    // Column count 6 yields five cells because [B] is left out; the fourth and fifth repeat -1 and
    // the missing mark from 2100 and 2103.
    const TCase cases[] = {
        {"4", "0", {kColumnIndent + " [A]    [C]    [D]   "}, "   2     -1   ????   "},
        {"4", "5", {"Head Rank              = R10", "Head Rank              = ", kColumnIndent + " [A]    [C]    [D]   "},
         "   2     -1   ????   "},
        {"1", "1", {"Head Rank              = R10", kColumnIndent + " [A]   "}, "   2   "},
        // Columns past the second group read it again.
        {"6", "2", {"Head Rank              = R11", kColumnIndent + " [A]    [C]    [D]    [E]    [F]   "},
         "   2     -1   ????     -1   ????   "},
        // Past the eight column heads the count stops at eight.
        {"12", "2", {"Head Rank              = R11", kColumnIndent + " [A]    [C]    [D]    [E]    [F]    [G]    [H]   "},
         "   2     -1   ????     -1   ????     -1   ????   "},
    };
    for (const TCase& c : cases) {
        TModelData model = Model(9, c.columns, "1", c.mask);
        // Model() sets 24, but the rank records of this set are 39 bytes long, and the two have to
        // agree.
        model.HeadRankSize = "39";
        TAdjustListFixture f;
        const TLines lines = f.List(model, kRecords);
        // The slice begins at the Edge VR line, which is therefore joined in front of the expected
        // opening; this also shows that nothing slips in between VR and the ranks.
        EXPECT_EQ(Between(lines, "Edge VR", "UniD"), Join({{kListing[1]}, c.opening})) << c.columns << c.mask;
        EXPECT_EQ(From(lines, "UniD", 1)[0], "UniD Low (#1) 320 VSD1 = " + c.uniD) << c.columns << c.mask;
        // The BiD row has one cell whatever the column count.
        EXPECT_EQ(From(lines, "BiD", 1)[0], kListing[16]) << c.columns << c.mask;
    }
}

TEST(AdjustFamily9, ValueTexts)
{
    // Cutter offsets are divided by 192 and cut to one decimal: -100 gives -0.52 and prints -0.5.
    // INT32_MIN has no positive counterpart in 32 bits, so that case guards the handling of the
    // sign. Nonzero values carry a sign and zero has none. A record of the wrong size counts as
    // missing and leaves only the label: record 860 needs all 16 bytes although its last two words
    // are not shown.
    const TAdjustLineCase cases[] = {
        {"cutter 96", {R(168, 96)}, "Contour Cutter(X)", "Contour Cutter(X)      = +0.5"},
        {"cutter 0", {R(168, 0)}, "Contour Cutter(X)", "Contour Cutter(X)      = 0.0"},
        {"cutter -100", {R(168, -100)}, "Contour Cutter(X)", "Contour Cutter(X)      = -0.5"},
        {"cutter -192", {R(169, -192)}, "Contour Cutter(Y)", "Contour Cutter(Y)      = -1.0"},
        {"cutter at the 32-bit end", {R(169, INT32_MIN)}, "Contour Cutter(Y)", "Contour Cutter(Y)      = -11184810.6"},
        {"cutter missing", {{168, {0}}}, "Contour Cutter(X)", "Contour Cutter(X)      = "},
        {"cut length negative", {R(176, -15)}, "Ccut Length", "Ccut Length(Y)         = -1.5 / 500mm"},
        {"sensor 0", {R(166, 0)}, "Color Sensor(X)", "Color Sensor(X)        = 0.00mm"},
        {"sensor 1234", {R(167, 1234)}, "Color Sensor(Y)", "Color Sensor(Y)        = +1.23mm"},
        {"sensor with 3 bytes", {{165, {1, 2, 3}}}, "Color Sensor DPM", "Color Sensor DPM(R/G/B)= "},
        {"calibration with 12 bytes", {{860, Words({50, 60, 1234, 987, 7, 8})}}, "Contour Cutter Calib.H",
         "Contour Cutter Calib.H = "},
        {"calibration at the word ends", {{860, Words({65535, 0, 65535, 5, 65535, 0, 0, 0})}},
         "Contour Cutter Calib.L", "Contour Cutter Calib.L = 65535% / 655.35N / 65535mA"},
        {"periodic clean missing", {{100, {0}}}, "Periodic Clean", "Periodic Clean         = "},
        {"head volt 0x7F", {{944, {0x00, 0x7F}}}, "Head VOLT Ofs VSD3", "Head VOLT Ofs VSD3     = +12.7V"},
        {"head volt missing", {{939, {0xF1}}}, "Head VOLT Ofs VhN1RT", "Head VOLT Ofs VhN1RT   = "},
        {"PF acceleration 1", {{634, {1}}}, "PF Acceleration", "PF Acceleration        = Low"},
        {"side margin", {R(22, 999)}, "Side Margin", "Side Margin            = 0.99mm"},
    };
    // The fixed line count checks that a missing or short record blanks a value without dropping
    // its line.
    ExpectLineCases("IWL-T563CG-F", kRecords, cases, kListing.size());
    // Both calibration lines go without record 860.
    TAdjustListFixture f;
    const TLines lines = f.List("IWL-T563CG-F", WithRecords(kRecords, {}, {860}));
    EXPECT_EQ(From(lines, "Contour Cutter Calib.L", 2), (TLines{"Contour Cutter Calib.L = ", "Contour Cutter Calib.H = "}));
}

}  // namespace AdjustFamily9Test
