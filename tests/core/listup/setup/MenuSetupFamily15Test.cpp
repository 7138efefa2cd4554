/*
 * Checks, line by line, the setup listing that the code-15 row builds from printer records. A test
 * puts records into a fresh TFamily15Fixture, has List build the text, then looks for lines with
 * Has or takes a stretch with Between, which includes its first marker and leaves out its last.
 * Records persist in a fixture until replaced or dropped, so a later step in the same test builds
 * on the earlier ones. The expected texts are exact down to the padding, since column positions
 * are part of what is checked.
 */
#include "SetupPageFixture.h"
#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MenuSetupFamily15Test {

// The listing of the real code-15 row over the records, in English or Japanese.
struct TFamily15Fixture : TFamilyListFixture {
    // The language is the only thing a test may vary; the row and its code 15 are fixed here.
    // Tests that loop over both languages pass it, the others get English.
    explicit TFamily15Fixture(const char* language = "English")
        : TFamilyListFixture(ListUpMenuFamily15, 15, "IWL-6974HY", language)
    {
    }
};

// The full listing when no record is set. Most values are then blank after their separator, while
// heads and C pumps read "unknown" and the two motors keep their "(Now : none / Total : none)"
// tail. It is compared as a whole, so a moved, added or dropped line fails, blank lines included.
// The Initial Settings block comes from a constant used by Join as the middle part.
const TLines kEmptySetup = Join({{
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
    "            [ 1] Standby Mode           = ",
    "            [ 2] Before Print           = ",
    "            [ 3] Accum. Print Time      = ",
    "",
    "        [ 7] Multi Layer                = ",
    "        [ 8] Ink Maintenance            = ",
    "        [ 9] Select Nozzle",
    "            [ 1] Print",
    "            [ 2] Nozzle Settings        = ",
    "        [10] Auto Nozzle Check          = ",
    "        [11] Ionizer                    = ",
    ""},
    kBilingualInitialSettings,
    {
    "[ 2] Test Print",
    "    [ 9] PF Adjust",
    "        [ 2] Initial Change             = ",
    "        [ 5] Micro Change               = ",
    "",
    "[ 3] Maintenance",
    "    [ 1] Cleaning",
    "    [ 2] CR Maintenance",
    "    [ 3] UV Scan",
    "        [ 1] Start",
    "        [ 2] Number of UV Scan          = ",
    "",
    "    [ 4] Ink Discharge",
    "    [ 5] Plug Life",
    "        [ 1] Confirm",
    "",
    "        [ 2] Initialization",
    "",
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
    "         PG Motor L                     : ",
    "         PG Motor R                     : ",
    "         Pump1                          : ",
    "         Pump2                          : ",
    "         C Pump1                        : unknown",
    "         C Pump2                        : unknown",
    "         C Pump3                        : unknown",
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
    "",
    "[ 5] System Info.",
    "[ 6] Sleep Mode",
    "    [ 1] Start",
    "    [ 2] Cleaning Timer",
    "         CleaningType                   = ",
    "         CleaningTimer                  = ",
}});

TEST(MenuSetupFamily15, EmptySetOnTheRealRow)
{
    TFamily15Fixture f;
    // Calls the row directly, without going through the page's mode dispatch, which is tried next.
    EXPECT_EQ(f.List(), kEmptySetup);
    // The page's dispatch lists the same, and leaves the rotary flag clear.
    f.page.RotaryFlag = 1;
    // Emptied first, so that the lines compared below can only come from the dispatch. The flag
    // was set to 1 for the same reason: a 0 afterwards proves that the call wrote it.
    f.page.SetupMemo.Clear();
    EXPECT_TRUE(f.page.ListUpMenuSetup(SETUP_MODE_OPENED));
    EXPECT_EQ(f.page.SetupMemo.Lines(), kEmptySetup);
    EXPECT_EQ(f.page.RotaryFlag, 0);
}

// The items the firmware offers; a version text that is no number lists as
// version 0 instead of ending the list.
TEST(MenuSetupFamily15, ItemsByFirmwareVersion)
{
    struct TCase {
        // Empty means that record 400 is not set at all, which is a different case from a text
        // that cannot be read as a number.
        std::optional<std::string> version;
        TLines maintenance;  // menu 3's numbered items from 6
        bool dustCovers, inkExpiration;
        TLines system;  // the items after "[ 5] System Info."
    };
    // The versions sit on both sides of the thresholds: 1.03 has no dust covers and 1.04 has them,
    // 1.05 adds Ionizer, 1.08 ink expiration, and 1.10 Soak Cleaning and Ink Agitation. The new
    // items shift the later numbers, so Daily Maintenance moves from 6 to 7 and Sleep Mode from 6
    // to 7. In the text with a leading NUL, the literal is split because "\01" would be read as
    // one octal escape, and the length 5 is given because a plain C string would end at the NUL.
    const TCase cases[] = {
        {std::nullopt, {"    [ 6] Daily Maintenance"}, false, false, {"[ 6] Sleep Mode"}},
        {"1.03", {"    [ 6] Daily Maintenance"}, false, false, {"[ 6] Sleep Mode"}},
        {"1.04", {"    [ 6] Daily Maintenance"}, true, false, {"[ 6] Sleep Mode"}},
        {"1.05", {"    [ 6] Daily Maintenance", "    [ 7] Ionizer"}, true, false, {"[ 6] Sleep Mode"}},
        {"1.08", {"    [ 6] Daily Maintenance", "    [ 7] Ionizer"}, true, true, {"[ 6] Sleep Mode"}},
        {"1.10",
         {"    [ 6] Soak Cleaning", "    [ 7] Daily Maintenance", "    [ 8] Ionizer"},
         true,
         true,
         {"[ 6] Ink Agitation", "          [ 1]: Perform", "          [ 2]: Next Time               unsupported", "",
          "[ 7] Sleep Mode"}},
        {std::string("\0" "1.10", 5), {"    [ 6] Daily Maintenance"}, false, false, {"[ 6] Sleep Mode"}},
        {"x.yz", {"    [ 6] Daily Maintenance"}, false, false, {"[ 6] Sleep Mode"}},
    };
    for (const TCase& c : cases) {
        TFamily15Fixture f;
        // Sixteen zero bytes are four unused counters, each listed as 100%. With the record
        // present in each case, the version alone decides whether the dust covers show.
        f.Set(Number(10706, 0, 16));
        if (c.version)
            f.Set(Text(400, *c.version, 6));
        f.List();
        const std::string what = c.version.value_or("missing");
        // The stretch is the Initialization line, a blank, the numbered items and a closing blank.
        // Cutting two lines in front and one behind leaves the items: four lines for version 1.03
        // leave just Daily Maintenance.
        TLines maintenance = f.Between("        [ 2] Initialization", "[ 4] Printer Status");
        // The iterators begin + 2 and end - 1 form a valid range only from three lines up, so a
        // shorter stretch has to stop the test here.
        ASSERT_GE(maintenance.size(), 3u) << what;
        EXPECT_EQ(TLines(maintenance.begin() + 2, maintenance.end() - 1), c.maintenance) << what;
        EXPECT_EQ(f.Has("         Dust Cover4                    :        100%"), c.dustCovers) << what;
        EXPECT_EQ(f.Has("    [ 5] Ink expiration                 unsupported"), c.inkExpiration) << what;
        // The end marker is the Start line with four spaces, the one under Sleep Mode. The UV Scan
        // item has a Start too, but with eight spaces.
        const TLines system = f.Between("[ 5] System Info.", "    [ 1] Start");
        EXPECT_EQ(TLines(system.begin() + 1, system.end()), c.system) << what;
    }
    // Without record 10706 no dust-cover line, whatever the version.
    TFamily15Fixture f;
    // 1.10 is well past the 1.04 that brings the dust covers, so a missing line can only be due to
    // the missing record.
    f.Set(Text(400, "1.10", 6));
    f.List();
    EXPECT_FALSE(f.Has("         Dust Cover1                    :        100%"));
}

TEST(MenuSetupFamily15, ValuesInBothLanguages)
{
    // One set of records with the line it must produce in each language. Only that line is
    // checked, so the rest of the listing may stay blank.
    struct TCase {
        std::vector<TParamRecord> records;
        const char* english;
        const char* japanese;
    };
    // Numbers are stored scaled: 25 is 2.5sec, 125 is 12.5, and 250 in record 31250 is 2.50%. That
    // last record is signed with the high byte first: FF FB is -5, so -0.05%, and 80 00 is -32768,
    // so -327.68%. A code outside the known ones lists as "unknown", while a missing record leaves
    // a blank. Life is 100 minus the used percentage and may go below zero: Pump1 at 4,294,967,295
    // of 352,800 has used 1,217,394%, which gives -1217294%.
    const TCase cases[] = {
        {{Number(10064, 22, 4)}, "            Layer Multi Strike", "            レイヤー  重ね描き回数"},
        {{Number(10064, 22, 4), Number(30565, 4, 1)}, "            [ 3] Varnish Layer          = 4cnt",
         "            [ 3] バーニッシュ  レイヤー ＝  4回"},
        {{Number(750, 25, 2)}, "        [ 2] Pass Wait                  = 2.5sec",
         "        [ 2] パス間ウェイト             ＝  2.5秒"},
        {{Number(30511, 2, 1)}, "        [ 3] Head Travel                = Media",
         "        [ 3] ＣＲ印刷移動幅             ＝  メディア幅"},
        {{Number(30501, 0, 1)}, "        [ 5] Spitting                   = Off", "        [ 5] フラッシング               ＝  オフ"},
        {{Number(30501, 2, 1), Number(30502, 12, 4)}, "        [ 5] Spitting                   = On Media(Pass Count = 12cnt)",
         "        [ 5] フラッシング               ＝  メディア上(リターン回数  ＝  12回)"},
        // Off reads no interval.
        {{Number(30552, 3, 1), Number(30515, 10, 2)}, "            [ 1] Standby Mode           = Off",
         "            [ 1] 待機中                 ＝  オフ"},
        {{Number(30552, 1, 1), Number(30515, 10, 2)}, "            [ 1] Standby Mode           = Normal  10min",
         "            [ 1] 待機中                 ＝  通常  10分"},
        {{Number(30552, 1, 1)}, "            [ 1] Standby Mode           = Normal", "            [ 1] 待機中                 ＝  通常"},
        {{Number(30515, 10, 2)}, "            [ 1] Standby Mode           = ", "            [ 1] 待機中                 ＝  "},
        {{Number(30541, 5, 2)}, "            [ 3] Accum. Print Time      = unknown",
         "            [ 3] 累積印刷               ＝  unknown"},
        {{Number(30587, 2, 1)}, "        [ 8] Ink Maintenance            = Full",
         "        [ 8] インク　メンテナンス       ＝  強力"},
        {{Number(30539, 6, 1)}, "            [ 2] Nozzle Settings        = Nozzle F",
         "            [ 2] ノズル設定             ＝  ノズルF"},
        {{Number(30611, 1, 1)}, "        [11] Ionizer                    = On", "        [11] イオナイザー               ＝  オン"},
        {{Number(31200, 125, 2), Number(31150, 3, 2)}, "        [ 2] Initial Change             = 12.5/3mm",
         "        [ 2] 初期調整値                 ＝  12.5/3mm"},
        {{Number(31150, 3, 2)}, "        [ 2] Initial Change             = /3mm", "        [ 2] 初期調整値                 ＝  /3mm"},
        {{Number(31200, 125, 2)}, "        [ 2] Initial Change             = 12.5", "        [ 2] 初期調整値                 ＝  12.5"},
        {{{31250, {0xFF, 0xFB}}}, "        [ 5] Micro Change               = -0.05%",
         "        [ 5] 微調整値                   ＝  -0.05%"},
        {{{31250, {0x80, 0x00}}}, "        [ 5] Micro Change               = -327.68%",
         "        [ 5] 微調整値                   ＝  -327.68%"},
        {{Number(31250, 250, 2)}, "        [ 5] Micro Change               = 2.50%", "        [ 5] 微調整値                   ＝  2.50%"},
        {{Number(34001, 3, 1)}, "         CleaningType                   = Spitting",
         "         クリーニング種類               ＝  フラッシング"},
        {{Number(34000, 10, 1)}, "         CleaningTimer                  = Off",
         "         クリーニングタイマー           ＝  オフ"},
        {{Number(34000, 3, 1)}, "         CleaningTimer                  = 9h", "         クリーニングタイマー           ＝  9時間"},
        {{Number(440, 0, 4)}, "         SmartChip                      unsupported",
         "         スマートチップ                 unsupported"},
        {{Number(10023, 2300000, 4), Number(482, 12345678, 8)},
         "         CR Motor                       :         50% (Now : 2,300,000 / Total : 12,345,678)",
         "         CRモータ                       ：          50% (Now : 2,300,000 / Total : 12,345,678)"},
        {{Number(10024, 1234567, 8)}, "         PF Motor                       :        100% (Now : 1,234,567 / Total : none)",
         "         PFモータ                       ：         100% (Now : 1,234,567 / Total : none)"},
        {{Number(10602, 6000000, 4)}, "         PG Motor L                     :        -20%",
         "         PGモータL                      ：         -20%"},
        {{Number(10600, 2500000, 4)}, "         PG Motor R                     :         50%",
         "         PGモータR                      ：          50%"},
        // A 4-byte counter of 2^31 or more counts as what it is, not as a negative one.
        {{Number(10077, 0xFFFFFFFF, 4)}, "         Pump1                          :        -1217294%",
         "         ポンプ1                        ：         -1217294%"},
        {{Number(10067, 27000000, 4)}, "         UV Lamp R                      :         50%",
         "         UVランプR                      ：          50%"},
        {{Number(12003, 1234, 4)}, "         Cleaning2                      :       1234cnt",
         "         クリーニング2                  ：        1234回"},
    };
    for (const TCase& c : cases)
        for (const char* language : {"English", "Japanese"}) {
            // A new fixture for each case and language, because a record left from the case before
            // could fill in a value that this case expects to be blank.
            TFamily15Fixture f(language);
            f.Edit(c.records, {});
            f.List();
            // The language is wrapped in std::string because == on two char pointers would compare
            // addresses, not text.
            const char* line = std::string(language) == "Japanese" ? c.japanese : c.english;
            EXPECT_TRUE(f.Has(line)) << line;
        }
}

TEST(MenuSetupFamily15, NozzleCheckPlugSlotsAndPumps)
{
    TFamily15Fixture f;
    // The job count 4 is already set while the check is off, to show that Off hides the sub-items
    // even when their data is there. Switching record 30600 to 1 below brings the same 4 out as
    // "4cnt".
    f.Edit({Number(30600, 0, 1), Number(30594, 4, 1)}, {});
    f.List();
    EXPECT_EQ(f.Between("        [10] Auto Nozzle Check          = Off", "    [ 3] Initial Settings"),
              (TLines{"        [10] Auto Nozzle Check          = Off", "        [11] Ionizer                    = ", ""}));
    f.Set(Number(30600, 1, 1));
    f.List();
    EXPECT_EQ(f.Between("        [10] Auto Nozzle Check          = On", "        [11] Ionizer                    = "),
              (TLines{"        [10] Auto Nozzle Check          = On", "            [ 1]: Number of print job    = 4cnt",
                      "            [ 2]: Select Nozzle          = "}));

    // Slots 1 to 6 show bytes 0 to 5; the last two bytes never show.
    f.Set({85, {0, 100, 201, 255, 202, 1, 0, 0}});
    // The three C pumps read the counters at offsets 0, 12 and 20. The 999999 at offset 4 must not
    // show anywhere. Against a life of 352,800 the values give 50%, 0% and -20%.
    TBytes pumps(24, 0);
    WriteBigEndian(pumps.data() + 0, 176400, 4);
    WriteBigEndian(pumps.data() + 4, 999999, 4);
    WriteBigEndian(pumps.data() + 12, 352800, 4);
    WriteBigEndian(pumps.data() + 20, 423360, 4);
    f.Set({10093, pumps});
    TBytes covers(16, 0);
    WriteBigEndian(covers.data() + 0, 20000000, 4);
    // A percentage needs the counter times 100, here 5,000,000,000, which is more than 32 bits
    // hold. With a life of 40,000,000 that is 125% used, so -25% left.
    WriteBigEndian(covers.data() + 4, 50000000, 4);  // past 42,949,672: no wrap
    f.Set({10706, covers});
    f.Set(Text(400, "1.04", 6));
    f.List();
    // A slot's life is 201, and the used share is cut to a whole number before it is taken from
    // 100. For 100 that is 10000 / 201 = 49, so 51%; for 255 it is 126, so -26%. This is also why
    // 202 still shows 0% and 1 still shows 100%.
    EXPECT_EQ(f.Between("        [ 1] Confirm", "        [ 2] Initialization"),
              (TLines{"        [ 1] Confirm",
                      "         Slot1                          :        100%",
                      "         Slot2                          :         51%",
                      "         Slot3                          :          0%",
                      "         Slot4                          :        -26%",
                      "         Slot5                          :          0%",
                      "         Slot6                          :        100%",
                      ""}));
    EXPECT_EQ(f.Between("         C Pump1                        :         50%", ""),
              (TLines{"         C Pump1                        :         50%",
                      "         C Pump2                        :          0%",
                      "         C Pump3                        :        -20%",
                      "         UV Lamp L                      : ",
                      "         UV Lamp R                      : ",
                      "         Dust Cover1                    :         50%",
                      "         Dust Cover2                    :        -25%",
                      "         Dust Cover3                    :        100%",
                      "         Dust Cover4                    :        100%"}));
    // Seven bytes instead of eight. The record is refused as a whole, even though the six bytes
    // that would be shown are all there.
    f.Set({85, {0, 100, 201, 255, 202, 1, 0}});  // of another size: no slot line
    f.List();
    EXPECT_EQ(f.Between("        [ 1] Confirm", "        [ 2] Initialization"), (TLines{"        [ 1] Confirm", ""}));
}

TEST(MenuSetupFamily15, HeadLivesAndInk)
{
    TFamily15Fixture f;
    // Fills two groups of four record pairs, 11004 to 14004 and 15004 to 18004, each with its
    // neighbour one number higher.
    for (int k = 0; k < 4; ++k)
        for (int head : {11004, 15004}) {
            f.Set(Number(static_cast<uint16_t>(head + 1000 * k), 5000, 8));
            f.Set(Number(static_cast<uint16_t>(head + 1000 * k + 1), 540000000000, 8));
        }
    // One record missing from the first group is enough to make Head1 "unknown", although the
    // other seven pairs are complete. Head2 reads the second group and keeps its 50%.
    f.Drop(13004);
    TBytes chip(72, 0);
    // The chip's amount is an 8-byte number at offset 24. 12,000,000,000 is listed as half of the
    // 24000ml maximum.
    WriteBigEndian(chip.data() + 24, 12000000000, 8);
    f.Edit({Number(440, 1, 4), {10530, chip}}, {});
    f.List();
    EXPECT_EQ(f.Between("    [ 1] Ink", "         CR Motor                       :  (Now : none / Total : none)"),
              (TLines{"    [ 1] Ink", "         Smart/C                        50%",
                      "         Max                            24000ml", "", "    [ 2] Life Times",
                      "         Head1                          : unknown",
                      "         Head2                          :         50%"}));
    // Record 10530 is still set, so it is the 2 in record 440 that removes both chip lines. A 0
    // there lists the chip as unsupported instead, as the value cases above show.
    f.Edit({Number(440, 2, 4)}, {});
    f.List();
    EXPECT_EQ(f.Between("    [ 1] Ink", "    [ 2] Life Times"), (TLines{"    [ 1] Ink", ""}));
    // With the chip announced but its data dropped, only the percentage goes blank; the maximum
    // does not depend on record 10530.
    f.Edit({Number(440, 1, 4)}, {10530});
    f.List();
    EXPECT_EQ(f.Between("    [ 1] Ink", "    [ 2] Life Times"),
              (TLines{"    [ 1] Ink", "         Smart/C                        ", "         Max                            24000ml",
                      ""}));
}

// The layer lines take the colour configuration's lowest four bits.
TEST(MenuSetupFamily15, LayerLinesOnColourSix)
{
    // 22 is 0x16 and 0x106 has the same low digit, so both count as 6 and show the layer lines,
    // while 7 does not. The first element names std::pair because the braced ones after it have no
    // type of their own to deduce from.
    for (const auto& [colour, layers] : {std::pair{22, true}, {6, true}, {7, false}, {0x106, true}}) {
        TFamily15Fixture f;
        f.Set(Number(10064, colour, 4));
        f.List();
        EXPECT_EQ(f.Has("            Layer Multi Strike"), layers) << colour;
        // No count record is set, so the unit stands alone after the separator.
        EXPECT_EQ(f.Has("            [ 2] White Layer            = cnt"), layers) << colour;
    }
}

// Every separator stands in its level's column: 42 (English) or 44
// (Japanese) columns before the value, the sleep-mode lines included.
TEST(MenuSetupFamily15, SeparatorsLineUp)
{
    for (const char* language : {"English", "Japanese"}) {
        TFamily15Fixture f(language);
        // These records bring out the optional lines: the layers, the nozzle check's sub-items,
        // the items of version 1.10, the dust covers and the plug slots. Without them, their
        // columns would go unchecked.
        f.Edit({Number(10064, 6, 4), Number(30600, 1, 1), Text(400, "1.10", 6), Number(10706, 0, 16),
                Number(85, 0, 8)},
               {});
        const bool japanese = std::string(language) == "Japanese";
        // Japanese lines use full-width signs, followed either by two plain spaces or by one
        // full-width space. Both forms take four columns, against two in English, hence the 44.
        const std::vector<std::string> separators =
            japanese ? std::vector<std::string>{"＝  ", "＝　", "：  "} : std::vector<std::string>{"= ", ": "};
        size_t values = 0;
        for (const std::string& line : f.List()) {
            // After the item's number, whose "]: " is no separator.
            const size_t from = line.find(']') == std::string::npos ? 0 : line.find(']') + 2;
            size_t separator = std::string::npos;
            size_t width = 0;
            for (const std::string& s : separators)
                if (const size_t at = line.find(s, from); at < separator) {
                    separator = at;
                    width = s.size();
                }
            if (separator == std::string::npos || line.find("unsupported") != std::string::npos)
                continue;
            ++values;
            // The nozzle check's sub-items take one column more for the colon of their number.
            const size_t column = line.find("]: ") != std::string::npos ? 43 : 42;
            // Measures display columns, not bytes, since a full-width character fills two. The
            // separator itself is included, so this is the column where the value starts: 42 or 43
            // in English, 44 or 45 in Japanese.
            EXPECT_EQ(Cp932Width(line.substr(0, separator + width)), column + (japanese ? 2 : 0)) << line;
        }
        // Keeps the loop from passing without having checked anything, and shows that both
        // languages have the same number of value lines. An item added to the listing with a value
        // changes this number.
        EXPECT_EQ(values, 57u) << language;
    }
}

// The user type selected on the printer stands first in Setup.
TEST(MenuSetupFamily15, SelectedUserTypeBlock)
{
    TFamily15Fixture f;
    f.Edit({Number(30500, 2, 1), Text(31002, "FILM C", 11)}, {});
    const TLines& lines = f.List();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[2], "[ 1] Setup");
    EXPECT_EQ(lines[3], "    [ 1] User Type                      = FILM C");
}

}  // namespace MenuSetupFamily15Test
