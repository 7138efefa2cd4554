/*
 * Checks the text that ListUpMenuDefault writes into the page's memo, line by line, for a range of
 * model codes. A fixture puts a model row and parameter records in place, lists into a cleared
 * memo and hands back either the whole listing or one line found by its beginning. FillCode62
 * writes a full set of records, and the table tests add or drop a few records on top of it, so
 * that a case turns on the records it names. Later tests look at the life counters, above all at
 * which head counters are read, and the last one compares the direct call with the page's
 * dispatch.
 */
#include "SetupPageFixture.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupListFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MenuSetupDefaultTest {

// The listing of the real model row of the code over the records.
struct TDefaultFixture : TSetupFixture {
    explicit TDefaultFixture(int code) : code(code)
    {
        // The first entry in map order with this model number wins, so for a code shared by
        // several rows the row under test depends on the map's keys.
        const auto row = std::find_if(ini.ModelMap.begin(), ini.ModelMap.end(),
                                      [&](const auto& entry) { return entry.second.ModelNumber == code; });
        // The row is copied into CurrentModel, so a test can change its ink slot count without
        // touching the map. A code with no row still gets a model with that number.
        if (row != ini.ModelMap.end())
            ini.CurrentModel = row->second;
        else
            ini.CurrentModel = Model(code, 4);
        // The expected texts group large counts with commas, as in 1,250,000, so the separator is
        // fixed here and not left to what the page starts with.
        page.CountSeparator = ",";
    }
    const TLines& List()
    {
        // The listing is appended to the memo, so without this a second call on the same fixture
        // would leave the old lines in front, and Line would find those first.
        page.SetupMemo.Clear();
        ListUpMenuDefault(page, code, 5, 12, SETUP_MODE_RECEIVED);
        return page.SetupMemo.Lines();
    }
    // The line after the first that begins with the text ("" when none).
    std::string Line(const std::string& begin, size_t after = 0)
    {
        // Every call lists afresh, so a record changed between two calls shows in the next line
        // asked for. The price is that the memo is rewritten, which matters to a caller still
        // holding the result of List.
        const TLines& lines = List();
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(begin, 0) == 0; });
        // The distance to the end counts the found line itself. If the match is the last line, the
        // distance is 1: after = 0 returns it, and after = 1 gives "" instead of reading past the
        // end. An empty result therefore means either no match or too few lines behind it.
        if (it == lines.end() || static_cast<size_t>(lines.end() - it) <= after)
            return {};
        return *(it + static_cast<std::ptrdiff_t>(after));
    }
    int code;
};

TParamRecord Address(uint16_t id, uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    // The four bytes are stored in reading order, so 192, 168, 1, 10 is listed as 192.168.  1. 10.
    return {id, TBytes{a, b, c, d}};
}

// Eight-byte head counters of the banks from first on, zero, one pair per slot.
void HeadCounters(TSetupFixture& f, int first, int pairs)
{
    // With first = 11004 and pairs = 4 this writes 11004 and 11005, 12004 and 12005, and so on up
    // to 14004 and 14005. A zero counter stands for an unused head, which is different from a
    // missing record: that turns the whole head line into "unknown".
    for (int i = 0; i < pairs; ++i) {
        f.Set(Number(static_cast<uint16_t>(first + 1000 * i), 0, 8));
        f.Set(Number(static_cast<uint16_t>(first + 1 + 1000 * i), 0, 8));
    }
}

// The position in this block is the offset the life tests pass to Line: 1 is the head, 2 the pump,
// 3 and 4 the two motors, 7 wiping and 8 cleaning. The two empty lines at 5 and 6 count as well.
const TLines kLifeUnknown = {
    "[22]: Life Times       ", "     Head      :unknown", "     Pump      :unknown", "     CR Motor  :unknown",
    "     PF Motor  :unknown", "",
    "",
    "     Wiping    :unknown", "     Cleaning  :unknown",
};

// With no records at all the labels still appear, with nothing behind the equals sign, while the
// life lines say "unknown". The list starts at item 2 because the block of item 1 is left out when
// the user type record 30500 is missing.
TEST(MenuSetupDefault, EmptySetOfCode20)
{
    TDefaultFixture f(20);
    EXPECT_EQ(f.List(), Join({{
                                  "[ 2]: Effect         = ",
                                  "[ 3]: Spitting       = ",
                                  "[ 4]: SideMargin     = ",
                                  "[ 5]: Media Initial  = ",
                                  "[ 6]: Media Width    = ",
                                  "[ 7]: Take-up        = ",
                                  "[ 8]: Feed             ",
                                  "[ 9]: Origin           ",
                                  "[10]: Prevent Stick  = ",
                                  "[11]: Media Cut      = ",
                                  "[12]: Head Travel    = ",
                                  "[13]: Multi Strike   = ",
                                  "[14]: Strike Wait    = ",
                                  "[15]: Media Slant    = ",
                                  "[16]: Auto Cleaning    ",
                                  "     WaitingTime     = ",
                                  "     PrintingTime    = ",
                                  "     Before Print    = ",
                                  "[17]: Ink Status       ",
                                  "[18]: RollKind       = ",
                                  "[19]: Longstore        ",
                                  "[20]: CR Maintenance   ",
                                  "[21]: Initialization   ",
                              },
                              kLifeUnknown,
                              {
                                  "[23]: IP Address     = ",
                                  "[24]: Subnet Mask    = ",
                                  "[25]: Gateway        = ",
                              }}));
}

// Code 62 (four ink slots of one head: two pairs of head counters) with every record; the
// four pairs written also serve the codes that read more.
void FillCode62(TSetupFixture& f)
{
    // Several values are chosen to show a conversion. 30507 = 25 is listed as 2.5sec, so the unit
    // is a tenth of a second. 33001 = 49500 lies exactly between 49 and 50 metres, which tells the
    // codes that round up from those that cut off. 30500 must be present for the user type block
    // to appear.
    f.Edit({Text(400, "3.00", 6), Number(30052, 1, 1), Number(30500, 0, 1), Number(30531, 4, 1),
            Number(30527, 1, 1), Number(30529, 25, 4), Number(30510, 12, 4), Number(30522, 2, 1),
            Number(30523, 1600, 4), Number(30520, 1, 1), Number(30521, 2, 1), Number(30503, 1, 1),
            Number(30509, 3, 1), Number(30505, 1, 1), Number(30506, 3, 2), Number(30507, 25, 2),
            Number(30524, 0, 1), Number(34006, 0, 2), Number(34007, 30, 2), Number(34004, 1, 1),
            Number(30516, 2, 1), Number(33001, 49500, 4), Number(10044, 6006000, 4), Number(10045, 0, 4),
            Number(10023, 690000, 4), Number(482, 1250000, 8), Number(10024, 210000000, 8),
            Number(11001, 1234, 4), Number(11003, 56, 4), Address(30517, 192, 168, 1, 10),
            Address(30518, 255, 255, 255, 0), Address(30519, 192, 168, 1, 1), Number(34500, 3, 1)},
           {});
    HeadCounters(f, 11004, 4);
    // This overwrites one of the zero counters just written, so it has to come after HeadCounters.
    // It sits in the second pair, and the head line shows 90 % although the other counters are at
    // zero: the most worn counter decides.
    f.Set(Number(12005, 108000000000, 8));  // 600,000,000 after the division by 180: 10 % used
}

TEST(MenuSetupDefault, FilledSetOfCode62OnItsRealRow)
{
    // The motor figures follow from the records: 690,000 is 15 % of a life of 4,600,000, which
    // leaves 85 %, and 210,000,000 is 10 % of 2,100,000,000, which leaves 90 %. The PF total reads
    // "none" because no record for it is written, whereas the CR total comes from record 482.
    TDefaultFixture f(62);
    FillCode62(f);
    EXPECT_EQ(f.List(), (TLines{
                            // The current user type's block, from the user-type list.
                            "[ 1]: MediaType      = ",
                            "     [ 1]: Print Mode   = ",
                            "     [ 2]: PF Length      ",
                            "          [ 1]: Initial Adj.Print",
                            "          [ 2]: Initial Adjust = ",
                            "          [ 3]: Confirm Adj.Print",
                            "          [ 4]: Micro Adj. Print ",
                            "          [ 5]: Micro Adjust   = ",
                            "     [ 3]: Vacuum Fan   = ",
                            "[ 2]: Effect         = Fine1",
                            "[ 3]: Spitting       = On Media(Pass Count   = 25cnt)",
                            "[ 4]: SideMargin     = 12mm",
                            "[ 5]: Media Initial  = Width",
                            "[ 6]: Media Width    = 1600mm",
                            "[ 7]: Take-up        = Face-out",
                            "[ 8]: Feed             ",
                            "[ 9]: Origin           ",
                            "[10]: Prevent Stick  = On",
                            "[11]: Media Cut      = On-3steps",
                            "[12]: Head Travel    = Machine",
                            "[13]: Multi Strike   = 3cnt",
                            "[14]: Strike Wait    = 2.5sec",
                            "[15]: Media Slant    = Off",
                            "[16]: Auto Cleaning    ",
                            "     WaitingTime     = Off",
                            "     PrintingTime    = 30min",
                            "     Before Print    = On",
                            "[17]: Ink Status       ",
                            "[18]: RollKind       = Roll2(Length = 50m)",
                            "[19]: Longstore        ",
                            "[20]: CR Maintenance   ",
                            "[21]: Initialization   ",
                            "[22]: Life Times       ",
                            "     Head      :        90%",
                            "     Pump      :        90%",
                            "     CR Motor  :        85% (Now : 690,000 / Total : 1,250,000)",
                            "     PF Motor  :        90% (Now : 210,000,000 / Total : none)",
                            "",
                            "",
                            "     Wiping    :      1234cnt",
                            "     Cleaning  :        56cnt",
                            "[23]: IP Address     = 192.168.  1. 10",
                            "[24]: Subnet Mask    = 255.255.255.  0",
                            "[25]: Gateway        = 192.168.  1.  1",
                        }));
}

// The same records under other codes: the head line, the lines the code changes and the sleep timer.
TEST(MenuSetupDefault, HeadAndSleepLinesOfTheOtherCodes)
{
    TDefaultFixture f(18);
    FillCode62(f);
    // This refers to the memo's own lines, which the Line calls below clear and fill again. The
    // last check still holds because the records do not change in between, so the same listing
    // comes back.
    const TLines& lines = f.List();
    // The fixed positions below are read without a bounds check, so the test has to stop here if
    // the listing is too short.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Cleaning Mode  : Normal");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "[ 1]: MediaType      = ");
    EXPECT_EQ(f.Line("[ 2]: "), "[ 2]: Effect         = Fine1");
    EXPECT_EQ(f.Line("[11]: "), "[11]: Head Fan         ");
    // The same 49500 that code 62 lists as 50m is cut to 49m here, while code 61 below gives 50m
    // again.
    EXPECT_EQ(f.Line("[18]: "), "[18]: RollKind       = Roll2(Length = 49m)");
    EXPECT_EQ(f.Line("[26]: "), "[26]: BtmInterlace   = ");
    // An empty string is how Line reports that no line begins so: this code has no item 27, and
    // code 61 has no item 26.
    EXPECT_EQ(f.Line("[27]: "), "");
    EXPECT_EQ(lines.back(), "      SleepModeTimer =  9h");

    TDefaultFixture f61(61);
    FillCode62(f61);
    EXPECT_EQ(f61.Line("[18]: "), "[18]: RollKind       = Roll2(Length = 50m)");
    EXPECT_EQ(f61.Line("[26]: "), "");

    TDefaultFixture f25(25);
    FillCode62(f25);
    // The records are the ones code 18 was given, yet the timer reads 12h here and 9h there, so
    // the hours depend on the model code too.
    EXPECT_EQ(f25.List().back(), "      SleepModeTimer = 12h");
}

struct TLineCase {
    std::string what;
    int code;
    std::vector<TParamRecord> set;
    // These ids are removed after FillCode62 has written them, which is how a case reaches the
    // behaviour for a missing record.
    std::vector<uint16_t> dropped;
    const char* begin;
    size_t after;  // the line this many after the first that begins so
    const char* text;
};

// A line that should not exist is tested through its neighbour: when code 26 has no record 440,
// the line after item 17 is already item 18. The ids do not have one fixed meaning. 30533 tells
// roll from cut under code 23, is the preheat count under code 25 and the media count under code
// 24, and its size changes from one byte to two accordingly.
TEST(MenuSetupDefault, LinesByModelCodeAndRecords)
{
    // A chip record filled with 0xFF counts as erased: the amount stays blank, but the line with
    // the maximum is still listed.
    const TParamRecord chipFull{10530, TBytes(72, 0xFF)};
    TBytes chip(72, 0);
    // The amount is the sum of two eight-byte big-endian numbers at offsets 24 and 56.
    // 2,000,000,000 + 960,000,000 = 2,960,000,000, and a million of these units make one
    // millilitre.
    WriteBigEndian(chip.data() + 24, 2000000000, 8);
    WriteBigEndian(chip.data() + 56, 960000000, 8);  // 2,960 ml of 8,000: 37 %
    const TLineCase cases[] = {
        {"code 26: smart chips supported, erased", 26, {Number(440, 1, 4), chipFull}, {}, "[17]: ", 0, "[17]: Ink Status"},
        {"code 26: smart chips erased", 26, {Number(440, 1, 4), chipFull}, {}, "[17]: ", 1, "     Smart/C           "},
        {"code 26: the maximum", 26, {Number(440, 1, 4), chipFull}, {}, "[17]: ", 2, "     Max               8000ml"},
        {"code 26: the amount", 26, {Number(440, 1, 4), {10530, chip}}, {}, "[17]: ", 1, "     Smart/C           37%"},
        {"code 26: unsupported", 26, {Number(440, 0, 4)}, {}, "[17]: ", 1, "     SmartChip         unsupported"},
        {"code 26: no support record", 26, {}, {440}, "[17]: ", 1, "[18]: RollKind       = Roll2(Length = 49m)"},
        {"code 23: media set roll", 23, {Number(30533, 0, 1), Number(30522, 0, 1)}, {}, "[ 5]: ", 0,
         "[ 5]: Media Set      = Roll(Media Initial  = Off)"},
        {"code 23: media set cut", 23, {Number(30533, 1, 1), Number(30534, 2, 1)}, {}, "[ 5]: ", 0,
         "[ 5]: Media Set      = Cut(Media Initial  = Horizon.)"},
        {"code 23: cut without its direction", 23, {Number(30533, 1, 1)}, {30534}, "[ 5]: ", 0,
         "[ 5]: Media Set      = Cut(Media Initial  = )"},
        {"code 23: no media set", 23, {}, {30533}, "[ 5]: ", 0, "[ 5]: Media Set      = "},
        {"code 23: prevent stick", 23, {}, {}, "[10]: ", 0, "[10]: Prevent Stick    "},
        {"code 23: media cut", 23, {Number(30509, 1, 1)}, {}, "[11]: ", 0, "[11]: Media Cut      = Manual"},
        {"code 23: cut error check", 23, {Number(30535, 1, 1)}, {}, "[27]: ", 0, "[27]: CutErrorCheck  = On"},
        {"code 25: media initial with height", 25, {Number(30522, 4, 1)}, {}, "[ 5]: ", 0,
         "[ 5]: Media Initial  = Top&Width"},
        {"code 25: media heat", 25, {Number(30533, 7, 2), Number(30536, 2, 2)}, {}, "[11]: ", 0,
         "[11]: Mediaheat          Preheat   = 7cnt"},
        {"code 25: afterheat", 25, {Number(30533, 7, 2), Number(30536, 2, 2)}, {}, "[11]: ", 1,
         "                         Afterheat = 2cnt"},
        {"code 25: startup cleaning", 25, {Number(30534, 3, 1)}, {}, "[27]: ", 0, "[27]: Startup Clean. = Off"},
        {"code 21: feed take-up", 21, {Number(30521, 2, 1)}, {}, "[ 8]: ", 0, "[ 8]: Feed             Face-in"},
        {"code 24: preheat with record 54 = 1", 24, {Number(54, 1, 4), Number(30535, 40, 2), Number(30533, 2, 2)},
         {}, "[11]: ", 0, "[11]: Preheat"},
        {"code 24: heater", 24, {Number(54, 3, 4), Number(30535, 40, 2), Number(30533, 2, 2)}, {}, "[11]: ", 1,
         "     Heater = 40sec"},
        {"code 24: media", 24, {Number(54, 3, 4), Number(30535, 40, 2), Number(30533, 2, 2)}, {}, "[11]: ", 2,
         "     Media  = 2cnt"},
        {"code 24: record 54 = 2", 24, {Number(54, 2, 4)}, {}, "[11]: ", 1, "[12]: Head Travel    = Machine"},
        {"code 24: no record 54", 24, {}, {54}, "[11]: ", 1, "[12]: Head Travel    = Machine"},
        {"spitting 0", 18, {Number(30527, 0, 1)}, {}, "[ 3]: ", 0, "[ 3]: Spitting       = Origin"},
        {"pass count missing", 18, {}, {30529}, "[ 3]: ", 0, "[ 3]: Spitting       = "},
        {"a negative pass count", 18, {Number(30529, -2, 4)}, {}, "[ 3]: ", 0,
         "[ 3]: Spitting       = On Media(Pass Count   = -2cnt)"},
        {"roll length missing", 18, {}, {33001}, "[18]: ", 0, "[18]: RollKind       = Roll2"},
        {"roll kind past the list", 18, {Number(30516, 4, 1)}, {}, "[18]: ", 0, "[18]: RollKind       = 4"},
        {"roll off", 18, {Number(30516, 0, 1)}, {}, "[18]: ", 0, "[18]: RollKind       = Off"},
        {"zero-padded address below 300", 18, {Text(400, "2.99", 6)}, {}, "[23]: ", 0,
         "[23]: IP Address     = 192.168.001.010"},
        {"zero-padded address without a version", 18, {}, {400}, "[23]: ", 0, "[23]: IP Address     = 192.168.001.010"},
        {"no address", 18, {}, {30517}, "[23]: ", 0, "[23]: IP Address     = "},
        {"cleaning mode missing", 18, {}, {30052}, "Cleaning", 0, "Cleaning Mode  : unknown"},
    };
    for (const TLineCase& c : cases) {
        TDefaultFixture f(c.code);
        FillCode62(f);
        // The case's records go on top of the full set, so they have to be written after it, or
        // FillCode62 would put its own values back.
        f.Edit(c.set, c.dropped);
        EXPECT_EQ(f.Line(c.begin, c.after), c.text) << c.what;
    }
}

TEST(MenuSetupDefault, NothingButTheHeadWithoutUserTypeItem)
{
    // Record 30500 missing: no user-type block, the items follow the head line directly.
    TDefaultFixture f(18);
    FillCode62(f);
    f.Drop(30500);
    const TLines& lines = f.List();
    ASSERT_GE(lines.size(), 3u);
    // The third line is now item 2, where the listing with record 30500 has "[ 1]: MediaType" in
    // the same place.
    EXPECT_EQ(lines[2], "[ 2]: Effect         = Fine1");
}

struct TLifeCase {
    std::string what;
    int code;
    std::vector<TParamRecord> set;
    std::vector<uint16_t> dropped;
    // The offset also counts the two empty lines between the motors and the counts, which is why
    // wiping is 7 and not 5.
    size_t line;  // after "[22]: "
    const char* text;
};

// Percentages are what is left and are not held at zero. Against a pump life of 60,060,000 a count
// of 66,066,000 is 110 % used and gives -10 %. The count 0x80000000 must be read as unsigned:
// 2,147,483,648 is 3575 % of that life, hence -3475 %. Under code 27 the two pumps stand at 10 %
// and 50 % of 1,116,000, and the more worn one is shown.
TEST(MenuSetupDefault, LifeCounters)
{
    const TLifeCase cases[] = {
        {"pump past its life never hides the other", 18, {Number(10044, 66066000, 4), Number(10045, 0, 4)}, {}, 2,
         "     Pump      :       100%"},
        {"both pumps past their life", 18, {Number(10044, 66066000, 4), Number(10045, 72072000, 4)}, {}, 2,
         "     Pump      :       -20%"},
        {"pump record missing", 18, {}, {10045}, 2, "     Pump      :unknown"},
        {"a 4-byte counter of 2^31 or more", 24, {Number(10044, 0x80000000LL, 4)}, {}, 2,
         "     WiperMotor:       -3475%"},
        {"code 24: the wiper motor", 24, {Number(10044, 66066000, 4)}, {}, 2, "     WiperMotor:       -10%"},
        {"code 24: no pump line", 24, {}, {}, 3, "     CR Motor  :        85% (Now : 690,000 / Total : 1,250,000)"},
        {"codes 25 and 26: one pump", 26, {Number(10045, 900000, 4)}, {}, 2, "     Pump      :        50%"},
        {"codes 27 and 28", 27, {Number(10044, 111600, 4), Number(10045, 558000, 4)}, {}, 2,
         "     Pump      :        50%"},
        {"code 21: pumps", 21, {Number(10051, 40000000, 4), Number(10052, 0, 4)}, {}, 2, "     Pump      :        90%"},
        {"code 21: CR limit", 21, {Number(10023, 700000, 4), Number(482, 700000, 8)}, {}, 3,
         "     CR Motor  :        90% (Now : 700,000 / Total : 700,000)"},
        {"code 21: PF limit", 21, {Number(10024, 342000000, 8)}, {}, 4,
         "     PF Motor  :        90% (Now : 342,000,000 / Total : none)"},
        {"CR counter past the 32-bit product", 18, {Number(10023, 42949673, 4)}, {}, 3,
         "     CR Motor  :       -833% (Now : 42,949,673 / Total : 1,250,000)"},
        {"CR total missing", 18, {}, {482}, 3, "     CR Motor  :        85% (Now : 690,000 / Total : none)"},
        {"CR counter missing", 18, {}, {10023}, 3, "     CR Motor  :unknown"},
        {"a head counter at 110 %", 18, {Number(12004, 180 * 6600000000ULL, 8)}, {}, 1,
         "     Head      :       -10%"},
        {"a head counter missing", 18, {}, {12005}, 1, "     Head      :unknown"},
        {"wiping missing", 18, {}, {11001}, 7, "     Wiping    :unknown"},
    };
    for (const TLifeCase& c : cases) {
        TDefaultFixture f(c.code);
        FillCode62(f);
        f.Edit(c.set, c.dropped);
        EXPECT_EQ(f.Line("[22]: ", c.line), c.text) << c.what;
    }
}

// Codes 25 and 26 read one head counter per slot, even and odd banks in turn,
// and their counts from the first bank from a firmware on.
TEST(MenuSetupDefault, HeadBanksOfCodes25And26ByFirmware)
{
    struct TBankCase {
        int code;
        const char* version;
        int firstHead;
        int wiping;
    };
    // Each code has a pair of versions on either side of its limit: code 25 moves to the 1000
    // banks at 1.11, code 26 at 1.05. The wiping count moves together with the head counters.
    const TBankCase cases[] = {{25, "1.10", 11004, 11001}, {25, "1.11", 1004, 1001},
                               {26, "1.04", 11004, 11001}, {26, "1.05", 1004, 1001}};
    for (const TBankCase& c : cases) {
        TDefaultFixture f(c.code);
        // Three slots make the listing stop after three counters. A fourth one would be 14005 or
        // 4005, which is not written, and the line would then read "unknown".
        f.ini.CurrentModel.InkSlotCount = "3";
        // The three ids follow the change between even and odd: for 11004 they are 11004, 12005
        // and 13004. The last carries 1,200,000,000 after the division by 180, which is 20 % of
        // 6,000,000,000, so 80 % is left.
        f.Edit({Text(400, c.version, 6), Number(30500, 0, 1), Number(c.firstHead, 0, 8),
                Number(c.firstHead + 1001, 0, 8), Number(c.firstHead + 2000, 180 * 1200000000ULL, 8),
                Number(c.wiping, 77, 4)},
               {});
        EXPECT_EQ(f.Line("[22]: ", 1), "     Head      :        80%") << c.code << " " << c.version;
        EXPECT_EQ(f.Line("[22]: ", 7), "     Wiping    :        77cnt") << c.code << " " << c.version;
        // One missing counter in the middle is enough to lose the figure, even though the most
        // worn counter is still there.
        f.Drop(static_cast<uint16_t>(c.firstHead + 1001));
        EXPECT_EQ(f.Line("[22]: ", 1), "     Head      :unknown") << c.code << " " << c.version;
    }

    // No ink slots: nothing read, a whole life.
    TDefaultFixture none(18);
    // No head counter is written here either, so 100 % shows that a count of zero skips the
    // reading, where a missing record would give "unknown".
    none.ini.CurrentModel.InkSlotCount = "0";
    none.Set(Number(30500, 0, 1));
    EXPECT_EQ(none.Line("[22]: ", 1), "     Head      :       100%");
}

// The head counters follow the model's ink slots, not its head channels: on the real rows
// below the two counts differ, and the counters between them are read or left alone.
TEST(MenuSetupDefault, HeadCountersFollowTheInkSlots)
{
    struct TSlotCase {
        std::string what;
        int code;
        // The number of pairs is set by hand, so a case can write exactly what the listing should
        // read, or more. Eighteen pairs from 11004 end at 28004 and 28005.
        int pairs;  // head-counter pairs written from 11004 on, all zero
        std::vector<TParamRecord> set;
        std::vector<uint16_t> dropped;
        const char* text;
    };
    const TSlotCase cases[] = {
        // Code 21: six slots of six heads on two head channels, eighteen pairs.
        {"code 21: the eighteenth pair is read", 21, 18, {Number(28005, 180 * 1200000000ULL, 8)}, {},
         "     Head      :        80%"},
        {"code 21: a pair past the sixth missing", 21, 18, {}, {20004}, "     Head      :unknown"},
        // Code 18: four slots of one head on eight head channels, two pairs.
        {"code 18: two pairs are the whole set", 18, 2, {}, {}, "     Head      :       100%"},
        {"code 18: a pair past the second is not read", 18, 4, {Number(13004, 180 * 6600000000ULL, 8)}, {},
         "     Head      :       100%"},
        // Code 25: one counter per slot, four of them.
        {"code 25: the fourth slot's counter is the last", 25, 4, {Number(14005, 180 * 1200000000ULL, 8)}, {},
         "     Head      :        80%"},
    };
    for (const TSlotCase& c : cases) {
        TDefaultFixture f(c.code);
        // If a row had equal counts, the case would pass whichever of the two the listing
        // followed, so this stops the test when the model data no longer tells them apart.
        ASSERT_NE(f.ini.CurrentModel.InkSlotCount, f.ini.CurrentModel.HeadChannelCount) << c.what;
        f.Set(Number(30500, 0, 1));
        HeadCounters(f, 11004, c.pairs);
        // Counters a case sets replace the zeros from HeadCounters, so this must come second. For
        // code 18 the third pair, at 13004, is put at 110 % used: 100 % in the result shows that
        // reading ended with the second pair.
        f.Edit(c.set, c.dropped);
        EXPECT_EQ(f.Line("[22]: ", 1), c.text) << c.what;
    }
}

TEST(MenuSetupDefault, ThroughTheDispatch)
{
    TDefaultFixture f(62);
    FillCode62(f);
    // A copy is needed here, because the memo is cleared and filled again before the two listings
    // are compared.
    const TLines direct = f.List();
    f.page.SetupMemo.Clear();
    f.page.ListUpMenuSetup(SETUP_MODE_RECEIVED);
    EXPECT_EQ(f.page.SetupMemo.Lines(), direct);
    // The break between the motors and the counts is two empty lines of the saved file too.
    EXPECT_NE(SetupListText({}, direct, {}).find("Total : none)\r\n\r\n\r\n     Wiping    :      1234cnt\r\n"),
              std::string::npos);
}

}  // namespace MenuSetupDefaultTest
