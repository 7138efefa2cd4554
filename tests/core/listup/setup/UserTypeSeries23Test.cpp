/*
 * Checks the media listing of codes 103 and 104, where the id of a record can depend on the values
 * of other records. SetMediaType3 gives one complete set for the two languages and the odd-value
 * cases, while OffsetsOfTheRecords brings its own small sets that place records under differently
 * computed ids. A record under the wrong id is not found, so its text goes missing and the
 * comparison fails. The body is not of fixed length: the four ink lines appear only with a usable
 * ink record.
 */
#include "SetupPageFixture.h"

#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeSeries23Test {

// Media type 3 (index 2) with offsets A 20 (record 30102 = 1) and B 40
// (record 30101 = 1), resolution 720 (offset C 120).
void SetMediaType3(TSetupFixture& f)
{
    // Condition, resolution and direction add index, A and B to their base: 40200 + 2 + 20 + 40 =
    // 40262. Ink and dry time add index, A and C instead: 41400 + 2 + 20 + 120 = 41542 and 41800 +
    // 142 = 41942. The other ids add just the index, as in 31102. The first ink byte is not
    // listed; the next four are K, C, M and Y. 0xFFFB is read as a signed 16-bit number, hence
    // -5pulse.
    f.set.Records = {
        Number(30102, 1, 1),  Number(30101, 1, 1),   Number(40262, 1, 1),  Number(40462, 1, 1),
        Number(40662, 1, 1),  Number(31102, 4, 1),   {41542, {0, 5, 80, 100, 7, 9, 9, 9, 9}},
        Number(31452, 11, 1), Number(41942, 271, 2), Number(40002, 1, 1),  Number(40022, 2, 1),
        Number(31202, 123, 2), Number(31152, 500, 2), Number(42202, 0xFFFB, 2),
    };
}

// The dry time 271 prints as 4M because times above 270 seconds are shown in whole minutes, cut:
// 271 / 60 = 4. At 270 it would still read 270s.
const TLines kEnglish = {
    " Condition       = Photo",
    " Plot Resolution",
    "  (CR*PF)        = 720*720",
    " Direction       = BiDir",
    " Effect          = Fine&Fog",
    " Ink Capacity    = K :   5%",
    "                   C :  80%",
    "                   M : 100%",
    "                   Y :   7%",
    " Stiffness       = Normal",
    " InkDryTimer     = 4M",
    " Roll Cut        = On",
    " Cut Method      = 3steps Lo",
    " PF Length",
    "  Init.Adj       = 12.3/500mm",
    "  MicroAdj       = -5pulse",
};

TEST(UserTypeSeries23, BlocksInBothLanguages)
{
    for (const char* model : {"GV-787R", "GV-786R"}) {
        TSetupFixture f;
        SetMediaType3(f);
        EXPECT_EQ(f.Block(f.CodeOf(model), 2), Join({{kRule, "Media:Plain", kRule}, kEnglish, {""}})) << model;
    }
    TSetupFixture f;
    SetMediaType3(f);
    for (const char* language : {"English", "japanese", ""}) {
        f.ini.Language = language;
        EXPECT_EQ(f.Body(103, 2), kEnglish) << language;
    }
    f.ini.Language = "Japanese";
    // Fifteen ideographic spaces, each two columns wide, make the 30 columns that come before "K
    // :" on the first ink line, so C, M and Y line up under it.
    const std::string under = "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000";
    // Japanese puts the resolution on one line where English uses two, so this body has 15 lines
    // instead of 16 and positions do not carry over between the languages.
    EXPECT_EQ(f.Body(104, 2), (TLines{
                                  "・作画品質                ＝  フォト",
                                  "・作画分解能(CR*PF)       ＝  720*720",
                                  "・作画方向                ＝  双方向",
                                  "・エフェクト              ＝  Fine&Fog",
                                  "・インク容量              ＝  K :   5%",
                                  under + "C :  80%",
                                  under + "M : 100%",
                                  under + "Y :   7%",
                                  "・紙質                    ＝  通常",
                                  "  インク乾燥時間          ＝  4M",
                                  "・ロール紙カット          ＝  オン",
                                  "・ロール紙カット方法      ＝  ３段階  弱い",
                                  "・送り補正",
                                  "    初期調整値            ＝  12.3/500mm",
                                  "    微調整値              ＝  -5pulse",
                              }));
}

TEST(UserTypeSeries23, OffsetsOfTheRecords)
{
    struct TCase {
        const char* what;
        int index;
        std::vector<TParamRecord> records;
        TLines lines;  // condition, resolution, then the K line and the dry time
    };
    // Taken together the cases pin the offsets. A is 20 for 30102 = 1, otherwise 0; B is 40 or 0
    // for 30101 = 1 or 2, otherwise 80. C is 0, 120, 160, 200 and 40 for resolutions 0 to 4. In
    // the third case the condition is at 40200 + 3 + 0 + 80 = 40283 and the ink at 41400 + 3 + 0 +
    // 40 = 41443. Resolution 5 has no name and prints as 5*5.
    const TCase cases[] = {
        {"A 0, B 80 without 30101 and 30102",
         0,
         {Number(40280, 0, 1), Number(40480, 0, 1), {41400, {0, 1, 2, 3, 4, 0, 0, 0, 0}}, Number(41800, 270, 2)},
         {" Condition       = Lines", "  (CR*PF)        = 360*360", " Ink Capacity    = K :   1%", " InkDryTimer     = 270s"}},
        {"A 20, B 0; resolution 2 moves by 160",
         1,
         {Number(30102, 1, 1), Number(30101, 2, 1), Number(40221, 0, 1), Number(40421, 2, 1),
          {41581, {0, 100, 2, 3, 4, 0, 0, 0, 0}}, Number(41981, 600, 2)},
         {" Condition       = Lines", "  (CR*PF)        = 1440*1440", " Ink Capacity    = K : 100%", " InkDryTimer     = 10M"}},
        {"unlisted A and B take the first",
         3,
         {Number(30102, 7, 1), Number(30101, 3, 1), Number(40283, 1, 1), Number(40483, 4, 1),
          {41443, {0, 9, 2, 3, 4, 0, 0, 0, 0}}, Number(41843, 60, 2)},
         {" Condition       = Photo", "  (CR*PF)        = HS360*HS360", " Ink Capacity    = K :   9%", " InkDryTimer     = 60s"}},
        {"user media: A 0, B 40 whatever 30101 and 30102 hold",
         6,
         {Number(30102, 1, 1), Number(30101, 2, 1), Number(40246, 1, 1), Number(40446, 3, 1),
          {41606, {0, 50, 2, 3, 4, 0, 0, 0, 0}}, Number(42006, 0, 2)},
         {" Condition       = Photo", "  (CR*PF)        = 2880*2880", " Ink Capacity    = K :  50%", " InkDryTimer     = 0s"}},
        {"user media 9; resolution past the list: C 0",
         9,
         {Number(40249, 0, 1), Number(40449, 5, 1), {41409, {0, 3, 2, 3, 4, 0, 0, 0, 0}}, Number(41809, 1, 2)},
         {" Condition       = Lines", "  (CR*PF)        = 5*5", " Ink Capacity    = K :   3%", " InkDryTimer     = 1s"}},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        f.set.Records = c.records;
        const TLines body = f.Body(103, c.index);
        // Sixteen lines mean that the ink record was found; without it body[5] would be the
        // stiffness and body[10] no longer the dry time.
        ASSERT_EQ(body.size(), 16u) << c.what;
        EXPECT_EQ((TLines{body[0], body[2], body[5], body[10]}), c.lines) << c.what;
    }
}

TEST(UserTypeSeries23, MissingAndOddValues)
{
    TSetupFixture empty;
    // Twelve lines remain: the four ink lines vanish altogether instead of showing blank labels,
    // and the resolution keeps its bare asterisk.
    EXPECT_EQ(empty.Body(103, 0), (TLines{
                                      " Condition       = ",
                                      " Plot Resolution",
                                      "  (CR*PF)        = *",
                                      " Direction       = ",
                                      " Effect          = ",
                                      " Stiffness       = ",
                                      " InkDryTimer     = ",
                                      " Roll Cut        = ",
                                      " Cut Method      = ",
                                      " PF Length",
                                      "  Init.Adj       = ",
                                      "  MicroAdj       = ",
                                  }));
    const TBodyLineCase cases[] = {
        {"ink record of 8 bytes", {{41542, {0, 5, 80, 100, 7, 9, 9, 9}}}, {}, 5, " Stiffness       = Normal"},
        {"only the length", {}, {31202}, 14, "  Init.Adj       = 500mm"},
        {"only the tenths", {}, {31152}, 14, "  Init.Adj       = 12.3/"},
        {"stiffness 10", {Number(31452, 10, 1)}, {}, 9, " Stiffness       = Soft"},
        {"stiffness 14", {Number(31452, 14, 1)}, {}, 9, " Stiffness       = Frame"},
        {"stiffness 9", {Number(31452, 9, 1)}, {}, 9, " Stiffness       = 9"},
        {"effect past the list", {Number(31102, 7, 1)}, {}, 4, " Effect          = 7"},
        {"cut method 3", {Number(40022, 3, 1)}, {}, 12, " Cut Method      = 3steps Hi"},
    };
    // The first case gives 12 lines and the others 16, so no single line count would fit this
    // table.
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetMediaType3, 103, 2);
}

}  // namespace UserTypeSeries23Test
