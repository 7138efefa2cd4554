/*
 * Checks the complete text list that ListMenuSetup builds for family 2 models. The fixture fills
 * one record set, and a test then changes, adds or drops single records, or picks another model
 * code or firmware, and compares the lines that come out. One test pins the full list of model 2
 * and another the start, layer lines and tail of model 50. A table covers differences by model,
 * firmware and record, and the last two tests cover section starts and head counters. The expected
 * texts depend on the shared default records, so changing a default value can shift results in
 * several tests at once.
 */
#include "SetupPageFixture.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MenuSetupFamily2Test {

// Model rows of family 2 by model code.
const char* ModelName(int code)
{
    switch (code) {
    case 2: return "IWL-7563CG";
    case 32: return "KX-4731";
    case 33: return "KX-7531";
    case 40: return "KX-7531D";
    case 43: return "KX-8331D";
    case 50: return "KX-7533R";
    case 54: return "KX-4731R";
    case 57: return "KX-8331DR";
    // An unlisted code gives nullptr, which the fixture hands straight to its base constructor.
    // Add a new model here before using its code in a test or in the case table.
    default: return nullptr;
    }
}

// The defaults, code 2 and firmware 2.04, are the combination in which model 2 shows its longest
// list here: at 2.03 the Remain Ink line is still absent, and at 1.99 the nozzle and roll paper
// parts are too.
struct TFamily2Fixture : TRealRowFixture {
    // A real row made the current model, with every record the list reads.
    explicit TFamily2Fixture(int code = 2, const char* firmware = "2.04")
        : TRealRowFixture(ModelName(code), ListUpUserTypeFamily2)
    {
        // The assignment replaces the whole record set, so a test starts from exactly these ids
        // plus its own changes. Values are raw and get scaled or looked up on the way to the text:
        // 12345 in 10590 becomes 123m2, and -15 in 30531 becomes -1.5mm. The head counter records
        // 11004, 11005 and their counterparts in the next thousands are left out on purpose of the
        // list tests, which therefore expect "unknown" for Head.
        set.Records = {
            Text(400, firmware, 6), Number(35000, 1, 1), Number(35001, 0, 1), Number(35002, 0, 1),
            Number(10590, 12345, 4), Number(10057, 1, 4), Number(30100, 2, 1), Number(30500, 0, 1),
            Text(31000, "PVC", 11), Number(30501, 1, 1), Number(30502, 20, 4), Number(30503, 5, 4),
            Number(30504, 2, 1), Number(30505, 1600, 4), Number(30506, 1, 1), Number(30532, 1, 1),
            Number(30507, 330, 2), Number(30508, 0, 1), Number(30530, 0, 1), Number(30509, 1, 1),
            Number(30510, 15, 2), Number(30511, 2, 1), Number(30512, 3, 2), Number(30513, 15, 2),
            Number(30514, 0, 1), Number(30552, 0, 1), Number(30515, 30, 2), Number(30516, 0, 2),
            Number(30517, 4, 1), Number(30518, 2, 1), Number(30520, 45678, 4), Number(30534, 1, 1),
            Number(30537, 5500, 4), Number(30525, 1, 1), Number(10044, 279000, 4), Number(10045, 0, 4),
            Number(10023, 460000, 4), Number(482, 1234567, 8), Number(11001, 1234, 4),
            {30522, {192, 168, 1, 10}}, Number(30527, 2, 1), Number(30531, -15, 4), Number(30529, 2, 1),
            Number(35004, 1, 1), Number(30586, 0, 1), Number(30550, 1, 1), Number(30539, 2, 1),
            Number(34000, 3, 1), Number(34001, 1, 1), Number(30590, 1, 1), Number(35003, 0, 1),
            Number(10064, 100728839, 4), Number(30563, 4, 1), Number(30564, 2, 1), Number(30565, 1, 1),
            Number(30570, 1, 1), Number(34002, 5, 1), {85, {0, 120, 241, 255, 0, 0, 0, 0}}};
    }
};

// The print stop line has no item number of its own; it continues item 17 and is recognised by
// this indent. The table also uses the bare indent to check that no such line is shown, so its
// width must match the list exactly.
const std::string kPrintStopIndent(28, ' ');

// Compares every line in order, including empty lines and trailing blanks, so an added, lost or
// moved line fails here even if its own text is right.
TEST(MenuSetupFamily2, WholeListOfModel2)
{
    TFamily2Fixture f;
    const TLines userType = f.UserTypeLines(2);
    // Stops the test before front() is called, which is undefined on an empty list.
    ASSERT_FALSE(userType.empty());
    EXPECT_EQ(userType.front(), "[ 1]: User Type      = PVC");
    // The user type block is spliced in from the fixture, so beyond its first line this test
    // checks its position and not its wording. The other lines are literal. Scaled lengths drop
    // the remainder: 45678 shows as 45m and 5500 as 5m. The ink dry time of 330 seconds shows as
    // 5min, also without the remainder. Printing type 0 leaves the text after "Type = " empty, and
    // address records that are absent leave items 24 and 25 empty.
    const TLines expected = Join({{"<Display>",
                                   "      Language       = English",
                                   "      Temperature    = Celsius[C]",
                                   "      Length         = mm",
                                   "",
                                   "<Sub Info.>",
                                   "      Total Print    = 123m2",
                                   "      Head Height    = Mid",
                                   "",
                                   "<Menu Setup>"},
                                  userType,
                                  {"[ 2]: Spitting       = On(Pass Count   = 20cnt)",
                                   "[ 3]: SideMargin     = 5mm",
                                   "[ 4]: Media Initial  = Width",
                                   "[ 5]: Media Width    = 1600mm",
                                   "[ 6]: Output Mode    = Take Up-Narrow(InkDryTimer = 5min)",
                                   "[ 7]: Method of Cut  = SingleCut-2steps(CutPressure = Low)",
                                   "[ 8]: Origin           ",
                                   "[ 9]: Prevent Stick  = On",
                                   "[10]: Standby Heating= 15min",
                                   "[11]: Head Travel    = Media",
                                   "[12]: Multi Strike   = 3cnt",
                                   "[13]: Strike Wait    = 1.5sec",
                                   "[14]: Slant Check    = Off",
                                   "[15]: Auto Cleaning    ",
                                   "        Standby      : Type = Short , Interval = 30min",
                                   "        Printing     : Type = ",
                                   "        Before Print : Type = Spitting",
                                   "[16]: Ink Status",
                                   "[17]: RollKind       = Roll2(Length = 45m)",
                                   kPrintStopIndent + "(PrintStop = On/NearEnd = 5m)",
                                   "[18]: Exhaust Fan    = Low",
                                   "[19]: Longstore",
                                   "[20]: CR Maintenance   ",
                                   "[21]: Initialization   ",
                                   "[22]: Life Times       ",
                                   // The real row's eight head channels: pairs 0 to 3, none there.
                                   "     Head      :unknown",
                                   "     Pump      :        50%",
                                   "     CR Motor  :        90% (Now : 460,000 / Total : 1,234,567)",
                                   "     PF Motor  :unknown",
                                   "",
                                   "",
                                   "     Wiping    :      1234cnt",
                                   "     Cleaning  :unknown",
                                   "[23]: IP Address     = 192.168.  1. 10",
                                   "[24]: Subnet Mask    = ",
                                   "[25]: Gateway        = ",
                                   "[26]: Header Dump    = Dump",
                                   "[27]: Start Feed     = -1.5mm",
                                   "[28]: Heater Ctrl    = Fixer",
                                   "[29]: Alert Buzzer   = On",
                                   "[30]: LED Light      = Auto",
                                   "[31]: Front Interlace= Off",
                                   "[32]: Select Nozzle",
                                   "          [ 1]: Print",
                                   "          [ 2]: Nozzle Settings = Nozzle B",
                                   // The line-feed line shows as two empty lines.
                                   "",
                                   "",
                                   "<Sleep Mode Settings>",
                                   "      Cleaning Timer =  9h",
                                   "      Cleaning Type  = Normal",
                                   "",
                                   "",
                                   "<Roll Paper Remain>",
                                   "          [ 1]: Print",
                                   "          [ 2]: Simple Print",
                                   "          [ 3]: Scan",
                                   "          [ 4]: Roll Length",
                                   "          [ 5]: Auto-Scan Setting = On",
                                   "      Remain Ink     = Off"}});
    EXPECT_EQ(f.ListMenuSetup(), expected);
}

// Model 50 opens with head height and cleaning mode in the colon form, without the <Display> block
// that model 2 has. Language, temperature and length come near the end instead.
TEST(MenuSetupFamily2, TailOfModel50)
{
    TFamily2Fixture f(50, "1.00");
    const TLines lines = f.ListMenuSetup();
    // Must be an ASSERT, since the two reads below index the list directly.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Head Height    : Mid");
    EXPECT_EQ(lines[1], "Cleaning Mode  : Long");
    // The search anchors on item 12, so the layer lines are checked where they belong, between
    // items 12 and 13, whatever comes before them. The default 10064 value yields two layers,
    // colour and white, with the counts 4 and 2 from 30563 and 30564.
    const auto from = std::find(lines.begin(), lines.end(), "[12]: Multi Strike   = 3cnt");
    ASSERT_NE(from, lines.end());
    EXPECT_EQ(TLines(from + 1, from + 4), (TLines{"     Layer Multi Strike", "          [ 1]: Color          = 4cnt",
                                                  "          [ 2]: White          = 2cnt"}));
    EXPECT_EQ(from[4], "[13]: Strike Wait    = 1.5sec");
    // Item 25 is the anchor and the comparison runs to the end of the list, so surplus lines at
    // the end fail too. White Mainte. takes number 27 on this model and pushes Start Feed to 28
    // and Heater Ctrl to 29. The slots follow the bytes of record 85: 0 gives 100%, 120 gives 51%,
    // 241 gives 0% and 255 gives -5%, so the percentage is not cut off at zero.
    const auto tail = std::find(lines.begin(), lines.end(), "[25]: Gateway        = ");
    ASSERT_NE(tail, lines.end());
    EXPECT_EQ(TLines(tail + 1, lines.end()),
              (TLines{"[26]: Header Dump    = DUMP",
                      "[27]: White Mainte.  = Little",
                      "[28]: Start Feed     = -1.5mm",
                      "[29]: Heater Ctrl    = Fixer",
                      "[30]: Plug Count",
                      "     [ 1]: Confirm",
                      "         Slot1     :       100%",
                      "         Slot2     :        51%",
                      "         Slot3     :         0%",
                      "         Slot4     :        -5%",
                      "         Slot5     :       100%",
                      "         Slot6     :       100%",
                      "         Slot7     :       100%",
                      "         Slot8     :       100%",
                      "     [ 2]: Init.",
                      "",
                      "",
                      "      SleepModeTimer = 18h",
                      "      AutoSleepTimer = 1h",
                      "      Language       = English",
                      "      Temperature    = Celsius[C]",
                      "      Length         = mm",
                      "      Remain Ink     = Off"}));
}

// Each limit is tested on both sides where the list changes. Firmware 1.08 hides the head height
// of model 43 and 1.09 shows it; 2.03 and 2.04 do the same for the cut pressure of model 40. An
// ink dry time of 299 stays in seconds, while 359 becomes 5min. A missing record is not the same
// as zero: near end 0 gives "Off", near end missing gives an empty value, and 999 gives "0m"
// because only whole metres are shown.
TEST(MenuSetupFamily2, LinesByModelRecordsAndFirmware)
{
    // A case holds a label, the model code, the firmware, records to set, record ids to drop and
    // the text to look for. A final false means that the text must not appear. Several texts are
    // only the start of a line, such as "[27]" or the bare indent. The same raw value can read
    // differently by model: 10057 = 1 is "Mid" on model 43 but "High" on model 54, and 2 is "High"
    // on model 40 but "unknown" on model 32. Item numbers also depend on the model, so a heater
    // line is 28 on model 54 and 29 on model 50.
    const TModelLineCase cases[] = {
        // Head height by model and value.
        {"model 43 below 1.09", 43, "1.08", {}, {}, "Head Height", false},
        {"model 43 at 1.09", 43, "1.09", {}, {}, "Head Height    : Mid"},
        {"three heights", 40, "1.09", {Number(10057, 2, 4)}, {}, "Head Height    : High"},
        {"two heights", 32, "1.09", {Number(10057, 2, 4)}, {}, "Head Height    : unknown"},
        {"two heights, high", 54, "1.09", {Number(10057, 1, 4)}, {}, "Head Height    : High"},
        {"height 3", 2, "1.00", {Number(10057, 3, 4)}, {}, "      Head Height    = unknown"},
        {"no height", 50, "1.00", {}, {10057}, "Head Height    : unknown"},
        // Empty items.
        {"no prevent stick", 40, "3.00", {}, {}, "[ 9]: Prevent Stick  = "},
        {"no standby heating", 57, "3.00", {}, {}, "[10]: Standby Heating= "},
        {"no exhaust fan", 32, "3.00", {}, {}, "[18]: Exhaust Fan    = "},
        // Output mode.
        {"ink dry 299", 2, "2.04", {Number(30507, 299, 2)}, {}, "[ 6]: Output Mode    = Take Up-Narrow(InkDryTimer = 299sec)"},
        {"ink dry 359", 2, "2.04", {Number(30507, 359, 2)}, {}, "[ 6]: Output Mode    = Take Up-Narrow(InkDryTimer = 5min)"},
        {"no sub-mode", 2, "2.04", {Number(30507, 45, 2)}, {30532}, "[ 6]: Output Mode    = Take Up-1(InkDryTimer = 45sec)"},
        {"no sub-mode nor time", 2, "2.04", {}, {30532, 30507}, "[ 6]: Output Mode    = Take Up-1(InkDryTimer = )"},
        {"no narrow menu", 43, "3.00", {}, {}, "[ 6]: Output Mode    = Take Up(InkDryTimer = 5min)"},
        {"model 32 below 3.00", 32, "2.99", {}, {}, "[ 6]: Output Mode    = Take Up(InkDryTimer = 5min)"},
        {"model 32 at 3.00", 32, "3.00", {}, {}, "[ 6]: Output Mode    = Take Up-Narrow(InkDryTimer = 5min)"},
        {"off", 54, "1.00", {Number(30506, 0, 1), Number(30507, 45, 2)}, {}, "[ 6]: Output Mode    = Off(InkDryTimer = 45sec)"},
        {"no output mode", 54, "1.00", {}, {30506}, "[ 6]: Output Mode    = "},
        // Cut pressure.
        {"model 40 at 2.03", 40, "2.03", {}, {}, "[ 7]: Method of Cut  = SingleCut-2steps"},
        {"model 40 at 2.04", 40, "2.04", {}, {}, "[ 7]: Method of Cut  = SingleCut-2steps(CutPressure = Low)"},
        {"no cut method", 2, "2.04", {}, {30508}, "[ 7]: Method of Cut  = "},
        // Colour configurations of model 50.
        {"metallic layer", 50, "1.00", {Number(10064, 134283272, 4)}, {}, "          [ 3]: Metallic       = 1cnt"},
        {"colour layer missing", 50, "1.00", {}, {30563}, "          [ 1]: Color          = cnt"},
        {"other colours", 50, "1.00", {Number(10064, 1, 4)}, {}, "     Layer", false},
        {"other colours, white mainte.", 50, "1.00", {Number(10064, 1, 4)}, {}, "[27]: White Mainte."},
        {"no colours", 50, "1.00", {}, {10064}, "[27]: White Mainte."},
        {"layers on model 2", 2, "2.04", {}, {}, "     Layer", false},
        // Print stop by roll kind.
        {"roll kind 0", 2, "2.04", {Number(30518, 0, 1)}, {}, kPrintStopIndent, false},
        {"roll kind 4", 2, "2.04", {Number(30518, 4, 1)}, {}, kPrintStopIndent, false},
        {"model 33 below 3.00", 33, "2.99", {}, {}, kPrintStopIndent, false},
        {"model 33 at 3.00", 33, "3.00", {}, {}, kPrintStopIndent + "(PrintStop = On/NearEnd = 5m)"},
        {"model 2 at 1.00", 2, "1.00", {}, {}, kPrintStopIndent + "(PrintStop = On/NearEnd = 5m)"},
        {"near end 0", 2, "2.04", {Number(30537, 0, 4)}, {}, kPrintStopIndent + "(PrintStop = On/NearEnd = Off)"},
        {"near end 999", 2, "2.04", {Number(30537, 999, 4)}, {}, kPrintStopIndent + "(PrintStop = On/NearEnd = 0m)"},
        {"near end missing", 2, "2.04", {}, {30537}, kPrintStopIndent + "(PrintStop = On/NearEnd = )"},
        {"print stop off", 2, "2.04", {Number(30534, 0, 1)}, {}, kPrintStopIndent + "(PrintStop =Off)"},
        {"print stop missing", 2, "2.04", {}, {30534}, kPrintStopIndent + "(PrintStop =)"},
        // Header dump and the items after it.
        {"model 43 at 2.00", 43, "2.00", {}, {}, "[26]", false},
        {"model 43 at 2.01", 43, "2.01", {}, {}, "[26]: Header Dump    = DUMP"},
        {"model 43: nothing after 26", 43, "3.00", {}, {}, "[27]", false},
        {"model 32 below 3.00: nothing after 26", 32, "2.99", {}, {}, "[27]", false},
        {"model 32 at 3.00", 32, "3.00", {}, {}, "[27]: Start Feed     = -1.5mm"},
        {"heater 1", 32, "3.00", {Number(30529, 1, 1)}, {}, "[28]: Heater Ctrl    = unknown"},
        {"heater 3 on model 50", 50, "1.00", {Number(30529, 3, 1)}, {}, "[29]: Heater Ctrl    = unknown"},
        {"heater missing", 54, "1.00", {}, {30529}, "[28]: Heater Ctrl"},
        {"start feed missing", 54, "1.00", {}, {30531}, "[27]: Start Feed"},
        {"start feed 0", 54, "1.00", {Number(30531, 0, 4)}, {}, "[27]: Start Feed     = 0.0mm"},
        {"start feed -5", 54, "1.00", {Number(30531, -5, 4)}, {}, "[27]: Start Feed     = -0.5mm"},
        // Model 2 by firmware.
        {"model 2 at 1.00: no front interlace", 2, "1.00", {}, {}, "[31]", false},
        {"model 2 at 1.99: front interlace", 2, "1.99", {}, {}, "[31]: Front Interlace= Off"},
        {"model 2 at 1.99: no nozzles", 2, "1.99", {}, {}, "[32]", false},
        {"model 2 at 1.99: no roll paper remain", 2, "1.99", {}, {}, "<Roll Paper Remain>", false},
        {"model 2 at 2.00: nozzles", 2, "2.00", {}, {}, "[32]: Select Nozzle"},
        {"model 2 at 2.03: no remain ink", 2, "2.03", {}, {}, "      Remain Ink", false},
        {"model 2: no sleep mode timer", 2, "2.04", {}, {}, "      SleepModeTimer", false},
        {"sleep mode timer", 54, "1.00", {Number(34001, 3, 1)}, {}, "      SleepModeTimer =  9h"},
        {"model 54 below 2.04: no remain ink", 54, "2.03", {}, {}, "      Remain Ink", false},
        {"model 54 at 2.04", 54, "2.04", {}, {}, "      Remain Ink     = Off"},
        {"spitting off", 54, "1.00", {Number(30501, 0, 1)}, {}, "[ 2]: Spitting       = Off"},
        {"no pass count", 54, "1.00", {}, {30502}, "[ 2]: Spitting       = On(Pass Count   = )"},
        {"no cleaning mode", 54, "1.00", {}, {30100}, "Cleaning Mode  : unknown"},
        {"minutes form", 54, "1.00", {}, {}, "     WaitingTime     = 30min"},
        {"minutes form, 0", 54, "1.00", {}, {}, "     PrintingTime    = Off"},
        {"minutes form, before print past the list", 54, "1.00", {}, {}, "     Before Print    = 4"},
        {"standby type missing", 2, "2.04", {}, {30552}, "        Standby      : Type = "},
        {"standby interval missing", 2, "2.04", {}, {30515}, "        Standby      : Type = Short , "},
    };
    // The fixture type is given explicitly because the code and firmware of a case correspond to
    // the two parameters of its constructor.
    ExpectModelLines<TFamily2Fixture>(cases);
}

// Dropping the first entry of a section must leave the heading in place and let the next entry
// move up, with no blank line in between.
TEST(MenuSetupFamily2, SectionStarts)
{
    {
        // Without the total print, the head height follows "<Sub Info.>".
        TFamily2Fixture f;
        // In the full list the heading is at index 5, the total print at 6 and the head height at
        // 7. With 10590 gone the head height moves to 6.
        f.Drop(10590);
        const TLines lines = f.ListMenuSetup();
        // Index 6 is read below, so at least seven lines are needed.
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(lines[5], "<Sub Info.>");
        EXPECT_EQ(lines[6], "      Head Height    = Mid");
    }
    {
        // Without the current user type, item 2 follows "<Menu Setup>".
        TFamily2Fixture f;
        // Record 30500 selects the current user type; without it the whole block of item 1
        // disappears, while the following items keep their numbers.
        f.Drop(30500);
        const TLines lines = f.ListMenuSetup();
        const auto header = std::find(lines.begin(), lines.end(), "<Menu Setup>");
        // The next check reads the line after the heading, which must not happen with an end
        // iterator.
        ASSERT_NE(header, lines.end());
        EXPECT_EQ(header[1], "[ 2]: Spitting       = On(Pass Count   = 20cnt)");
    }
    {
        // Model 43 below 1.09 begins with the cleaning mode.
        TFamily2Fixture f(43, "1.08");
        // This firmware hides the head height, which would otherwise be the first line of this
        // model.
        EXPECT_EQ(f.ListMenuSetup().front(), "Cleaning Mode  : Long");
    }
}

// The percentage needs every pair that the head count calls for. One absent pair turns the whole
// line into "unknown" rather than giving a figure from the pairs that are there.
TEST(MenuSetupFamily2, HeadCounterPairsByTheModelsHeadCount)
{
    TFamily2Fixture f(2);
    // Eight channels make four pairs. The count is stored as text, and it is set here so that the
    // number of pairs does not depend on the model's row.
    f.ini.CurrentModel.HeadChannelCount = "8";
    // Fills pairs 0 to 2, that is ids 11004 and 11005, 12004 and 12005, 13004 and 13005. Zero
    // counts as a present value, so pair 3 is the only gap left for the first check.
    for (int i = 0; i < 3; ++i)
        for (int id : {11004 + 1000 * i, 11005 + 1000 * i})
            f.Set(Number(static_cast<uint16_t>(id), 0, 8));
    ExpectListedLine(f.ListMenuSetup(), "     Head      :unknown", true, "pair 3 missing");
    f.Set(Number(14004, 0, 8));
    // With the other counters at zero, this value alone leads to the 50%. It is far beyond 32
    // bits, so the counter has to be read and calculated in a 64-bit type.
    f.Set(Number(14005, 540000000000, 8));
    ExpectListedLine(f.ListMenuSetup(), "     Head      :        50%", true, "pairs 0 to 3");
}

}  // namespace MenuSetupFamily2Test
