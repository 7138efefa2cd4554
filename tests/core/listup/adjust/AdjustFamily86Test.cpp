// The adjustment listing of model code 86 through the dispatch by model code,
// on the built-in model row: VR, head ranks of slots 0 and 4, the UniD, BiD
// and Ccw tables of three groups in three rows, margins, modes and servo gains.
#include "AdjustTwoHeadListing.h"

namespace AdjustFamily86Test {

const std::string kIndent(23, ' ');
const std::string kMissingBiDWithOffsets = kMissingBiD + "  ";

// UniD and Ccw values print divided by 12 and BiD values by 24, fraction dropped: 8640 gives 720,
// -13 gives -1 and BiD 48 gives 2. The second column of a pair lies 3 above the first and the next
// pair 1000 above, so 1100, 2100, 2103 and 3103 fill [A], [C], [D] and [F], and H2 starts 4000
// above H1. The 999 in 1103 and 1118 would print as 83 if the omitted column leaked through.
const TParamRecordList kRecords = {
    Text(5, "YJ4A000001", 12),
    R(83, 0x0022002D), R(86, 2),
    Text(10, "R10", 24), Text(11, "R11", 24), Text(14, "R14", 24),
    // UniD 320 VSD1 -#1-: column [B] (1103) is never shown; H2 one value.
    R(1100, 24), R(1103, 999), R(2100, -12), R(2103, 36), R(3103, 8640), R(4100, 0), R(1112, 120),
    R(5100, 12),
    // UniD 380 VSD3 -#1- H1 without its tail.
    R(1000, -24),
    // BiD: 320 VSD1 -#1- with its first offset byte only; 380 VSD3 -#1- offsets alone.
    R(1130, 48), R(2130, -24), {1124, {0xFE}}, {1024, {0x05}}, {2024, {0x80}},
    // Ccw 320 VSD1 H1 -#1-; 320 VSD4 H2 -#3- at its last column.
    R(1115, 120), R(1118, 999), R(2115, -13), R(8070, -12),
    R(19, 0), R(20, 12345), R(22, 5),
    R(89, 1), R(100, 0), {521, {3}},
    {201, {0x00, 0xA5}}, {205, {0x03, 0xE8}}, R(200, 52000),
    {273, {0x12, 0x34}}, R(278, -1), {279, {0xFF, 0xFF}},
};

// Rows are first filled with their missing-value text and then overwritten by index, so a change
// to the row count or loop order also moves the fixed indexes below.
TLines Listing()
{
    // Record 83 packs both VR values: 0x0022 is 34 for Edge and 0x002D is 45 for Rear. Gain 2 has
    // only bit 1 set, which gives Edge H and Rear L. Slot 4 reads rank record 10 + 4, and record
    // 11 must not appear.
    TLines lines = {
        "Rear VR               =  45     GAIN =   L",
        "Edge VR               =  34     GAIN =   H",
        "Head Rank1            = R10",
        "Head Rank2            = R14",
        kIndent + " [A]    [C]    [D]    [E]    [F]    [G]    [H]    Adj1",
    };
    const char* const groups[] = {"320 VSD1", "380 VSD3", "320 VSD4"};
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const char* group : groups)
            for (const char* head : {"H1", "H2"})
                lines.push_back(std::string("UniD ") + group + " " + head + " " + row + " = " +
                                (head[1] == '1' ? kMissingUniDH1 : kMissingUniDH2));
    // A stored zero (4100) prints 0 while the absent 3100 and 4103 print question marks, so the
    // two stay distinct.
    lines[5] = "UniD 320 VSD1 H1 -#1- =    2     -1      3   ????    720      0   ????     10   ";
    // Adj1 belongs to H1 alone: H2 has dashes there, whereas an H1 row without its tail record has
    // question marks.
    lines[6] = "UniD 320 VSD1 H2 -#1- =    1   ????   ????   ????   ????   ????   ????    -- ";
    lines[7] = "UniD 380 VSD3 H1 -#1- =   -2   ????   ????   ????   ????   ????   ????   ????";
    lines.push_back(kBiDOffsetHeadLine);
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const char* group : groups)
            lines.push_back(std::string("BiD  ") + group + "    " + row + " = " + kMissingBiDWithOffsets);
    // Offset bytes are signed, so 0xFE is -2; the absent second offset leaves blanks, not question
    // marks.
    lines[24] = "BiD  320 VSD1    -#1- =    2     -1     -2  ";
    lines[25] = "BiD  380 VSD3    -#1- = ****   ****      5   -128";
    lines.push_back(kIndent + " [A]    [C]    [D]    [E]    [F]    [G]    [H]   ");
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const char* group : groups)
            for (const char* head : {"H1", "H2"})
                lines.push_back(std::string("Ccw  ") + group + " " + head + " " + row + " = " + kMissingCcw);
    lines[34] = "Ccw  320 VSD1 H1 -#1- =   10     -1   ????   ????   ????   ????   ????   ";
    lines[51] = "Ccw  320 VSD4 H2 -#3- = ????   ????   ????   ????   ????   ????     -1   ";
    // Margins are thousandths of a millimetre cut to two decimals, so 12345 gives 12.34; the top
    // margin adds 25000 first. One record is enough for a servo set to print, with zeros for the
    // rest. The wc of -1 in record 278 prints as 0.
    const TLines closing = {
        "Top Margin            = 25.00mm",
        "Bottom Margin         = 12.34mm",
        "Side Margin           = 0.00mm",
        "Company Code          = under construction",
        "Nozzle Check Mode     = Simple",
        "Periodic Clean        = Off",
        "Cleaning Type         = unknown",
        "                          gp      gi     glpf   scale     wc",
        "Servo 320 Cw          = 0x00a5  0x0000       0    1000    52000",
        "Servo 320 Ccw         = " + kMissingServo,
        "Servo 380 Cw          = 0x1234  0x0000       0       0       0",
        "Servo 380 Ccw         = 0xffff  0x0000       0       0       0",
    };
    lines.insert(lines.end(), closing.begin(), closing.end());
    return lines;
}

TEST(AdjustFamily86, ListsTheWholeTable)
{
    TAdjustListFixture f;
    const TLines expected = Listing();
    ASSERT_EQ(expected.size(), 64u);
    EXPECT_EQ(f.List("IWL-7593Q", kRecords), expected);
    EXPECT_TRUE(f.listed);

    // The model "unknown" with a code-86 printer's set lists the same.
    f.page.ModelName = "IWL-7593Q";
    EXPECT_EQ(f.List(*f.ini.FindModel("unknown"), kRecords), expected);
}

TEST(AdjustFamily86, VrLinesNeedBothRecords)
{
    const TLines expected = Listing();
    for (const int dropped : {83, 86}) {
        TAdjustListFixture f;
        EXPECT_EQ(f.List("IWL-7593Q", WithRecords(kRecords, {}, {dropped})), TLines(expected.begin() + 2, expected.end()))
            << dropped;
    }
}

TEST(AdjustFamily86, OddRecords)
{
    // A case's records go in front of the base ones and the first of an ID wins. The margin case
    // gives -25500 + 25000 = -500, which must keep its sign although the whole part is 0.
    const TAdjustLineCase cases[] = {
        {"top margin below its offset", {R(19, -25500)}, "Top Margin", "Top Margin            = -0.50mm"},
        {"nozzle check 0", {R(89, 0)}, "Nozzle Check", "Nozzle Check Mode     = Normal"},
        {"periodic clean 2", {R(100, 2)}, "Periodic Clean", "Periodic Clean        = unknown"},
        {"cleaning type 1", {{521, {1}}}, "Cleaning Type", "Cleaning Type         = Type A"},
        {"cleaning type with 4 bytes", {R(521, 1)}, "Cleaning Type", "Cleaning Type         = "},
        {"offset byte with 2 bytes", {{1124, {0x00, 0xFE}}}, "BiD  320 VSD1    -#1-",
         "BiD  320 VSD1    -#1- =    2     -1    "},
    };
    ExpectLineCases("IWL-7593Q", kRecords, cases, 64u);
}

TEST(AdjustFamily86, ColumnCounts)
{
    struct TCase {
        const char* columns;
        std::string uniDHead, uniDH1, ccwH1;
    };
    // The count includes the omitted [B], so 4 gives three cells. UniD and Ccw cells come from
    // whole pairs: with 1 or 0 columns only the Adj1 value remains.
    const TCase cases[] = {
        {"4", kIndent + " [A]    [C]    [D]    Adj1", "   2     -1      3     10   ", "  10     -1   ????   "},
        {"1", kIndent + " [A]    Adj1", "  10   ", ""},
        {"0", kIndent + " Adj1", "  10   ", ""},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        // Mask 17 has bits 0 and 4 set, which keeps both head rank lines and so the total of 64.
        const TLines lines = f.List(Model(86, c.columns, "2", "17"), kRecords);
        ASSERT_EQ(lines.size(), 64u) << c.columns;
        EXPECT_EQ(lines[4], c.uniDHead) << c.columns;
        EXPECT_EQ(lines[5], "UniD 320 VSD1 H1 -#1- = " + c.uniDH1) << c.columns;
        EXPECT_EQ(lines[34], "Ccw  320 VSD1 H1 -#1- = " + c.ccwH1) << c.columns;
    }
}

}  // namespace AdjustFamily86Test
