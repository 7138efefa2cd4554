// The adjustment listing of model codes 1, 3, 4, 5, 7, 8, 10, 11 and 87
// through the dispatch by model code: whole listings on the built-in model
// rows, then the leading lines, the UniD tables of each code by column count,
// the BiD tables, the settings lines and the servo gains.
#include "AdjustListFixture.h"

#include "listup/adjust/AdjustRowFormat.h"

namespace AdjustFamily1Test {

// With the blank that opens " [A]", this sets the first column head above character 24, where the
// cells start.
const std::string kIndent23(23, ' ');
// Codes 4 and 5 set their column heads one character further right.
const std::string kIndent24(24, ' ');
const std::string kServoHead = "                          gp      gi     glpf   scale     wc";
// Servo rows here list zeros when their records are missing, not a mark. These 38 characters after
// a 24-character label make a line of 62.
const std::string kServoZero = "0x0000  0x0000       0       0       0";

// Code 11 on its row (eight columns, two heads): H1 and H2 cells of a line whose records are missing.
const std::string kH1Missing = "????   ????   ????   ????   ????   ????   ????   ????   ????";
// Eight columns give seven cells because [B] is not listed. Adj1 and the offset exist for H1
// alone, so H2 closes with two dashed cells whatever the records hold.
const std::string kH2Missing = "????   ????   ????   ????   ????   ????   ????    --     -- ";
const std::string kBiDMissing = "****   ****   ****   ****";

// The last byte is the one listed, as signed tenths of a volt: -5 is stored as 0xFB and lists as
// -0.5V. The other seven bytes differ from each other, so reading a wrong one would show.
TBytes Volt(int8_t last)
{
    return {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, static_cast<uint8_t>(last)};
}

// UniD cells are a twelfth and BiD cells a twenty-fourth of the record, cut toward zero: 288 gives
// 24, -30 gives -2, 300 gives 12, 23 gives 0, -47 gives -1. Offsets are signed bytes, 0xFD being
// -3. Record 1519 is group base 1500, plus 16 for Adj1, plus 3 for row -#4-. Servo base b holds
// wc, b + 1 gp, b + 2 gi, b + 4 glpf and b + 5 scale; Ccw starts at b + 6, so 207 is the gp of 320
// Ccw.
const TParamRecordList kCode11Records = {
    Text(5, "WF4C000001", 12), Text(400, "1.03", 6),
    R(83, 0x007F0080), R(86, 2),
    Text(10, "R10", 24), Text(14, "07878403E5B5DUTTVXWTTL05", 24),
    // UniD 320 VSD1 -#1-: H1 from 1100, H2 from 3100 (H1's columns [E] and [F] read the same).
    R(1100, 288), R(2100, -144), R(2104, 0), R(3100, 60), R(4104, -30), R(1116, 120), Bytes(1136, {0xFD}),
    // UniD 380 VSD3 -#4-: the Adj1 value and the offset byte.
    R(1519, -13), Bytes(1539, {0xFF}),
    // BiD 320 VSD1 -#1- and 380 VSD3 -#4-.
    R(1140, 300), R(2140, -300), Bytes(1132, {0xFF}),
    R(1543, 23), R(2543, -47), Bytes(2535, {0x80}),
    R(19, 1234), R(20, 5000), R(22, 9),
    R(89, 1), R(100, 0), Bytes(521, {2}), R(631, 2),
    // Servo: wc at its largest, gp and glpf FF FF, scale 100; gp of 4 bytes; wc of 2^31 and
    // more; the worked example; a record b + 3 that is not listed.
    Bytes(200, {0x7F, 0xFF, 0xFF, 0xFF}), Bytes(201, {0xFF, 0xFF}), Bytes(204, {0xFF, 0xFF}), R16(205, 100),
    R(207, 5), R(203, 7),
    Bytes(284, {0x80, 0x00, 0x00, 0x00}), R(290, -1),
    R(248, 1500), R16(249, 0x190), R16(250, 0x20), R16(252, 12), R16(253, 100),
};

// 93 lines: two VR, two head ranks, a column head, 48 UniD rows (4 rows x 6 groups x 2 heads), a
// column head, 24 BiD rows, eight settings, the servo head and six servo rows. Each group's -#1-
// comes before any -#2-. VR 0x007F0080 splits into the low half, 128 for Rear, and the high half,
// 127 for Edge; in gain 2 bit 0 is clear, so Rear is L, and bit 1 is set, so Edge is H. The second
// rank comes from record 14.
const TLines kCode11Listing = {
    "Rear VR               = 128     GAIN =   L",
    "Edge VR               = 127     GAIN =   H",
    "Head Rank1            = R10",
    "Head Rank2            = 07878403E5B5DUTTVXWTTL05 >>> Default(HQ-B24)",
    "                        [A]    [C]    [D]    [E]    [F]    [G]    [H]    Adj1  [Ofs]",
    "UniD 320 VSD1 H1 -#1- =   24    -12      0      5   ????   ????     -2     10     -3",
    "UniD 320 VSD1 H2 -#1- =    5   ????     -2   ????   ????   ????   ????    --     -- ",
    "UniD 380 VSD2 H1 -#1- = " + kH1Missing,
    "UniD 380 VSD2 H2 -#1- = " + kH2Missing,
    "UniD 320 VSD3 H1 -#1- = " + kH1Missing,
    "UniD 320 VSD3 H2 -#1- = " + kH2Missing,
    "UniD 380 VSD1 H1 -#1- = " + kH1Missing,
    "UniD 380 VSD1 H2 -#1- = " + kH2Missing,
    "UniD 460 VSD2 H1 -#1- = " + kH1Missing,
    "UniD 460 VSD2 H2 -#1- = " + kH2Missing,
    "UniD 380 VSD3 H1 -#1- = " + kH1Missing,
    "UniD 380 VSD3 H2 -#1- = " + kH2Missing,
    "UniD 320 VSD1 H1 -#2- = " + kH1Missing,
    "UniD 320 VSD1 H2 -#2- = " + kH2Missing,
    "UniD 380 VSD2 H1 -#2- = " + kH1Missing,
    "UniD 380 VSD2 H2 -#2- = " + kH2Missing,
    "UniD 320 VSD3 H1 -#2- = " + kH1Missing,
    "UniD 320 VSD3 H2 -#2- = " + kH2Missing,
    "UniD 380 VSD1 H1 -#2- = " + kH1Missing,
    "UniD 380 VSD1 H2 -#2- = " + kH2Missing,
    "UniD 460 VSD2 H1 -#2- = " + kH1Missing,
    "UniD 460 VSD2 H2 -#2- = " + kH2Missing,
    "UniD 380 VSD3 H1 -#2- = " + kH1Missing,
    "UniD 380 VSD3 H2 -#2- = " + kH2Missing,
    "UniD 320 VSD1 H1 -#3- = " + kH1Missing,
    "UniD 320 VSD1 H2 -#3- = " + kH2Missing,
    "UniD 380 VSD2 H1 -#3- = " + kH1Missing,
    "UniD 380 VSD2 H2 -#3- = " + kH2Missing,
    "UniD 320 VSD3 H1 -#3- = " + kH1Missing,
    "UniD 320 VSD3 H2 -#3- = " + kH2Missing,
    "UniD 380 VSD1 H1 -#3- = " + kH1Missing,
    "UniD 380 VSD1 H2 -#3- = " + kH2Missing,
    "UniD 460 VSD2 H1 -#3- = " + kH1Missing,
    "UniD 460 VSD2 H2 -#3- = " + kH2Missing,
    "UniD 380 VSD3 H1 -#3- = " + kH1Missing,
    "UniD 380 VSD3 H2 -#3- = " + kH2Missing,
    "UniD 320 VSD1 H1 -#4- = " + kH1Missing,
    "UniD 320 VSD1 H2 -#4- = " + kH2Missing,
    "UniD 380 VSD2 H1 -#4- = " + kH1Missing,
    "UniD 380 VSD2 H2 -#4- = " + kH2Missing,
    "UniD 320 VSD3 H1 -#4- = " + kH1Missing,
    "UniD 320 VSD3 H2 -#4- = " + kH2Missing,
    "UniD 380 VSD1 H1 -#4- = " + kH1Missing,
    "UniD 380 VSD1 H2 -#4- = " + kH2Missing,
    "UniD 460 VSD2 H1 -#4- = " + kH1Missing,
    "UniD 460 VSD2 H2 -#4- = " + kH2Missing,
    "UniD 380 VSD3 H1 -#4- = ????   ????   ????   ????   ????   ????   ????     -1     -1",
    "UniD 380 VSD3 H2 -#4- = " + kH2Missing,
    "                        [1]    [2]  [Ofs1] [Ofs2]",
    "BiD  320 VSD1    -#1- =   12    -12     -1   ****",
    "BiD  380 VSD2    -#1- = " + kBiDMissing,
    "BiD  320 VSD3    -#1- = " + kBiDMissing,
    "BiD  380 VSD1    -#1- = " + kBiDMissing,
    "BiD  460 VSD2    -#1- = " + kBiDMissing,
    "BiD  380 VSD3    -#1- = " + kBiDMissing,
    "BiD  320 VSD1    -#2- = " + kBiDMissing,
    "BiD  380 VSD2    -#2- = " + kBiDMissing,
    "BiD  320 VSD3    -#2- = " + kBiDMissing,
    "BiD  380 VSD1    -#2- = " + kBiDMissing,
    "BiD  460 VSD2    -#2- = " + kBiDMissing,
    "BiD  380 VSD3    -#2- = " + kBiDMissing,
    "BiD  320 VSD1    -#3- = " + kBiDMissing,
    "BiD  380 VSD2    -#3- = " + kBiDMissing,
    "BiD  320 VSD3    -#3- = " + kBiDMissing,
    "BiD  380 VSD1    -#3- = " + kBiDMissing,
    "BiD  460 VSD2    -#3- = " + kBiDMissing,
    "BiD  380 VSD3    -#3- = " + kBiDMissing,
    "BiD  320 VSD1    -#4- = " + kBiDMissing,
    "BiD  380 VSD2    -#4- = " + kBiDMissing,
    "BiD  320 VSD3    -#4- = " + kBiDMissing,
    "BiD  380 VSD1    -#4- = " + kBiDMissing,
    "BiD  460 VSD2    -#4- = " + kBiDMissing,
    "BiD  380 VSD3    -#4- =    0     -1   ****   -128",
    "Top Margin            = 26.23mm",
    "Bottom Margin         = 5.00mm",
    "Side Margin           = 0.00mm",
    "Company Code          = under construction",
    "Nozzle Check Mode     = Simple",
    "Periodic Clean        = Off",
    "Cleaning Type         = Type B",
    "Nozzle Offset         = unknown",
    kServoHead,
    "Servo 320 Cw          = 0xffff  0x0000    65535     100    2147483647",
    "Servo 320 Ccw         = " + kServoZero,
    "Servo 380 Cw          = " + kServoZero,
    "Servo 380 Ccw         = " + kServoZero,
    "Servo 460 Cw          = 0x0190  0x0020      12     100    1500",
    "Servo 460 Ccw         = " + kServoZero,
};

TEST(AdjustFamily1, Code11Listing)
{
    ASSERT_EQ(kCode11Listing.size(), 93u);
    TAdjustListFixture f;
    EXPECT_EQ(f.List("IWL-7565DG", kCode11Records), kCode11Listing);
    EXPECT_TRUE(f.listed);
    EXPECT_EQ(kCode11Listing[91].size(), 62u);

    // The model "unknown" selected with a code-11 printer's data lists the same.
    f.page.ModelName = "IWL-7565DG";
    EXPECT_EQ(f.List(*f.ini.FindModel("unknown"), kCode11Records), kCode11Listing);

    // The nozzle offset from firmware 1.03 on: not with 1.02, nor without a firmware record.
    TLines withoutOffset = kCode11Listing;
    withoutOffset.erase(withoutOffset.begin() + static_cast<ptrdiff_t>(IndexOfLineStarting(withoutOffset, "Nozzle Offset")));
    EXPECT_EQ(f.List("IWL-7565DG", WithRecords(kCode11Records, {Text(400, "1.02", 6)})), withoutOffset);
    EXPECT_EQ(f.List("IWL-7565DG", WithRecords(kCode11Records, {}, {400})), withoutOffset);
    EXPECT_EQ(From(f.List("IWL-7565DG", WithRecords(kCode11Records, {R(631, 1)})), "Nozzle Offset", 1),
              TLines{"Nozzle Offset         = Type B"});

    // With no record at all: every cell marked, every servo field 0, six 62-character servo lines.
    const TLines empty = f.List("IWL-7565DG", {});
    // Three fewer than 93: the two VR lines and the nozzle offset go, while the other lines stay.
    ASSERT_EQ(empty.size(), 90u);
    EXPECT_EQ(empty[0], "Head Rank1            = ");
    EXPECT_EQ(empty[3], "UniD 320 VSD1 H1 -#1- = " + kH1Missing);
    const TLines servo = From(empty, "Servo", 6);
    for (const std::string& line : servo) {
        EXPECT_EQ(line.size(), 62u) << line;
        EXPECT_EQ(line.substr(24), kServoZero) << line;
    }
}

// Codes 1 and 10 on their rows: four columns, one head, 39-byte head ranks.
TEST(AdjustFamily1, Codes1And10ListAlike)
{
    // Record 79 is in tenths, 125 for 12.5mm. [D] is three records past [C], 2103 beside 2100, and
    // its -11 cuts to 0. Row -#3- of 400 VSD2 is base 1450 plus 2: 1452 gives 10, 2452 gives 720,
    // 2455 gives 1. BiD values sit 30 past the base and offsets 24, so 1482 belongs to that same
    // row, whose offset 1476 is absent. Servo 400 Ccw starts at 278, so its gp is 279.
    const TParamRecordList records = {
        R(83, 0x00010002), R(79, 125), Text(10, "R10", 39),
        R(1100, 24), R(2100, -12), R(2103, -11), R(1452, 120), R(2452, 8640), R(2455, 12),
        R(1130, 48), Bytes(1124, {0xFE}), R(1482, -48),
        R(22, -1500), R16(279, 0x1234),
    };
    const std::string missing = "????   ????   ????   ";
    // One head gives a single BiD value and offset, and the UniD rows carry neither an H1 or H2
    // label nor an Adj1 cell. The three blanks after the last cell are part of each UniD row.
    const TLines expected = {
        "CR Return Pos         = 12.5mm",
        "Head Rank             = R10",
        "                        [A]    [C]    [D]   ",
        "UniD 320 VSD1    -#1- =    2     -1      0   ",
        "UniD 320 VSD2    -#1- = " + missing,
        "UniD 320 VSD3    -#1- = " + missing,
        "UniD 360 VSD1    -#1- = " + missing,
        "UniD 400 VSD2    -#1- = " + missing,
        "UniD 360 VSD3    -#1- = " + missing,
        "UniD 320 VSD1    -#2- = " + missing,
        "UniD 320 VSD2    -#2- = " + missing,
        "UniD 320 VSD3    -#2- = " + missing,
        "UniD 360 VSD1    -#2- = " + missing,
        "UniD 400 VSD2    -#2- = " + missing,
        "UniD 360 VSD3    -#2- = " + missing,
        "UniD 320 VSD1    -#3- = " + missing,
        "UniD 320 VSD2    -#3- = " + missing,
        "UniD 320 VSD3    -#3- = " + missing,
        "UniD 360 VSD1    -#3- = " + missing,
        "UniD 400 VSD2    -#3- =   10    720      1   ",
        "UniD 360 VSD3    -#3- = " + missing,
        "                              [Ofs]",
        "BiD  320 VSD1    -#1- =    2     -2",
        "BiD  320 VSD2    -#1- = ****   ****",
        "BiD  320 VSD3    -#1- = ****   ****",
        "BiD  360 VSD1    -#1- = ****   ****",
        "BiD  400 VSD2    -#1- = ****   ****",
        "BiD  360 VSD3    -#1- = ****   ****",
        "BiD  320 VSD1    -#2- = ****   ****",
        "BiD  320 VSD2    -#2- = ****   ****",
        "BiD  320 VSD3    -#2- = ****   ****",
        "BiD  360 VSD1    -#2- = ****   ****",
        "BiD  400 VSD2    -#2- = ****   ****",
        "BiD  360 VSD3    -#2- = ****   ****",
        "BiD  320 VSD1    -#3- = ****   ****",
        "BiD  320 VSD2    -#3- = ****   ****",
        "BiD  320 VSD3    -#3- = ****   ****",
        "BiD  360 VSD1    -#3- = ****   ****",
        "BiD  400 VSD2    -#3- =   -2   ****",
        "BiD  360 VSD3    -#3- = ****   ****",
        "Top Margin            = ",
        "Bottom Margin         = ",
        "Side Margin           = -1.50mm",
        "Company Code          = under construction",
        "Nozzle Check Mode     = ",
        "Periodic Clean        = ",
        "Cleaning Type         = ",
        kServoHead,
        "Servo 320 Cw          = " + kServoZero,
        "Servo 320 Ccw         = " + kServoZero,
        "Servo 360 Cw          = " + kServoZero,
        "Servo 360 Ccw         = " + kServoZero,
        "Servo 400 Cw          = " + kServoZero,
        "Servo 400 Ccw         = 0x1234  0x0000       0       0       0",
    };
    TAdjustListFixture f;
    // Record 86 is missing: no VR line, the CR line still comes first.
    EXPECT_EQ(f.List("IWL-4763DG-F", records), expected);
    EXPECT_EQ(f.List("IWL-4763CG-F", records), expected);
}

// Codes 4 and 5 on their rows: no maintenance lines, head-voltage offsets, and the list ends
// after the PF acceleration.
TEST(AdjustFamily1, Codes4And5EndAfterThePfAcceleration)
{
    // Both codes read the same records, but 1003, 1043 and 944 belong to VSD3, which code 5 alone
    // lists. Base 1000 plus row 3 makes 1003 the first cell of -#4-, 24 / 12 = 2; 1043 is the BiD
    // value of that row, 300 / 24 = 12. Records 89 and 200 must leave no trace: neither code lists
    // the nozzle check or a servo table.
    const TParamRecordList records = {
        R(83, 0x00050006), R(86, 1), Text(10, "R10", 39),
        R(1100, 120), R(1104, -13), R(2100, 12), R(2104, 11), R(1003, 24),
        R(1140, -47), R(1043, 300), R(1743, 24),
        R(19, -5000), R(20, 15), R(22, 5000),
        Bytes(939, Volt(25)), Bytes(942, Volt(-5)), Bytes(944, Volt(0)), Bytes(634, {1}),
        R(89, 1), R(200, 1),
    };
    const std::string missing = "????   ????   ????   ????   ";
    const TLines opening = {
        "Rear VR               =   6     GAIN =   H",
        "Edge VR               =   5     GAIN =   L",
        "Head Rank             = R10",
        "                         [A]    [B]    [C]    [D]   ",
    };
    // The top margin is counted from 25mm: record 19 at -5000 gives 25.00 - 5.00 = 20.00mm. The
    // other two margins have no such base, and 15 cuts to 0.01mm.
    const TLines settings = {
        "Top Margin            = 20.00mm",         "Bottom Margin         = 0.01mm",
        "Side Margin           = 5.00mm",          "Company Code          = under construction",
        "Head VOLT Ofs VhN1RT  = +2.5V",           "Head VOLT Ofs VSD1    = -0.5V",
    };
    // No column head stands before the BiD rows, and each holds one value with two trailing blanks
    // and no offset.
    const TLines code4 = Join({
        opening,
        {
            "UniD 320 VSD1    -#1- =   10     -1      1      0   ",
            "UniD 460 VSD1    -#1- = " + missing,
            "UniD 320 VSD1    -#2- = " + missing,
            "UniD 460 VSD1    -#2- = " + missing,
            "UniD 320 VSD1    -#3- = " + missing,
            "UniD 460 VSD1    -#3- = " + missing,
            "UniD 320 VSD1    -#4- = " + missing,
            "UniD 460 VSD1    -#4- = " + missing,
            "BiD  320 VSD1    -#1- =   -1  ",
            "BiD  460 VSD1    -#1- = ****  ",
            "BiD  320 VSD1    -#2- = ****  ",
            "BiD  460 VSD1    -#2- = ****  ",
            "BiD  320 VSD1    -#3- = ****  ",
            "BiD  460 VSD1    -#3- = ****  ",
            "BiD  320 VSD1    -#4- = ****  ",
            "BiD  460 VSD1    -#4- =    1  ",
        },
        settings,
        {"PF Acceleration       = Low"},
    });
    // Code 5 puts its VSD3 rows between 320 VSD1 and 460 VSD1 for each row number, and its VSD3
    // voltage line right before the PF acceleration.
    const TLines code5 = Join({
        opening,
        {
            "UniD 320 VSD1    -#1- =   10     -1      1      0   ",
            "UniD 320 VSD3    -#1- = " + missing,
            "UniD 460 VSD1    -#1- = " + missing,
            "UniD 320 VSD1    -#2- = " + missing,
            "UniD 320 VSD3    -#2- = " + missing,
            "UniD 460 VSD1    -#2- = " + missing,
            "UniD 320 VSD1    -#3- = " + missing,
            "UniD 320 VSD3    -#3- = " + missing,
            "UniD 460 VSD1    -#3- = " + missing,
            "UniD 320 VSD1    -#4- = " + missing,
            "UniD 320 VSD3    -#4- =    2   ????   ????   ????   ",
            "UniD 460 VSD1    -#4- = " + missing,
            "BiD  320 VSD1    -#1- =   -1  ",
            "BiD  320 VSD3    -#1- = ****  ",
            "BiD  460 VSD1    -#1- = ****  ",
            "BiD  320 VSD1    -#2- = ****  ",
            "BiD  320 VSD3    -#2- = ****  ",
            "BiD  460 VSD1    -#2- = ****  ",
            "BiD  320 VSD1    -#3- = ****  ",
            "BiD  320 VSD3    -#3- = ****  ",
            "BiD  460 VSD1    -#3- = ****  ",
            "BiD  320 VSD1    -#4- = ****  ",
            "BiD  320 VSD3    -#4- =   12  ",
            "BiD  460 VSD1    -#4- =    1  ",
        },
        settings,
        {"Head VOLT Ofs VSD3    =  0.0V", "PF Acceleration       = Low"},
    });
    TAdjustListFixture f;
    EXPECT_EQ(f.List("IWL-7563CG-F4", records), code4);
    EXPECT_EQ(f.List("IWL-7592CG-F", records), code5);
    EXPECT_TRUE(f.listed);
}

// Code 87 on its row: the UniD table without VSD3, and its head-voltage offsets.
TEST(AdjustFamily1, Code87Lines)
{
    // Records 1604 and 5604 lie under the dashed [B] of code 87, so their values must not appear:
    // 48 would list as 4. 320 VSD2 starts at 1600 for H1 and 5600 for H2, and 1616 is the Adj1
    // value, -24 for -2. Record 942 has four bytes, so the VSD1 voltage stays empty; the other two
    // voltages are the ends of the signed byte, -128 for -12.8V and 127 for +12.7V.
    const TParamRecordList records = {
        R(1600, 120), R(1604, 7), R(2600, -12), R(2604, 24), R(1616, -24), R(5600, 36), R(5604, 48), R(6604, 60),
        Bytes(939, Volt(-128)), Bytes(942, {0, 0, 0, 5}), Bytes(943, Volt(127)), Bytes(634, {2})};
    TAdjustListFixture f;
    const TLines lines = f.List("IWB-731Q", records);
    ASSERT_EQ(lines.size(), 70u);
    EXPECT_EQ(From(lines, kIndent23, 5),
              (TLines{
                  "                        [A]    [B]    [C]    [D]    [E]    [F]    [G]    [H]    Adj1",
                  "UniD 320 VSD1 H1 -#1- = ????    --    ????   ????   ????   ????   ????   ????   ????",
                  "UniD 320 VSD1 H2 -#1- = ????    --    ????   ????   ????   ????   ????   ????    -- ",
                  "UniD 320 VSD2 H1 -#1- =   10    --      -1      2   ????   ????   ????   ????     -2   ",
                  "UniD 320 VSD2 H2 -#1- =    3    --    ????      5   ????   ????   ????   ????    -- ",
              }));
    TLines labels;
    // The nesting follows the listing: row number outermost, then group, then head, 4 x 4 x 2 = 32
    // labels.
    for (const char* row : {"-#1-", "-#2-", "-#3-", "-#4-"})
        for (const char* group : {"320 VSD1", "320 VSD2", "360 VSD1", "460 VSD2"})
            for (const char* head : {"H1", "H2"})
                labels.push_back(std::string("UniD ") + group + " " + head + " " + row + " = ");
    EXPECT_EQ(Labels(From(lines, "UniD", 32)), labels);
    // Index 32 is the line right after the 32 UniD rows, so this also shows that no further UniD
    // row follows them.
    EXPECT_EQ(From(lines, "UniD", 33)[32], kBiDOffsetHeadLine);
    EXPECT_EQ(Between(lines, "Company", kServoHead),
              (TLines{"Company Code          = under construction", "Nozzle Check Mode     = ",
                      "Periodic Clean        = ", "Cleaning Type         = ",
                      "Head VOLT Ofs VhN1RT  = -12.8V", "Head VOLT Ofs VSD1    = ",
                      "Head VOLT Ofs VSD2    = +12.7V", "PF Acceleration       = unknown"}));
    EXPECT_EQ(Labels(From(lines, "Servo", 6)),
              (TLines{"Servo 320 Cw          = ", "Servo 320 Ccw         = ", "Servo 360 Cw          = ",
                      "Servo 360 Ccw         = ", "Servo 460 Cw          = ", "Servo 460 Ccw         = "}));
}

// Every alignment record holds 12 times its ID, so that a UniD cell shows the record's ID; the
// offset bytes (a group's base + 32 to + 39) hold their ID's last two digits.
TParamRecordList AllRecords()
{
    TParamRecordList records;
    for (int id = 1000; id < 10000; ++id) {
        // The last three digits place a record within its thousand. 2104 gives 104, which no
        // offset range holds, so it stores 12 * 2104 = 25248 and lists as 2104; 1136 gives 136,
        // inside 132 to 139 of group 100, so it stores the single byte 36. The bytes stay below
        // 100 and so remain positive when read as signed.
        const int local = id % 1000;
        bool offset = false;
        for (const int group : {100, 600, 0, 700, 450, 500})
            offset = offset || (local >= group + 32 && local < group + 40);
        if (offset)
            records.push_back(Bytes(static_cast<uint16_t>(id), {static_cast<uint8_t>(id % 100)}));
        else
            records.push_back(R(static_cast<uint16_t>(id), 12 * id));
    }
    return records;
}

// The UniD column-head line and the first one or two table lines of each code by column count.
TEST(AdjustFamily1, UniDTablesByColumnCount)
{
    struct TCase {
        int code;
        const char* columns;
        int layout;  // record 97's last byte; -1: no record 97
        std::string head;
        TLines first;  // the table's first lines after their labels
    };
    const std::string ofs = " Adj1  [Ofs]";
    // Codes 1, 3, 10 and 11 don't list [B], so a count of 4 gives three cells. In codes 3 and 10,
    // [E] and [F] repeat the records of [C] and [D]. In codes 7 and 8, layout 4 dashes [B] in both
    // heads, layout 8 dashes [B] in H1 and [D] in H2, and 0 or no record 97 dashes neither. With
    // six columns code 4 dashes [F] and code 5 [E]. A count of 0 still lists Adj1 and the offset
    // where the code has them; "x" lists no columns.
    const TCase cases[] = {
        {11, "4", -1, kIndent23 + " [A]    [C]    [D]   " + ofs,
         {"1100   2100   2104   1116     36", "3100   4100   4104    --     -- "}},
        {11, "1", -1, kIndent23 + " [A]   " + ofs, {"1100   1116     36", "3100    --     -- "}},
        {11, "0", -1, kIndent23 + ofs, {"1116     36", " --     -- "}},
        {10, "4", -1, kIndent23 + " [A]    [C]    [D]   ", {"1100   2100   2103   "}},
        {10, "6", -1, kIndent23 + " [A]    [C]    [D]    [E]    [F]   ", {"1100   2100   2103   2100   2103   "}},
        {1, "1", -1, kIndent23 + " [A]   ", {"1100   "}},
        {1, "0", -1, kIndent23, {""}},
        {3, "4", -1, kIndent23 + " [A]    [C]    [D]   ", {"1100   2100   2104   "}},
        {3, "6", -1, kIndent23 + " [A]    [C]    [D]    [E]    [F]   ", {"1100   2100   2104   2100   2104   "}},
        {3, "0", -1, kIndent23, {""}},
        {7, "4", 4, kIndent23 + " [A]    [B]    [C]    [D]   " + ofs,
         {"1100    --    2100   2104   1116     36", "5100    --    6100   6104    --     -- "}},
        {8, "8", 8, kIndent23 + " [A]    [B]    [C]    [D]    [E]    [F]    [G]    [H]   " + ofs,
         {"1100    --    2100   2104   3100   3104   4100   4104   1116     36",
          "5100   5104   6100    --    7100   7104   8100   8104    --     -- "}},
        {7, "4", -1, kIndent23 + " [A]    [B]    [C]    [D]   " + ofs,
         {"1100   1104   2100   2104   1116     36", "5100   5104   6100   6104    --     -- "}},
        {8, "4", 0, kIndent23 + " [A]    [B]    [C]    [D]   " + ofs,
         {"1100   1104   2100   2104   1116     36", "5100   5104   6100   6104    --     -- "}},
        {8, "0", 8, kIndent23 + ofs, {"1116     36", " --     -- "}},
        {87, "5", -1, kIndent23 + " [A]    [B]    [C]    [D]    [E]    Adj1",
         {"1100    --    2100   2104   1116   ", "5100    --    6100   6104    -- "}},
        {87, "0", -1, kIndent23 + " Adj1", {"1116   ", " -- "}},
        {4, "6", -1, kIndent24 + " [A]    [B]    [C]    [D]    [E]    [F]   ",
         {"1100   1104   2100   2104   3100    --    "}},
        {4, "5", -1, kIndent24 + " [A]    [B]    [C]    [D]    [E]   ", {"1100   1104   2100   2104   3100   "}},
        {4, "0", -1, kIndent24, {""}},
        {5, "4", -1, kIndent24 + " [A]    [B]    [C]    [D]   ", {"1100   1104   2100   2104   "}},
        {5, "6", -1, kIndent24 + " [A]    [B]    [C]    [D]    [E]    [F]   ",
         {"1100   1104   2100   2104    --    3104   "}},
        {5, "x", -1, kIndent24, {""}},
        // Past the eight column heads the count stops at eight.
        {10, "12", -1, kIndent23 + " [A]    [C]    [D]    [E]    [F]    [G]    [H]   ",
         {"1100   2100   2103   2100   2103   2100   2103   "}},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        TParamRecordList records = AllRecords();
        // Record 97 goes in front, which keeps the list in ID order. Its first three bytes are the
        // same in every case, so the layouts differ by the last byte alone.
        if (c.layout >= 0)
            records.insert(records.begin(), Bytes(97, {0x08, 0x04, 0x08, static_cast<uint8_t>(c.layout)}));
        const TLines lines = f.List(Model(c.code, c.columns, "2", "17"), records);
        const size_t at = IndexOfLineStarting(lines, "UniD");
        // Without a UniD line there is nothing to index, so the checks below must not run.
        ASSERT_LT(at, lines.size()) << c.code << " " << c.columns;
        EXPECT_EQ(lines[at - 1], c.head) << c.code << " " << c.columns;
        for (size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(lines[at + i].substr(24), c.first[i]) << c.code << " " << c.columns << " line " << i;
        }
    }
}

TEST(AdjustFamily1, Codes7And8ListAlike)
{
    TAdjustListFixture f;
    // The four bytes of this record end in 8, so the dashes fall on [B] for H1 and [D] for H2.
    const TParamRecordList records = WithRecords(AllRecords(), {R(97, 8)});
    const TLines code7 = f.List(Model(7, "8", "2", "17"), records);
    EXPECT_EQ(f.List(Model(8, "8", "2", "17"), records), code7);
    const TLines table = Between(code7, kIndent23 + " [A]", kBiDOffsetHeadLine);
    ASSERT_EQ(table.size(), 49u);
    TLines labels = {table[0]};
    for (const char* row : {"-#1-", "-#2-", "-#3-", "-#4-"})
        for (const char* group : {"320 VSD1", "320 VSD2", "320 VSD3", "360 VSD1", "460 VSD2", "360 VSD3"})
            for (const char* head : {"H1", "H2"})
                labels.push_back(std::string("UniD ") + group + " " + head + " " + row + " = ");
    EXPECT_EQ(Labels(table), labels);
    // The last H1 and H2 lines: base 1503 and 5503.
    EXPECT_EQ(table[47], "UniD 360 VSD3 H1 -#4- = 1503    --    2503   2507   3503   3507   4503   4507   1519     39");
    // Group base 1500 plus 3 for -#4-: cells step by 4 within a pair of columns and by 1000
    // between pairs, Adj1 is 16 on at 1519, and offset record 1539 shows 39. H2 adds 4000.
    EXPECT_EQ(table[48], "UniD 360 VSD3 H2 -#4- = 5503   5507   6503    --    7503   7507   8503   8507    --     -- ");
}

TEST(AdjustFamily1, UniDValuesTruncateTowardZero)
{
    struct TCase {
        TParamRecordList records;
        std::string cells;
    };
    // Cutting toward zero, -11 gives 0 and -13 gives -1; rounding down would give -1 and -2. The
    // two ends of the 32-bit range list as 0 and not as their twelfth, which would have nine
    // digits. In the last case the records have two, six and four bytes where four, four and one
    // are read.
    const TCase cases[] = {
        {{R(1100, -11), R(2100, -12), R(2104, 11), R(1116, 12), Bytes(1136, {0xFF})},
         "   0     -1      0      1     -1"},
        {{R(1100, -13), R(2100, 12), R(2104, INT32_MIN), R(1116, INT32_MAX), Bytes(1136, {0x7F})},
         "  -1      1      0      0    127"},
        // Records of other sizes count as missing.
        {{R16(1100, 12), Bytes(2100, {0, 0, 0, 0, 0, 12}), R(1136, 1)}, "????   ????   ????   ????   ????"},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TLines lines = f.List(Model(11, "4", "2", "17"), c.records);
        EXPECT_EQ(From(lines, "UniD", 1)[0], "UniD 320 VSD1 H1 -#1- = " + c.cells);
    }
}

// Both VR lines need records 83 and 86. One byte of each half counts: in 0x7F00FF80 the low half
// 0xFF80 gives 128 and the high half 0x7F00 gives 0. Gain 3 has both bits set, so both are H. The
// CR line doesn't depend on the VR records, and -5 keeps its sign as -0.5mm although the whole
// part is 0.
TEST(AdjustFamily1, LeadingLines)
{
    const TParamRecordList ranks = {Text(10, "R10", 24), Text(11, "R11", 24), Text(12, "R12", 24)};
    struct TCase {
        const char* what;
        int code;
        const char* heads;
        const char* mask;
        TParamRecordList records;
        TLines lines;  // up to the UniD head line
    };
    // Bit n of the mask lists record 10 + n. With two heads bit 0 is labelled 1 and the higher
    // bits 2; with one or four heads bit 0 has no number and bit n the number n. 257 is bits 0 and
    // 8, and bit 8 lists nothing. A rank text of 23 bytes where 24 are read lists as empty.
    const TCase cases[] = {
        {"head count 2, mask 7", 11, "2", "7", ranks,
         {"Head Rank1            = R10", "Head Rank2            = R11", "Head Rank2            = R12"}},
        {"head count 1, mask 3", 11, "1", "3", ranks, {"Head Rank             = R10", "Head Rank1            = R11"}},
        {"mask 0", 11, "2", "0", ranks, {}},
        {"bits above 7", 11, "1", "257", ranks, {"Head Rank             = R10"}},
        {"a missing rank", 11, "4", "5", {Text(10, "R10", 24), Text(12, "R12", 23)},
         {"Head Rank             = R10", "Head Rank2            = "}},
        {"VR without its gain record, CR line all the same", 10, "1", "1", {R(83, 0x00020003), R(79, -5)},
         {"CR Return Pos         = -0.5mm", "Head Rank             = "}},
        {"VR and CR", 1, "1", "0", {R(83, 0x7F00FF80), R(86, 3), R(79, 0)},
         {"Rear VR               = 128     GAIN =   H", "Edge VR               =   0     GAIN =   H",
          "CR Return Pos         = 0.0mm"}},
        {"CR -1.0mm", 10, "1", "0", {R(79, -10)}, {"CR Return Pos         = -1.0mm"}},
        {"CR -12.3mm", 10, "1", "0", {R(79, -123)}, {"CR Return Pos         = -12.3mm"}},
        {"CR missing", 10, "1", "0", {}, {"CR Return Pos         = "}},
        {"CR of 2 bytes", 1, "1", "0", {R16(79, 5)}, {"CR Return Pos         = "}},
        {"no CR line but for codes 1 and 10", 3, "1", "0", {R(79, 5)}, {}},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TLines lines = f.List(Model(c.code, "4", c.heads, c.mask), c.records);
        // The UniD column head is the first line that opens with 23 blanks, so what stands before
        // it are the leading lines.
        const size_t head = IndexOfLineStarting(lines, kIndent23);
        EXPECT_EQ(TLines(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(head)), c.lines) << c.what;
    }
}

TEST(AdjustFamily1, BiDTables)
{
    // Codes 1 and 10 read values 30 past the base and offsets 24 past it, codes 3, 7, 11 and 87
    // read them at 40 and 32, so each set of records feeds its own codes: 300 / 24 = 12 for code
    // 10, 23 / 24 = 0 for code 3. The second head is 1000 further on.
    const TParamRecordList records = {R(1130, 300), R(2130, -300), Bytes(1124, {0xFF}), Bytes(2124, {0x05}),
                                      R(1140, 23), R(2140, -47), Bytes(1132, {0x80}), Bytes(2132, {0x7F}),
                                      R16(1740, 24), R(1741, -24)};
    struct TCase {
        int code;
        const char* heads;
        TLines lines;  // the line before the table (its head line, if any) and its first line
    };
    const std::string oneHead = "                              [Ofs]";
    // The head count sets how many values, then how many offsets, follow: three heads add two
    // marked cells, as 3140 and 3132 are absent, and no heads leave the bare label. Codes 4 and 5
    // have no BiD column head, so the line before their table is the last UniD row, empty because
    // the column count is 0.
    const TCase cases[] = {
        {10, "2", {oneHead, "BiD  320 VSD1    -#1- =   12    -12     -1      5"}},
        {1, "1", {oneHead, "BiD  320 VSD1    -#1- =   12     -1"}},
        {3, "2", {oneHead, "BiD  320 VSD1    -#1- =    0     -1   -128    127"}},
        {3, "0", {oneHead, "BiD  320 VSD1    -#1- = "}},
        {7, "2", {kBiDOffsetHeadLine, "BiD  320 VSD1    -#1- =    0     -1   -128    127"}},
        {87, "3", {kBiDOffsetHeadLine, "BiD  320 VSD1    -#1- =    0     -1   ****   -128    127   ****"}},
        {11, "0", {kBiDOffsetHeadLine, "BiD  320 VSD1    -#1- = "}},
        // One value, whatever the head count.
        {4, "0", {"UniD 460 VSD1    -#4- = ", "BiD  320 VSD1    -#1- =    0  "}},
        {5, "2", {"UniD 460 VSD1    -#4- = ", "BiD  320 VSD1    -#1- =    0  "}},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TLines lines = f.List(Model(c.code, "0", c.heads, "0"), records);
        const size_t first = IndexOfLineStarting(lines, "BiD");
        ASSERT_LT(first, lines.size()) << c.code;
        EXPECT_EQ(lines[first - 1], c.lines[0]) << c.code;
        EXPECT_EQ(lines[first], c.lines[1]) << c.code << " heads " << c.heads;
    }
    // Codes 4 and 5: a 2-byte value is missing; row -#2- reads value base + 1.
    const TLines code4 = f.List(Model(4, "0", "2", "0"), records);
    // The two groups alternate, so these lines read records 1740, 1141 and 1741. 1141 is absent,
    // and -24 in 1741 gives -1.
    EXPECT_EQ(From(code4, "BiD  460 VSD1    -#1-", 3),
              (TLines{"BiD  460 VSD1    -#1- = ****  ", "BiD  320 VSD1    -#2- = ****  ",
                      "BiD  460 VSD1    -#2- =   -1  "}));
}

TEST(AdjustFamily1, MarginsAndChoices)
{
    struct TCase {
        const char* what;
        TParamRecordList records;
        TLines lines;  // the margins, the company code and the three maintenance lines
    };
    const std::string company = "Company Code          = under construction";
    // Margins are in thousandths of a millimetre, cut to two decimals, and 25mm is added to the
    // top one alone. -25010 gives -0.01mm: the sign is kept although the whole part is 0.
    // INT32_MIN has no positive counterpart in 32 bits, so its digits can't come from negating it
    // there. The cleaning type is read as one byte and the two modes as four, so record 521 with
    // four bytes and 89 with one leave their lines empty.
    const TCase cases[] = {
        {"top 0, others 5000 and 15",
         {R(19, 0), R(20, 5000), R(22, 15), R(89, 0), R(100, 1), Bytes(521, {0})},
         {"Top Margin            = 25.00mm", "Bottom Margin         = 5.00mm", "Side Margin           = 0.01mm",
          company, "Nozzle Check Mode     = Normal", "Periodic Clean        = Auto", "Cleaning Type         = Default"}},
        {"top -5000 and 1234, bottom 9",
         {R(19, -5000), R(20, 9), R(22, 1234), R(89, 2), R(100, -1), Bytes(521, {1})},
         {"Top Margin            = 20.00mm", "Bottom Margin         = 0.00mm", "Side Margin           = 1.23mm",
          company, "Nozzle Check Mode     = unknown", "Periodic Clean        = unknown",
          "Cleaning Type         = Type A"}},
        {"below zero: one sign",
         {R(19, -25010), R(20, -1500), R(22, INT32_MIN), Bytes(521, {3})},
         {"Top Margin            = -0.01mm", "Bottom Margin         = -1.50mm",
          "Side Margin           = -2147483.64mm", company, "Nozzle Check Mode     = ",
          "Periodic Clean        = ", "Cleaning Type         = unknown"}},
        {"sizes other than asked",
         {R16(19, 1), Bytes(20, {0, 0, 0, 0, 0, 1}), R(521, 1), Bytes(89, {1})},
         {"Top Margin            = ", "Bottom Margin         = ", "Side Margin           = ", company,
          "Nozzle Check Mode     = ", "Periodic Clean        = ", "Cleaning Type         = "}},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases)
        EXPECT_EQ(From(f.List(Model(3, "4", "1", "1"), c.records), "Top Margin", 7), c.lines) << c.what;
}

TEST(AdjustFamily1, HeadVoltOffsets)
{
    struct TCase {
        TParamRecord record;
        std::string text;
    };
    // The byte is in tenths: 25 gives +2.5V and -128 gives -12.8V. Zero has a blank in place of
    // the sign. A record of four bytes instead of eight leaves the text empty.
    const TCase cases[] = {
        {Bytes(944, Volt(25)), "+2.5V"},
        {Bytes(944, Volt(-5)), "-0.5V"},
        {Bytes(944, Volt(-128)), "-12.8V"},
        {Bytes(944, Volt(0)), " 0.0V"},
        {Bytes(944, Volt(10)), "+1.0V"},
        {R(944, 25), ""},
    };
    // Code 5 serves here because its listing has the VSD3 voltage line, which reads record 944.
    TAdjustListFixture f;
    for (const TCase& c : cases)
        EXPECT_EQ(From(f.List(Model(5, "4", "1", "1"), {c.record}), "Head VOLT Ofs VSD3", 1),
                  TLines{"Head VOLT Ofs VSD3    = " + c.text});
}

TEST(AdjustFamily1, ServoSpeedsByCode)
{
    struct TCase {
        int code;
        std::vector<int> speeds;
    };
    // Codes 4 and 5 have no servo table, so nothing is expected for them, not even the head line.
    const TCase cases[] = {
        {11, {320, 380, 460}}, {1, {320, 360, 400}},  {10, {320, 360, 400}}, {3, {320, 360, 460}},
        {7, {320, 360, 460}},  {8, {320, 360, 460}}, {87, {320, 360, 460}}, {4, {}},
        {5, {}},
    };
    // Each wc record holds the speed of its own row, so a row that read another speed's record
    // would show the wrong number: 272 is the base for 400, 284 for 380.
    const TParamRecordList records = {R(224, 360), R(284, 380), R(272, 400), R(248, 460), R(200, 320)};
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TLines lines = f.List(Model(c.code, "4", "1", "1"), records);
        TLines expected;
        if (!c.speeds.empty())
            expected.push_back(kServoHead);
        for (const int speed : c.speeds) {
            // The wc field is eight characters wide; five blanks and %3d fill it for these
            // three-digit speeds. The records cover Cw alone, so Ccw stays at zero.
            expected.push_back(FormatFixed("Servo %d Cw          = 0x0000  0x0000       0       0     %3d", speed,
                                           speed));
            expected.push_back(FormatFixed("Servo %d Ccw         = ", speed) + kServoZero);
        }
        // The index is held to the size, so a listing without the servo head gives an empty range
        // instead of running past the end.
        const size_t head = std::min(IndexOfLineStarting(lines, kServoHead), lines.size());
        EXPECT_EQ(TLines(lines.begin() + static_cast<ptrdiff_t>(head), lines.end()), expected) << c.code;
    }
}

}  // namespace AdjustFamily1Test
