// The adjustment listing of family 41 through the dispatch by model code, on the
// built-in model rows (eight head channels, 24-byte head ranks): opening lines,
// the UniD and BiD tables of both layouts, margins, LED pointer, colour set,
// pump and wiper kinds and servo gains.
#include "AdjustListFixture.h"

namespace AdjustFamily41Test {

// Serial, firmware text and head rank; an alignment record holds 12 times its ID (a UniD cell
// shows the ID), a BiD record (block + 20) 24 times its ID (its cell shows the ID).
TParamRecordList AllRecords(const std::string& serial = "ZW4C123456")
{
    TParamRecordList records = {Text(5, serial, 12), Text(400, "1.08", 6), Text(10, "R10", 24)};
    for (int id = 1000; id < 5000; ++id)
        records.push_back(R(static_cast<uint16_t>(id), id * (id % 50 == 20 ? 24 : 12)));
    return records;
}

const std::string kHeads = std::string(23, ' ') + " [1]    [2]    [3]    [4]   ";
const std::string kLetterHeads = std::string(25, ' ') + " [B]    [C]    [D]    [E]    [F]    [G]    [H]   ";

TEST(AdjustFamily41, OpeningLines)
{
    const TLines none = {"Head Rank             = ", "Eccentricity Ofst/Adj = ", "PG Adjust             = ",
                         "Rear VR               =      GAIN =   ", "Edge VR               =      GAIN =   "};
    const struct {
        const char* what;
        TParamRecordList records;
        TLines lines;
    } cases[] = {
        {"every record",
         {Text(10, "R10", 24), {289, {0, 0, 0, 0x7D, 0, 0, 0x01, 0x5E}}, R(287, -125), R(88, 0x001E0000),
          R(87, 0x00280000), R(86, 4)},
         {"Head Rank             = R10", "Eccentricity Ofst/Adj = 1.2mm / 0.35mm", "PG Adjust             = -1.25mm",
          "Rear VR               =  30     GAIN =   H", "Edge VR               =  40     GAIN =   L"}},
        {"only bits 16 to 23 count; edge gain bit 0", {R(287, 5), R(88, 0x0000001E), R(87, -1), R(86, 1)},
         {"Head Rank             = ", "Eccentricity Ofst/Adj = ", "PG Adjust             = 0.05mm",
          "Rear VR               =   0     GAIN =   L", "Edge VR               = 255     GAIN =   H"}},
        {"gain missing", {R(287, -5), R(88, 0x00FF0000), R(87, 0x00010000)},
         {"Head Rank             = ", "Eccentricity Ofst/Adj = ", "PG Adjust             = -0.05mm",
          "Rear VR               = 255     GAIN =   ", "Edge VR               =   1     GAIN =   "}},
        {"settings missing", {R(287, 250), R(86, 5)},
         {"Head Rank             = ", "Eccentricity Ofst/Adj = ", "PG Adjust             = 2.50mm",
          "Rear VR               =      GAIN =   H", "Edge VR               =      GAIN =   H"}},
        {"records 86 to 88 missing", {}, none},
        {"records of other sizes", {{289, {0, 0, 0, 0x7D}}, {287, {0, 5}}, {88, {0, 1}}, {86, {4}}}, none},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const TLines lines = f.List("KX-7526K", c.records);
        EXPECT_EQ(From(lines, "Head Rank", 6), Join({c.lines, {kHeads}})) << c.what;
    }
}

TEST(AdjustFamily41, TablesOfTheABLayout)
{
    const TLines tables = {
        "                        [1]    [2]    [3]    [4]   ",
        "UniD 240 VSD1 A       = 1850   2850     --   4850   ",
        "UniD 240 VSD1 B       = 1853   2853   3853   4853   ",
        "UniD 240 VSD2 A       = 1900   2900     --   4900   ",
        "UniD 240 VSD2 B       = 1903   2903   3903   4903   ",
        "UniD 240 VSD3 A       = 1750   2750     --   4750   ",
        "UniD 240 VSD3 B       = 1753   2753   3753   4753   ",
        "UniD 240 VSD4 A       = 1800   2800     --   4800   ",
        "UniD 240 VSD4 B       = 1803   2803   3803   4803   ",
        "UniD 320 VSD1 A       = 1100   2100     --   4100   ",
        "UniD 320 VSD1 B       = 1103   2103   3103   4103   ",
        "UniD 320 VSD2 A       = 1600   2600     --   4600   ",
        "UniD 320 VSD2 B       = 1603   2603   3603   4603   ",
        "UniD 320 VSD3 A       = 1000   2000     --   4000   ",
        "UniD 320 VSD3 B       = 1003   2003   3003   4003   ",
        "UniD 320 VSD4 A       = 1050   2050     --   4050   ",
        "UniD 320 VSD4 B       = 1053   2053   3053   4053   ",
        "UniD 400 VSD1 A       = 1650   2650     --   4650   ",
        "UniD 400 VSD1 B       = 1653   2653   3653   4653   ",
        "UniD 400 VSD2 A       = 1150   2150     --   4150   ",
        "UniD 400 VSD2 B       = 1153   2153   3153   4153   ",
        "UniD 400 VSD3 A       = 1200   2200     --   4200   ",
        "UniD 400 VSD3 B       = 1203   2203   3203   4203   ",
        "UniD 400 VSD4 A       = 1250   2250     --   4250   ",
        "UniD 400 VSD4 B       = 1253   2253   3253   4253   ",
        "BiD  240 VSD1         = 1870  ",
        "BiD  240 VSD2         = 1920  ",
        "BiD  240 VSD3         = 1770  ",
        "BiD  240 VSD4         = 1820  ",
        "BiD  320 VSD1         = 1120  ",
        "BiD  320 VSD2         = 1620  ",
        "BiD  320 VSD3         = 1020  ",
        "BiD  320 VSD4         = 1070  ",
        "BiD  400 VSD1         = 1670  ",
        "BiD  400 VSD2         = 1170  ",
        "BiD  400 VSD3         = 1220  ",
        "BiD  400 VSD4         = 1270  ",
    };
    TAdjustListFixture f;
    for (const char* model : {"KX-7526K", "KX-7536NK", "KX-7535HK"}) {
        const TLines lines = f.List(model, AllRecords());
        EXPECT_TRUE(f.listed) << model;
        EXPECT_EQ(From(lines, kHeads, tables.size()), tables) << model;
        EXPECT_EQ(lines[5], kHeads) << model;
    }
}

TEST(AdjustFamily41, TablesOfTheLetterLayout)
{
    const TLines tables = {
        "                          [B]    [C]    [D]    [E]    [F]    [G]    [H]   ",
        "UniD 240 VSD2         = 1903   2900   2903   3900   3903   4900   4903   ",
        "UniD 240 VSD3         = 1753   2750   2753   3750   3753   4750   4753   ",
        "UniD 240 VSD4         = 1803   2800   2803   3800   3803   4800   4803   ",
        "UniD 320 VSD2         = 1603   2600   2603   3600   3603   4600   4603   ",
        "UniD 320 VSD3         = 1003   2000   2003   3000   3003   4000   4003   ",
        "UniD 320 VSD4         = 1053   2050   2053   3050   3053   4050   4053   ",
        "UniD 400 VSD2         = 1153   2150   2153   3150   3153   4150   4153   ",
        "UniD 400 VSD3         = 1203   2200   2203   3200   3203   4200   4203   ",
        "UniD 400 VSD4         = 1253   2250   2253   3250   3253   4250   4253   ",
        "BiD  240 VSD2         = 1920  ",
        "BiD  240 VSD3         = 1770  ",
        "BiD  240 VSD4         = 1820  ",
        "BiD  320 VSD2         = 1620  ",
        "BiD  320 VSD3         = 1020  ",
        "BiD  320 VSD4         = 1070  ",
        "BiD  400 VSD2         = 1170  ",
        "BiD  400 VSD3         = 1220  ",
        "BiD  400 VSD4         = 1270  ",
    };
    TAdjustListFixture f;
    const TLines lines = f.List("KX-7533NK", AllRecords("WY4C123456"));
    EXPECT_EQ(From(lines, kLetterHeads, tables.size()), tables);
    EXPECT_EQ(lines[5], kLetterHeads);
    // Head 0's row A is never shown, whatever it holds.
    EXPECT_EQ(From(f.List("KX-7533NK", WithRecords(AllRecords(), {}, {1900})), "UniD 240 VSD2", 1),
              TLines{"UniD 240 VSD2         = 1903   2900   2903   3900   3903   4900   4903   "});
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("VSD1") != std::string::npos; }),
              0);
}

TEST(AdjustFamily41, LetterLayoutPastTheEightHeads)
{
    // Twelve head channels list the columns of the eight column heads: a fifth head's records stay unread.
    TAdjustListFixture f;
    TModelData model = TableModel("KX-7533NK");
    const TParamRecordList records = WithRecords(AllRecords("WY4C123456"), {R(5600, 1200), R(5603, 2400)});
    const TLines eight = f.List(model, records);
    model.HeadChannelCount = "12";
    EXPECT_EQ(f.List(model, records), eight);
}

TEST(AdjustFamily41, AlignmentCells)
{
    const struct {
        const char* what;
        const char* model;
        TParamRecordList records;
        std::string line;
    } cases[] = {
        {"UniD rounding", "KX-7526K", {R(1100, 11), R(2100, 12), R(3100, 5), R(4100, -12)},
         "UniD 320 VSD1 A       =    0      1     --     -1   "},
        {"UniD row B shows head 2", "KX-7526K", {R(1103, -11), R(2103, 1200), R(3103, 24), R(4103, -14808)},
         "UniD 320 VSD1 B       =    0    100      2   -1234   "},
        {"head 2 of row A missing", "KX-7526K", {R(1100, 24), R(2100, 36), R(4100, 48)},
         "UniD 320 VSD1 A       =    2      3      4   "},
        {"UniD records of two bytes", "KX-7526K", {{1100, {0, 24}}, R(2100, 36)}, "UniD 320 VSD1 A       =    3   "},
        {"letter layout, missing cells", "KX-7533NK", {R(1603, 12), R(2603, -24), R(4600, 1200)},
         "UniD 320 VSD2         =    1     -2    100   "},
        {"BiD 23", "KX-7526K", {R(1120, 23)}, "BiD  320 VSD1         =    0  "},
        {"BiD 24", "KX-7526K", {R(1120, 24)}, "BiD  320 VSD1         =    1  "},
        {"BiD -24", "KX-7526K", {R(1120, -24)}, "BiD  320 VSD1         =   -1  "},
        {"BiD 100", "KX-7526K", {R(1120, 100)}, "BiD  320 VSD1         =    4  "},
        {"BiD of two bytes", "KX-7526K", {{1120, {0, 100}}}, "BiD  320 VSD1         = ****  "},
        {"letter layout BiD", "KX-7533NK", {R(1620, -100)}, "BiD  320 VSD2         =   -4  "},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const std::string label = c.line.substr(0, 24);
        EXPECT_EQ(From(f.List(c.model, c.records), label, 1), TLines{c.line}) << c.what;
    }
}

TEST(AdjustFamily41, NoColumns)
{
    TAdjustListFixture f;
    for (const char* name : {"KX-7526K", "KX-7533NK"}) {
        TModelData model = TableModel(name);
        model.HeadChannelCount = "0";
        const TLines lines = f.List(model, AllRecords());
        const bool letters = std::string(name) == "KX-7533NK";
        EXPECT_EQ(lines[5], std::string(letters ? 25 : 23, ' ')) << name;
        EXPECT_EQ(lines[6], letters ? "UniD 240 VSD2         = " : "UniD 240 VSD1 A       = ") << name;
        EXPECT_EQ(From(lines, "BiD  320 VSD3", 1), TLines{"BiD  320 VSD3         = 1020  "}) << name;
    }
}

// Margins, LED pointer, company code, colour set, pump and wiper: the lines after the last BiD
// line and before the first servo line.
TLines Settings(TAdjustListFixture& f, const char* model, const TParamRecordList& records)
{
    return Between(f.List(model, records), "Top", "Servo");
}

TEST(AdjustFamily41, MarginsPointerAndColourSet)
{
    TAdjustListFixture f;
    EXPECT_EQ(Settings(f, "KX-7526K",
                       {R(19, 0), R(18, 0), R(22, 15), R(291, -1234), R(292, 1234), R(97, 1), Text(400, "1.08", 6)}),
              (TLines{"Top Margin            = 15.00mm", "Bottom Margin         = 50.00mm",
                      "Side Margin           = 5.01mm", "LED Pointer(X)        = -1.23mm",
                      "LED Pointer(Y)        = 1.23mm", "Company Code          = under construction",
                      "Color Set             = 5 Color"}));
    EXPECT_EQ(Settings(f, "KX-7536NK", {R(19, -15000), R(18, -1000), R(22, 999), R(291, -5), {292, {0, 5}}, R(97, 2)}),
              (TLines{"Top Margin            = 0.00mm", "Bottom Margin         = 49.00mm",
                      "Side Margin           = 5.99mm", "LED Pointer(X)        = -0.00mm", "LED Pointer(Y)        = ",
                      "Company Code          = under construction", "Color Set             = unknown"}));
    EXPECT_EQ(Settings(f, "KX-7526K", {R(19, -16000), R(20, 1), R(97, 0)}),
              (TLines{"Top Margin            = -1.00mm", "Bottom Margin         = ", "Side Margin           = ",
                      "LED Pointer(X)        = ", "LED Pointer(Y)        = ",
                      "Company Code          = under construction", "Color Set             = 4 Color"}));

    const struct {
        const char* what;
        const char* model;
        TParamRecordList records;
        TLines tail;  // from the colour-set line on
    } cases[] = {
        {"72: W5", "KX-7533NK", {R(10064, 0x02010005), R(97, 1)}, {"Color Set             = W5 Color"}},
        {"72: 4", "KX-7533NK", {R(10064, 0x01000004)}, {"Color Set             = 4 Color"}},
        {"72: 7", "KX-7533NK", {R(10064, 0x05000007)}, {"Color Set             = 7 Color"}},
        {"72: W8", "KX-7533NK", {R(10064, 0x0A010008)}, {"Color Set             = W8 Color"}},
        {"72: plain 4", "KX-7533NK", {R(10064, 4)}, {"Color Set             = unknown"}},
        {"72: missing", "KX-7533NK", {R(97, 1)}, {"Color Set             = "}},
        {"46: label alone, no pump before 1.08", "KX-7535HK",
         {R(97, 1), R(10064, 0x02010005), Text(400, "1.07", 6), R(10079, 1), R(10084, 1)},
         {"Color Set             = "}},
        {"46 from 1.08", "KX-7535HK", {Text(400, "1.08", 6), R(10079, 1), R(10084, 0)},
         {"Color Set             = ", "CPump                 = PumpB", "Wiper                 = WiperA"}},
        {"46: pump missing, wiper B", "KX-7535HK", {Text(400, "2.00", 6), R(10084, 1)},
         {"Color Set             = ", "CPump                 = ", "Wiper                 = WiperB"}},
        {"46: unknown kinds", "KX-7535HK", {Text(400, "1.10", 6), R(10079, 2), R(10084, -1)},
         {"Color Set             = ", "CPump                 = unknown", "Wiper                 = unknown"}},
        {"46 without record 400", "KX-7535HK", {R(10079, 1)}, {"Color Set             = "}},
        {"41 never", "KX-7526K", {Text(400, "2.00", 6), R(10079, 1), R(97, 0)}, {"Color Set             = 4 Color"}},
    };
    for (const auto& c : cases) {
        const TLines lines = Settings(f, c.model, c.records);
        ASSERT_GE(lines.size(), 6u) << c.what;
        EXPECT_EQ(TLines(lines.begin() + 6, lines.end()), c.tail) << c.what;
    }
}

TEST(AdjustFamily41, ServoGainSets)
{
    TAdjustListFixture f;
    const TLines lines =
        f.List("KX-7526K", {{213, {0x01, 0xA2}}, R(212, -1), {216, {0xFF, 0xFF}}, {217, {0, 3}}, {214, {1, 2, 3}}});
    ASSERT_GE(lines.size(), 30u);
    const TLines servo(lines.end() - 30, lines.end());
    EXPECT_EQ(TLines(servo.begin(), servo.begin() + 5),
              (TLines{"Servo 240 Cw   gp     = 0x01A2", "Servo 240 Cw   gi     = 0x", "Servo 240 Cw   glpf   = 65535",
                      "Servo 240 Cw   scale  = 3", "Servo 240 Cw   wc     = 4294967295"}));
    EXPECT_EQ(Labels(servo), Join({Labels(From(servo, "Servo 240", 10)), Labels(From(servo, "Servo 320", 10)),
                                   Labels(From(servo, "Servo 400", 10))}));
    EXPECT_EQ(servo[10], "Servo 320 Cw   gp     = 0x");
    EXPECT_EQ(servo[29], "Servo 400 Ccw  wc     = ");

    const TLines wholes = f.List("KX-7526K", AllRecords());
    // Five opening lines, 1 + 24 UniD, 12 BiD, 7 settings, 30 servo.
    EXPECT_EQ(wholes.size(), 5u + 25u + 12u + 7u + 30u);
    EXPECT_EQ(f.List("KX-7533NK", AllRecords("WY4C123456")).size(), 5u + 10u + 9u + 7u + 30u);
    EXPECT_EQ(f.List("KX-7535HK", AllRecords("JB4C123456")).size(), 5u + 25u + 12u + 9u + 30u);
}

}  // namespace AdjustFamily41Test
