// The series 22 listing through the series dispatch: its lines on the built-in
// model row, column counts, and the check that the data is the selected
// model's.
#include "AdjustListFixture.h"

#include "services/ServiceMessages.h"
#include "support/MessageIds.h"

#include <algorithm>

namespace AdjustSeries22BuilderTest {

const std::string kIndent(23, ' ');
const std::string kPairIndent(22, ' ');
const std::string kModel = "LX-8319";

TParamRecord Serial(const std::string& serial)
{
    return Text(5, serial, 12);
}

TLines Group(const std::string& prefix, const std::string& firstRow, const std::string& otherRows)
{
    TLines lines;
    for (int k = 1; k <= 5; ++k)
        lines.push_back(prefix + "-#" + std::to_string(k) + "- = " + (k == 1 ? firstRow : otherRows));
    return lines;
}

// The lines that start with one of the prefixes, in order.
TLines Starting(const TLines& lines, std::initializer_list<std::string> prefixes)
{
    TLines out;
    for (const std::string& l : lines)
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return l.rfind(p, 0) == 0; }))
            out.push_back(l);
    return out;
}

TEST(AdjustSeries22Builder, TwelveColumnModelListsEveryLine)
{
    TAdjustListFixture f;
    const TParamRecordList records = {
        Serial("QB3A000001"),
        Bytes(10, {0x00, 0xF0}), Bytes(21, {0x00, 0x64}),
        R16(505, -100), R16(1005, 79), R16(1505, 0), R16(525, 40),
        R16(97, -2540), R16(98, -5), R16(99, 0), R16(100, 5), R16(102, -12345),
        R(1000, 0), R(1500, 0), R(2000, 0), R(2500, 0), R(3000, 0), R(1050, -41), R(1100, 41),
        R(29, -1500), R(27, 12345),
        Bytes(38, {0xFB}), Bytes(49, {0xEC}),
    };
    const std::string missing6 = "****  ****  ****  ****  ****  ****  ";
    TLines expected = {
        "Head Voltage 1       = 240V",
        "Head Voltage 12      = 100V",
        kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ",
    };
    const auto add = [&expected](const TLines& lines) { expected.insert(expected.end(), lines.begin(), lines.end()); };
    add(Group("BiD-Qlty 1passL ", "  -2     1     0  ****  ****  ****  ", missing6));
    add(Group("BiD-Qlty 2passL ", missing6, missing6));
    add(Group("BiD-Spd  1passL ", missing6, missing6));
    add(Group("BiD-Spd  2passL ", missing6, missing6));
    add(Group("BiD-Qlty 1passR ", "   1  ****  ****  ****  ****  ****  ", missing6));
    add(Group("BiD-Qlty 2passR ", missing6, missing6));
    add(Group("BiD-Spd  1passR ", missing6, missing6));
    add(Group("BiD-Spd  2passR ", missing6, missing6));
    const std::string pitchMissing = "******  ******  ******  ******  ******  ******  ";
    add({
        kIndent + " [1]    [2]    [3]    [4]    [5]    [6]   ",
        "HeadPitch Qlty 1pass =  2.540  0.005  0.000 -0.005 ******  12.345 ",
        "HeadPitch Qlty 2pass = " + pitchMissing,
        "HeadPitch Spd  1pass = " + pitchMissing,
        "HeadPitch Spd  2pass = " + pitchMissing,
        kPairIndent + " [1-2] [1-3] [1-4] [1-5] [1-6]",
        "UniD-Qlty 1pass      = 4875  9751  14626  19502  24378  ",
        "UniD-Qlty 2pass      = 4873  ****  ****  ****  ****  ",
        "UniD-Spd  1pass      = 4876  ****  ****  ****  ****  ",
        "UniD-Spd  2pass      = ****  ****  ****  ****  ****  ",
        "Band Step            = -1.50mm",
        "Side Margin          = 12.34mm",
        "Head Temp 1          = -5C",
        "Head Temp 12         = -20C",
        "CR2 Ovc. Check       = Reset",
        "PF2 Ovc. Check       = Reset",
    });
    const TLines lines = f.ListSeries(kModel.c_str(), records);
    EXPECT_TRUE(f.listed);
    ASSERT_EQ(lines.size(), expected.size() + 50);
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(expected.size())), expected);
    // The servo and print-setting lines are those of series 20.
    const TLines series20 = f.ListSeries("OQ-8368ZR", records);
    EXPECT_EQ(TLines(lines.end() - 50, lines.end()), TLines(series20.end() - 50, series20.end()));
    EXPECT_EQ(lines.back(), "SerialNo. Print      = Off");
}

TEST(AdjustSeries22Builder, ColumnCountsShapeTheHeadGroups)
{
    // No serial record: the model check is skipped. Head h's first BiD record holds 40 (h + 1),
    // its first head pitch -(h + 1), and every voltage and temperature record is present.
    TParamRecordList records;
    for (int h = 0; h < 6; ++h) {
        records.push_back(R16(static_cast<uint16_t>(505 + 500 * h), 40 * (h + 1)));
        records.push_back(R16(static_cast<uint16_t>(97 + h), -(h + 1)));
        records.push_back(R(static_cast<uint16_t>(1000 + 500 * h), 0));
    }
    for (int k = 1; k <= 14; ++k) {
        records.push_back(Bytes(static_cast<uint16_t>(9 + k), {0, 100}));
        records.push_back(Bytes(static_cast<uint16_t>(37 + k), {40}));
    }
    struct TCase {
        const char* columns;
        TLines heads;  // BiD head line and first line, pitch head line and first line, UniD head line and first line
        long values;   // head-voltage and head-temperature lines each
    };
    const TCase cases[] = {
        {"5",
         {kIndent + " [1]   [2]  ", "BiD-Qlty 1passL -#1- =    1     2  ", kIndent + " [1]    [2]   ",
          "HeadPitch Qlty 1pass =  0.001  0.002 ", kPairIndent + " [1-2]", "UniD-Qlty 1pass      = 4875  "},
         5},
        {"2",
         {kIndent + " [1]  ", "BiD-Qlty 1passL -#1- =    1  ", kIndent + " [1]   ",
          "HeadPitch Qlty 1pass =  0.001 ", kPairIndent, "UniD-Qlty 1pass      = "},
         2},
        {"0",
         {kIndent, "BiD-Qlty 1passL -#1- = ", kIndent, "HeadPitch Qlty 1pass = ", kPairIndent,
          "UniD-Qlty 1pass      = "},
         0},
        {"14",  // more than the labels: 12 values, 6 heads
         {kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ", "BiD-Qlty 1passL -#1- =    1     2     3     4     5     6  ",
          kIndent + " [1]    [2]    [3]    [4]    [5]    [6]   ",
          "HeadPitch Qlty 1pass =  0.001  0.002  0.003  0.004  0.005  0.006 ",
          kPairIndent + " [1-2] [1-3] [1-4] [1-5] [1-6]", "UniD-Qlty 1pass      = 4875  9751  14626  19502  24378  "},
         12},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TLines lines = f.ListSeries(Model(90, c.columns, "1", "1"), kModel, kModel, records);
        const TLines heads = Starting(lines, {kPairIndent, "BiD-Qlty 1passL -#1-", "HeadPitch Qlty 1pass",
                                              "UniD-Qlty 1pass"});
        EXPECT_EQ(heads, c.heads) << c.columns;
        const auto count = [&lines](const char* prefix) {
            return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        };
        EXPECT_EQ(count("Head Voltage"), c.values) << c.columns;
        EXPECT_EQ(count("Head Temp"), c.values) << c.columns;
    }
}

TEST(AdjustSeries22Builder, ValueTexts)
{
    const TAdjustLineCase cases[] = {
        {"37 in Fahrenheit", {Bytes(30051, {1}), Bytes(38, {37})}, "Head Temp 1 ", "Head Temp 1          = 98F"},
        {"-20 in Fahrenheit", {Bytes(30051, {1}), Bytes(37, {0xEC})}, "SubTank", "SubTank Heater       = -4F"},
        {"-5 in Celsius", {Bytes(37, {0xFB})}, "SubTank", "SubTank Heater       = -5C"},
        {"band step 1009", {R(29, 1009)}, "Band Step", "Band Step            = 1.00mm"},
        {"band step 5", {R(29, 5)}, "Band Step", "Band Step            = 0.00mm"},
        {"band step missing", {}, "Band Step", "Band Step            = "},
        {"side margin -5", {R(27, -5)}, "Side Margin", "Side Margin          = -0.00mm"},
        {"side margin INT32_MIN", {R(27, INT32_MIN)}, "Side Margin", "Side Margin          = -2147483.64mm"},
        {"BiD right 2pass", {R16(575, -80)}, "BiD-Qlty 2passR -#1-", "BiD-Qlty 2passR -#1- =   -2  ****  "},
        {"BiD of another size", {R(505, 80)}, "BiD-Qlty 1passL -#1-", "BiD-Qlty 1passL -#1- = ****  ****  "},
        {"head pitch Spd 2pass", {R16(125, -32768)}, "HeadPitch Spd  2pass", "HeadPitch Spd  2pass = 32.768 ******  "},
        {"UniD pair wraps", {R(1150, INT32_MAX)}, "UniD-Spd  2pass", "UniD-Spd  2pass      = -53682216  "},
    };
    for (const TAdjustLineCase& c : cases) {
        TAdjustListFixture f;
        EXPECT_EQ(From(f.ListSeries(Model(90, "4", "1", "1"), kModel, kModel, c.records), c.prefix, 1),
                  TLines{c.expected})
            << c.what;
    }
}

TEST(AdjustSeries22Builder, TheDataMustBeTheSelectedModels)
{
    struct TCase {
        const char* selected;
        const char* serial;  // nullptr: no serial record
        bool listed;
    };
    const TCase cases[] = {
        {"LX-8319", "QB3A000001", true},
        {"LX-8319", "QE3A000001", false},   // another model's data
        {"LX-8319", "ZZZA000001", false},   // a serial that names no model
        {"LX-8319", nullptr, true},         // nothing to check
        {"CZ-8319CG", "QE3A000001", true},  // the accepted pairs of tag and serial
        {"CZ-8519CG", "QNC0000001", true},
        {"CZ-8519CG", "QWF0000001", true},
        {"CZ-8519CG", "QE3A000001", false},
        {"CZ-8319CG", "QNC0000001", false},
    };
    const TMessageIds ids;
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        TParamRecordList records = {R(29, 5)};
        if (c.serial)
            records.push_back(Serial(c.serial));
        const TLines lines = f.ListSeries(TableModel(c.selected), c.selected, kModel, records);
        const std::string what = std::string(c.selected) + " " + (c.serial ? c.serial : "-");
        EXPECT_EQ(f.listed, c.listed) << what;
        EXPECT_EQ(lines.empty(), !c.listed) << what;
        EXPECT_EQ(f.prompt.Texts(),
                  c.listed ? TLines{} : TLines{TMessageIds::Text(MSGBOX_MACHINE_TYPE_DISAG)})
            << what;
        if (!c.listed) {
            ASSERT_EQ(f.prompt.Boxes().size(), 1u) << what;
            EXPECT_EQ(f.prompt.Boxes()[0].caption, TMessageIds::Text(TTL_PRINTER_TYPE_CONF)) << what;
            EXPECT_EQ(f.prompt.Boxes()[0].flags, MB_OK | MB_ICONWARNING) << what;
        }
    }
}

TEST(AdjustSeries22Builder, AGenericSelectedModelListsTheDataOfItsSerial)
{
    // "unknown" or "disconnect" selected: the data's own model numbers count and nothing is
    // compared (the page took the data's model from its serial number).
    for (const char* generic : {"unknown", "disconnect"}) {
        TAdjustListFixture f;
        const TLines lines = f.ListSeries(TableModel(generic), generic, kModel, {Serial("QB3A000001"), R(29, 5)});
        EXPECT_TRUE(f.listed) << generic;
        EXPECT_TRUE(f.prompt.Texts().empty()) << generic;
        ASSERT_GT(lines.size(), 3u) << generic;
        EXPECT_EQ(lines[0], kIndent + " [1]   [2]   [3]   [4]   [5]   [6]  ") << generic;
    }
}

}  // namespace AdjustSeries22BuilderTest
