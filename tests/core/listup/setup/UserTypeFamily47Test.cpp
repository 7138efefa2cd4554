/*
 * Checks the user type lines of family 47 and its rotary variant, in English and Japanese. The
 * model code selects one of two layouts, called group 47 and group 48 here, and some codes or
 * firmware versions add lines to them. The expected bodies are joined from shared pieces, and
 * single records are then changed to test formats, name lists and missing values. Rotary user
 * types have a layout of their own and read their records ten ids further on. A separate check
 * measures labels in display columns, since Japanese text takes more bytes and more columns than
 * it has characters.
 */
#include "SetupPageFixture.h"

#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace UserTypeFamily47Test {

// User type 1 (index 0) with every record of both groups; firmware 1.02.
void SetUserType1(TSetupFixture& f)
{
    // Raw units differ from record to record: 1234 in 31550 is in hundredths and prints as 12.3mm,
    // while the same 1234 in 31900 is in tenths and prints as 123.4mm. The firmware 1.02 is high
    // enough for the edge line of code 48 but too low for the media end line of code 65.
    f.set.Records = {
        Text(400, "1.02", 6),      Number(35001, 0, 1),     Text(31000, "PAPER A", 11), Number(31050, 100, 1),
        Number(31100, 1, 1),       Number(31200, 1005, 2),  Number(31150, 1200, 2),     Number(31250, -5, 2),
        Number(31450, 1, 1),       Number(31700, 1600, 4),  Number(31500, 250, 2),      Number(31850, 2500, 4),
        Number(32400, 1, 1),       Number(32450, 125, 2),   Number(31550, 1234, 4),     Number(31900, 1234, 4),
        Number(31950, 56, 4),      Number(32100, 1, 1),     Number(32050, 123, 4),      Number(32000, 45, 4),
        Number(32250, 15, 4),      Number(31650, 1, 1),     Number(32700, 0, 1),        Number(32150, 1, 1),
        Number(32200, 50, 2),      Number(32300, 2, 1),     Number(32500, 3, 1),        Number(31350, 40, 2),
    };
}

// Rotary user type 1 (index 0, records at base + 10).
void SetRotaryUserType1(TSetupFixture& f)
{
    // Index 0 reads 31010, 32660 and so on, because the offset of 10 is added before the index.
    // Print modes start at 200 here, against 100 for the normal user type. The low speed 100
    // stands for Off, and the height 800 with pitch 200 gives a diameter of 67.8mm.
    f.set.Records = {
        Text(31010, "ROLL 80", 11), Number(32660, 201, 1), Number(31260, -5, 2),   Number(31710, 1600, 4),
        Number(31860, 2500, 4),     Number(32610, 200, 1), Number(32460, 800, 2),  Number(31910, 1234, 4),
        Number(31960, 56, 4),       Number(32110, 1, 1),   Number(32060, 123, 4),  Number(32010, 45, 4),
        Number(32160, 0, 1),        Number(32210, 100, 2), Number(32310, 1, 1),
    };
}

// The part that both groups begin with. Its 12 lines include the blank one, so the media settings
// start at index 12 in either group.
const TLines kLead = {
    "    [ 1] User Type                      = PAPER A",
    "        [ 1] Print Mode                 = Fast(Effect = Wave)",
    "        [ 2] Adjust Print",
    "        [ 3] PF Adjust",
    "            [ 1] Initial Adj.Print",
    "            [ 2] Initial Adjust         = 100.5/1200mm",
    "            [ 3] Confirm Adj.Print",
    "            [ 4] Micro Adj. Print",
    "            [ 5] Micro Adjust           = -0.05%",
    "",
    "        [ 4] Vacuum Fan                 = High",
    "        [ 5] Media Setup",
};

// 23 lines in all. Items 1 to 4 of the media settings are numbered afresh under item 5, and the
// heater closes the body at index 22.
const TLines kGroup47 = Join({kLead,
                              {
                                  "            [ 1] Size",
                                  "                 Width                  = 1600mm",
                                  "                 Thick                  = 250um",
                                  "",
                                  "            [ 2] Origin                 = On(X = 12.3mm / Y = 4.5mm)",
                                  "            [ 3] Side Margin            = 15mm",
                                  "            [ 4] Media Check            = Top&Width",
                                  "",
                                  "        [ 6] UserCopy",
                                  "        [ 7] Initialization",
                                  "        [ 8] Heater                     = 40C",
                              }});

// Kept apart from kGroup48Setup so that a height line can be put between the two.
const TLines kGroup48Size = {
    "            [ 1] Set Media",
    "            [ 2] Size",
    "                 Width                  = 1600mm",
    "                 Length                 = 2500mm",
    "",
};
// Fits a body without a height line. With one, the location becomes 4, the origin 5 and the
// detailed setting 6, so these lines cannot be reused and are written out again for KX-535HY.
const TLines kGroup48Setup = {
    "            [ 3] Location                 X = 123.4mm / Y = 5.6mm",
    "            [ 4] Origin                 = On(X = 12.3mm / Y = 4.5mm)",
    "            [ 5] Detailed-Set           = On",
    "",
    "        [ 6] Low Speed                  = 50%",
};

// 23 lines when all records are present. The height heading is at index 11 and the location at 15;
// the diameter, pitch and blank lines between them depend on the records.
const TLines kRotary = {
    "    [ 1] User Type(Rotary)              = ROLL 80",
    "        [ 1] Print Mode                 = Fast",
    "        [ 2] PF Adjust",
    "            [ 1] Micro Adjust           = -0.05%",
    "",
    "        [ 3] Media Setup",
    "            [ 1] Set Media",
    "            [ 2] Size",
    "                 Width                  = 1600mm",
    "                 Length                 = 2500mm",
    "",
    "            [ 3] Height",
    "                 Diameter               = 67.8mm",
    "                 Roller Pitch           = Wide",
    "",
    "            [ 4] Location                 X = 123.4mm / Y = 5.6mm",
    "            [ 5] Origin                 = On(X = 12.3mm / Y = 4.5mm)",
    "            [ 6] Detailed-Set           = Off",
    "",
    "        [ 4] Low Speed                  = Off",
    "        [ 5] Show Edges                 = Step",
    "        [ 6] UserCopy",
    "        [ 7] Initialization",
};

TEST(UserTypeFamily47, BlocksOnRealRows)
{
    struct TCase {
        const char* model;
        TLines body;
    };
    // The group 48 bodies differ by model: KX-535HY adds a height line inside the media settings
    // and an obstacle line after the edges, so its last item is 10 where KX-235HY ends at 9. A
    // two-digit number makes its bracket one column wider, as "[ 10]" shows.
    const TCase cases[] = {
        {"KX-533", kGroup47},
        {"KX-533R", kGroup47},
        {"KX-533_C", kGroup47},
        {"IWB-131", kGroup47},
        {"KX-533NF", kGroup47},  // firmware 1.02: no media-end line
        {"KX-235HY",
         Join({kLead, kGroup48Size, kGroup48Setup,
               {"        [ 7] Show Edges                 = Auto", "        [ 8] UserCopy",
                "        [ 9] Initialization"}})},
        {"KX-535HY",
         Join({kLead, kGroup48Size, {"            [ 3] Height                 = Manual (Media Height = 12.5mm)"},
               {"            [ 4] Location                 X = 123.4mm / Y = 5.6mm",
                "            [ 5] Origin                 = On(X = 12.3mm / Y = 4.5mm)",
                "            [ 6] Detailed-Set           = On", "", "        [ 6] Low Speed                  = 50%",
                "        [ 7] Show Edges                 = Auto", "        [ 8] Obst. Detect               = Print Continue",
                "        [ 9] UserCopy", "        [ 10] Initialization"}})},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f);
        // Block puts a rule, the title and a rule before the body and a blank line after it; the
        // title counts user types from 1.
        EXPECT_EQ(f.Block(f.CodeOf(c.model), 0), Join({{kRule, "User Type: 1", kRule}, c.body, {""}})) << c.model;
    }
}

TEST(UserTypeFamily47, BlockSizesByModelAndFirmware)
{
    struct TCase {
        int code;
        const char* firmware;  // nullptr: no record 400
        size_t size;
        const char* last;
    };
    // One line more means that a gate is open. Code 65 gains the media end line at 1.04, and 1.04A
    // counts as 1.04, but code 47 does not gain it. Code 48 gains the edge line at 1.02. Code 66
    // has all 27 lines even without a firmware record.
    const TCase cases[] = {
        {47, "1.04", 23, "        [ 8] Heater                     = 40C"},
        {65, "1.04", 24, "        [ 8] Heater                     = 40C"},
        {65, "1.04A", 24, "        [ 8] Heater                     = 40C"},
        {65, "1.03", 23, "        [ 8] Heater                     = 40C"},
        {65, nullptr, 23, "        [ 8] Heater                     = 40C"},
        {48, "1.01", 24, "        [ 8] Initialization"},
        {48, nullptr, 24, "        [ 8] Initialization"},
        {48, "1.02", 25, "        [ 9] Initialization"},
        {66, nullptr, 27, "        [ 10] Initialization"},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        // SetUserType1 already stores firmware 1.02, so a case without firmware has to remove the
        // record; leaving it alone would test 1.02 instead.
        SetUserType1(f);
        if (c.firmware)
            f.Set(Text(400, c.firmware, 6));
        else
            f.Drop(400);
        const TLines body = f.Body(c.code);
        // Stops the test before back() is called on a body of the wrong size, which could be
        // empty.
        ASSERT_EQ(body.size(), c.size) << c.code << " " << (c.firmware ? c.firmware : "none");
        EXPECT_EQ(body.back(), c.last) << c.code;
    }
    // The table looks at the last line; this looks at the one before it. Without the edge line
    // UserCopy takes number 7, so the gap is closed.
    TSetupFixture f;
    SetUserType1(f);
    f.Set(Text(400, "1.01", 6));
    const TLines body = f.Body(48);
    EXPECT_EQ(body[body.size() - 2], "        [ 7] UserCopy");
}

// Covers the fallbacks, which differ by item: a print mode outside 100 to 102 reads "unknown", but
// an effect, fan or origin code past its list prints as a number.
TEST(UserTypeFamily47, Group47ValuesByRecord)
{
    // The effect is bracketed whenever its record exists, even after a blank print mode, and no
    // brackets appear without it. In the initial adjustment the slash and unit come with the
    // length: dropping 31150 leaves a bare 100.5. The width is signed and prints -1mm, whereas the
    // thickness and side margin are unsigned up to 65535 and 4294967295. With the origin on, a
    // missing coordinate counts as 0.0 and does not blank the line.
    const TBodyLineCase cases[] = {
        {"super fine, no effect", {Number(31050, 102, 1)}, {31100}, 1, "        [ 1] Print Mode                 = Super Fine"},
        {"mode past the list", {Number(31050, 103, 1)}, {}, 1, "        [ 1] Print Mode                 = unknown(Effect = Wave)"},
        {"mode below the list", {Number(31050, 0, 1)}, {}, 1, "        [ 1] Print Mode                 = unknown(Effect = Wave)"},
        {"no mode, effect 0", {Number(31100, 0, 1)}, {31050}, 1, "        [ 1] Print Mode                 = (Effect = None)"},
        {"a 2-byte mode", {Number(31050, 100, 2)}, {}, 1, "        [ 1] Print Mode                 = (Effect = Wave)"},
        {"the last effect of group 47", {Number(31100, 6, 1)}, {}, 1, "        [ 1] Print Mode                 = Fast(Effect = Fine&Fog)"},
        {"an effect past group 47's list", {Number(31100, 7, 1)}, {}, 1, "        [ 1] Print Mode                 = Fast(Effect = 7)"},
        {"only the length", {}, {31200}, 5, "            [ 2] Initial Adjust         = /1200mm"},
        {"only the tenths", {}, {31150}, 5, "            [ 2] Initial Adjust         = 100.5"},
        {"micro 1234", {Number(31250, 1234, 2)}, {}, 8, "            [ 5] Micro Adjust           = 12.34%"},
        {"micro 0", {Number(31250, 0, 2)}, {}, 8, "            [ 5] Micro Adjust           = 0.00%"},
        {"micro -32768", {Number(31250, -32768, 2)}, {}, 8, "            [ 5] Micro Adjust           = -327.68%"},
        {"fan past the list", {Number(31450, 5, 1)}, {}, 10, "        [ 4] Vacuum Fan                 = 5"},
        {"width below zero", {Number(31700, -1, 4)}, {}, 13, "                 Width                  = -1mm"},
        {"width missing", {}, {31700}, 13, "                 Width                  = "},
        {"thickness 65535", {Number(31500, 65535, 2)}, {}, 14, "                 Thick                  = 65535um"},
        {"origin 0", {Number(32100, 0, 1)}, {}, 16, "            [ 2] Origin                 = Off"},
        {"origin 1, X missing", {}, {32050}, 16, "            [ 2] Origin                 = On(X = 0.0mm / Y = 4.5mm)"},
        {"origin missing", {}, {32100}, 16, "            [ 2] Origin                 = "},
        {"origin 2", {Number(32100, 2, 1)}, {}, 16, "            [ 2] Origin                 = 2"},
        {"negative origin", {Number(32050, -15, 4), Number(32000, -2147483648LL, 4)}, {}, 16,
         "            [ 2] Origin                 = On(X = -1.5mm / Y = -214748364.8mm)"},
        {"side margin 2^32 - 1", {Number(32250, 0xFFFFFFFF, 4)}, {}, 17, "            [ 3] Side Margin            = 4294967295mm"},
        {"media check 2", {Number(31650, 2, 1)}, {}, 18, "            [ 4] Media Check            = Width"},
    };
    // 23 is the size of the group 47 body; the line indexes above, such as 16 for the origin, hold
    // for that layout.
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 47, 0, 23);
}

TEST(UserTypeFamily47, MediaEndOfModel65)
{
    // The meaning is reversed against the other switches: 0 reads On and 1 reads Off. Any other
    // code tried here, 2, gives a blank and not a number. The line stands at index 19, just before
    // the blank line that closes the media settings, and firmware 1.10 shows it as well as 1.04.
    const TBodyLineCase cases[] = {
        {"0", {Text(400, "1.04", 6)}, {}, 19, "            [ 5] Media End              = On"},
        {"1", {Text(400, "1.04", 6), Number(32700, 1, 1)}, {}, 19, "            [ 5] Media End              = Off"},
        {"2", {Text(400, "1.04", 6), Number(32700, 2, 1)}, {}, 19, "            [ 5] Media End              = "},
        {"missing", {Text(400, "1.10", 6)}, {32700}, 19, "            [ 5] Media End              = "},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 65, 0, 24);
}

TEST(UserTypeFamily47, HeaterByUnitAndLanguage)
{
    struct TCase {
        // The negative numbers are markers for the test and are never stored in the record.
        int unit;  // record 35001: -1 missing, -2 of two bytes holding 1
        int celsius;
        const char* language;
        const char* line;
    };
    // A unit record of one byte selects Fahrenheit for 1 and also for 255, so anything but 0 seems
    // to count among the values tried; a record of two bytes is ignored and leaves Celsius. 41C is
    // 105.8F, cut to 105F. A heater at 0 reads Off in both units, and the word stays Off in
    // Japanese too.
    const TCase cases[] = {
        {0, 40, "English", "        [ 8] Heater                     = 40C"},
        {1, 40, "English", "        [ 8] Heater                     = 104F"},
        {1, 41, "English", "        [ 8] Heater                     = 105F"},
        {255, 40, "English", "        [ 8] Heater                     = 104F"},
        {0, 0, "English", "        [ 8] Heater                     = Off"},
        {1, 0, "English", "        [ 8] Heater                     = Off"},
        {-1, 40, "English", "        [ 8] Heater                     = 40C"},
        {-2, 40, "English", "        [ 8] Heater                     = 40C"},
        {0, 40, "Japanese", "        [ 8] ヒーター                   ＝  40C"},
        {1, 41, "Japanese", "        [ 8] ヒーター                   ＝  105F"},
        {0, 0, "Japanese", "        [ 8] ヒーター                   ＝  Off"},
        {1, 0, "Japanese", "        [ 8] ヒーター                   ＝  Off"},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f);
        // The language belongs to the fixture's settings and not to its records, so SetUserType1
        // does not change it.
        f.ini.Language = c.language;
        f.Set(Number(31350, c.celsius, 2));
        if (c.unit == -1)
            f.Drop(35001);
        else if (c.unit == -2)
            f.Set(Number(35001, 1, 2));
        else
            f.Set(Number(35001, c.unit, 1));
        // Code 53 has the group 47 layout, where the heater is the last of 23 lines.
        const TLines body = f.Body(53);
        ASSERT_EQ(body.size(), 23u);
        EXPECT_EQ(body.back(), c.line) << c.unit << " " << c.celsius << " " << c.language;
    }
}

TEST(UserTypeFamily47, Group48ValuesByRecord)
{
    struct TCase {
        TBodyLineCase line;
        int code;
    };
    // Height mode 1 shows the media height in tenths; modes 0 and 2 and a missing mode show the PG
    // offset in hundredths. 1205 is 12.05 and is cut to 12.0mm. A missing mode leaves its name
    // blank but keeps the space before the bracket, which gives two spaces in a row. Missing
    // measures count as 0.0. A low speed of 100 reads Off, -1 is printed as it is, and a missing
    // one stays blank. Effect 8 still has a name here, while 7 is past the list of group 47.
    const TCase cases[] = {
        {{"manual height", {}, {}, 17, "            [ 3] Height                 = Manual (Media Height = 12.5mm)"}, 66},
        {{"auto height", {Number(32400, 0, 1)}, {}, 17, "            [ 3] Height                 = Auto (PG Offset = 12.3mm)"}, 66},
        {{"PG offset cut to the tenth", {Number(32400, 0, 1), Number(31550, 1205, 4)}, {}, 17,
          "            [ 3] Height                 = Auto (PG Offset = 12.0mm)"}, 66},
        {{"PG offset missing", {Number(32400, 0, 1)}, {31550}, 17,
          "            [ 3] Height                 = Auto (PG Offset = 0.0mm)"}, 66},
        {{"negative PG offset", {Number(32400, 0, 1), Number(31550, -1234, 4)}, {}, 17,
          "            [ 3] Height                 = Auto (PG Offset = -12.3mm)"}, 66},
        {{"height mode missing", {}, {32400}, 17, "            [ 3] Height                 =  (PG Offset = 12.3mm)"}, 66},
        {{"height mode 2", {Number(32400, 2, 1)}, {}, 17, "            [ 3] Height                 = 2 (PG Offset = 12.3mm)"}, 66},
        {{"media height missing", {}, {32450}, 17, "            [ 3] Height                 = Manual (Media Height = 0.0mm)"}, 66},
        {{"media height 65535", {Number(32450, 65535, 2)}, {}, 17,
          "            [ 3] Height                 = Manual (Media Height = 6553.5mm)"}, 66},
        {{"location missing", {}, {31900, 31950}, 17, "            [ 3] Location                 X = 0.0mm / Y = 0.0mm"}, 48},
        {{"negative location", {Number(31900, -5, 4)}, {}, 17, "            [ 3] Location                 X = -0.5mm / Y = 5.6mm"}, 48},
        {{"origin on 66", {}, {}, 19, "            [ 5] Origin                 = On(X = 12.3mm / Y = 4.5mm)"}, 66},
        {{"detailed set off", {Number(32150, 0, 1)}, {}, 19, "            [ 5] Detailed-Set           = Off"}, 48},
        {{"low speed off", {Number(32200, 100, 2)}, {}, 21, "        [ 6] Low Speed                  = Off"}, 48},
        {{"low speed -1", {Number(32200, -1, 2)}, {}, 21, "        [ 6] Low Speed                  = -1%"}, 48},
        {{"low speed missing", {}, {32200}, 21, "        [ 6] Low Speed                  = "}, 48},
        {{"show edges off", {Number(32300, 0, 1)}, {}, 22, "        [ 7] Show Edges                 = Off"}, 48},
        {{"the last effect of group 48", {Number(31100, 8, 1)}, {}, 1,
          "        [ 1] Print Mode                 = Fast(Effect = u-Plait UV)"}, 48},
        {{"obstacle auto", {Number(32500, 0, 1)}, {}, 24, "        [ 8] Obst. Detect               = Auto"}, 66},
    };
    for (const TCase& c : cases)
        ExpectBodyLine(c.line, SetUserType1, c.code);
}

TEST(UserTypeFamily47, LanguageNames)
{
    // The name must match exactly to select Japanese. Other languages, and the same word with a
    // small first letter, give the English text.
    for (const char* language : {"English", "Korean", "Chinese", "japanese", ""}) {
        TSetupFixture f;
        SetUserType1(f);
        f.ini.Language = language;
        EXPECT_EQ(f.Body(47), kGroup47) << language;
    }
}

TEST(UserTypeFamily47, JapaneseBlocks)
{
    TSetupFixture f;
    SetUserType1(f);
    f.ini.Language = "Japanese";
    // Replaces mode 100 and effect 1 of the shared records, so the expected text shows a different
    // mode name and an effect of None.
    f.Set(Number(31050, 101, 1));
    f.Set(Number(31100, 0, 1));
    // Not everything is translated: the effect, the fan value and the low speed label stay in
    // English. The sign after a label is a full-width one followed by two spaces, but the signs
    // inside the location and origin values remain plain. The height value uses wide spaces around
    // its sign, which are different characters from the ordinary ones and must be kept.
    EXPECT_EQ(f.Body(66), (TLines{
                              "    [ 1] ユーザ定義                     ＝  PAPER A",
                              "        [ 1] 作画モード                 ＝  きれい(エフェクト  ＝  None)",
                              "        [ 2] 調整作画",
                              "        [ 3] 送り補正",
                              "            [ 1] 初期調整作画",
                              "            [ 2] 初期調整値             ＝  100.5/1200mm",
                              "            [ 3] 確認調整作画",
                              "            [ 4] 微調整作画",
                              "            [ 5] 微調整値               ＝  -0.05%",
                              "",
                              "        [ 4] 吸着ファン                 ＝  High",
                              "        [ 5] メディア設定",
                              "            [ 1] メディアセット確認",
                              "            [ 2] サイズ",
                              "                 幅                     ＝  1600mm",
                              "                 長さ                   ＝  2500mm",
                              "",
                              "            [ 3] 高さ                   ＝  マニュアル (メディア高さ　＝　12.5mm)",
                              "            [ 4] セット位置                 X = 123.4mm / Y = 5.6mm",
                              "            [ 5] 原点設定               ＝  オン(X = 12.3mm / Y = 4.5mm)",
                              "            [ 6] メディアセット確認表示 ＝  オン",
                              "",
                              "        [ 6] Low Speed                  ＝  50%",
                              "        [ 7] 印刷範囲確認               ＝  オート",
                              "        [ 8] 障害物　　　               ＝  続行",
                              "        [ 9] ユーザコピー",
                              "        [ 10] 初期化",
                          }));

    // Although the low speed label is English, its value for 100 is translated, unlike the Off of
    // the heater. Indexes follow the 27 lines of code 66, where the height line moves the origin
    // to 19 and the low speed to 22.
    const TBodyLineCase cases[] = {
        {"print mode 100", {Number(31050, 100, 1)}, {}, 1, "        [ 1] 作画モード                 ＝  はやい(エフェクト  ＝  None)"},
        {"print mode 102", {Number(31050, 102, 1)}, {}, 1, "        [ 1] 作画モード                 ＝  高精細(エフェクト  ＝  None)"},
        {"auto height", {Number(32400, 0, 1)}, {}, 17, "            [ 3] 高さ                   ＝  オート (ＰＧオフセット　＝　12.3mm)"},
        {"low speed off", {Number(32200, 100, 2)}, {}, 22, "        [ 6] Low Speed                  ＝  オフ"},
        {"origin off", {Number(32100, 0, 1)}, {}, 19, "            [ 5] 原点設定               ＝  オフ"},
        {"obstacle cancel", {Number(32500, 1, 1)}, {}, 24, "        [ 8] 障害物　　　               ＝  キャンセル"},
        {"obstacle confirm", {Number(32500, 2, 1)}, {}, 24, "        [ 8] 障害物　　　               ＝  確認"},
        {"show edges step", {Number(32300, 1, 1)}, {}, 23, "        [ 7] 印刷範囲確認               ＝  ステップ"},
    };
    // Sets the effect to 0, so the print mode cases above end in None and not in Wave.
    const auto japanese = [](TSetupFixture& g) {
        SetUserType1(g);
        g.ini.Language = "Japanese";
        g.Set(Number(31100, 0, 1));
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, japanese, 66, 0, 27);

    TSetupFixture g;
    japanese(g);
    // Raises the firmware to 1.04, without which code 65 would have no media end line at index 19.
    // The lines checked here belong to group 47 and do not occur in the block of code 66 above.
    g.Set(Text(400, "1.04", 6));
    const TLines body = g.Body(65);
    EXPECT_EQ(body[14], "                 厚さ                   ＝  250um");
    EXPECT_EQ(body[17], "            [ 3] サイドマージン         ＝  15mm");
    EXPECT_EQ(body[18], "            [ 4] メディア検出           ＝  Top&Width");
    EXPECT_EQ(body[19], "            [ 5] エンド検出             ＝  オン");
}

// Every "=" or "＝" of a label stands after 40 display columns (41 on the
// line of item 10), and the location value begins where the values after
// them do (signWidth: the display width of "= " or "＝  ").
void ExpectAligned(const TLines& body, size_t signWidth, const std::string& what)
{
    for (const std::string& line : body) {
        // Takes whichever sign comes first. A search that finds nothing returns npos, the largest
        // size_t, so the minimum is the position of the sign that exists, and it is npos when
        // there is neither. Signs further right, as in "On(X = 12.3mm", are not looked at.
        const size_t equals = std::min(line.find("＝"), line.find('='));
        if (equals == std::string::npos)
            continue;
        // The location line has no sign after its label, so the first one found is the one after
        // X. Its value must start where other values do: at column 42 in English and 44 in
        // Japanese. The test for at least 2 comes first because equals is unsigned and the
        // subtraction would wrap.
        if (equals >= 2 && line.compare(equals - 2, 4, "X = ") == 0) {
            EXPECT_EQ(Cp932Width(line.substr(0, equals - 2)), 40 + signWidth) << what << ": " << line;
            continue;
        }
        const size_t column = line.find("[ 10]") != std::string::npos ? 41 : 40;
        // Measures the text before the sign by display width. The byte position would not do, as a
        // Japanese character takes two columns but a different number of bytes.
        EXPECT_EQ(Cp932Width(line.substr(0, equals)), column) << what << ": " << line;
    }
}

TEST(UserTypeFamily47, LabelsAlignByDisplayColumn)
{
    // The widths are those of the sign with its spaces: "= " takes 2 columns, and the full-width
    // sign with two spaces takes 2 + 2 = 4.
    for (const auto& [language, signWidth] : {std::pair{"English", 2}, std::pair{"Japanese", 4}}) {
        for (const int code : {65, 66}) {
            TSetupFixture f;
            SetUserType1(f);
            // Firmware 1.04 brings in the media end line of code 65, so its label is measured too.
            f.Set(Text(400, "1.04", 6));
            f.ini.Language = language;
            ExpectAligned(f.Body(code), static_cast<size_t>(signWidth), std::string(language) + " " + std::to_string(code));
        }
        // The rotary labels are checked once per language, with code 66.
        TSetupFixture f;
        SetRotaryUserType1(f);
        f.ini.Language = language;
        ExpectAligned(f.Body(66, 0, true), static_cast<size_t>(signWidth), std::string(language) + " rotary");
    }
}

TEST(UserTypeFamily47, CodeOutsideBothGroupsWritesTheUserTypeLine)
{
    TSetupFixture f;
    SetUserType1(f);
    TSetupLineSink memo;
    // Calls the builder directly with code 1, which belongs to neither group. It still writes the
    // user type and then stops, so an unknown code gives one line and not an empty list. Unlike
    // the family 1 builder, this one is given no item number.
    ListUpUserTypeFamily47(f.page, 1, 0, memo);
    EXPECT_EQ(memo.Lines(), TLines{"    [ 1] User Type                      = PAPER A"});
}

TEST(UserTypeFamily47, EmptySetAndIndexedRecords)
{
    TSetupFixture f;
    // The origin is blank with no switch record, without the bracketed coordinates; those appear
    // once the switch is 1.
    const TLines empty = f.Body(47);
    ASSERT_EQ(empty.size(), 23u);
    EXPECT_EQ(empty[0], "    [ 1] User Type                      = ");
    EXPECT_EQ(empty[1], "        [ 1] Print Mode                 = ");
    EXPECT_EQ(empty[16], "            [ 2] Origin                 = ");
    EXPECT_EQ(empty[22], "        [ 8] Heater                     = ");

    // Index 4 reads ids ending in 4. The mode has no effect record beside it, so the line ends
    // after Fine, and the missing Y coordinate of the origin shows as 0.0mm next to 7 tenths for
    // X.
    f.set.Records = {Text(31004, "FIFTH", 11), Number(31054, 101, 1), Number(32104, 1, 1), Number(32054, 7, 4)};
    const TLines fifth = f.Body(51, 4);
    EXPECT_EQ(fifth[0], "    [ 1] User Type                      = FIFTH");
    EXPECT_EQ(fifth[1], "        [ 1] Print Mode                 = Fine");
    EXPECT_EQ(fifth[16], "            [ 2] Origin                 = On(X = 0.7mm / Y = 0.0mm)");
}

TEST(UserTypeFamily47Rotary, BlockOnARealRow)
{
    TSetupFixture f;
    SetRotaryUserType1(f);
    // The last argument asks for the rotary user type, which the same model offers beside the
    // normal one.
    const TLines block = f.Block(f.CodeOf("KX-535HY"), 0, true);
    ASSERT_GT(block.size(), 3u);
    // Searching backwards from position 0 can match at the start alone, so this tests the
    // beginning of the title and leaves open what follows it.
    EXPECT_EQ(block[1].rfind("User Type: 1", 0), 0u);
    // Skips the rule, title and rule; the size check above makes sure that the step of three stays
    // inside the block.
    EXPECT_EQ(TLines(block.begin() + 3, block.end()), Join({kRotary, {""}}));
}

// The height part changes its number of lines, so the test compares a slice from the heading to
// the location. The location is included to show that its number stays 4 whatever comes before it.
TEST(UserTypeFamily47Rotary, HeightLinesByPitchAndHeight)
{
    struct TCase {
        int pitch;   // -1: record missing
        int height;  // -1: record missing
        TLines lines;  // from the height heading to the location line
    };
    const std::string heading = "            [ 3] Height";
    const std::string location = "            [ 4] Location                 X = 123.4mm / Y = 5.6mm";
    // The pitch line appears for diameters from 60.0 to 80.0mm: 687 and 954 are just inside, while
    // 686 with 59.9 and 1044 with 80.1 are outside. An unlisted pitch such as 7 reads "unknown"
    // but still gives 67.8mm at height 800, like pitch 200. Without the pitch record even the
    // blank line is gone; without the height the blank line stays. Heights of 0 and 129 give
    // negative diameters, which are printed as they are.
    const TCase cases[] = {
        {200, 800, {heading, "                 Diameter               = 67.8mm", "                 Roller Pitch           = Wide", "", location}},
        {201, 900, {heading, "                 Diameter               = 66.7mm", "                 Roller Pitch           = Narrow", "", location}},
        {200, 1185, {heading, "                 Diameter               = 100.0mm", "", location}},
        {200, 687, {heading, "                 Diameter               = 60.0mm", "                 Roller Pitch           = Wide", "", location}},
        {200, 954, {heading, "                 Diameter               = 80.0mm", "                 Roller Pitch           = Wide", "", location}},
        {200, 686, {heading, "                 Diameter               = 59.9mm", "", location}},
        {201, 1044, {heading, "                 Diameter               = 80.1mm", "", location}},
        {7, 800, {heading, "                 Diameter               = 67.8mm", "                 Roller Pitch           = unknown", "", location}},
        {-1, 800, {heading, location}},
        {200, -1, {heading, "", location}},
        {200, 0, {heading, "                 Diameter               = -118.6mm", "", location}},
        {200, 129, {heading, "                 Diameter               = -23136.5mm", "", location}},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetRotaryUserType1(f);
        // Both records are removed first, so that -1 in a case leaves them missing and not at the
        // values from the setup.
        f.Drop(32610);
        f.Drop(32460);
        if (c.pitch >= 0)
            f.Set(Number(32610, c.pitch, 1));
        if (c.height >= 0)
            f.Set(Number(32460, c.height, 2));
        const TLines body = f.Body(47, 0, true);
        // Eighteen lines lie outside the slice: 11 before the heading and 7 after the location.
        // With the usual five lines that makes 23. The check also guards the iterators below
        // against running past the end.
        ASSERT_EQ(body.size(), 18 + c.lines.size()) << c.pitch << " " << c.height;
        EXPECT_EQ(TLines(body.begin() + 11, body.begin() + 11 + static_cast<long>(c.lines.size())), c.lines)
            << c.pitch << " " << c.height;
    }
}

TEST(UserTypeFamily47Rotary, ValuesByRecord)
{
    // The print mode falls back to "unknown" for a code outside the list and to a blank for a
    // missing record. The origin and location treat a missing coordinate as 0.0, as the normal
    // user type does. The name must have size 11; with 12 it is taken as missing.
    const TBodyLineCase cases[] = {
        {"balanced", {Number(32660, 200, 1)}, {}, 1, "        [ 1] Print Mode                 = Balanced"},
        {"mode 203", {Number(32660, 203, 1)}, {}, 1, "        [ 1] Print Mode                 = unknown"},
        {"mode missing", {}, {32660}, 1, "        [ 1] Print Mode                 = "},
        {"micro 1234", {Number(31260, 1234, 2)}, {}, 3, "            [ 1] Micro Adjust           = 12.34%"},
        {"origin 0", {Number(32110, 0, 1)}, {}, 16, "            [ 5] Origin                 = Off"},
        {"origin missing", {}, {32110}, 16, "            [ 5] Origin                 = "},
        {"origin Y missing", {}, {32010}, 16, "            [ 5] Origin                 = On(X = 12.3mm / Y = 0.0mm)"},
        {"location missing", {}, {31910, 31960}, 15, "            [ 4] Location                 X = 0.0mm / Y = 0.0mm"},
        {"low speed 50", {Number(32210, 50, 2)}, {}, 19, "        [ 4] Low Speed                  = 50%"},
        {"show edges auto", {Number(32310, 2, 1)}, {}, 20, "        [ 5] Show Edges                 = Auto"},
        {"name of another size", {Text(31010, "ROLL 80", 12)}, {}, 0, "    [ 1] User Type(Rotary)              = "},
    };
    // Code 88 is used, and the pitch and height of the setup stay unchanged in these cases, so the
    // body keeps its 23 lines and the indexes hold.
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetRotaryUserType1, 88, 0, 23, true);
}

TEST(UserTypeFamily47Rotary, JapaneseAndIndexedRecords)
{
    TSetupFixture f;
    SetRotaryUserType1(f);
    f.ini.Language = "Japanese";
    // Mode 202 is the third rotary name, the one that reads as Fine among the normal modes. With
    // pitch 201 and height 900 the diameter is 66.7mm, inside the range in which the pitch line is
    // shown.
    f.Set(Number(32660, 202, 1));
    f.Set(Number(32610, 201, 1));
    f.Set(Number(32460, 900, 2));
    EXPECT_EQ(f.Body(66, 0, true), (TLines{
                                     "    [ 1] ユーザ定義（ロータリー）       ＝  ROLL 80",
                                     "        [ 1] 作画モード                 ＝  きれい",
                                     "        [ 2] 送り補正",
                                     "            [ 1] 微調整値               ＝  -0.05%",
                                     "",
                                     "        [ 3] メディア設定",
                                     "            [ 1] メディアセット確認",
                                     "            [ 2] サイズ",
                                     "                 幅                     ＝  1600mm",
                                     "                 長さ                   ＝  2500mm",
                                     "",
                                     "            [ 3] 高さ",
                                     "                 直径                   ＝  66.7mm",
                                     "                 ローラピッチ           ＝  狭い",
                                     "",
                                     "            [ 4] セット位置                 X = 123.4mm / Y = 5.6mm",
                                     "            [ 5] 原点設定               ＝  オン(X = 12.3mm / Y = 4.5mm)",
                                     "            [ 6] メディアセット確認表示 ＝  オフ",
                                     "",
                                     "        [ 4] Low Speed                  ＝  オフ",
                                     "        [ 5] 印刷範囲確認               ＝  ステップ",
                                     "        [ 6] ユーザコピー",
                                     "        [ 7] 初期化",
                                 }));
    f.Set(Number(32610, 200, 1));
    f.Set(Number(32460, 800, 2));
    EXPECT_EQ(f.Body(66, 0, true)[13], "                 ローラピッチ           ＝  広い");

    // Rotary user type 3 reads base + 12; the normal user type 3 at base + 2 is not shown.
    TSetupFixture g;
    // Both 31012 and 31002 hold a name, so reading without the offset of 10 would show NORMAL and
    // fail. Pitch 201 with height 1000 gives 76.0mm, which keeps the pitch line.
    g.set.Records = {Text(31012, "THIRD", 11), Text(31002, "NORMAL", 11), Number(32662, 200, 1),
                     Number(32612, 201, 1), Number(32462, 1000, 2)};
    const TLines third = g.Body(48, 2, true);
    EXPECT_EQ(third[0], "    [ 1] User Type(Rotary)              = THIRD");
    EXPECT_EQ(third[1], "        [ 1] Print Mode                 = Balanced");
    EXPECT_EQ(third[12], "                 Diameter               = 76.0mm");
    EXPECT_EQ(third[13], "                 Roller Pitch           = Narrow");
}

}  // namespace UserTypeFamily47Test
