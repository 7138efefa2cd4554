/*
 * Checks the user-type blocks of model codes 13 and 14, normal and rotary, in English and
 * Japanese. A test fills a fixture's parameter set, lets the dispatch or the builder list it, and
 * compares either the whole body or one line picked by its index. A record's ID is a base plus the
 * user-type index, and rotary user types start 10 higher, so both kinds can sit in one set.
 * Because many checks go by line index, adding or removing a listed line shifts the expected
 * indexes throughout.
 */
#include "SetupPageFixture.h"

#include "common/Cp932.h"
#include "lang/MessageText.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace UserTypeFamily13Test {

// User type 1 (index 0) with every record.
void SetUserType1(TSetupFixture& f)
{
    // The values are chosen to show each record's scale: 1005 reads as 100.5, -5 as -0.05%, 125 as
    // 12.5mm and 123 as 12.3mm. This replaces the whole set, so edits must follow it.
    f.set.Records = {
        Text(31000, "PAPER A", 11), Number(31050, 100, 1),  Number(31100, 1, 1),    Number(31200, 1005, 2),
        Number(31150, 1200, 2),     Number(31250, -5, 2),   Number(31450, 1, 1),    Number(31700, 1600, 4),
        Number(31850, 50000, 4),    Number(32400, 1, 1),    Number(32450, 125, 2),  Number(31550, 1234, 4),
        Number(32050, 123, 4),      Number(32000, 45, 4),   Number(32150, 1, 1),    Number(32700, 1, 1),
        Number(32200, 50, 2),       Number(32300, 2, 1),    Number(32500, 3, 1),
    };
}

// Rotary user type 1 (index 0, records at base + 10); a diameter of 65.5mm.
void SetRotaryUserType1(TSetupFixture& f)
{
    // Height 768 at pitch 200 is what gives the diameter of 65.5mm. The tests that need other
    // diameters replace records 32610 and 32460 together.
    f.set.Records = {
        Text(31010, "ROLL 1", 11), Number(32660, 200, 1),  Number(31260, 1234, 2), Number(31710, 1600, 4),
        Number(31860, 50000, 4),   Number(32610, 200, 1),  Number(32460, 768, 2),  Number(32060, 123, 4),
        Number(32010, 45, 4),      Number(32160, 0, 1),    Number(32210, 100, 2),  Number(32310, 1, 1),
    };
}

// Indexes 0 to 14 of the body, the same for both codes. The two empty lines after the micro change
// count too, which puts the fan at index 11 and the size at 14.
const TLines kLead = {
    "    [ 1] User Type                      = PAPER A",
    "        [ 1] Print Mode                 = Fast  (Effect = Wave)",
    "        [ 2] Adjust Print",
    "        [ 3] PF Adjust",
    "            [ 1] Initial Print",
    "            [ 2] Initial Change         = 100.5/1200mm",
    "            [ 3] Confirm Print",
    "            [ 4] Micro Print",
    "            [ 5] Micro Change           = -0.05%",
    "",
    "",
    "        [ 4] Vacuum Fan                 = High",
    "        [ 5] Media Setting",
    "            [ 1] Set Media",
    "            [ 2] Size                     Width = 1600mm  Length = 50000mm  ",
};
// In a code 14 body these lines begin at index 19, so low speed is at 20, show edges at 21 and
// obstacle detect at 22.
const TLines kTail = {
    "",
    "        [ 6] Low Speed                  = 50%",
    "        [ 7] Show Edges                 = Auto",
    "        [ 8] Obstacle Detect            = Print Continue",
    "        [ 9] Copy User Type",
    "        [10] Initialization",
};
// Code 13 has no height line, so the origin is item 3 and the body is 24 lines long.
const TLines kCode13 = Join({kLead,
                             {
                                 "            [ 3] Origin                   PF = 12.3mm  CR = 4.5mm",
                                 "            [ 4] Detailed-Set           = On",
                                 "            [ 5] Obst. Check Mode       = High-Accuracy",
                             },
                             kTail});
// The height line at index 15 pushes origin, detailed set and check mode down by one item, for 25
// lines in all.
const TLines kCode14 = Join({kLead,
                             {
                                 "            [ 3] Height                 = Manual (Media Height = 12.5mm)",
                                 "            [ 4] Origin                   PF = 12.3mm  CR = 4.5mm",
                                 "            [ 5] Detailed-Set           = On",
                                 "            [ 6] Obst. Check Mode       = High-Accuracy",
                             },
                             kTail});

TEST(UserTypeFamily13, BlocksOfBothCodes)
{
    struct TCase {
        int code;
        const TLines& body;
    };
    // Code 1 stands for a code that is neither 13 nor 14 and gets the body without the height
    // line.
    const TCase cases[] = {{13, kCode13}, {14, kCode14}, {1, kCode13}};
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f);
        TSetupLineSink memo;
        // Called directly, the builder writes the body alone; the rules, the header and the
        // closing empty line are added by the dispatch, as the loop below shows.
        ListUpUserTypeFamily13(f.page, c.code, 0, memo);
        EXPECT_EQ(memo.Lines(), c.body) << c.code;
    }
    // On real rows, through the dispatch.
    for (const auto& [model, body] : {std::pair{"IWL-272HY", &kCode13}, std::pair{"IWL-572HY", &kCode14}}) {
        TSetupFixture f;
        SetUserType1(f);
        // The model name is turned into its code through the built-in table, so this also ties the
        // two rows to their bodies.
        EXPECT_EQ(f.Block(f.CodeOf(model), 0), Join({{kRule, "User Type: 1", kRule}, *body, {""}})) << model;
    }
}

TEST(UserTypeFamily13, ValuesByRecord)
{
    // Missing records are not all treated alike. A missing effect removes its brackets, a missing
    // low speed leaves the value blank, and a missing height, PF or CR reads as 0.0mm. An unnamed
    // print mode becomes "unknown", while an unnamed effect is shown as its number. Low speed 100
    // means off, and FF FF is read as signed, giving -1%. The lowest 32-bit CR still prints its
    // full magnitude, 214748364.8.
    const TBodyLineCase cases[] = {
        {"super fine, no effect", {Number(31050, 102, 1)}, {31100}, 1, "        [ 1] Print Mode                 = Super Fine  "},
        {"mode 103", {Number(31050, 103, 1)}, {}, 1, "        [ 1] Print Mode                 = unknown  (Effect = Wave)"},
        {"no mode, effect 0", {Number(31100, 0, 1)}, {31050}, 1, "        [ 1] Print Mode                 =   (Effect = None)"},
        {"effect past the list", {Number(31100, 9, 1)}, {}, 1, "        [ 1] Print Mode                 = Fast  (Effect = 9)"},
        {"only the length", {}, {31200}, 5, "            [ 2] Initial Change         = /1200mm"},
        {"micro 1234", {Number(31250, 1234, 2)}, {}, 8, "            [ 5] Micro Change           = 12.34%"},
        {"micro 0", {Number(31250, 0, 2)}, {}, 8, "            [ 5] Micro Change           = 0.00%"},
        {"micro -32768", {Number(31250, -32768, 2)}, {}, 8, "            [ 5] Micro Change           = -327.68%"},
        {"fan medium-hi", {Number(31450, 4, 1)}, {}, 11, "        [ 4] Vacuum Fan                 = Medium-Hi"},
        {"size missing", {}, {31700, 31850}, 14, "            [ 2] Size                     Width =   Length =   "},
        {"width below zero", {Number(31700, -1, 4)}, {}, 14,
         "            [ 2] Size                     Width = -1mm  Length = 50000mm  "},
        {"auto height", {Number(32400, 0, 1)}, {}, 15, "            [ 3] Height                 = Auto (PG Offset = 12.3mm)"},
        {"PG offset cut to the tenth", {Number(32400, 0, 1), Number(31550, 1205, 4)}, {}, 15,
         "            [ 3] Height                 = Auto (PG Offset = 12.0mm)"},
        {"PG offset missing", {Number(32400, 0, 1)}, {31550}, 15,
         "            [ 3] Height                 = Auto (PG Offset = 0.0mm)"},
        {"negative PG offset", {Number(32400, 0, 1), Number(31550, -1234, 4)}, {}, 15,
         "            [ 3] Height                 = Auto (PG Offset = -12.3mm)"},
        {"height mode missing", {}, {32400}, 15, "            [ 3] Height                 =  (PG Offset = 12.3mm)"},
        {"media height missing", {}, {32450}, 15, "            [ 3] Height                 = Manual (Media Height = 0.0mm)"},
        {"PF missing", {}, {32050}, 16, "            [ 4] Origin                   PF = 0.0mm  CR = 4.5mm"},
        {"negative PF and CR", {Number(32050, -15, 4), Number(32000, -2147483648LL, 4)}, {}, 16,
         "            [ 4] Origin                   PF = -1.5mm  CR = -214748364.8mm"},
        {"detailed set off", {Number(32150, 0, 1)}, {}, 17, "            [ 5] Detailed-Set           = Off"},
        {"check mode normal", {Number(32700, 0, 1)}, {}, 18, "            [ 6] Obst. Check Mode       = Normal"},
        {"low speed off", {Number(32200, 100, 2)}, {}, 20, "        [ 6] Low Speed                  = Off"},
        {"low speed FF FF", {Number(32200, 0xFFFF, 2)}, {}, 20, "        [ 6] Low Speed                  = -1%"},
        {"low speed missing", {}, {32200}, 20, "        [ 6] Low Speed                  = "},
        {"show edges step", {Number(32300, 1, 1)}, {}, 21, "        [ 7] Show Edges                 = Step"},
        {"obstacle cancel", {Number(32500, 1, 1)}, {}, 22, "        [ 8] Obstacle Detect            = Print Cancel"},
        {"an 11-byte name", {Text(31000, "ABCDEFGHIJK", 11)}, {}, 0, "    [ 1] User Type                      = ABCDEFGHIJK"},
        {"a name starting with zero", {Text(31000, std::string("\0AB", 3), 11)}, {}, 0,
         "    [ 1] User Type                      = "},
    };
    // The size of 25 is checked in each case, so a missing or odd value may change a line's text
    // but must not add or remove lines.
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetUserType1, 14, 0, 25);
}

TEST(UserTypeFamily13, NoNameRecordNoLines)
{
    // The first name belongs to the next user type, and the second has the right ID but 12 bytes
    // where the name record has 11. Neither counts as a name for index 0.
    for (const TParamRecord& name : {Text(31001, "OTHER", 11), Text(31000, "PAPER A", 12)}) {
        TSetupFixture f;
        SetUserType1(f);
        f.Set(name);
        // Set only replaces a record with the same ID, so the original name has to be dropped
        // separately when the new one is 31001.
        if (name.ID != 31000)
            f.Drop(31000);
        // Without a name the body is left out entirely, though the other records are still there;
        // only the three header lines and the closing empty line remain.
        EXPECT_EQ(f.Block(14, 0), (TLines{kRule, "User Type: 1", kRule, ""})) << name.ID;
        // The set has no record 31010, so the rotary block is empty as well.
        EXPECT_EQ(f.Block(13, 0, true).size(), 4u);
    }
    // The records of user type 3 are those at base + 2.
    TSetupFixture f;
    // Index 2 adds 2 to each base: 31000 becomes 31002 and 32050 becomes 32052. CR would be 32002,
    // which is left out to show its default.
    f.set.Records = {Text(31002, "THIRD", 11), Number(31052, 101, 1), Number(32402, 0, 1), Number(31552, 7, 4),
                     Number(32052, 5, 4)};
    const TLines third = f.Body(14, 2);
    ASSERT_EQ(third.size(), 25u);
    EXPECT_EQ(third[0], "    [ 1] User Type                      = THIRD");
    EXPECT_EQ(third[1], "        [ 1] Print Mode                 = Fine  ");
    // The PG offset of 7 hundredths is 0.07mm, cut to 0.0mm.
    EXPECT_EQ(third[15], "            [ 3] Height                 = Auto (PG Offset = 0.0mm)");
    // PF is in tenths, so 5 gives 0.5mm.
    EXPECT_EQ(third[16], "            [ 4] Origin                   PF = 0.5mm  CR = 0.0mm");
}

// Only labels and some values are translated: "High" and "None" stay in English. Item numbers and
// line positions match the English code 14 body, so the same indexes serve both languages.
const TLines kJapanese14 = {
    "    [ 1] ユーザ定義                     ＝  PAPER A",
    "        [ 1] 作画モード                 ＝  きれい  (エフェクト  ＝  None)",
    "        [ 2] 調整印刷",
    "        [ 3] 送り補正",
    "            [ 1] 初期調整印刷",
    "            [ 2] 初期調整値             ＝  100.5/1200mm",
    "            [ 3] 確認調整印刷",
    "            [ 4] 微調整印刷",
    "            [ 5] 微調整値               ＝  -0.05%",
    "",
    "",
    "        [ 4] 吸着ファン                 ＝  High",
    "        [ 5] メディア設定",
    "            [ 1] セット確認",
    "            [ 2] サイズ                     幅  ＝  1600mm  長さ  ＝  50000mm  ",
    "            [ 3] 高さ                   ＝  マニュアル (メディア高さ　＝　12.5mm)",
    "            [ 4] 原点設定                   PF  ＝  12.3mm  CR  ＝  4.5mm",
    "            [ 5] セット確認表示         ＝  オン",
    "            [ 6] メディアセットモード   ＝  高精度",
    "",
    "        [ 6] 低速印刷                   ＝  50%",
    "        [ 7] 印刷範囲確認               ＝  オート",
    "        [ 8] 障害物検出                 ＝  続行",
    "        [ 9] ユーザコピー",
    "        [10] 初期化",
};

void SetJapanese(TSetupFixture& f)
{
    // This must come first, since it replaces the whole set and would discard the two records put
    // below.
    SetUserType1(f);
    f.ini.Language = "Japanese";
    f.Set(Number(31050, 101, 1));
    f.Set(Number(31100, 0, 1));
}

TEST(UserTypeFamily13, JapaneseAndOtherLanguages)
{
    TSetupFixture f;
    SetJapanese(f);
    EXPECT_EQ(f.Body(14), kJapanese14);

    // An unnamed mode is "unknown" in Japanese too.
    const TBodyLineCase cases[] = {
        {"fast", {Number(31050, 100, 1)}, {}, 1, "        [ 1] 作画モード                 ＝  はやい  (エフェクト  ＝  None)"},
        {"super fine", {Number(31050, 102, 1)}, {}, 1, "        [ 1] 作画モード                 ＝  高精細  (エフェクト  ＝  None)"},
        {"mode 103", {Number(31050, 103, 1)}, {}, 1, "        [ 1] 作画モード                 ＝  unknown  (エフェクト  ＝  None)"},
        {"auto height", {Number(32400, 0, 1)}, {}, 15, "            [ 3] 高さ                   ＝  オート (PGオフセット  ＝  12.3mm)"},
        {"low speed off", {Number(32200, 100, 2)}, {}, 20, "        [ 6] 低速印刷                   ＝  オフ"},
        {"check mode normal", {Number(32700, 0, 1)}, {}, 18, "            [ 6] メディアセットモード   ＝  通常"},
        {"show edges step", {Number(32300, 1, 1)}, {}, 21, "        [ 7] 印刷範囲確認               ＝  ステップ"},
        {"obstacle confirm", {Number(32500, 2, 1)}, {}, 22, "        [ 8] 障害物検出                 ＝  確認"},
    };
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetJapanese, 14, 0, 25);

    // The language name is compared with its case, so "japanese" falls back to English just as
    // Korean and Chinese do.
    for (const char* language : {"English", "Korean", "Chinese", "japanese"}) {
        TSetupFixture g;
        SetUserType1(g);
        g.ini.Language = language;
        EXPECT_EQ(g.Body(14), kCode14) << language;
    }
}

// Every "=" or "＝" after a label stands after 40 display columns, and the
// value of a label without one (size, origin) begins at 42 in English and 44
// in Japanese, where the values after "= " and "＝  " begin.
void ExpectAligned(const TLines& body, bool japanese, const std::string& what)
{
    for (const std::string& line : body) {
        // npos is the largest size_t, so taking the minimum keeps the earliest match and stays
        // npos when no part is found.
        size_t value = std::string::npos;
        // These are the first value names on the size and origin lines, whose labels have no
        // equals sign of their own.
        for (const char* part : {"Width = ", "PF = ", "幅  ＝  ", "PF  ＝  "})
            value = std::min(value, line.find(part));
        if (value != std::string::npos) {
            // The expected columns are 40 plus the width of the separator: "= " takes 2 columns,
            // while the full-width "＝  " takes 4.
            EXPECT_EQ(Cp932Width(line.substr(0, value)), japanese ? 44u : 42u) << what << ": " << line;
            // The equals sign on such a line belongs to the value, so the check below would
            // measure the wrong place.
            continue;
        }
        // Only the first sign counts, as a bracketed value may hold another. The plain '=' cannot
        // match inside the full-width one, whose UTF-8 bytes are all above 0x7F.
        const size_t equals = std::min(line.find("＝"), line.find('='));
        // Headings and empty lines have no sign and nothing to align.
        if (equals != std::string::npos) {
            EXPECT_EQ(Cp932Width(line.substr(0, equals)), 40u) << what << ": " << line;
        }
    }
}

TEST(UserTypeFamily13, LabelsAlignByDisplayColumn)
{
    for (const char* language : {"English", "Japanese"}) {
        TSetupFixture f;
        SetUserType1(f);
        f.ini.Language = language;
        const bool japanese = std::string(language) == "Japanese";
        // Code 14 is used because its body also has the height line, whose brackets hold a second
        // equals sign.
        ExpectAligned(f.Body(14), japanese, language);
        TSetupFixture g;
        SetRotaryUserType1(g);
        g.ini.Language = language;
        ExpectAligned(g.Body(13, 0, true), japanese, std::string(language) + " rotary");
    }
}

// A rotary body has 20 lines here, with no fan, obstacle or check mode items. The height is a
// heading at index 9 with the diameter, the pitch and an empty line below it, which puts the
// origin at index 13.
const TLines kRotary = {
    "    [ 1] User Type(Rotary)              = ROLL 1",
    "        [ 1] Print Mode                 = Balanced",
    "        [ 2] PF Adjust",
    "            [ 1] Micro Change           = 12.34%",
    "",
    "",
    "        [ 3] Media Setting",
    "            [ 1] Set Media",
    "            [ 2] Size                     Width = 1600mm  Length = 50000mm  ",
    "            [ 3] Height",
    "                 Diameter               = 65.5mm",
    "                 Roller Pitch           = Wide",
    "",
    "            [ 4] Origin                   PF = 12.3mm  CR = 4.5mm",
    "            [ 5] Detailed-Set           = Off",
    "",
    "        [ 4] Low Speed                  = Off",
    "        [ 5] Show Edges                 = Step",
    "        [ 6] Copy User Type",
    "        [ 7] Initialization",
};

TEST(UserTypeFamily13Rotary, BlocksOfBothCodes)
{
    for (const char* model : {"IWL-272HY", "IWL-572HY"}) {
        TSetupFixture f;
        SetRotaryUserType1(f);
        const TLines block = f.Block(f.CodeOf(model), 0, true);
        // The iterator begin() + 3 below needs at least three lines, so a short block must stop
        // the test here.
        ASSERT_GT(block.size(), 3u) << model;
        // The rotary header is the normal one with message text 3 added after the number.
        EXPECT_EQ(block[1], "User Type: 1" + GetMessageText(3)) << model;
        // The range runs to the end of the block, so the closing empty line is part of the
        // comparison.
        EXPECT_EQ(TLines(block.begin() + 3, block.end()), Join({kRotary, {""}})) << model;
    }
}

TEST(UserTypeFamily13Rotary, HeightLinesByPitchAndHeight)
{
    struct TCase {
        int pitch;   // -1: record missing
        int height;  // -1: record missing
        TLines lines;  // between the height heading and the origin line
    };
    const auto diameter = [](const char* mm) { return std::string("                 Diameter               = ") + mm; };
    const auto pitch = [](const char* name) { return std::string("                 Roller Pitch           = ") + name; };
    // The diameter depends on both records: 768 at pitch 200 and 887 at pitch 201 both give
    // 65.5mm. At pitch 200 the pitch line appears from 60.0mm to 80.0mm, and 59.9mm and 80.1mm
    // leave it out. A missing height keeps only the empty line, while a missing pitch removes that
    // as well.
    const TCase cases[] = {
        {200, 768, {diameter("65.5mm"), pitch("Wide"), ""}},
        {201, 887, {diameter("65.5mm"), pitch("Narrow"), ""}},
        {0, 768, {diameter("65.5mm"), pitch("unknown"), ""}},
        {200, 686, {diameter("59.9mm"), ""}},
        {200, 687, {diameter("60.0mm"), pitch("Wide"), ""}},
        {200, 954, {diameter("80.0mm"), pitch("Wide"), ""}},
        {200, 955, {diameter("80.1mm"), ""}},
        {-1, 768, {}},
        {200, -1, {""}},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetRotaryUserType1(f);
        // Both records are removed first so that -1 in a case really means missing.
        f.Drop(32610);
        f.Drop(32460);
        if (c.pitch >= 0)
            f.Set(Number(32610, c.pitch, 1));
        if (c.height >= 0)
            f.Set(Number(32460, c.height, 2));
        const TLines body = f.Body(14, 0, true);
        // The 20 lines of a full body less the three under the height heading leave 17 that do not
        // vary.
        ASSERT_EQ(body.size(), 17 + c.lines.size()) << c.pitch << " " << c.height;
        EXPECT_EQ(body[9], "            [ 3] Height");
        EXPECT_EQ(TLines(body.begin() + 10, body.begin() + 10 + static_cast<long>(c.lines.size())), c.lines)
            << c.pitch << " " << c.height;
        // The origin moves with the number of height lines, so its index is worked out from the
        // case.
        EXPECT_EQ(body[10 + c.lines.size()], "            [ 4] Origin                   PF = 12.3mm  CR = 4.5mm");
    }
}

TEST(UserTypeFamily13Rotary, ValuesLanguageAndIndexedRecords)
{
    // Rotary print modes have their own codes: 100 is "Fast" for a normal user type but "unknown"
    // here. The other values follow the normal rules, such as FF FB read as -5 and shown as
    // -0.05%.
    const TBodyLineCase cases[] = {
        {"mode 100", {Number(32660, 100, 1)}, {}, 1, "        [ 1] Print Mode                 = unknown"},
        {"mode missing", {}, {32660}, 1, "        [ 1] Print Mode                 = "},
        {"micro FF FB", {Number(31260, -5, 2)}, {}, 3, "            [ 1] Micro Change           = -0.05%"},
        {"PF and CR missing", {}, {32060, 32010}, 13, "            [ 4] Origin                   PF = 0.0mm  CR = 0.0mm"},
        {"low speed 50", {Number(32210, 50, 2)}, {}, 16, "        [ 4] Low Speed                  = 50%"},
        {"show edges auto", {Number(32310, 2, 1)}, {}, 17, "        [ 5] Show Edges                 = Auto"},
    };
    // The last argument selects the rotary block, and 20 is its full size for a diameter that
    // lists the pitch.
    for (const TBodyLineCase& c : cases)
        ExpectBodyLine(c, SetRotaryUserType1, 13, 0, 20, true);

    TSetupFixture f;
    SetRotaryUserType1(f);
    f.ini.Language = "Japanese";
    // Rotary mode 201 is the fast one, so the Japanese name below is the same as for normal mode
    // 100.
    f.Set(Number(32660, 201, 1));
    const TLines body = f.Body(13, 0, true);
    ASSERT_EQ(body.size(), 20u);
    EXPECT_EQ(body[0], "    [ 1] ユーザ定義（ロータリー）       ＝  ROLL 1");
    EXPECT_EQ(body[1], "        [ 1] 作画モード                 ＝  はやい");
    EXPECT_EQ(body[9], "            [ 3] 高さ");
    EXPECT_EQ(body[10], "                 直径                   ＝  65.5mm");
    EXPECT_EQ(body[11], "                 ローラピッチ           ＝  広い");

    // Rotary user type 3 reads base + 12: 31012, 32662, 31262, 31712, 31862,
    // 32612, 32462, 32062, 32012, 32162, 32212 and 32312.
    TSetupFixture g;
    // The name at 31002 belongs to the normal user type with the same index. It is there to show
    // that the rotary block reads 31012 and ignores it.
    g.set.Records = {Text(31012, "THIRD", 11), Text(31002, "NORMAL", 11), Number(32662, 202, 1),
                     Number(31262, 7, 2),      Number(31712, 10, 4),      Number(31862, 20, 4),
                     Number(32612, 201, 1),    Number(32462, 887, 2),     Number(32062, 3, 4),
                     Number(32012, 4, 4),      Number(32162, 1, 1),       Number(32212, 100, 2),
                     Number(32312, 0, 1)};
    // Small, mostly different values make a record read from the wrong ID visible: micro 7 gives
    // 0.07%, PF 3 gives 0.3mm and CR 4 gives 0.4mm. Height 887 with pitch 201 again gives 65.5mm,
    // now with the narrow pitch.
    EXPECT_EQ(g.Body(13, 2, true), (TLines{
                                        "    [ 1] User Type(Rotary)              = THIRD",
                                        "        [ 1] Print Mode                 = Fine",
                                        "        [ 2] PF Adjust",
                                        "            [ 1] Micro Change           = 0.07%",
                                        "",
                                        "",
                                        "        [ 3] Media Setting",
                                        "            [ 1] Set Media",
                                        "            [ 2] Size                     Width = 10mm  Length = 20mm  ",
                                        "            [ 3] Height",
                                        "                 Diameter               = 65.5mm",
                                        "                 Roller Pitch           = Narrow",
                                        "",
                                        "            [ 4] Origin                   PF = 0.3mm  CR = 0.4mm",
                                        "            [ 5] Detailed-Set           = On",
                                        "",
                                        "        [ 4] Low Speed                  = Off",
                                        "        [ 5] Show Edges                 = Off",
                                        "        [ 6] Copy User Type",
                                        "        [ 7] Initialization",
                                    }));
}

}  // namespace UserTypeFamily13Test
