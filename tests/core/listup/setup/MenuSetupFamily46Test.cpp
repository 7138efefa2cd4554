/*
 * Checks the menu setup list of model 46, which has its own layout but shares the user-type
 * builder of family 41. The fixture makes the model's real row current with a full set of records;
 * the tests then alter the firmware, the records or the model's head count and read the lines of
 * ListMenuSetup. Firmware adds items and sets the divisor for the plug counts, record 97 switches
 * the items for the white layer, and other records fill in values. An added item pushes up the
 * numbers of those behind it.
 */
#include "SetupPageFixture.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MenuSetupFamily46Test {

// The model is fixed, so a case passes just the firmware. The default 1.08 lists all the
// firmware-dependent items these tests look for; a lower one takes some of them away.
struct TFamily46Fixture : TRealRowFixture {
    // The real row of model 46 made the current model, with every record the list reads.
    explicit TFamily46Fixture(const char* firmware = "1.08")
        : TRealRowFixture("KX-7535HK", ListUpUserTypeFamily41)
    {
        // 97 = 1 brings in the layer counts and the white maintenance item. 30525 = 3 lies outside
        // the names for the exhaust fan and prints as unknown. No count is given for the white
        // layer, so its line ends in a bare cnt. Record 85 is read by position, which makes the
        // order of its bytes part of the expected text.
        set.Records = {
            Text(400, firmware, 6), Number(97, 1, 4), Number(30100, 1, 1), Number(30503, 5, 1),
            Number(30506, 1, 1), Number(30532, 1, 1), Number(30561, 1, 1), Number(30560, 1234, 4),
            Number(30559, 50, 4), Number(30511, 1, 1), Number(30512, 1, 1), Number(30563, 4, 1),
            Number(30565, 2, 1), Number(30514, 0, 1), Number(30552, 0, 1), Number(30515, 0, 2),
            Number(30553, 1, 1), Number(30516, 12, 2), Number(30517, 2, 1), Number(30541, 2, 2),
            Number(30518, 1, 1), Number(30550, 0, 1), Number(30551, 1, 1), Number(30527, 0, 1),
            Number(30525, 3, 1), Number(30566, 1, 1), Number(30531, -15, 4), Number(30501, 1, 1),
            Number(30502, 3, 1), Number(34000, 4, 1), Number(34001, 2, 1), Number(30500, 0, 1),
            Text(31000, "RIGID", 11), Number(35000, 1, 1), Number(35002, 1, 1), {30522, {192, 168, 0, 5}},
            Number(35004, 1, 1), {85, {50, 0, 0, 9, 0, 0, 255, 9}}};
    }

    // The base class must be named in the call, because this method hides the one of the same name
    // there. 46 is the model code handed on with the family 41 builder.
    TLines UserTypeLines() { return TRealRowFixture::UserTypeLines(46); }
};

// The user-type block is taken from the builder, so this test pins only its first line, to the
// name in 31000, and spells out the rest of the list itself.
TEST(MenuSetupFamily46, WholeList)
{
    TFamily46Fixture f;
    const TLines userType = f.UserTypeLines();
    ASSERT_FALSE(userType.empty());
    EXPECT_EQ(userType.front(), "User                 = RIGID");
    // A slot shows 100 minus its count as a whole percentage of 201: 50 gives 5000 / 201 = 24 and
    // so 76%, and 255 gives 126 and so -26%, as the result is not held at zero. The six slots take
    // bytes 0 to 2 and 4 to 6 of record 85; the 9s at 3 and 7 would show as 96% and appear
    // nowhere. Positions are tenths, 1234 printing 123.4mm.
    const TLines expected = Join({{"Cleaning Mode  : Normal",
                                   "",
                                   "<< Setup >>",
                                   "[ 1]: SideMargin     = 5mm",
                                   "[ 2]: Take-up        = On-Narrow",
                                   "[ 3]: Media location",
                                   "[ 4]: Origin         = On",
                                   std::string(23, ' ') + "(X = 123.4mm / Y = 5.0mm)",
                                   "[ 5]: Head Travel    = Machine",
                                   "[ 6]: Multi Strike   = 1cnt",
                                   "     Layer Multi Strike",
                                   "          [ 1]: Color          = 4cnt",
                                   "          [ 2]: White          = cnt",
                                   "          [ 3]: Varnish        = 2cnt",
                                   "[ 7]: Slant Check    = Off",
                                   "[ 8]: Auto Cleaning    ",
                                   "     [ 1]: Waiting",
                                   "          [ 1]: Type           = Short",
                                   "          [ 2]: Time           = Off",
                                   "     [ 2]: Printing",
                                   "          [ 1]: Type           = Normal",
                                   "          [ 2]: Time           = 12hour",
                                   "     [ 3]: Before Print    = Long",
                                   "     [ 4]: Accum. Print    =  2h",
                                   "[ 9]: RollKind       = Roll1",
                                   "[10]: FrontInterlace = Auto",
                                   "[11]: BtmInterlace   = On",
                                   "[12]: CR Maintenance   ",
                                   "[13]: Ink Status",
                                   "[14]: Life Times       ",
                                   "     Head      :unknown",
                                   "     Pump      :unknown",
                                   "     CR Motor  :unknown",
                                   "     PF Motor  :unknown",
                                   "     CPump     :unknown",
                                   "     UV LED    :unknown",
                                   "",
                                   "     Wiping    :unknown",
                                   "     Cleaning  :unknown",
                                   "[15]: Header Dump    = OFF",
                                   "[16]: Exhaust Fan    = unknown",
                                   "[17]: White Mainte.  = Light",
                                   "[18]: Start Feed     = -1.5mm",
                                   "[19]: Initialization   ",
                                   "[20]: Spitting       = On(Pass Count   = 3cnt)",
                                   "",
                                   "<< Sleep Mode >>",
                                   "      SleepModeTimer =  9h",
                                   "                Type = Long",
                                   "",
                                   "<< User Type >>"},
                                  userType,
                                  {"",
                                   "",
                                   "<< Initial >>",
                                   "[ 1]: Language       = English",
                                   "[ 2]: Length         = inch",
                                   "[ 3]: IP Address     = 192.168.  0.  5",
                                   "[ 4]: Subnet Mask    = ",
                                   "[ 5]: Gateway        = ",
                                   "[ 6]: Alert Buzzer   = On",
                                   "",
                                   "<< Maintenance >>",
                                   "[ 1]: Ink Discharge",
                                   "[ 2]: Plug Count",
                                   "     [ 1]: Confirm",
                                   "         Slot1     :        76%",
                                   "         Slot2     :       100%",
                                   "         Slot3     :       100%",
                                   "         Slot4     :       100%",
                                   "         Slot5     :       100%",
                                   "         Slot6     :       -26%",
                                   "     [ 2]: Init."}});
    EXPECT_EQ(f.ListMenuSetup(), expected);
}

// The firmware steps seen here: 1.03 adds the narrow take-up, the start feed and the maintenance
// section, 1.06 has the alert buzzer that 1.03 lacks, and 1.08 has the accumulated printing that
// 1.06 lacks. Without a firmware record the maintenance section is gone, as at 1.02.
TEST(MenuSetupFamily46, LinesByRecordsAndFirmware)
{
    struct TCase {
        const char* what;
        const char* firmware;
        std::vector<TParamRecord> put;
        std::vector<uint16_t> dropped;
        std::string line;
        bool present = true;  // false: no line begins with line
    };
    // Two switches move the numbers independently. With the white layer and a start feed,
    // Initialization is item 19; at 1.02 it is 18, and with 97 = 0 as well it is 17. Plug count 50
    // shows 80% at 1.03, as 5000 / 241 is 20, and 76% from 1.06. A missing record leaves the
    // exhaust fan empty, while a value without a name reads unknown. 65535 in 30516 is an ordinary
    // number of hours, not a mark for none.
    const TCase cases[] = {
        {"1.02: take-up alone", "1.02", {}, {}, "[ 2]: Take-up        = On"},
        {"1.02: no start feed", "1.02", {}, {}, "[18]: Initialization   "},
        {"1.02: no alert buzzer", "1.02", {}, {}, "[ 6]: Alert", false},
        {"1.02: no maintenance", "1.02", {}, {}, "<< Maintenance >>", false},
        {"1.02: no accumulated printing", "1.02", {}, {}, "     [ 4]: Accum.", false},
        {"no firmware: no maintenance", "1.08", {}, {400}, "<< Maintenance >>", false},
        {"1.03: take-up and narrow", "1.03", {}, {}, "[ 2]: Take-up        = On-Narrow"},
        {"1.03: take-up without its narrow record", "1.03", {}, {30532}, "[ 2]: Take-up        = On-"},
        {"1.03: start feed", "1.03", {}, {}, "[18]: Start Feed     = -1.5mm"},
        {"1.03: divisor 241", "1.03", {}, {}, "         Slot1     :        80%"},
        {"1.03: no alert buzzer", "1.03", {}, {}, "[ 6]: Alert", false},
        {"1.06: divisor 201", "1.06", {}, {}, "         Slot1     :        76%"},
        {"1.06: alert buzzer", "1.06", {}, {}, "[ 6]: Alert Buzzer   = On"},
        {"1.06: no accumulated printing", "1.06", {}, {}, "     [ 4]: Accum.", false},
        {"origin off", "1.08", {Number(30561, 0, 1)}, {}, std::string(23, ' '), false},
        {"origin missing", "1.08", {}, {30561}, std::string(23, ' '), false},
        {"positions missing", "1.08", {}, {30560, 30559}, std::string(23, ' ') + "(X = 0.0mm / Y = 0.0mm)"},
        {"no white layer: 97 missing", "1.08", {}, {97}, "     Layer", false},
        {"no white layer: 97 = 0", "1.08", {Number(97, 0, 4)}, {}, "[17]: Start Feed     = -1.5mm"},
        {"no white layer: 97 = 2", "1.08", {Number(97, 2, 4)}, {}, "[17]: Start Feed     = -1.5mm"},
        {"no white layer below 1.03", "1.02", {Number(97, 0, 4)}, {}, "[17]: Initialization   "},
        {"cleaning time 65535", "1.08", {Number(30516, 65535, 2)}, {}, "          [ 2]: Time           = 65535hour"},
        {"accumulated printing 5", "1.08", {Number(30541, 5, 2)}, {}, "     [ 4]: Accum. Print    = unknown"},
        {"exhaust fan missing", "1.08", {}, {30525}, "[16]: Exhaust Fan    = "},
        {"exhaust fan 0", "1.08", {Number(30525, 0, 1)}, {}, "[16]: Exhaust Fan    = OFF"},
        {"white maintenance 2", "1.08", {Number(30566, 2, 1)}, {}, "[17]: White Mainte.  = unknown"},
        {"spitting off", "1.08", {Number(30501, 0, 1)}, {}, "[20]: Spitting       = Off"},
        {"no pass count", "1.08", {}, {30502}, "[20]: Spitting       = On(Pass Count   = )"},
        {"no spitting", "1.08", {}, {30501}, "[20]: Spitting       = "},
    };
    for (const TCase& c : cases) {
        // A new fixture for each case brings back the full records, so the edits of one case can't
        // change what the next one lists.
        TFamily46Fixture f(c.firmware);
        f.Edit(c.put, c.dropped);
        ExpectListedLine(f.ListMenuSetup(), c.line, c.present, c.what);
    }
}

// Each block has its own fixture, so the second one still has the plug counts dropped in the
// first.
TEST(MenuSetupFamily46, PlugCountsAndHeadsByRecords)
{
    {
        // Without the plug counts the init. sub-item follows the confirm one.
        TFamily46Fixture f;
        // Takes away the slot lines alone: the confirm item stays as a heading with nothing under
        // it.
        f.Drop(85);
        const TLines lines = f.ListMenuSetup();
        // The whole line is searched, since the waiting item under auto cleaning begins with the
        // same indent and number. The check after it must stop the test, because confirm[1] reads
        // the line behind the match.
        const auto confirm = std::find(lines.begin(), lines.end(), "     [ 1]: Confirm");
        ASSERT_NE(confirm, lines.end());
        EXPECT_EQ(confirm[1], "     [ 2]: Init.");
    }
    {
        // A head count of 8 reads the head pairs 0 to 3; an empty text reads none.
        TFamily46Fixture f;
        // The count is a text in the model row and is taken anew at each listing, so one fixture
        // serves both values. No head pair has a record here, and a single pair without one is
        // enough to make the line unknown.
        f.ini.CurrentModel.HeadChannelCount = "8";
        ExpectListedLine(f.ListMenuSetup(), "     Head      :unknown", true, "8 heads");
        // With no pair to read there is nothing that could be missing or worn, and the head line
        // shows the full 100%.
        f.ini.CurrentModel.HeadChannelCount = "";
        ExpectListedLine(f.ListMenuSetup(), "     Head      :       100%", true, "no head count");
    }
}

}  // namespace MenuSetupFamily46Test
