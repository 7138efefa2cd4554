/*
 * Pins down, character by character, the text that ListUpMenuFamily4 writes to the page's
 * SetupMemo for model codes 4 and 5 in English and Japanese. TFamily4Fixture sets the model, the
 * language and the digit separator. A test then edits records into the set, and List runs the
 * listing on an emptied memo and hands back its lines. Two tests compare a whole listing, one for
 * no records and one for a full set. The single values go through tables of TLinesCase, where
 * ExpectCases builds a new fixture per case and Window cuts out the lines to compare. Trailing
 * spaces and padding count in every comparison.
 */
#include "SetupPageFixture.h"
#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace MenuSetupFamily4Test {

// The listing of a code-4 or code-5 model's real row over the records, in
// English or Japanese.
struct TFamily4Fixture : TSetupFixture {
    // The parameter has the same name as the member, so the initializer copies the parameter into
    // the member and the body below reads the parameter. Any code but 5 takes the code-4 model, so
    // a test with another number would pair that model with a code that does not belong to it.
    explicit TFamily4Fixture(const char* language = "English", int code = 4)
        : code(code)
    {
        // The row has to fit the code that List passes on: ListUpMenuSetup in the full-set test is
        // given no code and has just the page's own state to go by, yet must produce the same
        // lines.
        ini.CurrentModel = ini.ModelMap.at(code == 5 ? "IWL-7592CG-F" : "IWL-7563CG-F4");
        // Set before any listing runs, as the labels, units and value names are all expected in
        // this language.
        ini.Language = language;
        // Fixes the digit grouping that the motor counters show, so that 920000 is expected as
        // 920,000 on whatever machine the tests run.
        page.CountSeparator = ",";
    }
    // Can be called again after more edits: it empties the memo first and returns a copy of the
    // lines, so an earlier result does not change. The listing's return value is checked with
    // EXPECT_TRUE, which records a failure but still lets the lines come back for the caller's own
    // comparison.
    const TLines& List()
    {
        // The comparisons start at the first line of the memo, so text left from an earlier run
        // would shift or double the result.
        page.SetupMemo.Clear();
        // The arguments 5 and 12 are the same for both codes. The full-set test compares this
        // direct call with the page's dispatch for code 5, so a change to either number that
        // alters the lines shows up there.
        EXPECT_TRUE(ListUpMenuFamily4(page, code, 5, 12, SETUP_MODE_RECEIVED));
        return page.SetupMemo.Lines();
    }
    // Kept because List needs it on each call, after the constructor has used it to choose the
    // model. It is 4 or 5, and SetupAlikeForBothCodes relies on that range for its array index.
    int code;
};

// A case: the language and model code, the records put over the set and
// those dropped from it, and the lines expected from the first line that
// begins with begin on.
struct TLinesCase {
    // Goes into ini.Language unchanged. A language without a note of its own is expected to give
    // the English one, as the Korean case shows.
    const char* language;
    int code;
    // Applied after the base records of ExpectCases, so a value here replaces the base value of
    // the same id. A case over a base therefore names just the records that it varies.
    std::vector<TParamRecord> set;
    // Lets a case tell a missing record from one that holds 0. For record 30600, 0 gives "Off"
    // while a missing record gives an empty value.
    std::vector<uint16_t> dropped;
    // The first line with this prefix wins, so it must not fit an earlier line. Indentation is
    // part of it: "    [ 7]" finds Heater Ctrl, while "        [ 7]" with four more spaces finds
    // Front Interlace.
    std::string begin;
    // Needs at least one entry. Its size sets how many lines are cut from the listing, so an empty
    // list would match any output, and the failure message reads the first entry.
    TLines lines;
};

// The lines of the listing from the first one that begins with begin, as
// many as expected.
TLines Window(const TLines& lines, const std::string& begin, size_t count)
{
    // rfind with position 0 can match just at the start of the string, which makes it a prefix
    // test that does not search the rest of the line.
    const auto from =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(begin, 0) == 0; });
    // Is 0 when no line has the prefix, as from is then the end. The result is an empty list,
    // which differs from the expected lines and so fails the case instead of reading past the end.
    const size_t left = static_cast<size_t>(lines.end() - from);
    // Taking the smaller number keeps the range inside the listing when it ends before the
    // expected count. The shorter result then shows up as a mismatch. The lines are copied, so the
    // caller may pass a temporary, as ExpectCases does with the result of List.
    return TLines(from, from + static_cast<std::ptrdiff_t>(std::min(left, count)));
}

// Runs each case on its own, with the base records under it. With the default empty base, a case's
// listing is built from nothing but the records in its set.
void ExpectCases(std::span<const TLinesCase> cases, const std::vector<TParamRecord>& base = {})
{
    for (const TLinesCase& c : cases) {
        // A new fixture per case keeps the records, the language and the model of one case out of
        // the next.
        TFamily4Fixture f(c.language, c.code);
        // The base has to go in before the case's own edit. In the reverse order it would
        // overwrite the values under test and bring back the records that the case drops.
        f.Edit(base, {});
        f.Edit(c.set, c.dropped);
        // All cases fail at this same source line, so the message adds the language, the code, the
        // prefix and the first expected line to tell which one it was. A mismatch is not fatal,
        // and the remaining cases still run.
        EXPECT_EQ(Window(f.List(), c.begin, c.lines.size()), c.lines)
            << c.language << " " << c.code << ": " << c.begin << " / " << c.lines.front();
    }
}

// The indentation of the Type and Interval lines under Auto Cleaning. As a prefix of its own it
// finds the Type line of Standby Mode, the first line indented that far.
const std::string k17(17, ' ');
// The indentation of the Cleaning Type and Cleaning Timer lines under Sleep Mode, and of the
// counters under Life Times.
const std::string k13(13, ' ');

// Shows what each line falls back to when its record is missing. Most values are left empty, the
// cleaning timer, the roll length and the life counters read "unknown", and the head height reads
// "unsupported". The Media Type section and the Auto Nozzle Check block are not listed at all, and
// the latter leaves two empty lines in a row before Sleep Mode.
TEST(MenuSetupFamily4, EmptySetInEnglish)
{
    TFamily4Fixture f;
    // The whole listing is compared, so an added, lost or moved line fails too. A line with an
    // empty value still ends in the separator and its space, and that trailing space must stay in
    // the expected text.
    EXPECT_EQ(f.List(), (TLines{
                            "The following information is based on specifications as of F/W v1.00",
                            "",
                            "<Sub Information>",
                            "Head Height                             = unsupported",
                            "",
                            "<Main Information>",
                            "",
                            "[ 2] Maintenance",
                            "    [ 1] Cleaning[Short]",
                            "    [ 2] Cleaning[Normal]",
                            "    [ 3] Cleaning[Long]",
                            "    [ 4] Other Maintenance",
                            "    [ 5] Maintenance Setup",
                            "        [ 1] Auto Cleaning",
                            "            [ 1] Standby Mode",
                            "                 Type                   = ",
                            "                 Interval               = ",
                            "",
                            "            [ 2] While Printing",
                            "                 Type                   = ",
                            "                 Interval               = ",
                            "",
                            "            [ 3] Before Print",
                            "                 Type                   = ",
                            "",
                            "        [ 2] Select Nozzle",
                            "            [ 1] Print",
                            "            [ 2] Nozzle Area Select     = ",
                            "",
                            "",
                            "    [ 6] Sleep Mode",
                            "        [ 1] Cleaning Setting",
                            "             Cleaning Type              = ",
                            "             Cleaning Timer             = unknown",
                            "",
                            "        [ 2] Auto Sleep Timer           = ",
                            "        [ 3] Start",
                            "",
                            "[ 3] Test Print",
                            "    [ 1] Nozzle Check",
                            "    [ 2] Nozzle Check F",
                            "    [ 3] Media Adjustment               = ",
                            "",
                            "[ 4] Setup",
                            "    [ 1] Media Initial                  = ",
                            "    [ 2] Media Width                    = ",
                            "    [ 3] Output Mode                    = ",
                            "    [ 4] Method of Cut                  = ",
                            "    [ 5] Standby Heating                = ",
                            "    [ 6] Slant Check                    = ",
                            "    [ 7] Heater Ctrl                    = ",
                            "    [ 8] Prevent Stick                  = ",
                            "    [ 9] Exhaust Fan                    = ",
                            "    [10] Start Feed                     = ",
                            "    [11] Header Dump                    = ",
                            "    [12] Print preferences",
                            "        [ 1] Spitting                   = ",
                            "        [ 2] Side Margin                = ",
                            "        [ 3] Origin",
                            "        [ 4] Head Travel                = ",
                            "        [ 5] Multi Strike               = ",
                            "        [ 6] Pass Wait                  = ",
                            "        [ 7] Front Interlace            = ",
                            "",
                            "    [13] Initialization",
                            "    [14] Initial Settings",
                            "        [ 1] Language                   = ",
                            "        [ 2] Temperature                = ",
                            "        [ 3] Length                     = ",
                            "        [ 4] IP Address                 = ",
                            "        [ 5] Subnet Mask                = ",
                            "        [ 6] Gateway                    = ",
                            "        [ 7] Alert Buzzer               = ",
                            "        [ 8] LED Light                  = ",
                            "",
                            "[ 5] Roll Length Manage",
                            "    [ 1] Print",
                            "    [ 2] Simple Print",
                            "    [ 3] Scan",
                            "    [ 4] Roll Length                    = unknown",
                            "    [ 5] Auto Scan                      = ",
                            "    [ 6] Auto Print                     = ",
                            "",
                            "[ 6] Printer Information",
                            "    [ 1] Printer Status",
                            "        [ 1] Ink Status                 = unsupported",
                            "        [ 2] Life Times",
                            "             Head                       : unknown",
                            "             Pump                       : unknown",
                            "             CR Motor                   : unknown",
                            "             PF Motor                   : unknown",
                            "",
                            "             Wiping                     : unknown",
                            "             Cleaning                   : unknown",
                            "",
                            "        [ 3] Job Status",
                            "        [ 4] Total Print Area           : See Information",
                            "",
                            "    [ 2] System Information",
                            "        [ 1] Version                    : See Information",
                            "        [ 2] Printer Model              : See Information",
                            "        [ 3] Serial Number              : See Information",
                            "        [ 4] Ink Type                   : See Information",
                        }));
}

// The eight head counters, all 0.
void AddHeadCounters(std::vector<TParamRecord>& set)
{
    // Gives the ids 11004 and 11005, then 12004 and 12005, and so on up to 14004 and 14005. Each
    // is an 8-byte record. The head life needs all eight: the case that drops 12005 alone expects
    // "unknown".
    for (int k = 0; k < 4; ++k)
        for (int id : {11004, 11005})
            set.push_back(Number(static_cast<uint16_t>(id + 1000 * k), 0, 8));
}

// Every record the list reads; ink type 35, whose records win over the others.
std::vector<TParamRecord> FullSet()
{
    // Where two records compete, their values differ so that reading the wrong one shows. Ink type
    // 35 has to give 60 minutes from 30607 and not 30 from 30579, "Long" from 34008 and not
    // "Short" from 34001, and 12 hours from 34009 and not 7 days from 34000. Roll 2 is selected by
    // 30518, and so 30520, 30534 and 30537 carry the roll details. There is no record 484, which
    // makes the PF Motor total read "none".
    std::vector<TParamRecord> set = {
        Number(30526, 35, 1),      Number(10058, 3, 4),       Number(30500, 2, 1),       Number(30552, 4, 1),
        Number(30579, 30, 2),      Number(30607, 60, 2),      Number(30553, 0, 1),       Number(30516, 15, 2),
        Number(30517, 3, 1),       Number(30539, 6, 1),       Number(900, 1, 1),         Number(30600, 1, 1),
        Number(30594, 12, 1),      Number(30599, 1, 1),       Number(34001, 0, 1),       Number(34008, 2, 1),
        Number(34000, 0, 1),       Number(34009, 8, 1),       Number(34002, 3, 1),       Number(30504, 5, 1),
        Number(30505, 1626, 4),    Number(30506, 1, 1),       Number(30532, 1, 1),       Number(30507, 359, 2),
        Number(30508, 3, 1),       Number(30530, 1, 1),       Number(30510, 30, 2),      Number(30514, 1, 1),
        Number(30529, 1, 1),       Number(30509, 0, 1),       Number(30525, 2, 1),       Number(30531, -25, 4),
        Number(30527, 2, 1),       Number(30501, 2, 1),       Number(30502, 5, 4),       Number(30503, 10, 4),
        Number(30511, 1, 1),       Number(30512, 2, 2),       Number(30513, 15, 2),      Number(30550, 0, 1),
        Number(35000, 0, 1),       Number(35001, 1, 1),       Number(35002, 1, 1),       Number(30522, 0x0A000005, 4),
        Number(30523, 0xFFFFFF00, 4), Number(30524, 0x0A000001, 4), Number(35004, 1, 1), Number(30586, 2, 1),
        Number(30518, 2, 1),       Number(30520, 50500, 4),   Number(30534, 1, 1),       Number(30537, 5999, 4),
        Number(30590, 1, 1),       Number(30606, 0, 1),       Number(10077, 11520, 4),   Number(10023, 920000, 4),
        Number(482, 1234567, 8),   Number(10024, 210000000, 8), Number(11001, 512, 4),   Number(11003, 0, 4),
    };
    // Adds the counters at 0, which is a head life of 100% until a test raises one of them.
    AddHeadCounters(set);
    return set;
}

// Every line in Japanese: the labels, units and names.
TEST(MenuSetupFamily4, FullSetInJapanese)
{
    // Code 5 is used here and code 4 in the empty-set test, so both notes, v1.00 and v2.00, are
    // seen in a full listing.
    TFamily4Fixture f("Japanese", 5);
    f.Edit(FullSet(), {});
    // Has to follow the edit above, which puts 13005 in as 0. One raised counter among eight is
    // enough to lower the head life: 240,000,000,000 / 400 = 600,000,000, shown as 90% left.
    f.Set(Number(13005, 240000000000, 8));
    // Several values are chosen to show how a number is turned into text. The ink dry timer of 359
    // seconds reads 5 minutes, the pass wait of 15 reads 1.5 seconds, the start feed of -25 reads
    // -2.5mm, and the roll length of 50500 reads 51m while the near end of 5999 reads 5m. Names
    // under Auto Cleaning are padded with spaces to the width of the longest one, 12 columns,
    // which is why 微量 is followed by eight spaces. The same kind of name under Sleep Mode has no
    // padding.
    EXPECT_EQ(f.List(), (TLines{
                            "以下の内容は F/W v2.00 時点の仕様に基づいています。",
                            "",
                            "＜補足情報＞",
                            "ヘッド高さ                              ＝  High",
                            "",
                            "＜本情報＞",
                            "",
                            "[ 2] メンテナンス",
                            "    [ 1] クリーニング［微量］",
                            "    [ 2] クリーニング［通常］",
                            "    [ 3] クリーニング［強力］",
                            "    [ 4] その他メンテナンス",
                            "    [ 5] メンテナンス設定",
                            "        [ 1] オートクリーニング",
                            "            [ 1] 待機中",
                            "                 種類                   ＝  フラッシング",
                            "                 間隔                   ＝  60分",
                            "",
                            "            [ 2] 印刷中",
                            "                 種類                   ＝  微量        ",
                            "                 間隔                   ＝  15分",
                            "",
                            "            [ 3] 印刷前",
                            "                 種類                   ＝  オフ        ",
                            "",
                            "        [ 2] ノズル選択",
                            "            [ 1] 確認パターン印刷",
                            "            [ 2] ノズルエリア設定       ＝  ノズルＦ",
                            "",
                            "        [ 3] 自動ノズルチェック         ＝  オン",
                            "            [ 1] ジョブ回数             ＝  12回",
                            "            [ 2] ノズル選択             ＝  オン",
                            "",
                            "    [ 6] スリープモード",
                            "        [ 1] クリーニング設定",
                            "             クリーニング種類           ＝  強力",
                            "             クリーニングタイマー       ＝  １２時間",
                            "",
                            "        [ 2] オートスリープタイマー     ＝  ４時間",
                            "        [ 3] 実行",
                            "",
                            "[ 3] テスト印刷",
                            "    [ 1] ノズルチェック",
                            "    [ 2] ノズルチェックＦ",
                            "    [ 3] メディア調整                   ＝  Type3",
                            "",
                            "[ 4] 設定",
                            "    [ 1] メディア検出                   ＝  Height+Width",
                            "    [ 2] メディア幅                     ＝  1626mm",
                            "    [ 3] 排紙モード                     ＝  巻き取り-狭い(インク乾燥時間  ＝  5分)",
                            "    [ 4] カット方法                     ＝  2度切り－3段階(カット圧  ＝  強い)",
                            "    [ 5] 待機ヒート                     ＝  30分",
                            "    [ 6] 斜行チェック                   ＝  オン",
                            "    [ 7] ヒーターコントロール           ＝  速い",
                            "    [ 8] 貼り付き防止                   ＝  オフ",
                            "    [ 9] 排気ファン                     ＝  High",
                            "    [10] スタートフィード               ＝  -2.5mm",
                            "    [11] ヘッダーダンプ                 ＝  ダンプ",
                            "    [12] 印刷動作設定",
                            "        [ 1] フラッシング               ＝  メディア上(リターン回数  ＝  5回)",
                            "        [ 2] サイドマージン             ＝  10mm",
                            "        [ 3] 原点設定",
                            "        [ 4] ＣＲ印刷移動幅             ＝  機械幅",
                            "        [ 5] 重ね描き回数               ＝  2回",
                            "        [ 6] パス間ウェイト             ＝  1.5秒",
                            "        [ 7] 先端処理                   ＝  オート",
                            "",
                            "    [13] 初期化",
                            "    [14] 初期設定",
                            "        [ 1] 言語                       ＝  日本語",
                            "        [ 2] 温度                       ＝  Fahrenheit[F]",
                            "        [ 3] 長さ                       ＝  inch",
                            "        [ 4] IP　アドレス               ＝   10.  0.  0.  5",
                            "        [ 5] サブネットマスク           ＝  255.255.255.  0",
                            "        [ 6] ゲートウェイ               ＝   10.  0.  0.  1",
                            "        [ 7] 警告ブザー                 ＝  オン",
                            "        [ 8] ＬＥＤ　ライト             ＝  オフ",
                            "",
                            "[ 5] ロール紙残量管理",
                            "    [ 1] 印刷",
                            "    [ 2] 簡易印刷",
                            "    [ 3] 読み取り",
                            "    [ 4] ロール紙長さ設定               ＝  ロール紙２(長さ  ＝  51m / 印刷停止  ＝  オン / "
                            "ニアエンド  ＝  5m)",
                            "    [ 5] 自動読み取り設定               ＝  オン",
                            "    [ 6] 自動印刷設定                   ＝  オフ",
                            "",
                            "[ 6] プリンタ情報",
                            "    [ 1] プリンタステータス",
                            "        [ 1] インクステータス           ＝  unsupported",
                            "        [ 2] 寿命確認",
                            "             ヘッド                     ：          90%",
                            "             ポンプ                     ：          50%",
                            "             CRモータ                   ：          80% (Now : 920,000 / Total : 1,234,567)",
                            "             PFモータ                   ：          90% (Now : 210,000,000 / Total : none)",
                            "",
                            "             ワイピング                 ：         512回",
                            "             クリーニング               ：           0回",
                            "",
                            "        [ 3] ジョブ　ステータス",
                            "        [ 4] 累積印刷面積               ：  Informationを参照",
                            "",
                            "    [ 2] システム情報",
                            "        [ 1] バージョン               　：  Informationを参照",
                            "        [ 2] モデル       　       　 　：  Informationを参照",
                            "        [ 3] シリアルＮｏ．             ：  Informationを参照",
                            "        [ 4] インク種類              　 ：  Informationを参照",
                        }));
    // The page's dispatch lists the same lines.
    const TLines direct = f.page.SetupMemo.Lines();
    // The lines to compare with were copied out above, so clearing the memo leaves them intact.
    // What is compared next can then come from the dispatch alone.
    f.page.SetupMemo.Clear();
    // The dispatch gets SETUP_MODE_OPENED while List passes SETUP_MODE_RECEIVED, so the test also
    // holds the listing to be the same in both modes.
    EXPECT_TRUE(f.page.ListUpMenuSetup(SETUP_MODE_OPENED));
    EXPECT_EQ(f.page.SetupMemo.Lines(), direct);
}

// The note, the head height, the current media type, Maintenance and Test Print.
TEST(MenuSetupFamily4, FrameMaintenanceAndTestPrint)
{
    // Matches the first entry at this depth, which is Standby Mode. The nozzle menu has a "[ 1]"
    // at the same depth further down.
    const std::string standby = "            [ 1] ";
    // The version is appended per case. Record 400 is given a different version from the expected
    // one, "2.05" for code 4 and "1.00" for code 5, so a note built from that record would fail.
    const std::string notePrefix = "The following information is based on specifications as of F/W v";
    // A head height past the table reads "unknown", but one stored in 2 bytes instead of 4 reads
    // "unsupported", just like a missing record. Other names past their table show the bare
    // number, as 5 does for the standby type. With ink type 35 and its own records dropped, the
    // values of the other types are not used in their place. Media type 0 with a name in record
    // 31000 opens the Media Type section. The auto nozzle check vanishes unless record 900 is 1,
    // and has its two sub-lines just when 30600 is 1.
    const TLinesCase cases[] = {
        // The note names a fixed version, whatever firmware the set holds.
        {"English", 4, {Text(400, "2.05", 6)}, {}, "The", {notePrefix + "1.00"}},
        {"English", 5, {Text(400, "1.00", 6)}, {}, "The", {notePrefix + "2.00"}},
        {"Japanese", 4, {}, {}, "以下", {"以下の内容は F/W v1.00 時点の仕様に基づいています。"}},
        {"Japanese", 5, {}, {}, "以下", {"以下の内容は F/W v2.00 時点の仕様に基づいています。"}},
        {"Korean", 5, {}, {}, "The", {notePrefix + "2.00"}},
        {"English", 4, {Number(10058, 0, 4)}, {}, "Head", {"Head Height                             = Low1"}},
        {"English", 4, {Number(10058, 3, 4)}, {}, "Head", {"Head Height                             = High"}},
        {"English", 4, {Number(10058, 4, 4)}, {}, "Head", {"Head Height                             = unknown"}},
        {"English", 4, {Number(10058, 0xFFFFFFFF, 4)}, {}, "Head",
         {"Head Height                             = unknown"}},
        {"English", 4, {Number(10058, 1, 2)}, {}, "Head", {"Head Height                             = unsupported"}},
        {"Japanese", 4, {Number(10058, 2, 4)}, {}, "ヘッド", {"ヘッド高さ                              ＝  Mid"}},
        // The current media type's section stands under the header.
        {"English", 4, {Number(30500, 0, 1), Text(31000, "PVC", 11)}, {}, "<Main",
         {"<Main Information>", "[ 1] Media Type                         = PVC", "    [ 1] Adjust Print"}},
        // Ink types 35 and 38 read their own interval and sleep cleaning;
        // any other type, or none, the others.
        {"English", 4, {Number(30526, 35, 1)}, {}, standby,
         {standby + "Standby Mode", k17 + "Type                   = Spitting", k17 + "Interval               = 60min"}},
        {"English", 4, {Number(30526, 38, 1)}, {}, k13 + "Cleaning",
         {k13 + "Cleaning Type              = Long", k13 + "Cleaning Timer             = 12h"}},
        {"English", 4, {Number(30526, 0, 1)}, {}, standby,
         {standby + "Standby Mode", k17 + "Type                   = Spitting", k17 + "Interval               = 30min"}},
        {"English", 4, {}, {30526}, k13 + "Cleaning",
         {k13 + "Cleaning Type              = Short", k13 + "Cleaning Timer             = 7day"}},
        {"English", 4, {Number(30526, 35, 1)}, {30607, 34008, 34009}, k13 + "Cleaning",
         {k13 + "Cleaning Type              = ", k13 + "Cleaning Timer             = unknown"}},
        {"Japanese", 4, {Number(30552, 4, 1), Number(30579, 60, 2)}, {}, k17,
         {k17 + "種類                   ＝  フラッシング", k17 + "間隔                   ＝  60分"}},
        {"English", 4, {Number(30552, 0, 1)}, {}, k17, {k17 + "Type                   = Short   "}},
        {"English", 4, {Number(30552, 5, 1)}, {}, k17, {k17 + "Type                   = 5"}},
        // The auto nozzle check by records 900 and 30600.
        {"English", 4, {}, {900}, "            [ 2] Nozzle",
         {"            [ 2] Nozzle Area Select     = Nozzle F", "", "", "    [ 6] Sleep Mode"}},
        {"English", 4, {Number(900, 0, 1)}, {}, "            [ 2] Nozzle",
         {"            [ 2] Nozzle Area Select     = Nozzle F", "", "", "    [ 6] Sleep Mode"}},
        {"English", 4, {Number(30600, 0, 1)}, {}, "            [ 2] Nozzle",
         {"            [ 2] Nozzle Area Select     = Nozzle F", "", "        [ 3] Auto Nozzle Check          = Off", "",
          "    [ 6] Sleep Mode"}},
        {"English", 4, {}, {30600}, "        [ 3]",
         {"        [ 3] Auto Nozzle Check          = ", "", "    [ 6] Sleep Mode"}},
        {"English", 4, {}, {}, "        [ 3]",
         {"        [ 3] Auto Nozzle Check          = On", "            [ 1] Number of print jobs   = 12cnt",
          "            [ 2] Select Nozzle          = On", "", "    [ 6] Sleep Mode"}},
        {"English", 4, {Number(30594, 0, 1)}, {}, "            [ 1] Number",
         {"            [ 1] Number of print jobs   = Off"}},
        {"Japanese", 4, {Number(30594, 0, 1)}, {}, "            [ 1] ジョブ",
         {"            [ 1] ジョブ回数             ＝  オフ"}},
        {"English", 4, {}, {30594, 30599}, "            [ 1] Number",
         {"            [ 1] Number of print jobs   = ", "            [ 2] Select Nozzle          = "}},
        // The cleaning timer: entry 7 is empty, a missing record unknown.
        {"English", 4, {Number(34000, 0, 1)}, {}, k13 + "Cleaning Timer", {k13 + "Cleaning Timer             = 7day"}},
        {"English", 4, {Number(34000, 7, 1)}, {}, k13 + "Cleaning Timer", {k13 + "Cleaning Timer             = "}},
        {"English", 4, {Number(34000, 8, 1)}, {}, k13 + "Cleaning Timer", {k13 + "Cleaning Timer             = 12h"}},
        {"English", 4, {Number(34000, 9, 1)}, {}, k13 + "Cleaning Timer", {k13 + "Cleaning Timer             = 9"}},
        {"English", 4, {}, {34000}, k13 + "Cleaning Timer", {k13 + "Cleaning Timer             = unknown"}},
        {"Japanese", 4, {Number(34000, 7, 1)}, {}, k13 + "クリーニングタイマー",
         {k13 + "クリーニングタイマー       ＝  "}},
        {"English", 4, {}, {}, "        [ 2] Auto", {"        [ 2] Auto Sleep Timer           = 4h"}},
        // Media Adjustment names the current user type from 1.
        {"English", 4, {Number(30500, 2, 1)}, {}, "    [ 3] Media",
         {"    [ 3] Media Adjustment               = Type3"}},
        {"English", 4, {}, {30500}, "<Main",
         {"<Main Information>", "", "[ 2] Maintenance"}},
        {"English", 4, {}, {30500}, "    [ 3] Media", {"    [ 3] Media Adjustment               = "}},
    };
    // Ink type 0 with every variant's records present.
    ExpectCases(cases, {Number(30526, 0, 1), Number(30552, 4, 1), Number(30579, 30, 2), Number(30607, 60, 2),
                        Number(34001, 0, 1), Number(34008, 2, 1), Number(34000, 0, 1), Number(34009, 8, 1),
                        Number(30539, 6, 1), Number(900, 1, 1), Number(30600, 1, 1), Number(30594, 12, 1),
                        Number(30599, 1, 1), Number(34002, 3, 1)});
}

// Checks how single values of the Setup section are put together: units, signs, names outside
// their table, and details in brackets that depend on another record.
TEST(MenuSetupFamily4, SetupValues)
{
    // The timer is shown in seconds up to 299 and in whole minutes from 300, rounded down: 359 /
    // 60 gives 5 and 360 / 60 gives 6. Record 30506 decides whether there is a value at all.
    // Without it the line stays empty even if the timer is present, while a missing timer leaves
    // its brackets with nothing after the sign. Record 30532 adds the width to "Take Up-" and is
    // ignored for the other modes.
    const std::string output = "    [ 3] Output Mode                    = ";
    // A missing cut pressure drops the whole bracket, unlike the ink dry timer, which keeps its
    // label. A missing cut method leaves the line empty although the pressure is there.
    const std::string cut = "    [ 4] Method of Cut                  = ";
    // Just 1 and 2 have names. 0 and 3 read "unknown" instead of showing their number, and the
    // word stays in English in the Japanese listing.
    const std::string heater = "    [ 7] Heater Ctrl                    = ";
    // The record is a signed 4-byte count of tenths. 0xFFFFFFF6 is -10 and reads -1.0mm.
    // 0xFFFFFFFB is -5 and must read -0.5mm, where a plain integer division by 10 would give 0 and
    // lose the sign. 0x100 is 256 and reads 25.6mm, which shows that more than the lowest byte is
    // used.
    const std::string feed = "    [10] Start Feed                     = ";
    // This 4-byte record is unsigned, in contrast to the start feed: 0xFFFFFFFF has to read
    // 4294967295 and not -1.
    const std::string width = "    [ 2] Media Width                    = ";
    // With 0 the line is just "Off" and the pass count is left out even when its record is
    // present. With 1 the bracket is shown, with an empty count if record 30502 is missing.
    const std::string spitting = "        [ 1] Spitting                   = ";
    // Boundary values stand next to each other, such as 299 and 300 for the timer, so that a
    // shifted limit fails on one side. The address case needs each part padded to three places,
    // which puts a space before the 10. Multi Strike is checked in both languages because its unit
    // changes from cnt to 回, while mm stays the same.
    const TLinesCase cases[] = {
        {"English", 4, {Number(30506, 2, 1), Number(30507, 299, 2)}, {}, output,
         {output + "Auto Cut(InkDryTimer = 299sec)"}},
        {"English", 4, {Number(30506, 2, 1), Number(30507, 300, 2)}, {}, output,
         {output + "Auto Cut(InkDryTimer = 5min)"}},
        {"English", 4, {Number(30506, 2, 1), Number(30507, 359, 2)}, {}, output,
         {output + "Auto Cut(InkDryTimer = 5min)"}},
        {"English", 4, {Number(30506, 2, 1), Number(30507, 360, 2)}, {}, output,
         {output + "Auto Cut(InkDryTimer = 6min)"}},
        {"Japanese", 4, {Number(30506, 0, 1), Number(30507, 299, 2)}, {}, "    [ 3] 排紙",
         {"    [ 3] 排紙モード                     ＝  オフ(インク乾燥時間  ＝  299秒)"}},
        {"English", 4, {Number(30506, 1, 1), Number(30532, 1, 1), Number(30507, 45, 2)}, {}, output,
         {output + "Take Up-Narrow(InkDryTimer = 45sec)"}},
        {"English", 4, {Number(30506, 1, 1), Number(30507, 45, 2)}, {30532}, output,
         {output + "Take Up-(InkDryTimer = 45sec)"}},
        {"English", 4, {Number(30506, 0, 1), Number(30532, 1, 1)}, {30507}, output, {output + "Off(InkDryTimer = )"}},
        {"English", 4, {Number(30506, 2, 1), Number(30532, 1, 1), Number(30507, 45, 2)}, {}, output,
         {output + "Auto Cut(InkDryTimer = 45sec)"}},
        {"English", 4, {Number(30532, 1, 1), Number(30507, 45, 2)}, {30506}, output, {output}},
        {"English", 4, {Number(30508, 0, 1), Number(30530, 0, 1)}, {}, cut,
         {cut + "SingleCut-2steps(CutPressure = Low)"}},
        {"English", 4, {Number(30508, 2, 1)}, {30530}, cut, {cut + "DoubleCut-2steps"}},
        {"English", 4, {Number(30530, 0, 1)}, {30508}, cut, {cut}},
        {"English", 4, {Number(30501, 0, 1), Number(30502, 5, 4)}, {}, spitting, {spitting + "Off"}},
        {"English", 4, {Number(30501, 1, 1)}, {30502}, spitting, {spitting + "On(Pass Count = )"}},
        {"English", 4, {Number(30501, 1, 1), Number(30502, 5, 4)}, {}, spitting, {spitting + "On(Pass Count = 5cnt)"}},
        {"English", 4, {Number(30531, 0xFFFFFFF6, 4)}, {}, feed, {feed + "-1.0mm"}},
        {"English", 4, {Number(30531, 0xFFFFFFFB, 4)}, {}, feed, {feed + "-0.5mm"}},
        {"English", 4, {Number(30531, 0, 4)}, {}, feed, {feed + "0.0mm"}},
        {"English", 4, {Number(30531, 0x100, 4)}, {}, feed, {feed + "25.6mm"}},
        {"English", 4, {Number(30505, 0xFFFFFFFF, 4)}, {}, width, {width + "4294967295mm"}},
        {"English", 4, {Number(30505, 1626, 4)}, {}, width, {width + "1626mm"}},
        {"Japanese", 4, {Number(30505, 1626, 4)}, {}, "    [ 2] メディア",
         {"    [ 2] メディア幅                     ＝  1626mm"}},
        {"English", 4, {Number(30529, 0, 1)}, {}, heater, {heater + "unknown"}},
        {"English", 4, {Number(30529, 1, 1)}, {}, heater, {heater + "Fixer"}},
        {"English", 4, {Number(30529, 2, 1)}, {}, heater, {heater + "Normal"}},
        {"English", 4, {Number(30529, 3, 1)}, {}, heater, {heater + "unknown"}},
        {"Japanese", 4, {Number(30529, 3, 1)}, {}, "    [ 7]", {"    [ 7] ヒーターコントロール           ＝  unknown"}},
        {"Japanese", 4, {Number(30529, 2, 1)}, {}, "    [ 7]", {"    [ 7] ヒーターコントロール           ＝  通常"}},
        {"English", 4, {Number(30550, 0, 1)}, {}, "        [ 7]", {"        [ 7] Front Interlace            = Auto"}},
        {"English", 4, {Number(30586, 2, 1)}, {}, "        [ 8]", {"        [ 8] LED Light                  = Off"}},
        {"Japanese", 4, {Number(30586, 0, 1)}, {}, "        [ 8]", {"        [ 8] ＬＥＤ　ライト             ＝  オート"}},
        {"English", 4, {Number(30522, 0x0A000005, 4)}, {}, "        [ 4] IP",
         {"        [ 4] IP Address                 =  10.  0.  0.  5"}},
        {"English", 4, {Number(30512, 2, 2)}, {}, "        [ 5]", {"        [ 5] Multi Strike               = 2cnt"}},
        {"Japanese", 4, {Number(30512, 2, 2)}, {}, "        [ 5]", {"        [ 5] 重ね描き回数               ＝  2回"}},
        {"English", 4, {Number(30513, 0, 2)}, {}, "        [ 6]", {"        [ 6] Pass Wait                  = 0.0sec"}},
        {"English", 4, {Number(30504, 6, 1)}, {}, "    [ 1] Media", {"    [ 1] Media Initial                  = 6"}},
        {"English", 4, {Number(35000, 7, 1), Number(35001, 0, 1), Number(35002, 0, 1)}, {}, "        [ 1] Lang",
         {"        [ 1] Language                   = German", "        [ 2] Temperature                = Celsius[C]",
          "        [ 3] Length                     = mm"}},
    };
    // No base is passed, so the ids that a case drops are absent to begin with. Listing them
    // states which missing record the case is about.
    ExpectCases(cases);
}

// The Setup section reads the same for both codes, and numbers its first
// level across the empty line after Print preferences.
TEST(MenuSetupFamily4, SetupAlikeForBothCodes)
{
    // Index 0 holds the section of code 4 and index 1 that of code 5.
    TLines setups[2];
    for (int code : {4, 5}) {
        // The language and the records are the same in both rounds, which leaves the code as the
        // one difference.
        TFamily4Fixture f("English", code);
        f.Edit(FullSet(), {});
        // The section is cut out because the whole listings cannot be equal: their notes name
        // different versions.
        setups[code - 4] = LinesBetween(f.List(), "[ 4] Setup", "[ 5] Roll Length Manage");
    }
    // Counts the heading, 14 first-level entries, 7 lines under Print preferences, 8 under Initial
    // Settings and 2 empty lines, 32 in all. Without this check, two empty results would compare
    // equal below and the test would prove nothing.
    EXPECT_EQ(setups[0].size(), 32u);
    EXPECT_EQ(setups[0], setups[1]);
}

// Checks the arithmetic behind the roll lengths and the remaining life, and what is shown when a
// part of it has no record.
TEST(MenuSetupFamily4, RollLengthAndPrinterInformation)
{
    // The length is rounded to the nearest metre, the near end is cut down: 499 gives 0m and 500
    // gives 1m, but a near end of 999 gives 0m. A near end of exactly 0 reads "Off" instead. The
    // near end is listed just when the print stop is 1. With 0, 2 or a missing print stop it is
    // left out, even where its record is present.
    const std::string roll = "    [ 4] Roll Length                    = ";
    // The percentage follows seven spaces and is itself right-aligned in three places, so 100, 90
    // and 0 end in one column. Longer negative numbers push the percent sign to the right.
    const std::string head = "             Head                       : ";
    // The expected values fit a life of 23,040: that count leaves 0% and 46,080, twice as much,
    // leaves -100%. The result is not clamped at 0.
    const std::string pump = "             Pump                       : ";
    // The values fit a life of 4,600,000: 30,000,000 is 652% of it, which leaves -552%. A count of
    // 1,234 is far below one percent and still reads 100%. Without record 10023 the whole value is
    // "unknown", while a missing total in 482 just turns that part into "none".
    const std::string cr = "             CR Motor                   : ";
    // Record 10024 must have 8 bytes. The case that stores it in 4 reads "unknown" although its
    // value is small enough, whereas the CR Motor count is a 4-byte record.
    const std::string pf = "             PF Motor                   : ";
    // The count is right-aligned in ten places, just enough for the largest 4-byte value,
    // 4294967295, which is expected without any padding.
    const std::string wiping = "             Wiping                     : ";
    // These cases run over a base of zero counters, so a line reads 100% or 0 unless the case
    // changes it. Dropping one id then shows what that single missing record does.
    const TLinesCase cases[] = {
        {"English", 4, {}, {30518}, roll, {roll + "unknown"}},
        {"English", 4, {Number(30518, 0, 1)}, {}, roll, {roll + "Off"}},
        {"Japanese", 4, {Number(30518, 0, 1)}, {}, "    [ 4] ロール", {"    [ 4] ロール紙長さ設定               ＝  オフ"}},
        // Only rolls 1 to 3 have their details; a selection past them shows its number.
        {"English", 4, {Number(30518, 4, 1)}, {}, roll, {roll + "4"}},
        {"English", 4, {Number(30518, 3, 1), Number(30521, 12000, 4), Number(30535, 0, 1), Number(30538, 5000, 4)}, {},
         roll, {roll + "Roll3(Length = 12m / PrintStop = Off)"}},
        {"English", 4, {Number(30518, 1, 1), Number(30519, 0, 4), Number(30533, 0, 1)}, {}, roll,
         {roll + "Roll1(Length = 0m / PrintStop = Off)"}},
        {"English", 4, {Number(30518, 1, 1), Number(30519, 499, 4), Number(30533, 0, 1)}, {}, roll,
         {roll + "Roll1(Length = 0m / PrintStop = Off)"}},
        {"English", 4, {Number(30518, 1, 1), Number(30519, 500, 4), Number(30533, 0, 1)}, {}, roll,
         {roll + "Roll1(Length = 1m / PrintStop = Off)"}},
        {"English", 4, {Number(30518, 2, 1), Number(30520, 50500, 4), Number(30534, 1, 1), Number(30537, 999, 4)}, {},
         roll, {roll + "Roll2(Length = 51m / PrintStop = On / NearEnd = 0m)"}},
        {"English", 4, {Number(30518, 2, 1), Number(30520, 50500, 4), Number(30534, 1, 1), Number(30537, 0, 4)}, {},
         roll, {roll + "Roll2(Length = 51m / PrintStop = On / NearEnd = Off)"}},
        {"English", 4, {Number(30518, 2, 1), Number(30534, 1, 1)}, {30520, 30537}, roll,
         {roll + "Roll2(Length = unknown / PrintStop = On / NearEnd = unknown)"}},
        {"English", 4, {Number(30518, 2, 1), Number(30520, 1000, 4), Number(30537, 5000, 4)}, {30534}, roll,
         {roll + "Roll2(Length = 1m / PrintStop = unknown)", "    [ 5] Auto Scan                      = "}},
        {"English", 4, {Number(30518, 2, 1), Number(30520, 1000, 4), Number(30534, 2, 1)}, {}, roll,
         {roll + "Roll2(Length = 1m / PrintStop = 2)"}},
        {"Japanese", 4, {Number(30518, 3, 1), Number(30521, 12000, 4), Number(30535, 0, 1)}, {}, "    [ 4] ロール",
         {"    [ 4] ロール紙長さ設定               ＝  ロール紙３(長さ  ＝  12m / 印刷停止  ＝  オフ)"}},
        {"English", 4, {Number(30590, 1, 1), Number(30606, 0, 1)}, {}, "    [ 5] Auto",
         {"    [ 5] Auto Scan                      = On", "    [ 6] Auto Print                     = Off"}},
        // Life: the largest head counter over 400; counters past a part's life go negative.
        {"English", 4, {}, {}, head, {head + "       100%"}},
        {"English", 4, {Number(14004, 240000000000, 8)}, {}, head, {head + "        90%"}},
        {"English", 4, {}, {12005}, head, {head + "unknown"}},
        {"English", 4, {Number(10077, 23040, 4)}, {}, pump, {pump + "         0%"}},
        {"English", 4, {Number(10077, 46080, 4)}, {}, pump, {pump + "       -100%"}},
        // Counts of 2^31 and more read unsigned.
        {"English", 4, {Number(10077, 0xFFFFFFFF, 4)}, {}, pump, {pump + "       -18641251%"}},
        {"English", 4, {}, {}, cr, {cr + "       100% (Now : 0 / Total : 0)"}},
        {"English", 4, {Number(10023, 30000000, 4)}, {}, cr, {cr + "       -552% (Now : 30,000,000 / Total : 0)"}},
        {"English", 4, {Number(10023, 0x80000000, 4)}, {}, cr,
         {cr + "       -46584% (Now : 2,147,483,648 / Total : 0)"}},
        {"English", 4, {Number(10023, 1234, 4)}, {482}, cr, {cr + "       100% (Now : 1,234 / Total : none)"}},
        {"English", 4, {}, {10023}, cr, {cr + "unknown"}},
        {"English", 4, {Number(10024, 2100000000, 8)}, {484}, pf,
         {pf + "         0% (Now : 2,100,000,000 / Total : none)"}},
        {"English", 4, {Number(10024, 5, 4)}, {}, pf, {pf + "unknown"}},
        {"English", 4, {Number(11001, 4294967295, 4)}, {}, wiping, {wiping + "4294967295cnt"}},
        {"English", 4, {Number(11001, 0, 4)}, {}, wiping, {wiping + "         0cnt"}},
        {"Japanese", 4, {Number(11001, 0, 4)}, {}, k13 + "ワイピング", {k13 + "ワイピング                 ：           0回"}},
        {"English", 4, {}, {11001}, wiping, {wiping + "unknown"}},
    };
    // Every counter read, all 0.
    std::vector<TParamRecord> zero = {Number(10077, 0, 4), Number(10023, 0, 4), Number(482, 0, 8),
                                      Number(10024, 0, 8), Number(484, 0, 8),   Number(11001, 0, 4),
                                      Number(11003, 0, 4)};
    // The head life reads "unknown" if any of its counters is missing, so all eight are needed
    // before a case can raise or drop one of them.
    AddHeadCounters(zero);
    // The base has no roll records. A roll case must therefore bring the selection and the details
    // that it expects to see.
    ExpectCases(cases, zero);
}

// Every separator of a value line stands in one column: 42 columns before
// the value in English, 44 in Japanese (a full-width character taking two),
// and every Japanese line encodes in the code page.
TEST(MenuSetupFamily4, SeparatorsLineUp)
{
    // Both languages are checked with the same records, as the labels differ in length and are
    // padded separately.
    for (const char* language : {"English", "Japanese"}) {
        TFamily4Fixture f(language);
        f.Edit(FullSet(), {});
        // Wrapping the pointer in a string makes this a comparison of the text and not of two
        // addresses.
        const bool japanese = std::string(language) == "Japanese";
        // In Japanese the sign takes two columns and the two spaces after it two more, against two
        // columns in all for English. Labels thus end at column 40 in both languages, which gives
        // 44 and 42.
        const std::string equals = japanese ? "＝  " : "= ";
        // Has the same number of bytes as the equals form of its language, and the width check
        // below depends on that.
        const std::string colon = japanese ? "：  " : ": ";
        size_t values = 0;
        for (const std::string& line : f.List()) {
            std::string bytes;
            // Run for every line, headings and empty ones included, since those have to be
            // encodable too.
            EXPECT_TRUE(Utf8ToCp932(line, bytes)) << line;
            // npos is the largest size_t, so the smaller of the two results is the separator that
            // was found, or the first one if both were. Separators inside a value, as in "(Now :
            // 920,000", come later in the line and do not matter.
            const size_t separator = std::min(line.find(equals), line.find(colon));
            // Headings, empty lines and entries without a value have no column to check.
            if (separator == std::string::npos)
                continue;
            ++values;
            // The cut includes the separator. Using the size of equals is right for a colon as
            // well, since the two have the same byte length. The width is measured in columns,
            // because a full-width character takes three bytes in UTF-8 but two columns.
            EXPECT_EQ(Cp932Width(line.substr(0, separator + equals.size())), japanese ? 44u : 42u) << line;
        }
        // Guards against a check that passes by skipping lines. If a separator changed its form,
        // its lines would be passed over above without a failure, and the count would fall below
        // 54. A value line added to or removed from the listing has to be counted here as well.
        EXPECT_EQ(values, 54u) << language;
    }
}

}  // namespace MenuSetupFamily4Test
