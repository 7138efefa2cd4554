/*
 * Checks the text that ListUpMenuFamily9 writes for a code-9 model, given a chosen set of
 * parameter records. A test builds a fixture, puts records in with Edit or Set, calls List, and
 * then compares the whole listing or picks lines out of it with Line and After. Two tests pin the
 * complete listing, one with no records added in English and one with a full set in Japanese. The
 * others run tables of small record sets, one fresh fixture per case, so a value from one case
 * cannot leak into the next. The expected strings are exact down to their padding, so a change of
 * column width or label breaks many of them at once.
 */
#include "SetupPageFixture.h"
#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MenuSetupFamily9Test {

// The listing of the code-9 model's real row over the records, in English or Japanese.
struct TFamily9Fixture : TFamilyListFixture {
    // The language picks the labels of the listing and defaults to English, so only the tests that
    // compare languages pass one.
    explicit TFamily9Fixture(const char* language = "English")
        : TFamilyListFixture(ListUpMenuFamily9, 9, "IWL-T563CG-F", language)
    {
    }
};

// As wide as an English item up to its value, so "        [ 7] Output Mode                = " and
// the continuation line below it put their text in the same column.
const std::string k42(42, ' ');
// The Japanese counterpart: the full-width separator and its two blanks take four columns where "=
// " takes two, so values start two columns further right.
const std::string k44(44, ' ');

// Pins what a missing record looks like, which differs by line. The header lines and the life of
// head, pump and motors say "unknown", while settings, the waste ink tank and the two counts stay
// blank after their separator. Optional parts vanish altogether: no Interval after a cleaning
// type, no Slot lines under Confirm, no ink lines. The continuation lines below Output Mode and
// Method of Cut remain as 42 blanks, so the line count does not depend on those records.
TEST(MenuSetupFamily9, EmptySetInEnglish)
{
    TFamily9Fixture f;
    EXPECT_EQ(f.List(), (TLines{"Head Height    : unknown",
                                "Cleaning Mode  : unknown",
                                "",
                                "",
                                "[ 1] Setup",
                                "",
                                "    [ 2] Advanced Settings",
                                "        [ 1] Multi Strike               = ",
                                "        [ 2] Pass Wait                  = ",
                                "        [ 3] Head Travel                = ",
                                "        [ 4] Header Dump                = ",
                                "        [ 5] Spitting                   = ",
                                "        [ 6] Auto Cleaning",
                                "             Standby     : Type = ",
                                "             Printing    : Type = ",
                                "             Before Print: Type = ",
                                "",
                                "        [ 7] Output Mode                = ",
                                k42,
                                "",
                                "        [ 8] Method of Cut              = ",
                                k42,
                                "",
                                "        [ 9] Standby Heat               = ",
                                "        [10] Prev. Stick                = ",
                                "        [11] Slant Check                = ",
                                "        [12] Start Feed                 = ",
                                "        [13] Sheetoff Feed              = ",
                                "        [14] Select Nozzle",
                                "            [ 1] Print",
                                "            [ 2] Nozzle Settings        = ",
                                "",
                                "    [ 3] Initial Settings",
                                "        [ 1] Language                   = ",
                                "        [ 2] Length                     = ",
                                "        [ 3] Remain Ink                 = ",
                                "        [ 4] IP Address                 = ",
                                "        [ 5] Subnet Mask                = ",
                                "        [ 6] Gateway                    = ",
                                "        [ 7] Temperature                = ",
                                "        [ 8] Alert Buzzer               = ",
                                "",
                                "    [ 4] Initialization",
                                "",
                                "[ 2] Test Print",
                                "[ 3] Maintenance",
                                "    [ 1] Cleaning",
                                "    [ 2] CR Maintenance",
                                "    [ 3] Longstore",
                                "    [ 4] Reset Waste Ink",
                                "    [ 5] Plug Count",
                                "        [ 1] Confirm",
                                "",
                                "        [ 2] Init.",
                                "",
                                "[ 4] Printer Status",
                                "    [ 1] Ink",
                                "",
                                "    [ 2] Life",
                                "         Head                           : unknown",
                                "         Pump                           : unknown",
                                "         CR Motor                       : unknown",
                                "         PF Motor                       : unknown",
                                "         WasteInkTank                   : ",
                                "",
                                "         Wiping                         : ",
                                "         Cleaning                       : ",
                                "",
                                "    [ 3] Job Status",
                                "    [ 4] Version",
                                "    [ 5] Serial No.",
                                "",
                                "[ 5] SleepMode",
                                "         CleaningType                   = ",
                                "         CleaningInterval               = "}));
}

// Every record of the list set, in Japanese: the labels, units and names.
TEST(MenuSetupFamily9, FullSetInJapanese)
{
    TFamily9Fixture f("Japanese");
    // A 72-byte chip record that is zero except for two 8-byte big-endian numbers, at bytes 24 to
    // 31 and 56 to 63. With both numbers equal the Smart/C line reads 50%.
    TBytes chip(72, 0);
    WriteBigEndian(chip.data() + 24, 6000000000, 8);
    WriteBigEndian(chip.data() + 56, 6000000000, 8);
    // Number takes the record id, the value and the size in bytes, and the size matters because a
    // record of another size counts as unreadable. Records such as 85 and 10530 are raw bytes and
    // are given directly. The values are picked to show conversions: 25 becomes 2.5sec, 600
    // becomes 10min, 180 becomes 3hour, and 1000, 2000 and 3000 in records 975, 977 and 979 add up
    // to the CR motor's total of 6,000.
    f.Edit({Number(10057, 1, 4), Number(30100, 2, 1), Number(30512, 2, 2), Number(30513, 25, 2),
            Number(30511, 2, 1), Number(30527, 2, 1), Number(30501, 2, 1), Number(30502, 3, 4), Number(30552, 1, 1),
            Number(30515, 30, 2), Number(30553, 4, 1), Number(30516, 60, 2), Number(30517, 3, 1),
            Number(30506, 1, 1), Number(30532, 1, 1), Number(30507, 600, 2), Number(30508, 3, 1),
            Number(30530, 1, 1), Number(30510, 180, 2), Number(30571, 1, 1), Number(30509, 1, 1),
            Number(30514, 0, 1), Number(30531, -25, 4), Number(30539, 125, 4), Number(30540, 4, 1),
            Number(35000, 1, 1), Number(35002, 1, 1), Number(35003, 1, 1), Number(30522, 0xC0A80005, 4),
            Number(30523, 0xFFFFFF00, 4), Number(30524, 0xC0A80001, 4), Number(35001, 1, 1), Number(35004, 0, 1),
            {85, {0, 201, 100, 255, 9, 9, 9, 9}}, Number(440, 1, 4), {10530, chip},
            Number(11004, 1200000000000, 8), Number(11005, 0, 8), Number(12004, 0, 8), Number(12005, 0, 8),
            Number(10044, 11520, 4), Number(10707, 3270000000, 8), Number(10708, 0, 8), Number(10709, 0, 8),
            Number(975, 1000, 8), Number(977, 2000, 8), Number(979, 3000, 8), Number(10024, 63000000, 8),
            Number(10710, 0, 8), Number(10711, 0, 8), Number(484, 0, 8), Number(981, 0, 8), Number(983, 0, 8),
            Number(10017, 250000, 4), Number(11001, 123, 4), Number(11003, 4294967295, 4), Number(34001, 1, 1),
            Number(34000, 10, 1)},
           {});
    // The whole listing is compared at once, so order, blank lines and padding count as well as
    // values. Trailing blanks matter too: the type name オフ is padded to the width of フラッシング even
    // where no interval follows it.
    EXPECT_EQ(f.List(), (TLines{"Head Height    : High",
                                "Cleaning Mode  : Long",
                                "",
                                "",
                                "[ 1] 設定",
                                "",
                                "    [ 2] 詳細設定",
                                "        [ 1] 重ね描き回数               ＝  2回",
                                "        [ 2] パス間乾燥時間             ＝  2.5sec",
                                "        [ 3] ＣＲ印刷移動幅             ＝  メディア幅",
                                "        [ 4] ヘッダーダンプ             ＝  ダンプ",
                                "        [ 5] フラッシング               ＝  メディア上(リターン回数  ＝  3回)",
                                "        [ 6] オートクリーニング",
                                "             待機中  ：  種類  ＝  通常          間隔  ＝  30min",
                                "             印刷中  ：  種類  ＝  フラッシング  間隔  ＝  60min",
                                "             印刷前  ：  種類  ＝  オフ        ",
                                "",
                                "        [ 7] 排紙モード                 ＝  巻き取り-狭い",
                                k44 + "(インク乾燥時間  ＝  10min)",
                                "",
                                "        [ 8] カット方法                 ＝  2度切り－3段階",
                                k44 + "(カット圧  ＝  強い)",
                                "",
                                "        [ 9] 待機ヒート                 ＝  3hour(待機ファンモード  ＝  エコ)",
                                "        [10] 貼り付き防止               ＝  オン",
                                "        [11] 斜行チェック               ＝  オフ",
                                "        [12] スタートフィード           ＝  -2.5mm",
                                "        [13] カット前フィード           ＝  12mm",
                                "        [14] ノズル選択",
                                "            [ 1] 確認パターン印刷",
                                "            [ 2] ノズル設定             ＝  ノズルＤ",
                                "",
                                "    [ 3] 初期設定",
                                "        [ 1] 言語                       ＝  英語",
                                "        [ 2] 長さ単位                   ＝  inch",
                                "        [ 3] インク量                   ＝  オン",
                                "        [ 4] ＩＰアドレス               ＝  192.168.  0.  5",
                                "        [ 5] サブネットマスク           ＝  255.255.255.  0",
                                "        [ 6] ゲートウェイ               ＝  192.168.  0.  1",
                                "        [ 7] 温度単位                   ＝  Fahrenheit[F]",
                                "        [ 8] 警告ブザー                 ＝  オフ",
                                "",
                                "    [ 4] 初期化",
                                "",
                                "[ 2] テスト印刷",
                                "[ 3] メンテナンス",
                                "    [ 1] クリーニング",
                                "    [ 2] ＣＲメンテナンス",
                                "    [ 3] ヘッド洗浄",
                                "    [ 4] 廃液初期化",
                                "    [ 5] プラグ交換寿命",
                                "        [ 1] 確認",
                                "         Slot1                          ：         100%",
                                "         Slot2                          ：           0%",
                                "         Slot3                          ：          51%",
                                "         Slot4                          ：         -26%",
                                "",
                                "        [ 2] 初期化",
                                "",
                                "[ 4] プリンタステータス",
                                "    [ 1] インク",
                                "         Smart/C                        50%",
                                "         Max                            24000ml",
                                "",
                                "    [ 2] 寿命",
                                "         ヘッド                         ：          50%",
                                "         ポンプ                         ：          50%",
                                "         CRモータ                       ：          99% "
                                "(Now : 3,270,000,000 / Total : 6,000)",
                                "         PFモータ                       ：          99% (Now : 63,000,000 / Total : 0)",
                                "         廃液タンク                     ：          50%",
                                "",
                                "         ワイピング                     ：         123回",
                                "         クリーニング                   ：  4294967295回",
                                "",
                                "    [ 3] Jobステータス",
                                "    [ 4] バージョン",
                                "    [ 5] シリアルNo.",
                                "",
                                "[ 5] スリープモード",
                                "         クリーニング種類               ＝  通常",
                                "         クリーニング間隔               ＝  オフ"}));
    // The page's dispatch lists the same lines.
    const TLines direct = f.page.SetupMemo.Lines();
    // The expected lines were copied into direct beforehand, so clearing the memo does not touch
    // them. Without the clear, lines left over from List could satisfy the comparison even if the
    // dispatch wrote nothing.
    f.page.SetupMemo.Clear();
    EXPECT_TRUE(f.page.ListUpMenuSetup(SETUP_MODE_OPENED));
    EXPECT_EQ(f.page.SetupMemo.Lines(), direct);
}

// Covers the head height at the top of the listing. Only 0 and 1 have a name; another value reads
// "unknown" instead of being printed as a number, unlike the language and nozzle settings, which
// fall back to the bare number.
TEST(MenuSetupFamily9, HeaderLines)
{
    struct TCase {
        std::vector<TParamRecord> records;
        const char* height;
    };
    const TCase cases[] = {
        {{Number(10057, 0, 4)}, "Head Height    : Low"},
        {{Number(10057, 1, 4)}, "Head Height    : High"},
        {{Number(10057, 2, 4)}, "Head Height    : unknown"},
        {{Number(10057, 0xFFFFFFFF, 4)}, "Head Height    : unknown"},
        {{Number(10057, 1, 2)}, "Head Height    : unknown"},  // of another size
    };
    for (const TCase& c : cases) {
        TFamily9Fixture f;
        f.Edit(c.records, {});
        // Index 0 is enough because the head height is the first line of the listing, ahead of the
        // menu itself.
        EXPECT_EQ(f.List()[0], c.height);
    }
}

// The current user type's block opens Setup; without record 30500 the empty
// line follows the heading directly (the user-type block itself is the
// user-type list's, tested there).
TEST(MenuSetupFamily9, AdvancedSettingsValues)
{
    // The field begin is the start of the line to look up and line is the full text expected
    // there. Several lines can share a start, and the cases rely on getting the first: "        [
    // 1]" means Multi Strike, not the later Language or Confirm. Likewise k42 alone finds the line
    // under Output Mode, so the cut pressure case needs k42 + "(C" to get past it.
    struct TCase {
        std::vector<TParamRecord> records;
        std::string begin, line;
    };
    const std::string standby = "             Standby     : ";
    // The cases sit on the edges of each conversion. Ink drying time stays in seconds up to 299
    // and turns into minutes at 300 (300 / 60 = 5min). Standby heat stays in minutes up to 119 and
    // then shows whole hours, so 179 is still 2hour. Start Feed is a signed number of tenths, and
    // -5 must keep its sign although its whole part is 0, giving -0.5mm. Sheetoff Feed drops the
    // tenths toward zero, so -25 gives -2mm. A main value of 0 or a missing one hides its
    // dependent part: 30502 is ignored when 30501 is 0, and 30571 when 30510 is 0 or absent.
    const TCase cases[] = {
        {{Number(30512, 7, 2)}, "        [ 1]", "        [ 1] Multi Strike               = 7cnt"},
        {{Number(30513, 5, 2)}, "        [ 2]", "        [ 2] Pass Wait                  = 0.5sec"},
        {{Number(30513, 100, 2)}, "        [ 2]", "        [ 2] Pass Wait                  = 10.0sec"},
        {{Number(30501, 0, 1), Number(30502, 3, 4)}, "        [ 5]", "        [ 5] Spitting                   = Off"},
        {{Number(30501, 1, 1)}, "        [ 5]", "        [ 5] Spitting                   = On(Pass Count = )"},
        {{Number(30515, 30, 2)}, standby, standby + "Type = "},
        {{Number(30552, 4, 1)}, standby, standby + "Type = Spitting Interval = "},
        {{Number(30552, 1, 1), Number(30515, 30, 2)}, standby, standby + "Type = Normal   Interval = 30min"},
        {{Number(30517, 1, 1), Number(30515, 30, 2)}, "             Before",
         "             Before Print: Type = Normal  "},
        {{Number(30506, 2, 1), Number(30532, 1, 1)}, "        [ 7]",
         "        [ 7] Output Mode                = Auto Cut"},
        {{Number(30506, 1, 1)}, "        [ 7]", "        [ 7] Output Mode                = Take Up-"},
        {{Number(30506, 1, 1), Number(30532, 0, 1)}, "        [ 7]",
         "        [ 7] Output Mode                = Take Up-Normal"},
        {{Number(30507, 299, 2)}, k42, k42 + "(InkDryTimer = 299sec)"},
        {{Number(30507, 300, 2)}, k42, k42 + "(InkDryTimer = 5min)"},
        {{Number(30530, 0, 1)}, k42 + "(C", k42 + "(CutPressure = Low)"},
        {{Number(30510, 0, 2), Number(30571, 0, 1)}, "        [ 9]", "        [ 9] Standby Heat               = Off"},
        {{Number(30510, 119, 2)}, "        [ 9]", "        [ 9] Standby Heat               = 119min"},
        {{Number(30510, 120, 2)}, "        [ 9]", "        [ 9] Standby Heat               = 2hour"},
        {{Number(30510, 179, 2), Number(30571, 1, 1)}, "        [ 9]",
         "        [ 9] Standby Heat               = 2hour(Fan Mode = Ecomony)"},
        {{Number(30571, 1, 1)}, "        [ 9]", "        [ 9] Standby Heat               = "},
        {{Number(30531, -25, 4)}, "        [12]", "        [12] Start Feed                 = -2.5mm"},
        {{Number(30531, -5, 4)}, "        [12]", "        [12] Start Feed                 = -0.5mm"},
        {{Number(30531, 0, 4)}, "        [12]", "        [12] Start Feed                 = 0.0mm"},
        {{Number(30539, -25, 4)}, "        [13]", "        [13] Sheetoff Feed              = -2mm"},
        {{Number(30540, 9, 1)}, "            [ 2]", "            [ 2] Nozzle Settings        = 9"},
    };
    for (const TCase& c : cases) {
        TFamily9Fixture f;
        // The empty second argument means that no record is dropped, so the fixture holds its
        // starting set plus the records of this case.
        f.Edit(c.records, {});
        f.List();
        EXPECT_EQ(f.Line(c.begin), c.line);
    }
}

// Covers the sections below the advanced settings: language, address and temperature unit first,
// then the plug counts under Maintenance. The listing's own language and the printer's language in
// record 35000 are independent, so the table mixes them.
TEST(MenuSetupFamily9, InitialSettingsAndMaintenance)
{
    struct TCase {
        const char* language;
        std::vector<TParamRecord> records;
        std::string begin, line;
    };
    // The starts here carry part of the label because a bare "        [ 4]" would match Header
    // Dump among the advanced settings first. The name "japanese" in lower case gives an English
    // listing, so the language is matched with its exact case. An address is split from its
    // highest byte down, each part padded to three columns: 0xC0A80005 is C0, A8, 00, 05 and reads
    // "192.168.  0.  5". The same number stored in 2 bytes leaves the address blank.
    const TCase cases[] = {
        {"English", {Number(35000, 1, 1)}, "        [ 1] Language",
         "        [ 1] Language                   = English"},
        {"japanese", {Number(35000, 0, 1)}, "        [ 1] Language",
         "        [ 1] Language                   = Japanese"},
        {"Japanese", {Number(35000, 0, 1)}, "        [ 1] 言語", "        [ 1] 言語                       ＝  日本語"},
        {"English", {Number(35000, 2, 1)}, "        [ 1] Language", "        [ 1] Language                   = 2"},
        {"English", {Number(30522, 0xC0A80005, 4)}, "        [ 4] IP",
         "        [ 4] IP Address                 = 192.168.  0.  5"},
        {"English", {Number(30522, 0xC0A80005, 2)}, "        [ 4] IP", "        [ 4] IP Address                 = "},
        {"English", {Number(35001, 0, 1)}, "        [ 7] Temp", "        [ 7] Temperature                = Celsius[C]"},
    };
    for (const TCase& c : cases) {
        TFamily9Fixture f(c.language);
        f.Edit(c.records, {});
        f.List();
        EXPECT_EQ(f.Line(c.begin), c.line) << c.language;
    }

    // The plug counts: four slots of record 85, none without it; Test Print
    // stands right above Maintenance.
    TFamily9Fixture f;
    // Only the first four bytes show up as slots. The expected figures fit 100 minus count * 100 /
    // 201 with the division rounded down: 100 gives 100 - 49 = 51%, 201 gives 0%, and 255 gives
    // 100 - 126 = -26%, so a count past its life goes negative and is not clamped.
    f.Set({85, {0, 201, 100, 255, 1, 1, 1, 1}});
    f.List();
    // After yields the lines below the given one up to the next blank line. This block therefore
    // runs from Maintenance to the last slot and would show an unwanted line between Test Print
    // and Maintenance.
    EXPECT_EQ(f.After("[ 2] Test Print"),
              (TLines{"[ 3] Maintenance", "    [ 1] Cleaning", "    [ 2] CR Maintenance", "    [ 3] Longstore",
                      "    [ 4] Reset Waste Ink", "    [ 5] Plug Count", "        [ 1] Confirm",
                      "         Slot1                          :        100%",
                      "         Slot2                          :          0%",
                      "         Slot3                          :         51%",
                      "         Slot4                          :        -26%"}));
    // Replaces the eight-byte record with one of four bytes. Four bytes would be enough for four
    // slots, but a record this short yields no Slot lines at all, not four of them at 100%.
    f.Set({85, TBytes(4, 0)});
    f.List();
    EXPECT_EQ(f.After("    [ 5] Plug Count"), TLines{"        [ 1] Confirm"});
}

// Record 440 decides which ink lines appear: 0 gives the single "unsupported" line, 1 gives the
// Smart/C and Max lines, and 2 gives none even when a chip record is present.
TEST(MenuSetupFamily9, InkLinesBySupport)
{
    TBytes chip(72, 0);
    WriteBigEndian(chip.data() + 24, 6000000000, 8);
    WriteBigEndian(chip.data() + 56, 6000000000, 8);
    const std::string smart = "         Smart/C                        ";
    const std::string max = "         Max                            24000ml";
    struct TCase {
        std::vector<TParamRecord> records;
        TLines ink;
    };
    // The Max line appears with the same 24000ml when the chip record is missing or filled with
    // 0xFF, so it does not depend on the chip data. In those two cases only the Smart/C percentage
    // is left blank, with its label and padding kept.
    const TCase cases[] = {
        {{Number(440, 0, 4)}, {"         SmartChip                      unsupported"}},
        {{Number(440, 2, 4), {10530, chip}}, {}},
        {{Number(440, 1, 4), {10530, chip}}, {smart + "50%", max}},
        {{Number(440, 1, 4)}, {smart, max}},
        {{Number(440, 1, 4), {10530, TBytes(72, 0xFF)}}, {smart, max}},
    };
    for (const TCase& c : cases) {
        TFamily9Fixture f;
        f.Edit(c.records, {});
        f.List();
        // The expected number of lines is added to the failure message as a hint to which case
        // failed.
        EXPECT_EQ(f.After("    [ 1] Ink"), c.ink) << c.ink.size();
    }
}

// Life is shown as what remains, so counters that are all 0 read 100%, and use beyond the expected
// life goes below zero. Starting from a complete set of zeros lets a case change or drop one
// counter and see the effect of that record alone.
TEST(MenuSetupFamily9, LifeAndCounts)
{
    // Every counter read, all 0.
    const std::vector<TParamRecord> zero = {
        Number(11004, 0, 8), Number(11005, 0, 8), Number(12004, 0, 8), Number(12005, 0, 8), Number(10044, 0, 4),
        Number(10707, 0, 8), Number(10708, 0, 8), Number(10709, 0, 8), Number(975, 0, 8),  Number(977, 0, 8),
        Number(979, 0, 8),   Number(10024, 0, 8), Number(10710, 0, 8), Number(10711, 0, 8), Number(484, 0, 8),
        Number(981, 0, 8),   Number(983, 0, 8),   Number(10017, 0, 4), Number(11001, 0, 4), Number(11003, 0, 4)};
    // The field set holds records laid over the zero set, and dropped holds the ids of records to
    // take out of it. A counter that reads 0 and one that is absent give different lines, so both
    // are needed.
    struct TCase {
        std::vector<TParamRecord> set;
        std::vector<uint16_t> dropped;
        std::string begin, line;
    };
    const std::string head = "         Head                           : ";
    const std::string pump = "         Pump                           : ";
    const std::string cr = "         CR Motor                       : ";
    const std::string pf = "         PF Motor                       : ";
    const std::string tank = "         WasteInkTank                   : ";
    const std::string wiping = "         Wiping                         : ";
    // The pump figures fit 100 - count * 100 / 23040 with the division rounded down: 11520 gives
    // 50%, and 25000 gives 100 - 108 = -8%. The tank works the same way over 500000. Percentages
    // have seven blanks before a number at least three wide, so very long ones run past the
    // column, while counts are right-aligned in ten columns, just enough for 4294967295. For a
    // motor, losing one of the Now counters makes the whole line "unknown", but losing a Total
    // counter affects only the Total, since the percentage does not use it.
    const TCase cases[] = {
        {{}, {}, head, head + "       100%"},
        {{}, {}, pump, pump + "       100%"},
        {{}, {}, cr, cr + "       100% (Now : 0 / Total : 0)"},
        {{}, {}, pf, pf + "       100% (Now : 0 / Total : 0)"},
        {{}, {}, tank, tank + "       100%"},
        {{}, {}, wiping, wiping + "         0cnt"},
        // The largest head counter, not the sum, over 400.
        {{Number(11004, 1200000000000, 8), Number(12005, 1000, 8)}, {}, head, head + "        50%"},
        {{Number(11004, 1200000000000, 8)}, {12005}, head, head + "unknown"},
        {{Number(10044, 11520, 4)}, {}, pump, pump + "        50%"},
        {{Number(10044, 23040, 4)}, {}, pump, pump + "         0%"},
        {{Number(10044, 25000, 4)}, {}, pump, pump + "        -8%"},
        // An unset count reads unsigned: far past the pump's life, never above 100.
        {{Number(10044, 0xFFFFFFFF, 4)}, {}, pump, pump + "       -18641251%"},
        {{}, {10044}, pump, pump + "unknown"},
        {{Number(10017, 250000, 4)}, {}, tank, tank + "        50%"},
        {{Number(10017, 0xFFFFFFFF, 4)}, {}, tank, tank + "       -858893%"},
        {{}, {10017}, tank, tank},
        {{Number(10707, 3270000000, 8)}, {}, cr, cr + "        99% (Now : 3,270,000,000 / Total : 0)"},
        {{Number(10707, 3270000000, 8)}, {977}, cr, cr + "        99% (Now : 3,270,000,000 / Total : unknown)"},
        {{Number(10707, 3270000000, 8)}, {10708}, cr, cr + "unknown"},
        {{Number(981, 5, 2)}, {}, pf, pf + "       100% (Now : 0 / Total : unknown)"},
        {{Number(11001, 123, 4)}, {}, wiping, wiping + "       123cnt"},
        {{Number(11001, 4294967295, 4)}, {}, wiping, wiping + "4294967295cnt"},
        {{}, {11001}, wiping, wiping},
    };
    for (const TCase& c : cases) {
        TFamily9Fixture f;
        f.Edit(zero, {});
        // This must come after the zero set, as it overrides records already put there; the other
        // way round, the zeros would replace the values under test.
        f.Edit(c.set, c.dropped);
        f.List();
        EXPECT_EQ(f.Line(c.begin), c.line);
    }
}

// Checks the two sleep mode lines that close the listing. The numbering of cleaning types is not
// shared between settings: here 3 is Spitting, while for the standby cleaning in record 30552 it
// is 4. Interval 10 reads as Off, so that record is not a plain number of minutes.
TEST(MenuSetupFamily9, SleepMode)
{
    struct TCase {
        const char* language;
        std::vector<TParamRecord> records;
        TLines lines;
    };
    const TCase cases[] = {
        {"English", {Number(34001, 1, 1), Number(34000, 10, 1)},
         {"         CleaningType                   = Normal", "         CleaningInterval               = Off"}},
        {"Japanese", {Number(34001, 1, 1), Number(34000, 10, 1)},
         {"         クリーニング種類               ＝  通常", "         クリーニング間隔               ＝  オフ"}},
        {"English", {Number(34001, 3, 1)},
         {"         CleaningType                   = Spitting", "         CleaningInterval               = "}},
    };
    for (const TCase& c : cases) {
        TFamily9Fixture f(c.language);
        f.Edit(c.records, {});
        const TLines& lines = f.List();
        // Guards the step back of two from the end, which would be undefined on a shorter list.
        // ASSERT leaves the test function at once, so the comparison below is never reached in
        // that case.
        ASSERT_GE(lines.size(), 2u);
        // The section is taken by position from the end, so a line added after the cleaning
        // interval would make these cases fail.
        EXPECT_EQ(TLines(lines.end() - 2, lines.end()), c.lines) << c.language;
    }
}

// Every separator of an item or value line stands in one column: 42 columns
// before the value in English, 44 in Japanese (a full-width character taking two).
TEST(MenuSetupFamily9, SeparatorsLineUp)
{
    for (const char* language : {"English", "Japanese"}) {
        TFamily9Fixture f(language);
        // Eight bytes are needed to get the four Slot lines, which count among the values checked
        // below. The values themselves can stay empty, because only the position of the separator
        // matters.
        f.Set({85, TBytes(8, 0)});
        // Wrapped in a std::string so that the text is compared; == on two const char pointers
        // would compare addresses.
        const bool japanese = std::string(language) == "Japanese";
        size_t values = 0;
        for (const std::string& line : f.List()) {
            // Takes whichever separator comes first in the line. A separator that is not found
            // gives npos, the largest size_t, so the minimum picks the other one, and the result
            // is npos only when neither is present.
            const size_t separator = std::min(line.find(japanese ? "＝  " : "= "), line.find(japanese ? "：  " : ": "));
            // The header lines, the cleaning lines and the bracketed value lines have their own columns.
            if (separator == std::string::npos || line.rfind("Head Height", 0) == 0 ||
                line.rfind("Cleaning Mode", 0) == 0 || line.rfind("             ", 0) == 0)
                continue;
            ++values;
            // The end is a byte position, as substr needs, so the Japanese separator's length is
            // taken from the string itself. The width in columns is worked out separately by
            // Cp932Width, since bytes and columns need not agree for full-width characters.
            const size_t end = separator + (japanese ? std::string("＝  ").size() : 2);
            EXPECT_EQ(Cp932Width(line.substr(0, end)), japanese ? 44u : 42u) << line;
        }
        // Without this count the loop would pass even if no line had a separator. The 34 lines are
        // 13 advanced settings, 8 initial settings, 4 plug slots, 5 life lines, 2 counts and 2
        // sleep mode lines. Adding or removing an item in the listing means changing this number.
        EXPECT_EQ(values, 34u) << language;
    }
}

}  // namespace MenuSetupFamily9Test
