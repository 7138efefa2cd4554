// The adjustment listing of family 2 through the dispatch by model code, on the
// built-in model rows (eight head channels, 24-byte head ranks): opening lines,
// the UniD and BiD tables of each kind of code, margins, modes and servo gains.
#include "AdjustListFixture.h"

namespace AdjustFamily2Test {

// Serial, firmware text and head rank; an alignment record holds 12 times its ID (a UniD cell
// shows the ID), a BiD record 24 times its ID (its cell shows the ID), and the BiD offset byte of
// ID i holds -(i % 100).
TParamRecordList AllRecords(const std::string& version = "2.08")
{
    TParamRecordList records = {Text(5, "ZA4C123456", 12), Text(400, version, 6), Text(10, "R10", 24)};
    for (int id = 1000; id < 5000; ++id) {
        const int inBlock = id % 50;
        if (inBlock >= 30 && inBlock < 33)
            records.push_back({static_cast<uint16_t>(id), {static_cast<uint8_t>(-(id % 100))}});
        else
            records.push_back(R(static_cast<uint16_t>(id), id * (inBlock >= 20 && inBlock < 23 ? 24 : 12)));
    }
    return records;
}

// The lines that start with prefix.
TLines Starting(const TLines& lines, const std::string& prefix)
{
    TLines found;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

const std::string kHeads = std::string(23, ' ') + " [1]    [2]    [3]    [4]   ";

TEST(AdjustFamily2, OpeningLines)
{
    const struct {
        const char* what;
        TParamRecordList records;
        TLines lines;
    } cases[] = {
        {"12 high, 42 low",
         {R(83, 0x002A000C), R(86, 1), Text(10, "R10", 24)},
         {"Rear VR               =  12     GAIN =   H", "Edge VR               =  42     GAIN =   L",
          "Head Rank             = R10"}},
        {"both settings 255", {R(83, -1), R(86, 0)},
         {"Rear VR               = 255     GAIN =   L", "Edge VR               = 255     GAIN =   L",
          "Head Rank             = "}},
        {"both gains high", {R(83, 0), R(86, 3)},
         {"Rear VR               =   0     GAIN =   H", "Edge VR               =   0     GAIN =   H",
          "Head Rank             = "}},
        {"VR missing", {R(86, 1), Text(10, "R10", 24)}, {"Head Rank             = R10"}},
        {"gain missing", {R(83, 1), Text(10, "R10", 24)}, {"Head Rank             = R10"}},
        {"gain of two bytes", {R(83, 1), {86, {0, 1}}}, {"Head Rank             = "}},
        {"no VR and no rank", {}, {"Head Rank             = "}},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const TLines lines = f.List("KX-7531", c.records);
        ASSERT_GT(lines.size(), c.lines.size()) << c.what;
        EXPECT_EQ(TLines(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(c.lines.size())), c.lines) << c.what;
        EXPECT_EQ(lines[c.lines.size()], kHeads) << c.what;
    }
}

// The 400 kind (no row -#3-) in full, then its labels with record 81 holding 3.
TEST(AdjustFamily2, UniDAndBiDTablesOfThe400Kind)
{
    const TLines uni = {
        "                        [1]    [2]    [3]    [4]   ",
        "UniD 320 VSD1 A  -#1- = 1100     --   3100   4100   ",
        "UniD 320 VSD1 B  -#1- = 1103   2103   3103   4103   ",
        "UniD 320 VSD1 A  -#2- = 1101     --   3101   4101   ",
        "UniD 320 VSD1 B  -#2- = 1104   2104   3104   4104   ",
        "UniD 320 VSD3 A  -#1- = 1000     --   3000   4000   ",
        "UniD 320 VSD3 B  -#1- = 1003   2003   3003   4003   ",
        "UniD 320 VSD3 A  -#2- = 1001     --   3001   4001   ",
        "UniD 320 VSD3 B  -#2- = 1004   2004   3004   4004   ",
        "UniD 320 VSD4 A  -#1- = 1050     --   3050   4050   ",
        "UniD 320 VSD4 B  -#1- = 1053   2053   3053   4053   ",
        "UniD 320 VSD4 A  -#2- = 1051     --   3051   4051   ",
        "UniD 320 VSD4 B  -#2- = 1054   2054   3054   4054   ",
        "UniD 400 VSD1 A  -#1- = 1650     --   3650   4650   ",
        "UniD 400 VSD1 B  -#1- = 1653   2653   3653   4653   ",
        "UniD 400 VSD1 A  -#2- = 1651     --   3651   4651   ",
        "UniD 400 VSD1 B  -#2- = 1654   2654   3654   4654   ",
        "UniD 400 VSD3 A  -#1- = 1200     --   3200   4200   ",
        "UniD 400 VSD3 B  -#1- = 1203   2203   3203   4203   ",
        "UniD 400 VSD3 A  -#2- = 1201     --   3201   4201   ",
        "UniD 400 VSD3 B  -#2- = 1204   2204   3204   4204   ",
        "UniD 400 VSD4 A  -#1- = 1250     --   3250   4250   ",
        "UniD 400 VSD4 B  -#1- = 1253   2253   3253   4253   ",
        "UniD 400 VSD4 A  -#2- = 1251     --   3251   4251   ",
        "UniD 400 VSD4 B  -#2- = 1254   2254   3254   4254   ",
    };
    const TLines bi = {
        "BiD  320 VSD1    -#1- = 1120  ",
        "BiD  320 VSD1    -#2- = 1121  ",
        "BiD  320 VSD3    -#1- = 1020  ",
        "BiD  320 VSD3    -#2- = 1021  ",
        "BiD  320 VSD4    -#1- = 1070  ",
        "BiD  320 VSD4    -#2- = 1071  ",
        "BiD  400 VSD1    -#1- = 1670  ",
        "BiD  400 VSD1    -#2- = 1671  ",
        "BiD  400 VSD3    -#1- = 1220  ",
        "BiD  400 VSD3    -#2- = 1221  ",
        "BiD  400 VSD4    -#1- = 1270  ",
        "BiD  400 VSD4    -#2- = 1271  ",
    };
    TAdjustListFixture f;
    const TLines lines = f.List("KX-4731", AllRecords());
    EXPECT_TRUE(f.listed);
    EXPECT_EQ(From(lines, kHeads, uni.size() + bi.size()), Join({uni, bi}));

    const TLines lines240 = f.List("KX-4731", WithRecords(AllRecords(), {R(81, 3)}));
    TLines uni240 = uni, bi240 = bi;
    for (std::string& line : uni240)
        if (line.find("UniD 400") == 0)
            line.replace(5, 3, "240");
    for (std::string& line : bi240)
        if (line.find("BiD  400") == 0)
            line.replace(5, 3, "240");
    EXPECT_EQ(From(lines240, kHeads, uni.size() + bi.size()), Join({uni240, bi240}));
}

// Code 2's BiD table: the "[Ofs]" head and an offset byte on every line of both sections.
TEST(AdjustFamily2, BiDTableWithOffsets)
{
    const TLines bi = {
        "                             [Ofs]",
        "BiD  320 VSD1    -#1- = 1120    -30",
        "BiD  320 VSD1    -#2- = 1121    -31",
        "BiD  320 VSD1    -#3- = 1122    -32",
        "BiD  320 VSD3    -#1- = 1020    -30",
        "BiD  320 VSD3    -#2- = 1021    -31",
        "BiD  320 VSD3    -#3- = 1022    -32",
        "BiD  320 VSD4    -#1- = 1070    -80",
        "BiD  320 VSD4    -#2- = 1071    -81",
        "BiD  320 VSD4    -#3- = 1072    -82",
        "BiD  460 VSD1    -#1- = 1720    -30",
        "BiD  460 VSD1    -#2- = 1721    -31",
        "BiD  460 VSD1    -#3- = 1722    -32",
        "BiD  460 VSD3    -#1- = 1520    -30",
        "BiD  460 VSD3    -#2- = 1521    -31",
        "BiD  460 VSD3    -#3- = 1522    -32",
        "BiD  460 VSD4    -#1- = 1570    -80",
        "BiD  460 VSD4    -#2- = 1571    -81",
        "BiD  460 VSD4    -#3- = 1572    -82",
    };
    TAdjustListFixture f;
    EXPECT_EQ(From(f.List("IWL-7563CG", AllRecords()), bi[0], bi.size()), bi);
}

TEST(AdjustFamily2, LineSetsOfEachCode)
{
    const struct {
        const char* model;
        size_t uni;
        size_t bi;  // the BiD lines, without code 2's head line
        const char* second;
        bool thirdRow;
    } cases[] = {
        {"IWL-7563CG", 36, 18, "460", true}, {"KX-7531D", 36, 18, "460", true},
        {"KX-8331D", 36, 18, "460", true},   {"KX-7533R", 36, 18, "460", true},
        {"KX-7531DR", 36, 18, "460", true},  {"KX-8331DR", 36, 18, "460", true},
        {"KX-7531", 24, 12, "460", false},   {"KX-7531R", 24, 12, "460", false},
        {"KX-4731", 24, 12, "400", false},   {"KX-4731R", 24, 12, "400", false},
        {"KX-4731RC", 24, 12, "400", false},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const TLines lines = f.List(c.model, AllRecords());
        const TLines uni = Join({Starting(lines, "UniD 320"), Starting(lines, std::string("UniD ") + c.second)});
        const TLines bi = Join({Starting(lines, "BiD  320"), Starting(lines, std::string("BiD  ") + c.second)});
        EXPECT_EQ(uni.size(), c.uni) << c.model;
        EXPECT_EQ(bi.size(), c.bi) << c.model;
        EXPECT_EQ(Starting(lines, std::string("UniD ") + c.second).size(), c.uni / 2) << c.model;
        EXPECT_EQ(Starting(lines, std::string("BiD  ") + c.second).size(), c.bi / 2) << c.model;
        EXPECT_EQ(Starting(lines, "UniD 320 VSD4 B  -#3- = 1055   2055   3055   4055   ").size(), c.thirdRow ? 1u : 0u)
            << c.model;
        // Every line of the tables in their order: the column heads, UniD, code 2's "[Ofs]", BiD.
        const TLines ofs = std::string(c.model) == "IWL-7563CG" ? TLines{std::string(29, ' ') + "[Ofs]"} : TLines{};
        EXPECT_EQ(From(lines, kHeads, 1 + c.uni + ofs.size() + c.bi), Join({{kHeads}, uni, ofs, bi})) << c.model;
    }
}

TEST(AdjustFamily2, UniDCells)
{
    const struct {
        const char* what;
        TParamRecordList records;
        std::string a;  // "UniD 320 VSD3 A  -#1- = " ... (records 1000, 2000, 3000, 4000)
        std::string b;  // "UniD 320 VSD3 B  -#1- = " ... (records 1003, 2003, 3003, 4003)
    } cases[] = {
        {"rounding toward zero",
         {R(1000, 25), R(2000, -25), R(3000, 12), R(4000, -12), R(1003, 11), R(2003, -11), R(3003, 120), R(4003, 8640)},
         "   2     --      1     -1   ", "   0      0     10    720   "},
        {"a wide number widens its column", {R(1000, -25), R(1003, -14808), R(2003, 24)}, "  -2   ",
         "-1234      2   "},
        {"column 2 of an A line shows -- whatever it holds; a missing column leaves no gap",
         {R(2000, 0), R(4000, 36), R(1003, 24), R(2003, -12), R(4003, -25)}, "  --      3   ", "   2     -1     -2   "},
        {"records of two bytes count as missing", {{1000, {0, 24}}, {1003, {0, 24}}, R(3003, 12)}, "", "   1   "},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const TLines lines = f.List("KX-7531", c.records);
        EXPECT_EQ(From(lines, "UniD 320 VSD3 A  -#1- = ", 2),
                  (TLines{"UniD 320 VSD3 A  -#1- = " + c.a, "UniD 320 VSD3 B  -#1- = " + c.b}))
            << c.what;
    }
}

TEST(AdjustFamily2, BiDCells)
{
    const struct {
        const char* what;
        TParamRecordList records;
        std::string line;
    } cases[] = {
        {"value and offset", {R(1120, 100), {1130, {0xFB}}}, "BiD  320 VSD1    -#1- =    4     -5"},
        {"offset missing", {R(1120, 100)}, "BiD  320 VSD1    -#1- =    4  "},
        {"value missing", {{1130, {0x80}}}, "BiD  320 VSD1    -#1- = ****   -128"},
        {"offset 7F", {R(1120, -23), {1130, {0x7F}}}, "BiD  320 VSD1    -#1- =    0    127"},
        {"offset 00", {R(1120, -24), {1130, {0x00}}}, "BiD  320 VSD1    -#1- =   -1      0"},
        {"offset of two bytes", {R(1120, -100), {1130, {0, 1}}}, "BiD  320 VSD1    -#1- =   -4  "},
        {"a wide value", {R(1120, 2400)}, "BiD  320 VSD1    -#1- =  100  "},
    };
    TAdjustListFixture f;
    for (const auto& c : cases)
        EXPECT_EQ(From(f.List("IWL-7563CG", c.records), "BiD  320 VSD1    -#1- = ", 1), TLines{c.line}) << c.what;
    // Other codes read no offset.
    EXPECT_EQ(From(f.List("KX-7531D", {R(1120, 100), {1130, {0xFB}}}), "BiD  320 VSD1    -#1- = ", 1),
              TLines{"BiD  320 VSD1    -#1- =    4  "});
}

// Margins, company code and the mode lines, up to the first servo line.
TLines Settings(TAdjustListFixture& f, const char* model, const TParamRecordList& records)
{
    return Between(f.List(model, records), "Top", "Servo");
}

TEST(AdjustFamily2, MarginsAndModes)
{
    TAdjustListFixture f;
    EXPECT_EQ(Settings(f, "IWL-7563CG", {R(19, 0), R(20, 1000), R(22, 15), R(89, 1), R(100, 2), {521, {2}}}),
              (TLines{"Top Margin            = 25.00mm", "Bottom Margin         = 1.00mm",
                      "Side Margin           = 0.01mm", "Company Code          = under construction",
                      "Nozzle Check Mode     = Simple", "Periodic Clean        = unknown",
                      "Cleaning Type         = Type B"}));
    EXPECT_EQ(Settings(f, "IWL-7563CG", {R(19, 1234), R(20, 12345), R(22, -1500), Text(400, "2.08", 6), R(122, 1),
                                         {521, {0, 1}}}),
              (TLines{"Top Margin            = 26.23mm", "Bottom Margin         = 12.34mm",
                      "Side Margin           = -1.50mm", "Company Code          = under construction",
                      "Nozzle Check Mode     = ", "Periodic Clean        = ", "Cleaning Type         = "}));

    // The periodic-clean and UniD-reflect lines by firmware for the other codes.
    const TParamRecordList modes = {R(100, 1), R(122, 0)};
    const TLines margins = {"Top Margin            = ", "Bottom Margin         = ", "Side Margin           = ",
                            "Company Code          = under construction"};
    const struct {
        const char* model;
        const char* version;  // nullptr: no record 400
        TLines modes;
    } cases[] = {
        {"KX-7531", "2.03", {}},
        {"KX-7531", "2.06", {"Periodic Clean        = Auto"}},
        {"KX-7531", "2.08", {"Periodic Clean        = Auto", "UniD Reflect          = Old"}},
        {"KX-7531", nullptr, {}},
        {"KX-7533R", "1.00", {"Periodic Clean        = Auto"}},
        {"KX-7533R", "2.08", {"Periodic Clean        = Auto"}},
        {"KX-4731RC", "2.10", {"Periodic Clean        = Auto", "UniD Reflect          = Old"}},
    };
    for (const auto& c : cases) {
        TParamRecordList records = modes;
        if (c.version)
            records.push_back(Text(400, c.version, 6));
        EXPECT_EQ(Settings(f, c.model, records), Join({margins, c.modes})) << c.model << " " << (c.version ? c.version : "-");
    }
}

TEST(AdjustFamily2, ServoGainSets)
{
    TAdjustListFixture f;
    const TLines lines = f.List("KX-7531", {{201, {0x01, 0xA2}}, R(200, -1), {204, {0xFF, 0xFF}}, {205, {0, 7}}});
    EXPECT_EQ(From(lines, "Servo 320", 20),
              (TLines{"Servo 320 Cw   gp     = 0x01A2", "Servo 320 Cw   gi     = 0x",
                      "Servo 320 Cw   glpf   = 65535", "Servo 320 Cw   scale  = 7",
                      "Servo 320 Cw   wc     = 4294967295", "Servo 320 Ccw  gp     = 0x",
                      "Servo 320 Ccw  gi     = 0x", "Servo 320 Ccw  glpf   = ", "Servo 320 Ccw  scale  = ",
                      "Servo 320 Ccw  wc     = ", "Servo 460 Cw   gp     = 0x", "Servo 460 Cw   gi     = 0x",
                      "Servo 460 Cw   glpf   = ", "Servo 460 Cw   scale  = ", "Servo 460 Cw   wc     = ",
                      "Servo 460 Ccw  gp     = 0x", "Servo 460 Ccw  gi     = 0x", "Servo 460 Ccw  glpf   = ",
                      "Servo 460 Ccw  scale  = ", "Servo 460 Ccw  wc     = "}));
    EXPECT_EQ(lines.back(), "Servo 460 Ccw  wc     = ");

    // The second set by record 81 and the code; the 240 set reads records of its own.
    const struct {
        const char* model;
        TParamRecordList records;
        std::string first;  // the first line of the second set
    } cases[] = {
        {"KX-4731", {R(81, 3), {213, {0xAB, 0xCD}}}, "Servo 240 Cw   gp     = 0xABCD"},
        {"KX-4731", {{273, {0x00, 0x10}}}, "Servo 400 Cw   gp     = 0x0010"},
        {"KX-4731", {R(81, 4), {273, {0x00, 0x10}}}, "Servo 400 Cw   gp     = 0x0010"},
        {"KX-7531", {{249, {0x00, 0x20}}}, "Servo 460 Cw   gp     = 0x0020"},
        {"IWL-7563CG", {R(81, 3), {213, {0x00, 0x30}}}, "Servo 240 Cw   gp     = 0x0030"},
    };
    for (const auto& c : cases) {
        const TLines all = f.List(c.model, c.records);
        ASSERT_GE(all.size(), 10u) << c.model;
        EXPECT_EQ(all[all.size() - 10], c.first) << c.model;
        EXPECT_EQ(Starting(all, "Servo ").size(), 20u) << c.model;
    }
}

// One whole listing: every section in its order, and nothing for a serial record of size 0.
TEST(AdjustFamily2, WholeListing)
{
    TAdjustListFixture f;
    const TLines lines = f.List("KX-7531", AllRecords());
    // Head rank, 1 + 24 UniD, 12 BiD, 3 margins, company, periodic clean, UniD reflect, 20 servo.
    EXPECT_EQ(lines.size(), 1u + 25u + 12u + 4u + 2u + 20u);
    EXPECT_EQ(lines[0], "Head Rank             = R10");

    TModelData noSerial = TableModel("KX-7531");
    noSerial.SerialRecordSize = "0";
    EXPECT_TRUE(f.List(noSerial, AllRecords()).empty());
    EXPECT_FALSE(f.listed);
}

}  // namespace AdjustFamily2Test
