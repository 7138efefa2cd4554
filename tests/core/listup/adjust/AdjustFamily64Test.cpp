// The adjustment listing of model codes 64, 81 and 85 through the dispatch by
// model code, on the built-in model rows (eight columns, head-rank mask 15):
// the skeleton of an empty set, a listing with values in every kind of line,
// the speed selector, head ranks and column counts.
#include "AdjustListFixture.h"

namespace AdjustFamily64Test {

const std::string kIndent(23, ' ');
const std::string kMissing7 = "????   ????   ????   ????   ????   ????   ????   ";

// The lines of a set without any of the family's records, with the second speed named `second`:
// marker cells in every table line, empty settings and zero servo gains.
TLines Skeleton(const std::string& second)
{
    TLines lines = {kIndent + " [A]    [B]    [D]    [E]    [F]    [G]    [H]    Adj1"};
    const std::string speeds[] = {"320", second};
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const std::string& speed : speeds)
            for (const char* mode : {"VSD1", "VSD3", "VSD4"})
                for (const char* head : {"H1", "H2", "H3", "H4"})
                    lines.push_back("UniD " + speed + " " + mode + " " + head + " " + row + " = " + kMissing7 +
                                    (head[1] == '1' ? " -- " : "????"));
    lines.push_back(kIndent + " [H1]   [H2]   [H3]   [H4]");
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const std::string& speed : speeds)
            for (const char* mode : {"VSD1", "VSD3", "VSD4"})
                lines.push_back("BiD  " + speed + " " + mode + "    " + row + " = ****   ****   ****   ****   ");
    lines.push_back(kIndent + " [A]    [B]    [D]    [E]    [F]    [G]    [H]   ");
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const std::string& speed : speeds)
            for (const char* mode : {"VSD1", "VSD3", "VSD4"})
                for (const char* head : {"H1", "H2", "H3", "H4"})
                    lines.push_back("Ccw  " + speed + " " + mode + " " + head + " " + row + " = " + kMissing7);
    const std::string zero = "0x0000  0x0000       0       0       0";
    return Join({lines,
                 {"Top Margin            = ", "Bottom Margin         = ", "Side Margin           = ",
                  "Company Code          = under construction", "Nozzle Check Mode     = ",
                  "Periodic Clean        = ", "Cleaning Type         = ",
                  "                          gp      gi     glpf   scale     wc", "Servo 320 Cw          = " + zero,
                  "Servo 320 Ccw         = " + zero, "Servo " + second + " Cw          = " + zero,
                  "Servo " + second + " Ccw         = " + zero}});
}

TEST(AdjustFamily64, EmptySetSkeleton)
{
    const TLines skeleton = Skeleton("460");
    ASSERT_EQ(skeleton.size(), 177u);
    TAdjustListFixture f;
    for (const char* model : {"KX-8357DR", "KX-8357DRN", "KX-8357DRL"}) {
        EXPECT_EQ(f.List(model, {}), skeleton) << model;
        EXPECT_TRUE(f.listed) << model;
    }
}

// The records of one listing: VR, three of four head ranks, a value in each table, margins,
// maintenance and servo gains.
const TParamRecordList kRecords = {
    Text(5, "VD3A000001", 12), Bytes(83, {0x01, 0x02, 0x03, 0x04}), R(86, 2),
    Text(10, "R10", 24), Text(11, "07878403E5B5DUTTVXWTTL05", 24), Text(13, "R13", 24),
    // UniD 320 VSD1 -#1-: H1 from 40100 (column 2, 41100, is never shown), H2 from 44100 with Adj1.
    R(40100, 288), R(41100, 12), R(41103, -144), R(43103, 8640), R(44100, 12), R(44112, 120),
    // UniD of the second speed, VSD3 H4 -#2-; its Adj1 of another size.
    R(52501, -13), R16(52513, 1),
    // BiD 320 VSD1 -#1- over the four heads, and second speed VSD4 -#3- head 4.
    R(40130, 480), R(48130, -24), R(52582, 300),
    // Ccw 320 VSD1 H4 -#3-, second speed VSD1 H1 -#1-.
    R(52117, 36), R(40715, 11), R(40718, -12),
    R(19, -25000), R(20, 5000), R(22, 999), R(89, 1), R(100, 0), Bytes(521, {2}),
    Bytes(248, {0x80, 0x00, 0x00, 0x00}), R16(249, 0xFFFF), R(200, 1500), R16(201, 0x0190),
};

// The skeleton with the lines these records fill.
TLines Listing(const std::string& second)
{
    TLines lines = Skeleton(second);
    const auto set = [&](const std::string& label, const std::string& cells) {
        const size_t at = IndexOfLineStarting(lines, label);
        ASSERT_LT(at, lines.size()) << label;
        lines[at] = label + cells;
    };
    set("UniD 320 VSD1 H1 -#1- = ", "  24   ????    -12   ????   ????   ????    720    -- ");
    set("UniD 320 VSD1 H2 -#1- = ", "   1   ????   ????   ????   ????   ????   ????     10   ");
    set("UniD " + second + " VSD3 H4 -#2- = ", "  -1   ????   ????   ????   ????   ????   ????   ????");
    set("BiD  320 VSD1    -#1- = ", "  20   ****     -1   ****   ");
    set("BiD  " + second + " VSD4    -#3- = ", "****   ****   ****     12   ");
    set("Ccw  320 VSD1 H4 -#3- = ", "   3   ????   ????   ????   ????   ????   ????   ");
    set("Ccw  " + second + " VSD1 H1 -#1- = ", "   0     -1   ????   ????   ????   ????   ????   ");
    set("Top Margin            = ", "0.00mm");
    set("Bottom Margin         = ", "5.00mm");
    set("Side Margin           = ", "0.99mm");
    set("Nozzle Check Mode     = ", "Simple");
    set("Periodic Clean        = ", "Off");
    set("Cleaning Type         = ", "Type B");
    set("Servo 320 Cw          = ", "0x0190  0x0000       0       0    1500");
    set("Servo " + second + " Cw          = ", "0xffff  0x0000       0       0       0");
    return Join({{"Rear VR               =   4     GAIN =   L", "Edge VR               =   2     GAIN =   H",
                  "Head1 Rank            = R10", "Head2 Rank            = 07878403E5B5DUTTVXWTTL05 >>> Default(HQ-B24)",
                  "Head4 Rank            = R13"},
                 lines});
}

TEST(AdjustFamily64, ListingAndSpeedSelector)
{
    struct TCase {
        const char* what;
        TParamRecordList put;
        const char* second;
    };
    const TCase cases[] = {
        {"selector 3", {R(81, 3)}, "240"},
        {"selector 2", {R(81, 2)}, "460"},
        {"selector missing", {}, "460"},
        {"selector of 1 byte", {Bytes(81, {3})}, "460"},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TLines expected = Listing(c.second);
        ASSERT_EQ(expected.size(), 182u);
        for (const char* model : {"KX-8357DR", "KX-8357DRN", "KX-8357DRL"})
            EXPECT_EQ(f.List(model, WithRecords(kRecords, c.put)), expected) << c.what << " " << model;
    }
}

TEST(AdjustFamily64, VrAndHeadRanks)
{
    struct TCase {
        const char* what;
        const char* mask;
        std::vector<int> drop;
        TLines opening;  // up to the UniD head line
    };
    const TCase cases[] = {
        {"gain record missing", "15", {86},
         {"Head1 Rank            = R10", "Head2 Rank            = 07878403E5B5DUTTVXWTTL05 >>> Default(HQ-B24)",
          "Head4 Rank            = R13"}},
        {"mask 0", "0", {}, {"Rear VR               =   4     GAIN =   L", "Edge VR               =   2     GAIN =   H"}},
        {"mask 9, one record missing", "9", {10}, {"Rear VR               =   4     GAIN =   L",
                                                   "Edge VR               =   2     GAIN =   H",
                                                   "Head4 Rank            = R13"}},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TLines lines = f.List(Model(64, "8", "4", c.mask), WithRecords(kRecords, {}, c.drop));
        const size_t head = IndexOfLineStarting(lines, kIndent);
        EXPECT_EQ(TLines(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(head)), c.opening) << c.what;
        EXPECT_EQ(lines.size(), head + 177) << c.what;
    }
}

TEST(AdjustFamily64, ColumnCounts)
{
    struct TCase {
        const char* columns;
        std::string uniDHead, ccwHead;
        std::string h1, h2, ccw;  // the cells of UniD 320 VSD1 H1 and H2 -#1-, Ccw 320 VSD1 H1 -#1-
    };
    const TCase cases[] = {
        {"0", kIndent + " Adj1", kIndent, " -- ", "  10   ", ""},
        {"x", kIndent + " Adj1", kIndent, " -- ", "  10   ", ""},
        {"2", kIndent + " [A]    [B]    Adj1", kIndent + " [A]    [B]   ", "  24   ????    -- ", "   1   ????     10   ",
         "????   ????   "},
        {"4", kIndent + " [A]    [B]    [D]    Adj1", kIndent + " [A]    [B]    [D]   ",
         "  24   ????    -12    -- ", "   1   ????   ????     10   ", "????   ????   ????   "},
        // Past the eight column heads the count stops at eight.
        {"12", kIndent + " [A]    [B]    [D]    [E]    [F]    [G]    [H]    Adj1",
         kIndent + " [A]    [B]    [D]    [E]    [F]    [G]    [H]   ",
         "  24   ????    -12   ????   ????   ????    720    -- ",
         "   1   ????   ????   ????   ????   ????   ????     10   ", kMissing7},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TLines lines = f.List(Model(85, c.columns, "4", "0"), kRecords);
        ASSERT_EQ(lines.size(), 179u) << c.columns;
        EXPECT_EQ(lines[2], c.uniDHead) << c.columns;
        EXPECT_EQ(lines[3], "UniD 320 VSD1 H1 -#1- = " + c.h1) << c.columns;
        EXPECT_EQ(lines[4], "UniD 320 VSD1 H2 -#1- = " + c.h2) << c.columns;
        EXPECT_EQ(From(lines, "BiD  320 VSD1    -#1-", 1)[0], "BiD  320 VSD1    -#1- =   20   ****     -1   ****   ")
            << c.columns;
        const TLines ccw = From(lines, "Ccw", 1);
        EXPECT_EQ(ccw[0], "Ccw  320 VSD1 H1 -#1- = " + c.ccw) << c.columns;
        EXPECT_EQ(lines[IndexOfLineStarting(lines, "Ccw") - 1], c.ccwHead) << c.columns;
    }
}

}  // namespace AdjustFamily64Test
