// The default adjustment builder through the dispatch by model code, on the
// built-in model rows: which groups each model code lists, and the lines of
// each group in full.
#include "AdjustListFixture.h"

#include "listup/adjust/AdjustDispatch.h"
#include "listup/adjust/AdjustFamilies.h"

#include <algorithm>
#include <climits>

namespace AdjustDefaultBuilderTest {

const std::string kIndent(23, ' ');

// Every record the builder reads, so that a cell tells which record fed it: a head-voltage record
// (x500 to x515) holds its ID, an alignment record (1000 and above) 24 times its ID, so that a
// bi-directional cell shows the ID and a uni-directional cell twice the ID, and the others their
// ID; then serial record 5, the version text 1.14, speed mode 2 and one rank text per slot of the
// model's rank size.
TParamRecordList AllRecords(const TModelData& model, const std::string& serial = "XQ7R123456",
                            const std::string& version = "1.14")
{
    const size_t rankSize = static_cast<size_t>(std::stoi(model.HeadRankSize));
    TParamRecordList records = {Text(5, serial, 12), Text(400, version, 6), R(80, 2)};
    for (uint16_t i = 0; i < 8; ++i)
        records.push_back(Text(static_cast<uint16_t>(10 + i), "RANK" + std::to_string(i), rankSize));
    for (int id = 18; id <= 8200; ++id)
        if (id != 80 && id != 400)
            records.push_back(R(static_cast<uint16_t>(id), id >= 1000 && id % 1000 < 500 ? id * 24 : id));
    return records;
}
TParamRecordList AllRecords(const char* tableModel)
{
    return AllRecords(TableModel(tableModel));
}

// The alignment lines: from the column-head line before the first "UniD" line to the last
// uni-directional, counter-direction, bi-directional or column-head line after it.
TLines Alignment(const TLines& lines)
{
    auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("UniD", 0) == 0; });
    if (first == lines.end())
        return {};
    --first;
    auto last = first;
    while (last != lines.end() && (last->rfind("UniD", 0) == 0 || last->rfind("Ccw ", 0) == 0 ||
                                   last->rfind("Bi-D", 0) == 0 || last->rfind(kIndent, 0) == 0))
        ++last;
    return TLines(first, last);
}

// ---- Label blocks, in the order the listing gives them ----

const TLines kRank1 = {"Head Rank             = "};
const TLines kRank2 = {"Head Rank1            = ", "Head Rank2            = "};
const TLines kRank6 = {"Head Rank             = ", "Head Rank1            = ", "Head Rank2            = ",
                       "Head Rank3            = ", "Head Rank4            = ", "Head Rank5            = "};
const std::string kHeads4 = kIndent + " [1]   [2]   [3]   [4]  ";
const std::string kHeads2 = kIndent + " [1]   [2]  ";
const TLines kVolt3LS = {"Volt. 240  CW -VH3L-  = ", "Volt. 240 CCW -VH3L-  = ", "Volt. 320  CW -VH3L-  = ",
                         "Volt. 320 CCW -VH3L-  = ", "Volt. 240  CW -VH3S-  = ", "Volt. 240 CCW -VH3S-  = ",
                         "Volt. 320  CW -VH3S-  = ", "Volt. 320 CCW -VH3S-  = "};
const TLines kVoltA = Join({{kHeads4}, kVolt3LS});
const TLines kVoltB = Join({{kIndent + " [A]   [B]  "}, kVolt3LS});
const TLines kVoltC = {kHeads4, "Volt. 240  CW -VHM-   = ", "Volt. 240 CCW -VHM-   = ", "Volt. 320  CW -VHM-   = ",
                       "Volt. 320 CCW -VHM-   = "};
const TLines kVoltD = {kHeads2, "Volt. 320 -VHL-       = ", "Volt. 320 -VHM-       = "};
const TLines kVoltEFast = {kHeads4,
                           "Volt. 240  CW -VH3L-  = ", "Volt. 240 CCW -VH3L-  = ", "Volt. 320  CW -VH3L-  = ",
                           "Volt. 320 CCW -VH3L-  = ", "Volt. 400  CW -VH3L-  = ", "Volt. 400 CCW -VH3L-  = ",
                           "Volt. 240  CW -VH3S-  = ", "Volt. 240 CCW -VH3S-  = ", "Volt. 320  CW -VH3S-  = ",
                           "Volt. 320 CCW -VH3S-  = ", "Volt. 400  CW -VH3S-  = ", "Volt. 400 CCW -VH3S-  = "};

// The general block: rows -#1- and -#2- unless oneRow, the 400 lines when fast.
TLines General(bool oneRow, bool fast)
{
    TLines uni = {kHeads4};
    TLines bi;
    for (const std::string speed : {"240 ", "320 ", "400 ", "240B", "320B", "400B"}) {
        if (speed[0] == '4' && !fast)
            continue;
        for (const char* row : {"-#1-", "-#2-"}) {
            if (oneRow && std::string(row) == "-#2-")
                continue;
            uni.push_back("UniD Head A " + speed + " " + row + " = ");
            uni.push_back("UniD Head B " + speed + " " + row + " = ");
            bi.push_back("Bi-D        " + speed + " " + row + " = ");
        }
    }
    return Join({uni, bi});
}

TLines Servo(const std::string& speed)
{
    TLines lines;
    for (const char* direction : {"Cw   ", "Ccw  "})
        for (const char* gain : {"gp     ", "gi     ", "glpf   ", "scale  ", "wc     "})
            lines.push_back("Servo " + speed + " " + direction + gain + "= ");
    return lines;
}

const TLines kSixColumn = {
    kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ",
    "UniD Head A 300 -#1-  = ", "UniD Head B 300 -#1-  = ", "UniD Head A 300 -#2-  = ", "UniD Head B 300 -#2-  = ",
    "UniD Head A 400 -#1-  = ", "UniD Head B 400 -#1-  = ", "UniD Head A 400 -#2-  = ", "UniD Head B 400 -#2-  = ",
    kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ",
    "Bi-D Head A 300 -#1-  = ", "Bi-D Head B 300 -#1-  = ", "Bi-D Head A 300 -#2-  = ", "Bi-D Head B 300 -#2-  = ",
    "Bi-D Head A 400 -#1-  = ", "Bi-D Head B 400 -#1-  = ", "Bi-D Head A 400 -#2-  = ", "Bi-D Head B 400 -#2-  = ",
};
const TLines kAdjCell = {
    kIndent + " [1]   [2]   [3]   [4]   [5]   [6]   [7]   [8]   Adj1",
    "UniD Head A 240  -#1- = ", "UniD Head B 240  -#1- = ", "UniD Head A 240  -#2- = ", "UniD Head B 240  -#2- = ",
    "UniD Head A 320  -#1- = ", "UniD Head B 320  -#1- = ", "UniD Head A 320  -#2- = ", "UniD Head B 320  -#2- = ",
    "Ccw  Head A 240  -#1- = ", "Ccw  Head B 240  -#1- = ", "Ccw  Head A 240  -#2- = ", "Ccw  Head B 240  -#2- = ",
    "Ccw  Head A 320  -#1- = ", "Ccw  Head B 320  -#1- = ", "Ccw  Head A 320  -#2- = ", "Ccw  Head B 320  -#2- = ",
    kHeads2,
    "Bi-D        240  -#1- = ", "Bi-D        240  -#2- = ", "Bi-D        320  -#1- = ", "Bi-D        320  -#2- = ",
};
const TLines kTwoHead = {
    kIndent + " [A]   [B]   [C]   [D]   [E]   [F]   [G]   [H]   Adj1",
    "UniD Head 1 320  -#1- = ", "UniD Head 2 320  -#1- = ", "UniD Head 1 320  -#2- = ",
    "UniD Head 2 320  -#2- = ", "UniD Head 1 320  -#3- = ", "UniD Head 2 320  -#3- = ",
    kHeads2,
    "Bi-D        320  -#1- = ", "Bi-D        320  -#2- = ", "Bi-D        320  -#3- = ",
};
const TLines kSLines = {"Bi-D        240S -#1- = ", "Bi-D        240S -#2- = ", "Bi-D        320S -#1- = ",
                        "Bi-D        320S -#2- = "};

const TLines kCompany = {"Company Code          = "};
const TLines kCap = {"Cap Sequence          = "};
const TLines kCrMotor = {"CR Motor              = "};
const TLines kSpeedModeAndCr = {"Speed Mode            = ", "CR Motor              = "};
const TLines kVr = {"Rear VR               = ", "Edge VR               = "};
const TLines kSideMargin = {"Side Margin           = "};

// With every record present (serial "XQ7R...", firmware 1.14, speed mode 2), each model code of
// the default builder lists its groups in order.
TEST(AdjustDefaultBuilder, EveryModelListsItsGroupsInOrder)
{
    const TLines general25 = General(false, false);
    const TLines general13 = General(true, false);
    const TLines general37 = General(false, true);
    const TLines servo = Join({Servo("240"), Servo("320")});
    const TLines servoFast = Join({servo, Servo("400")});
    const TLines layoutA = Join({kRank1, kVoltA, general25, kCompany, kCap, servo});
    const TLines layoutEFast = Join({kRank1, kVoltEFast, general37, kCompany, kCap, servoFast});
    const TLines adjCell = Join({kRank2, kVoltC, kAdjCell, kCompany, servo});
    const TLines twoHead =
        Join({kRank2, kVoltD, kTwoHead, {"Top Margin            = ", "Side Margin           = ",
                                         "Rear Sensor           = "},
              kCompany, kCrMotor, Servo("320")});
    const TLines pg = {"PG Adjust             = "};
    const TLines lav = {"Local Area Voltage    = "};
    const TLines layoutBK = Join({pg, kRank1, kVoltB, general13, kCompany, kCap, lav, kCrMotor, servo});
    const struct {
        const char* model;
        int code;
        TLines labels;
    } cases[] = {
        {"KX-5812", 18, layoutA},
        {"KX-7512", 19, layoutEFast},
        {"KX-7512D", 20, Join({kRank1, kVoltEFast, general37, kCap, servoFast})},
        {"KX-8519", 21, Join({kRank6, kSixColumn, kCompany, Servo("300"), Servo("400")})},
        {"KX-4712", 22, layoutA},
        {"KX-4712D", 23,
         Join({kRank1, kVoltA, general25, kSLines,
               {"Side Margin           = ", "Top Margin            = ", "Bottom Margin         = ",
                "Rear Sensor           = "},
               kCompany, kCap, servo})},
        {"KX-7515", 24,
         Join({{"Machine Type          = ", std::string(40, '-')}, pg, kRank1, kVoltB, general13, kCompany, kCap,
               servo})},
        {"KX-7515K", 25, layoutBK},
        {"KX-7515KC", 26, layoutBK},
        {"KX-7529", 27, adjCell},
        {"KX-7529D", 28, adjCell},
        {"KX-7523", 29, layoutEFast},
        {"KX-7533BQ", 30, twoHead},
        {"KX-8533BQ", 31, twoHead},
        {"KX-5812EC", 34, layoutA},
        {"KX-4712ER", 35, layoutA},
        {"KX-7523ER", 36, layoutEFast},
        {"KX-5812J", 39, layoutA},
        {"KX-7512R", 61,
         Join({kVr, kRank1, kVoltEFast, general37, kSideMargin, kCompany, kCap, servoFast, kSpeedModeAndCr})},
        {"KX-7512DR", 62, Join({kVr, kRank1, kVoltEFast, general37, kSideMargin, kCap, servoFast, kSpeedModeAndCr})},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const TModelData model = TableModel(c.model);
        ASSERT_EQ(model.ModelNumber, c.code) << c.model;
        ASSERT_EQ(AdjustBuilderOf(c.code), ListUpDefault) << c.model;
        EXPECT_EQ(Labels(f.List(model, AllRecords(model))), c.labels) << c.model;
        EXPECT_TRUE(f.listed) << c.model;
    }
}

// The first lines: machine type and separator (24), PG (24 to 26), rear and edge VR (61, 62).
TEST(AdjustDefaultBuilder, FirstLines)
{
    const std::string separator(40, '-');
    const int32_t vr = (35 << 16) | 65;
    const struct {
        const char* model;
        TParamRecordList records;
        TLines first;
    } cases[] = {
        {"KX-7515", {R(54, 2), R(272, -15)},
         {"Machine Type          = Type3 (Heater: Without / Wiper: Solenoid)", separator,
          "PG Adjust             = -1.5mm"}},
        {"KX-7515", {R(54, 0), R(272, 0)},
         {"Machine Type          = Type1 (Heater: Without / Wiper: Stepping)", separator,
          "PG Adjust             = 0.0mm"}},
        {"KX-7515", {R(54, 7), R(272, 123)},
         {"Machine Type          = Unknown", separator, "PG Adjust             = 12.3mm"}},
        {"KX-7515", {R(54, -1)}, {"Machine Type          = Unknown", separator, "PG Adjust             = "}},
        {"KX-7515", {{54, {0, 3}}}, {"Machine Type          = ", separator, "PG Adjust             = "}},
        {"KX-7515K", {R(54, 3), R(272, -5)}, {"PG Adjust             = -0.5mm", "Head Rank             = "}},
        {"KX-7515KC", {R(272, -7)}, {"PG Adjust             = -0.7mm", "Head Rank             = "}},
        {"KX-7515KC", {R(272, INT_MIN)}, {"PG Adjust             = -214748364.8mm", "Head Rank             = "}},
        {"KX-7512R", {R(81, vr), R(82, 2)},
         {"Rear VR               =  65     GAIN =   L", "Edge VR               =  35     GAIN =   H"}},
        {"KX-7512DR", {R(81, vr | INT_MIN), R(82, 1)},
         {"Rear VR               =  65     GAIN =   H", "Edge VR               =  35     GAIN =   L"}},
        {"KX-7512R", {R(81, vr)}, {"Head Rank             = "}},
        {"KX-7512R", {R(82, 3)}, {"Head Rank             = "}},
        {"KX-7512", {R(81, vr), R(82, 2), R(54, 1), R(272, 1)}, {"Head Rank             = "}},
    };
    TAdjustListFixture f;
    for (const auto& c : cases)
        EXPECT_EQ(From(f.List(c.model, c.records), "", c.first.size()), c.first) << c.model << " " << c.first[0];
}

TEST(AdjustDefaultBuilder, HeadRankLines)
{
    TAdjustListFixture f;
    // Two heads in slots 0 and 4: records 10 and 14 of 40 bytes (record 11 is no slot of theirs);
    // a record of another size, or none, shows the label alone.
    EXPECT_EQ(From(f.List("KX-7529", {Text(10, "1A2B", 40), Text(14, "3C4D", 40), Text(11, "X", 40)}), "Head Rank", 3),
              (TLines{"Head Rank1            = 1A2B", "Head Rank2            = 3C4D", kHeads4}));
    EXPECT_EQ(From(f.List("KX-7529", {Text(10, "1A2B", 24)}), "Head Rank", 2),
              (TLines{"Head Rank1            = ", "Head Rank2            = "}));

    // Six heads from records 10 to 15 (35 bytes), then the alignment lines with no voltages; a
    // factory-default rank carries its mark.
    TParamRecordList ranks;
    for (uint16_t i = 0; i < 6; ++i)
        ranks.push_back(Text(static_cast<uint16_t>(10 + i), "R" + std::to_string(10 + i), 35));
    ranks[2] = Text(12, "07878403E5B5DUTTVXWTTL05", 35);
    const TLines six = {"Head Rank             = R10",
                        "Head Rank1            = R11",
                        "Head Rank2            = 07878403E5B5DUTTVXWTTL05 >>> Default(HQ-B24)",
                        "Head Rank3            = R13",
                        "Head Rank4            = R14",
                        "Head Rank5            = R15",
                        kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  "};
    EXPECT_EQ(From(f.List("KX-8519", ranks), "Head Rank", 7), six);

    // With the model "unknown" selected, the listed data's model gives the numbers.
    f.page.ModelName = "KX-8519";
    EXPECT_EQ(From(f.List("unknown", ranks), "Head Rank", 7), six);
}

TEST(AdjustDefaultBuilder, HeadVoltLayouts)
{
    TAdjustListFixture f;
    // Layout A: 1508 to 1515 over half the 8 columns.
    EXPECT_EQ(From(f.List("KX-5812", AllRecords("KX-5812")), "Volt.", 8),
              (TLines{"Volt. 240  CW -VH3L-  = 150.8V 250.8V 350.8V 450.8V ",
                      "Volt. 240 CCW -VH3L-  = 151.2V 251.2V 351.2V 451.2V ",
                      "Volt. 320  CW -VH3L-  = 150.9V 250.9V 350.9V 450.9V ",
                      "Volt. 320 CCW -VH3L-  = 151.3V 251.3V 351.3V 451.3V ",
                      "Volt. 240  CW -VH3S-  = 151.0V 251.0V 351.0V 451.0V ",
                      "Volt. 240 CCW -VH3S-  = 151.4V 251.4V 351.4V 451.4V ",
                      "Volt. 320  CW -VH3S-  = 151.1V 251.1V 351.1V 451.1V ",
                      "Volt. 320 CCW -VH3S-  = 151.5V 251.5V 351.5V 451.5V "}));
    // Layout B: 1500 to 1507 over heads A and B.
    EXPECT_EQ(From(f.List("KX-7515", AllRecords("KX-7515")), kIndent + " [A]", 9),
              (TLines{kIndent + " [A]   [B]  ",
                      "Volt. 240  CW -VH3L-  = 150.0V 250.0V ", "Volt. 240 CCW -VH3L-  = 150.4V 250.4V ",
                      "Volt. 320  CW -VH3L-  = 150.1V 250.1V ", "Volt. 320 CCW -VH3L-  = 150.5V 250.5V ",
                      "Volt. 240  CW -VH3S-  = 150.2V 250.2V ", "Volt. 240 CCW -VH3S-  = 150.6V 250.6V ",
                      "Volt. 320  CW -VH3S-  = 150.3V 250.3V ", "Volt. 320 CCW -VH3S-  = 150.7V 250.7V "}));
    // Layout C: four columns of 1500, 1504, 1501, 1505.
    EXPECT_EQ(From(f.List("KX-7529D", AllRecords("KX-7529D")), "Volt.", 4),
              (TLines{"Volt. 240  CW -VHM-   = 150.0V 250.0V 350.0V 450.0V ",
                      "Volt. 240 CCW -VHM-   = 150.4V 250.4V 350.4V 450.4V ",
                      "Volt. 320  CW -VHM-   = 150.1V 250.1V 350.1V 450.1V ",
                      "Volt. 320 CCW -VHM-   = 150.5V 250.5V 350.5V 450.5V "}));
    // Layout D: two columns of 1501 and 1505.
    EXPECT_EQ(From(f.List("KX-8533BQ", AllRecords("KX-8533BQ")), "Volt.", 2),
              (TLines{"Volt. 320 -VHL-       = 150.1V 250.1V ", "Volt. 320 -VHM-       = 150.5V 250.5V "}));
}

// Layout E on model code 19: the fast rows come with the fast-speed flag (serial tag K, R or G
// and firmware 1.14 or later) and say 460 in speed mode 3.
TEST(AdjustDefaultBuilder, HeadVoltFastRowsAndCells)
{
    const TLines eight = {
        kHeads4,
        "Volt. 240  CW -VH3L-  = 23.5V 250.0V ****  450.0V ", "Volt. 240 CCW -VH3L-  = 150.4V 250.4V 350.4V 450.4V ",
        "Volt. 320  CW -VH3L-  = 150.1V 250.1V 350.1V 450.1V ", "Volt. 320 CCW -VH3L-  = 150.5V 250.5V 350.5V 450.5V ",
        "Volt. 240  CW -VH3S-  = 150.2V 250.2V 350.2V 450.2V ", "Volt. 240 CCW -VH3S-  = 150.6V 250.6V 350.6V 450.6V ",
        "Volt. 320  CW -VH3S-  = 150.3V 250.3V 350.3V 450.3V ", "Volt. 320 CCW -VH3S-  = 150.7V 250.7V 350.7V 450.7V ",
    };
    const auto fast = [&](const char* speed) {
        const std::string s = speed;
        return TLines{kHeads4,
                      eight[1], eight[2], eight[3], eight[4],
                      "Volt. " + s + "  CW -VH3L-  = 150.8V 250.8V 350.8V 450.8V ",
                      "Volt. " + s + " CCW -VH3L-  = 151.0V 251.0V 351.0V 451.0V ",
                      eight[5], eight[6], eight[7], eight[8],
                      "Volt. " + s + "  CW -VH3S-  = 150.9V 250.9V 350.9V 450.9V ",
                      "Volt. " + s + " CCW -VH3S-  = 151.1V 251.1V 351.1V 451.1V "};
    };
    const struct {
        std::string serial;
        std::string version;
        std::vector<int> without;
        TParamRecordList first;
        TLines lines;
    } cases[] = {
        {"XQ7C123456", "1.14", {}, {}, eight},
        {"XQ7R123456", "1.13", {}, {}, eight},
        {"XQ7R123456", "1.14", {400}, {}, eight},
        {"XQ7K123456", "1.14", {}, {R(80, 3)}, fast("460")},
        {"XQ7G123456", "2.00", {}, {R(80, 1)}, fast("400")},
        {"XQ7R123456", "1.14", {80}, {}, fast("400")},
    };
    TAdjustListFixture f;
    const TModelData model = TableModel("KX-7512");
    for (const auto& c : cases) {
        const TParamRecordList records = WithRecords(AllRecords(model, c.serial, c.version), c.first, c.without);
        const TLines lines = f.List(model, WithRecords(records, {R(1500, 235)}, {3500}));
        // The alignment block's head line follows the last voltage line.
        EXPECT_EQ(From(lines, kHeads4, c.lines.size() + 1), Join({c.lines, {kHeads4}}))
            << c.serial << " " << c.version;
    }
}

// Each alignment block in full: a uni-directional cell shows twice its record's ID (the six-column
// block: the ID plus the column's offset), a bi-directional cell the ID; the line counts are the
// blocks' own.
TEST(AdjustDefaultBuilder, AlignmentBlocksInFull)
{
    const struct {
        const char* model;
        size_t count;
        TLines lines;
    } cases[] = {
        {"KX-8519", 18,
         {
             kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ",
             "UniD Head A 300 -#1-  =   --  5401  9803  14205  18606  23008  ",
             "UniD Head B 300 -#1-  = 1016  5417  9819  14221  18622  23024  ",
             "UniD Head A 300 -#2-  =   --  5402  9804  14206  18607  23009  ",
             "UniD Head B 300 -#2-  = 1017  5418  9820  14222  18623  23025  ",
             "UniD Head A 400 -#1-  =   --  5433  9835  14237  18638  23040  ",
             "UniD Head B 400 -#1-  = 1048  5449  9851  14253  18654  23056  ",
             "UniD Head A 400 -#2-  =   --  5434  9836  14238  18639  23041  ",
             "UniD Head B 400 -#2-  = 1049  5450  9852  14254  18655  23057  ",
             kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ",
             "Bi-D Head A 300 -#1-  = 1004  2004  3004  4004  5004  6004  ",
             "Bi-D Head B 300 -#1-  = 1020  2020  3020  4020  5020  6020  ",
             "Bi-D Head A 300 -#2-  = 1005  2005  3005  4005  5005  6005  ",
             "Bi-D Head B 300 -#2-  = 1021  2021  3021  4021  5021  6021  ",
             "Bi-D Head A 400 -#1-  = 1036  2036  3036  4036  5036  6036  ",
             "Bi-D Head B 400 -#1-  = 1052  2052  3052  4052  5052  6052  ",
             "Bi-D Head A 400 -#2-  = 1037  2037  3037  4037  5037  6037  ",
             "Bi-D Head B 400 -#2-  = 1053  2053  3053  4053  5053  6053  ",
         }},
        {"KX-7529", 22,
         {
             kIndent + " [1]   [2]   [3]   [4]   [5]   [6]   [7]   [8]   Adj1",
             "UniD Head A 240  -#1- = 2108    --  6108  8108  10108    --  14108  16108  2282  ",
             "UniD Head B 240  -#1- = 2114  4114  6114  8114  10114  12114  14114  16114    --  ",
             "UniD Head A 240  -#2- = 2110    --  6110  8110  10110    --  14110  16110  2284  ",
             "UniD Head B 240  -#2- = 2116  4116  6116  8116  10116  12116  14116  16116    --  ",
             "UniD Head A 320  -#1- = 2000    --  6000  8000  10000    --  14000  16000  2270  ",
             "UniD Head B 320  -#1- = 2090  4090  6090  8090  10090  12090  14090  16090    --  ",
             "UniD Head A 320  -#2- = 2002    --  6002  8002  10002    --  14002  16002  2272  ",
             "UniD Head B 320  -#2- = 2092  4092  6092  8092  10092  12092  14092  16092    --  ",
             "Ccw  Head A 240  -#1- = 2096    --  6096  8096  10096    --  14096  16096  2288  ",
             "Ccw  Head B 240  -#1- = 2102  4102  6102  8102  10102  12102  14102  16102    --  ",
             "Ccw  Head A 240  -#2- = 2098    --  6098  8098  10098    --  14098  16098  2290  ",
             "Ccw  Head B 240  -#2- = 2104  4104  6104  8104  10104  12104  14104  16104    --  ",
             "Ccw  Head A 320  -#1- = 2120    --  6120  8120  10120    --  14120  16120  2276  ",
             "Ccw  Head B 320  -#1- = 2126  4126  6126  8126  10126  12126  14126  16126    --  ",
             "Ccw  Head A 320  -#2- = 2122    --  6122  8122  10122    --  14122  16122  2278  ",
             "Ccw  Head B 320  -#2- = 2128  4128  6128  8128  10128  12128  14128  16128    --  ",
             kHeads2,
             "Bi-D        240  -#1- = 1036  2036  ",
             "Bi-D        240  -#2- = 1037  2037  ",
             "Bi-D        320  -#1- = 1009  2009  ",
             "Bi-D        320  -#2- = 1010  2010  ",
         }},
        {"KX-7533BQ", 11,
         {
             kIndent + " [A]   [B]   [C]   [D]   [E]   [F]   [G]   [H]   Adj1",
             "UniD Head 1 320  -#1- =   --  2090  4000  4090  6000  6090  8000  8090  2270  ",
             "UniD Head 2 320  -#1- = 10000  10090  12000  12090  14000  14090  16000  16090    --  ",
             "UniD Head 1 320  -#2- =   --  2092  4002  4092  6002  6092  8002  8092  2272  ",
             "UniD Head 2 320  -#2- = 10002  10092  12002  12092  14002  14092  16002  16092    --  ",
             "UniD Head 1 320  -#3- =   --  2094  4004  4094  6004  6094  8004  8094  2274  ",
             "UniD Head 2 320  -#3- = 10004  10094  12004  12094  14004  14094  16004  16094    --  ",
             kHeads2,
             "Bi-D        320  -#1- = 1009  2009  ",
             "Bi-D        320  -#2- = 1010  2010  ",
             "Bi-D        320  -#3- = 1011  2011  ",
         }},
        {"KX-4712", 25,
         {
             kHeads4,
             "UniD Head A 240  -#1- = 2108    --  6108  8108  ",
             "UniD Head B 240  -#1- = 2114  4114  6114  8114  ",
             "UniD Head A 240  -#2- = 2110    --  6110  8110  ",
             "UniD Head B 240  -#2- = 2116  4116  6116  8116  ",
             "UniD Head A 320  -#1- = 2000    --  6000  8000  ",
             "UniD Head B 320  -#1- = 2090  4090  6090  8090  ",
             "UniD Head A 320  -#2- = 2002    --  6002  8002  ",
             "UniD Head B 320  -#2- = 2092  4092  6092  8092  ",
             "UniD Head A 240B -#1- = 2156    --  6156  8156  ",
             "UniD Head B 240B -#1- = 2162  4162  6162  8162  ",
             "UniD Head A 240B -#2- = 2158    --  6158  8158  ",
             "UniD Head B 240B -#2- = 2164  4164  6164  8164  ",
             "UniD Head A 320B -#1- = 2192    --  6192  8192  ",
             "UniD Head B 320B -#1- = 2198  4198  6198  8198  ",
             "UniD Head A 320B -#2- = 2194    --  6194  8194  ",
             "UniD Head B 320B -#2- = 2200  4200  6200  8200  ",
             "Bi-D        240  -#1- = 1036  ",
             "Bi-D        240  -#2- = 1037  ",
             "Bi-D        320  -#1- = 1009  ",
             "Bi-D        320  -#2- = 1010  ",
             "Bi-D        240B -#1- = 1093  ",
             "Bi-D        240B -#2- = 1094  ",
             "Bi-D        320B -#1- = 1090  ",
             "Bi-D        320B -#2- = 1091  ",
         }},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const TLines lines = Alignment(f.List(c.model, AllRecords(c.model)));
        EXPECT_EQ(lines, c.lines) << c.model;
        EXPECT_EQ(lines.size(), c.count) << c.model;
    }
}

// Cells of the alignment lines: the conversions, the reference columns, and missing records,
// which drop their cells (later cells move left) in the builder's own lines and show "****" in
// the bi-directional ones.
TEST(AdjustDefaultBuilder, AlignmentCellsAndMissingRecords)
{
    TModelData oddTwoHead = TableModel("KX-7533BQ");
    oddTwoHead.HeadChannelCount = "7";
    const struct {
        const char* what;
        TModelData model;
        TParamRecordList first;
        std::vector<int> without;
        std::vector<std::pair<size_t, std::string>> lines;  // index in the alignment lines, line
    } cases[] = {
        // Six columns: column i adds D(81640 x i) to D(v), also when an earlier cell is missing.
        {"values 0, 0 and -24; columns 2 missing",
         TableModel("KX-8519"),
         {R(1000, 0), R(2000, 0), R(1016, 0), R(2016, 0), R(1001, 0), R(2001, -24)},
         {3000, 3016, 1004},
         {{1, "UniD Head A 300 -#1-  =   --  3401  14205  18606  23008  "},
          {2, "UniD Head B 300 -#1-  =    0  3401  14221  18622  23024  "},
          {3, "UniD Head A 300 -#2-  =   --  3400  9804  14206  18607  23009  "},
          {10, "Bi-D Head A 300 -#1-  = ****  2004  3004  4004  5004  6004  "}}},
        // Plain conversion: 8640 gives 720, -1 gives 0; a missing reference column drops its "--",
        // a missing adjustment record its cell.
        {"adjustment cell lines",
         TableModel("KX-7529D"),
         {R(1054, 8640), R(3054, -1), R(1057, -8640)},
         {2054, 1141, 6057},
         {{1, "UniD Head A 240  -#1- =  720     0  8108  10108    --  14108  16108  "},
          {2, "UniD Head B 240  -#1- = -720  4114  6114  8114  10114  14114  16114    --  "}}},
        // An odd column count: 7 lettered heads over 3 pairs.
        {"two heads, 7 columns",
         oddTwoHead,
         {},
         {1137},
         {{0, kIndent + " [A]   [B]   [C]   [D]   [E]   [F]   [G]   Adj1"},
          {5, "UniD Head 1 320  -#3- =   --  2094  4004  4094  6004  6094  "},
          {6, "UniD Head 2 320  -#3- = 10004  10094  12004  12094  14004  14094    --  "}}},
        // -13, 11, 12 and 8640; column 2 missing; bi-directional 100, -100 and missing.
        {"general block",
         TableModel("KX-4712"),
         {R(1057, -13), R(2057, 11), R(3057, 12), R(4057, 8640), R(1036, 100), R(1037, -100)},
         {3054, 1009},
         {{1, "UniD Head A 240  -#1- = 2108    --  8108  "},
          {2, "UniD Head B 240  -#1- =   -1     0     1   720  "},
          {17, "Bi-D        240  -#1- =    4  "},
          {18, "Bi-D        240  -#2- =   -4  "},
          {19, "Bi-D        320  -#1- = ****  "}}},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const TLines lines = Alignment(f.List(c.model, WithRecords(AllRecords(c.model), c.first, c.without)));
        for (const auto& [at, line] : c.lines) {
            ASSERT_LT(at, lines.size()) << c.what;
            EXPECT_EQ(lines[at], line) << c.what;
        }
    }
}

// A column count that is empty or no number reads 0.
TEST(AdjustDefaultBuilder, AlignmentWithoutColumns)
{
    TAdjustListFixture f;
    TModelData model = TableModel("KX-7529");
    model.HeadChannelCount = "";
    TLines lines = Alignment(f.List(model, AllRecords(model)));
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], kIndent + " Adj1");
    EXPECT_EQ(lines[1], "UniD Head A 240  -#1- = 2282  ");
    EXPECT_EQ(lines[2], "UniD Head B 240  -#1- =   --  ");
    EXPECT_EQ(lines[17], kHeads2);
    EXPECT_EQ(lines[18], "Bi-D        240  -#1- = 1036  2036  ");

    model = TableModel("KX-8519");
    model.HeadChannelCount = "x";
    lines = f.List(model, AllRecords(model));
    EXPECT_EQ(From(lines, kIndent, 3), (TLines{kIndent, "UniD Head A 300 -#1-  = ", "UniD Head B 300 -#1-  = "}));
    EXPECT_EQ(From(lines, "Bi-D Head A 300 -#1-", 1), TLines{"Bi-D Head A 300 -#1-  = "});

    model = TableModel("KX-7533BQ");
    model.HeadChannelCount = "1";
    lines = Alignment(f.List(model, AllRecords(model)));
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + 3),
              (TLines{kIndent + " [A]   Adj1", "UniD Head 1 320  -#1- = 2270  ", "UniD Head 2 320  -#1- =   --  "}));
}

// Line counts of the alignment blocks; which lines carry "460".
TEST(AdjustDefaultBuilder, AlignmentBlockByModel)
{
    const auto count460 = [](const TLines& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("460") != l.npos; });
    };
    const struct {
        const char* model;
        const char* version;  // nullptr: no record 400
        int speedMode;        // 0: no record 80
        size_t lines;
        long lines460;
    } cases[] = {
        {"KX-7515", "1.14", 2, 13, 0},   {"KX-7515K", "1.14", 3, 13, 0}, {"KX-7515KC", nullptr, 0, 13, 0},
        {"KX-7523", nullptr, 0, 37, 0},  {"KX-7523", "1.14", 3, 37, 12}, {"KX-7523ER", "0.01", 1, 37, 0},
        {"KX-7512D", "1.05", 3, 37, 12}, {"KX-7512D", "1.04", 3, 25, 0}, {"KX-7512D", nullptr, 2, 25, 0},
        {"KX-4712D", "1.14", 3, 29, 0},  {"KX-7512DR", nullptr, 0, 25, 0},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        const TModelData model = TableModel(c.model);
        TParamRecordList first;
        if (c.version)
            first.push_back(Text(400, c.version, 6));
        if (c.speedMode)
            first.push_back(R(80, c.speedMode));
        const TLines lines = Alignment(f.List(model, WithRecords(AllRecords(model), first, {80, 400})));
        EXPECT_EQ(lines.size(), c.lines) << c.model << " " << (c.version ? c.version : "-");
        EXPECT_EQ(count460(lines), c.lines460) << c.model << " " << (c.version ? c.version : "-");
    }

    // Model code 23 ends its block with the S lines of records 1114 to 1117.
    TAdjustListFixture g;
    const TLines lines = Alignment(g.List("KX-4712D", AllRecords("KX-4712D")));
    EXPECT_EQ(TLines(lines.end() - 5, lines.end()),
              (TLines{"Bi-D        320B -#2- = 1091  ", "Bi-D        240S -#1- = 1114  ",
                      "Bi-D        240S -#2- = 1115  ", "Bi-D        320S -#1- = 1116  ",
                      "Bi-D        320S -#2- = 1117  "}));
}

TEST(AdjustDefaultBuilder, MarginAndSettingLines)
{
    TAdjustListFixture f;
    // Model code 23: side margin 12345 first; 999, 5 and 100000 micrometres.
    const TParamRecordList margins = {R(22, 12345), R(19, 999), R(20, 5), R(18, 100000), R(79, 1)};
    EXPECT_EQ(From(f.List("KX-4712D", WithRecords(AllRecords("KX-4712D"), margins)), "Side Margin", 7),
              (TLines{"Side Margin           = 12.34mm", "Top Margin            = 0.99mm",
                      "Bottom Margin         = 0.00mm", "Rear Sensor           = 100.00mm",
                      "Company Code          = under construction", "Cap Sequence          = TypeB",
                      "Servo 240 Cw   gp     = 0x"}));
    // Model code 30 without record 19; a negative length carries one sign.
    EXPECT_EQ(From(f.List("KX-7533BQ", WithRecords(AllRecords("KX-7533BQ"), {R(22, -1009), R(90, 0)}, {19})),
                   "Top Margin", 6),
              (TLines{"Top Margin            = ", "Side Margin           = -1.00mm", "Rear Sensor           = 0.01mm",
                      "Company Code          = under construction", "CR Motor              = Level1",
                      "Servo 320 Cw   gp     = 0x"}));
    // Model code 25: cap sequence 0, local-area voltage 2, CR motor (87) 7.
    EXPECT_EQ(From(f.List("KX-7515K", WithRecords(AllRecords("KX-7515K"), {R(79, 0), R(80, 2), R(87, 7)})),
                   "Company Code", 5),
              (TLines{"Company Code          = under construction", "Cap Sequence          = TypeA",
                      "Local Area Voltage    = 120V/240V", "CR Motor              = Level2",
                      "Servo 240 Cw   gp     = 0x"}));
    // Missing records: the label alone; other numbers: "unknown".
    EXPECT_EQ(From(f.List("KX-7515KC", WithRecords(AllRecords("KX-7515KC"), {R(79, 2)}, {80, 87})), "Company Code", 4),
              (TLines{"Company Code          = under construction", "Cap Sequence          = unknown",
                      "Local Area Voltage    = ", "CR Motor              = "}));
    EXPECT_EQ(From(f.List("KX-7515KC", WithRecords(AllRecords("KX-7515KC"), {R(80, -1)}, {79})), "Company Code", 3),
              (TLines{"Company Code          = under construction", "Cap Sequence          = ",
                      "Local Area Voltage    = unknown"}));
}

TEST(AdjustDefaultBuilder, ServoLines)
{
    TAdjustListFixture f;
    const TLines lines = f.List(
        "KX-4712", WithRecords(AllRecords("KX-4712"), {{213, {0x01, 0xA4}}, {216, {0xFF, 0xFF}}, {217, {0, 0}},
                                                {212, {0xFF, 0xFF, 0xFF, 0xFF}}, {220, {0xAB, 0xCD}},
                                                {222, {0x12, 0x34}}, {223, {0, 1}}}));
    EXPECT_EQ(From(lines, "Servo 240", 10),
              (TLines{"Servo 240 Cw   gp     = 0x01A4", "Servo 240 Cw   gi     = 0x",
                      "Servo 240 Cw   glpf   = 65535", "Servo 240 Cw   scale  = 0",
                      "Servo 240 Cw   wc     = 4294967295", "Servo 240 Ccw  gp     = 0x",
                      "Servo 240 Ccw  gi     = 0xABCD", "Servo 240 Ccw  glpf   = 4660",
                      "Servo 240 Ccw  scale  = 1", "Servo 240 Ccw  wc     = 218"}));
    EXPECT_EQ(lines.back(), "Servo 320 Ccw  wc     = 206");

    // Model code 21: 300 from records 212-223, 400 from 224-235, never 272-283.
    const TLines six = f.List("KX-8519", WithRecords(AllRecords("KX-8519"), {{225, {0, 0x10}}}));
    EXPECT_EQ(From(six, "Servo 300 Cw   wc", 1), TLines{"Servo 300 Cw   wc     = 212"});
    EXPECT_EQ(From(six, "Servo 400 Cw   gp", 1), TLines{"Servo 400 Cw   gp     = 0x0010"});
    EXPECT_EQ(six.back(), "Servo 400 Ccw  wc     = 230");
}

// The fast servo group and the speed-mode line of model codes 61 and 62.
TEST(AdjustDefaultBuilder, FastServoAndSpeedMode)
{
    const struct {
        const char* model;
        int speedMode;  // 0: no record 80
        bool firmware;  // record 400 present
        const char* group;  // nullptr: no group from 272
        const char* mode;
    } cases[] = {
        {"KX-7512DR", 3, true, "460", "SuperHigh"}, {"KX-7512DR", 1, true, "400", "High"},
        {"KX-7512R", 3, true, "400", "SuperHigh"},  {"KX-7512DR", 3, false, nullptr, "SuperHigh"},
        {"KX-7512R", 0, true, "400", "Normal"},     {"KX-7512DR", 4, true, "400", "unknown"},
    };
    TAdjustListFixture f;
    for (const auto& c : cases) {
        TParamRecordList first = {R(83, 0)};
        if (c.speedMode)
            first.push_back(R(80, c.speedMode));
        std::vector<int> without = {80};
        if (!c.firmware)
            without.push_back(400);
        const TLines lines = f.List(c.model, WithRecords(AllRecords(c.model), first, without));
        const std::string what = std::string(c.model) + " " + std::to_string(c.speedMode);
        TLines tail = {"Speed Mode            = " + std::string(c.mode), "CR Motor              = Level1"};
        if (c.group)
            tail.insert(tail.begin(), "Servo " + std::string(c.group) + " Ccw  wc     = 278");
        else
            tail.insert(tail.begin(), "Servo 320 Ccw  wc     = 206");
        EXPECT_EQ(TLines(lines.end() - 3, lines.end()), tail) << what;
        if (c.group) {
            EXPECT_EQ(From(lines, "Servo " + std::string(c.group), 1),
                      TLines{"Servo " + std::string(c.group) + " Cw   gp     = 0x"})
                << what;
        }
    }
}

// Records of other sizes, extreme values and column counts far past the head tables list
// without a fault: the marks of each line.
TEST(AdjustDefaultBuilder, BadInputListsEveryLine)
{
    TAdjustListFixture f;
    for (const char* name : {"KX-8519", "KX-7529", "KX-7533BQ", "KX-7523", "KX-7512DR", "KX-7515"}) {
        TModelData model = TableModel(name);
        // Every record 3 bytes, a size no line reads: each line shows its missing mark.
        TParamRecordList shortRecords;
        for (int id = 1; id <= 8200; ++id)
            shortRecords.push_back({static_cast<uint16_t>(id), {0x80, 0, 0}});
        const TLines wrongSize = f.List(model, shortRecords);
        EXPECT_TRUE(f.listed) << name;
        EXPECT_EQ(wrongSize, f.List(model, {})) << name;
        // Extreme values and huge column counts.
        model.HeadChannelCount = "2147483647";
        model.HeadCount = "2147483647";
        TParamRecordList extreme = {Text(5, "XQ7R123456", 12), Text(400, "9.99", 6)};
        for (int id = 18; id <= 8200; ++id)
            extreme.push_back(R(static_cast<uint16_t>(id), id % 2 ? INT_MIN : INT_MAX));
        const TLines lines = f.List(model, extreme);
        EXPECT_TRUE(f.listed) << name;
        for (const std::string& line : lines)
            EXPECT_LT(line.size(), 1000u) << name;
    }
    const TLines margins = f.List("KX-4712D", {R(22, INT_MIN), R(19, INT_MAX)});
    EXPECT_EQ(From(margins, "Side Margin", 2),
              (TLines{"Side Margin           = -2147483.64mm", "Top Margin            = 2147483.64mm"}));
}

}  // namespace AdjustDefaultBuilderTest
