#include "SetupPageFixture.h"

#include "common/Cp932.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeFamily15Test {

// User type 1 (index 0) with every record; firmware 1.05.
void SetUserType1(TSetupFixture& f)
{
    f.set.Records = {
        Text(400, "1.05", 6),     Text(31000, "PAPER A", 11), Number(31050, 16, 1),  Number(31100, 11, 1),
        Number(31700, 1600, 4),   Number(31850, 2500, 4),     Number(32400, 0, 1),   Number(32450, 125, 2),
        Number(31550, 1234, 4),   Number(32900, 1, 1),        Number(32050, 123, 4), Number(32000, 45, 4),
        Number(32150, 1, 1),      Number(32200, 50, 2),       Number(32500, 3, 1),
    };
}

const std::string kConfirmIndent(4 + 42, ' ');
const std::string kConfirmIndentJa(4 + 46, ' ');
const std::string kConfirmOn = kConfirmIndent + " (Conf. Height = On)";
const std::string kConfirmOff = kConfirmIndent + " (Conf. Height = Off)";
const std::string kConfirmEmpty = kConfirmIndent + " (Conf. Height = )";

const TLines kLead = {
    "    [ 1] User Type                      = PAPER A",
    "        [ 1] Print Mode                 = High Quality  (Effect = u-Raster)",
    "        [ 2] Adjust Print",
    "        [ 3] Adjust Layer Print",
    "        [ 4] Media Setting",
    "            [ 1] Set Media",
    "            [ 2] Size                     Width = 1600mm  Length = 2500mm  ",
    "            [ 3] Height                 = Auto (PG Offset = 12.3mm)",
};
const TLines kOriginAndSet = {
    "            [ 4] Origin                   PF = 12.3mm  CR = 4.5mm",
    "            [ 5] Detailed-Set           = On",
};

TEST(UserTypeFamily15, BlocksByFirmware)
{
    struct TCase {
        const char* firmware;  // nullptr: no record 400
        TLines body;
    };
    const TLines from102 = {"        [ 5] Low Speed                  = 50%", "        [ 6] Obstacle Detect            = Off",
                            "        [ 7] Copy User Type", "        [ 8] Initialization"};
    const TLines below102 = {"        [ 5] Obstacle Detect            = Off", "        [ 6] Copy User Type",
                             "        [ 7] Initialization"};
    const TCase cases[] = {
        {"1.05", Join({kLead, {kConfirmOn}, kOriginAndSet, from102})},
        {"2.00", Join({kLead, {kConfirmOn}, kOriginAndSet, from102})},
        {"1.04", Join({kLead, kOriginAndSet, from102})},
        {"1.02", Join({kLead, kOriginAndSet, from102})},
        {"1.01", Join({kLead, kOriginAndSet, below102})},
        {nullptr, Join({kLead, kOriginAndSet, below102})},
        {"V.X", Join({kLead, kOriginAndSet, below102})},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f);
        if (c.firmware)
            f.Set(Text(400, c.firmware, 6));
        else
            f.Drop(400);
        EXPECT_EQ(f.Body(15), c.body) << (c.firmware ? c.firmware : "none");
    }
    // On the real row, through the dispatch.
    TSetupFixture f;
    SetUserType1(f);
    EXPECT_EQ(f.Block(f.CodeOf("IWL-6974HY"), 0),
              Join({{kRule, "User Type: 1", kRule}, kLead, {kConfirmOn}, kOriginAndSet,
                    from102, {""}}));
}

TEST(UserTypeFamily15, ValuesByRecord)
{
    const TBodyLineCase cases[] = {
        {"mode 22", {Number(31050, 22, 1)}, {}, 1, "        [ 1] Print Mode                 = unknown  (Effect = u-Raster)"},
        {"build up, no effect", {Number(31050, 21, 1)}, {31100}, 1, "        [ 1] Print Mode                 = Build Up  "},
        {"the last effect", {Number(31100, 13, 1)}, {}, 1,
         "        [ 1] Print Mode                 = High Quality  (Effect = u-RasterFine)"},
        {"PG offset 1205", {Number(31550, 1205, 4)}, {}, 7, "            [ 3] Height                 = Auto (PG Offset = 12.0mm)"},
        {"PG offset missing", {}, {31550}, 7, "            [ 3] Height                 = Auto (PG Offset = 0.0mm)"},
        {"negative PG offset", {Number(31550, -30, 4)}, {}, 7, "            [ 3] Height                 = Auto (PG Offset = -0.3mm)"},
        {"height mode missing", {}, {32400}, 8, kConfirmOn.c_str()},
        {"confirm off", {Number(32900, 0, 1)}, {}, 8, kConfirmOff.c_str()},
        {"confirm missing", {}, {32900}, 8, kConfirmEmpty.c_str()},
        {"origin", {Number(32050, 7, 4), Number(32000, -15, 4)}, {}, 9,
         "            [ 4] Origin                   PF = 0.7mm  CR = -1.5mm"},
        {"low speed off", {Number(32200, 100, 2)}, {}, 11, "        [ 5] Low Speed                  = Off"},
        {"low speed FF FF", {Number(32200, 0xFFFF, 2)}, {}, 11, "        [ 5] Low Speed                  = 65535%"},
        {"obstacle auto", {Number(32500, 0, 1)}, {}, 12, "        [ 6] Obstacle Detect            = Auto"},
        {"obstacle confirm", {Number(32500, 2, 1)}, {}, 12, "        [ 6] Obstacle Detect            = Confirm"},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 15, 0, 15);
}

TEST(UserTypeFamily15, ManualHeightLeavesTheBlockIndent)
{
    TSetupFixture f;
    SetUserType1(f);
    f.Set(Number(32400, 1, 1));
    TLines body = f.Body(15);
    ASSERT_EQ(body.size(), 15u);
    EXPECT_EQ(body[7], "            [ 3] Height                 = Manual (12.5mm)");
    EXPECT_EQ(body[8], "    ");
    f.Drop(32450);
    EXPECT_EQ(f.Body(15)[7], "            [ 3] Height                 = Manual (0.0mm)");
    f.Set(Text(400, "1.04", 6));
    body = f.Body(15);
    ASSERT_EQ(body.size(), 14u);
    EXPECT_EQ(body[8], kOriginAndSet[0]);
}

TEST(UserTypeFamily15, JapaneseAndTheNameRecord)
{
    TSetupFixture f;
    SetUserType1(f);
    f.ini.Language = "Japanese";
    EXPECT_EQ(f.Body(15), (TLines{
                              "    [ 1] ユーザ定義                     ＝  PAPER A",
                              "        [ 1] 作画モード                 ＝  High Quality  (エフェクト  ＝  u-Raster)",
                              "        [ 2] 調整印刷",
                              "        [ 3] レイヤー調整印刷",
                              "        [ 4] メディア設定",
                              "            [ 1] セット確認",
                              "            [ 2] サイズ                     幅  ＝  1600mm  長さ  ＝  2500mm  ",
                              "            [ 3] 高さ                   ＝  オート (PGオフセット  ＝  12.3mm)",
                              kConfirmIndentJa + " (高さ変更確認  ＝  オン)",
                              "            [ 4] 原点設定                   PF  ＝  12.3mm  CR  ＝  4.5mm",
                              "            [ 5] セット確認表示         ＝  オン",
                              "        [ 5] 低速印刷                   ＝  50%",
                              "        [ 6] 障害物検出                 ＝  オフ",
                              "        [ 7] ユーザコピー",
                              "        [ 8] 初期化",
                          }));
    // The "(" of the confirmation stands under the one after "Auto" in both languages.
    for (const char* language : {"English", "Japanese"}) {
        f.ini.Language = language;
        const TLines body = f.Body(15);
        EXPECT_EQ(Cp932Width(body[7].substr(0, body[7].find('('))), Cp932Width(body[8].substr(0, body[8].find('('))))
            << language;
    }
    f.Set(Number(32400, 1, 1));
    f.Set(Number(32200, 100, 2));
    f.ini.Language = "Japanese";
    const TLines manual = f.Body(15);
    EXPECT_EQ(manual[7], "            [ 3] 高さ                   ＝  マニュアル (12.5mm)");
    EXPECT_EQ(manual[8], "    ");
    EXPECT_EQ(manual[11], "        [ 5] 低速印刷                   ＝  オフ");

    TSetupFixture g;
    SetUserType1(g);
    g.Drop(31000);
    EXPECT_EQ(g.Block(15, 0), (TLines{kRule, "User Type: 1", kRule, ""}));
}

}  // namespace UserTypeFamily15Test
