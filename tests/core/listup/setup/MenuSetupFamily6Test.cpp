/*
 * Checks a setup list whose lines depend on the model code, the firmware version and the records
 * present. The fixture loads a real model row and a full record set, in which the firmware version
 * is itself a record, number 400. One test compares the whole list for model 6, another follows
 * parts of the list for model 59 down to its end, and a table checks single lines that appear,
 * vanish or change form. The last test fixes the name tables for heater control and white nozzle
 * settings.
 */
#include "SetupPageFixture.h"
#include "listup/setup/MenuSetupFamily6.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace MenuSetupFamily6Test {

// The fixture looks codes up with at(), which throws for a missing one, so a case for another
// model needs an entry here first.
const std::map<int, std::string> kModels = {{6, "IWL-7593CG"}, {12, "IWL-7593DG"}, {37, "KX-7552"},
                                            {42, "KX-8552"},   {44, "KX-7552R"},   {59, "KX-8352BR"},
                                            {80, "IWL-7593DGN"}, {86, "IWL-7593Q"}};

// Takes the firmware version beside the code because the same model can list different lines at
// different versions. The default of 2.00 matters for model 6: it is enough for the nozzle and
// roll paper sections, which are absent at 1.99.
struct TFamily6Fixture : TRealRowFixture {
    // A real row made the current model, with every record the list reads.
    explicit TFamily6Fixture(int code = 6, const char* firmware = "2.00")
        : TRealRowFixture(kModels.at(code), ListUpUserTypeFamily6)
    {
        // Record 10590 counts hundredths of a square metre, so 12345 gives 123m2. The dry timer of
        // 330 seconds gives 5min and the roll length of 2500 gives 2m, both without the remainder,
        // and a start feed of 25 gives 2.5mm. Record 10044 is only four bytes long here, which
        // covers the first pump alone: 279,000 shows as 50%, and Pump2 is unknown.
        set.Records = {
            Text(400, firmware, 6), Number(35000, 1, 1), Number(35001, 0, 1), Number(35002, 0, 1),
            Number(10590, 12345, 4), Number(10058, 2, 4), Number(30100, 0, 1), Number(30500, 0, 1),
            Text(31000, "PVC", 11), Number(30501, 1, 1), Number(30502, 20, 4), Number(30503, 5, 4),
            Number(30504, 2, 1), Number(30505, 1600, 4), Number(30506, 1, 1), Number(30532, 0, 1),
            Number(30507, 330, 2), Number(30508, 1, 1), Number(30530, 1, 1), Number(30509, 0, 1),
            Number(30510, 15, 2), Number(30511, 0, 1), Number(30512, 2, 2), Number(30513, 5, 2),
            Number(30514, 1, 1), Number(30552, 1, 1), Number(30515, 60, 2), Number(30553, 2, 1),
            Number(30516, 10, 2), Number(30517, 3, 1), Number(30518, 1, 1), Number(30519, 2500, 4),
            Number(30533, 0, 1), Number(30536, 5000, 4), Number(30525, 2, 1), Number(10044, 279000, 4),
            {30522, {10, 0, 0, 1}}, Number(30527, 1, 1), Number(30528, 1, 1), Number(30529, 4, 1),
            Number(30531, 25, 4), Number(35004, 0, 1), Number(30586, 1, 1), Number(30550, 0, 1),
            Number(30539, 0, 1), Number(34000, 10, 1), Number(34001, 0, 1), Number(30590, 0, 1),
            Number(35003, 1, 1)};
    }
};

// Lines the print-stop text up under "(Length" in the roll line. Table cases that expect no
// print-stop line use these spaces alone as the text that must be absent.
const std::string kPrintStopIndent(28, ' ');

// Model 6 has the sectioned layout, with headings in angle brackets and the language and units at
// the top. Model 59 has its language and units at the very end instead.
TEST(MenuSetupFamily6, WholeListOfModel6)
{
    TFamily6Fixture f;
    // The number has to match the fixture's default code, since the result is spliced into the
    // list expected for that model.
    const TLines userType = f.UserTypeLines(6);
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(userType.empty());
    EXPECT_EQ(userType.front(), "[ 1]: User Type      = PVC");
    // The set has no records 30523 and 30524, so Subnet Mask and Gateway end after the equals
    // sign. Print stop 30533 is 0, so the line says Off and the 5000 in 30536 does not show. Each
    // automatic cleaning line joins separate records: 30552 and 30515 give Normal and 60min for
    // standby, 30553 and 30516 give Long and 10min for printing, and 30517 gives the type before a
    // print.
    const TLines expected = Join({{"<Display>",
                                   "      Language       = English",
                                   "      Temperature    = Celsius[C]",
                                   "      Length         = mm",
                                   "",
                                   "<Sub Info.>",
                                   "      Total Print    = 123m2",
                                   "      Head Height    = High",
                                   "",
                                   "<Menu Setup>"},
                                  userType,
                                  {"[ 2]: Spitting       = On(Pass Count   = 20cnt)",
                                   "[ 3]: SideMargin     = 5mm",
                                   "[ 4]: Media Initial  = Width",
                                   "[ 5]: Media Width    = 1600mm",
                                   "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 5min)",
                                   "[ 7]: Method of Cut  = SingleCut-3steps(CutPressure = High)",
                                   "[ 8]: Origin           ",
                                   "[ 9]: Prevent Stick  = Off",
                                   "[10]: Standby Heating= 15min",
                                   "[11]: Head Travel    = Data",
                                   "[12]: Multi Strike   = 2cnt",
                                   "[13]: Strike Wait    = 0.5sec",
                                   "[14]: Slant Check    = On",
                                   "[15]: Auto Cleaning    ",
                                   "        Standby      : Type = Normal, Interval = 60min",
                                   "        Printing     : Type = Long  , Interval = 10min",
                                   "        Before Print : Type = Off",
                                   "[16]: Ink Status",
                                   "[17]: RollKind       = Roll1(Length = 2m)",
                                   kPrintStopIndent + "(PrintStop =Off)",
                                   "[18]: Exhaust Fan    = High",
                                   "[19]: Longstore",
                                   "[20]: CR Maintenance   ",
                                   "[21]: Initialization   ",
                                   "[22]: Life Times       ",
                                   "     Head1     :unknown",
                                   "     Head2     :unknown",
                                   "     Pump1     :        50%",
                                   "     Pump2     :unknown",
                                   "     CR Motor  :unknown",
                                   "     PF Motor  :unknown",
                                   "",
                                   "",
                                   "     Wiping    :unknown",
                                   "     Cleaning  :unknown",
                                   "[23]: IP Address     =  10.  0.  0.  1",
                                   "[24]: Subnet Mask    = ",
                                   "[25]: Gateway        = ",
                                   "[26]: Header Dump    = On",
                                   "[27]: Single Head    = Head1",
                                   "[28]: Heater Ctrl    = Dryer",
                                   "[29]: Start Feed     = 2.5mm",
                                   "[30]: Alert Buzzer   = Off",
                                   "[31]: LED Light      = On",
                                   "[32]: Front Interlace= Auto",
                                   "[33]: Select Nozzle",
                                   "          [ 1]: Print",
                                   "          [ 2]: Nozzle Settings = Nozzle ALL",
                                   "",
                                   "",
                                   "<Sleep Mode Settings>",
                                   "      Cleaning Timer = Off",
                                   "      Cleaning Type  = Short",
                                   "",
                                   "",
                                   "<Roll Paper Remain>",
                                   "          [ 1]: Print",
                                   "          [ 2]: Simple Print",
                                   "          [ 3]: Scan",
                                   "          [ 4]: Roll Length",
                                   "          [ 5]: Auto Scan = Off"}});
    EXPECT_EQ(f.ListMenuSetup(), expected);
}

// Model 59 has no lines for the cut, prevent stick or standby heating, and the numbers close up
// over the gaps. Later items therefore sit three lower than for model 6: Head Travel is [ 8] and
// not [11], the roll line [14] and not [17], Gateway [22] and not [25].
TEST(MenuSetupFamily6, TailOfModel59)
{
    TFamily6Fixture f(59, "1.00");
    const TLines lines = f.ListMenuSetup();
    // Take Up stands without a sub-mode for this model and version, although record 30532 is in
    // the set.
    const auto from = std::find(lines.begin(), lines.end(), "[ 6]: Output Mode    = Take Up(InkDryTimer = 5min)");
    // The checks below read the lines after this one through the iterator, so a failed search has
    // to end the test here.
    ASSERT_NE(from, lines.end());
    EXPECT_EQ(from[1], "[ 7]: Origin           ");
    EXPECT_EQ(from[2], "[ 8]: Head Travel    = Data");
    const auto roll = std::find(lines.begin(), lines.end(), "[14]: Media Kind     = Media1(Length = 2m)");
    ASSERT_NE(roll, lines.end());
    // Coming straight after the roll line, this shows that model 59 lists no print-stop line
    // there, where model 6 has one.
    EXPECT_EQ(roll[1], "[15]: Exhaust Fan    = High");
    const auto tail = std::find(lines.begin(), lines.end(), "[22]: Gateway        = ");
    ASSERT_NE(tail, lines.end());
    // Comparing right to the end also rules out extra lines after the last one. The Gateway line
    // itself is skipped by the + 1. Heater Ctrl carries no value here, although record 30529 holds
    // 4.
    EXPECT_EQ(TLines(tail + 1, lines.end()),
              (TLines{"[23]: Header Dump    = ON", "[24]: Single Head    = Head1", "[25]: Heater Ctrl",
                      "[26]: Start Feed     = 2.5mm", "", "", "      SleepModeTimer = Off",
                      "      Language       = English", "      Temperature    = Celsius[C]",
                      "      Length         = mm", "      Remain Ink     = On"}));
}

// Version limits are tried from both sides and differ by model. Model 37 gains Head Height at
// 2.01, Single Head at 2.04 and Remain Ink at 2.05. Model 44 gains the cut pressure at 2.05, Start
// Feed at 3.05 and the print stop at 3.06. A changed limit should therefore fail the case just
// below it or the one just at it.
TEST(MenuSetupFamily6, LinesByModelRecordsAndFirmware)
{
    // A closing false means that the text must be absent. Cleaning times have three forms: model 6
    // gives type and interval, models 12 and 80 the interval alone, and model 44 a WaitingTime
    // line. In the interval form a missing type record 30552 still blanks the value, although the
    // type is not shown. Heater values also depend on the model: 3 is unknown for model 6 but
    // Pow/Fixer for model 42. White nozzle settings count from zero, so 3 gives Pattern 4, and 5
    // meets an empty name.
    const TModelLineCase cases[] = {
        {"model 59: no cut", 59, "3.06", {}, {}, "[ 7]: Method", false},
        {"model 59: no prevent stick", 59, "3.06", {}, {}, "[ 9]: Prevent", false},
        {"model 59: no print stop", 59, "3.06", {Number(30533, 1, 1)}, {}, kPrintStopIndent, false},
        {"model 86: no single head", 86, "1.00", {}, {}, "[27]: Heater Ctrl    = Dryer"},
        {"model 86: white nozzles", 86, "1.00", {}, {}, "[32]: SelectWhiteNozzle"},
        {"model 86: white nozzle setting", 86, "1.00", {Number(30539, 3, 1)}, {}, "          [ 2]: White Nozzle Settings = Pattern 4"},
        {"model 86: empty white nozzle setting", 86, "1.00", {Number(30539, 5, 1)}, {}, "          [ 2]: White Nozzle Settings = "},
        {"model 37 at 2.00: no head height", 37, "2.00", {}, {}, "Head Height", false},
        {"model 37 at 2.01", 37, "2.01", {}, {}, "Head Height    : High"},
        {"model 37 at 2.03: no single head", 37, "2.03", {}, {}, "[27]", false},
        {"model 37 at 2.04", 37, "2.04", {}, {}, "[27]: Single Head    = Head1"},
        {"model 37 at 2.04, heater", 37, "2.04", {}, {}, "[28]: Heater Ctrl"},
        {"model 37 at 2.04: no remain ink", 37, "2.04", {}, {}, "      Remain Ink", false},
        {"model 37 at 2.05: remain ink", 37, "2.05", {}, {}, "      Remain Ink     = On"},
        {"model 6 at 1.99: no nozzles", 6, "1.99", {}, {}, "[33]", false},
        {"model 6 at 1.99: no roll paper remain", 6, "1.99", {}, {}, "<Roll Paper Remain>", false},
        {"model 6 at 1.01: no front interlace", 6, "1.01", {}, {}, "[32]", false},
        {"model 6 at 1.02: front interlace", 6, "1.02", {}, {}, "[32]: Front Interlace= Auto"},
        {"sectioned: no cleaning mode", 12, "1.00", {}, {}, "Cleaning Mode", false},
        {"other models: cleaning mode", 44, "1.00", {}, {}, "Cleaning Mode  : Short"},
        {"height 3", 6, "2.00", {Number(10058, 3, 4)}, {}, "      Head Height    = unknown"},
        {"no height", 44, "2.00", {}, {10058}, "Head Height    : unknown"},
        {"no total print", 6, "2.00", {}, {10590}, "      Total Print", false},
        {"ink dry 299", 6, "2.00", {Number(30507, 299, 2)}, {}, "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 299sec)"},
        {"no sub-mode", 12, "1.00", {Number(30507, 45, 2)}, {30532}, "[ 6]: Output Mode    = Take Up-1(InkDryTimer = 45sec)"},
        {"no sub-mode nor time", 12, "1.00", {}, {30532, 30507}, "[ 6]: Output Mode    = Take Up-1(InkDryTimer = )"},
        {"narrow from 3.04", 44, "3.04", {}, {}, "[ 6]: Output Mode    = Take Up-Normal(InkDryTimer = 5min)"},
        {"cut pressure from 2.05", 44, "2.05", {}, {}, "[ 7]: Method of Cut  = SingleCut-3steps(CutPressure = High)"},
        {"no cut pressure below 2.05", 44, "2.04", {}, {}, "[ 7]: Method of Cut  = SingleCut-3steps"},
        {"interval form", 12, "1.00", {}, {}, "        Standby      : Interval = 60min"},
        {"interval form without the type", 80, "1.00", {}, {30552}, "        Standby      : "},
        {"minutes form", 44, "1.00", {}, {}, "     WaitingTime     = 60min"},
        {"heater 1", 6, "2.00", {Number(30529, 1, 1)}, {}, "[28]: Heater Ctrl    = unknown"},
        {"heater 3", 6, "2.00", {Number(30529, 3, 1)}, {}, "[28]: Heater Ctrl    = unknown"},
        {"heater missing", 6, "2.00", {}, {30529}, "[28]: Heater Ctrl    = "},
        {"heater names", 42, "2.04", {Number(30529, 3, 1)}, {}, "[28]: Heater Ctrl    = Pow/Fixer"},
        {"model 44 below 3.05: no start feed", 44, "3.04", {}, {}, "[29]", false},
        {"model 44 at 3.05", 44, "3.05", {}, {}, "[29]: Start Feed     = 2.5mm"},
        {"near end 0", 6, "2.00", {Number(30533, 1, 1), Number(30536, 0, 4)}, {}, kPrintStopIndent + "(PrintStop = On/NearEnd = Off)"},
        {"near end 999", 6, "2.00", {Number(30533, 1, 1), Number(30536, 999, 4)}, {}, kPrintStopIndent + "(PrintStop = On/NearEnd = 0m)"},
        {"roll kind 4", 6, "2.00", {Number(30518, 4, 1)}, {}, kPrintStopIndent, false},
        {"roll kind 0", 6, "2.00", {Number(30518, 0, 1)}, {}, kPrintStopIndent, false},
        {"print stop below 3.06", 44, "3.05", {}, {}, kPrintStopIndent, false},
        {"print stop from 3.06", 44, "3.06", {}, {}, kPrintStopIndent + "(PrintStop =Off)"},
        {"zero-padded address below 2.04", 44, "2.03", {}, {}, "[23]: IP Address     = 010.000.000.001"},
    };
    // The fixture type is named explicitly because the cases do not carry it.
    ExpectModelLines<TFamily6Fixture>(cases);
}

// A name's position in its table is the stored value, so inserting, removing or reordering entries
// changes what existing records show.
TEST(MenuSetupFamily6, HeaterControlAndWhiteNozzleSettingNames)
{
    // Copies a table into strings, so the comparison covers the text, the order and the number of
    // entries together.
    const auto texts = [](TOptionList list) { return std::vector<std::string>(list.begin(), list.end()); };
    // Entry 3 is the Pow/Fixer that the table case for model 42 expects from record 30529.
    EXPECT_EQ(texts(HeaterControlNames),
              (std::vector<std::string>{"EcoMode", "Powerful", "Eco/Fixer", "Pow/Fixer", "Eco/Dryer", "Pow/Dryer"}));
    // Values 4 to 6 have empty names. They still need their places, because without them a 5 would
    // lie past the table and print as a number, not as a blank.
    EXPECT_EQ(texts(WhiteNozzleSettingNames),
              (std::vector<std::string>{"Pattern 1", "Pattern 2", "Pattern 3", "Pattern 4", "", "", ""}));
    // As many white settings as nozzle settings: a value past both shows its number.
    EXPECT_EQ(WhiteNozzleSettingNames.size(), NozzleSettingNames.size());
    // Seven entries cover the values 0 to 6, so 7 is the first one to fall back to its number.
    EXPECT_EQ(GetOptionName(WhiteNozzleSettingNames, 7), "7");
}

}  // namespace MenuSetupFamily6Test
