/*
 * Checks the setup listing that ListUpMenuFamily47 writes for model codes 47, 48, 51, 53, 65, 66
 * and 88, in English and Japanese. A test builds a TFamily47Fixture for a code, puts or drops
 * parameter records with Edit or Set, then takes the listing whole or cut into a block by Between
 * and the helpers on top of it. Each cut makes a fresh listing, so records may change between two
 * cuts on one fixture. The table-driven tests build a new fixture per case and use the record
 * values to stand on both sides of a firmware, range or missing-record boundary.
 */
#include "SetupPageFixture.h"
#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace MenuSetupFamily47Test {

// A real model row of each code of the family.
std::string ModelNameOf(int code)
{
    // Code 88 has no case of its own: the tests pass 88 and get the default row. A new code needs
    // its own case here, or its tests would run silently against that same row.
    switch (code) {
    case 47: return "KX-533";
    case 48: return "KX-235HY";
    case 51: return "KX-533R";
    case 53: return "KX-533_C";
    case 65: return "KX-533NF";
    case 66: return "KX-535HY";
    default: return "IWB-131";
    }
}

// Record 400 carries the firmware as text. The listing's limits treat it as a number without the
// point: "1.02" counts as 102, so "1.10" is above "1.09" but below "1.11".
TParamRecord Version(const std::string& text)
{
    // Tests of missing firmware do not pass an empty text here; they drop record 400 through Edit
    // instead.
    return Text(400, text, 6);
}

// Holds one model and one language for its whole life. Records added with Edit or Set stay in
// place between listings, so a test can list, change one record and list again to see just that
// difference.
struct TFamily47Fixture : TSetupFixture {
    // Leaves the parameter records to the test. The model row and language have to be in place
    // before the first listing, because the code and the wording are taken from them.
    explicit TFamily47Fixture(int code, bool japanese = false)
    {
        const std::string name = ModelNameOf(code);
        // Takes the row from the model map instead of setting a bare code, since the listing uses
        // more of the row than its number. The ink slot count, for instance, decides whether head
        // records are read.
        ini.CurrentModel = ini.ModelMap.at(name);
        page.ModelName = name;
        ini.Language = japanese ? "Japanese" : "English";
        // Fixed here because it shows up in expected texts: a counter of 2300000 is listed as
        // "2,300,000".
        page.CountSeparator = ",";
    }

    // The listing through the page's dispatch, which must write the same
    // lines as the family's builder called directly.
    const TLines& List()
    {
        // The builder is called without the page's dispatch next, so lines left from an earlier
        // listing have to go first. Otherwise a second call of List would compare old and new
        // lines together.
        page.SetupMemo.Clear();
        // The code comes from the current row, not from the test's own argument, so both ways of
        // listing work from the same model.
        ListUpMenuFamily47(page, ini.CurrentModel.ModelNumber, 5, 12, SETUP_MODE_OPENED);
        // A copy, not a reference: the dispatch lists again on the next line, and a reference into
        // the memo would then compare the result with itself.
        const TLines direct = page.SetupMemo.Lines();
        // Kept in a member so that the returned reference outlives the call. The next List, also
        // one made inside Between, overwrites it, so a test must not hold lines or iterators from
        // one listing across another.
        listed = ListMenuSetup();
        // EXPECT and not ASSERT, because a fatal assertion can only return from a function of type
        // void and this one returns a reference.
        EXPECT_EQ(listed, direct) << "through ListUpMenuSetup";
        return listed;
    }
    // The result of the latest List call; what List returned earlier refers to this same object.
    TLines listed;

    // The lines after the first line that begins with from, up to the next
    // line that begins with to (not included); empty when from is missing.
    TLines Between(const std::string& from, const std::string& to)
    {
        // Lists afresh on each call, so the block reflects the records as they are now, and the
        // comparison of direct and dispatched listing is repeated as well.
        const TLines& lines = List();
        // The prefix is captured by reference. That holds because from and to live until Between
        // returns and the predicates are used only inside it.
        const auto starts = [](const std::string& prefix) {
            return [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; };
        };
        // The prefix must match from the first column, so its blanks choose the level: "[ 3] "
        // finds the Maintenance heading, "    [ 3] " the Initial Settings entry below Setup.
        auto begin = std::find_if(lines.begin(), lines.end(), starts(from));
        if (begin == lines.end())
            return {};
        // The search for the end starts one line after the opening one. When no such line follows,
        // the block runs to the end of the listing, which suits a section that may be the last.
        return TLines(begin + 1, std::find_if(begin + 1, lines.end(), starts(to)));
    }
    // The Advanced Settings block, up to the empty line before Initial Settings.
    TLines Advanced()
    {
        // The closing prefix has four blanks, so the numbered lines inside the block, which have
        // eight or twelve, do not end it early.
        TLines block = Between("    [ 2] ", "    [ 3] ");
        // pop_back on an empty vector is undefined, and the block is empty when the Advanced
        // Settings heading is not found.
        if (!block.empty())
            block.pop_back();
        return block;
    }
    // Unlike Advanced, keeps the empty line before the Initialization heading. Expected blocks
    // that reach the end of the settings therefore finish with "".
    TLines Initial() { return Between("    [ 3] ", "    [ 4] "); }
};

// Firmware 102 is the first tested here at which code 47 lists the start feed, the take-up width
// and the fan mode; the table of single lines further down covers 101.
TEST(MenuSetupFamily47, WholeListToInitializationOnARealRow)
{
    TFamily47Fixture f(47);
    // Values are stored in small units and shown in larger ones: pass wait 25 is 2.5sec, standby
    // 150 minutes is cut to 2hour, roll length 50500 is cut to 50m and start feed -15 is -1.5mm.
    // The address 0xAC100005 is read from its highest byte down: AC is 172, 10 is 016, 00 is 000
    // and 05 is 005.
    f.Edit({Version("1.02"), Number(10057, 0, 4), Number(30100, 1, 1), Number(30512, 3, 2), Number(30513, 25, 2),
            Number(30511, 2, 1), Number(30527, 2, 1), Number(30501, 2, 1), Number(30502, 3, 4), Number(30515, 0, 2),
            Number(30516, 30, 2), Number(30517, 1, 1), Number(30506, 1, 1), Number(30532, 0, 1),
            Number(30507, 90, 2), Number(30508, 0, 1), Number(30530, 0, 1), Number(30510, 150, 2),
            Number(30571, 1, 1), Number(30509, 0, 1), Number(30514, 1, 1), Number(30518, 2, 1),
            Number(30520, 50500, 4), Number(30534, 1, 1), Number(30531, -15, 4), Number(35000, 1, 1),
            Number(35002, 0, 1), Number(30522, 0xAC100005, 4), Number(30568, 1, 1), Number(35001, 1, 1)},
           {});
    // Refers to the fixture's own copy, which stays valid here because nothing lists again before
    // the test ends.
    const TLines& lines = f.List();
    // Entries without a record, such as Remain Ink and Subnet Mask, keep their label and show an
    // empty value instead of being left out.
    const TLines expected{"Head Height    : Low",
                                "Cleaning Mode  : Normal",
                                "",
                                "",
                                "[ 1] Setup",
                                "",
                                "    [ 2] Advanced Settings",
                                "        [ 1] Multi Strike               = 3cnt",
                                "        [ 2] Pass Wait                  = 2.5sec",
                                "        [ 3] Head Travel                = Media",
                                "        [ 4] Header Dump                = Dump",
                                "        [ 5] Spitting                   = On Media(Pass Count = 3cnt)",
                                "        [ 6] Cleaning Mode              = Normal",
                                "        [ 7] Auto Cleaning",
                                "             WaitingTime                = Off",
                                "             PrintingTime               = 30min",
                                "             Before Print               = On",
                                "",
                                "        [ 8] Output Mode                = Take Up-Normal(InkDryTimer = 90sec)",
                                "        [ 9] Method of Cut              = SingleCut-2steps(CutPressure = Low)",
                                "        [10] Standby Heat               = 2hour(Fan Mode = Ecomony)",
                                "        [11] Prev. Stick                = Off",
                                "        [12] Slant Check                = On",
                                // Code 47 has no print-stop line.
                                "        [13] Roll Length                = Roll2(Length = 50m)",
                                "        [14] Start Feed                 = -1.5mm",
                                "",
                                "    [ 3] Initial Settings",
                                "        [ 1] Language                   = English",
                                "        [ 2] Length                     = mm",
                                "        [ 3] Remain Ink                 = ",
                                "        [ 4] IP Address                 = 172.016.000.005",
                                "        [ 5] Subnet Mask                = ",
                                "        [ 6] Gateway                    = ",
                                "        [ 7] Emg.Mode                   = Auto",
                                "        [ 8] Temperature                = Fahrenheit[F]",
                                "",
                                "    [ 4] Initialization"};
    // Must be fatal: the next line steps expected.size() lines into the listing. Strictly greater
    // also proves that the listing goes on after the Initialization heading.
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

// Machine type 0x02010005 brings in the layer group with Color and White. The Japanese labels are
// long and double-width, so this block also fixes the column in which the values start.
TEST(MenuSetupFamily47, JapaneseAdvancedSettingsOfCode65)
{
    TFamily47Fixture f(65, true);
    // The two feeds use different rounding: 30539 at -15 is shown as -1mm, cut toward zero, while
    // 30531 is shown in tenths. The timer 600 becomes 10min, length 1999 is cut to 1m, and standby
    // 0 reads as off and leaves out the fan mode although 30571 is set.
    f.Edit({Version("1.16"), Number(10064, 0x02010005, 4), Number(30100, 2, 1), Number(30512, 12, 2),
            Number(30563, 1, 1), Number(30513, 0, 2), Number(30511, 0, 1), Number(30550, 1, 1), Number(30527, 0, 1),
            Number(30501, 1, 1), Number(30515, 1, 2), Number(30517, 0, 1), Number(30506, 2, 1),
            Number(30507, 600, 2), Number(30508, 3, 1), Number(30510, 0, 2), Number(30571, 1, 1),
            Number(30514, 0, 1), Number(30518, 1, 1), Number(30519, 1999, 4), Number(30533, 1, 1),
            Number(30531, 0, 4), Number(30539, -15, 4), Number(30575, 1, 1), Number(30617, 0, 1)},
           {});
    // The print stop stands 53 columns in so that its bracket lies under the one of the roll line:
    // 13 for the numbered prefix, 27 for the padded label, 2 for the sign, 2 blanks and 9 for the
    // roll name, whose four wide characters take 8 columns and its digit 1.
    EXPECT_EQ(f.Advanced(), (TLines{"        [ 1] 重ね描き回数               ＝  12回",
                                    "            レイヤー 重ね描き回数",
                                    "            [ 1] Color                  ＝  1回",
                                    // A missing layer count shows the unit alone; no Metallic on code 65.
                                    "            [ 2] White                  ＝  回",
                                    "",
                                    "        [ 2] パス間乾燥時間             ＝  0.0sec",
                                    "        [ 3] ＣＲ作画移動幅             ＝  データ幅",
                                    "        [ 4] 先端処理                   ＝  オート",
                                    "        [ 5] ヘッダーダンプ             ＝  オフ",
                                    "        [ 6] フラッシング               ＝  オン(リターン回数  ＝  )",
                                    "        [ 7] クリーニング種類           ＝  強力",
                                    "        [ 8] オートクリーニング",
                                    "             待機時間                   ＝  1min",
                                    "             作画時間                   ＝  ",
                                    "             作画前                     ＝  オフ",
                                    "",
                                    "        [ 9] 排紙モード                 ＝  オートカット(インク乾燥時間  ＝  10min)",
                                    "        [10] カット方法                 ＝  2度切り－3段階",
                                    "        [11] 待機ヒート                 ＝  オフ",
                                    "        [12] 貼り付き防止               ＝  ",
                                    "        [13] 斜行チェック               ＝  オフ",
                                    "        [14] ロール紙長さ設定           ＝  ロール紙1(長さ ＝  1m)",
                                    std::string(53, ' ') + "(作画停止  ＝  オン)",
                                    "        [15] スタートフィード           ＝  0.0mm",
                                    "        [16] カット前フィード           ＝  -1mm",
                                    "        [17] ブロアヒーター オートオフ  ＝  オン",
                                    "        [18] 印刷許可（低温環境）       ＝  オフ"}));
    // The head lines stay English.
    EXPECT_EQ(f.List()[0], "Head Height    : unknown");
    // Cleaning mode 2 is Long in the head line, whereas the Advanced Settings block shows a
    // cleaning setting from a different record.
    EXPECT_EQ(f.List()[1], "Cleaning Mode  : Long");
    // Index 4 comes after the two head lines and two empty lines. On a code without the head
    // height line the heading would move up by one.
    EXPECT_EQ(f.List()[4], "[ 1] 設定");
}

// Machine type 6 gives code 48 three layers: Color, White and Varnish. Record 30565 supplies the
// third count here, and the same record supplies the Metallic count on code 88.
TEST(MenuSetupFamily47, AdvancedSettingsOfCode48WithMachineType6)
{
    TFamily47Fixture f(48);
    // Mixes absent, zero and out-of-range values. Color has no count and shows the bare unit,
    // while Varnish has a stored 0 and shows 0cnt. Accumulated print 5 is not a known choice and
    // reads unknown. Spitting is off, so its pass count 3 is not shown.
    f.Edit({Version("1.10"), Number(10064, 6, 4), Number(30526, 9, 1), Number(30543, 1, 1), Number(30564, 2, 1),
            Number(30565, 0, 1), Number(30513, 1234, 2), Number(30511, 1, 1), Number(30550, 1, 1),
            Number(30551, 0, 1), Number(30527, 1, 1), Number(30501, 0, 1), Number(30502, 3, 4), Number(30515, 0, 2),
            Number(30516, 1, 2), Number(30517, 0, 1), Number(30541, 5, 2), Number(30569, 1, 1), Number(30570, 1, 1)},
           {});
    EXPECT_EQ(f.Advanced(), (TLines{"        [ 1] Multi Strike               = ",
                                    "            Layer Multi Strike",
                                    "            [ 1] Color                  = cnt",
                                    "            [ 2] White                  = 2cnt",
                                    "            [ 3] Varnish                = 0cnt",
                                    "",
                                    "        [ 2] Pass Wait                  = 123.4sec",
                                    "        [ 3] Head Travel                = Machine",
                                    "        [ 4] FrtInterlace               = On",
                                    "        [ 5] BtmInterlace               = Auto",
                                    "        [ 6] Header Dump                = On",
                                    "        [ 7] Spitting                   = Off",
                                    "        [ 8] Auto Cleaning",
                                    "             WaitingTime                = Off",
                                    "             PrintingTime               = 1min",
                                    "             Before Print               = Off",
                                    "             Accum. Print               = unknown",
                                    "",
                                    "        [ 9] Multi Layer                = On",
                                    // Firmware 110 is below the colour maintenance's 111.
                                    "        [10] White Maint.               = Little"}));
    // No head height on codes 48 and 66.
    EXPECT_EQ(f.List()[0], "Cleaning Mode  : unknown");
}

// The numbered lines of the block: those behind eight blanks and a bracket.
TLines NumberedOf(const TLines& block)
{
    // Sub-lines are passed over without a special case: a layer line has twelve blanks before its
    // bracket and a value line below Auto Cleaning has none, so neither has a bracket in the ninth
    // column.
    TLines out;
    for (const std::string& line : block)
        if (line.rfind("        [", 0) == 0)
            out.push_back(line);
    return out;
}

// Entry numbers are given out as lines are written, not fixed per entry. With the rotary unit on,
// Header Dump and Multi Layer vanish and the later entries move up, so nine numbered lines become
// seven without a gap.
TEST(MenuSetupFamily47, Code66WithTheRotaryUnitClosesUpItsNumbers)
{
    TFamily47Fixture f(66);
    // Firmware 107 and ink type 9 together bring in the colour maintenance on code 66, and machine
    // type 6 brings in the white one. Both are wanted here so that the renumbering can be seen up
    // to the last line.
    f.Edit({Version("1.07"), Number(30574, 1, 1), Number(10064, 6, 4), Number(30526, 9, 1), Number(30543, 1, 1)},
           {});
    EXPECT_EQ(NumberedOf(f.Advanced()), (TLines{"        [ 1] Multi Strike               = ",
                                                "        [ 2] Pass Wait                  = ",
                                                "        [ 3] Head Travel                = ",
                                                "        [ 4] Spitting                   = ",
                                                "        [ 5] Auto Cleaning",
                                                "        [ 6] White Maint.               = ",
                                                "        [ 7] Color Maint.               = On"}));
    // Checked after Advanced because listing is what sets the flag from record 30574.
    EXPECT_EQ(f.page.RotaryFlag, 1);
    // Without the rotary unit Header Dump and Multi Layer come back.
    f.Set(Number(30574, 0, 1));
    // The same fixture is listed again with just record 30574 changed, which shows that nothing of
    // the rotary state survives from the previous listing.
    const TLines numbered = NumberedOf(f.Advanced());
    // Fatal, since indexes 3 and 6 are read next. The number in a line is its index plus one, so
    // index 6 is expected to carry [ 7].
    ASSERT_EQ(numbered.size(), 9u);
    EXPECT_EQ(numbered[3], "        [ 4] Header Dump                = ");
    EXPECT_EQ(numbered[6], "        [ 7] Multi Layer                = ");
    EXPECT_EQ(f.page.RotaryFlag, 0);
}

// The head lines and the Setup heading, and what the rotary flag becomes.
struct THeadCase {
    const char* what;
    // Selects the model row, and with it which head lines exist: codes 48 and 66 have no head
    // height, and 66 adds the rotary mode.
    int code;
    std::vector<TParamRecord> set;
    TLines lines;
    // What RotaryFlag has to be after the listing; it is 1 only where record 30574 holds 1 on code
    // 66.
    uint8_t rotaryFlag;
};

// The two head values treat bad input differently. A head height that is missing, out of range or
// stored in another size reads unknown, but a cleaning mode beyond its list is shown as its
// number, such as 7, and only a missing one reads unknown.
TEST(MenuSetupFamily47, HeadLines)
{
    // None of the cases yields a current user type, so the lines of each end with the Setup
    // heading and an empty line. The last one stores user type 0 in 30500 with rotary mode on and
    // still gets no user type lines.
    const THeadCase cases[] = {
        {"code 48 has no head height", 48, {}, {"Cleaning Mode  : unknown", "", "", "[ 1] Setup", ""}, 0},
        {"head height 2 is unknown",
         47,
         {Number(10057, 2, 4), Number(30100, 3, 1)},
         {"Head Height    : unknown", "Cleaning Mode  : Spitting", "", "", "[ 1] Setup", ""},
         0},
        {"head height of another size",
         51,
         {Number(10057, 1, 2), Number(10064, 6, 4)},
         {"Head Height    : unknown", "Cleaning Mode  : unknown", "", "", "[ 1] Setup", ""},
         0},
        {"rotary mode off",
         66,
         {Number(30574, 0, 1), Number(30100, 7, 1)},
         {"Cleaning Mode  : 7", "Rotary Mode    : Off", "", "", "[ 1] Setup", ""},
         0},
        {"rotary mode on without its user type",
         66,
         {Number(30574, 1, 1), Number(30500, 0, 1)},
         {"Cleaning Mode  : unknown", "Rotary Mode    : On", "", "", "[ 1] Setup", ""},
         1},
    };
    for (const THeadCase& c : cases) {
        TFamily47Fixture f(c.code);
        f.Edit(c.set, {});
        // Starting from 1 makes the cases that expect 0 meaningful: a listing that merely left the
        // flag alone would fail them.
        f.page.RotaryFlag = 1;  // a listing starts it afresh
        const TLines& lines = f.List();
        // One more than the compared lines is needed, because the line right behind them is read
        // below.
        ASSERT_GT(lines.size(), c.lines.size() + 1) << c.what;
        EXPECT_EQ(TLines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(c.lines.size())), c.lines)
            << c.what;
        // The heading has to follow at once, which shows that no user type lines were slipped in
        // between.
        EXPECT_EQ(lines[c.lines.size()], "    [ 2] Advanced Settings") << c.what;
        EXPECT_EQ(f.page.RotaryFlag, c.rotaryFlag) << c.what;
    }
}

// The user type block is compared with what its own builder writes instead of with literal lines,
// so this test covers the place of the block and the choice of builder and number, not its
// wording.
TEST(MenuSetupFamily47, CurrentUserTypeFollowsTheSetupHeading)
{
    for (const bool rotary : {false, true}) {
        TFamily47Fixture f(66);
        // The two user type records hold different numbers on purpose. User type 2 from 30500 is
        // expected without the rotary unit and 1 from 30584 with it, so reading the wrong record
        // gives a different block.
        f.Edit({Number(30574, rotary ? 1 : 0, 1), Number(30500, 2, 1), Number(30584, 1, 1),
                Text(31002, "PAPER", 11), Text(31011, "ROLL", 11)},
               {});
        // A sink apart from the page's memo, so the expected lines are not disturbed when List
        // clears and refills the memo.
        TSetupLineSink expected;
        (rotary ? ListUpUserTypeFamily47Rotary : ListUpUserTypeFamily47)(f.page, 66, rotary ? 1 : 2, expected);
        // Without this an empty expectation would match whatever follows the heading and the
        // comparison would prove nothing.
        ASSERT_FALSE(expected.Lines().empty());
        const TLines& lines = f.List();
        // Whole-line equality, not a prefix: the heading has to be exactly this text.
        const auto setup = std::find(lines.begin(), lines.end(), "[ 1] Setup");
        ASSERT_NE(setup, lines.end());
        EXPECT_EQ(TLines(setup + 1, setup + 1 + static_cast<std::ptrdiff_t>(expected.Lines().size())),
                  expected.Lines())
            << rotary;
        // The block is closed by one empty line before the Advanced Settings heading.
        EXPECT_EQ(*(setup + 1 + static_cast<std::ptrdiff_t>(expected.Lines().size())), "") << rotary;
    }
}

// One line of a block: the records put and dropped, the English label the
// line holds, and the line with the one that follows it when next is given
// (nullopt expected: no line holds the label).
struct TLineCase {
    // Printed with each failure, since all cases of a table run from the same source line.
    const char* what;
    int code;
    std::vector<TParamRecord> set;
    // Records taken out for the case. This gives a truly missing record, which the listing may
    // treat differently from one holding 0.
    std::vector<uint16_t> dropped;
    // Matched anywhere in the line and the first hit counts, so a part of a label can cover
    // several entries: "Interlace" stands for both FrtInterlace and BtmInterlace.
    const char* label;
    // The number of lines given is the number compared. A second line is added where the point of
    // the case is what follows directly, or that nothing was put in between.
    std::optional<TLines> expected;
};

// Runs each case on a fixture of its own, so records put or dropped by one case cannot reach the
// next. The flag initial chooses between the Initial Settings and the Advanced Settings block.
void ExpectLines(const std::vector<TLineCase>& cases, bool initial)
{
    for (const TLineCase& c : cases) {
        TFamily47Fixture f(c.code);
        f.Edit(c.set, c.dropped);
        const TLines block = initial ? f.Initial() : f.Advanced();
        const auto at = std::find_if(block.begin(), block.end(), [&](const std::string& line) {
            return line.find(c.label) != std::string::npos;
        });
        // An absent line is a result of its own, checked before the fatal assertion below that
        // requires the label to be there.
        if (!c.expected) {
            EXPECT_EQ(at, block.end()) << c.what;
            continue;
        }
        // Stops the whole table at the first missing label, because the iterator is read next;
        // cases after it are then not run.
        ASSERT_NE(at, block.end()) << c.what;
        // Limits the copy to what is left of the block. If fewer lines remain than expected, the
        // comparison fails with a readable difference instead of reading past the end.
        const auto count = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(c.expected->size()), block.end() - at);
        EXPECT_EQ(TLines(at, at + count), *c.expected) << c.what;
    }
}

// For roll n the length is record 30518 + n: 30519, 30520 and 30521. Roll 4 would land on 30522,
// the IP address, so its case stores an address there and expects the plain value 4 with no
// length. In the roll 2 case 30519 holds 9000 and 30533 holds 0 as decoys; the expected 2m and On
// come from 30520 and 30534.
TEST(MenuSetupFamily47, AdvancedSettingsOfCodes47To88)
{
    // 47 columns put the bracket of the print stop under the one after "Roll2": 13 for the
    // numbered prefix, 27 for the padded label, 2 for "= " and 5 for the roll name.
    const std::string stop(47, ' ');
    // The two sides of a limit on code 47. At 101 there is no start feed or take-up width and
    // standby 0 reads 0min; from 102 on the take-up width is written, and a missing one leaves its
    // dash with nothing after it.
    const TParamRecord v101 = Version("1.01"), v102 = Version("1.02");
    // Units change at fixed values and the rest is cut off: the ink timer shows 299sec, then 5min
    // for both 300 and 359, and standby shows 119min, then 2hour for 120. Start feed 0xFFFFFFFF is
    // taken as the signed value -1 and gives -0.1mm. Machine types differ as well: 0x08010008 on
    // code 88 lists Metallic, while 0x06010007 on 51 and 0x02010005 on 65 do not.
    const std::vector<TLineCase> cases = {
        {"code 47 at 101 has no start feed", 47, {v101}, {}, "Start Feed", std::nullopt},
        {"code 47 at 101: standby 0 in minutes",
         47,
         {v101, Number(30510, 0, 2), Number(30571, 1, 1)},
         {},
         "Standby Heat",
         TLines{"        [10] Standby Heat               = 0min"}},
        {"code 47 at 101: take-up without its width",
         47,
         {v101, Number(30506, 1, 1), Number(30532, 1, 1), Number(30507, 299, 2)},
         {},
         "Output Mode",
         TLines{"        [ 8] Output Mode                = Take Up(InkDryTimer = 299sec)"}},
        {"code 47 at 102: the width, missing",
         47,
         {v102, Number(30506, 1, 1), Number(30507, 300, 2)},
         {},
         "Output Mode",
         TLines{"        [ 8] Output Mode                = Take Up-(InkDryTimer = 5min)"}},
        {"timer missing", 47, {v102, Number(30506, 0, 1)}, {}, "Output Mode",
         TLines{"        [ 8] Output Mode                = Off(InkDryTimer = )"}},
        {"timer 359", 53, {Number(30506, 2, 1), Number(30507, 359, 2)}, {}, "Output Mode",
         TLines{"        [ 8] Output Mode                = Auto Cut(InkDryTimer = 5min)"}},
        {"code 53 has no layer group", 53, {}, {}, "Layer Multi Strike", std::nullopt},
        {"code 53 has no white maintenance", 53, {}, {}, "White Maint.", std::nullopt},
        {"code 53 has a start feed", 53, {Number(30531, 0xFFFFFFFF, 4)}, {}, "Start Feed",
         TLines{"        [14] Start Feed                 = -0.1mm"}},
        {"code 65 with 02010005: no metallic", 65, {Number(10064, 0x02010005, 4)}, {}, "Metallic", std::nullopt},
        {"code 51 with 06010007: no metallic", 51, {Number(10064, 0x06010007, 4)}, {}, "Metallic", std::nullopt},
        {"code 88 with 08010008: metallic",
         88,
         {Number(10064, 0x08010008, 4), Number(30565, 4, 1)},
         {},
         "Metallic",
         TLines{"            [ 3] Metallic               = 4cnt", ""}},
        {"code 88 with 08010008: white maintenance after the start feed",
         88,
         {Number(10064, 0x08010008, 4), Number(30570, 0, 1)},
         {},
         "Start Feed",
         TLines{"        [14] Start Feed                 = ", "        [15] White Maint.               = Normal"}},
        {"code 65 at 108 with 03000006: power on",
         65,
         {Version("1.08"), Number(10064, 0x03000006, 4), Number(30555, 1, 1)},
         {},
         "Before Print",
         TLines{"             Before Print               = ", "             Power On                   = On", ""}},
        {"code 65 at 109: no power on",
         65,
         {Version("1.09"), Number(10064, 0x03000006, 4), Number(30555, 1, 1)},
         {},
         "Before Print",
         TLines{"             Before Print               = ", ""}},
        {"spitting off reads no pass count", 47, {Number(30501, 0, 1), Number(30502, 3, 4)}, {}, "Spitting",
         TLines{"        [ 5] Spitting                   = Off"}},
        {"pass wait 0", 47, {Number(30513, 0, 2)}, {}, "Pass Wait", TLines{"        [ 2] Pass Wait                  = 0.0sec"}},
        {"standby 119", 51, {Number(30510, 119, 2)}, {}, "Standby Heat",
         TLines{"        [10] Standby Heat               = 119min"}},
        {"standby 120", 51, {Number(30510, 120, 2)}, {}, "Standby Heat",
         TLines{"        [10] Standby Heat               = 2hour"}},
        {"cut method without pressure", 51, {Number(30508, 1, 1)}, {}, "Method of Cut",
         TLines{"        [ 9] Method of Cut              = SingleCut-3steps"}},
        {"roll 0: no print stop",
         51,
         {Number(30518, 0, 1), Number(30533, 1, 1)},
         {},
         "Roll Length",
         TLines{"        [13] Roll Length                = Off", "        [14] Start Feed                 = "}},
        {"roll 2: length 30520, print stop 30534",
         51,
         {Number(30518, 2, 1), Number(30519, 9000, 4), Number(30520, 2500, 4), Number(30533, 0, 1),
          Number(30534, 1, 1)},
         {},
         "Roll Length",
         TLines{"        [13] Roll Length                = Roll2(Length = 2m)", stop + "(PrintStop = On)",
                "        [14] Start Feed                 = "}},
        {"roll 2 without its length record",
         88,
         {Number(30518, 2, 1)},
         {},
         "Roll Length",
         TLines{"        [13] Roll Length                = Roll2", stop + "(PrintStop = )"}},
        {"roll 4 reads no address as a length",
         65,
         {Number(30518, 4, 1), Number(30522, 0x0A000001, 4), Number(30536, 1, 1)},
         {},
         "Roll Length",
         TLines{"        [13] Roll Length                = 4", "        [14] Start Feed                 = "}},
        {"roll missing", 51, {}, {30518}, "Roll Length",
         TLines{"        [13] Roll Length                = ", "        [14] Start Feed                 = "}},
        {"roll length of code 53", 53, {Number(30518, 3, 1), Number(30521, 123456, 4)}, {}, "Roll Length",
         TLines{"        [13] Roll Length                = Roll3(Length = 123m)", "        [14] Start Feed                 = "}},
        {"a value past its list", 47, {Number(30511, 9, 1)}, {}, "Head Travel",
         TLines{"        [ 3] Head Travel                = 9"}},
    };
    // These labels are looked up in the Advanced Settings block, whose closing empty line Advanced
    // has already removed.
    ExpectLines(cases, false);
}

// Codes 48 and 66 share these entries but get them at different firmware: accumulated print from
// 110 on code 48 and 106 on code 66, colour maintenance from 111 and 107. The cases sit directly
// on each side of such limits.
TEST(MenuSetupFamily47, AdvancedSettingsOfCodes48And66)
{
    // A missing firmware, ink type or machine type removes the lines that depend on it, whereas a
    // missing value only leaves the value blank. Colour maintenance asks for ink type 9 exactly;
    // 10 does not bring it in. Its number depends on what comes before: without a machine type
    // there is no white maintenance, so it becomes [10] on code 48 and [ 8] on code 66.
    const std::vector<TLineCase> cases = {
        {"code 48 at 109: no accumulated print",
         48,
         {Version("1.09"), Number(30541, 1, 2)},
         {},
         "Before Print",
         TLines{"             Before Print               = ", ""}},
        {"code 66 at 106: accumulated print",
         66,
         {Version("1.06"), Number(30541, 0, 2)},
         {},
         "Before Print",
         TLines{"             Before Print               = ", "             Accum. Print               = Off", ""}},
        {"code 66 at 105: none", 66, {Version("1.05"), Number(30541, 0, 2)}, {}, "Accum. Print", std::nullopt},
        {"code 66 at 107 with ink type 9: colour maintenance",
         66,
         {Version("1.07"), Number(30526, 9, 1), Number(30543, 0, 1)},
         {},
         "Color Maint.",
         TLines{"        [ 8] Color Maint.               = Off"}},
        {"code 66 at 106: no colour maintenance", 66, {Version("1.06"), Number(30526, 9, 1)}, {}, "Color Maint.",
         std::nullopt},
        {"ink type 10: no colour maintenance", 48, {Version("1.11"), Number(30526, 10, 1)}, {}, "Color Maint.",
         std::nullopt},
        {"ink type missing: no colour maintenance", 48, {Version("1.11")}, {30526}, "Color Maint.", std::nullopt},
        {"code 48 at 111 with ink type 9",
         48,
         {Version("1.11"), Number(30526, 9, 1)},
         {},
         "Color Maint.",
         TLines{"        [10] Color Maint.               = "}},
        {"firmware missing: no colour maintenance", 48, {Number(30526, 9, 1)}, {400}, "Color Maint.", std::nullopt},
        {"firmware missing: no accumulated print", 66, {Number(30541, 1, 2)}, {400}, "Accum. Print", std::nullopt},
        {"machine type missing: no layer group", 48, {}, {10064}, "Layer Multi Strike", std::nullopt},
        {"machine type missing: no white maintenance", 66, {}, {10064}, "White Maint.", std::nullopt},
        {"accumulated print 1", 48, {Version("1.10"), Number(30541, 1, 2)}, {}, "Accum. Print",
         TLines{"             Accum. Print               = 1h"}},
        {"waiting time 1", 48, {Number(30515, 1, 2)}, {}, "WaitingTime",
         TLines{"             WaitingTime                = 1min"}},
        {"pass wait 5", 66, {Number(30513, 5, 2)}, {}, "Pass Wait", TLines{"        [ 2] Pass Wait                  = 0.5sec"}},
        {"spitting 1 without its pass count",
         48,
         {Number(30501, 1, 1)},
         {30502},
         "Spitting",
         TLines{"        [ 7] Spitting                   = On(Pass Count = )"}},
        {"code 66 has no interlace lines", 66, {}, {}, "Interlace", std::nullopt},
    };
    ExpectLines(cases, false);
}

// The entries after the gateway depend on the code: 47 has the emergency mode and temperature, 65
// temperature and alert buzzer, and 66 none. The code 65 case also stores 30568, the emergency
// mode, to show that it is ignored there.
TEST(MenuSetupFamily47, InitialSettings)
{
    // 0x0A000001 is 10.0.0.1. Its short parts make the padding visible: zeros on code 48 up to
    // firmware 203, blanks from 204, and blanks on code 66 already at 100.
    const TParamRecord address = Number(30522, 0x0A000001, 4);
    // Where the expected lines end with "", the case also proves that no further entry follows,
    // because Initial keeps the empty line at the end of the block.
    const std::vector<TLineCase> cases = {
        {"code 48 at 203: zero-padded", 48, {Version("2.03"), address}, {}, "IP Address",
         TLines{"        [ 4] IP Address                 = 010.000.000.001"}},
        {"code 48 at 204: blank-padded", 48, {Version("2.04"), address}, {}, "IP Address",
         TLines{"        [ 4] IP Address                 =  10.  0.  0.  1"}},
        {"code 66 ends at the gateway",
         66,
         {Version("1.00"), address, Number(30524, 0xC0A80001, 4)},
         {},
         "IP Address",
         TLines{"        [ 4] IP Address                 =  10.  0.  0.  1",
                "        [ 5] Subnet Mask                = ", "        [ 6] Gateway                    = 192.168.  0.  1",
                ""}},
        {"code 65: temperature and alert buzzer",
         65,
         {Number(35001, 0, 1), Number(35004, 1, 1), Number(30568, 1, 1)},
         {},
         "Gateway",
         TLines{"        [ 6] Gateway                    = ", "        [ 7] Temperature                = Celsius[C]",
                "        [ 8] Alert Buzzer               = On", ""}},
        {"code 47 without its emergency mode",
         47,
         {Number(35001, 1, 1)},
         {30568},
         "Gateway",
         TLines{"        [ 6] Gateway                    = ", "        [ 7] Emg.Mode                   = ",
                "        [ 8] Temperature                = Fahrenheit[F]", ""}},
        {"language past its list", 51, {Number(35000, 2, 1)}, {}, "Language",
         TLines{"        [ 1] Language                   = 2"}},
    };
    // Here the labels are looked up between the Initial Settings and Initialization headings.
    ExpectLines(cases, true);

    // The Initialization heading closes the Setup section: the empty line
    // that opens the next section follows it.
    TFamily47Fixture f(53);
    // The closing prefix "[ 3] " has no blanks in front, so it stops at the Maintenance heading
    // and not at an indented entry numbered 3.
    EXPECT_EQ(f.Between("    [ 4] ", "[ 3] "), (TLines{"", "[ 2] Test Print"}));
}

// Every Japanese label ends its "＝" and two blanks in the same column as the
// English "= " one column further left: 31 code-page columns after the
// numbered prefix, 27 after a layer prefix.
TEST(MenuSetupFamily47, JapaneseLabelsLineUp)
{
    // Each of the three codes has its own set of entries, so together they bring more labels under
    // the check than one code could.
    for (const int code : {65, 48, 88}) {
        // The same code in both languages, given the same records, so that line i of one block is
        // the translation of line i of the other.
        TFamily47Fixture ja(code, true), en(code);
        for (TFamily47Fixture* f : {&ja, &en}) {
            // The machine type is chosen per code, and firmware 116 with ink type 9 is above the
            // limits tested for the extra entries of codes 48 and 65, such as colour maintenance.
            f->Edit({Number(10064, code == 48 ? 6 : code == 65 ? 0x01000004 : 0x08010008, 4), Version("1.16"),
                     Number(30526, 9, 1)},
                    {});
            // Has to come after Edit, as it replaces the 1.16 that Edit has just stored for all
            // codes.
            if (code == 88)
                f->Set(Version("2.04"));
        }
        const TLines jaBlock = Join({ja.Advanced(), ja.Initial()});
        const TLines enBlock = Join({en.Advanced(), en.Initial()});
        // The lines are paired by index below, so a line written in one language only would shift
        // the pairs behind it.
        ASSERT_EQ(jaBlock.size(), enBlock.size()) << code;
        for (size_t i = 0; i < jaBlock.size(); ++i) {
            // Headings, empty lines and group titles have no "= " and are skipped. Only the first
            // one in a line counts, which is the one after the label and not one inside a
            // bracketed value.
            const size_t equals = enBlock[i].find("= ");
            if (equals == std::string::npos)
                continue;
            const std::string& line = jaBlock[i];
            const size_t sign = line.find("＝");
            // Fatal, because the position is used for cutting the line on the next two lines.
            ASSERT_NE(sign, std::string::npos) << code << ": " << line;
            // Columns are counted in the code page, not in bytes: a kana takes three bytes in
            // UTF-8 but two columns. For the first entry 13 columns of prefix, six wide characters
            // and 15 blanks make 40, the column of the English sign.
            EXPECT_EQ(Cp932Width(line.substr(0, sign)), equals) << code << ": " << line;
            // Adding 3 steps over the sign, which is three bytes long in UTF-8.
            EXPECT_EQ(line.substr(sign + 3, 2), "  ") << code << ": " << line;
        }
    }
}

// The one test that does not go through List: it calls the page's own entry point with
// SETUP_MODE_RECEIVED, while the direct call in List uses SETUP_MODE_OPENED.
TEST(MenuSetupFamily47, ListedThroughTheMenuSetupDispatch)
{
    TFamily47Fixture f(88);
    // Cleaning mode 0 has a name, Short. Together with the head height, which is not set and reads
    // unknown, it tells a stored 0 from a missing record.
    f.Set(Number(30100, 0, 1));
    f.page.ListUpMenuSetup(SETUP_MODE_RECEIVED);
    const TLines& lines = f.page.SetupMemo.Lines();
    // Fatal, so that the two head lines can be indexed.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Head Height    : unknown");
    EXPECT_EQ(lines[1], "Cleaning Mode  : Short");
    // Finding a heading well below the head lines shows that the listing was carried on in this
    // mode and did not stop after them.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    [ 3] Initial Settings"), lines.end());
}

// ---- Test Print and Maintenance ----

std::string Slot(int k, const std::string& percent)
{
    // The 26 blanks bring the colon to column 40, in line with the equals signs of the numbered
    // settings. The caller passes the percentage with its leading blanks, since the padding is
    // part of what is tested.
    return "         Slot" + std::to_string(k) + std::string(26, ' ') + ": " + percent;
}

// Closes the plug count. Layout A ends with the empty line held here; layout B writes one more of
// its own, so its expectation adds another "".
const TLines kPlugTail{"", "        [ 2] Init.", ""};
// The entries below UV Scan with both values blank, as they look without records 30572 and 30573.
// The layout C case sets those two and therefore spells the lines out.
const TLines kUvScan{"        [ 1] Start", "        [ 2] Scans                      = ",
                     "        [ 3] Post Cure                  = ", ""};

// Also used for the option entries at the end, where lines means what follows the Printer Status
// section instead.
struct TMaintenanceCase {
    const char* what;
    int code;
    std::vector<TParamRecord> set;
    TLines lines;  // after "[ 3] Maintenance", up to "[ 4] "
};

// Code and firmware together choose the layout. Code 47 has one from 103. Code 48 goes from B at
// 102 to B with the plug count at 104 and C at 105, code 66 from B with calibration at 100 to D at
// 101. Code 53 has none, and code 88 gets layout A even without a firmware record.
TEST(MenuSetupFamily47, MaintenanceLayouts)
{
    // Eight different bytes, so a percentage tells which byte it came from. The expected values
    // fit (202 - byte) / 2 cut toward zero: 10 gives 96, 3 gives 99, 201 gives 0 and 255 gives
    // -26. Byte 0 would come to 101 but is shown as 100.
    const TParamRecord slots = Number(85, 0x0A141E28323C4650, 8);  // bytes 10, 20, ..., 80
    // The part of layout B that codes 48 and 66 have in common; what follows Reset Waste Ink is
    // added by the cases.
    const TLines layoutBStart = Join({{"    [ 1] Cleaning", "    [ 2] CR Maintenance", "    [ 3] UV Scan"}, kUvScan,
                                      {"    [ 4] Ink Discharge", "    [ 5] Reset Waste Ink"}});
    // Six slots taken from eight bytes: the fourth and fifth bytes, 40 and 50, are passed over, so
    // after 86% for byte 30 comes 71% for byte 60.
    const TLines sixSlots{Slot(1, "        96%"), Slot(2, "        91%"), Slot(3, "        86%"),
                          Slot(4, "        71%"), Slot(5, "        66%"), Slot(6, "        61%")};
    // Same entries as the start of layout B in another order, with Reset Waste Ink moved up to
    // second place. The numbers follow the order, so the two lists cannot be shared.
    const TLines layoutDStart = Join({{"    [ 1] Cleaning", "    [ 2] Reset Waste Ink", "    [ 3] CR Maintenance",
                                       "    [ 4] UV Scan"},
                                      kUvScan, {"    [ 5] Ink Discharge"}});
    // The second case's firmware 102 and the third's 103 mark the limit on code 47. The rotary
    // unit on code 66 takes out calibration, moving and table maintenance, so Daily Maint. moves
    // from [ 9] up to [ 6].
    const TMaintenanceCase cases[] = {
        {"code 53: none", 53, {Version("1.05"), slots}, {}},
        {"code 47 at 102: none", 47, {Version("1.02")}, {}},
        {"code 47 at 103: layout A, every byte a slot",
         47,
         {Version("1.03"), Number(85, 0x000203C9CCFF0A64, 8)},
         Join({{"    [ 1] Cleaning", "    [ 2] CR Maintenance", "    [ 3] Longstore", "    [ 4] Reset Waste Ink",
                "    [ 5] Plug Count", "        [ 1] Confirm", Slot(1, "       100%"), Slot(2, "       100%"),
                Slot(3, "        99%"), Slot(4, "         0%"), Slot(5, "        -1%"), Slot(6, "       -26%"),
                Slot(7, "        96%"), Slot(8, "        51%")},
               kPlugTail})},
        {"code 88 without firmware or slots: layout A",
         88,
         {},
         Join({{"    [ 1] Cleaning", "    [ 2] CR Maintenance", "    [ 3] Longstore", "    [ 4] Reset Waste Ink",
                "    [ 5] Plug Count", "        [ 1] Confirm"},
               kPlugTail})},
        {"code 51 at 101: layout A, bytes 10 to 80 as Slot1 to Slot8",
         51,
         {Version("1.01"), slots},
         Join({{"    [ 1] Cleaning", "    [ 2] CR Maintenance", "    [ 3] Longstore", "    [ 4] Reset Waste Ink",
                "    [ 5] Plug Count", "        [ 1] Confirm", Slot(1, "        96%"), Slot(2, "        91%"),
                Slot(3, "        86%"), Slot(4, "        81%"), Slot(5, "        76%"), Slot(6, "        71%"),
                Slot(7, "        66%"), Slot(8, "        61%")},
               kPlugTail})},
        {"code 48 at 101: none", 48, {Version("1.01"), slots}, {}},
        {"code 48 at 102: layout B to Reset Waste Ink, no plug lines", 48, {Version("1.02"), slots},
         Join({layoutBStart, {""}})},
        {"code 48 at 103: layout B to Reset Waste Ink", 48, {Version("1.03"), slots}, Join({layoutBStart, {""}})},
        {"code 48 at 104: layout B with the plug count, slots 4 and 6 from bytes 5 and 7",
         48,
         {Version("1.04"), slots},
         Join({layoutBStart, {"    [ 6] Plug Count", "        [ 1] Confirm"}, sixSlots, kPlugTail, {""}})},
        {"code 48 at 105: layout C",
         48,
         {Version("1.05"), slots, Number(30572, 0, 1), Number(30573, 1, 1)},
         Join({{"    [ 1] Cleaning", "    [ 2] Reset Waste Ink", "    [ 3] CR Maintenance", "    [ 4] UV Scan",
                "        [ 1] Start", "        [ 2] Scans                      = 0",
                "        [ 3] Post Cure                  = On", "", "    [ 5] Ink Discharge", "    [ 6] Plug Count",
                "        [ 1] Confirm"},
               sixSlots, kPlugTail, {"    [ 7] Daily Maint.", ""}})},
        {"code 66 at 99: none", 66, {Version("0.99")}, {}},
        {"code 66 at 100: layout B with calibration",
         66,
         {Version("1.00"), slots},
         Join({layoutBStart, {"    [ 6] Calibration", "    [ 7] Moving Printer", ""}})},
        {"code 66 at 101: layout D",
         66,
         {Version("1.01"), Number(30574, 0, 1)},
         Join({layoutDStart,
               {"    [ 6] Calibration", "    [ 7] Moving Printer", "    [ 8] Table Maint.", "    [ 9] Daily Maint.", ""}})},
        {"code 66 at 101 with the rotary unit",
         66,
         {Version("1.01"), Number(30574, 1, 1)},
         Join({layoutDStart, {"    [ 6] Daily Maint.", ""}})},
        {"code 65 at 102: layout E without colour maintenance",
         65,
         {Version("1.02"), Number(30543, 1, 1)},
         {"    [ 1] Cleaning", "    [ 2] Daily Maint.", "    [ 3] Longstore", "    [ 4] Reset Waste Ink",
          "    [ 5] Long Storage", ""}},
        {"code 65 at 103: colour maintenance",
         65,
         {Version("1.03"), Number(30543, 0, 1)},
         {"    [ 1] Cleaning", "    [ 2] Daily Maint.", "    [ 3] Longstore", "    [ 4] Reset Waste Ink",
          "    [ 5] Long Storage", "    [ 6] Color Maint.                   = Off", ""}},
    };
    for (const TMaintenanceCase& c : cases) {
        TFamily47Fixture f(c.code);
        f.Edit(c.set, {});
        // Both prefixes start in the first column, so the indented entries numbered 3 and 4 inside
        // the layouts neither open nor close the section.
        EXPECT_EQ(f.Between("[ 3] ", "[ 4] "), c.lines) << c.what;
        // The section opens with an empty line and the Test Print heading.
        const TLines before = f.Between("    [ 4] ", "[ 3] ");
        // Checked for the cases without a layout too: the headings are written even when
        // Maintenance has no entries below it.
        EXPECT_EQ(before, (TLines{"", "[ 2] Test Print"})) << c.what;
    }
}

TEST(MenuSetupFamily47, JapaneseMaintenanceValues)
{
    TFamily47Fixture e(65, true);
    e.Edit({Version("1.03"), Number(30543, 1, 1)}, {});
    const TLines layoutE = e.Between("[ 3] ", "[ 4] ");
    // Six entries and the closing empty line; fatal because index 5 is read next.
    ASSERT_EQ(layoutE.size(), 7u);
    // The colour maintenance shows its English text in both languages.
    EXPECT_EQ(layoutE[5], "    [ 6] カラーメンテナンス             ＝  On");
    // Cutting two bytes removes "On" and leaves the label part: 9 columns of prefix, then 35 made
    // of 18 for the nine wide characters, 13 blanks, 2 for the sign and 2 blanks.
    EXPECT_EQ(Cp932Width(layoutE[5].substr(0, layoutE[5].size() - 2)), 9u + 35u);

    TFamily47Fixture c(48, true);
    // Record 85 is present with all bytes 0, which is not the same as missing: the slots are
    // listed and show 100%.
    c.Edit({Version("1.05"), Number(30572, 12, 1), Number(30573, 1, 1), Number(85, 0, 8)}, {});
    const TLines layoutC = c.Between("[ 3] ", "[ 4] ");
    // Fatal, since the first slot line is read at index 11, after the UV scan group and the plug
    // count's own heading lines.
    ASSERT_GT(layoutC.size(), 11u);
    EXPECT_EQ(layoutC[0], "    [ 1] クリーニング");
    // On these two lines the sign is followed by one full-width blank, not by two ordinary ones as
    // in the settings blocks. Both take two columns, so they look alike but do not compare equal.
    EXPECT_EQ(layoutC[5], "        [ 2] スキャン数                 ＝　12");
    EXPECT_EQ(layoutC[6], "        [ 3] 作画後スキャン             ＝　オン");
    EXPECT_EQ(layoutC[11], "         Slot1" + std::string(26, ' ') + "：  " + "       100%");
}

// ---- Printer Status ----

// The Printer Status section's lines after its heading.
TLines StatusOf(TFamily47Fixture& f)
{
    // Ends at the next heading in the first column, whatever its number, because the entry after
    // Printer Status depends on code, firmware and machine type. Without one the block runs to the
    // end of the listing.
    return f.Between("[ 4] ", "[ ");
}

// Record 10530 with the two amounts at bytes 24 and 56.
TParamRecord SmartChip(uint64_t a, uint64_t b)
{
    // Zero everywhere but in the two amounts. A record filled with 0xFF is a case of its own and
    // is listed as having no data.
    TBytes bytes(72, 0);
    // Both amounts are eight bytes long with the highest byte first, so they take up bytes 24 to
    // 31 and 56 to 63 of the 72.
    WriteBigEndian(bytes.data() + 24, a, 8);
    WriteBigEndian(bytes.data() + 56, b, 8);
    return {10530, bytes};
}

// The eight head counters of an eight-slot model, all at value but the last at last.
std::vector<TParamRecord> HeadCounters(uint64_t value, uint64_t last)
{
    // Giving the last counter its own value lets a test tell whether the listing goes by the worst
    // counter, the average or the sum.
    std::vector<TParamRecord> out;
    // Two counters in each of four groups lying 1000 apart: 11004 and 11005, then 12004 and 12005,
    // up to 14004 and 14005. Only 14005 receives last.
    for (int j = 0; j < 4; ++j) {
        out.push_back(Number(static_cast<uint16_t>(11004 + 1000 * j), static_cast<int64_t>(value), 8));
        out.push_back(Number(static_cast<uint16_t>(11005 + 1000 * j), static_cast<int64_t>(j == 3 ? last : value), 8));
    }
    return out;
}

const std::string kHead = "         Head                           : ";

// The CR Motor percentage is not what remains of the two amounts printed beside it: 2,300,000 of
// 10,000,000 would leave 77%, yet 50% is listed. A total without a record reads none, as for the
// PF Motor.
TEST(MenuSetupFamily47, PrinterStatusOfCode47)
{
    TFamily47Fixture f(47);
    for (const TParamRecord& r : HeadCounters(0, 0))
        f.Set(r);
    // Pump counter 54000 is 5% of 1,080,000 and leaves 95%. Waste ink 4999 is the last value that
    // still shows 100%; a case further down has 5000 at 99%. Support value 0 in record 440 gives
    // the unsupported line.
    f.Edit({Number(440, 0, 4), Number(10044, 54000, 4), Number(10023, 2300000, 4), Number(482, 10000000, 8),
            Number(10024, 0, 8), Number(10017, 4999, 4), Number(11001, 152, 4)},
           {});
    EXPECT_EQ(StatusOf(f),
              (TLines{"    [ 1] Ink",
                      "         SmartChip                      unsupported",
                      "",
                      "    [ 2] Life",
                      kHead + "       100%",
                      "         Pump                           :         95%",
                      "         CR Motor                       :         50% (Now : 2,300,000 / Total : 10,000,000)",
                      "         PF Motor                       :        100% (Now : 0 / Total : none)",
                      // No UV lamp on code 47.
                      "         WasteInkTank                   :        100%",
                      "",
                      "         Wiping                         :        152cnt",
                      "         Cleaning                       : ",
                      "",
                      "    [ 3] Job Status",
                      "    [ 4] Version",
                      "    [ 5] Serial No.",
                      ""}));
    // The section follows the Maintenance heading directly when no layout is written.
    const TLines& lines = f.List();
    // Looked up in the full listing because StatusOf has already cut off the heading and what
    // stands before it.
    const auto status = std::find(lines.begin(), lines.end(), "[ 4] Printer Status");
    ASSERT_NE(status, lines.end());
    // No firmware is set in this test, so code 47 has no maintenance layout and the two headings
    // touch without an empty line.
    EXPECT_EQ(*(status - 1), "[ 3] Maintenance");
}

struct TStatusCase {
    const char* what;
    int code;
    std::vector<TParamRecord> set;
    std::vector<uint16_t> dropped;
    size_t line;  // its place after the section heading; the case's lines follow from there
    TLines lines;
};

// Pump wear has two sources. Code 66 at 104 goes by record 10044 even with kind 1 stored; from 105
// kind 1 switches to 10077, where 9000 is 50%, and a missing kind drops the line. The UV lamp
// loses 100% per 54,000,000 and may go below zero. 2^31 gives -3876%, which shows that the counter
// is read as unsigned.
TEST(MenuSetupFamily47, PrinterStatusLines)
{
    const std::string smartChip = "         Smart/C                        ";
    const std::string max = "         Max                            24000ml";
    const std::string uvLamp = "         UV Lamp                        : ";
    const std::string pump = "         Pump                           : ";
    // Head wear follows the largest counter, with 1.08e12 as 100%. One counter at 540e9 gives 50%,
    // which an average would not, and seven at 1.08e12 give 0%, which a sum would not. The chip
    // percentage is the sum of both amounts over 24e9: 6e9 is 25%, and two amounts of UINT64_MAX
    // give 153722867280%, which a sum wrapped at 64 bits would miss.
    const TStatusCase cases[] = {
        {"support 1, a quarter", 47, {Number(440, 1, 4), SmartChip(6000000000, 0)}, {}, 1,
         {smartChip + "25%", max, ""}},
        {"support 1, no data", 47, {Number(440, 1, 4), Number(10530, -1, 8)}, {}, 1, {smartChip, max, ""}},
        {"support 1, all 0xFF", 47,
         {Number(440, 1, 4), {10530, TBytes(72, 0xFF)}}, {}, 1, {smartChip, max, ""}},
        {"support 1, amounts past 64 bits", 47,
         {Number(440, 1, 4), SmartChip(UINT64_MAX, UINT64_MAX)}, {}, 1, {smartChip + "153722867280%", max}},
        {"support 2", 47, {Number(440, 2, 4)}, {}, 0, {"    [ 1] Ink", ""}},
        {"support missing", 47, {}, {440}, 0, {"    [ 1] Ink", ""}},
        {"head 540e9: 50", 47, HeadCounters(0, 540000000000), {}, 3, {kHead + "        50%"}},
        {"head 1.08e12: 0", 47, HeadCounters(1080000000000, 0), {}, 3, {kHead + "         0%"}},
        {"head 1.62e12: -50", 47, HeadCounters(1, 1620000000000), {}, 3, {kHead + "       -50%"}},
        {"head counter 13005 missing", 47, HeadCounters(0, 0), {13005}, 3, {kHead}},
        {"code 48: UV lamp 27e6", 48, {Number(10063, 27000000, 4)}, {10086}, 8, {uvLamp + "        50%"}},
        {"UV lamp 54e6", 66, {Version("1.04"), Number(10063, 54000000, 4)}, {}, 9, {uvLamp + "         0%"}},
        {"UV lamp 81e6", 48, {Number(10063, 81000000, 4)}, {}, 8, {uvLamp + "       -50%"}},
        {"UV lamp 2^31", 48, {Number(10063, 2147483648, 4)}, {}, 8, {uvLamp + "       -3876%"}},
        {"UV lamp missing", 48, {}, {10063}, 8, {uvLamp}},
        {"waste ink 5,000", 53, {Number(10017, 5000, 4)}, {}, 7,
         {"         WasteInkTank                   :         99%"}},
        {"code 66 at 104: pump without its kind", 66,
         {Version("1.04"), Number(10086, 1, 1), Number(10044, 540000, 4), Number(10077, 0, 4)}, {}, 7,
         {pump + "        50%", "         CPump                          : ", uvLamp}},
        {"code 66 at 105, kind 1", 66,
         {Version("1.05"), Number(10086, 1, 1), Number(10077, 9000, 4)}, {}, 7,
         {pump + "        50%", "         CPump                          : "}},
        {"code 66 at 105, kind missing: no pump", 66, {Version("1.05")}, {10086}, 7,
         {"         CPump                          : ", uvLamp}},
        {"code 48 at 109, kind 0", 48, {Version("1.09"), Number(10086, 0, 1), Number(10044, 0, 4)}, {}, 6,
         {pump + "       100%", "         CPump                          : "}},
        {"code 65: pump by kind and CPump1/2", 65, {Version("1.03"), Number(10086, 2, 1)}, {}, 4,
         {pump + "         0%", "         CPump1                         : ", "         CPump2                         : ",
          "         CR Motor                       :  (Now : none / Total : none)"}},
    };
    for (const TStatusCase& c : cases) {
        TFamily47Fixture f(c.code);
        f.Edit(c.set, c.dropped);
        const TLines status = StatusOf(f);
        // Guards the slice below, which starts at the case's own line and not at the top of the
        // section.
        ASSERT_GE(status.size(), c.line + c.lines.size()) << c.what;
        EXPECT_EQ(TLines(status.begin() + static_cast<std::ptrdiff_t>(c.line),
                         status.begin() + static_cast<std::ptrdiff_t>(c.line + c.lines.size())),
                  c.lines)
            << c.what;
    }
}

TEST(MenuSetupFamily47, PrinterStatusInJapaneseAndWithoutHeads)
{
    TFamily47Fixture f(48, true);
    f.Edit({Number(11001, 152, 4)}, {});
    const TLines status = StatusOf(f);
    // Searched for as a whole line, so label padding, colon, number width and the Japanese unit
    // all have to match.
    const auto wiping =
        std::find(status.begin(), status.end(), "         ワイピング                     ：  " + std::string(7, ' ') + "152回");
    EXPECT_NE(wiping, status.end());
    EXPECT_EQ(status[0], "    [ 1] インク");
    EXPECT_EQ(status.back(), "");

    // A model with one ink slot or none reads no head record: 100.
    for (const char* slots : {"0", "1"}) {
        // A fixture without any head counters. A model with several slots would show a blank head
        // value here, so 100% can only come from the slot count.
        TFamily47Fixture g(47);
        g.ini.CurrentModel.InkSlotCount = slots;
        // Index 3 holds because record 440 is missing too: the ink entry is then its heading and
        // an empty line, followed by the Life heading and the head line.
        EXPECT_EQ(StatusOf(g)[3], kHead + "       100%") << slots;
    }
}

// ---- Option, sleep mode and ink agitation ----

// The lines after the Printer Status section: to the end of the listing.
TLines OptionsOf(TFamily47Fixture& f)
{
    const TLines& lines = f.List();
    // The serial number entry is the last of Printer Status in both languages, which makes it a
    // fixed point whatever entries come after it.
    const auto serial = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.rfind("    [ 5] Serial No.", 0) == 0 || l == "    [ 5] シリアルNo."; });
    // Adding 2 passes over the serial number line and the empty line that closes the section. When
    // nothing follows, the result is empty.
    return serial == lines.end() ? TLines{} : TLines(serial + 2, lines.end());
}

// The entries after Printer Status are numbered from 5 in the order they appear. The option entry
// of code 66 from firmware 103 pushes the sleep mode to [ 6], and when a machine type has no sleep
// mode the ink agitation takes [ 5].
TEST(MenuSetupFamily47, OptionEntries)
{
    const std::string sleep = "SleepMode                          = ";
    const std::string agitation = "    [ 1] AllowPrint(W agt)              = ";
    // The machine type decides the form of the sleep mode: one line with 0x01000004, two timers
    // with 0x06010007 or 0x09010007, and none with 0x07000000. Record 34000 feeds both forms: 10
    // is Off in the single line, and 3 is 9h as the cleaning timer. A missing agitation value
    // leaves its heading alone with no line below it, unlike a missing sleep value, which keeps
    // the label.
    const TMaintenanceCase cases[] = {
        {"code 47, sleep 0", 47, {Number(34000, 0, 1)}, {"[ 5] " + sleep + "24h"}},
        {"code 66 at 103: the option entry first", 66, {Version("1.03"), Number(34000, 10, 1)},
         {"[ 5] Option", "    [ 1] Rotary Unit", "", "[ 6] " + sleep + "Off"}},
        {"code 66 at 102", 66, {Version("1.02"), Number(34000, 10, 1)}, {"[ 5] " + sleep + "Off"}},
        {"code 51 with 06010007: the timers",
         51,
         {Number(10064, 0x06010007, 4), Number(34000, 3, 1), Number(34002, 5, 1)},
         {"[ 5] SleepMode", "    Cleaning Timer                      = 9h", "    Auto Sleep Timer                    = 1h"}},
        {"code 51 with 01000004", 51, {Number(10064, 0x01000004, 4), Number(34000, 9, 1)}, {"[ 5] " + sleep + "1h"}},
        {"code 88 with 09010007", 88, {Number(10064, 0x09010007, 4)},
         {"[ 5] SleepMode", "    Cleaning Timer                      = ", "    Auto Sleep Timer                    = "}},
        {"code 51 without its machine type", 51, {Number(34000, 3, 1)}, {}},
        {"code 65 at 116 with 01000004",
         65,
         {Version("1.16"), Number(10064, 0x01000004, 4), Number(30616, 0, 1)},
         {"[ 5] " + sleep, "[ 6] Ink Agitation", agitation + "On"}},
        {"code 65 at 116, a machine type of no sleep mode",
         65,
         {Version("1.16"), Number(10064, 0x07000000, 4), Number(30616, 1, 1)},
         {"[ 5] Ink Agitation", agitation + "Off"}},
        {"code 65 at 115", 65, {Version("1.15"), Number(10064, 0x02010005, 4), Number(30616, 1, 1)},
         {"[ 5] SleepMode", "    Cleaning Timer                      = ", "    Auto Sleep Timer                    = "}},
        {"agitation value 2", 65, {Version("1.16"), Number(30616, 2, 1)}, {"[ 5] Ink Agitation", agitation + "2"}},
        {"agitation value missing", 65, {Version("1.16")}, {"[ 5] Ink Agitation"}},
        {"code 48 without its sleep record", 48, {}, {"[ 5] " + sleep}},
        {"sleep past its list", 53, {Number(34000, 11, 1)}, {"[ 5] " + sleep + "11"}},
    };
    for (const TMaintenanceCase& c : cases) {
        TFamily47Fixture f(c.code);
        f.Edit(c.set, {});
        // The comparison runs to the end of the listing, so an extra entry behind the expected
        // ones fails the case.
        EXPECT_EQ(OptionsOf(f), c.lines) << c.what;
    }

    TFamily47Fixture ja(65, true);
    // Record 34002 is left out on purpose, so the auto sleep timer keeps its label and shows no
    // value. Agitation value 0 means on, the reverse of the usual 0 for off.
    ja.Edit({Version("1.16"), Number(10064, 0x02010005, 4), Number(34000, 4, 1), Number(30616, 0, 1)}, {});
    EXPECT_EQ(OptionsOf(ja), (TLines{"[ 5] スリープモード", "    クリーニングタイマー                ＝  6h",
                                     "    オートスリープタイマー              ＝  ", "[ 6] インク撹拌",
                                     "    [ 1] 印刷許可（白インク攪拌）       ＝　オン"}));
}

}  // namespace MenuSetupFamily47Test
