/*
 * Lists the menu setup of models 41, 69 and 72 and checks how the text depends on model code,
 * firmware and parameter records. The fixture loads the real row of a code with a full set of
 * records; the tests change records through Edit or Drop and then read the lines of ListMenuSetup.
 * The whole list is pinned for model 41, while two tables cover the branches: which maintenance
 * list closes the text, and which single lines appear, change or move. An item that is listed only
 * under a condition shifts the numbers of the items after it.
 */
#include "SetupPageFixture.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace MenuSetupFamily41Test {

// Maps the model codes used by the tests to the names of the real rows. A code must be entered
// here before a case can use it, as at() throws std::out_of_range for one that is absent.
const std::map<int, std::string> kModels = {{41, "KX-7526K"}, {69, "KX-7536NK"}, {72, "KX-7533NK"}};

// The three models get the same records and the same user-type builder, so a difference between
// their lists comes from the model code or the firmware.
struct TFamily41Fixture : TRealRowFixture {
    // A real row made the current model, with every record the list reads.
    explicit TFamily41Fixture(int code = 41, const char* firmware = "1.10")
        : TRealRowFixture(kModels.at(code), ListUpUserTypeFamily41)
    {
        // 30559, 30533 and 10064 are left out, so PF prints as 0.0mm and model 72 shows its print
        // stop as empty brackets until a case puts the record. 30555 supplies the power-on text
        // Spitting only while 97 is 0; with 97 = 1 the line reads On and with 2 unknown, though
        // 30555 is still there.
        set.Records = {
            Text(400, firmware, 6), Number(30100, 1, 1), Number(30501, 1, 1), Number(30502, 3, 1),
            Number(30503, 5, 1), Number(30506, 1, 1), Number(30532, 1, 1), Number(30561, 1, 1),
            Number(30560, 125, 4), Number(30510, 120, 2), Number(30511, 1, 1), Number(30512, 1, 1),
            Number(30514, 0, 1), Number(30552, 0, 1), Number(30515, 0, 2), Number(30553, 1, 1),
            Number(30516, 12, 2), Number(30517, 2, 1), Number(30554, 3, 1), Number(97, 0, 4),
            Number(30555, 4, 1), Number(30518, 1, 1), Number(30550, 0, 1), Number(30551, 1, 1),
            Number(30527, 0, 1), Number(30531, -15, 4), Number(30542, 1, 1), Number(34000, 4, 1),
            Number(34001, 2, 1), Number(30500, 0, 1), Text(31000, "BANNER", 11), Number(35000, 1, 1),
            Number(35002, 1, 1), {30522, {192, 168, 0, 5}}, Number(35004, 1, 1), Number(30526, 5, 1),
            Number(30543, 1, 1)};
    }
};

// Opens the line with the CR and PF positions under the origin item, which is listed only while
// 30561 is on.
const std::string kIndent23(23, ' ');
// Opens the print-stop line under the roll kind. A text of 28 blanks also begins with 23, so the
// shorter prefix can prove the origin line absent only where no print stop is listed, as on model
// 41.
const std::string kIndent28(28, ' ');

// The fixture's default arguments give model 41 at firmware 1.10, the lowest one in these tests at
// which this model lists its closing maintenance section.
TEST(MenuSetupFamily41, WholeListOfModel41)
{
    TFamily41Fixture f;
    const TLines userType = f.UserTypeLines(41);
    ASSERT_FALSE(userType.empty());
    EXPECT_EQ(userType.front(), "User                 = BANNER");
    // Traced from the fixture: 30510 = 120 minutes prints 2hour, 30560 = 125 and 30531 = -15 are
    // tenths of a millimetre and print 12.5mm and -1.5mm, and address bytes are padded with blanks
    // to three places, where family 30 uses zeros.
    const TLines expected = Join({{"Cleaning Mode  : Normal",
                                   "",
                                   "<< Setup >>",
                                   "[ 1]: Spitting       = On(Pass Count   = 3cnt)",
                                   "[ 2]: SideMargin     = 5mm",
                                   "[ 3]: Take-up        = On-Narrow",
                                   "[ 4]: Media location",
                                   "[ 5]: Origin         = On",
                                   kIndent23 + "(CR : 12.5mm / PF : 0.0mm)",
                                   "[ 6]: Standby Heating= 2hour",
                                   "[ 7]: Head Travel    = Machine",
                                   "[ 8]: Multi Strike   = 1cnt",
                                   "[ 9]: Slant Check    = Off",
                                   "[10]: Auto Cleaning    ",
                                   "     [ 1]: WaitingTime",
                                   "          [ 1]: Type           = Short",
                                   "          [ 2]: Time           = Off",
                                   "     [ 2]: PrintingTime",
                                   "          [ 1]: Type           = Normal",
                                   "          [ 2]: Time           = 12hour",
                                   "     [ 3]: Before Print    = Long",
                                   "     [ 4]: After Print     = Off",
                                   "     [ 5]: Power On        = Spitting",
                                   "     [ 6]: Power Off       = ",
                                   "[11]: RollKind       = Roll1",
                                   "[12]: FrontInterlace = Auto",
                                   "[13]: BtmInterlace   = On",
                                   "[14]: CR Maintenance   ",
                                   "[15]: Ink Status",
                                   "[16]: Life Times       ",
                                   // The real row's eight head channels: pairs 0 to 3, none there.
                                   "     Head      :unknown",
                                   "     Pump      :unknown",
                                   "     CR Motor  :unknown",
                                   "     PF Motor  :unknown",
                                   "     CPump     :unknown",
                                   "",
                                   "     Wiping    :unknown",
                                   "     Cleaning  :unknown",
                                   "[17]: Header Dump    = OFF",
                                   "[18]: Start Feed     = -1.5mm",
                                   "[19]: Initialization   ",
                                   "",
                                   "<< Sleep Mode >>",
                                   "      SleepModeTimer =  9h",
                                   "       Cleaning Type = Long",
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
                                   "<< Mainte. >>",
                                   "[ 1]: Daily Maint.",
                                   "[ 2]: Long Storage",
                                   "[ 3]: Long store",
                                   "[ 4]: Ink Replace",
                                   "[ 5]: Wash Replace",
                                   "[ 6]: Color Mainte.  = On"}});
    EXPECT_EQ(f.ListMenuSetup(), expected);
}

// Compares everything after the initial section, so a stray empty line or a header without items
// fails as well as a wrong item.
TEST(MenuSetupFamily41, MaintenanceLists)
{
    struct TCase {
        const char* what;
        int model;
        const char* firmware;
        std::vector<TParamRecord> put;
        std::vector<uint16_t> dropped;
        TLines tail;  // the lines after the alert buzzer
    };
    // On model 41 the list needs firmware 1.10, and 1.09 ends with the buzzer; model 69 has it at
    // 1.01 but not at 1.00. Record 30526 then picks the list: 5 gives the general one, 3 the one
    // for the head, and 255 or no record gives none. Model 72 has a list of its own, where
    // dropping 30543 blanks the value of the last item but keeps its line.
    const TCase cases[] = {
        {"head maintenance", 41, "1.10", {Number(30526, 3, 1)}, {},
         {"", "<< Head Mainte. >>", "[ 1]: Long Storage", "[ 2]: Long store", "[ 3]: Ink Replace",
          "[ 4]: Wash Replace"}},
        {"255: none", 41, "1.10", {Number(30526, 255, 1)}, {}, {}},
        {"missing: none", 41, "1.10", {}, {30526}, {}},
        {"model 41 below 1.10", 41, "1.09", {}, {}, {}},
        {"model 69 at 1.00", 69, "1.00", {Number(30526, 2, 1)}, {}, {}},
        {"model 69 at 1.01", 69, "1.01", {Number(30526, 2, 1)}, {},
         {"", "<< Mainte. >>", "[ 1]: Daily Maint.", "[ 2]: Long Storage", "[ 3]: Long store", "[ 4]: Ink Replace",
          "[ 5]: Wash Replace", "[ 6]: Color Mainte.  = On"}},
        {"model 72", 72, "1.10", {}, {},
         {"", "<< Maintenance >>", "[ 1]: Daily Maint.", "[ 2]: Long Storage", "[ 3]: Cap Out", "[ 4]: Longstore",
          "[ 5]: Color Mainte.  = On"}},
        {"model 72 without colour maintenance", 72, "1.10", {}, {30543},
         {"", "<< Maintenance >>", "[ 1]: Daily Maint.", "[ 2]: Long Storage", "[ 3]: Cap Out", "[ 4]: Longstore",
          "[ 5]: Color Mainte.  = "}},
    };
    for (const TCase& c : cases) {
        TFamily41Fixture f(c.model, c.firmware);
        f.Edit(c.put, c.dropped);
        const TLines lines = f.ListMenuSetup();
        // The buzzer is the last item of the initial section, so the lines behind it are exactly
        // the maintenance part. Each case therefore needs a firmware that lists the buzzer, which
        // 1.07 on model 41 does not.
        const auto from = std::find(lines.begin(), lines.end(), "[ 6]: Alert Buzzer   = On");
        // Without a match from + 1 would step past the end, so the test has to stop here; a wrong
        // tail fails just its own case and lets the next ones run.
        ASSERT_NE(from, lines.end()) << c.what;
        EXPECT_EQ(TLines(from + 1, lines.end()), c.tail) << c.what;
    }
}

// Several cases watch a number move: without the start feed at 1.07, Initialization is item 18
// instead of 19, and a missing firmware record gives 18 as well. Model 72 leaves out the CR
// maintenance, which puts its ink status at 14, and adds an obstacle check at 18.
TEST(MenuSetupFamily41, LinesByModelRecordsAndFirmware)
{
    // A record counts only in the size the model reads: 30502 = 300 in 4 bytes prints 300cnt on
    // model 72 and no count on model 41, which reads 1 byte. Standby prints minutes at 119 and
    // whole hours from 120, so 179 / 60 gives 2hour. Layers on model 72 need 30512 = 1. The print
    // stop follows the roll kind: 1 goes with 30533, 2 with 30534 and 30537, where 5000 prints 5m
    // and 0 prints Off; kinds 0 and 4 have no such line.
    const TModelLineCase cases[] = {
        {"1.07: take-up alone", 41, "1.07", {}, {}, "[ 3]: Take-up        = On"},
        {"1.07: no start feed", 41, "1.07", {}, {}, "[18]: Initialization   "},
        {"1.07: cleaning type", 41, "1.07", {}, {}, "       Cleaning Type = Long"},
        {"1.07: no alert buzzer", 41, "1.07", {}, {}, "[ 6]: Alert", false},
        {"1.05: no cleaning type", 41, "1.05", {}, {}, "       Cleaning Type", false},
        {"take-up without its narrow record", 41, "1.08", {}, {30532}, "[ 3]: Take-up        = On-"},
        {"no take-up", 41, "1.08", {}, {30506}, "[ 3]: Take-up        = "},
        {"model 72: ink status", 72, "1.00", {}, {}, "[14]: Ink Status"},
        {"model 72: obstacle check", 72, "1.00", {}, {}, "[18]: Obstacle Check = On"},
        {"model 72: initialization", 72, "1.00", {}, {}, "[19]: Initialization   "},
        {"model 72: no CR maintenance", 72, "1.00", {}, {}, "[14]: CR", false},
        {"model 72: pass count of 4 bytes", 72, "1.00", {Number(30502, 300, 4)}, {}, "[ 1]: Spitting       = On(Pass Count   = 300cnt)"},
        {"model 41: pass count of 1 byte", 41, "1.10", {Number(30502, 300, 4)}, {}, "[ 1]: Spitting       = On(Pass Count   = )"},
        {"spitting off", 41, "1.10", {Number(30501, 0, 1)}, {}, "[ 1]: Spitting       = Off"},
        {"origin off", 41, "1.10", {Number(30561, 0, 1)}, {}, kIndent23, false},
        {"origin missing", 41, "1.10", {}, {30561}, kIndent23, false},
        {"negative CR", 41, "1.10", {Number(30560, -15, 4), Number(30559, 30, 4)}, {}, kIndent23 + "(CR : -1.5mm / PF : 3.0mm)"},
        {"standby 119", 41, "1.10", {Number(30510, 119, 2)}, {}, "[ 6]: Standby Heating= 119min"},
        {"standby 179", 41, "1.10", {Number(30510, 179, 2)}, {}, "[ 6]: Standby Heating= 2hour"},
        {"start feed 0", 41, "1.10", {Number(30531, 0, 4)}, {}, "[18]: Start Feed     = 0.0mm"},
        {"power on", 41, "1.10", {Number(97, 1, 4)}, {}, "     [ 5]: Power On        = On"},
        {"power on 2", 41, "1.10", {Number(97, 2, 4)}, {}, "     [ 5]: Power On        = unknown"},
        {"power on type missing", 41, "1.10", {}, {30555}, "     [ 5]: Power On        = "},
        {"layers on model 72", 72, "1.00", {Number(10064, 33619973, 4), Number(30563, 2, 1)}, {}, "          [ 1]: Color          = 2cnt"},
        {"other layers on model 72", 72, "1.00", {Number(10064, 167837704, 4)}, {}, "          [ 2]: White          = cnt"},
        {"layers need one strike", 72, "1.00", {Number(10064, 33619973, 4), Number(30512, 2, 1)}, {}, "     Layer", false},
        {"layers need the strike record", 72, "1.00", {Number(10064, 33619973, 4)}, {30512}, "     Layer", false},
        {"no layers on model 69", 69, "1.00", {Number(10064, 33619973, 4)}, {}, "     Layer", false},
        {"print stop on model 69", 69, "1.00", {Number(30518, 2, 1), Number(30534, 1, 1), Number(30537, 5000, 4)}, {},
         kIndent28 + "(PrintStop = On/Near End = 5m)"},
        {"print stop near end 0", 69, "1.00", {Number(30534, 1, 1), Number(30518, 2, 1), Number(30537, 0, 4)}, {},
         kIndent28 + "(PrintStop = On/Near End = Off)"},
        {"print stop off", 72, "1.00", {Number(30533, 0, 1)}, {}, kIndent28 + "(PrintStop = Off)"},
        {"print stop missing", 72, "1.00", {}, {}, kIndent28 + "()"},
        {"roll kind 0", 69, "1.00", {Number(30518, 0, 1)}, {}, kIndent28, false},
        {"roll kind 4", 69, "1.00", {Number(30518, 4, 1)}, {}, kIndent28, false},
        {"never on model 41", 41, "1.10", {Number(30533, 1, 1)}, {}, kIndent28, false},
        {"no firmware", 41, "1.10", {}, {400}, "[18]: Initialization   "},
    };
    ExpectModelLines<TFamily41Fixture>(cases);
}

// Dropping 30500 takes away the user-type lines but not their header, and the two empty lines that
// close the section in the full list then follow the header directly.
TEST(MenuSetupFamily41, WithoutACurrentUserTypeTheInitialItemsFollow)
{
    TFamily41Fixture f;
    f.Drop(30500);
    const TLines lines = f.ListMenuSetup();
    const auto header = std::find(lines.begin(), lines.end(), "<< User Type >>");
    ASSERT_NE(header, lines.end());
    EXPECT_EQ(TLines(header + 1, header + 4), (TLines{"", "", "<< Initial >>"}));
}

}  // namespace MenuSetupFamily41Test
