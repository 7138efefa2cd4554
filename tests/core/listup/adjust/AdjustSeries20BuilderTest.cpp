// The series 20/21 listing through the series dispatch, on the built-in model
// rows (6 and 4 heads) and on hand-made column counts.
#include "AdjustListFixture.h"

#include <algorithm>

namespace AdjustSeries20BuilderTest {

const std::string kIndent(23, ' ');
const std::string kPairIndent(22, ' ');

// Five BiD lines of a group, every cell missing.
TLines MissingBiD(const std::string& prefix, const std::string& row)
{
    TLines lines;
    for (int k = 1; k <= 5; ++k)
        lines.push_back(prefix + "-#" + std::to_string(k) + "- = " + row);
    return lines;
}

TEST(AdjustSeries20Builder, SixHeadModelListsEveryLine)
{
    TAdjustListFixture f;
    const TParamRecordList records = {
        Bytes(10, {0x00, 0xF0}), Bytes(12, {0x00, 0xDC}),                      // head voltages 1 and 3
        R16(505, -100), R16(1005, 23), R16(1505, -23), R16(2005, 24), R16(3005, 0),  // BiD, head 5 missing
        R(1000, 0), R(1500, 0), R(2000, 0), R(2500, 0), R(3000, 0), R(1050, -24), R(1100, 23),
        R(29, 12345),                                                          // side margin 27 missing
        Bytes(38, {25}), Bytes(39, {0}), Bytes(40, {0xEC}), Bytes(37, {37}),   // temperatures in C
        Bytes(95, {1}), Bytes(96, {2}),
        R16(85, 0x01A0), R16(87, 300), R(84, -1),
        Bytes(131, {1}), R(133, 1), R16(134, 300),
    };
    TLines expected = {
        "Head Voltage 1       = 240V",
        "Head Voltage 3       = 220V",
        kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ",
        "BiD-Qlty  1pass -#1- =   -4     0     0     1  ****     0  ",
    };
    const std::string missing6 = "****  ****  ****  ****  ****  ****  ";
    for (int k = 2; k <= 5; ++k)
        expected.push_back("BiD-Qlty  1pass -#" + std::to_string(k) + "- = " + missing6);
    for (const char* group : {"BiD-Qlty  2pass ", "BiD-Spd   1pass ", "BiD-Spd   2pass "})
        for (const std::string& line : MissingBiD(group, missing6))
            expected.push_back(line);
    const TLines tail = {
        kPairIndent + " [1-2] [1-3] [1-4] [1-5] [1-6]",
        "UniD-Qlty 1pass      = 4762  9524  14286  19048  23810  ",
        "UniD-Qlty 2pass      = 4761  ****  ****  ****  ****  ",
        "UniD-Spd  1pass      = 4762  ****  ****  ****  ****  ",
        "UniD-Spd  2pass      = ****  ****  ****  ****  ****  ",
        "Band Step            = 12.34mm",
        "Side Margin          = ",
        "Head Temp 1          = 25C",
        "Head Temp 3          = -20C",
        "SubTank Heater       = 37C",
        "CR2 Ovc. Check       = Set",
        "PF2 Ovc. Check       = Reset",
        "Servo Qlty-Cw  gp    = 0x01A0", "Servo Qlty-Cw  gi    = 0x", "Servo Qlty-Cw  glpf  = 300",
        "Servo Qlty-Cw  scale = ", "Servo Qlty-Cw  wc    = 4294967295",
        "Servo Qlty-Ccw gp    = 0x", "Servo Qlty-Ccw gi    = 0x", "Servo Qlty-Ccw glpf  = ",
        "Servo Qlty-Ccw scale = ", "Servo Qlty-Ccw wc    = ",
        "Servo Spd-Cw   gp    = 0x", "Servo Spd-Cw   gi    = 0x", "Servo Spd-Cw   glpf  = ",
        "Servo Spd-Cw   scale = ", "Servo Spd-Cw   wc    = ",
        "Servo Spd-Ccw  gp    = 0x", "Servo Spd-Ccw  gi    = 0x", "Servo Spd-Ccw  glpf  = ",
        "Servo Spd-Ccw  scale = ", "Servo Spd-Ccw  wc    = ",
        "Np    Qlty-Cw  gp    = 0x", "Np    Qlty-Cw  gi    = 0x", "Np    Qlty-Cw  glpf  = ",
        "Np    Qlty-Cw  scale = ", "Np    Qlty-Cw  wc    = ",
        "Np    Qlty-Ccw gp    = 0x", "Np    Qlty-Ccw gi    = 0x", "Np    Qlty-Ccw glpf  = ",
        "Np    Qlty-Ccw scale = ", "Np    Qlty-Ccw wc    = ",
        "Np    Spd-Cw   gp    = 0x", "Np    Spd-Cw   gi    = 0x", "Np    Spd-Cw   glpf  = ",
        "Np    Spd-Cw   scale = ", "Np    Spd-Cw   wc    = ",
        "Np    Spd-Ccw  gp    = 0x", "Np    Spd-Ccw  gi    = 0x", "Np    Spd-Ccw  glpf  = ",
        "Np    Spd-Ccw  scale = ", "Np    Spd-Ccw  wc    = ",
        "Idle           gp    = 0x", "Idle           gi    = 0x", "Idle           glpf  = ",
        "Idle           scale = ", "Idle           wc    = ",
        "Return Flush         = Set",
        "UniD Print           = Cw",
        "Adjust Feed          = On",
        "Print Flush Shot     = 300Shot",
        "SerialNo. Print      = Off",
    };
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(f.ListSeries("OQ-8368ZR", records), expected);
    EXPECT_TRUE(f.listed);
    // A series-21 model lists the same lines.
    EXPECT_EQ(f.ListSeries("CZ-8319CG", records), expected);
}

TEST(AdjustSeries20Builder, ColumnCountsShapeTheHeadGroups)
{
    // The first BiD row reads 505 + 500h and the first UniD row 1000 + 500i: each record holds
    // 24 times its ID / 5 (BiD) or 0 (UniD), so a cell tells which record fed it.
    TParamRecordList records;
    for (int h = 0; h < 8; ++h) {
        records.push_back(R16(static_cast<uint16_t>(505 + 500 * h), (505 + 500 * h) / 5 * 24));
        records.push_back(R(static_cast<uint16_t>(1000 + 500 * h), 0));
        records.push_back(Bytes(static_cast<uint16_t>(10 + h), {0, static_cast<uint8_t>(200 + h)}));
        records.push_back(Bytes(static_cast<uint16_t>(38 + h), {static_cast<uint8_t>(30 + h)}));
    }
    struct TCase {
        const char* what;
        TModelData model;
        TLines heads;  // head voltages, BiD head line, first BiD line
        TLines unid;   // UniD head line, first UniD line
        size_t temperatures;
    };
    TModelData one = Model(91, "1", "1", "1");
    TModelData none = Model(91, "0", "0", "0");
    TModelData eight = Model(91, "8", "8", "1");  // more heads than the labels: six listed
    const TCase cases[] = {
        {"4 heads, a real row", TableModel("OQ-8560ZR"),
         {"Head Voltage 1       = 200V", "Head Voltage 2       = 201V", "Head Voltage 3       = 202V",
          "Head Voltage 4       = 203V", kIndent + " [1]   [2]   [3]   [4]  ",
          "BiD-Qlty  1pass -#1- =  101   201   301   401  "},
         {kPairIndent + " [1-2] [1-3] [1-4]", "UniD-Qlty 1pass      = 4762  9524  14286  "}, 4},
        {"1 head", one,
         {"Head Voltage 1       = 200V", kIndent + " [1]  ", "BiD-Qlty  1pass -#1- =  101  "},
         {kPairIndent, "UniD-Qlty 1pass      = "}, 1},
        {"no head", none, {kIndent, "BiD-Qlty  1pass -#1- = "}, {kPairIndent, "UniD-Qlty 1pass      = "}, 0},
        {"8 columns", eight,
         {"Head Voltage 1       = 200V", "Head Voltage 2       = 201V", "Head Voltage 3       = 202V",
          "Head Voltage 4       = 203V", "Head Voltage 5       = 204V", "Head Voltage 6       = 205V",
          kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ",
          "BiD-Qlty  1pass -#1- =  101   201   301   401   501   601  "},
         {kPairIndent + " [1-2] [1-3] [1-4] [1-5] [1-6]",
          "UniD-Qlty 1pass      = 4762  9524  14286  19048  23810  "}, 6},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TLines lines = f.ListSeries(c.model, "OQ-8368ZR", "OQ-8368ZR", records);
        EXPECT_EQ(TLines(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(c.heads.size())), c.heads) << c.what;
        const auto unid = std::find(lines.begin(), lines.end(), c.unid[1]);
        ASSERT_NE(unid, lines.end()) << c.what;
        EXPECT_EQ(*(unid - 1), c.unid[0]) << c.what;
        const auto temps = std::count_if(lines.begin(), lines.end(),
                                         [](const std::string& l) { return l.rfind("Head Temp", 0) == 0; });
        EXPECT_EQ(static_cast<size_t>(temps), c.temperatures) << c.what;
        EXPECT_EQ(lines.back(), "SerialNo. Print      = Off") << c.what;
        EXPECT_EQ(lines.size(), c.heads.size() - 2 + 1 + 20 + 5 + 2 + c.temperatures + 2 + 45 + 5) << c.what;
    }
}

TEST(AdjustSeries20Builder, ValueTexts)
{
    const TAdjustLineCase cases[] = {
        {"band step 1009", {R(29, 1009)}, "Band Step", "Band Step            = 1.00mm"},
        {"band step 5", {R(29, 5)}, "Band Step", "Band Step            = 0.00mm"},
        {"band step 0", {R(29, 0)}, "Band Step", "Band Step            = 0.00mm"},
        {"band step missing", {}, "Band Step", "Band Step            = "},
        {"band step of another size", {R16(29, 5)}, "Band Step", "Band Step            = "},
        {"side margin above 2^31 reads unsigned", {R(27, INT32_MIN)}, "Side Margin",
         "Side Margin          = 2147483.64mm"},
        {"25 in Fahrenheit", {Bytes(30051, {1}), Bytes(38, {25})}, "Head Temp 1", "Head Temp 1          = 77F"},
        {"37 in Fahrenheit", {Bytes(30051, {7}), Bytes(38, {37})}, "Head Temp 1", "Head Temp 1          = 98F"},
        {"1 in Fahrenheit", {Bytes(30051, {1}), Bytes(38, {1})}, "Head Temp 1", "Head Temp 1          = 33F"},
        {"-20 in Fahrenheit", {Bytes(30051, {1}), Bytes(37, {0xEC})}, "SubTank", "SubTank Heater       = -4F"},
        {"unit 0 is Celsius", {Bytes(30051, {0}), Bytes(38, {37})}, "Head Temp 1", "Head Temp 1          = 37C"},
        {"unit of another size is Celsius", {R16(30051, 1), Bytes(38, {37})}, "Head Temp 1",
         "Head Temp 1          = 37C"},
        {"CR2 missing", {}, "CR2", "CR2 Ovc. Check       = Reset"},
        {"PF2 1", {Bytes(96, {1})}, "PF2", "PF2 Ovc. Check       = Set"},
        {"Adjust Feed 256", {R(133, 256)}, "Adjust Feed", "Adjust Feed          = Off"},
        {"UniD Print 1", {Bytes(132, {1})}, "UniD Print", "UniD Print           = Ccw"},
        {"Serial print 1", {Bytes(137, {1})}, "SerialNo.", "SerialNo. Print      = On"},
        {"flush shot missing", {}, "Print Flush", "Print Flush Shot     = Shot"},
        {"gi 00 0F", {R16(91, 0x000F)}, "Servo Qlty-Ccw gi", "Servo Qlty-Ccw gi    = 0x000F"},
        {"scale 65535", {R16(374, 0xFFFF)}, "Np    Spd-Ccw  scale", "Np    Spd-Ccw  scale = 65535"},
        {"Idle wc", {R(350, 1234)}, "Idle           wc", "Idle           wc    = 1234"},
    };
    for (const TAdjustLineCase& c : cases) {
        TAdjustListFixture f;
        EXPECT_EQ(From(f.ListSeries("OQ-6768ZR", c.records), c.prefix, 1), TLines{c.expected}) << c.what;
    }
}

TEST(AdjustSeries20Builder, ListsNothingWithoutTheListedModel)
{
    TAdjustListFixture f;
    // "unknown" selected and data of a model the map lacks.
    f.ini.CurrentModel = TableModel("unknown");
    f.page.ModelName = "OQ-ZZZ";
    EXPECT_FALSE(ListUpBySeries(f.page, 20, ADJUST_MODE_OPENED));
    // With the data's model in the map, its numbers count.
    EXPECT_EQ(From(f.ListSeries(TableModel("unknown"), "unknown", "OQ-8560ZR", {}), kIndent, 1),
              TLines{kIndent + " [1]   [2]   [3]   [4]  "});
}

}  // namespace AdjustSeries20BuilderTest
