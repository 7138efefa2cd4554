/*
 * Checks the text listing produced for code 16 by filling a page fixture with numbered records,
 * running the list and comparing lines to the character. With no records the fixture yields the
 * empty list, so a case shows just the effect of the records it adds. List() writes the lines and
 * Has() and Between() then look into them, so List() has to run again after each Set() or Edit().
 * Table tests build a new fixture per case to keep records from leaking between cases. Between()
 * includes its first line and stops before its second.
 */
#include "SetupPageFixture.h"
#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MenuSetupFamily16Test {

// The listing of the real code-16 row over the records, in English or Japanese.
struct TFamily16Fixture : TFamilyListFixture {
    // Builder, code and model name are fixed here; the language is the one thing a test can
    // choose, and English applies when none is given.
    explicit TFamily16Fixture(const char* language = "English")
        : TFamilyListFixture(ListUpMenuFamily16, 16, "IWL-7593HG", language)
    {
    }
};

// The list expected with no records at all, blank lines included. Most value lines stop right
// after their separator, but the head height, the heads and the C Pumps read "unknown", and the
// motors still print their "Now" and "Total" parts with "none". Setup starts at [ 2] because
// number 1 belongs to the user type, which is absent here. The Initial Settings lines come from a
// shared constant, spliced in by Join() between the two literal parts.
const TLines kEmptySet = Join({{
    "<Sub Information>",
    "Head Height                             = unknown",
    "",
    "[ 1] Setup",
    "",
    "    [ 2] Advanced Settings",
    "        [ 1] Side Margin                = ",
    "        [ 2] Media Initial              = ",
    "        [ 3] Media Width                = ",
    "        [ 4] Output Mode                = ",
    "        [ 5] Origin",
    "        [ 6] Start Feed                 = ",
    "        [ 7] FrontInterlace             = ",
    "        [ 8] Multi Strike               = ",
    "        [ 9] Pass Wait                  = ",
    "        [10] Head Travel                = ",
    "        [11] Method of Cut              = ",
    "        [12] Slant Check                = ",
    "        [13] Spitting                   = ",
    "        [14] Auto Cleaning",
    "            [ 1] Standby Mode           = ",
    "            [ 2] Before Print           = ",
    "            [ 3] Accum. Print Time      = ",
    "",
    "        [15] Color Maintenance          = ",
    "        [16] Head Select                = ",
    "        [17] Select Nozzle",
    "            [ 1] Print",
    "            [ 2] Nozzle Area Select     = ",
    "",
    "        [18] Header Dump                = ",
    ""},
    kBilingualInitialSettings,
    {
    "[ 2] Test Print",
    "[ 3] Maintenance",
    "    [ 1] Cleaning",
    "    [ 2] CR Maintenance",
    "    [ 3] Ink Discharge",
    "    [ 4] Plug Life",
    "        [ 1] Confirm",
    "",
    "        [ 2] Initialization",
    "",
    "    [ 5] Soak Cleaning",
    "    [ 6] Daily Maintenance",
    "",
    "[ 4] Printer Status",
    "    [ 1] Ink",
    "",
    "    [ 2] Life Times",
    "         Head1                          : unknown",
    "         Head2                          : unknown",
    "         CR Motor                       :  (Now : none / Total : none)",
    "         PF Motor                       :  (Now : none / Total : none)",
    "         Pump1                          : ",
    "         Pump2                          : ",
    "         C Pump1                        : unknown",
    "         C Pump2                        : unknown",
    "         UV Lamp L                      : ",
    "         UV Lamp R                      : ",
    "",
    "         Wiping1                        : ",
    "         Wiping2                        : ",
    "         Cleaning1                      : ",
    "         Cleaning2                      : ",
    "",
    "    [ 3] Job Status",
    "    [ 4] Total Print Area",
    "    [ 5] Ink expiration                 unsupported",
    "",
    "[ 5] System Info.",
    "[ 6] Roll Length Manage",
    "          [ 1]: Print",
    "          [ 2]: Simple Print",
    "          [ 3]: Scan",
    "          [ 4]: Roll Length             = ",
    "          [ 5]: Auto Scan               = ",
    "          [ 6]: Auto Print              = ",
    "",
    "[ 7] Media Adjustment",
    "[ 8] Sleep Mode",
    "    [ 1] Start",
    "    [ 2] Auto Cleaning",
    "         CleaningType                   = ",
    "         CleaningInterval               = ",
}});

TEST(MenuSetupFamily16, EmptySetOnTheRealRow)
{
    TFamily16Fixture f;
    EXPECT_EQ(f.List(), kEmptySet);
    // Set to a nonzero value first, so that the zero checked at the end must have been written by
    // ListUpMenuSetup().
    f.page.RotaryFlag = 1;
    // Emptied so that the comparison below sees the lines of the second run alone.
    f.page.SetupMemo.Clear();
    EXPECT_TRUE(f.page.ListUpMenuSetup(SETUP_MODE_RECEIVED));
    EXPECT_EQ(f.page.SetupMemo.Lines(), kEmptySet);
    EXPECT_EQ(f.page.RotaryFlag, 0);
}

// The Advanced Settings number what they write: the layer lines need one
// strike and colour 6 or 61446, the white maintenance colour 5, 6 or 61446
// (the value whole), the nozzle check a record 900 that starts with 1.
TEST(MenuSetupFamily16, AdvancedSettingsNumberWhatTheyWrite)
{
    struct TCase {
        std::vector<TParamRecord> records;
        // Whether the "Layer Multi Strike" heading is listed. It is kept apart from the tail
        // because the white item can appear without the layer lines.
        bool layers;
        TLines tail;  // from the Color Maintenance line's number on
    };
    const TLines plain = {"        [15] Color Maintenance          = ", "        [16] Head Select                = ",
                          "        [17] Select Nozzle", "        [18] Header Dump                = "};
    // White Maintenance takes number 15 and moves all later items up by one, so Header Dump goes
    // from 18 to 19.
    const TLines white = {"        [15] White Maintenance          = ", "        [16] Color Maintenance          = ",
                          "        [17] Head Select                = ", "        [18] Select Nozzle",
                          "        [19] Header Dump                = "};
    // The third argument of Number() is the record's size in bytes. In hexadecimal 61446 is F006
    // and 22 is 16: both end in the digit 6, yet 22 gives the plain tail, so masking the colour
    // down to its low digit would break that case. Two strikes, or no strike record, drop the
    // layer lines but keep the white item. For record 900 the first byte counts: {1, 0, 0, 0} adds
    // the nozzle check, while {0, 0, 0, 1}, which is 1 as a big-endian number, does not.
    const TCase cases[] = {
        {{Number(10064, 6, 4), Number(30512, 1, 2)}, true, white},
        {{Number(10064, 61446, 4), Number(30512, 1, 2)}, true, white},
        {{Number(10064, 5, 4), Number(30512, 1, 2)}, false, white},
        {{Number(10064, 22, 4), Number(30512, 1, 2)}, false, plain},
        {{Number(10064, 6, 4), Number(30512, 2, 2)}, false, white},
        {{Number(10064, 6, 4)}, false, white},
        {{{900, {1, 0, 0, 0}}},
         false,
         {"        [15] Color Maintenance          = ", "        [16] Head Select                = ",
          "        [17] Select Nozzle", "        [18] AutoNozzleCheck            = ",
          "        [19] Header Dump                = "}},
        {{{900, {0, 0, 0, 1}}}, false, plain},
    };
    for (const TCase& c : cases) {
        TFamily16Fixture f;
        f.Edit(c.records, {});
        TLines numbered;
        // Keeps items 15 to 19 of the Advanced Settings. Eight spaces and "[1" fix the level and
        // the first digit, which leaves out deeper items and single-digit ones, whose bracket is
        // followed by a space. The two digits at positions 9 and 10 are then compared as text with
        // "14". An item numbered 20 or more would be missed here.
        for (const std::string& line : f.List())
            if (line.rfind("        [1", 0) == 0 && line.compare(9, 2, "14") > 0)
                numbered.push_back(line);
        EXPECT_EQ(numbered, c.tail) << c.records.size();
        EXPECT_EQ(f.Has("            Layer Multi Strike"), c.layers) << c.records.size();
    }

    TFamily16Fixture f;
    f.Edit({{900, {1, 0, 0, 0}}, Number(30600, 0, 1)}, {});
    f.List();
    // Switched off, the check is a single line: no sub-items and no blank line before Header Dump.
    EXPECT_EQ(f.Between("        [18] AutoNozzleCheck            = Off", "    [ 3] Initial Settings"),
              (TLines{"        [18] AutoNozzleCheck            = Off", "        [19] Header Dump                = ", ""}));
    // The same fixture goes on, so record 900 still stands. Switched on, the check gains two
    // sub-items and a closing blank line, and the job count stays empty because its record is not
    // in the set.
    f.Set(Number(30600, 1, 1));
    f.Set(Number(30599, 1, 1));
    f.List();
    EXPECT_EQ(f.Between("        [18] AutoNozzleCheck            = On", "    [ 3] Initial Settings"),
              (TLines{"        [18] AutoNozzleCheck            = On", "            [ 1] Number of print job    = ",
                      "            [ 2] Select Nozzle          = On", "", "        [19] Header Dump                = ",
                      ""}));
}

TEST(MenuSetupFamily16, ValuesInBothLanguages)
{
    struct TCase {
        // The sole records in the set. Several cases come in pairs with and without a second
        // record, to show that its bracketed part vanishes when the record is missing, as with the
        // page gap and the cut pressure.
        std::vector<TParamRecord> records;
        const char* english;
        const char* japanese;
    };
    // Record 30531 is a signed big-endian count of tenths: FFFFFFF1 is -15, hence -1.5mm, and
    // 80000000 is the lowest 32-bit value. Wear figures are what is left of 100 percent and may go
    // below zero: 529200 is one and a half times a life of 352800, so 100 - 150 = -50%. For the CR
    // motor 30,000,000 over 4,600,000 is 652%, giving -552%. Some values suppress others: Auto Cut
    // shows no page gap although 30532 is there, and standby type 3 reads Off although an interval
    // of 10 is set.
    const TCase cases[] = {
        {{Number(10058, 2, 4)}, "Head Height                             = High",
         "ヘッド高さ                              ＝  High"},
        {{Number(10058, 3, 4)}, "Head Height                             = unknown",
         "ヘッド高さ                              ＝  unknown"},
        {{Number(30503, 5, 4)}, "        [ 1] Side Margin                = 5mm", "        [ 1] サイドマージン             ＝  5mm"},
        {{Number(30504, 1, 1)}, "        [ 2] Media Initial              = Top&Width",
         "        [ 2] メディア検出               ＝  Top&Width"},
        {{Number(30506, 1, 1), Number(30532, 0, 1)}, "        [ 4] Output Mode                = Take Up(Page Gap=Normal)",
         "        [ 4] 排紙モード                 ＝  巻き取り(ページ間余白＝通常)"},
        {{Number(30506, 1, 1)}, "        [ 4] Output Mode                = Take Up",
         "        [ 4] 排紙モード                 ＝  巻き取り"},
        {{Number(30506, 2, 1), Number(30532, 1, 1)}, "        [ 4] Output Mode                = Auto Cut",
         "        [ 4] 排紙モード                 ＝  オートカット"},
        {{{30531, {0xFF, 0xFF, 0xFF, 0xF1}}}, "        [ 6] Start Feed                 = -1.5mm",
         "        [ 6] スタートフィード           ＝  -1.5mm"},
        {{{30531, {0x80, 0, 0, 0}}}, "        [ 6] Start Feed                 = -214748364.8mm",
         "        [ 6] スタートフィード           ＝  -214748364.8mm"},
        {{Number(30550, 1, 1)}, "        [ 7] FrontInterlace             = Auto",
         "        [ 7] 先端処理                   ＝  オート"},
        {{Number(30508, 1, 1), Number(30530, 0, 1)}, "        [11] Method of Cut              = SingleCut-3steps(CutPressure = Low)",
         "        [11] カット方法                 ＝  1度切り－3段階(カット圧  ＝  弱い)"},
        {{Number(30508, 1, 1)}, "        [11] Method of Cut              = SingleCut-3steps",
         "        [11] カット方法                 ＝  1度切り－3段階"},
        {{Number(30501, 2, 1), Number(30502, 12, 4)}, "        [13] Spitting                   = On Media(Pass Count = 12cnt)",
         "        [13] フラッシング               ＝  メディア上(リターン回数  ＝  12回)"},
        {{Number(30501, 0, 1)}, "        [13] Spitting                   = Off", "        [13] フラッシング               ＝  オフ"},
        {{Number(30552, 3, 1), Number(30515, 10, 2)}, "            [ 1] Standby Mode           = Off",
         "            [ 1] 待機中                 ＝  オフ"},
        {{Number(30552, 1, 1), Number(30515, 10, 2)}, "            [ 1] Standby Mode           = Normal  10min",
         "            [ 1] 待機中                 ＝  通常  10分"},
        {{Number(30541, 5, 2)}, "            [ 3] Accum. Print Time      = unknown",
         "            [ 3] 累積印刷               ＝  unknown"},
        {{Number(10064, 5, 4), Number(30570, 1, 1)}, "        [15] White Maintenance          = Little",
         "        [15] ホワイトメンテナンス       ＝  微量"},
        {{Number(30543, 3, 1)}, "        [15] Color Maintenance          = Short",
         "        [15] カラーメンテナンス         ＝  微量"},
        {{Number(30528, 2, 1)}, "        [16] Head Select                = Head2", "        [16] ヘッド選択                 ＝  ヘッド２"},
        {{Number(30539, 1, 1)}, "            [ 2] Nozzle Area Select     = Nozzle A",
         "            [ 2] ノズルエリア設定       ＝  ノズルA"},
        {{Number(34001, 4, 1), Number(34000, 1, 1)}, "         CleaningType                   = Off",
         "         クリーニング種類               ＝  オフ"},
        {{Number(34001, 3, 1), Number(34000, 1, 1)}, "         CleaningInterval               = 18h",
         "         クリーニング間隔               ＝  18時間"},
        {{Number(10077, 529200, 4)}, "         Pump1                          :        -50%",
         "         ポンプ1                        ：         -50%"},
        // The product no longer wraps: the true figure far past the life.
        {{Number(10023, 30000000, 4)}, "         CR Motor                       :        -552% (Now : 30,000,000 / Total : none)",
         "         CRモータ                       ：         -552% (Now : 30,000,000 / Total : none)"},
        {{Number(10024, 1050000000, 8), Number(484, 1234567, 8)},
         "         PF Motor                       :         50% (Now : 1,050,000,000 / Total : 1,234,567)",
         "         PFモータ                       ：          50% (Now : 1,050,000,000 / Total : 1,234,567)"},
        {{Number(30590, 1, 1)}, "          [ 5]: Auto Scan               = On", "          [ 5]: 自動読み取り設定        ＝  オン"},
        {{Number(440, 0, 4)}, "         SmartChip                      unsupported",
         "         スマートチップ                 unsupported"},
    };
    for (const TCase& c : cases)
        for (const char* language : {"English", "Japanese"}) {
            // A new fixture for each language too, since the language is given at construction.
            TFamily16Fixture f(language);
            f.Edit(c.records, {});
            f.List();
            const char* line = std::string(language) == "Japanese" ? c.japanese : c.english;
            EXPECT_TRUE(f.Has(line)) << line;
        }
    // 34001 = 4 leaves the interval out.
    TFamily16Fixture f;
    f.Edit({Number(34001, 4, 1), Number(34000, 1, 1)}, {});
    // The type line being the very last one proves that no interval line follows it.
    EXPECT_EQ(f.List().back(), "         CleaningType                   = Off");
}

TEST(MenuSetupFamily16, EndingsByFirmwareVersion)
{
    struct TCase {
        const char* version;
        TLines ending;  // after "[ 7] Media Adjustment"
        bool standby;   // the standby cleaning under Auto Cleaning
    };
    // Each step changes one thing: 1.01 drops the cleaning block under Sleep Mode, 1.02 inserts
    // Ink Agitation as item 8 and pushes Sleep Mode to 9, and 1.03 adds Print Stop to the
    // agitation items. A text that is no number must list like 1.00.
    const TCase cases[] = {
        {"1.00",
         {"[ 8] Sleep Mode", "    [ 1] Start", "    [ 2] Auto Cleaning", "         CleaningType                   = ",
          "         CleaningInterval               = "},
         true},
        {"1.01", {"[ 8] Sleep Mode", "    [ 1] Start"}, false},
        {"1.02",
         {"[ 8] Ink Agitation", "          [ 1]: Perform", "          [ 2]: Next Time               unsupported", "",
          "[ 9] Sleep Mode", "    [ 1] Start"},
         false},
        {"1.03",
         {"[ 8] Ink Agitation", "          [ 1]: Perform", "          [ 2]: Next Time               unsupported",
          "          [ 3]: Print Stop              = ", "", "[ 9] Sleep Mode", "    [ 1] Start"},
         false},
        {"x.yz",
         {"[ 8] Sleep Mode", "    [ 1] Start", "    [ 2] Auto Cleaning", "         CleaningType                   = ",
          "         CleaningInterval               = "},
         true},
    };
    for (const TCase& c : cases) {
        TFamily16Fixture f;
        f.Set(Text(400, c.version, 6));
        const TLines& lines = f.List();
        const auto from = std::find(lines.begin(), lines.end(), "[ 7] Media Adjustment");
        // Ends the test when the heading is missing, because from + 1 below would otherwise step
        // past the end.
        ASSERT_NE(from, lines.end());
        EXPECT_EQ(TLines(from + 1, lines.end()), c.ending) << c.version;
        // The standby cleaning up to version 1.00 only.
        EXPECT_EQ(f.Has("            [ 1] Standby Mode           = "), c.standby) << c.version;
        // Sub-items are numbered as they are written: once the standby line is gone, Before Print
        // moves from 2 to 1.
        EXPECT_EQ(f.Has("            [ 1] Before Print           = "), !c.standby) << c.version;
    }
    TFamily16Fixture japanese("Japanese");
    japanese.Set(Text(400, "1.02", 6));
    japanese.List();
    EXPECT_TRUE(japanese.Has("          [ 2]: 次回撹拌                unsupported"));
}

TEST(MenuSetupFamily16, RollLength)
{
    struct TCase {
        std::vector<TParamRecord> records;
        TLines lines;  // from the Roll Length item to Auto Scan
    };
    // Record 30518 picks the roll, and the roll's own records follow from its number n: length at
    // 30518 + n, print stop at 30532 + n, near end at 30535 + n. Lengths round to the nearest
    // metre (49500 gives 50m, 49499 gives 49m), while the near end is cut down (5999 gives 5m).
    // Near end is shown just when print stop is on, and 0 reads Off. For roll 7 the same sums
    // would reach 30525 and 30539, so both are put in the set to prove that neither is read.
    const TCase cases[] = {
        {{Number(30518, 0, 1)}, {"          [ 4]: Roll Length             = Off"}},
        {{Number(30518, 1, 1), Number(30519, 50000, 4), Number(30533, 1, 1), Number(30536, 0, 4)},
         {"          [ 4]: Roll Length", "                  Roll1(Length = 50m)",
          "                    (PrintStop = On / NearEnd = Off)"}},
        {{Number(30518, 2, 1), Number(30520, 49500, 4), Number(30534, 1, 1), Number(30537, 5999, 4)},
         {"          [ 4]: Roll Length", "                  Roll2(Length = 50m)",
          "                    (PrintStop = On / NearEnd = 5m)"}},
        {{Number(30518, 2, 1), Number(30520, 49499, 4), Number(30534, 0, 1), Number(30537, 5999, 4)},
         {"          [ 4]: Roll Length", "                  Roll2(Length = 49m)", "                    (PrintStop = Off)"}},
        {{Number(30518, 3, 1)},
         {"          [ 4]: Roll Length", "                  Roll3", "                    (PrintStop = )"}},
        {{Number(30518, 3, 1), Number(30535, 1, 1)},
         {"          [ 4]: Roll Length", "                  Roll3", "                    (PrintStop = On / NearEnd = )"}},
        // Past the three rolls: its number, and no record of another setting read.
        {{Number(30518, 7, 1), Number(30525, 1000, 4), Number(30539, 1, 1)},
         {"          [ 4]: Roll Length             = 7"}},
    };
    for (const TCase& c : cases) {
        TFamily16Fixture f;
        f.Edit(c.records, {});
        f.List();
        // The case's first line is the start mark because the item line itself differs: it carries
        // the value for 0 and 7 but is a bare heading for rolls 1 to 3.
        EXPECT_EQ(f.Between(c.lines.front(), "          [ 5]: Auto Scan               = "), c.lines) << c.lines.front();
    }
    TFamily16Fixture f("Japanese");
    f.Edit({Number(30518, 2, 1), Number(30520, 49500, 4), Number(30534, 1, 1), Number(30537, 0, 4)}, {});
    f.List();
    EXPECT_EQ(f.Between("          [ 4]: ロール紙長さ設定", "          [ 5]: 自動読み取り設定        ＝  "),
              (TLines{"          [ 4]: ロール紙長さ設定", "                  ロール紙２(長さ  ＝  50m)",
                      "                    (印刷停止  ＝  オン / ニアエンド  ＝  オフ)"}));
    // The roll's length and print stop records are still in the set; with 0 selected the item must
    // all the same shrink to its one line.
    f.Set(Number(30518, 0, 1));
    f.List();
    EXPECT_TRUE(f.Has("          [ 4]: ロール紙長さ設定        ＝  オフ"));
}

TEST(MenuSetupFamily16, PlugSlotsAndPrinterStatus)
{
    TFamily16Fixture f;
    // One byte per slot. The used share of 201 is cut to a whole percent and then taken from 100:
    // a byte of 100 is 49.75, cut to 49, so 51% is left; 1 and 2 are still under one percent and
    // read 100%; 255 is 126 percent used and reads -26%.
    f.Set({85, {0, 100, 201, 255, 1, 2, 3, 250}});
    TBytes pumps(24, 0);
    // Writes the figure that C Pump2 reads, at bytes 12 to 15. 176400 is half of 352800, hence
    // 50%; the first pump's bytes stay zero and read 100%. The record's 24 bytes give two pumps,
    // so no third may be listed.
    WriteBigEndian(pumps.data() + 12, 176400, 4);
    f.Edit({{10093, pumps}, Number(440, 2, 4)}, {});
    f.List();
    EXPECT_EQ(f.Between("        [ 1] Confirm", "        [ 2] Initialization"),
              (TLines{"        [ 1] Confirm",
                      "         Slot1                          :        100%",
                      "         Slot2                          :         51%",
                      "         Slot3                          :          0%",
                      "         Slot4                          :        -26%",
                      "         Slot5                          :        100%",
                      "         Slot6                          :        100%",
                      "         Slot7                          :         99%",
                      "         Slot8                          :        -24%",
                      ""}));
    // With 440 at 2 the Ink heading is followed by its blank line alone.
    EXPECT_EQ(f.Between("    [ 1] Ink", "    [ 2] Life Times"), (TLines{"    [ 1] Ink", ""}));
    EXPECT_TRUE(f.Has("         C Pump1                        :        100%"));
    EXPECT_TRUE(f.Has("         C Pump2                        :         50%"));
    EXPECT_FALSE(f.Has("         C Pump3                        :        100%"));
}

// Every separator stands in its level's column (a full-width character taking two).
TEST(MenuSetupFamily16, SeparatorsLineUp)
{
    for (const char* language : {"English", "Japanese"}) {
        TFamily16Fixture f(language);
        // Chosen to bring in the optional lines as well: white maintenance and the layer lines,
        // the nozzle check with its sub-items, the eight plug slots and, through version 1.00, the
        // sleep-mode cleaning lines.
        f.Edit({Number(10064, 6, 4), Number(30512, 1, 2), {900, {1, 0, 0, 0}}, Number(30600, 1, 1),
                Number(85, 0, 8), Text(400, "1.00", 6)},
               {});
        const bool japanese = std::string(language) == "Japanese";
        // The trailing spaces belong to each separator. Japanese lists use full-width signs,
        // followed by two plain spaces or one full-width space, which take the same width.
        const std::vector<std::string> separators =
            japanese ? std::vector<std::string>{"＝  ", "＝　", "：  "} : std::vector<std::string>{"= ", ": "};
        // Every value line of the list, the head height, the roll items and
        // the sleep-mode lines included.
        for (const std::string& line : f.List()) {
            // After the item's number, whose "]: " is no separator.
            const size_t from = line.find(']') == std::string::npos ? 0 : line.find(']') + 2;
            // npos is the largest size_t, so the first hit always replaces it and a failed find
            // never does. The earliest separator must win because values contain separators of
            // their own, as in "(Now : none / Total : none)".
            size_t separator = std::string::npos;
            size_t width = 0;
            for (const std::string& s : separators)
                if (const size_t at = line.find(s, from); at < separator) {
                    separator = at;
                    width = s.size();
                }
            // Headings have no separator, and "unsupported" lines put the word straight into the
            // value column, so neither can be measured.
            if (separator == std::string::npos || line.find("unsupported") != std::string::npos)
                continue;
            // separator + width counts bytes, which Cp932Width() turns into columns. The sign
            // starts after 40 columns in both languages: "= " ends at 42, and a two-column sign
            // with two columns of space ends at 44.
            EXPECT_EQ(Cp932Width(line.substr(0, separator + width)), japanese ? 44u : 42u) << line;
        }
    }
}

// The user type selected on the printer stands first in Setup.
TEST(MenuSetupFamily16, SelectedUserTypeBlock)
{
    TFamily16Fixture f;
    f.Edit({Number(30500, 0, 1), Text(31000, "MESH", 11)}, {});
    const TLines& lines = f.List();
    // Guards the two index reads below; a short list ends the test here.
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[3], "[ 1] Setup");
    // The user type fills the number 1 that the empty list leaves free before Advanced Settings.
    EXPECT_EQ(lines[4], "    [ 1] User Type                      = MESH");
}

}  // namespace MenuSetupFamily16Test
