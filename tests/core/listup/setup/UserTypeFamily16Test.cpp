#include "SetupPageFixture.h"

#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeFamily16Test {

// User type 1 (index 0) with every record.
void SetUserType1(TSetupFixture& f)
{
    f.set.Records = {
        Text(31000, "PAPER A", 11), Number(31050, 21, 1),    Number(31100, 1, 1),   Number(31200, 1005, 2),
        Number(31150, 1200, 2),     Number(31250, -123, 2),  Number(31450, 5, 1),   Number(31500, 250, 2),
    };
}

const TLines kBody = {
    "    [ 1] User Type                      = PAPER A",
    "        [ 1] Print Mode                 = Build Up  (Effect = Wave)",
    "        [ 2] Adjust Print",
    "        [ 3] PF Adjust",
    "            [ 1] Auto",
    "            [ 2] Initial Print",
    "            [ 3] Initial Change         = 100.5/1200mm",
    "            [ 4] Confirm Print",
    "            [ 5] Micro Print",
    "            [ 6] Micro Change           = -1.23%",
    "",
    "        [ 4] Vacuum Fan                 = Very Low",
    "        [ 5] Thickness                  = 250um",
    "        [ 6] Copy User Type",
    "        [ 7] Initialization",
};

TEST(UserTypeFamily16, OneBlockWhateverTheCodeAndLanguageName)
{
    TSetupFixture f;
    SetUserType1(f);
    EXPECT_EQ(f.Block(f.CodeOf("IWL-7593HG"), 0), Join({{kRule, "User Type: 1", kRule}, kBody, {""}}));
    for (const int code : {1, 13, 15, 16}) {
        TSetupLineSink memo;
        ListUpUserTypeFamily16(f.page, code, 0, memo);
        EXPECT_EQ(memo.Lines(), kBody) << code;
    }
    for (const char* language : {"English", "Korean", "Chinese", "japanese"}) {
        f.ini.Language = language;
        EXPECT_EQ(f.Body(16), kBody) << language;
    }
}

TEST(UserTypeFamily16, ValuesByRecord)
{
    const TBodyLineCase cases[] = {
        {"no mode, effect 1", {}, {31050}, 1, "        [ 1] Print Mode                 =   (Effect = Wave)"},
        {"build up, no effect", {}, {31100}, 1, "        [ 1] Print Mode                 = Build Up  "},
        {"mode 22", {Number(31050, 22, 1)}, {}, 1, "        [ 1] Print Mode                 = unknown  (Effect = Wave)"},
        {"mode 15", {Number(31050, 15, 1)}, {}, 1, "        [ 1] Print Mode                 = unknown  (Effect = Wave)"},
        {"effect past the list", {Number(31100, 14, 1)}, {}, 1,
         "        [ 1] Print Mode                 = Build Up  (Effect = 14)"},
        {"only the length", {}, {31200}, 6, "            [ 3] Initial Change         = /1200mm"},
        {"micro 1234", {Number(31250, 1234, 2)}, {}, 9, "            [ 6] Micro Change           = 12.34%"},
        {"micro 0", {Number(31250, 0, 2)}, {}, 9, "            [ 6] Micro Change           = 0.00%"},
        {"micro -32768", {Number(31250, -32768, 2)}, {}, 9, "            [ 6] Micro Change           = -327.68%"},
        {"fan ex high", {Number(31450, 6, 1)}, {}, 11, "        [ 4] Vacuum Fan                 = Ex High"},
        {"fan past the list", {Number(31450, 7, 1)}, {}, 11, "        [ 4] Vacuum Fan                 = 7"},
        {"thickness 0", {Number(31500, 0, 2)}, {}, 12, "        [ 5] Thickness                  = 0um"},
        {"thickness missing", {}, {31500}, 12, "        [ 5] Thickness                  = "},
        {"an 11-byte name", {Text(31000, "ABCDEFGHIJK", 11)}, {}, 0, "    [ 1] User Type                      = ABCDEFGHIJK"},
        {"a name starting with zero", {Text(31000, std::string("\0AB", 3), 11)}, {}, 0,
         "    [ 1] User Type                      = "},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 16, 0, 15);
}

TEST(UserTypeFamily16, JapaneseAndTheNameRecord)
{
    TSetupFixture f;
    SetUserType1(f);
    f.ini.Language = "Japanese";
    f.Set(Number(31050, 16, 1));
    f.Set(Number(31100, 0, 1));
    EXPECT_EQ(f.Body(16), (TLines{
                              "    [ 1] ユーザ定義                     ＝  PAPER A",
                              "        [ 1] 作画モード                 ＝  High Quality  (エフェクト  ＝  None)",
                              "        [ 2] 調整印刷",
                              "        [ 3] 送り補正",
                              "            [ 1] オート",
                              "            [ 2] 初期調整印刷",
                              "            [ 3] 初期調整値             ＝  100.5/1200mm",
                              "            [ 4] 確認調整印刷",
                              "            [ 5] 微調整印刷",
                              "            [ 6] 微調整値               ＝  -1.23%",
                              "",
                              "        [ 4] 吸着ファン                 ＝  Very Low",
                              "        [ 5] メディア厚さ               ＝  250um",
                              "        [ 6] ユーザコピー",
                              "        [ 7] 初期化",
                          }));
    for (const TParamRecord& name : {Text(31001, "OTHER", 11), Text(31000, "PAPER A", 10)}) {
        TSetupFixture g;
        SetUserType1(g);
        g.Drop(31000);
        g.Set(name);
        EXPECT_EQ(g.Block(16, 0), (TLines{kRule, "User Type: 1", kRule, ""})) << name.ID;
    }
}

}  // namespace UserTypeFamily16Test
