/*
 * Builds parameter records for model codes 64, 81 and 85 and compares the setup list that comes
 * out as text. The fixture turns a code into a real model row and fills set.Records with a full
 * set; a test then uses that set as it is, empties it, or changes a few records through Edit. Only
 * after that does it call ListMenuSetup. Two tests compare the entire list, so order and blank
 * lines count, while the table test uses HasRun to look for a few adjacent lines.
 */
#include "SetupPageFixture.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace MenuSetupFamily64Test {

// The fixture looks a code up with at(), so a case with a code that is missing here throws before
// anything is listed.
const std::map<int, std::string> kModelOfCode = {{64, "KX-8357DR"}, {81, "KX-8357DRN"}, {85, "KX-8357DRL"}};

// A record of 8-byte counters (record 10530's two ink amounts at bytes 24
// and 56, a head's eight counters) or 4-byte fields (pumps, wiping counts).
TParamRecord Fields(uint16_t id, size_t size, size_t width, std::vector<std::pair<size_t, uint64_t>> values)
{
    // Bytes that values does not mention stay zero, so a reader at a wrong offset would mostly
    // find 0 there.
    TBytes bytes(size, 0);
    // Offsets count bytes, not fields, and each one must leave width bytes before the end of the
    // buffer, because the write goes through a bare pointer. With width 4, {8, 123} fills bytes 8
    // to 11 with 00 00 00 7B.
    for (const auto& [at, value] : values)
        WriteBigEndian(bytes.data() + at, value, width);
    return {id, bytes};
}

// The list adds the two amounts: 6,000,000,000 twice makes 12,000,000,000, which code 81 shows as
// 12L and code 64 as 50% of 24000ml. One litre is therefore 1,000,000,000 units.
TParamRecord SmartChip(uint64_t first, uint64_t second)
{
    // The fixture's 6,000,000,000 is above 4,294,967,295, the most that 32 bits can hold, so the
    // amounts need the full 8-byte width.
    return Fields(10530, 72, 8, {{24, first}, {56, second}});
}

// Puts the deciding counter in the fourth slot, with small ones in the first and last. Reading
// only the first or last slot would give 100% for Head1, where 50% is expected. When largest is 0,
// the 5 and 7 remain, which are too small to move the figure off 100%.
TParamRecord Head(uint16_t id, uint64_t largest)
{
    return Fields(id, 64, 8, {{0, 5}, {24, largest}, {56, 7}});
}

// Starts from a full record set, so a test names only the records it changes. The model name and
// the user type builder go to the base class; the code itself is not stored here.
struct TFamily64Fixture : TRealRowFixture {
    // The real row of the model code made the current model, with every record the list reads.
    explicit TFamily64Fixture(int code = 64) : TRealRowFixture(kModelOfCode.at(code), ListUpUserTypeFamily64)
    {
        // Units differ from record to record: 30531 counts tenths of a millimetre (125 gives
        // 12.5mm), 30513 tenths of a second (15 gives 1.5sec), 30507 seconds (300 gives 5min), and
        // 30520 and 30537 millimetres (49500 gives 50m, 5000 gives 5m). Record 19003 for the
        // fourth head is left out, so Head4 lists as unknown until a case adds it. Addresses are
        // four single bytes, with the first part first.
        set.Records = {
            Number(10058, 2, 4), Number(30100, 3, 1), Number(30500, 0, 1), Text(31000, "RIGID", 11),
            Number(30504, 1, 1), Number(30505, 1600, 4), Number(30518, 2, 1), Number(30520, 49500, 4),
            Number(30534, 1, 1), Number(30537, 5000, 4), Number(30531, 125, 4), Number(30503, 10, 4),
            Number(30509, 1, 1), Number(30514, 0, 1), Number(30506, 1, 1), Number(30532, 1, 1),
            Number(30507, 300, 2), Number(30508, 2, 1), Number(30530, 1, 1), Number(30511, 2, 1),
            Number(30512, 4, 2), Number(30513, 15, 2), Number(30525, 2, 1), Number(30510, 30, 2),
            Number(30528, 4, 1), Number(30540, 2, 1), Number(30501, 1, 1), Number(30502, 50, 4),
            Number(30550, 1, 1), Number(30515, 0, 2), Number(30516, 30, 2), Number(30517, 1, 1),
            Number(34000, 3, 1), Number(35000, 1, 1), Number(35001, 1, 1), Number(35002, 1, 1),
            Number(30527, 2, 1), {30522, {192, 168, 0, 1}}, {30523, {255, 255, 255, 0}},
            {30524, {192, 168, 0, 254}}, Number(440, 1, 4), SmartChip(6000000000, 6000000000),
            Head(19000, 540000000000), Head(19001, 0), Head(19002, 10800000000),
            Fields(10044, 16, 4, {{0, 11160}, {4, 0}, {8, 1116000}, {12, 2232000}}), Number(10023, 6900000, 4),
            Number(482, 12345678, 8), Number(10024, 1050000000, 8),
            Fields(10075, 16, 4, {{0, 1}, {4, 0}, {8, 123}, {12, 0xFFFFFFFF}})};
    }

    // Reads the number back from the current model, so it follows the row that was really loaded.
    int Code() const { return ini.CurrentModel.ModelNumber; }

    // Hides the base method of the same name, which takes a model number, and supplies the number
    // of the loaded model.
    TLines UserTypeLines() { return TRealRowFixture::UserTypeLines(Code()); }
};

// True when the lines hold run, one line after another.
bool HasRun(const TLines& lines, const TLines& run)
{
    // The search wants equal lines side by side, so a match also proves that nothing stands
    // between them. An empty run is found in any non-empty list and would prove nothing.
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

// The 28 spaces put the print-stop text right under "(Length" in the roll line: 6 characters for
// the item number, 15 for the label, 2 for the equals sign and 5 for "Roll2".
const std::string kStop(28, ' ');

TEST(MenuSetupFamily64, WholeListOfCode64)
{
    TFamily64Fixture f;
    // The user type block comes from its own builder and is spliced into the expected list. This
    // test therefore fixes the block's first line and its place in the list; the rest of the block
    // is compared with that builder's own output.
    const TLines userType = f.UserTypeLines();
    // Calling front() on an empty list is undefined, so the test has to stop here and not merely
    // record a failure.
    ASSERT_FALSE(userType.empty());
    EXPECT_EQ(userType.front(), "[ 1]: User Type      = RIGID");
    // Life figures are 100 minus the used percentage, so they drop below zero past the limit.
    // Head1 has used 540,000,000,000 of 1,080,000,000,000 and shows 50%. Pump4 stands at 2,232,000
    // against 1,116,000 and shows -100%. The CR motor stands at 6,900,000 against 4,600,000, which
    // is 150%, and shows -50%. Wiping counts are read as signed numbers, so 0xFFFFFFFF comes out
    // as -1.
    const TLines expected = Join({{"Head Height    : High", "Cleaning Mode  : Spitting", "", "<< Setup >>"},
                                  userType,
                                  {"",
                                   "[ 2]: Media Initial  = Top&Width",
                                   "[ 3]: Media Width    = 1600mm",
                                   "[ 4]: RollKind       = Roll2(Length = 50m)",
                                   kStop + "(PrintStop = On/NearEnd = 5m)",
                                   "[ 5]: Start Feed     = 12.5mm",
                                   "[ 6]: SideMargin     = 10mm",
                                   "[ 7]: Origin           ",
                                   "[ 8]: Prevent Stick  = On",
                                   "[ 9]: Slant Check    = Off",
                                   "[10]: Output Mode    = Take Up-Narrow(InkDryTimer = 5min)",
                                   "[11]: Method of Cut  = DoubleCut-2steps(CutPressure = High)",
                                   "[12]: Head Travel    = Media",
                                   "[13]: Multi Strike   = 4cnt",
                                   "[14]: Strike Wait    = 1.5sec",
                                   "[15]: Exhaust Fan    = High",
                                   "[16]: Standby Heating= 30min",
                                   "[17]: Print Head     = 2/3",
                                   "[18]: Print Nozzle   = NozzleB",
                                   "[19]: Spitting       = On(Pass Count   = 50cnt)",
                                   "[20]: FrontInterlace = Off",
                                   "[21]: Initialization   ",
                                   "",
                                   "<< Maintenance >>",
                                   "[ 1]: CR Maintenance   ",
                                   "[ 2]: Longstore",
                                   "[ 3]: Auto Cleaning    ",
                                   "      WaitingTime    = Off",
                                   "      PrintingTime   = 30min",
                                   "      Before Print   = On",
                                   "[ 4]: Sleep Mode",
                                   "      SleepModeTimer =  9h",
                                   "",
                                   "<< Initial >>",
                                   "[ 1]: Language       = English",
                                   "[ 2]: Temperature    = Fahrenheit[F]",
                                   "[ 3]: Length         = inch",
                                   "[ 4]: Header Dump    = Dump",
                                   "[ 5]: IP Address     = 192.168.  0.  1",
                                   "[ 6]: Subnet Mask    = 255.255.255.  0",
                                   "[ 7]: Gateway        = 192.168.  0.254",
                                   "[ 8]: Menu Option",
                                   "",
                                   "<< Initial >>",
                                   "[ 1]: Remain Ink",
                                   "     Smart/C           50%",
                                   "     Max               24000ml",
                                   "[ 2]: Life Times       ",
                                   "     Head1     :        50%",
                                   "     Head2     :       100%",
                                   "     Head3     :        99%",
                                   "     Head4     :unknown",
                                   "     Pump1     :        99%",
                                   "     Pump2     :       100%",
                                   "     Pump3     :         0%",
                                   "     Pump4     :       -100%",
                                   "     CR Motor  :       -50% (Now : 6,900,000 / Total : 12,345,678)",
                                   "     PF Motor  :        50% (Now : 1,050,000,000 / Total : none)",
                                   "",
                                   "     Wiping1   :         1cnt",
                                   "     Wiping2   :         0cnt",
                                   "     Wiping3   :       123cnt",
                                   "     Wiping4   :        -1cnt",
                                   "     Cleaning1 :unknown",
                                   "     Cleaning2 :unknown",
                                   "     Cleaning3 :unknown",
                                   "     Cleaning4 :unknown",
                                   "[ 3]: Version",
                                   "[ 4]: Job"}});
    // Kept in a variable because the memo is cleared further down, and the direct call is compared
    // with this first result.
    const TLines listed = f.ListMenuSetup();
    EXPECT_EQ(listed, expected);

    // The builder called directly lists the same lines as the dispatch.
    f.page.SetupMemo.Clear();
    // The memo has to be empty before this call; otherwise lines from the dispatched run could
    // stand in front of the new ones.
    EXPECT_TRUE(ListUpMenuFamily64(f.page, 64, 0, 0, 0));
    EXPECT_EQ(f.page.SetupMemo.Lines(), listed);
}

// A missing record does not shift the numbering. Its line keeps the label with nothing after the
// equals sign, or shows unknown for head height, cleaning mode and the life times. A few parts
// shrink instead: the user type line disappears, RollKind has no print-stop line, Start Feed loses
// its equals sign, and Remain Ink has no details under it.
TEST(MenuSetupFamily64, EmptySetListsTheSkeleton)
{
    TFamily64Fixture f;
    // Only the records go. The current model stays set, so the list for code 64 is still the one
    // chosen.
    f.set.Records.clear();
    const TLines expected = {"Head Height    : unknown",
                             "Cleaning Mode  : unknown",
                             "",
                             "<< Setup >>",
                             "",
                             "[ 2]: Media Initial  = ",
                             "[ 3]: Media Width    = ",
                             "[ 4]: RollKind       = ",
                             "[ 5]: Start Feed",
                             "[ 6]: SideMargin     = ",
                             "[ 7]: Origin           ",
                             "[ 8]: Prevent Stick  = ",
                             "[ 9]: Slant Check    = ",
                             "[10]: Output Mode    = ",
                             "[11]: Method of Cut  = ",
                             "[12]: Head Travel    = ",
                             "[13]: Multi Strike   = ",
                             "[14]: Strike Wait    = ",
                             "[15]: Exhaust Fan    = ",
                             "[16]: Standby Heating= ",
                             "[17]: Print Head     = ",
                             "[18]: Print Nozzle   = ",
                             "[19]: Spitting       = ",
                             "[20]: FrontInterlace = ",
                             "[21]: Initialization   ",
                             "",
                             "<< Maintenance >>",
                             "[ 1]: CR Maintenance   ",
                             "[ 2]: Longstore",
                             "[ 3]: Auto Cleaning    ",
                             "      WaitingTime    = ",
                             "      PrintingTime   = ",
                             "      Before Print   = ",
                             "[ 4]: Sleep Mode",
                             "      SleepModeTimer = ",
                             "",
                             "<< Initial >>",
                             "[ 1]: Language       = ",
                             "[ 2]: Temperature    = ",
                             "[ 3]: Length         = ",
                             "[ 4]: Header Dump    = ",
                             "[ 5]: IP Address     = ",
                             "[ 6]: Subnet Mask    = ",
                             "[ 7]: Gateway        = ",
                             "[ 8]: Menu Option",
                             "",
                             "<< Initial >>",
                             "[ 1]: Remain Ink",
                             "[ 2]: Life Times       ",
                             "     Head1     :unknown",
                             "     Head2     :unknown",
                             "     Head3     :unknown",
                             "     Head4     :unknown",
                             "     Pump1     :unknown",
                             "     Pump2     :unknown",
                             "     Pump3     :unknown",
                             "     Pump4     :unknown",
                             "     CR Motor  :unknown",
                             "     PF Motor  :unknown",
                             "",
                             "     Wiping1   :unknown",
                             "     Wiping2   :unknown",
                             "     Wiping3   :unknown",
                             "     Wiping4   :unknown",
                             "     Cleaning1 :unknown",
                             "     Cleaning2 :unknown",
                             "     Cleaning3 :unknown",
                             "     Cleaning4 :unknown",
                             "[ 3]: Version",
                             "[ 4]: Job"};
    EXPECT_EQ(f.ListMenuSetup(), expected);
}

// Covers the values at which a line changes form. The dry timer turns from seconds to whole
// minutes at 300: 299 gives 299sec, 359 gives 5min. The roll length rounds to the nearest metre,
// so 49,499 gives 49m and 49,500 gives 50m, but the near-end distance drops the remainder, so 999
// gives 0m, and a plain 0 prints Off. Motor use is cut to a whole percentage: 50,000,000 of
// 4,600,000 is 1086%, which leaves -986%.
TEST(MenuSetupFamily64, LinesByModelAndRecords)
{
    struct TCase {
        const char* what;
        int code;
        // Records to replace in the full set or to add to it, as with 19003, which the fixture
        // lacks.
        std::vector<TParamRecord> put;
        // Ids to take out of the full set, which shows what a line becomes without its value.
        std::vector<uint16_t> dropped;
        TLines run;  // lines the list holds one after another
    };
    // Stands straight after the roll line in the cases for roll 0 and roll 4, which proves that no
    // print-stop line was listed.
    const std::string startFeed = "[ 5]: Start Feed     = 12.5mm";
    const std::string remain = "[ 1]: Remain Ink";
    // Next to remain in a run, this line proves that no ink details were listed between the two.
    const std::string life = "[ 2]: Life Times       ";
    // Rolls 1 and 2 take their length from 30519 and 30520 and their print stop from 30533 and
    // 30534. Counting on to roll 4 would reach 30522 and 30536, so that case sets 30536 too and
    // expects neither to show. Record 440 picks the ink form: 0 prints unsupported, 1 and 3 print
    // amounts, and 2 or no record prints nothing. For code 64 a 3 also raises the maximum to
    // 500000ml, so the same 12000ml shows as 2%; code 81 keeps 96L for both.
    const TCase cases[] = {
        {"head height 3", 64, {Number(10058, 3, 4)}, {}, {"Head Height    : unknown"}},
        {"no user type", 64, {}, {30500}, {"<< Setup >>", "", "[ 2]: Media Initial  = Top&Width"}},
        {"roll 0", 64, {Number(30518, 0, 1)}, {}, {"[ 4]: RollKind       = Off", startFeed}},
        {"roll 1 without its print stop", 64, {Number(30518, 1, 1), Number(30519, 1000, 4)}, {30533},
         {"[ 4]: RollKind       = Roll1(Length = 1m)", kStop + "(PrintStop =)", startFeed}},
        {"near end 0", 64, {Number(30537, 0, 4)}, {}, {kStop + "(PrintStop = On/NearEnd = Off)"}},
        {"near end 999", 64, {Number(30537, 999, 4)}, {}, {kStop + "(PrintStop = On/NearEnd = 0m)"}},
        {"near end missing", 64, {}, {30537}, {kStop + "(PrintStop = On/NearEnd = )"}},
        {"print stop 0", 64, {Number(30534, 0, 1)}, {}, {kStop + "(PrintStop =Off)"}},
        {"length 49,499", 64, {Number(30520, 49499, 4)}, {}, {"[ 4]: RollKind       = Roll2(Length = 49m)"}},
        {"length missing", 64, {}, {30520}, {"[ 4]: RollKind       = Roll2"}},
        // Roll 4 has no length or print-stop records: 30522 (the IP address) is not read as one.
        {"roll 4", 64, {Number(30518, 4, 1), Number(30536, 1, 1)}, {}, {"[ 4]: RollKind       = 4", startFeed}},
        {"start feed -1", 64, {Number(30531, -1, 4)}, {}, {"[ 5]: Start Feed     = -0.1mm"}},
        {"start feed missing", 64, {}, {30531}, {"[ 5]: Start Feed", "[ 6]: SideMargin     = 10mm"}},
        {"ink dry 299", 64, {Number(30506, 0, 1), Number(30507, 299, 2)}, {},
         {"[10]: Output Mode    = Off(InkDryTimer = 299sec)"}},
        {"ink dry 359", 64, {Number(30506, 0, 1), Number(30507, 359, 2)}, {},
         {"[10]: Output Mode    = Off(InkDryTimer = 5min)"}},
        {"take up without 30532", 64, {}, {30532}, {"[10]: Output Mode    = Take Up-(InkDryTimer = 5min)"}},
        {"auto cut", 64, {Number(30506, 2, 1)}, {}, {"[10]: Output Mode    = Auto Cut(InkDryTimer = 5min)"}},
        {"no ink dry timer", 64, {Number(30506, 2, 1)}, {30507},
         {"[10]: Output Mode    = Auto Cut(InkDryTimer = )"}},
        {"no output mode", 64, {}, {30506}, {"[10]: Output Mode    = "}},
        {"cut without pressure", 64, {}, {30530}, {"[11]: Method of Cut  = DoubleCut-2steps"}},
        {"strike wait 120", 64, {Number(30513, 120, 2)}, {}, {"[14]: Strike Wait    = 12.0sec"}},
        {"spitting off", 64, {Number(30501, 0, 1)}, {}, {"[19]: Spitting       = Off"}},
        {"no pass count", 64, {}, {30502}, {"[19]: Spitting       = On(Pass Count   = )"}},
        {"waiting time 30", 64, {Number(30515, 30, 2)}, {}, {"      WaitingTime    = 30min"}},
        {"no smart chip", 64, {Number(440, 0, 4)}, {}, {remain, "     SmartChip         unsupported", life}},
        {"support 2", 64, {Number(440, 2, 4)}, {}, {remain, life}},
        {"support missing", 64, {}, {440}, {remain, life}},
        {"64 support 3", 64, {Number(440, 3, 4)}, {},
         {remain, "     Smart/C           2%", "     Max               500000ml", life}},
        {"erased chip", 64, {{10530, TBytes(72, 0xFF)}}, {},
         {remain, "     Smart/C           ", "     Max               24000ml"}},
        {"81 support 3", 81, {Number(440, 3, 4), SmartChip(2000000000, 3000000000)}, {},
         {remain, "     Smart/C            5L", "     Max               96L", life}},
        {"81 support 1", 81, {}, {}, {remain, "     Smart/C           12L", "     Max               96L", life}},
        {"85 support 1", 85, {}, {}, {remain, "     Smart/C           ", life}},
        {"head past its life", 64, {Head(19003, 1080000000000)}, {}, {"     Head4     :         0%"}},
        {"CR at its limit", 64, {Number(10023, 4600000, 4)}, {},
         {"     CR Motor  :         0% (Now : 4,600,000 / Total : 12,345,678)"}},
        // The product 100 x 50,000,000 does not fit 32 bits; the figure is still exact.
        {"CR far past its limit", 64, {Number(10023, 50000000, 4)}, {},
         {"     CR Motor  :       -986% (Now : 50,000,000 / Total : 12,345,678)"}},
        {"CR missing", 64, {}, {10023},
         {"     CR Motor  :unknown", "     PF Motor  :        50% (Now : 1,050,000,000 / Total : none)"}},
        {"pumps missing", 64, {}, {10044},
         {"     Pump1     :unknown", "     Pump2     :unknown", "     Pump3     :unknown", "     Pump4     :unknown"}},
    };
    for (const TCase& c : cases) {
        // A new fixture for each case keeps its edits out of the next one, so the order of the
        // cases does not matter.
        TFamily64Fixture f(c.code);
        // The edit has to come before the listing, which works from the records as they are at
        // that moment.
        f.Edit(c.put, c.dropped);
        const TLines lines = f.ListMenuSetup();
        // The message uses run.front(), so a case needs at least one line in run.
        EXPECT_TRUE(HasRun(lines, c.run)) << c.what << ": " << c.run.front();
    }
}

}  // namespace MenuSetupFamily64Test
