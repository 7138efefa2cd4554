/*
 * Checks the listing that ListUpMenuFamily13 writes for model codes 13 and 14, in English and in
 * Japanese. A fixture sets the model row, the language and, if wanted, the head count; a test then
 * writes records, calls List and compares the whole listing or single lines. The first tests cover
 * the skeleton without records and the item numbers, which shift with the model code and the
 * rotary mode. The tables after them check how record values become text, ink and head figures,
 * and the rest covers the language choice, the page's dispatch, the column of the separators and
 * the user type block.
 */
#include "SetupPageFixture.h"
#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MenuSetupFamily13Test {

// The listing of a real row of the model code (head count 1), or of a test
// model with the head count, over the records, in English or Japanese.
struct TFamily13Fixture : TFamilyListFixture {
    // Every code other than 13 gets the row of code 14, so a further code would need a row name of
    // its own here.
    explicit TFamily13Fixture(int code = 13, const char* language = "English", const char* headCount = nullptr)
        : TFamilyListFixture(ListUpMenuFamily13, code, code == 13 ? "IWL-272HY" : "IWL-572HY", language)
    {
        // Without a head count the row keeps its own. The count is text, so a test can also pass
        // something that is not a number.
        if (headCount)
            ini.CurrentModel.HeadChannelCount = headCount;
    }
};

TEST(MenuSetupFamily13, EmptySetOfCode13OnItsRealRow)
{
    // Labels stay in place when their records are missing, and values are left blank. The two
    // motor lines keep their brackets with "none" for both figures. Advanced Settings is number 2
    // even though nothing stands at number 1, since that place belongs to the user type block,
    // which needs its own records.
    TFamily13Fixture f;
    EXPECT_EQ(f.List(), Join({{"",
                               "",
                               "[ 1] Setup",
                               "",
                               "    [ 2] Advanced Settings",
                               "        [ 1] Multi Strike               = ",
                               "        [ 2] Pass Wait                  = ",
                               "        [ 3] Head Travel                = ",
                               "        [ 4] Bottom Interlace           = ",
                               "        [ 5] Header Dump                = ",
                               "        [ 6] Spitting                   = ",
                               "        [ 7] Cleaning Type              = ",
                               "        [ 8] Auto Cleaning",
                               "            [ 1] Standby Mode           = ",
                               "            [ 2] While Printing         = ",
                               "            [ 3] Before Print           = ",
                               "            [ 4] Accum. Print Time      = ",
                               "",
                               "        [ 9] Multi Layer                = ",
                               "        [10] Ink Maintenance            = ",
                               "        [11] Select Nozzle",
                               "            [ 1] Print",
                               "            [ 2] Nozzle Settings        = ",
                               ""},
                              kBilingualInitialSettings,
                              {"[ 2] Test Print",
                               "[ 3] Maintenance",
                               "    [ 1] Cleaning",
                               "    [ 2] Reset Waste Ink",
                               "    [ 3] CR Maintenance",
                               "    [ 4] UV Scan",
                               "        [ 1] Start",
                               "        [ 2] Number of UV Scan          = ",
                               "        [ 3] Post Cure                  = ",
                               "",
                               "    [ 5] Ink Discharge",
                               "    [ 6] Daily Maintenance",
                               "",
                               "[ 4] Printer Status",
                               "    [ 1] Ink",
                               "",
                               "    [ 2] Life Times",
                               // The real row's eight head channels: pairs 0 to 3, none there.
                               "         Head                           : ",
                               "         CR Motor                       :  (Now : none / Total : none)",
                               "         PF Motor                       :  (Now : none / Total : none)",
                               "         Pump                           : ",
                               "         C Pump                         : ",
                               "         UV Lamp                        : ",
                               "         WasteInkTank                   : ",
                               "",
                               "         Wiping                         : ",
                               "         Cleaning                       : ",
                               "",
                               "    [ 3] Job Status",
                               "    [ 4] Version",
                               "    [ 5] Serial No.",
                               "    [ 6] Total Print Area",
                               "",
                               "[ 5] Sleep Mode",
                               "    [ 1] Start",
                               "    [ 2] Cleaning Timer                 = "}}));
    // Listing also sets this flag on the page as a side effect. Without record 10703 it has to be
    // 0.
    EXPECT_EQ(f.page.RotaryFlag, 0);
}

// The counted items of menu 1 and the numbered items of menus 3 and 5, by
// model code and rotary mode.
TEST(MenuSetupFamily13, NumberingByModelCodeAndRotaryMode)
{
    // Code 13 is the only one here with Bottom Interlace, at number 4. Code 14 leaves it out, so
    // everything behind it moves up by one, for example Select Nozzle from 11 to 10.
    const TLines all13 = {"        [ 4] Bottom Interlace           = ", "        [ 5] Header Dump                = ",
                          "        [ 6] Spitting                   = ", "        [ 7] Cleaning Type              = ",
                          "        [ 8] Auto Cleaning",                 "        [ 9] Multi Layer                = ",
                          "        [10] Ink Maintenance            = ", "        [11] Select Nozzle"};
    const TLines all14 = {"        [ 4] Header Dump                = ", "        [ 5] Spitting                   = ",
                          "        [ 6] Cleaning Type              = ", "        [ 7] Auto Cleaning",
                          "        [ 8] Multi Layer                = ", "        [ 9] Ink Maintenance            = ",
                          "        [10] Select Nozzle"};
    // In rotary mode code 14 also loses Header Dump, Multi Layer and Select Nozzle, and the
    // remaining items are numbered without gaps.
    const TLines rotary14 = {"        [ 4] Spitting                   = ", "        [ 5] Cleaning Type              = ",
                             "        [ 6] Auto Cleaning", "        [ 7] Ink Maintenance            = "};
    // Code 14 puts three more items before Daily Maintenance, which moves it from 6 to 9. In
    // rotary mode the three disappear and it is 6 again. Option stays in both modes and makes
    // Sleep Mode number 6.
    const TLines full14 = {"    [ 6] Calibration", "    [ 7] Moving Printer", "    [ 8] Table Maintenance",
                           "    [ 9] Daily Maintenance", "[ 5] Option", "[ 6] Sleep Mode"};
    struct TCase {
        int code;
        // An empty value means that record 10703 is not written at all. That differs from 0: with
        // 0 the listing starts with "Rotary Mode    : Off", without the record its first line is
        // empty.
        std::optional<int> rotaryMode;
        // A reference to one of the lists above, which live as long as the table, so several cases
        // share one list.
        const TLines& items;  // the counted items of menu 1
        TLines later;         // the numbered items of menus 3 and 5
    };
    // Code 13 is listed with the same items in rotary mode as without it; for this code only the
    // first line and the page's flag change.
    const TCase cases[] = {
        {13, std::nullopt, all13, {"    [ 6] Daily Maintenance", "[ 5] Sleep Mode"}},
        {13, 1, all13, {"    [ 6] Daily Maintenance", "[ 5] Sleep Mode"}},
        {14, std::nullopt, all14, full14},
        {14, 0, all14, full14},
        {14, 1, rotary14, {"    [ 6] Daily Maintenance", "[ 5] Option", "[ 6] Sleep Mode"}},
    };
    for (const TCase& c : cases) {
        TFamily13Fixture f(c.code);
        if (c.rotaryMode)
            f.Set(Number(10703, *c.rotaryMode, 1));
        TLines items, later;
        f.List();
        const TLines& lines = f.page.SetupMemo.Lines();
        for (const std::string& line : lines) {
            // Hits are collected in the order of the listing, so an item that is missing, doubled
            // or out of place makes the comparison below fail. Comparing just the beginning allows
            // a value to follow the label.
            for (const std::string& item : c.items)
                if (line.rfind(item, 0) == 0 && line.size() >= item.size())
                    items.push_back(item);
            for (const char* name : {"Calibration", "Moving Printer", "Table Maintenance", "Daily Maintenance",
                                     "Option", "Sleep Mode"})
                if (line.size() > 5 && line.substr(line.find(']') + 2) == name)
                    later.push_back(line);
        }
        EXPECT_EQ(items, c.items) << c.code << " " << c.rotaryMode.value_or(-1);
        EXPECT_EQ(later, c.later) << c.code << " " << c.rotaryMode.value_or(-1);
        // Comparing an empty optional with 1 gives false, so a missing record and a 0 both expect
        // the flag to be 0.
        EXPECT_EQ(f.page.RotaryFlag, c.rotaryMode == 1 ? 1 : 0);
        // Without its item, no line of its kind.
        for (const char* absent : {"Header Dump", "Multi Layer", "Select Nozzle", "Bottom Interlace"}) {
            // Whether the label should appear is taken from the case's own item list, so the check
            // works both ways: a label in the list must be written and one outside it must not.
            const bool listed = std::any_of(c.items.begin(), c.items.end(),
                                            [&](const std::string& i) { return i.find(absent) != std::string::npos; });
            const bool written = std::any_of(lines.begin(), lines.end(),
                                             [&](const std::string& l) { return l.find(absent) != std::string::npos; });
            EXPECT_EQ(written, listed) << c.code << " " << absent;
        }
        // The rotary line stands before the two blank lines, English in both languages.
        if (c.rotaryMode)
            EXPECT_EQ(lines[0], *c.rotaryMode ? "Rotary Mode    : On" : "Rotary Mode    : Off");
        else
            EXPECT_EQ(lines[0], "");
    }
    TFamily13Fixture japanese(14, "Japanese");
    japanese.Set(Number(10703, 1, 1));
    EXPECT_EQ(japanese.List()[0], "Rotary Mode    : On");
    // The four spaces in front matter. Items of menu 1 are indented by eight, so a search with
    // four finds the item of menu 3.
    EXPECT_EQ(japanese.Line("    [ 6] "), "    [ 6] デイリーメンテナンス");
}

struct TLineCase {
    int code;
    std::vector<TParamRecord> records;
    // This serves the English listing alone. The Japanese labels begin differently, so there the
    // complete line is searched for.
    const char* begin;  // the line that begins so
    const char* english;
    const char* japanese;
};

// Missing and unusual values are treated item by item. Pass Wait is in tenths of a second, so
// 65535 becomes 6553.5sec, read as unsigned. Accum. Print Time 5 gives "unknown", while nozzle
// setting 5 is printed as the bare number. Spitting 0 hides the pass count even when its record
// exists, and spitting 1 without that record leaves the place blank.
TEST(MenuSetupFamily13, ValuesInBothLanguages)
{
    // The life figures are what is left, and they may go below zero. For the CR motor the life is
    // 4,600,000: 2,300,000 leaves 50 %, and 50,000,000 is 1086 % used, which leaves -986 %. For
    // the PF motor the life depends on the code: 21,000,000 is 1 % under code 13, while code 14
    // takes 8,835,000,000 to reach half.
    const TLineCase cases[] = {
        {13, {Number(10064, 22, 4)}, "            Layer", "            Layer Multi Strike",
         "            レイヤー  重ね描き回数"},
        {13, {Number(10064, 6, 4), Number(30563, 2, 1)}, "            [ 1] Color",
         "            [ 1] Color Layer            = 2cnt", "            [ 1] カラー  レイヤー       ＝  2回"},
        {13, {Number(10064, 6, 4)}, "            [ 2] White", "            [ 2] White Layer            = cnt",
         "            [ 2] ホワイト  レイヤー     ＝  回"},
        {13, {Number(30512, 3, 2)}, "        [ 1] Multi", "        [ 1] Multi Strike               = 3cnt",
         "        [ 1] 重ね描き回数               ＝  3回"},
        {13, {Number(30501, 0, 1), Number(30502, 9, 4)}, "        [ 6] Spit", "        [ 6] Spitting                   = Off",
         "        [ 6] フラッシング               ＝  オフ"},
        {13, {Number(30501, 2, 1), Number(30502, 12, 4)}, "        [ 6] Spit",
         "        [ 6] Spitting                   = On Media(Pass Count = 12cnt)",
         "        [ 6] フラッシング               ＝  メディア上(リターン回数  ＝  12回)"},
        {13, {Number(30501, 1, 1)}, "        [ 6] Spit", "        [ 6] Spitting                   = On(Pass Count = )",
         "        [ 6] フラッシング               ＝  オン(リターン回数  ＝  )"},
        {13, {Number(30515, 0, 2)}, "            [ 1] Stand", "            [ 1] Standby Mode           = Off",
         "            [ 1] 待機中                 ＝  オフ"},
        {13, {Number(30515, 45, 2)}, "            [ 1] Stand", "            [ 1] Standby Mode           = 45min",
         "            [ 1] 待機中                 ＝  45分"},
        {13, {Number(30516, 30, 2)}, "            [ 2] While", "            [ 2] While Printing         = 30min",
         "            [ 2] 印刷中                 ＝  30分"},
        {13, {Number(30541, 5, 2)}, "            [ 4] Accum", "            [ 4] Accum. Print Time      = unknown",
         "            [ 4] 累積印刷               ＝  unknown"},
        {13, {Number(30541, 2, 2)}, "            [ 4] Accum", "            [ 4] Accum. Print Time      = 2h",
         "            [ 4] 累積印刷               ＝  2時間"},
        {13, {Number(30513, 25, 2)}, "        [ 2] Pass", "        [ 2] Pass Wait                  = 2.5sec",
         "        [ 2] パス間ウェイト             ＝  2.5秒"},
        {13, {Number(30513, 65535, 2)}, "        [ 2] Pass", "        [ 2] Pass Wait                  = 6553.5sec",
         "        [ 2] パス間ウェイト             ＝  6553.5秒"},
        {13, {Number(30511, 1, 1)}, "        [ 3] Head", "        [ 3] Head Travel                = Machine",
         "        [ 3] CR印刷移動幅               ＝  機械幅"},
        {13, {Number(30527, 2, 1)}, "        [ 5] Header", "        [ 5] Header Dump                = Dump",
         "        [ 5] ヘッダーダンプ             ＝  ダンプ"},
        {13, {Number(30100, 2, 1)}, "        [ 7] Cleaning", "        [ 7] Cleaning Type              = Long",
         "        [ 7] クリーニング種類           ＝  強力"},
        {13, {Number(30587, 0, 1)}, "        [10] Ink", "        [10] Ink Maintenance            = Light",
         "        [10] インク メンテナンス        ＝  微量"},
        {13, {Number(30539, 4, 1)}, "            [ 2] Nozzle", "            [ 2] Nozzle Settings        = Nozzle D",
         "            [ 2] ノズル設定             ＝  ノズルＤ"},
        {13, {Number(30539, 5, 1)}, "            [ 2] Nozzle", "            [ 2] Nozzle Settings        = 5",
         "            [ 2] ノズル設定             ＝  5"},
        {13, {Number(35000, 6, 1)}, "        [ 1] Lang", "        [ 1] Language                   = Portuguese",
         "        [ 1] 言語                       ＝  ポルトガル語"},
        {13, {Number(35002, 1, 1)}, "        [ 2] Length", "        [ 2] Length                     = inch",
         "        [ 2] 長さ単位                   ＝  inch"},
        {13, {{30522, {10, 0, 0, 1}}}, "        [ 4] IP", "        [ 4] IP Address                 =  10.  0.  0.  1",
         "        [ 4] IPアドレス                 ＝   10.  0.  0.  1"},
        {13, {{30524, {172, 16, 5, 20}}}, "        [ 6] Gate", "        [ 6] Gateway                    = 172. 16.  5. 20",
         "        [ 6] ゲートウェイ               ＝  172. 16.  5. 20"},
        {13, {Number(30573, 1, 1)}, "        [ 3] Post", "        [ 3] Post Cure                  = On",
         "        [ 3] 印刷後スキャン             ＝  オン"},
        {13, {Number(30572, 3, 1)}, "        [ 2] Number", "        [ 2] Number of UV Scan          = 3",
         "        [ 2] スキャン数                 ＝  3"},
        {13, {Number(34000, 0, 1)}, "    [ 2] Clean", "    [ 2] Cleaning Timer                 = 24h",
         "    [ 2] クリーニングタイマー           ＝  24時間"},
        {13, {Number(34000, 10, 1)}, "    [ 2] Clean", "    [ 2] Cleaning Timer                 = Off",
         "    [ 2] クリーニングタイマー           ＝  オフ"},
        {13, {Number(11001, 1234, 4)}, "         Wip", "         Wiping                         :       1234cnt",
         "         ワイピング                     ：        1234回"},
        {13, {Number(10023, 2300000, 4), Number(482, 12345678, 8)}, "         CR",
         "         CR Motor                       :         50% (Now : 2,300,000 / Total : 12,345,678)",
         "         CRモータ                       ：          50% (Now : 2,300,000 / Total : 12,345,678)"},
        // The product no longer wraps: the true figure of a part far past its life.
        {13, {Number(10023, 50000000, 4)}, "         CR",
         "         CR Motor                       :        -986% (Now : 50,000,000 / Total : none)",
         "         CRモータ                       ：         -986% (Now : 50,000,000 / Total : none)"},
        {13, {Number(10023, 0x80000000, 4)}, "         CR",
         "         CR Motor                       :        -46584% (Now : 2,147,483,648 / Total : none)",
         "         CRモータ                       ：         -46584% (Now : 2,147,483,648 / Total : none)"},
        {13, {Number(10024, 21000000, 8)}, "         PF", "         PF Motor                       :         99% (Now : 21,000,000 / Total : none)",
         "         PFモータ                       ：          99% (Now : 21,000,000 / Total : none)"},
        {14, {Number(10024, 8835000000, 8), Number(484, 1234567, 8)}, "         PF",
         "         PF Motor                       :         50% (Now : 8,835,000,000 / Total : 1,234,567)",
         "         PFモータ                       ：          50% (Now : 8,835,000,000 / Total : 1,234,567)"},
        {14, {Number(10600, 240000000, 4)}, "         PG", "         PG Motor                       :         50%",
         "         PGモータ                       ：          50%"},
        {13, {Number(10044, 352800, 4)}, "         Pump", "         Pump                           :          0%",
         "         ポンプ                         ：           0%"},
        {13, {Number(10055, 176400, 4)}, "         C Pump", "         C Pump                         :         50%",
         "         Cポンプ                        ：          50%"},
        {13, {Number(10063, 27000000, 4)}, "         UV", "         UV Lamp                        :         50%",
         "         UV ランプ                      ：          50%"},
        // Past the tank's life: no clamping.
        {13, {Number(10017, 700000, 4)}, "         Waste", "         WasteInkTank                   :         -7%",
         "         廃液タンク                     ：          -7%"},
        {13, {Number(440, 0, 4)}, "         Smart", "         SmartChip                      unsupported",
         "         スマートチップ                 unsupported"},
    };
    for (const TLineCase& c : cases)
        for (const char* language : {"English", "Japanese"}) {
            // A new fixture for every language and case keeps the records of one case out of the
            // next.
            TFamily13Fixture f(c.code, language);
            f.Edit(c.records, {});
            f.List();
            if (std::string(language) == "Japanese") {
                const TLines& lines = f.page.SetupMemo.Lines();
                // When the line is not found, the message names the expected text, as the
                // comparison itself can only say that the end was reached.
                EXPECT_NE(std::find(lines.begin(), lines.end(), c.japanese), lines.end()) << c.japanese;
                continue;
            }
            EXPECT_EQ(f.Line(c.begin), c.english) << c.english;
        }
}

// Record 440 decides what follows the Ink heading. The value 0 gives the "unsupported" line, 1
// gives the amount and the maximum, and 2 or a missing record gives nothing. The size is checked
// too: a 1 stored in two bytes instead of four counts as no record.
TEST(MenuSetupFamily13, InkLinesBySupport)
{
    TBytes chip(72, 0);
    // Both numbers add up to 12,000,000,000, which is 12,000 ml at a million units per millilitre,
    // or half of the 24,000 ml maximum.
    WriteBigEndian(chip.data() + 24, 6000000000, 8);
    WriteBigEndian(chip.data() + 56, 6000000000, 8);
    // The trailing spaces are part of the expected line. With an erased or missing chip record the
    // amount is blank, and the line ends right after this text.
    const std::string smart = "         Smart/C                        ";
    const std::string max = "         Max                            24000ml";
    struct TCase {
        std::vector<TParamRecord> records;
        TLines ink;  // the lines between the Ink heading and its blank line
    };
    const TCase cases[] = {
        {{}, {}},
        {{Number(440, 2, 4), {10530, chip}}, {}},
        {{Number(440, 0, 4)}, {"         SmartChip                      unsupported"}},
        {{Number(440, 1, 4), {10530, chip}}, {smart + "50%", max}},
        {{Number(440, 1, 4), {10530, TBytes(72, 0xFF)}}, {smart, max}},
        {{Number(440, 1, 4)}, {smart, max}},
        {{Number(440, 1, 2), {10530, chip}}, {}},  // of another size
    };
    for (const TCase& c : cases) {
        TFamily13Fixture f;
        f.Edit(c.records, {});
        const TLines& lines = f.List();
        const auto from = std::find(lines.begin(), lines.end(), "    [ 1] Ink");
        // The range below starts one past the heading, so the test must stop if the heading was
        // not found.
        ASSERT_NE(from, lines.end());
        // The search starts at the heading because the listing has blank lines before it as well.
        const auto to = std::find(from, lines.end(), "");
        EXPECT_EQ(TLines(from + 1, to), c.ink) << c.ink.size();
    }
}

// One pair of counters is read for every two head channels. Eight channels read the pairs from
// 11004 to 14005, two channels just the first pair. One channel gives no pair at all after the
// division, so the life is whole even with 11004 and 11005 missing. The same goes for "0" and for
// text that is not a number.
TEST(MenuSetupFamily13, HeadLifeOverEveryTwoHeads)
{
    const std::string head = "         Head                           : ";
    struct TCase {
        const char* headCount;
        // A dropped counter inside the range that is read leaves the value blank. Outside the
        // range it has no effect, and this is how the cases show where reading ends.
        std::vector<uint16_t> dropped;
        std::string value;
    };
    const TCase cases[] = {
        {"8", {}, "        50%"},
        {"8", {14005}, ""},             // one counter of the eight missing
        {"8", {15004}, "        50%"},  // past the heads' records
        {"2", {12004, 13004, 14004}, "        50%"},
        {"1", {11004, 11005}, "       100%"},
        {"0", {11004}, "       100%"},
        {"x", {11004}, "       100%"},
    };
    for (const TCase& c : cases) {
        TFamily13Fixture f(14, "English", c.headCount);
        // Five pairs are written, one more than eight channels need, so that dropping 15004 can
        // show that the fifth is not read.
        for (int k = 0; k < 5; ++k) {
            // The first pair holds the highest count and each later one is lower by one, so the
            // exact 50 % comes from the first. 540,000,000,000 is half of the 1,080,000,000,000
            // that leaves 0 % further down.
            f.Set(Number(static_cast<uint16_t>(11004 + 1000 * k), 540000000000 - k, 8));
            f.Set(Number(static_cast<uint16_t>(11005 + 1000 * k), 100, 8));
        }
        f.Edit({}, c.dropped);
        f.List();
        EXPECT_EQ(f.Line(head), head + c.value) << c.headCount;
    }
    // A generic current model takes the head count of the named model; a
    // name the map lacks gives none, and the map gains no entry.
    TFamily13Fixture generic;
    // The current model gets another number and no head count of its own from the test, so the
    // count has to come from the map entry that the page's ModelName points to. Two channels there
    // mean that the pair 11004 and 11005 is read.
    generic.ini.CurrentModel = Model(110, 0);
    generic.ini.ModelMap["TEST-13"] = Model(13, 0);
    generic.ini.ModelMap["TEST-13"].HeadChannelCount = "2";
    generic.page.ModelName = "TEST-13";
    generic.Set(Number(11004, 1080000000000, 8));
    generic.Set(Number(11005, 0, 8));
    generic.List();
    EXPECT_EQ(generic.Line(head), head + "         0%");
    // The size is taken before the unknown name is looked up. A lookup with the map's index
    // operator would add an empty entry and be caught by the comparison at the end.
    const size_t models = generic.ini.ModelMap.size();
    generic.page.ModelName = "NO-SUCH";
    generic.List();
    // Record 11004 still holds a full life, so 100 % instead of 0 % shows that no counter was read
    // for the unknown name.
    EXPECT_EQ(generic.Line(head), head + "       100%");
    EXPECT_EQ(generic.ini.ModelMap.size(), models);
}

TEST(MenuSetupFamily13, LanguageAndDispatch)
{
    // Only "Japanese" exactly lists in Japanese.
    for (const char* language : {"English", "Korean", "Chinese", "", "japanese"}) {
        TFamily13Fixture f(13, language);
        f.List();
        // The lower-case "japanese" and the empty string are in the list to show that the
        // comparison is exact and that everything else falls back to English.
        EXPECT_EQ(f.Line("[ 1] "), "[ 1] Setup") << language;
    }
    // The menu-setup dispatch of the page lists the same lines.
    TFamily13Fixture f(14, "Japanese");
    f.Edit({Number(10703, 1, 1), Number(30501, 1, 1), Number(30502, 3, 4), Number(10064, 0x16, 4)}, {});
    // This must be a copy, since the memo is cleared before the dispatch fills it again.
    const TLines direct = f.List();
    f.page.SetupMemo.Clear();
    EXPECT_TRUE(f.page.ListUpMenuSetup(SETUP_MODE_OPENED));
    EXPECT_EQ(f.page.SetupMemo.Lines(), direct);
    // Rotary mode is on, so Header Dump is gone and Spitting stands at number 4. Its value joins
    // two records: 30501 = 1 gives the word for On, and 30502 = 3 the count in the brackets.
    EXPECT_EQ(f.Line("        [ 4] "), "        [ 4] フラッシング               ＝  オン(リターン回数  ＝  3回)");
}

// Every separator of a value line stands in one column: 42 columns before
// the value in English, 44 in Japanese (a full-width character taking two).
TEST(MenuSetupFamily13, SeparatorsLineUp)
{
    for (const char* language : {"English", "Japanese"}) {
        TFamily13Fixture f(13, language);
        // Setting 10064 to 6 adds the lines for the colour and white layers, and 30501 = 1 gives a
        // line with a second separator inside its value.
        f.Edit({Number(10064, 6, 4), Number(30501, 1, 1), Number(30502, 3, 4), Number(10023, 5, 4),
                Number(10024, 5, 8)},
               {});
        const bool japanese = std::string(language) == "Japanese";
        size_t values = 0;
        for (const std::string& line : f.List()) {
            // A separator that does not occur gives npos, the largest value, so the minimum picks
            // the one that does. If a line has several, as in "On(Pass Count = 3cnt)", the first
            // one counts, which is the one that has to line up.
            const size_t separator = std::min(line.find(japanese ? "＝  " : "= "), line.find(japanese ? "：  " : ": "));
            // Headings have no separator and are passed over. The rotary line has its colon after
            // 15 columns, outside the common layout, so it is left out too.
            if (separator == std::string::npos || line.rfind("Rotary", 0) == 0)
                continue;
            ++values;
            // Positions in the string are bytes, while the check is in columns. A full-width sign
            // takes more bytes than columns, so its byte length is measured here and the width of
            // the part is worked out afterwards.
            const size_t end = separator + (japanese ? std::string("＝  ").size() : 2);
            EXPECT_EQ(Cp932Width(line.substr(0, end)), japanese ? 44u : 42u) << line;
        }
        // Without this count the test would also pass if no line had a separator. Adding or
        // removing a line with a value in the listing means changing the number.
        EXPECT_EQ(values, 36u) << language;
    }
}

// The user type selected on the printer stands first in Setup: the rotary
// one in rotary mode.
TEST(MenuSetupFamily13, SelectedUserTypeBlock)
{
    struct TCase {
        int rotaryMode;
        const char* first;  // the block's first line
    };
    for (const TCase& c : {TCase{0, "    [ 1] User Type                      = PAPER B"},
                           TCase{1, "    [ 1] User Type(Rotary)              = ROLL B"}}) {
        TFamily13Fixture f(14);
        // Both selections and both names are written in both cases, so record 10703 alone decides.
        // At 0 the selection in 30500 leads to the name in 31001, at 1 the one in 30584 leads to
        // the name in 31011.
        f.Edit({Number(10703, c.rotaryMode, 1), Number(30500, 1, 1), Number(30584, 1, 1), Text(31001, "PAPER B", 11),
                Text(31011, "ROLL B", 11)},
               {});
        const TLines& lines = f.List();
        const auto setup = std::find(lines.begin(), lines.end(), "[ 1] Setup");
        ASSERT_NE(setup, lines.end());
        EXPECT_EQ(*(setup + 1), c.first) << c.rotaryMode;
        const auto advanced = std::find(setup, lines.end(), "    [ 2] Advanced Settings");
        ASSERT_NE(advanced, lines.end());
        // The block ends with one blank line directly before Advanced Settings. In the listing
        // without records nothing but a blank line stands between the two headings.
        EXPECT_EQ(*(advanced - 1), "");
        // A distance of 3 would leave room for the first line and the blank one alone, so more
        // than 3 means that the block has at least one further line.
        EXPECT_GT(advanced - setup, 3);
    }
}

}  // namespace MenuSetupFamily13Test
