/*
 * Checks the text listing of the models handled by ListUpMenuFamily1(). The fixture makes one
 * model current and fills in a full set of records; a test then replaces or drops a few of them
 * with Edit() and compares lines. List() writes the list twice, straight through the builder and
 * through the menu dispatch, and expects the same lines, so every test that uses it covers both
 * routes. Most tests are tables run with a new fixture per case. Firmware is given as text in
 * record 400, and "1.02" is what the comments call 102.
 */
#include "SetupPageFixture.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace MenuSetupFamily1Test {

// Keys are the codes handed to the builders, values the names that look up the rows in
// ini.ModelMap. Both lookups use at(), so an unknown code or name throws instead of adding an
// empty entry.
const std::map<int, std::string> kModels = {{1, "IWL-4763CG-F"}, {3, "IWL-7563CG-F"}, {7, "IWL-7593CG-F"},
                                            {8, "IWL-7593CG-FV"}, {10, "IWL-4763DG-F"}, {11, "IWL-7565DG"},
                                            {17, "CJ-7565"},     {87, "IWB-731Q"},     {89, "LQ-7512"}};

// A smart-chip record with the two amounts (millionths of a millilitre) at bytes 24 and 56.
TParamRecord SmartChip(uint64_t a, uint64_t b)
{
    TBytes bytes(72, 0);
    // Each amount is eight bytes, big-endian, so they fill bytes 24 to 31 and 56 to 63. The
    // fixture passes 6,000,000,000 twice: together 12,000,000,000 millionths, or 12000 ml, which
    // is 50% of the 24000 ml listed as the maximum.
    WriteBigEndian(bytes.data() + 24, a, 8);
    WriteBigEndian(bytes.data() + 56, b, 8);
    return {10530, bytes};
}

// Holds the default state that the tables change. The figures are picked so that expected lines
// can be worked out by hand: many counters sit at half their life and read 50%.
struct TFamily1Fixture : TSetupFixture {
    // A real row of the family made the current model. firmware: the text of
    // record 400; none leaves the record out. full: every record the list reads.
    explicit TFamily1Fixture(int code, std::optional<std::string> firmware = "1.00", bool full = true) : code(code)
    {
        ini.CurrentModel = ini.ModelMap.at(kModels.at(code));
        page.ModelName = kModels.at(code);
        // Fixed here so that counts such as 2,300,000 are always grouped with a comma in the
        // expected lines.
        page.CountSeparator = ",";
        if (firmware)
            set.Records.push_back(Text(400, *firmware, 6));
        // The firmware record is already in at this point, so a truly empty set needs both
        // std::nullopt and full = false.
        if (!full)
            return;
        // Some values sit where a conversion shows: 12345 lists as 123m2, 330 seconds as 5min,
        // 50500 as 51m and 5999 as 5m. The four standby intervals (30515, 30608, 30607 and 30579)
        // all differ, so the minutes listed tell which record was read. Changing a default here
        // changes the expected lines of many tests below.
        const TParamRecordList records = {
            Text(5, "XQ7D123456", 12), Number(35000, 1, 1), Number(35001, 0, 1), Number(35002, 0, 1),
            Number(10590, 12345, 4), Number(10058, 2, 4), Number(30500, 0, 1), Text(31000, "PVC", 11),
            Number(30501, 1, 1), Number(30502, 20, 4), Number(30503, 5, 4), Number(30504, 2, 1),
            Number(30505, 1600, 4), Number(30506, 1, 1), Number(30532, 0, 1), Number(30618, 1, 1),
            Number(30507, 330, 2), Number(30508, 2, 1), Number(30530, 0, 1), Number(30509, 0, 1),
            Number(30510, 15, 2), Number(30511, 0, 1), Number(30512, 1, 2), Number(30563, 2, 1),
            Number(30564, 3, 1), Number(30513, 25, 2), Number(30514, 1, 1), Number(30552, 1, 1),
            Number(30515, 60, 2), Number(30608, 90, 2), Number(30607, 70, 2), Number(30579, 80, 2),
            Number(30553, 2, 1), Number(30516, 10, 2), Number(30517, 0, 1), Number(30525, 3, 1),
            {30522, {192, 168, 0, 10}}, {30523, {255, 255, 255, 0}}, {30524, {192, 168, 0, 1}},
            Number(30527, 2, 1), Number(30528, 1, 1), Number(30540, 2, 1), Number(30539, 1, 1),
            Number(30529, 4, 1), Number(30531, 25, 4), Number(35004, 1, 1), Number(30586, 0, 1),
            Number(30550, 1, 1), Number(900, 1, 1), Number(30600, 1, 1), Number(30594, 5, 1),
            Number(30599, 0, 1), Number(440, 1, 4), SmartChip(6000000000, 6000000000), Number(10077, 11520, 4),
            Number(10078, 0, 4), Number(10055, 52200, 4), Number(10070, 0, 4), Number(10023, 2300000, 4),
            Number(482, 12345678, 8), Number(10024, 1050000000, 8), Number(484, 0, 8), Number(10063, 27000000, 4),
            Number(10582, 720000, 4), Number(11001, 12345, 4), Number(11003, 7, 4), Number(660, 0, 4),
            Number(34000, 10, 1), Number(34001, 1, 1), Number(34003, 2, 1), Number(30518, 2, 1),
            Number(30520, 50500, 4), Number(30534, 1, 1), Number(30537, 5999, 4), Number(30590, 1, 1),
            Number(30606, 0, 1), Number(30526, 0, 1)};
        set.Records.insert(set.Records.end(), records.begin(), records.end());
        // Every head counter at 1,200,000,000,000: half the head's life.
        for (int k = 0; k < 8; ++k) {
            // k from 0 to 7 covers 11004 and 11005 up to 18004 and 18005. The sum is an int, so it
            // is cast back to the 16-bit record number.
            Set(Number(static_cast<uint16_t>(11004 + 1000 * k), 1200000000000, 8));
            Set(Number(static_cast<uint16_t>(11005 + 1000 * k), 1200000000000, 8));
        }
    }

    // The list as the builder writes it, and (the same lines expected) through the dispatch.
    TLines List()
    {
        // The builder appends to the memo, so lines left from an earlier call would end up in the
        // result.
        page.SetupMemo.Clear();
        ListUpMenuFamily1(page, code, 5, 12, SETUP_MODE_OPENED);
        const TLines direct = page.SetupMemo.Lines();
        // direct is a copy, so the second run cannot alter it. The check is not fatal: when the
        // routes differ, the failure is recorded with the model code and the caller still gets the
        // direct list.
        EXPECT_EQ(ListMenuSetup(), direct) << code;
        return direct;
    }

    TLines UserTypeLines()
    {
        // Collects the user type lines in a sink of its own and leaves the page's memo alone. The
        // whole-list test splices them in instead of spelling them out.
        TSetupLineSink sink;
        ListUpUserTypeFamily1(page, 1, code, 0, sink);
        return sink.Lines();
    }

    // Has the same name as the constructor's parameter; in the initialiser code(code) the outer
    // one is this member, the inner one the argument.
    int code;
};

// The menu items as "<number> <label>" ("12 Multi Strike").
TLines Items(const TLines& lines)
{
    TLines out;
    for (const std::string& line : lines) {
        // An item starts in column 0 as "[nn]: ". Indented sub-items such as "          [ 1]:
        // Print" fail the test for '['. The length is tested first because compare() throws when
        // its start lies past the end of the string.
        if (line.size() < 6 || line[0] != '[' || line.compare(3, 3, "]: ") != 0)
            continue;
        // The label runs from position 6 to the first '=', or to the end of the line where there
        // is none. In "[ 9]: Standby Heating= 15min" the sign is at 21, so 15 characters are
        // taken. Items without a value, such as Origin, are padded with spaces, which the loop
        // below strips.
        std::string label = line.substr(6, line.find('=') == std::string::npos ? std::string::npos : line.find('=') - 6);
        while (!label.empty() && label.back() == ' ')
            label.pop_back();
        // stoi() skips the leading space of numbers below 10, so "[ 9]" and "[12]" both come out
        // as plain numbers.
        out.push_back(std::to_string(std::stoi(line.substr(1, 2))) + " " + label);
    }
    return out;
}

// Numbers the labels from 1.
TLines Numbered(const TLines& labels)
{
    TLines out;
    for (size_t k = 0; k < labels.size(); ++k)
        out.push_back(std::to_string(k + 1) + " " + labels[k]);
    // Counting without gaps here means that a skipped or doubled number in the list shows up as a
    // difference, just as a wrong label does.
    return out;
}

TEST(MenuSetupFamily1, EmptySetOfModel1)
{
    // Neither the firmware record nor any other is present.
    TFamily1Fixture f(1, std::nullopt, false);
    // With no user type, Spitting becomes item 1. Items keep their place when their record is
    // missing and end at the separator, while the head height and the life times read "unknown".
    // AutoNozzleCheck and Total Print are left out altogether. The empty strings are part of the
    // expected layout.
    const TLines expected = {
        "<Display>",
        "      Language       = ",
        "      Temperature    = ",
        "      Length         = ",
        "",
        "<Sub Info.>",
        "      Head Height    = unknown",
        "",
        "<Menu Setup>",
        "[ 1]: Spitting       = ",
        "[ 2]: SideMargin     = ",
        "[ 3]: Media Initial  = ",
        "[ 4]: Media Width    = ",
        "[ 5]: Output Mode    = ",
        "[ 6]: Method of Cut  = ",
        "[ 7]: Origin           ",
        "[ 8]: Prevent Stick  = ",
        "[ 9]: Standby Heating= ",
        "[10]: Head Travel    = ",
        "[11]: Multi Strike   = ",
        "[12]: Strike Wait    = ",
        "[13]: Slant Check    = ",
        "[14]: Auto Cleaning    ",
        "        Standby      : ",
        "        Printing     : ",
        "        Before Print : Type = ",
        "[15]: Longstore",
        "[16]: CR Maintenance   ",
        "[17]: Initialization   ",
        "[18]: IP Address     = ",
        "[19]: Subnet Mask    = ",
        "[20]: Gateway        = ",
        "[21]: Header Dump    = ",
        "[22]: Start Feed",
        "[23]: Alert Buzzer   = ",
        "[24]: FrontInterlace = ",
        "[25]: Select Nozzle",
        "          [ 1]: Print",
        "          [ 2]: Nozzle Settings = ",
        "",
        "",
        "",
        "<Ink Status>",
        "",
        "<Life Times>",
        "     Head      :unknown",
        "     Pump      :unknown",
        "     CR Motor  :unknown",
        "     PF Motor  :unknown",
        "",
        "     Wiping    :unknown",
        "     Cleaning  :unknown",
        "",
        "<SleepModeSettings>",
        "      Cleaning Timer = ",
        "      Cleaning Type  = ",
        "",
        "<RollPaperRemain>",
        "          [ 1]: Print",
        "          [ 2]: Simple Print",
        "          [ 3]: Scan",
        "          [ 4]: Roll Length = ",
        "          [ 5]: Auto Scan = ",
        "",
    };
    EXPECT_EQ(f.List(), expected);
}

TEST(MenuSetupFamily1, WholeListOfModel7)
{
    TFamily1Fixture f(7);
    const TLines userType = f.UserTypeLines();
    // front() below needs at least one line.
    ASSERT_FALSE(userType.empty());
    EXPECT_EQ(userType.front(), "[ 1]: User Type      = PVC");
    // Figures follow from the fixture's records: 330 / 60 is cut to 5min, 25 tenths give 2.5sec
    // and 2.5mm, and 12345 / 100 is cut to 123m2. A pump count of 11520 is half of 23040, so Pump1
    // reads 50%, while Pump2 at 0 reads 100%. The CR motor's 2,300,000 is half of 4,600,000.
    // Address parts are padded with spaces to three places. The length 50500 rounds to 51m,
    // whereas the near end of 5999 is cut to 5m.
    const TLines expected =
        Join({{"<Sub Info.>", "      Total Print    = 123m2", "      Head Height    = Mid", "", "<Menu Setup>"},
              userType,
              {"[ 2]: Spitting       = On(Pass Count   = 20cnt)",
               "[ 3]: SideMargin     = 5mm",
               "[ 4]: Media Initial  = Width",
               "[ 5]: Media Width    = 1600mm",
               "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 5min)",
               "[ 7]: Method of Cut  = DoubleCut-2steps(CutPressure = Low)",
               "[ 8]: Origin           ",
               "[ 9]: Prevent Stick  = Off",
               "[10]: Standby Heating= 15min",
               "[11]: Head Travel    = Data",
               "[12]: Multi Strike   = 1cnt",
               "[13]: Strike Wait    = 2.5sec",
               "[14]: Slant Check    = On",
               "[15]: Auto Cleaning    ",
               "        Standby      : Type = Normal  , Interval = 60min",
               "        Printing     : Type = Long    , Interval = 10min",
               "        Before Print : Type = Short",
               "[16]: Exhaust Fan    = Medium",
               "[17]: Longstore",
               "[18]: Initialization   ",
               "[19]: Header Dump    = Dump",
               "[20]: Head Select",
               "          [ 1]: Single Head    = Head1",
               "          [ 2]: Nozzle Line    = Even",
               "[21]: Select Nozzle",
               "          [ 1]: Print",
               "          [ 2]: Nozzle Area Select = Nozzle A",
               "[22]: Heater Ctrl    = Dryer",
               "[23]: Start Feed     = 2.5mm",
               "[24]: LED Light      = Auto",
               "[25]: FrontInterlace = Off",
               "[26]: AutoNozzleCheck= On",
               "          [ 1]: Number of print job = 5cnt",
               "          [ 2]: Select Nozzle       = Off",
               "",
               "",
               "<Initial Settings>",
               "          [ 1]: Language       = English",
               "          [ 2]: Temperature    = Celsius[C]",
               "          [ 3]: Length         = mm",
               "          [ 4]: IP Address     = 192.168.  0. 10",
               "          [ 5]: Subnet Mask    = 255.255.255.  0",
               "          [ 6]: Gateway        = 192.168.  0.  1",
               "          [ 7]: Alert Buzzer   = On",
               "",
               "<Ink Status>",
               "     Smart/C           50%",
               "     Max               24000ml",
               "",
               "<Life Times>",
               "     Head1     :        50%",
               "     Head2     :        50%",
               "     Pump1     :        50%",
               "     Pump2     :       100%",
               "     CR Motor  :        50% (Now : 2,300,000 / Total : 12,345,678)",
               "     PF Motor  :        50% (Now : 1,050,000,000 / Total : 0)",
               "",
               "     Wiping    :     12345cnt",
               "     Cleaning  :         7cnt",
               "",
               "<SleepModeSettings>",
               "      Cleaning Timer = Off",
               "      Cleaning Type  = Normal",
               "",
               "<RollPaperRemain>",
               "          [ 1]: Print",
               "          [ 2]: Simple Print",
               "          [ 3]: Scan",
               "          [ 4]: Roll Length = Roll2(Length = 51m)",
               std::string(38, ' ') + "(PrintStop = On/NearEnd = 5m)",
               "          [ 5]: Auto Scan = On",
               ""}});
    EXPECT_EQ(f.List(), expected);
}

// Which items each model numbers, every record there, firmware 1.00.
TEST(MenuSetupFamily1, ItemsByModel)
{
    const TLines head = {"User Type", "Spitting", "SideMargin", "Media Initial", "Media Width",
                         "Output Mode", "Method of Cut", "Origin"};
    const TLines middle = {"Head Travel", "Multi Strike", "Strike Wait", "Slant Check", "Auto Cleaning"};
    // Kept as a group of its own because model 10 lacks both items, which puts Head Travel
    // directly after Origin there.
    const TLines stick = {"Prevent Stick", "Standby Heating"};
    // Used by models 1, 3, 10 and 11. The others list Header Dump alone in the menu, their
    // addresses being under Initial Settings instead.
    const TLines network = {"IP Address", "Subnet Mask", "Gateway", "Header Dump"};
    // The order of the labels counts as much as their presence, since the numbers are derived from
    // it. Model 11, for instance, has Single Head as an item of its own, while model 7 has it
    // inside Head Select.
    const std::map<int, TLines> expected = {
        {1, Join({head, stick, middle, {"Longstore", "CR Maintenance", "Initialization"}, network,
                  {"Start Feed", "Alert Buzzer", "FrontInterlace", "Select Nozzle"}})},
        {3, Join({head, stick, middle, {"Exhaust Fan", "Longstore", "CR Maintenance", "Initialization"}, network,
                  {"Heater Ctrl", "Start Feed", "Alert Buzzer", "LED Light", "FrontInterlace", "Select Nozzle",
                   "AutoNozzleCheck"}})},
        {7, Join({head, stick, middle, {"Exhaust Fan", "Longstore", "Initialization", "Header Dump", "Head Select",
                  "Select Nozzle", "Heater Ctrl", "Start Feed", "LED Light", "FrontInterlace", "AutoNozzleCheck"}})},
        {10, Join({head, middle, {"Longstore", "CR Maintenance", "Initialization"}, network,
                   {"Start Feed", "Alert Buzzer", "FrontInterlace", "Select Nozzle"}})},
        {11, Join({head, stick, middle, {"Exhaust Fan", "Longstore", "CR Maintenance", "Initialization"}, network,
                   {"Single Head", "Start Feed", "Alert Buzzer", "LED Light", "FrontInterlace", "Select Nozzle",
                    "AutoNozzleCheck"}})},
        {17, Join({head, stick, middle, {"Exhaust Fan", "Longstore", "Initialization", "Header Dump", "Heater Ctrl",
                   "Start Feed"}})},
        {87, Join({head, stick, middle, {"Exhaust Fan", "Longstore", "Initialization", "Header Dump", "Heater Ctrl",
                   "Start Feed", "LED Light", "FrontInterlace", "SelectWhiteNozzle"}})},
    };
    for (const auto& [code, labels] : expected) {
        TFamily1Fixture f(code);
        EXPECT_EQ(Items(f.List()), Numbered(labels)) << code;
    }
    // Models 8 and 89 have no entry in the map: they must number the same items as 7 and 17.
    TFamily1Fixture model8(8), model89(89);
    EXPECT_EQ(Items(model8.List()), Numbered(expected.at(7)));
    EXPECT_EQ(Items(model89.List()), Numbered(expected.at(17)));

    // From firmware 102 on, models 17 and 89 have no spitting item.
    for (int code : {17, 89}) {
        TFamily1Fixture f(code, "1.02");
        TLines labels = expected.at(17);
        // begin() + 1 is Spitting, the second label. With it gone every later item moves down by
        // one, so Output Mode becomes item 5. expected.at(17) is copied first, so both models
        // start from the full list.
        labels.erase(labels.begin() + 1);
        EXPECT_EQ(Items(f.List()), Numbered(labels)) << code;
    }
}

// Display on 1, 3, 10 and 11; Initial Settings on the others.
TEST(MenuSetupFamily1, DisplayOrInitialSettings)
{
    for (const auto& [code, name] : kModels) {
        TFamily1Fixture f(code);
        const TLines lines = f.List();
        const bool display = code == 1 || code == 3 || code == 10 || code == 11;
        // Heading and language line are each tested for presence and absence, so a model that
        // lists both blocks, or neither, fails.
        EXPECT_EQ(HasLine(lines, "<Display>"), display) << code;
        EXPECT_EQ(HasLine(lines, "      Language       = English"), display) << code;
        EXPECT_EQ(HasLine(lines, "<Initial Settings>"), !display) << code;
        EXPECT_EQ(HasLine(lines, "          [ 1]: Language       = English"), !display) << code;
        EXPECT_EQ(HasLine(lines, "<Roll Length Manage>"), code == 17 || code == 87 || code == 89) << code;
        EXPECT_EQ(HasLine(lines, "<RollPaperRemain>"), code != 17 && code != 87 && code != 89) << code;
        // Auto Print goes with the "Roll Length Manage" heading: the same three models have it,
        // and the rest must not list it. It reads Off because 30606 is 0 in the full set.
        ExpectListedLine(lines, "          [ 6]: Auto Print= Off", code == 17 || code == 87 || code == 89,
                         std::to_string(code));
    }
}

// One line of the list of a model: the records put over the full set and
// those dropped, and the line that then is listed (or, with present false,
// that no line begins with).
struct TLineCase {
    std::string what;
    int code;
    // Without a value record 400 is left out of the set, which is not the same case as a text that
    // is no number.
    std::optional<std::string> firmware;
    std::vector<TParamRecord> set;
    std::vector<uint16_t> dropped;
    std::string line;
    // Defaults to true, so just the rows that expect a line to be missing have to name it.
    bool present = true;
};

void ExpectLines(std::initializer_list<TLineCase> cases)
{
    for (const TLineCase& c : cases) {
        // One fixture per row: edits start from the full set each time, and the order of the rows
        // does not matter. what is printed on failure to tell the rows apart.
        TFamily1Fixture f(c.code, c.firmware);
        f.Edit(c.set, c.dropped);
        ExpectListedLine(f.List(), c.line, c.present, c.what);
    }
}

TEST(MenuSetupFamily1, FirstHalfValues)
{
    const std::string v = "1.00";
    // Totals are divided by 100 and cut, as unsigned numbers: 199 gives 1 and 4294967295 gives
    // 42949672. The dry timer is in seconds up to 299 and in whole minutes from 300, so 359 still
    // reads 5min. A start feed of -5 must keep its sign although its whole part is 0: -0.5mm. Head
    // height 3 is High on models 3, 11, 17 and 89 but unknown on 1 and 10. A value past a list of
    // names is printed as a number, as with temperature 2, while heater values 1 and 3 read
    // unknown.
    ExpectLines({
        {"total print 0", 1, v, {Number(10590, 0, 4)}, {}, "      Total Print    = 0m2"},
        {"total print 199", 1, v, {Number(10590, 199, 4)}, {}, "      Total Print    = 1m2"},
        {"total print at most", 1, v, {Number(10590, 4294967295, 4)}, {}, "      Total Print    = 42949672m2"},
        {"no total print", 1, v, {}, {10590}, "      Total Print", false},
        {"height 3 on 3", 3, v, {Number(10058, 3, 4)}, {}, "      Head Height    = High"},
        {"height 3 on 11", 11, v, {Number(10058, 3, 4)}, {}, "      Head Height    = High"},
        {"height 3 on 17", 17, v, {Number(10058, 3, 4)}, {}, "      Head Height    = High"},
        {"height 3 on 89", 89, v, {Number(10058, 3, 4)}, {}, "      Head Height    = High"},
        {"height 3 on 1", 1, v, {Number(10058, 3, 4)}, {}, "      Head Height    = unknown"},
        {"height 3 on 10", 10, v, {Number(10058, 3, 4)}, {}, "      Head Height    = unknown"},
        {"height 1 on 17", 17, v, {Number(10058, 1, 4)}, {}, "      Head Height    = Low2"},
        {"height 0 on 8", 8, v, {Number(10058, 0, 4)}, {}, "      Head Height    = Low1"},
        {"timer 299", 1, v, {Number(30507, 299, 2)}, {}, "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 299sec)"},
        {"timer 300", 1, v, {Number(30507, 300, 2)}, {}, "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 5min)"},
        {"timer 359", 1, v, {Number(30507, 359, 2)}, {}, "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 5min)"},
        {"output off", 1, v, {Number(30506, 0, 1)}, {}, "[ 6]: Output Mode    = Off(InkDryTimer = 5min)"},
        {"no narrow record", 1, v, {}, {30532}, "[ 6]: Output Mode    = Take Up-(InkDryTimer = 5min)"},
        {"take-up on/off of 17 at 102", 17, "1.02", {}, {}, "[ 5]: Output Mode    = Take Up-On(InkDryTimer = 5min)"},
        {"17 at 101", 17, "1.01", {}, {}, "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 5min)"},
        {"no cut pressure", 1, v, {}, {30530}, "[ 7]: Method of Cut  = DoubleCut-2steps"},
        {"start feed -15", 1, v, {Number(30531, -15, 4)}, {}, "[23]: Start Feed     = -1.5mm"},
        {"start feed -5", 1, v, {Number(30531, -5, 4)}, {}, "[23]: Start Feed     = -0.5mm"},
        {"start feed 0", 1, v, {Number(30531, 0, 4)}, {}, "[23]: Start Feed     = 0.0mm"},
        {"heater 1", 3, v, {Number(30529, 1, 1)}, {}, "[24]: Heater Ctrl    = unknown"},
        {"heater 3", 3, v, {Number(30529, 3, 1)}, {}, "[24]: Heater Ctrl    = unknown"},
        {"heater 2", 3, v, {Number(30529, 2, 1)}, {}, "[24]: Heater Ctrl    = Fixer"},
        {"strike wait 100", 1, v, {Number(30513, 100, 2)}, {}, "[13]: Strike Wait    = 10.0sec"},
        {"spitting off", 1, v, {Number(30501, 0, 1)}, {}, "[ 2]: Spitting       = Off"},
        {"network past 255", 1, v, {{30522, {0, 1, 200, 255}}}, {}, "[19]: IP Address     =   0.  1.200.255"},
        {"layers of 87", 87, v, {}, {30564}, "          [ 2]: White          = cnt"},
        {"no layers with 2 strikes", 87, v, {Number(30512, 2, 2)}, {}, "     Layer Multi Strike", false},
        {"no layers on 7", 7, v, {}, {}, "     Layer Multi Strike", false},
        {"white nozzles of 87", 87, v, {}, {}, "          [ 2]: White Nozzle Settings = Nozzle A"},
        {"exhaust fan past three", 3, v, {}, {}, "[16]: Exhaust Fan    = Medium"},
        {"past a list", 1, v, {Number(35001, 2, 1)}, {}, "      Temperature    = 2"},
    });
}

TEST(MenuSetupFamily1, AutoCleaningIntervals)
{
    // The padded start of the standby line. Used alone as an expected line, it stands for an empty
    // value.
    const std::string standby = "        Standby      : ";
    // The minutes name the record read: 60 is 30515, 90 is 30608, 70 is 30607 and 80 is 30579. On
    // model 3 type 4 switches from 30515 to 30608 between 104 and 105. At 111 record 30526
    // decides: 38 selects 30607 even with type 4, and 0 selects 30579. Model 11 shows no type at
    // all. An interval of 0 reads Off, but without the interval record the whole value stays
    // empty, although the type is known.
    ExpectLines({
        {"model 11: interval alone, type 4 keeps 30515", 11, "1.12", {Number(30552, 4, 1)}, {},
         standby + "Interval = 60min"},
        {"model 3 at 105, type 4", 3, "1.05", {Number(30552, 4, 1)}, {}, standby + "Type = Spitting, Interval = 90min"},
        {"model 3 at 104, type 4", 3, "1.04", {Number(30552, 4, 1)}, {}, standby + "Type = Spitting, Interval = 60min"},
        {"model 1 at 106, type 4", 1, "1.06", {Number(30552, 4, 1)}, {}, standby + "Type = Spitting, Interval = 90min"},
        {"model 3 at 111, 30526 = 38", 3, "1.11", {Number(30526, 38, 1), Number(30552, 4, 1)}, {},
         standby + "Type = Spitting, Interval = 70min"},
        {"model 3 at 111, 30526 = 0", 3, "1.11", {}, {}, standby + "Type = Normal  , Interval = 80min"},
        {"model 1 at 112, 30526 = 35", 1, "1.12", {Number(30526, 35, 1)}, {}, standby + "Type = Normal  , Interval = 70min"},
        {"model 7 at 101", 7, "1.01", {}, {}, standby + "Type = Normal  , Interval = 80min"},
        {"interval 0", 1, "1.00", {Number(30515, 0, 2)}, {}, standby + "Type = Normal  , Interval = Off"},
        {"interval record missing", 1, "1.00", {}, {30515}, standby},
        {"type record missing", 1, "1.00", {}, {30553}, "        Printing     : "},
    });
}

// The nozzle check by record 900 and the serial number; its closing blank lines.
TEST(MenuSetupFamily1, NozzleCheckAndMenuEnd)
{
    struct TCase {
        const char* what;
        int code;
        // nullptr stands for a set without record 400.
        const char* firmware;
        std::vector<TParamRecord> set;
        std::vector<uint16_t> dropped;
        TLines tail;  // from the last item to "<Initial Settings>" or "<Ink Status>"
    };
    // The serial flag is a 'C' as fourth character; the fixture's default has a 'D' there. With
    // 900 at 0 the flag removes the check, while with 900 at 1 it has no effect. "XQC" has a 'C'
    // but no fourth character, so the check stays. A missing record 900 also removes the check,
    // and one blank line fewer follows than for 0 with the flag. Model 11 puts the job count on
    // the item's line before 103 and in sub-items from 103 on; without record 400 it lists as
    // before 103.
    const TCase cases[] = {
        {"no record 900", 7, "1.00", {}, {900}, {"[25]: FrontInterlace = Off", "", "<Initial Settings>"}},
        {"900 = 0 with the serial flag", 7, "1.00", {Text(5, "XQ7C123456", 12), Number(900, 0, 1)}, {},
         {"[25]: FrontInterlace = Off", "", "", "<Initial Settings>"}},
        {"900 = 1 with the serial flag", 7, "1.00", {Text(5, "XQ7C123456", 12)}, {},
         {"[26]: AutoNozzleCheck= On", "          [ 1]: Number of print job = 5cnt",
          "          [ 2]: Select Nozzle       = Off", "", "", "<Initial Settings>"}},
        {"900 = 0, serial of three characters", 7, "1.00", {Text(5, "XQC", 12), Number(900, 0, 1)}, {},
         {"[26]: AutoNozzleCheck= On", "          [ 1]: Number of print job = 5cnt",
          "          [ 2]: Select Nozzle       = Off", "", "", "<Initial Settings>"}},
        {"model 11 before 103", 11, "1.02", {}, {},
         {"[30]: AutoNozzleCheck= On(NumberOfPrintJob = 5cnt)", "", "", "", "<Ink Status>"}},
        {"model 11 before 103, check off", 11, "1.02", {Number(30600, 0, 1)}, {},
         {"[30]: AutoNozzleCheck= Off", "", "", "", "<Ink Status>"}},
        {"model 11 from 103", 11, "1.03", {}, {30594},
         {"[30]: AutoNozzleCheck= On", "          [ 1]: Number of print job = ",
          "          [ 2]: Select Nozzle       = Off", "", "", "", "<Ink Status>"}},
        {"model 11 without 400", 11, nullptr, {}, {},
         {"[30]: AutoNozzleCheck= On(NumberOfPrintJob = 5cnt)", "", "", "", "<Ink Status>"}},
        {"model 3 without 900", 3, "1.00", {}, {900},
         {"          [ 2]: Nozzle Settings = Nozzle A", "", "", "<Ink Status>"}},
    };
    for (const TCase& c : cases) {
        // The pointer is tested first because a std::string must not be built from nullptr. Both
        // branches are spelled as optionals so that they share a type.
        TFamily1Fixture f(c.code, c.firmware ? std::optional<std::string>(c.firmware) : std::nullopt);
        f.Edit(c.set, c.dropped);
        const TLines lines = f.List();
        // The tail is matched backwards from its closing heading, so blank lines in front of that
        // heading count as well.
        const auto end = std::find(lines.begin(), lines.end(), c.tail.back());
        ASSERT_NE(end, lines.end()) << c.what;
        // Makes sure that enough lines stand before the heading; without it the subtraction below
        // could go in front of begin().
        ASSERT_GE(end - lines.begin(), static_cast<std::ptrdiff_t>(c.tail.size() - 1)) << c.what;
        // Takes as many lines as the tail has, the heading included: with five lines in the tail,
        // from four before the heading up to and including it.
        EXPECT_EQ(TLines(end - static_cast<std::ptrdiff_t>(c.tail.size() - 1), end + 1), c.tail) << c.what;
    }
}

// A firmware text that is no number lists as firmware 0: no version gate opens.
TEST(MenuSetupFamily1, FirmwareTextWithoutNumber)
{
    // Model 17 is used because its list changes at both 101 and 102. At 101 the UV Lump line would
    // appear; at 102 Spitting and Cleaning Type would go and Output Mode would become item 5.
    TFamily1Fixture f(17, "x.yz");
    const TLines lines = f.List();
    EXPECT_TRUE(HasLine(lines, "[ 2]: Spitting       = On(Pass Count   = 20cnt)"));
    EXPECT_TRUE(HasLine(lines, "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 5min)"));
    EXPECT_TRUE(HasLine(lines, "      Cleaning Type  = Normal"));
    ExpectListedLine(lines, "     UV Lump", false, "x.yz");
    EXPECT_EQ(lines.back(), "");
}

TEST(MenuSetupFamily1, InkStatus)
{
    struct TCase {
        const char* what;
        int code;
        std::vector<TParamRecord> set;
        std::vector<uint16_t> dropped;
        TLines lines;
    };
    // Record 440 decides what is listed: nothing when it is 2 or missing, one "unsupported" line
    // when it is 0, and the chip when it is 1 or 3. The maximum changes with it: the same 12000 ml
    // are 50% of 24000 and 12% of 100000. A chip record of all FF bytes, or none, leaves the
    // percentage empty, but the maximum is still shown.
    const TCase cases[] = {
        {"support 2", 1, {Number(440, 2, 4)}, {}, {}},
        {"no support record", 1, {}, {440}, {}},
        {"support 0", 1, {Number(440, 0, 4)}, {}, {"     SmartChip         unsupported"}},
        {"erased chip", 1, {{10530, TBytes(72, 0xFF)}}, {}, {"     Smart/C           ", "     Max               24000ml"}},
        {"no chip record", 1, {}, {10530}, {"     Smart/C           ", "     Max               24000ml"}},
        {"support 3", 1, {Number(440, 3, 4)}, {}, {"     Smart/C           12%", "     Max               100000ml"}},
    };
    for (const TCase& c : cases) {
        TFamily1Fixture f(c.code);
        f.Edit(c.set, c.dropped);
        // LinesBetween() returns the heading and stops before "<Life Times>", so the blank line
        // that closes the block has to be added to the expected lines.
        EXPECT_EQ(LinesBetween(f.List(), "<Ink Status>", "<Life Times>"),
                  Join({{"<Ink Status>"}, c.lines, {""}}))
            << c.what;
    }
}

// Pump rows reuse a few counts against different lives, so the percentage shows which life was
// applied for that model and firmware.
TEST(MenuSetupFamily1, LifeTimes)
{
    // A count of 35280 is a tenth of 352800 and reads 90%, but against 23040 it is 153% and reads
    // -53%. Model 7 takes the longer life at 103 with 660 at 0; at 102, or with 660 at 1 or
    // missing, it takes the shorter. For a head the most worn counter decides: 12005 alone is
    // raised to ten times the life, and the result is -900%. Large counts must not wrap:
    // 2147483648 * 100 / 23040 is cut to 9320675, which gives -9320575%.
    ExpectLines({
        {"11 without 13005: head 1", 11, "1.00", {}, {13005}, "     Head1     :        50%"},
        {"11 without 13005: head 2", 11, "1.00", {}, {13005}, "     Head2     :unknown"},
        {"7 without 18005", 7, "1.00", {}, {18005}, "     Head2     :unknown"},
        {"head past its life", 1, "1.00", {Number(12005, 24000000000000, 8)}, {}, "     Head      :       -900%"},
        {"7 at 103 with 660 = 0", 7, "1.03", {Number(10077, 35280, 4)}, {}, "     Pump1     :        90%"},
        {"7 at 103 with 660 = 1", 7, "1.03", {Number(10077, 35280, 4), Number(660, 1, 4)}, {},
         "     Pump1     :       -53%"},
        {"7 at 103 without 660", 7, "1.03", {Number(10077, 35280, 4)}, {660}, "     Pump1     :       -53%"},
        {"7 at 102", 7, "1.02", {Number(10077, 35280, 4)}, {}, "     Pump1     :       -53%"},
        {"1 at 101", 1, "1.01", {Number(10077, 2500, 4)}, {}, "     Pump      :        50%"},
        {"1 at 102", 1, "1.02", {Number(10077, 2304, 4)}, {}, "     Pump      :        90%"},
        {"11 at 102", 11, "1.02", {Number(10077, 3456, 4)}, {}, "     Pump1     :        90%"},
        {"11 at 103", 11, "1.03", {Number(10077, 2304, 4)}, {}, "     Pump1     :        90%"},
        {"17", 17, "1.00", {Number(10077, 35280, 4)}, {}, "     Pump1     :        90%"},
        {"pump at its limit", 3, "1.00", {Number(10077, 23040, 4)}, {}, "     Pump      :         0%"},
        {"pump past 2^31", 3, "1.00", {Number(10077, 2147483648, 4)}, {}, "     Pump      :       -9320575%"},
        {"CPump of 87", 87, "1.00", {}, {}, "     CPump1    :        50%"},
        {"no CPump on 7", 7, "1.00", {}, {}, "     CPump1", false},
        {"CR 50,000,000", 1, "1.00", {Number(10023, 50000000, 4)}, {},
         "     CR Motor  :       -986% (Now : 50,000,000 / Total : 12,345,678)"},
        {"PF without 484", 1, "1.00", {}, {484}, "     PF Motor  :        50% (Now : 1,050,000,000 / Total : none)"},
        {"no CR record", 1, "1.00", {}, {10023}, "     CR Motor  :unknown"},
        {"17 at 101: UV", 17, "1.01", {}, {}, "     UV Lump   :        50%"},
        {"17 at 101: no take-up", 17, "1.01", {}, {}, "     Take Up", false},
        {"17 at 101: cleaning type", 17, "1.01", {}, {}, "      Cleaning Type  = Normal"},
        {"17 at 102: take-up", 17, "1.02", {}, {}, "     Take Up   :        90%"},
        {"17 at 102: no cleaning type", 17, "1.02", {}, {}, "      Cleaning Type", false},
        {"89 at 102: UV missing", 89, "1.02", {}, {10063}, "     UV Lump   :"},
        {"17 without 400: no UV", 17, std::nullopt, {}, {}, "     UV Lump", false},
        {"17 without 400: cleaning type", 17, std::nullopt, {}, {}, "      Cleaning Type  = Normal"},
        {"wiping missing", 1, "1.00", {}, {11001}, "     Wiping    :unknown"},
    });
}

TEST(MenuSetupFamily1, SleepModeAndRollPaper)
{
    // The print stop line has no label of its own and is told by its 38 spaces of indent. Followed
    // by "(", it also serves to show that no such line exists.
    const std::string stopIndent(38, ' ');
    // On model 3 at 105, type 3 takes the timer from 34003, so 2 gives 12h and dropping that
    // record leaves the value empty. At 104, or with type 1, the timer reads Off. Rolls 0 and 4
    // have no print stop line, and 4 is listed as a bare number. 50499 rounds down to 50m where
    // the default 50500 gives 51m. The spacing is part of the check: "=Off" has no space after the
    // sign, "= On" has one.
    ExpectLines({
        {"3 at 105, type 3", 3, "1.05", {Number(34001, 3, 1)}, {}, "      Cleaning Timer = 12h"},
        {"3 at 104, type 3", 3, "1.04", {Number(34001, 3, 1)}, {}, "      Cleaning Timer = Off"},
        {"1 at 106, type 3", 1, "1.06", {Number(34001, 3, 1)}, {}, "      Cleaning Timer = 12h"},
        {"3 at 105, type 1", 3, "1.05", {}, {}, "      Cleaning Timer = Off"},
        {"3 at 105, no 34003", 3, "1.05", {Number(34001, 3, 1)}, {34003}, "      Cleaning Timer = "},
        {"roll 0", 1, "1.00", {Number(30518, 0, 1)}, {}, "          [ 4]: Roll Length = Off"},
        {"roll 0: no print stop", 1, "1.00", {Number(30518, 0, 1)}, {}, stopIndent + "(", false},
        {"roll 4", 1, "1.00", {Number(30518, 4, 1)}, {}, "          [ 4]: Roll Length = 4"},
        {"roll 4: no print stop", 1, "1.00", {Number(30518, 4, 1)}, {}, stopIndent + "(", false},
        {"roll 2, 50,499", 1, "1.00", {Number(30520, 50499, 4)}, {}, "          [ 4]: Roll Length = Roll2(Length = 50m)"},
        {"roll 2 without length", 1, "1.00", {}, {30520}, "          [ 4]: Roll Length = Roll2"},
        {"print stop 0", 1, "1.00", {Number(30534, 0, 1)}, {}, stopIndent + "(PrintStop =Off)"},
        {"print stop missing", 1, "1.00", {}, {30534}, stopIndent + "(PrintStop =)"},
        {"near end 0", 1, "1.00", {Number(30537, 0, 4)}, {}, stopIndent + "(PrintStop = On/NearEnd = Off)"},
        {"near end missing", 1, "1.00", {}, {30537}, stopIndent + "(PrintStop = On/NearEnd = )"},
        {"87: auto print", 87, "1.00", {Number(30606, 1, 1)}, {}, "          [ 6]: Auto Print= On"},
        {"11: no auto print", 11, "1.00", {}, {}, "          [ 6]: Auto Print", false},
    });
}

// A record of another size counts as missing; a second run appends its lines again.
TEST(MenuSetupFamily1, OtherSizeAndSecondRun)
{
    TFamily1Fixture f(1);
    // Both values are the same as in the full set; just the size goes from four bytes to two, so
    // the size alone must cause the missing values.
    f.Edit({Number(10058, 2, 2), Number(30503, 5, 2)}, {});
    const TLines lines = f.List();
    EXPECT_TRUE(HasLine(lines, "      Head Height    = unknown"));
    EXPECT_TRUE(HasLine(lines, "[ 3]: SideMargin     = "));
    // List() leaves the lines of its last run in the memo, and nothing clears them here, so a
    // direct call has to add the same lines once more. It uses the other setup mode, which must
    // not change the text.
    ListUpMenuFamily1(f.page, 1, 5, 12, SETUP_MODE_RECEIVED);
    EXPECT_EQ(f.page.SetupMemo.Lines(), Join({lines, lines}));
}

}  // namespace MenuSetupFamily1Test
