#include "AdjustTwoHeadListing.h"

#include "listup/adjust/AdjustFamilies.h"

#include <algorithm>

namespace AdjustFamily68Test {

const std::string kIndent(23, ' ');

const TParamRecordList kRecords = {
    Text(5, "VP4A000001", 12),
    Text(400, "1.01", 6),  // no line depends on it
    R(83, 0x00FF0080),
    R(86, 1),
    Text(10, "AB12", 24),
    R(159, 150),
    // UniD 320 VSD2 -#1-: H1 columns 0, 1, 3 and the tail; H2 column 1 stored with 2 bytes.
    R(1600, 288), R(1603, -144), R(2603, 0), R(1612, 120),
    R(5600, 60), {5603, {0, 60}}, R(6603, -30),
    // Row -#2- lies 2 above row -#1-.
    R(1602, 8640), R(1614, -864),
    R(1630, 480), R(2630, -100),
    {1632, {0, 1}}, R(2632, -24),
    R(1615, 8640), R(1617, 12), R(5617, 24),
    // One value in each further mode group.
    R(5002, 96), R(1065, 8640), R(2182, 480), R(1212, 12), R(8270, -12),
    R(20, 5000), R(22, 12345),
    R(89, 0), R(100, 1), {521, {3}}, R(510, 0),
    R(278, -1), {279, {0xFF, 0xFF}},
};

const TLines kListing = {
    "Rear VR               = 128     GAIN =   H",
    "Edge VR               = 255     GAIN =   L",
    "Head Rank1            = AB12",
    "Head Rank2            = ",
    "Maint. Unit Adjust    = +1.50mm",
    kIndent + " [A]    [B]    [D]    [E]    [F]    [G]    [H]    Adj1",
    "UniD 320 VSD2 H1 -#1- =   24    -12      0   ????   ????   ????   ????     10   ",
    "UniD 320 VSD2 H2 -#1- =    5   ????     -2   ????   ????   ????   ????    -- ",
    "UniD 320 VSD3 H1 -#1- = " + kMissingUniDH1,
    "UniD 320 VSD3 H2 -#1- = " + kMissingUniDH2,
    "UniD 320 VSD4 H1 -#1- = " + kMissingUniDH1,
    "UniD 320 VSD4 H2 -#1- = " + kMissingUniDH2,
    "UniD 400 VSD2 H1 -#1- = " + kMissingUniDH1,
    "UniD 400 VSD2 H2 -#1- = " + kMissingUniDH2,
    "UniD 400 VSD3 H1 -#1- = ????   ????   ????   ????   ????   ????   ????      1   ",
    "UniD 400 VSD3 H2 -#1- = " + kMissingUniDH2,
    "UniD 400 VSD4 H1 -#1- = " + kMissingUniDH1,
    "UniD 400 VSD4 H2 -#1- = " + kMissingUniDH2,
    "UniD 320 VSD2 H1 -#2- =  720   ????   ????   ????   ????   ????   ????    -72   ",
    "UniD 320 VSD2 H2 -#2- = " + kMissingUniDH2,
    "UniD 320 VSD3 H1 -#2- = " + kMissingUniDH1,
    "UniD 320 VSD3 H2 -#2- =    8   ????   ????   ????   ????   ????   ????    -- ",
    "UniD 320 VSD4 H1 -#2- = " + kMissingUniDH1,
    "UniD 320 VSD4 H2 -#2- = " + kMissingUniDH2,
    "UniD 400 VSD2 H1 -#2- = " + kMissingUniDH1,
    "UniD 400 VSD2 H2 -#2- = " + kMissingUniDH2,
    "UniD 400 VSD3 H1 -#2- = " + kMissingUniDH1,
    "UniD 400 VSD3 H2 -#2- = " + kMissingUniDH2,
    "UniD 400 VSD4 H1 -#2- = " + kMissingUniDH1,
    "UniD 400 VSD4 H2 -#2- = " + kMissingUniDH2,
    kIndent + " [H1]   [H2]",
    "BiD  320 VSD2    -#1- =   20     -4  ",
    "BiD  320 VSD3    -#1- = " + kMissingBiD,
    "BiD  320 VSD4    -#1- = " + kMissingBiD,
    "BiD  400 VSD2    -#1- = " + kMissingBiD,
    "BiD  400 VSD3    -#1- = " + kMissingBiD,
    "BiD  400 VSD4    -#1- = " + kMissingBiD,
    "BiD  320 VSD2    -#2- = ****     -1  ",
    "BiD  320 VSD3    -#2- = " + kMissingBiD,
    "BiD  320 VSD4    -#2- = " + kMissingBiD,
    "BiD  400 VSD2    -#2- = ****     20  ",
    "BiD  400 VSD3    -#2- = " + kMissingBiD,
    "BiD  400 VSD4    -#2- = " + kMissingBiD,
    kIndent + " [A]    [B]    [D]    [E]    [F]    [G]    [H]   ",
    "Ccw  320 VSD2 H1 -#1- =  720   ????   ????   ????   ????   ????   ????   ",
    "Ccw  320 VSD2 H2 -#1- = " + kMissingCcw,
    "Ccw  320 VSD3 H1 -#1- = " + kMissingCcw,
    "Ccw  320 VSD3 H2 -#1- = " + kMissingCcw,
    "Ccw  320 VSD4 H1 -#1- =  720   ????   ????   ????   ????   ????   ????   ",
    "Ccw  320 VSD4 H2 -#1- = " + kMissingCcw,
    "Ccw  400 VSD2 H1 -#1- = " + kMissingCcw,
    "Ccw  400 VSD2 H2 -#1- = " + kMissingCcw,
    "Ccw  400 VSD3 H1 -#1- = " + kMissingCcw,
    "Ccw  400 VSD3 H2 -#1- = " + kMissingCcw,
    "Ccw  400 VSD4 H1 -#1- = " + kMissingCcw,
    "Ccw  400 VSD4 H2 -#1- = " + kMissingCcw,
    "Ccw  320 VSD2 H1 -#2- =    1   ????   ????   ????   ????   ????   ????   ",
    "Ccw  320 VSD2 H2 -#2- =    2   ????   ????   ????   ????   ????   ????   ",
    "Ccw  320 VSD3 H1 -#2- = " + kMissingCcw,
    "Ccw  320 VSD3 H2 -#2- = " + kMissingCcw,
    "Ccw  320 VSD4 H1 -#2- = " + kMissingCcw,
    "Ccw  320 VSD4 H2 -#2- = " + kMissingCcw,
    "Ccw  400 VSD2 H1 -#2- = " + kMissingCcw,
    "Ccw  400 VSD2 H2 -#2- = " + kMissingCcw,
    "Ccw  400 VSD3 H1 -#2- = " + kMissingCcw,
    "Ccw  400 VSD3 H2 -#2- = " + kMissingCcw,
    "Ccw  400 VSD4 H1 -#2- = " + kMissingCcw,
    "Ccw  400 VSD4 H2 -#2- = ????   ????   ????   ????   ????   ????     -1   ",
    "Top Margin            = ",
    "Bottom Margin         = 5.00mm",
    "Side Margin           = 12.34mm",
    "Company Code          = under construction",
    "Nozzle Check Mode     = Normal",
    "Periodic Clean        = Auto",
    "Cleaning Type         = unknown",
    "Head Overheat         = On",
    "                          gp      gi     glpf   scale     wc",
    "Servo 320 Cw          = " + kMissingServo,
    "Servo 320 Ccw         = " + kMissingServo,
    "Servo 400 Cw          = " + kMissingServo,
    "Servo 400 Ccw         = 0xffff  0x0000       0       0       0",
};

TParamRecordList With(const TParamRecordList& put, const std::vector<int>& drop = {})
{
    return WithRecords(kRecords, put, drop);
}

// The line that starts with the label; "(none)" when there is none.
std::string LineOf(const TLines& lines, const std::string& label)
{
    const size_t i = IndexOfLineStarting(lines, label);
    return i < lines.size() ? lines[i] : "(none)";
}

TEST(AdjustFamily68, BothCodesListTheSameLines)
{
    ASSERT_EQ(kListing.size(), 79u + 2u);
    for (const char* model : {"KX-7552HG", "KX-7552HG4"}) {
        TAdjustListFixture f;
        EXPECT_EQ(f.List(model, kRecords), kListing) << model;
        EXPECT_TRUE(f.listed) << model;
    }
}

TEST(AdjustFamily68, WithoutVrAndHeadRanksTheListStartsAtTheMaintenanceUnit)
{
    TAdjustListFixture f;
    const TLines lines = f.List(Model(68, "8", "2", "0"), With({}, {86}));
    EXPECT_EQ(lines, TLines(kListing.begin() + 4, kListing.end()));
    EXPECT_EQ(lines.size(), 77u);
}

TEST(AdjustFamily68, MaintenanceUnitValues)
{
    const std::pair<int32_t, const char*> cases[] = {
        {150, "+1.50mm"}, {5, "+0.05mm"}, {0, "0.00mm"}, {-150, "-1.50mm"}, {-5, "-0.05mm"}, {12345, "+123.45mm"},
    };
    for (const auto& [value, text] : cases) {
        TAdjustListFixture f;
        EXPECT_EQ(f.List("KX-7552HG", With({R(159, value)}))[4], std::string("Maint. Unit Adjust    = ") + text);
    }
    TAdjustListFixture f;
    EXPECT_EQ(f.List("KX-7552HG", With({}, {159}))[4], "Maint. Unit Adjust    = ");
    EXPECT_EQ(f.List("KX-7552HG", With({{159, {0, 150}}}))[4], "Maint. Unit Adjust    = ");
}

TEST(AdjustFamily68, ColumnCounts)
{
    struct TCase {
        const char* columns;
        std::string uniDHead, uniDH1, uniDH2, ccwHead, ccwH1;
    };
    const TCase cases[] = {
        {"0", kIndent + " Adj1", "  10   ", " -- ", kIndent, ""},
        {"2", kIndent + " [A]    [B]    Adj1", "  24    -12     10   ", "   5   ????    -- ",
         kIndent + " [A]    [B]   ", " 720   ????   "},
        // An odd count has one head more than cells.
        {"5", kIndent + " [A]    [B]    [D]    [E]    Adj1", "  24    -12      0     10   ",
         "   5   ????     -2    -- ", kIndent + " [A]    [B]    [D]    [E]   ", " 720   ????   ????   "},
        // Past the eight heads the rows stop where the heads do.
        {"10", kListing[5], kListing[6].substr(24), kListing[7].substr(24), kListing[43], kListing[44].substr(24)},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TLines lines = f.List(Model(68, c.columns, "2", "17"), kRecords);
        ASSERT_EQ(lines.size(), kListing.size()) << c.columns;
        EXPECT_EQ(lines[5], c.uniDHead) << c.columns;
        EXPECT_EQ(lines[6], "UniD 320 VSD2 H1 -#1- = " + c.uniDH1) << c.columns;
        EXPECT_EQ(lines[7], "UniD 320 VSD2 H2 -#1- = " + c.uniDH2) << c.columns;
        EXPECT_EQ(lines[43], c.ccwHead) << c.columns;
        EXPECT_EQ(lines[44], "Ccw  320 VSD2 H1 -#1- = " + c.ccwH1) << c.columns;
    }
}

TEST(AdjustFamily68, OddRecords)
{
    struct TCase {
        const char* what;
        TParamRecordList put;
        std::string line;
    };
    const TCase cases[] = {
        {"top margin", {R(19, 12345)}, "Top Margin            = 37.34mm"},
        {"top margin below its offset", {R(19, -25500)}, "Top Margin            = -0.50mm"},
        {"side margin negative", {R(22, -1500)}, "Side Margin           = -1.50mm"},
        {"cleaning type 2", {{521, {2}}}, "Cleaning Type         = Type B"},
        {"head overheat 2", {R(510, 2)}, "Head Overheat         = unknown"},
        {"servo wc and gp", {R(200, 0x7FFFFFFF), {201, {0x12, 0x34}}, {204, {0xFF, 0xFF}}},
         "Servo 320 Cw          = 0x1234  0x0000    65535       0    2147483647"},
        {"BiD cells past four digits", {R(1630, 745654), R(2630, -745654)}, "BiD  320 VSD2    -#1- = 31068   -31068  "},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TLines lines = f.List("KX-7552HG", With(c.put));
        ASSERT_EQ(lines.size(), kListing.size()) << c.what;
        EXPECT_EQ(LineOf(lines, c.line.substr(0, 24)), c.line) << c.what;
    }
    // A head-rank text with a byte after its end: the conversion box, and the label alone.
    TBytes rank(24, 0);
    rank[0] = 'A';
    rank[2] = 'B';
    TAdjustListFixture f;
    EXPECT_EQ(LineOf(f.List("KX-7552HG", With({{10, rank}})), "Head Rank1"), "Head Rank1            = ");
    EXPECT_EQ(f.prompt.Boxes().size(), 1u);
}

}  // namespace AdjustFamily68Test
