/*
 * Checks the text listing of a user media type by filling a fixture with numbered records, asking
 * for the listing of one model code and comparing it with complete expected lines. One base record
 * set feeds the tests, and single records are then overridden or dropped to reach the formatting
 * branches. Cases address a line by its position in the body, so the base records, the body text
 * and the line indexes have to change together.
 */
#include "SetupPageFixture.h"

#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeFamily4Test {

// Media type 1 (index 0) with every record, Celsius.
void SetUserType1(TSetupFixture& f)
{
    // Measured values are stored as scaled integers: 1234 is expected as 12.34%, 1005 as 100.5 and
    // 300 as 300um. The heater values 40, 0 and 41 give two temperatures and one Off. Assigning
    // the list replaces what Records held before, so a test changes single records after this
    // call, not ahead of it.
    f.set.Records = {
        Number(35001, 0, 1),    Text(31000, "PVC", 11), Number(31250, 1234, 2), Number(31200, 1005, 2),
        Number(31150, 1200, 2), Number(31300, 40, 2),   Number(31350, 0, 2),    Number(31400, 41, 2),
        Number(31450, 3, 1),    Number(31050, 27, 1),   Number(31100, 13, 1),   Number(31500, 300, 2),
    };
}

// Positions in this list count from zero and include the blank separators: 5 is the percentage
// adjustment, 17 the print mode. Inserting a line shifts the later indexes in the case table and
// the 22 passed to ExpectBodyLine.
const TLines kBody = {
    "[ 1] Media Type                         = PVC",
    "    [ 1] Adjust Print",
    "    [ 2] PF Adjust",
    "        [ 1] Auto",
    "        [ 2] Print",
    "        [ 3] Adjustment                 = 12.34%",
    "        [ 4] Adjust Distance",
    "            [ 1] Print",
    "            [ 2] Adjustment             = 100.5/1200mm",
    "            [ 3] Confirm Print",
    "",
    "    [ 3] Heater",
    "         Preheater                      = 40C",
    "         Platen Heater                  = Off",
    "         Dryer                          = 41C",
    "",
    "    [ 4] Vacuum Fan                     = Off",
    "    [ 5] Print Mode                     = Super Draft",
    "         Effect                         = u-RasterFine",
    "",
    "    [ 6] Thickness                      = 300um",
    "    [ 7] Copy Media Type",
};

TEST(UserTypeFamily4, OneBlockForBothCodesAndJapanese)
{
    for (const char* model : {"IWL-7563CG-F4", "IWL-7592CG-F"}) {
        TSetupFixture f;
        SetUserType1(f);
        // Index 0 is titled "User Type: 1". Block wraps the body in three heading lines and a
        // closing blank line, while Body, used for the Japanese text, is expected without either.
        EXPECT_EQ(f.Block(f.CodeOf(model), 0), Join({{kRule, "User Type: 1", kRule}, kBody, {""}})) << model;
    }
    TSetupFixture f;
    SetUserType1(f);
    // The language has to be set before the listing is built. Labels and Off are then translated,
    // but the print mode and effect names, the units and the media name stay as in English.
    f.ini.Language = "Japanese";
    EXPECT_EQ(f.Body(4), (TLines{
                             "[ 1] メディア設定                       ＝  PVC",
                             "    [ 1] 調整印刷",
                             "    [ 2] 送り補正",
                             "        [ 1] オート",
                             "        [ 2] 印刷",
                             "        [ 3] 調整値                     ＝  12.34%",
                             "        [ 4] 距離補正",
                             "            [ 1] 初期印刷",
                             "            [ 2] 測定値                 ＝  100.5/1200mm",
                             "            [ 3] 確認印刷",
                             "",
                             "    [ 3] ヒータ",
                             "         プリヒータ                     ＝  40C",
                             "         プラテンヒータ                 ＝  オフ",
                             "         アフターヒータ                 ＝  41C",
                             "",
                             "    [ 4] 吸着ファン                     ＝  オフ",
                             "    [ 5] 作画モード                     ＝  Super Draft",
                             "         エフェクト                     ＝  u-RasterFine",
                             "",
                             "    [ 6] メディア厚さ                   ＝  300um",
                             "    [ 7] メディア設定コピー",
                         }));
}

TEST(UserTypeFamily4, ValuesByRecord)
{
    // A missing record and an unlisted value differ: dropping 31050 leaves the text after "="
    // empty, whereas 19, which lies between the named modes 16 and 24, gives "unknown". The fan
    // instead prints the raw number past its list, so 7 stays 7. In Fahrenheit 40 becomes 40 * 9 /
    // 5 + 32 = 104, but a zero heater is still Off and not 32F. Without the unit record the
    // heaters fall back to Celsius.
    const TBodyLineCase cases[] = {
        {"print mode 19", {Number(31050, 19, 1)}, {}, 17, "    [ 5] Print Mode                     = unknown"},
        {"print mode 16", {Number(31050, 16, 1)}, {}, 17, "    [ 5] Print Mode                     = High Quality"},
        {"print mode 24", {Number(31050, 24, 1)}, {}, 17, "    [ 5] Print Mode                     = Banner Quality"},
        {"print mode 28", {Number(31050, 28, 1)}, {}, 17, "    [ 5] Print Mode                     = unknown"},
        {"print mode missing", {}, {31050}, 17, "    [ 5] Print Mode                     = "},
        {"effect 1", {Number(31100, 1, 1)}, {}, 18, "         Effect                         = unknown"},
        {"effect 0", {Number(31100, 0, 1)}, {}, 18, "         Effect                         = None"},
        {"effect 14", {Number(31100, 14, 1)}, {}, 18, "         Effect                         = unknown"},
        {"effect missing", {}, {31100}, 18, "         Effect                         = "},
        {"adjustment -123", {Number(31250, -123, 2)}, {}, 5, "        [ 3] Adjustment                 = -1.23%"},
        {"only the length", {}, {31200}, 8, "            [ 2] Adjustment             = /1200mm"},
        {"heater 40 in Fahrenheit", {Number(35001, 1, 1)}, {}, 12, "         Preheater                      = 104F"},
        {"heater 0 in Fahrenheit", {Number(35001, 1, 1)}, {}, 13, "         Platen Heater                  = Off"},
        {"heater without the unit", {}, {35001}, 14, "         Dryer                          = 41C"},
        {"fan ex high", {Number(31450, 6, 1)}, {}, 16, "    [ 4] Vacuum Fan                     = Ex High"},
        {"fan past the list", {Number(31450, 7, 1)}, {}, 16, "    [ 4] Vacuum Fan                     = 7"},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 5, 0, 22);

    TSetupFixture f;
    SetUserType1(f);
    f.Drop(31000);
    // Without the name record 31000 the whole body disappears, although the other records are
    // still present; the heading and one blank line remain.
    EXPECT_EQ(f.Block(4, 0), (TLines{kRule, "User Type: 1", kRule, ""}));
}

}  // namespace UserTypeFamily4Test
