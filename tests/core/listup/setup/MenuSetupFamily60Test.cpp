/*
 * Checks the setup menu text listed for model codes 60, 68, 70 and 71 against literal lines. A
 * fixture makes one model row current and loads a full set of parameter records; a test then
 * changes or drops records, asks for the listing, and compares the whole list, the stretch between
 * two headings, or a single line. Model code, firmware text and machine value together decide
 * which items appear. Items are numbered as they are listed, so an item that is left out moves the
 * numbers of those after it. Record edits have to come before the listing, which is made from the
 * records as they then stand.
 */
#include "SetupPageFixture.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <map>

namespace MenuSetupFamily60Test {

// The names are keys into the ini's model map as well as page names, so they have to match its
// rows exactly.
const std::map<int, std::string> kModelOfCode = {
    {60, "KX-7552HK"}, {68, "KX-7552HG"}, {70, "KX-7552HK4"}, {71, "KX-7552HG4"}};

// Record 10530 with the two ink amounts at bytes 24 and 56.
TParamRecord SmartChip(uint64_t first, uint64_t second)
{
    // Each amount takes 8 bytes, so they fill bytes 24 to 31 and 56 to 63, and everything else
    // stays 0. The erased chip case further down uses the same 72-byte length filled with 0xFF.
    TBytes bytes(72, 0);
    WriteBigEndian(bytes.data() + 24, first, 8);
    WriteBigEndian(bytes.data() + 56, second, 8);
    return {10530, bytes};
}

// The defaults, code 71 with firmware 1.20 and machine value 6, give a list with three ink layers,
// white maintenance, colour maintenance and extra curing. A test passes other arguments when it
// needs items left out.
struct TFamily60Fixture : TSetupFixture {
    // The real row of the model code made the current model, with every record the list reads.
    explicit TFamily60Fixture(int code = 71, const char* firmware = "1.20", uint64_t machine = 6)
    {
        // A code outside kModelOfCode makes at() throw, so a mistyped code fails the test at once
        // instead of running it against a default model.
        ini.CurrentModel = ini.ModelMap.at(kModelOfCode.at(code));
        page.ModelName = kModelOfCode.at(code);
        // The separator shows in the motor counts, as in 2,300,000, while the wiping and cleaning
        // counts are expected without it, as in 4294967295cnt.
        page.CountSeparator = ",";
        // Values are raw record contents and the last argument is the width in bytes. Several are
        // chosen to show scaling or rounding: 15 and 200 list as X = 1.5mm and Y = 20.0mm, -25 as
        // -2.5mm, and a roll length of 50600 as 50m with the rest dropped. 0xFFFFFFFF in record
        // 11003 has to list as 4294967295, which shows that the counter is read as unsigned.
        // Changing a value here changes the expected text in several tests.
        set.Records = {
            Text(400, firmware, 6), Number(10064, static_cast<int64_t>(machine), 4), Number(10058, 1, 4),
            Number(30100, 1, 1), Number(30503, 5, 1), Number(30506, 1, 1), Number(30532, 0, 1),
            Number(30561, 1, 1), Number(30560, 15, 4), Number(30559, 200, 4), Number(30508, 1, 1),
            Number(30530, 1, 1), Number(30511, 1, 1), Number(30512, 2, 1), Number(30563, 4, 1),
            Number(30564, 3, 1), Number(30565, 2, 1), Number(30514, 1, 1), Number(30528, 2, 1),
            Number(30540, 1, 1), Number(30541, 2, 2), Number(30518, 2, 1), Number(30520, 50600, 4),
            Number(30550, 0, 1), Number(440, 1, 4), SmartChip(12000000000, 0), Number(10077, 9000, 4),
            Number(10078, 1800, 4), Number(10023, 2300000, 4), Number(482, 10000000, 8),
            Number(10024, 1050000000, 8), Number(10079, 1, 4), Number(10055, 0, 4), Number(10070, 52200, 4),
            Number(10085, 0, 4), Number(10063, 14400000, 4), Number(10067, 0, 4), Number(11001, 123, 4),
            Number(11003, 0xFFFFFFFF, 4), Number(30527, 2, 1), Number(30525, 1, 1), Number(30570, 1, 1),
            Number(30531, -25, 4), Number(30501, 2, 1), Number(30502, 12, 4), Number(30526, 2, 1),
            Number(30543, 1, 1), Number(30602, 3, 1), Number(30500, 0, 1), Text(31000, "RIGID", 11),
            Number(35000, 1, 1), Number(35002, 0, 1), {30522, {192, 168, 0, 10}}, {30523, {255, 255, 255, 0}},
            Number(35004, 1, 1), {85, {0, 3, 100, 201, 255, 0, 0, 0}}};
        // Head 1's counters (11004 + 1000 j, 11005 + 1000 j for j 0 to 3), one of them the largest; head 2's all 0.
        for (int j = 0; j < 8; ++j) {
            // The highest number reached is 11005 + 7000 = 18005, so the cast to 16 bits loses
            // nothing.
            set.Records.push_back(Number(static_cast<uint16_t>(11004 + 1000 * j), 0, 8));
            // Only record 12005 (j = 1) gets the large value. It lists head 1 at 50%, and twice as
            // much, 1080000000000, lists it at 0%. The 7 in the other records is too small to take
            // off a whole percent, so head 2 stays at 100%. The values need 8 bytes because
            // 540000000000 does not fit in 32 bits.
            set.Records.push_back(Number(static_cast<uint16_t>(11005 + 1000 * j), j == 1 ? 540000000000 : 7, 8));
        }
    }

    // Taken from the current model row, not from the constructor argument, so the builder gets the
    // number the ini holds for that model.
    int Code() const { return ini.CurrentModel.ModelNumber; }

    // Runs the user type builder alone into its own sink, which gives the block without its "<<
    // User Type >>" heading. The whole-list test puts that heading in front itself.
    TLines UserTypeLines()
    {
        TSetupLineSink sink;
        ListUpUserTypeFamily60(page, Code(), 0, 0, sink);
        return sink.Lines();
    }
};

// Plug counts from record 85 as percent left. The used share is cut to a whole percent before it
// is taken from 100: with 201 as the full count, 100 is 49.75%, cut to 49, which leaves 51%. A
// count of 255 is 126% used and lists as -26%, so the result is not clamped at 0. The three zero
// bytes at the end give 100%.
const TLines kSlots = {"         Slot1     :       100%", "         Slot2     :        99%",
                       "         Slot3     :        51%", "         Slot4     :         0%",
                       "         Slot5     :       -26%", "         Slot6     :       100%",
                       "         Slot7     :       100%", "         Slot8     :       100%"};

// Pins the complete text, blank lines and trailing spaces included, so any change of wording,
// order or padding shows up here. The user type block is the exception: it is filled in from the
// builder's own output, so apart from its first line only its place in the list is checked.
TEST(MenuSetupFamily60, WholeListOfCode71)
{
    TFamily60Fixture f;
    const TLines userType = f.UserTypeLines();
    // Has to stop the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(userType.empty());
    EXPECT_EQ(userType.front(), "User                 = RIGID");
    // The parts follow the order of the page: setup items, user type lines, initial and
    // maintenance sections, plug slots, and the items after the slots.
    const TLines expected = Join({{"Head Height    : Mid",
                                   "Cleaning Mode  : Normal",
                                   "",
                                   "<< Setup >>",
                                   "[ 1]: SideMargin     = 5mm",
                                   "[ 2]: Output Mode    = Take Up-Normal",
                                   "[ 3]: Method of Cut  = SingleCut-3steps(CutPressure = High)",
                                   "[ 4]: Origin           ",
                                   "[ 5]: Head Travel    = Machine",
                                   "[ 6]: Multi Strike   = 2cnt",
                                   "     Layer Multi Strike",
                                   "          [ 1]: Color          = 4cnt",
                                   "          [ 2]: White          = 3cnt",
                                   "          [ 3]: Varnish        = 2cnt",
                                   "[ 7]: Slant Check    = On",
                                   "[ 8]: Single Head    = Head2",
                                   "[ 9]: Auto Cleaning    ",
                                   "     [ 1]: Accum. Print    =  2h",
                                   "[10]: RollKind       = Roll2(Length = 50m)",
                                   "[11]: FrontInterlace = Auto",
                                   "[12]: CR Maintenance   ",
                                   "[13]: Ink Status",
                                   "     Smart/C           50%",
                                   "     Max               24000ml",
                                   "[14]: Life Times       ",
                                   "     Head1     :        50%",
                                   "     Head2     :       100%",
                                   "     Pump      :        50%",
                                   "     CR Motor  :        50% (Now : 2,300,000 / Total : 10,000,000)",
                                   "     PF Motor  :        50% (Now : 1,050,000,000 / Total : none)",
                                   "     CPump1    :       100%",
                                   "     CPump2    :        50%",
                                   "     UVLampL(A):        50%",
                                   "     UVLampR(A):       100%",
                                   "",
                                   "     Wiping    :       123cnt",
                                   "     Cleaning  :4294967295cnt",
                                   "[15]: Header Dump    = DUMP",
                                   "[16]: Exhaust Fan    = Low",
                                   "[17]: White Mainte.  = Light",
                                   "[18]: Start Feed     = -2.5mm",
                                   "[19]: Initialization   ",
                                   "[20]: Spitting       = On Media(Pass Count   = 12cnt)",
                                   "[21]: Color Mainte.  = On",
                                   "[22]: Extra Curing   = 3cnt",
                                   "",
                                   "<< User Type >>"},
                                  userType,
                                  {"",
                                   "<< Initial >>",
                                   "[ 1]: Language       = English",
                                   "[ 2]: Length         = mm",
                                   "[ 3]: IP Address     = 192.168.  0. 10",
                                   "[ 4]: Subnet Mask    = 255.255.255.  0",
                                   "[ 5]: Gateway        = ",
                                   "[ 6]: Alert Buzzer   = On",
                                   "",
                                   "<< Maintenance >>",
                                   "[ 1]: Daily Maint.",
                                   "[ 2]: Plug Count",
                                   "     [ 1]: Confirm"},
                                  kSlots,
                                  {"     [ 2]: Init.", "[ 3]: Ink Discharge", "[ 4]: Soak Cleaning"}});
    // Kept as a copy, so it still holds the first listing after the memo is cleared below.
    const TLines listed = f.ListMenuSetup();
    EXPECT_EQ(listed, expected);

    // The builder called directly lists the same lines as the dispatch.
    f.page.SetupMemo.Clear();
    // The code has to be the one the fixture made current, here the default 71. The memo is
    // emptied first so that lines left from the first listing cannot stand in for lines the
    // builder failed to write.
    EXPECT_TRUE(ListUpMenuFamily60(f.page, 71, 0, 0, 0));
    EXPECT_EQ(f.page.SetupMemo.Lines(), listed);
}

// Machine value 0 lists neither layers nor white maintenance, so the items after the exhaust fan
// stand one number lower than in the whole list of code 71: spitting is 19 here and 20 there.
TEST(MenuSetupFamily60, SetupItemsOfCodes60And70)
{
    TFamily60Fixture f(60, "1.08", 0);
    const TLines lines = f.ListMenuSetup();
    // Guards the begin() + 20 below, which would run past the end of a shorter list.
    ASSERT_GE(lines.size(), 20u);
    const TLines head(lines.begin(), lines.begin() + 20);
    // Unlike code 71, this model lists no head height, has a take-up item in place of the output
    // mode and a media location in place of the cut method, and adds the origin position on a line
    // of its own.
    EXPECT_EQ(head, (TLines{"Cleaning Mode  : Normal",
                            "",
                            "<< Setup >>",
                            "[ 1]: SideMargin     = 5mm",
                            "[ 2]: Take-up        = On-Normal",
                            "[ 3]: Media location",
                            "[ 4]: Origin         = On",
                            std::string(23, ' ') + "(X = 1.5mm / Y = 20.0mm)",
                            "[ 5]: Head Travel    = Machine",
                            "[ 6]: Multi Strike   = 2cnt",
                            "[ 7]: Slant Check    = On",
                            "[ 8]: Single Head    = Head2",
                            "[ 9]: Auto Cleaning    ",
                            "     [ 1]: Accum. Print    =  2h",
                            "[10]: RollKind       = Roll2(Length = 50m)",
                            "[11]: FrontInterlace = Auto",
                            "[12]: CR Maintenance   ",
                            "[13]: Ink Status",
                            "     Smart/C           50%",
                            "     Max               24000ml"}));
    // Model 60 before 1.16 has no extra curing, and before 1.11 no colour maintenance.
    EXPECT_EQ(LinesBetween(lines, "[19]: Spitting       = On Media(Pass Count   = 12cnt)", "<< User Type >>"),
              (TLines{"[19]: Spitting       = On Media(Pass Count   = 12cnt)", ""}));
}

// Each row changes one condition and checks one line. Firmware limits are tested from both sides
// where it matters: code 68 has no auto cleaning at 1.02 and has it at 1.03, and no soak cleaning
// at 1.10 but has it at 1.11.
TEST(MenuSetupFamily60, LinesByModelFirmwareAndRecords)
{
    struct TCase {
        const char* what;
        int code;
        // Loaded as record 400. Rows that test a missing firmware name a version here and then
        // drop that record.
        const char* firmware;
        // Loaded as record 10064. In these rows 4 brings in the nozzle select item, 5 lists two
        // layers and 6 three, and 7 lists neither layers nor nozzle select.
        uint64_t machine;
        std::vector<TParamRecord> put;
        std::vector<uint16_t> dropped;
        // Includes the item number, so a row also checks what was left out before it. With colour
        // kind 3, 0xFF or no kind at all, colour maintenance goes and extra curing moves from 22
        // to 21.
        std::string line;
        // For an absent item a short beginning such as "[20]" is enough, and it rules out whatever
        // might be listed under that number.
        bool present = true;  // false: no line begins with line
    };
    // The indent in front of the origin position. With present set to false it is used alone, to
    // show that no position line is listed when the origin is off or its record is missing.
    const std::string origin(23, ' ');
    // A missing record does not have one common outcome, so the rows pin each kind: head height
    // reads "unknown", a layer count leaves a bare "cnt", start feed stays blank, the cut pressure
    // loses its whole bracket, and missing origin positions list as 0.0mm. Values outside the
    // known choices differ too: roll 5 lists as the number itself, while exhaust fan 3 lists as
    // "unknown".
    const TCase cases[] = {
        {"60 at 1.03: no auto cleaning", 60, "1.03", 0, {}, {}, "[ 9]: RollKind       = Roll2(Length = 50m)"},
        {"60 at 1.03: no accumulated printing", 60, "1.03", 0, {}, {}, "     [ 1]: Accum.", false},
        {"60 at 1.03: no alert buzzer", 60, "1.03", 0, {}, {}, "[ 6]: Alert", false},
        {"60 at 1.03: short maintenance", 60, "1.03", 0, {}, {}, "[ 1]: Ink Discharge"},
        {"60 at 1.03: no daily maintenance", 60, "1.03", 0, {}, {}, "[ 1]: Daily Maint.", false},
        {"60 at 1.03: no head height", 60, "1.03", 0, {}, {}, "Head Height", false},
        {"60 at 1.04: alert buzzer", 60, "1.04", 0, {}, {}, "[ 6]: Alert Buzzer   = On"},
        {"60 at 1.04: long maintenance", 60, "1.04", 0, {}, {}, "[ 3]: Ink Discharge"},
        {"60 at 1.04: no soak cleaning", 60, "1.04", 0, {}, {}, "[ 4]: Soak", false},
        {"60 at 1.08: numbered on", 60, "1.08", 0, {}, {}, "[18]: Initialization   "},
        {"60 at 1.20: colour maintenance", 60, "1.20", 0, {}, {}, "[20]: Color Mainte.  = On"},
        {"60 at 1.20: extra curing", 60, "1.20", 0, {}, {}, "[21]: Extra Curing   = 3cnt"},
        {"60 at 1.20: soak cleaning", 60, "1.20", 0, {}, {}, "[ 4]: Soak Cleaning"},
        {"70 without firmware: auto cleaning", 70, "1.20", 0, {}, {400}, "[ 9]: Auto Cleaning    "},
        {"70 without firmware: alert buzzer", 70, "1.20", 0, {}, {400}, "[ 6]: Alert Buzzer   = On"},
        {"70 without firmware: spitting last", 70, "1.20", 0, {}, {400},
         "[19]: Spitting       = On Media(Pass Count   = 12cnt)"},
        {"70 without firmware: no colour maintenance or extra curing", 70, "1.20", 0, {}, {400}, "[20]", false},
        {"70 without firmware: daily maintenance", 70, "1.20", 0, {}, {400}, "[ 3]: Ink Discharge"},
        {"70 without firmware: no soak", 70, "1.20", 0, {}, {400}, "[ 4]: Soak", false},
        {"68 at 1.02: no auto cleaning", 68, "1.02", 6, {}, {}, "[ 9]: RollKind       = Roll2(Length = 50m)"},
        {"68 at 1.03: auto cleaning", 68, "1.03", 6, {}, {}, "[ 9]: Auto Cleaning    "},
        {"68: output mode", 68, "1.03", 6, {}, {}, "[ 2]: Output Mode    = Take Up-Normal"},
        {"68: no take-up", 68, "1.03", 6, {}, {}, "[ 2]: Take-up", false},
        {"68: no media location", 68, "1.03", 6, {}, {}, "[ 3]: Media location", false},
        {"68 at 1.11: soak cleaning", 68, "1.11", 6, {}, {}, "[ 4]: Soak Cleaning"},
        {"68 at 1.10: no soak cleaning", 68, "1.10", 6, {}, {}, "[ 4]: Soak", false},
        {"71 at 1.08: no extra curing", 71, "1.08", 6, {}, {}, "[21]: Color Mainte.  = On"},
        {"71 at 1.08: no extra curing line", 71, "1.08", 6, {}, {}, "[22]", false},
        {"71 at 1.03: no colour maintenance", 71, "1.03", 6, {}, {}, "[21]", false},
        {"head height 3", 71, "1.20", 6, {Number(10058, 3, 4)}, {}, "Head Height    : unknown"},
        {"head height missing", 68, "1.20", 6, {}, {10058}, "Head Height    : unknown"},
        {"cleaning mode missing", 71, "1.20", 6, {}, {30100}, "Cleaning Mode  : unknown"},
        {"nozzle select", 60, "1.20", 4, {}, {}, "[ 9]: Nozzle Select  = NozzleA"},
        {"nozzle select then auto cleaning", 60, "1.20", 4, {}, {}, "[10]: Auto Cleaning    "},
        {"two layers", 60, "1.20", 5, {}, {}, "          [ 2]: Varnish        = 2cnt"},
        {"two layers: no white", 60, "1.20", 5, {}, {}, "          [ 2]: White", false},
        {"two layers: no white maintenance", 60, "1.20", 5, {}, {}, "[17]: Start Feed     = -2.5mm"},
        {"two layers without colour", 60, "1.20", 5, {}, {30563}, "          [ 1]: Color          = cnt"},
        {"three layers: white maintenance", 60, "1.20", 6, {}, {}, "[17]: White Mainte.  = Light"},
        {"white maintenance 2", 60, "1.20", 6, {Number(30570, 2, 1)}, {}, "[17]: White Mainte.  = unknown"},
        {"machine 7: no layers", 60, "1.20", 7, {}, {}, "     Layer", false},
        {"machine 7: no nozzle select", 60, "1.20", 7, {}, {}, "[ 9]: Auto Cleaning    "},
        {"machine missing", 60, "1.20", 6, {}, {10064}, "     Layer", false},
        {"colour kind 0xFF", 71, "1.20", 6, {Number(30526, 0xFF, 1)}, {}, "[21]: Extra Curing   = 3cnt"},
        {"colour kind 3", 71, "1.20", 6, {Number(30526, 3, 1)}, {}, "[21]: Extra Curing   = 3cnt"},
        {"colour kind 5", 71, "1.20", 6, {Number(30526, 5, 1)}, {}, "[21]: Color Mainte.  = On"},
        {"colour kind missing", 71, "1.20", 6, {}, {30526}, "[21]: Extra Curing   = 3cnt"},
        {"extra curing missing", 71, "1.20", 6, {}, {30602}, "[22]: Extra Curing   = cnt"},
        {"origin off", 60, "1.20", 0, {Number(30561, 0, 1)}, {}, "[ 4]: Origin         = Off"},
        {"origin off: no position", 60, "1.20", 0, {Number(30561, 0, 1)}, {}, origin, false},
        {"origin missing: no position", 60, "1.20", 0, {}, {30561}, origin, false},
        {"negative origin", 60, "1.20", 0, {Number(30560, -15, 4)}, {}, origin + "(X = -1.5mm / Y = 20.0mm)"},
        {"origin positions missing", 70, "1.20", 0, {}, {30560, 30559}, origin + "(X = 0.0mm / Y = 0.0mm)"},
        {"take-up without its narrow record", 60, "1.20", 0, {}, {30532}, "[ 2]: Take-up        = On-"},
        {"output mode 2", 71, "1.20", 6, {Number(30506, 2, 1)}, {}, "[ 2]: Output Mode    = Auto Cut"},
        {"output mode 1 without 30532", 71, "1.20", 6, {}, {30532}, "[ 2]: Output Mode    = Take Up-"},
        {"output mode missing", 71, "1.20", 6, {}, {30506}, "[ 2]: Output Mode    = "},
        {"cut without pressure", 71, "1.20", 6, {}, {30530}, "[ 3]: Method of Cut  = SingleCut-3steps"},
        {"roll 0", 71, "1.20", 6, {Number(30518, 0, 1)}, {}, "[10]: RollKind       = Off"},
        {"roll 5", 71, "1.20", 6, {Number(30518, 5, 1)}, {}, "[10]: RollKind       = 5"},
        {"roll length missing", 71, "1.20", 6, {}, {30520}, "[10]: RollKind       = Roll2"},
        {"accumulated printing 5", 71, "1.20", 6, {Number(30541, 5, 2)}, {}, "     [ 1]: Accum. Print    = unknown"},
        {"exhaust fan 0", 71, "1.20", 6, {Number(30525, 0, 1)}, {}, "[16]: Exhaust Fan    = OFF"},
        {"exhaust fan 3", 71, "1.20", 6, {Number(30525, 3, 1)}, {}, "[16]: Exhaust Fan    = unknown"},
        {"start feed missing", 71, "1.20", 6, {}, {30531}, "[18]: Start Feed     = "},
        {"spitting off", 71, "1.20", 6, {Number(30501, 0, 1)}, {}, "[20]: Spitting       = Off"},
        {"no pass count", 71, "1.20", 6, {}, {30502}, "[20]: Spitting       = On Media(Pass Count   = )"},
    };
    for (const TCase& c : cases) {
        // A new fixture for each row keeps one row's changes out of the next.
        TFamily60Fixture f(c.code, c.firmware, c.machine);
        f.Edit(c.put, c.dropped);
        // The row's description goes along so that a failure names the row it came from.
        ExpectListedLine(f.ListMenuSetup(), c.line, c.present, c.what);
    }
}

// Covers the places where an optional block drops out near the end, and checks that the lines
// around the gap still join up in the right order.
TEST(MenuSetupFamily60, EndsOfTheList)
{
    {
        // From 1.20 on model 60, soak cleaning is the last line.
        TFamily60Fixture f(60, "1.20", 0);
        EXPECT_EQ(f.ListMenuSetup().back(), "[ 4]: Soak Cleaning");
    }
    {
        // Without the plug counts the init. sub-item follows the confirm one.
        TFamily60Fixture f;
        // Record 85 feeds the slot lines, so without it the list has none of them, not slots
        // marked unknown.
        f.Drop(85);
        EXPECT_EQ(LinesBetween(f.ListMenuSetup(), "     [ 1]: Confirm", "[ 3]: Ink Discharge"),
                  (TLines{"     [ 1]: Confirm", "     [ 2]: Init."}));
    }
    {
        // Without the current user type the block is left out, the sections go on.
        TFamily60Fixture f;
        // The heading and the blank line stay although the block is gone.
        f.Drop(30500);
        EXPECT_EQ(LinesBetween(f.ListMenuSetup(), "<< User Type >>", "[ 1]: Language       = English"),
                  (TLines{"<< User Type >>", "", "<< Initial >>"}));
    }
}

// Ink rows compare every line between two headings, life rows look for one complete line.
// Percentages are what is left after the used share is cut to a whole percent. A missing counter
// gives "unknown" for its own part, and for a head a single missing counter such as 13005 is
// enough.
TEST(MenuSetupFamily60, InkStatusAndLifeTimesByRecords)
{
    struct TCase {
        const char* what;
        int code;
        const char* firmware;
        std::vector<TParamRecord> put;
        std::vector<uint16_t> dropped;
        // Empty means that the life times heading follows the ink status heading directly, as with
        // support values 2 and 3 or no support record.
        TLines ink;  // the lines between the ink status and the life times
        std::string life;  // a line under the life times ("": none checked)
    };
    // The ink text for the unchanged chip: a first amount of 12000000000 and a second of 0 list as
    // 50%. Life rows expect it too, so they also show that their change left the ink status alone.
    const TLines full = {"     Smart/C           50%", "     Max               24000ml"};
    // The kind records change both label and percentage. For codes 60 and 70, record 10079 gives
    // (A) for 0, (B) for 1 and a plain label for 2; code 70 at 1.01 and code 71 stay plain even
    // with 1. The same count of 52200 leaves 50% for plain and (A) but 74% for (B). For code 68,
    // record 10085 marks the lamps the same way, but there the plain label goes with the 74% of
    // (B), not with the 50% of (A).
    const TCase cases[] = {
        {"no smart chip", 71, "1.20", {Number(440, 0, 4)}, {}, {"     SmartChip         unsupported"}, ""},
        {"support 2", 71, "1.20", {Number(440, 2, 4)}, {}, {}, ""},
        {"support 3", 71, "1.20", {Number(440, 3, 4)}, {}, {}, ""},
        {"support missing", 71, "1.20", {}, {440}, {}, ""},
        {"erased chip", 71, "1.20", {{10530, TBytes(72, 0xFF)}}, {},
         {"     Smart/C           ", "     Max               24000ml"}, ""},
        {"chip missing", 71, "1.20", {}, {10530}, {"     Smart/C           ", "     Max               24000ml"}, ""},
        {"head counter missing", 71, "1.20", {}, {13005}, full, "     Head1     :unknown"},
        {"head counters past the limit", 71, "1.20", {Number(12005, 1080000000000, 8)}, {}, full,
         "     Head1     :         0%"},
        {"pump past its life", 71, "1.20", {Number(10077, 27000, 4)}, {}, full, "     Pump      :        90%"},
        {"pump missing", 71, "1.20", {}, {10078}, full, "     Pump      :unknown"},
        {"CR without total", 71, "1.20", {}, {482}, full,
         "     CR Motor  :        50% (Now : 2,300,000 / Total : none)"},
        {"CR missing", 71, "1.20", {}, {10023}, full, "     CR Motor  :unknown"},
        {"PF missing", 71, "1.20", {}, {10024}, full, "     PF Motor  :unknown"},
        {"70 at 1.01: plain CPump", 70, "1.01", {Number(10055, 100000, 4)}, {}, full, "     CPump1    :         5%"},
        {"70 at 1.02: kind B", 70, "1.02", {Number(10055, 100000, 4)}, {}, full, "     CPump1(B) :        50%"},
        {"70 at 1.02: kind B second", 70, "1.02", {}, {}, full, "     CPump2(B) :        74%"},
        {"60 at 1.20: kind A", 60, "1.20", {Number(10079, 0, 4)}, {}, full, "     CPump2(A) :        50%"},
        {"60: kind 2 plain", 60, "1.20", {Number(10079, 2, 4)}, {}, full, "     CPump2    :        50%"},
        {"60: kind missing", 60, "1.20", {}, {10079}, full, "     CPump2    :        50%"},
        {"CPump missing", 60, "1.20", {}, {10070}, full, "     CPump2(B) :unknown"},
        {"68: lamp kind A", 68, "1.20", {}, {}, full, "     UVLampL(A):        50%"},
        {"68: lamp kind B", 68, "1.20", {Number(10085, 1, 4)}, {}, full, "     UVLampL(B):        74%"},
        {"68: lamp kind 2", 68, "1.20", {Number(10085, 2, 4)}, {}, full, "     UV LampL  :        74%"},
        {"68: lamp kind missing", 68, "1.20", {}, {10085}, full, "     UV LampR  :       100%"},
        {"60: plain lamps", 60, "1.20", {}, {}, full, "     UV LampL  :        74%"},
        {"lamp missing", 60, "1.20", {}, {10063}, full, "     UV LampL  :unknown"},
        {"wiping missing", 60, "1.20", {}, {11001}, full, "     Wiping    :unknown"},
        // A 4-byte counter of 2^31 or more counts as used, never as life gained.
        {"counter of 2^31", 71, "1.20", {Number(10055, 0x80000000, 4)}, {}, full, "     CPump1    :       -2056876%"},
    };
    for (const TCase& c : cases) {
        // The machine value stays at the default 6 for each code, including 60 and 70.
        TFamily60Fixture f(c.code, c.firmware);
        f.Edit(c.put, c.dropped);
        const TLines lines = f.ListMenuSetup();
        // Both headings carry fixed item numbers, so a row here needs auto cleaning listed and no
        // nozzle select. Code 60 at 1.03, for example, has no auto cleaning and would put the ink
        // status at 12.
        const TLines ink = LinesBetween(lines, "[13]: Ink Status", "[14]: Life Times       ");
        // Without this check, begin() + 1 on an empty result would be undefined. A failure also
        // ends the test, so later rows are not run.
        ASSERT_FALSE(ink.empty()) << c.what;
        // Skips the heading, which is part of the stretch.
        EXPECT_EQ(TLines(ink.begin() + 1, ink.end()), c.ink) << c.what;
        if (!c.life.empty()) {
            // For the counter of 2^31, 2147483648 against a full life of 104400 is 2056976% used,
            // and 100 - 2056976 gives the expected -2056876%. Read as signed, the counter would be
            // negative and the percentage would rise above 100.
            EXPECT_TRUE(HasLine(lines, c.life)) << c.what << ": " << c.life;
        }
    }
}

}  // namespace MenuSetupFamily60Test
