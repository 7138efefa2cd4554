/*
 * Compares the user-type listing of code 9 with exact expected lines, in English and in Japanese.
 * SetUserType1 fills the fixture with records, kBody holds the English lines they must give, and
 * the second test changes or drops a few records at a time and looks at a single line. The body is
 * built anew on each call from the fixture's current language and records, so a test can change
 * either between two calls on the same fixture.
 */
#include "SetupPageFixture.h"

#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeFamily9Test {

// User type 1 (index 0) with every record, Celsius.
void SetUserType1(TSetupFixture& f)
{
    // The index is 0, so the ids are the bare bases. Several values are stored in tenths or
    // hundredths: 32050 = 125 lists as X = 12.5mm, 32450 = 15 as PF +1.5mm, 31250 = -5 as -0.05%
    // and 32650 = 5 as 0.05mm. Others, such as the width 1620, print as they stand.
    f.set.Records = {
        Number(35001, 0, 1),    Text(31000, "PAPER A", 11), Number(31050, 23, 1),   Number(31100, 16, 1),
        Number(31200, 1005, 2), Number(31150, 1200, 2),     Number(31250, -5, 2),   Number(31450, 4, 1),
        Number(31700, 1620, 4), Number(31500, 250, 2),      Number(32100, 1, 1),    Number(32050, 125, 4),
        Number(32000, 30, 4),   Number(32250, 15, 4),       Number(31650, 1, 1),    Number(31350, 40, 2),
        Number(32450, 15, 2),   Number(32500, -3, 2),       Number(32550, 120, 2),  Number(32600, 30, 1),
        Number(32650, 5, 1),    Number(32700, 35, 1),
    };
}

// Up to the value column: 40 columns of number, label and padding, then "= ". It is also the
// complete effect line when the effect record is missing, because that line is kept and not
// dropped.
const std::string kEffectIndent(42, ' ');

const TLines kBody = {
    "    [ 1] User Type                      = PAPER A",
    "        [ 1] Print Mode                 = Super Quality",
    std::string(42, ' ') + "(Effect = u-RasterFineL)",
    "",
    "        [ 2] Adjust Print",
    "        [ 3] PF Adjust",
    "            [ 1] Initial Adj.Print",
    "            [ 2] Initial Adjust         = 100.5/1200mm",
    "            [ 3] Confirm Adj.Print",
    "            [ 4] Micro Adj. Print",
    "            [ 5] Micro Adjust           = -0.05%",
    "",
    "        [ 4] Vacuum Fan                 = Medium-Hi",
    "        [ 5] Media Setup",
    "            [ 1] Size",
    "                 Width                  = 1620mm",
    "                 Thick                  = 250um",
    "",
    "            [ 2] Origin                 = On(X = 12.5mm / Y = 3.0mm)",
    "            [ 3] Side Margin            = 15mm",
    "            [ 4] Media Check            = Top&Width",
    "",
    "        [ 6] UserCopy",
    "        [ 7] Initialization",
    "        [ 8] Heater                     = 40C",
    "        [ 9] Adjust Cut Pos.",
    "            [ 1] Print",
    "            [ 2] Adjust                 = PF: +1.5mm CR: -0.3mm",
    "",
    "        [10] Cut Settings",
    "            [ 1] Test Cut",
    "            [ 2] Cut Force              = 120gf",
    "            [ 3] Cut Velocity           = 30mm/s",
    "            [ 4] Cut Offset             = 0.05mm",
    "            [ 5] Cool Down Wait         = On",
};

TEST(UserTypeFamily9, BlockOnTheRealRowAndInJapanese)
{
    TSetupFixture f;
    SetUserType1(f);
    EXPECT_EQ(f.Block(f.CodeOf("IWL-T563CG-F"), 0), Join({{kRule, "User Type: 1", kRule}, kBody, {""}}));
    // The language must match "Japanese" exactly. Another language, a lower-case spelling and an
    // empty setting all fall back to English.
    for (const char* language : {"English", "Korean", "japanese", ""}) {
        f.ini.Language = language;
        EXPECT_EQ(f.Body(9), kBody) << language;
    }
    f.ini.Language = "Japanese";
    // Labels and the On of two lines are translated, but mode and effect names, Medium-Hi and
    // Top&Width stay in English.
    EXPECT_EQ(f.Body(9), (TLines{
                             "    [ 1] ユーザ定義                     ＝  PAPER A",
                             "        [ 1] 作画モード                 ＝  Super Quality",
                             std::string(44, ' ') + "(エフェクト  ＝  u-RasterFineL)",
                             "",
                             "        [ 2] 調整印刷",
                             "        [ 3] 送り補正",
                             "            [ 1] 初期調整印刷",
                             "            [ 2] 初期調整値             ＝  100.5/1200mm",
                             "            [ 3] 確認調整印刷",
                             "            [ 4] 微調整印刷",
                             "            [ 5] 微調整値               ＝  -0.05%",
                             "",
                             "        [ 4] 吸着ファン                 ＝  Medium-Hi",
                             "        [ 5] メディア設定",
                             "            [ 1] サイズ",
                             "                 幅                     ＝  1620mm",
                             "                 厚さ                   ＝  250um",
                             "",
                             "            [ 2] 原点設定               ＝  オン(X = 12.5mm / Y = 3.0mm)",
                             "            [ 3] サイドマージン         ＝  15mm",
                             "            [ 4] メディア検出           ＝  Top&Width",
                             "",
                             "        [ 6] ユーザコピー",
                             "        [ 7] 初期化",
                             "        [ 8] ヒーター                   ＝  40C",
                             "        [ 9] カット位置調整",
                             "            [ 1] 印刷",
                             "            [ 2] 調整値                 ＝  PF: +1.5mm CR: -0.3mm",
                             "",
                             "        [10] カット設定",
                             "            [ 1] カットテスト",
                             "            [ 2] カット圧               ＝  120gf",
                             "            [ 3] カット速度             ＝  30mm/s",
                             "            [ 4] カットオフセット       ＝  0.05mm",
                             "            [ 5] クールダウンウェイト   ＝  オン",
                         }));
    // The effect's "(" stands where the print mode's value begins.
    const TLines japanese = f.Body(9);
    // Columns are compared, not string lengths, because a full-width character takes two columns
    // but a different number of bytes in UTF-8. The label part fills 40 columns, the full-width
    // equals sign two more and the two spaces another two, which gives the 44 of the effect line's
    // indent; English needs 42.
    EXPECT_EQ(Cp932Width(japanese[1].substr(0, japanese[1].find("Super"))), Cp932Width(japanese[2].substr(0, japanese[2].find('('))));
    // Both records become zero, yet the two lines word it differently: the cool-down wait has a
    // Japanese word for off, while the heater keeps the English Off in both languages.
    f.Set(Number(32700, 0, 1));
    f.Set(Number(31350, 0, 2));
    EXPECT_EQ(f.Body(9)[34], "            [ 5] クールダウンウェイト   ＝  オフ");
    EXPECT_EQ(f.Body(9)[24], "        [ 8] ヒーター                   ＝  Off");
}

TEST(UserTypeFamily9, ValuesByRecord)
{
    // A missing record is not treated alike on all lines. Print mode, PF and CR say unknown, X and
    // Y count as 0.0mm, a missing heater unit means Celsius, and the name, the origin switch, the
    // cut force and the cool-down wait leave the value blank. PF carries a plus sign when positive
    // but none at zero. The cut offset is read as an unsigned byte, so 255 gives 2.55mm and not a
    // negative figure. For the cool-down wait 35 is On, 0 is Off and 1 is unknown.
    const TBodyLineCase cases[] = {
        {"mode 24", {Number(31050, 24, 1)}, {}, 1, "        [ 1] Print Mode                 = unsupported"},
        {"mode 15", {Number(31050, 15, 1)}, {}, 1, "        [ 1] Print Mode                 = unsupported"},
        {"mode 20", {Number(31050, 20, 1)}, {}, 1, "        [ 1] Print Mode                 = Reserve"},
        {"mode missing", {}, {31050}, 1, "        [ 1] Print Mode                 = unknown"},
        {"effect missing", {}, {31100}, 2, kEffectIndent.c_str()},
        {"effect past the list", {Number(31100, 19, 1)}, {}, 2, "                                          (Effect = 19)"},
        {"origin without X and Y", {}, {32050, 32000}, 18, "            [ 2] Origin                 = On(X = 0.0mm / Y = 0.0mm)"},
        {"origin 0", {Number(32100, 0, 1)}, {}, 18, "            [ 2] Origin                 = Off"},
        {"origin missing", {}, {32100}, 18, "            [ 2] Origin                 = "},
        {"a negative X", {Number(32050, -15, 4)}, {}, 18, "            [ 2] Origin                 = On(X = -1.5mm / Y = 3.0mm)"},
        {"heater 40 in Fahrenheit", {Number(35001, 1, 1)}, {}, 24, "        [ 8] Heater                     = 104F"},
        {"heater 0 in Fahrenheit", {Number(35001, 1, 1), Number(31350, 0, 2)}, {}, 24,
         "        [ 8] Heater                     = Off"},
        {"heater without the unit", {}, {35001}, 24, "        [ 8] Heater                     = 40C"},
        {"PF 0", {Number(32450, 0, 2)}, {}, 27, "            [ 2] Adjust                 = PF: 0.0mm CR: -0.3mm"},
        {"PF and CR missing", {}, {32450, 32500}, 27, "            [ 2] Adjust                 = PF: unknown CR: unknown"},
        {"cut force missing", {}, {32550}, 31, "            [ 2] Cut Force              = "},
        {"cut offset 255", {Number(32650, 255, 1)}, {}, 33, "            [ 4] Cut Offset             = 2.55mm"},
        {"cool down 1", {Number(32700, 1, 1)}, {}, 34, "            [ 5] Cool Down Wait         = unknown"},
        {"cool down 0", {Number(32700, 0, 1)}, {}, 34, "            [ 5] Cool Down Wait         = Off"},
        {"cool down missing", {}, {32700}, 34, "            [ 5] Cool Down Wait         = "},
        {"no name", {}, {31000}, 0, "    [ 1] User Type                      = "},
    };
    // Each case starts from the full records of SetUserType1, so a line differs from kBody just by
    // what the case changes. The 35 is the number of lines in kBody and has to follow it when a
    // line is added.
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 9, 0, 35);
}

}  // namespace UserTypeFamily9Test
