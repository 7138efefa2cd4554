/*
 * Runs the setup listing with series number 23 and compares its lines in English and in Japanese.
 * The fixture sets the model and language; a test puts in records, and List clears the memos, runs
 * the listing and hands back the setup memo's lines. Expected listings are joined from shared
 * blocks of bare labels, while the lines of a media type are taken from the fixture's Body. Tables
 * of cases cover single values, and further checks compare column widths with the length of the
 * Shift-JIS text. Since Line and List both build the listing anew, changes to records or language
 * take effect at the next call.
 */
#include "SetupPageFixture.h"
#include "common/Cp932.h"
#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace MenuSetupSeries23Test {

// The listing of a series-23 model's real row over the records, in English or Japanese.
struct TSeries23Fixture : TSetupFixture {
    // The language is stored in the ini and looked up when the listing runs, so a test can change
    // it on the same fixture and list again.
    explicit TSeries23Fixture(const char* language = "English", const char* model = "GV-787R")
    {
        ini.CurrentModel = ini.ModelMap.at(model);
        ini.Language = language;
        page.ModelName = model;
    }
    // The result refers to the memo's own lines, and the next List clears and refills them. A
    // caller that lists again and still needs the old lines has to take a copy, as the full-set
    // test does.
    const TLines& List(int mode = SETUP_MODE_RECEIVED)
    {
        page.SetupMemo.Clear();
        page.UserTypeMemo.Clear();
        // EXPECT is used because an ASSERT macro returns without a value and doesn't compile in a
        // function that returns a list.
        EXPECT_TRUE(ListUpSetupBySeries(page, 23, mode));
        return page.SetupMemo.Lines();
    }
    // The first listed line that begins with the text ("" when none).
    std::string Line(const std::string& begin)
    {
        // This runs the whole listing again, so it reflects the records as they are now, but it
        // also invalidates the lines that an earlier List call returned by reference.
        const TLines& lines = List();
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(begin, 0) == 0; });
        return it == lines.end() ? std::string() : *it;
    }
};

// These are bare labels, as listed when no record has a value. The empty line straight after "
// Media" marks the place where the lines of a known media type go in.
const TLines kEnglishPanelToCommand = {
    "[Panel]",
    " Roll/Sheet      = ",
    " Color           = ",
    " Print Mode      = ",
    "",
    "[Media Setup]",
    " Media           = ",
    "",
    " CutSheetSize    = ",
    " Media Check     = ",
    "  MediaWidth     = ",
    " Top Feed        = ",
    " Manage Roll     = ",
    " Cut RollTop     = ",
    "",
    "[Command Setup]",
    " Command         = ",
    " Origin          = ",
    " Step            = ",
    " Position        = ",
    " Terminator      = ",
    " ImageReso.      = ",
    " OnlineTimer     = ",
    " Merge           = ",
    " Quality         = ",
    "",
};

// In the full listing this block comes after the pen table, which changes with the tone setting
// and is therefore put together separately.
const TLines kEnglishLayout = {
    "[Layout Setup]",
    " Layout          = ",
    " LayoutMethod    = ",
    " Margin          = ",
    " CutLine         = ",
    " LayoutTimer     = ",
    "",
};

// An item label takes 19 characters up to its value, so this blank lead places follow-up values
// such as "C : " right under the first one.
const std::string kBlank(19, ' ');

// The function, network and utility settings without a record.
const TLines kEnglishLastThirty = {
    "[Function]",
    " Scale           = ",
    " Mirror          = ",
    " Rotation        = ",
    "",
    "[Network]",
    " IP Address      = ",
    " Subnet Mask     = ",
    " Gateway         = ",
    " BiDir Port      = ",
    " MAC Address     = nonsupport",
    "",
    "[Utility]",
    " MenuMask        = ",
    " ErrorDisplay    = ",
    " PowerOnCleaning = ",
    " Prefeed         = ",
    "  PrefeedAmount  = ",
    " AutoCleaning    = Waiting      : ",
    kBlank + "Printing     : ",
    kBlank + "Before Print : ",
    " Spitting        = ",
    "  Pass Count     = ",
    " Take-Up Unit    = ",
    " Ink Capacity    = K : ",
    kBlank + "C : ",
    kBlank + "M : ",
    kBlank + "Y : ",
    " Language        = ",
    "",
};

const std::string kIdeographicSpace = "\u3000";
// An ideographic space is two columns wide, so 15 of them fill the 30 columns of a Japanese item
// label. The lambda runs during static initialisation and needs kIdeographicSpace to be ready,
// which holds because that string is defined earlier in the same file.
const std::string kBlankJa = [] {
    std::string s;
    for (int i = 0; i < 15; ++i)
        s += kIdeographicSpace;
    return s;
}();

// This runs from the panel section to the pen header. The header has no tone column because the
// tone record is absent, and the pen rows are joined on after it.
const TLines kJapaneseEmpty = {
    "【パネル設定】",
    "・ロール紙／カット紙      ＝  ",
    "・カラー                  ＝  ",
    "・作画モード              ＝  ",
    "",
    "【用紙設定】",
    "・種類                    ＝  ",
    "",
    "・カット紙サイズ          ＝  ",
    "・用紙検出                ＝  ",
    "    用紙幅                ＝  ",
    "・先端フィート゛          ＝  ",
    "・ロール紙管理            ＝  ",
    "・先端カット長さ          ＝  ",
    "",
    "【コマンド設定】",
    "・コマンド                ＝  ",
    "・原点                    ＝  ",
    "・作画単位                ＝  ",
    "・書き出し位置            ＝  ",
    "・ターミネータ            ＝  ",
    "・イメージ解像度          ＝  ",
    "・オンラインタイムアウト  ＝  ",
    "・重ね書き                ＝  ",
    "・線質                    ＝  ",
    "",
    "【ペン設定】",
    "・ペン優先                ＝  ",
    "・ペントーン              ＝  ",
    "",
    "  ペンNo.     幅          パレットNo. ",
};

// The MAC address line carries its fixed text even in an empty set, so it's the one item here with
// a value after the separator.
const TLines kJapaneseLayoutToEnd = {
    "【レイアウト設定】",
    "・レイアウト              ＝  ",
    "・配置方法                ＝  ",
    "・マージン判定            ＝  ",
    "・カットライン作画        ＝  ",
    "・レイアウトタイムアウト  ＝  ",
    "",
    "【機能設定】",
    "・スケール                ＝  ",
    "・ミラー                  ＝  ",
    "・ローテート              ＝  ",
    "",
    "【ネットワーク】",
    "・IPアドレス              ＝  ",
    "・サブネットマスク        ＝  ",
    "・ゲートウェイ            ＝  ",
    "・双方向ポート            ＝  ",
    "・MACアドレス             ＝  サポート外",
    "",
    "【ユーティリティ】",
    "・メニュー表示            ＝  ",
    "・エラー表示              ＝  ",
    "・パワーオンクリーニング  ＝  ",
    "・プリフィード            ＝  ",
    "    プリフィード量        ＝  ",
    "・オートクリーニング      ＝  待機  ：",
    kBlankJa + "印字  ：",
    kBlankJa + "印字前：",
    "・フラッシング            ＝  ",
    "    リターン回数          ＝  ",
    "・巻き取り装置            ＝  ",
    "・インク容量              ＝  K : ",
    kBlankJa + "C : ",
    kBlankJa + "M : ",
    kBlankJa + "Y : ",
    "・言語                    ＝  ",
    "",
};

// The 16 pen rows without a record: the lead and the pen-number field.
TLines EmptyPenRows(bool japanese)
{
    TLines rows;
    for (int p = 0; p < 16; ++p) {
        // The number takes two places. Together with the lead and the blanks after it, an English
        // row is 1 + 2 + 8 = 11 columns wide and a Japanese one 2 + 2 + 10 = 14, which is where
        // the width column of each header begins.
        const std::string number = (p < 10 ? " " : "") + std::to_string(p);
        rows.push_back(japanese ? kIdeographicSpace + number + kIdeographicSpace + kIdeographicSpace +
                                      kIdeographicSpace + kIdeographicSpace + kIdeographicSpace
                                : " " + number + std::string(8, ' '));
    }
    return rows;
}

TEST(MenuSetupSeries23, EmptySetListsEverySectionInOneLanguage)
{
    const TLines english = Join({kEnglishPanelToCommand,
                                 {"[Pen Set]", " PenPriority     = ", " PenTone         = ", "",
                                  " PenNo.    Width     ColorNo."},
                                 EmptyPenRows(false),
                                 {""},
                                 kEnglishLayout,
                                 kEnglishLastThirty});
    const TLines japanese = Join({kJapaneseEmpty, EmptyPenRows(true), {""}, kJapaneseLayoutToEnd});
    // Only the exact spelling "Japanese" switches the language: "japanese" and "Korean" list in
    // English. Both modes have to give the same lines.
    for (const char* language : {"English", "japanese", "Korean", ""}) {
        TSeries23Fixture f(language);
        EXPECT_EQ(f.List(SETUP_MODE_RECEIVED), english) << language;
        EXPECT_EQ(f.List(SETUP_MODE_OPENED), english) << language;
        EXPECT_TRUE(f.page.UserTypeMemo.Empty());
    }
    TSeries23Fixture f("Japanese", "GV-786R");
    EXPECT_EQ(f.List(SETUP_MODE_OPENED), japanese);
    EXPECT_EQ(f.List(SETUP_MODE_RECEIVED), japanese);
    EXPECT_TRUE(f.page.SetupMemo.Lines().back().empty());

    // Item labels: 30 columns in Japanese up to the value, 19 characters in English.
    for (const TLines* lines : {&english, &japanese})
        for (const std::string& line : *lines) {
            const bool ja = lines == &japanese;
            const std::string separator = ja ? "＝  " : "= ";
            // find returns a byte offset into UTF-8 text, so the piece up to the value is cut by
            // bytes and then measured in columns. Section names, blank lines and pen rows have no
            // separator and are passed over.
            const size_t at = line.find(separator);
            if (at != std::string::npos) {
                EXPECT_EQ(Cp932Width(line.substr(0, at + separator.size())), ja ? 30u : 19u) << line;
            }
        }
    EXPECT_EQ(Cp932Width(kBlankJa), 30u);
}

// Every record of the listing with a value; user type 6 (media type 46) has a name.
std::vector<TParamRecord> FullSet()
{
    // Some values are raw bytes: 0x42C70000 is the single 99.5 and 0x238C is port 9100. Media type
    // 45 leads to index 5, so record 31105 supplies the effect of that type. The waiting interval
    // is 30 while the printing interval is 0, which shows one line with a kind and one without.
    std::vector<TParamRecord> records = {
        Number(30103, 1, 1),     Number(30102, 0, 1),     Number(30101, 2, 1),      Number(30500, 45, 1),
        Number(31105, 1, 1),     Number(42800, 3, 1),     Number(30504, 2, 1),      Number(30505, 5, 4),
        Number(42810, 50, 4),    Number(42820, 4, 1),     Number(42840, 1200, 4),   Number(43000, 1, 1),
        Number(43001, 1, 1),     Number(43002, 1, 1),     Number(43003, 1, 1),      Number(43004, 1, 1),
        Number(43005, 4, 1),     Number(43006, 30, 2),    Number(43007, 1, 1),      Number(43008, 1, 1),
        Number(43100, 0, 1),     Number(43110, 1, 1),     Number(43300, 1, 1),      Number(43301, 2, 1),
        Number(43302, 1, 1),     Number(43303, 0, 1),     Number(43304, 120, 2),    {43400, {0x42, 0xC7, 0, 0}},
        Number(43401, 3, 1),     Number(43402, 1, 1),     {30522, {0xC0, 0xA8, 0, 1}}, {30523, {255, 255, 255, 0}},
        {30524, {10, 0, 0, 254}}, {43500, {0x23, 0x8C}},  Number(43600, 2, 1),      Number(43601, 1, 1),
        Number(30555, 0, 1),     Number(43602, 1, 1),     Number(43603, 25, 4),     Number(30515, 30, 4),
        Number(30552, 1, 1),     Number(30516, 0, 4),     Number(30553, 2, 1),      Number(30517, 1, 1),
        Number(43604, 2, 1),     Number(30501, 2, 1),     Number(30502, 3, 4),      Number(43605, 1, 1),
        Number(43606, 0, 1),     Number(43607, 1, 1),     Number(43608, 0, 1),      Number(43609, 1, 1),
        Number(35000, 0, 1),
    };
    // Pen p gets width code p + 1, palette p and tone 100 - p, so its three figures can be told
    // apart. Pen 0 lists 0.13mm, 0 and 100%; pen 15 reaches code 16 and lists 12.0mm, 15 and 85%.
    for (int p = 0; p < 16; ++p) {
        records.push_back(Number(static_cast<uint16_t>(43120 + p), p + 1, 1));
        records.push_back(Number(static_cast<uint16_t>(43140 + p), p, 2));
        records.push_back(Number(static_cast<uint16_t>(43160 + p), 100 - p, 2));
    }
    return records;
}

TEST(MenuSetupSeries23, FullSetInBothLanguages)
{
    const TLines english = {
        "[Panel]",
        " Roll/Sheet      = Sheet",
        " Color           = Color",
        " Print Mode      = High Quality",
        "",
        "[Media Setup]",
        " Media           = Photo",
    };
    const TLines englishAfterMedia = {
        "",
        " CutSheetSize    = Auto2",
        " Media Check     = Width",
        "  MediaWidth     =   5mm",
        " Top Feed        =  50mm",
        " Manage Roll     = Roll4",
        " Cut RollTop     = 1200mm",
        "",
        "[Command Setup]",
        " Command         = DQ-GL/2",
        " Origin          = LL",
        " Step            = 0.025mm",
        " Position        = LL",
        " Terminator      = Special",
        " ImageReso.      = 1200dpi",
        " OnlineTimer     = 30sec",
        " Merge           = Mix",
        " Quality         = FillIn",
        "",
        "[Pen Set]",
        " PenPriority     = Command",
        " PenTone         = Valid",
        "",
        " PenNo.    Width     ColorNo.  Tone",
        "  0        0.13mm     0        100%",
    };
    const TLines englishLast = {
        "[Layout Setup]",
        " Layout          = On",
        " LayoutMethod    = Origin",
        " Margin          = Full",
        " CutLine         = Off",
        " LayoutTimer     = 120sec",
        "",
        "[Function]",
        " Scale           = 99.5%",
        " Mirror          = XY On",
        " Rotation        = 90degrees",
        "",
        "[Network]",
        " IP Address      = 192.168.  0.  1",
        " Subnet Mask     = 255.255.255.  0",
        " Gateway         =  10.  0.  0.254",
        " BiDir Port      = 9100",
        " MAC Address     = nonsupport",
        "",
        "[Utility]",
        " MenuMask        = AlwaysOff",
        " ErrorDisplay    = On",
        " PowerOnCleaning = Off",
        " Prefeed         = Manual",
        "  PrefeedAmount  = 25mm",
        " AutoCleaning    = Waiting      :   30min / Normal",
        kBlank + "Printing     :    0min",
        kBlank + "Before Print :      On / Long",
        " Spitting        = On Media",
        "  Pass Count     = 3cnt",
        " Take-Up Unit    = On",
        " Ink Capacity    = K : 110ml",
        kBlank + "C : 220ml",
        kBlank + "M : 110ml",
        kBlank + "Y : 220ml",
        " Language        = Japanese",
        "",
    };
    TSeries23Fixture f;
    f.Edit(FullSet(), {});
    // The lines are copied because the fixture lists again in Japanese further down.
    const TLines lines = f.List();
    EXPECT_TRUE(f.page.UserTypeMemo.Empty());
    // The media type's lines (user type 6's, index 5) follow its line.
    const TLines userType = f.Body(103, 5);
    // This makes sure that the block taken as the expectation really belongs to index 5, whose
    // effect was set to 1. Without it, two equally wrong blocks could still match.
    ASSERT_EQ(userType[4], " Effect          = Wave");
    // The first block after the media lines ends with the row of pen 0. That leaves 15 more pen
    // rows and one blank line before the layout section, hence the 15 + 1. The total must fit
    // before the slices below are taken.
    ASSERT_EQ(lines.size(), english.size() + userType.size() + englishAfterMedia.size() + 15 + 1 + englishLast.size());
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + 7), english);
    EXPECT_EQ(TLines(lines.begin() + 7, lines.begin() + 7 + static_cast<long>(userType.size())), userType);
    const auto afterMedia = lines.begin() + 7 + static_cast<long>(userType.size());
    EXPECT_EQ(TLines(afterMedia, afterMedia + static_cast<long>(englishAfterMedia.size())), englishAfterMedia);
    EXPECT_EQ(TLines(lines.end() - static_cast<long>(englishLast.size()), lines.end()), englishLast);
    // Counting back from the layout section, the blank line is one step before it and the row of
    // pen 15 two steps.
    EXPECT_EQ(lines[lines.size() - englishLast.size() - 2], " 15        12.0mm    15         85%");

    f.ini.Language = "Japanese";
    const TLines ja = f.List();
    const TLines jaUserType = f.Body(103, 5);
    // This searches the copy already taken, whereas the fixture's Line would run the listing
    // again.
    const auto at = [&](const std::string& begin) {
        const auto it = std::find_if(ja.begin(), ja.end(), [&](const std::string& l) { return l.rfind(begin, 0) == 0; });
        return it == ja.end() ? std::string() : *it;
    };
    EXPECT_EQ(ja[6], "・種類                    ＝  光沢紙");
    EXPECT_EQ(TLines(ja.begin() + 7, ja.begin() + 7 + static_cast<long>(jaUserType.size())), jaUserType);
    const TLines jaLines = {
        "・ロール紙／カット紙      ＝  カット紙",
        "・カラー                  ＝  カラー",
        "・作画モード              ＝  高品質",
        "・カット紙サイズ          ＝  自動検出２",
        "・用紙検出                ＝  ハハ゛",
        "    用紙幅                ＝    5mm",
        "・先端フィート゛          ＝   50mm",
        "・ロール紙管理            ＝  ロール紙４",
        "・先端カット長さ          ＝  1200mm",
        "・コマンド                ＝  DQ-GL/2",
        "・原点                    ＝  ＬＬ点",
        "・作画単位                ＝  0.025mm",
        "・書き出し位置            ＝  LL点",
        "・ターミネータ            ＝  スペシャル",
        "・イメージ解像度          ＝  1200dpi",
        "・オンラインタイムアウト  ＝  30秒",
        "・重ね書き                ＝  混ぜ合わせ",
        "・線質                    ＝  塗り潰し優先",
        "・ペン優先                ＝  コマント゛",
        "・ペントーン              ＝  有効",
        "  ペンNo.     幅          パレットNo. トーン",
        "・レイアウト              ＝  オン",
        "・配置方法                ＝  原点",
        "・マージン判定            ＝  フルサイズ",
        "・カットライン作画        ＝  オフ",
        "・レイアウトタイムアウト  ＝  120秒",
        "・スケール                ＝  99.5%",
        "・ミラー                  ＝  XY軸オン",
        "・ローテート              ＝  90ﾟ",
        "・IPアドレス              ＝  192.168.  0.  1",
        "・双方向ポート            ＝  9100",
        "・メニュー表示            ＝  常に全て",
        "・エラー表示              ＝  オン",
        "・パワーオンクリーニング  ＝  オフ",
        "・プリフィード            ＝  マニュアル",
        "    プリフィード量        ＝  25mm",
        "・オートクリーニング      ＝  待機  ：  30分 / 通常",
        kBlankJa + "印字  ：   0分",
        kBlankJa + "印字前：  オン / 強力",
        "・フラッシング            ＝  メディア上",
        "    リターン回数          ＝  3回",
        "・巻き取り装置            ＝  オン",
        "・インク容量              ＝  K : 110ml",
        kBlankJa + "C : 220ml",
        "・言語                    ＝  日本語",
    };
    // HasLine looks for the text anywhere in the listing, so this loop checks wording and spacing
    // but not order. The media block above is compared by position.
    for (const std::string& line : jaLines)
        EXPECT_TRUE(HasLine(ja, line)) << line;
    const std::string ideo3 = kIdeographicSpace + kIdeographicSpace + kIdeographicSpace;
    const std::string ideo5 = ideo3 + kIdeographicSpace + kIdeographicSpace;
    // Pen 3 has width code 4, palette 3 and tone 100 - 3 = 97. Ideographic spaces fill the gaps,
    // while the padding inside the number fields is plain blanks.
    EXPECT_EQ(at(kIdeographicSpace + " 3"), kIdeographicSpace + " 3" + ideo5 + "0.35mm" + ideo3 + " 3" + ideo5 + " 97%");
    EXPECT_EQ(ja.back(), "");
    // Every Japanese text has its width in Shift-JIS.
    for (const std::string& line : ja) {
        // In Shift-JIS a full-width character takes two bytes and a half-width one takes one, so
        // the byte count has to equal the column count. A character without a Shift-JIS form would
        // make the conversion fail.
        std::string bytes;
        EXPECT_TRUE(Utf8ToCp932(line, bytes)) << line;
        EXPECT_EQ(bytes.size(), Cp932Width(line)) << line;
    }
    // The label takes 30 columns, the digits two and the half-width mark one.
    EXPECT_EQ(Cp932Width("・ローテート              ＝  90ﾟ"), 33u);
}

struct TLineCase {
    const char* what;
    std::vector<TParamRecord> records;
    const char* language;
    std::string line;  // the listed line that begins with its label
};

void ExpectLines(const std::vector<TLineCase>& cases)
{
    for (const TLineCase& c : cases) {
        TSeries23Fixture f(c.language);
        f.Edit(c.records, {});
        // The label is cut just before the value: two characters from '=' in English, or the whole
        // "＝  " in Japanese. The full-width sign contains no '=' byte in UTF-8, so the first
        // search can't hit it by mistake.
        const std::string label = c.line.substr(0, c.line.find('=') == std::string::npos
                                                       ? c.line.find("＝") + std::string("＝  ").size()
                                                       : c.line.find('=') + 2);
        EXPECT_EQ(f.Line(label), c.line) << c.what;
    }
}

TEST(MenuSetupSeries23, PanelMediaCommandAndLayoutValues)
{
    // Lengths are right-aligned in three places and grow when needed, so 50 gives " 50mm". They
    // are read unsigned: FF FF FF FF lists as 4294967295, not -1. The same 50 stored in 2 bytes
    // leaves the value blank, and a code past its list, such as media check 3, is shown as a
    // number.
    ExpectLines({
        {"media 40", {Number(30500, 40, 1)}, "English", " Media           = MonoTrac"},
        {"media 40", {Number(30500, 40, 1)}, "Japanese", "・種類                    ＝  モノクロトレぺ"},
        {"media check 0", {Number(30504, 0, 1)}, "English", " Media Check     = Off"},
        {"media check 1", {Number(30504, 1, 1)}, "Japanese", "・用紙検出                ＝  オン"},
        {"media check 2", {Number(30504, 2, 1)}, "Japanese", "・用紙検出                ＝  ハハ゛"},
        {"media check past the list", {Number(30504, 3, 1)}, "English", " Media Check     = 3"},
        {"width 50", {Number(30505, 50, 4)}, "English", "  MediaWidth     =  50mm"},
        {"width of 2 bytes", {Number(30505, 50, 2)}, "English", "  MediaWidth     = "},
        {"width FF FF FF FF", {{30505, {0xFF, 0xFF, 0xFF, 0xFF}}}, "English", "  MediaWidth     = 4294967295mm"},
        {"top feed 2^31", {Number(42810, 2147483648, 4)}, "Japanese", "・先端フィート゛          ＝  2147483648mm"},
        {"cut length 2^31 - 1", {Number(42840, 2147483647, 4)}, "English", " Cut RollTop     = 2147483647mm"},
        {"command 0", {Number(43000, 0, 1)}, "Japanese", "・コマンド                ＝  DQ-GL,GL/2"},
        {"command 2", {Number(43000, 2, 1)}, "English", " Command         = RTL Pass"},
        {"command 2", {Number(43000, 2, 1)}, "Japanese", "・コマンド                ＝  RTL Pass"},
        {"on-line time-out 30", {Number(43006, 30, 2)}, "English", " OnlineTimer     = 30sec"},
        {"on-line time-out 65535", {Number(43006, 65535, 2)}, "Japanese", "・オンラインタイムアウト  ＝  65535秒"},
        {"layout method 3", {Number(43301, 3, 1)}, "Japanese", "・配置方法                ＝  パネル"},
        {"layout method 0", {Number(43301, 0, 1)}, "Japanese", "・配置方法                ＝  コマンド"},
    });
}

TEST(MenuSetupSeries23, MediaTypeHandsItsIndexOnlyWithinTheTenTypes)
{
    struct TCase {
        int type;
        const char* line;
        int index;  // -1: no lines of the media type
    };
    // Types 40 to 49 map to index type - 40, so 45 gives 5. Types 39 and 50 are the nearest ones
    // outside: they list their number and add no media lines, and index 10 must never reach the
    // user-type builder.
    const TCase cases[] = {
        {40, " Media           = MonoTrac", 0}, {45, " Media           = Photo", 5},
        {49, " Media           = User4", 9},    {39, " Media           = 39", -1},
        {50, " Media           = 50", -1},      {0, " Media           = 0", -1},
        {255, " Media           = 255", -1},
    };
    for (const TCase& c : cases) {
        TSeries23Fixture f;
        // The effect of each media type tells whose lines were written.
        for (int i = 0; i < 10; ++i)
            f.Set(Number(static_cast<uint16_t>(31100 + i), i % 7, 1));
        f.Set(Number(30500, c.type, 1));
        const TLines lines = f.List();
        ASSERT_EQ(lines[6], c.line) << c.type;
        // The media lines start at index 7 and end before the first empty line. An empty line
        // directly after the media line gives an empty list, which is the expected result for
        // index -1.
        const TLines media = TLines(lines.begin() + 7, std::find(lines.begin() + 7, lines.end(), ""));
        EXPECT_EQ(media, c.index < 0 ? TLines{} : f.Body(103, c.index)) << c.type;
    }
    // Media type 45 in a generic current model: the user-type builder still lists index 5.
    TSeries23Fixture f;
    // The current model no longer comes from the GV-787R row, but the page still carries that
    // name. The lines of index 5 have to appear all the same.
    f.ini.CurrentModel = f.ini.ModelMap.at("unknown");
    f.Set(Number(30500, 45, 1));
    f.Set(Number(31105, 1, 1));
    EXPECT_TRUE(HasLine(f.List(), " Effect          = Wave"));
}

std::vector<TParamRecord> With(std::vector<TParamRecord> records, const TParamRecord& record)
{
    // The list is taken by value, so adding to it leaves the caller's base list as it was. The pen
    // cases can each build on pen3 independently.
    records.push_back(record);
    return records;
}

TEST(MenuSetupSeries23, PenTable)
{
    // Pen 3: width entry 3, palette 7, tone 50.
    const std::vector<TParamRecord> pen3 = {Number(43123, 3, 1), Number(43143, 7, 2), Number(43163, 50, 2)};
    struct TCase {
        const char* what;
        std::vector<TParamRecord> records;
        const char* header;
        const char* row3;
    };
    // The tone column shows only if record 43110 holds 1 in one byte; 0, a missing record or two
    // bytes hide both the heading and the figures. A missing width or palette isn't filled with
    // blanks, so later figures move to the left. Width code 16 lists 12.0mm, while 17 is past the
    // list and appears as 17.
    const TCase cases[] = {
        {"tone missing", pen3, " PenNo.    Width     ColorNo.", "  3        0.25mm     7        "},
        {"tone 0", With(pen3, Number(43110, 0, 1)), " PenNo.    Width     ColorNo.", "  3        0.25mm     7        "},
        {"tone 1", With(pen3, Number(43110, 1, 1)), " PenNo.    Width     ColorNo.  Tone",
         "  3        0.25mm     7         50%"},
        {"tone of another size", With(pen3, Number(43110, 1, 2)), " PenNo.    Width     ColorNo.",
         "  3        0.25mm     7        "},
        {"width missing", {Number(43143, 7, 2), Number(43163, 50, 2), Number(43110, 1, 1)},
         " PenNo.    Width     ColorNo.  Tone", "  3         7         50%"},
        {"palette missing", {Number(43123, 16, 1), Number(43163, 5, 2), Number(43110, 1, 1)},
         " PenNo.    Width     ColorNo.  Tone", "  3        12.0mm      5%"},
        {"width past the list", {Number(43123, 17, 1), Number(43143, 7, 2)}, " PenNo.    Width     ColorNo.",
         "  3        17     7        "},
    };
    for (const TCase& c : cases) {
        TSeries23Fixture f;
        f.Edit(c.records, {});
        const TLines lines = f.List();
        const auto header = std::find(lines.begin(), lines.end(), c.header);
        ASSERT_NE(header, lines.end()) << c.what;
        // The pen header follows an empty line. The rows after it are taken by position, so
        // finding the header has to be confirmed first.
        ASSERT_EQ(lines[static_cast<size_t>(header - lines.begin()) - 1], "") << c.what;
        TLines rows(header + 1, header + 17);
        EXPECT_EQ(rows[3], c.row3) << c.what;
        // The other rows hold only their pen number: pens 0 to 15.
        rows.erase(rows.begin() + 3);
        // Row 3 was checked above and is removed from both lists, which lets the other 15 be
        // compared with bare rows in one step. A value that slipped to a neighbouring pen would
        // show up here.
        TLines empty = EmptyPenRows(false);
        empty.erase(empty.begin() + 3);
        EXPECT_EQ(rows, empty) << c.what;
        EXPECT_EQ(*(header + 17), "") << c.what;
    }
}

TEST(MenuSetupSeries23, ScaleIsCutToTheTenth)
{
    struct TCase {
        uint32_t bytes;
        const char* text;
    };
    // The tenths are cut, not rounded: 99.95 gives 99.9%, and the single nearest 0.7 lies just
    // below it and gives 0.6%. NaN and infinity give 0.0%. 0x4E800000 is 2^30; ten times that is
    // 10737418240, whose low 32 bits read as signed are -2147483648, hence -214748364.8%.
    const TCase cases[] = {
        {0x42C80000, "100.0%"},        {0x42C7E666, "99.9%"},  {0x42C83333, "100.0%"}, {0x3F333333, "0.6%"},
        {0x3DCCCCCD, "0.1%"},          {0x42C70000, "99.5%"},  {0xBFC00000, "-1.5%"},  {0xBDCCCCCD, "-0.1%"},
        {0xC2C7E666, "-99.9%"},        {0x00000000, "0.0%"},   {0x7FC00000, "0.0%"},   {0xFFFFFFFF, "0.0%"},
        {0x7F800000, "0.0%"},          {0x7F7FFFFF, "0.0%"},   {0x4E800000, "-214748364.8%"},
    };
    for (const TCase& c : cases) {
        const float value = std::bit_cast<float>(c.bytes);
        // Within 32 bits the tenths are the single's tenfold cut toward zero.
        if (std::isfinite(value) && std::fabs(value) < 2.0e8f) {
            // The product is formed in double because in single precision 0.699999988 * 10 would
            // round up to 7 and give 0.7. The limit of 2.0e8 keeps the tenths below 2^31, where
            // this simple formula applies.
            const auto tenths = static_cast<int64_t>(std::trunc(static_cast<double>(value) * 10.0));
            // The sign is kept apart because dividing drops it for small values: -1 tenth divided
            // by 10 is 0, which would print 0.1% instead of -0.1%.
            const std::string sign = tenths < 0 ? "-" : "";
            EXPECT_EQ(sign + std::to_string(std::llabs(tenths) / 10) + "." + std::to_string(std::llabs(tenths) % 10) +
                          "%",
                      c.text)
                << std::hex << c.bytes;
        }
        for (const char* language : {"English", "Japanese"}) {
            TSeries23Fixture f(language);
            TBytes bytes(4);
            // The record holds the single's bits with the highest byte first, so 0x42C70000 is
            // stored as 42 C7 00 00.
            WriteBigEndian(bytes.data(), c.bytes, 4);
            f.Set({43400, bytes});
            const std::string label = std::string(language) == "English" ? " Scale           = "
                                                                          : "・スケール                ＝  ";
            EXPECT_EQ(f.Line(label), label + c.text) << std::hex << c.bytes;
        }
    }
}

TEST(MenuSetupSeries23, NetworkAndUtilityValues)
{
    // Intervals are right-aligned in four places and grow past that, as 12345min shows. An
    // interval of 0 drops the slash and the kind even if a kind is stored; a missing kind leaves
    // the slash with nothing after it. Address parts are padded to three places with blanks, not
    // zeros.
    ExpectLines({
        {"IP C0 A8 00 01", {{30522, {0xC0, 0xA8, 0, 1}}}, "English", " IP Address      = 192.168.  0.  1"},
        {"IP C0 A8 00 01", {{30522, {0xC0, 0xA8, 0, 1}}}, "Japanese", "・IPアドレス              ＝  192.168.  0.  1"},
        {"mask of 3 bytes", {{30523, {255, 255, 255}}}, "English", " Subnet Mask     = "},
        {"port 23 8C", {{43500, {0x23, 0x8C}}}, "English", " BiDir Port      = 9100"},
        {"MAC whatever the set", {{30522, {0xC0, 0xA8, 0, 1}}}, "Japanese", "・MACアドレス             ＝  サポート外"},
        {"rotation 0", {Number(43402, 0, 1)}, "Japanese", "・ローテート              ＝  0ﾟ"},
        {"rotation 3", {Number(43402, 3, 1)}, "English", " Rotation        = 270degrees"},
        {"interval 30, kind 1", {Number(30515, 30, 4), Number(30552, 1, 1)}, "English",
         " AutoCleaning    = Waiting      :   30min / Normal"},
        {"interval 30, kind 1", {Number(30515, 30, 4), Number(30552, 1, 1)}, "Japanese",
         "・オートクリーニング      ＝  待機  ：  30分 / 通常"},
        {"interval 0: no kind", {Number(30515, 0, 4), Number(30552, 1, 1)}, "English",
         " AutoCleaning    = Waiting      :    0min"},
        {"interval 0: no kind", {Number(30515, 0, 4), Number(30552, 1, 1)}, "Japanese",
         "・オートクリーニング      ＝  待機  ：   0分"},
        {"interval 30, kind missing", {Number(30515, 30, 4)}, "English",
         " AutoCleaning    = Waiting      :   30min / "},
        {"interval FF FF FF FF", {{30515, {0xFF, 0xFF, 0xFF, 0xFF}}, Number(30552, 2, 1)}, "English",
         " AutoCleaning    = Waiting      : 4294967295min / Long"},
        {"interval 12345, kind past the list", {Number(30515, 12345, 4), Number(30552, 3, 1)}, "English",
         " AutoCleaning    = Waiting      : 12345min / 3"},
        {"prefeed amount FF FF FF FF", {{43603, {0xFF, 0xFF, 0xFF, 0xFF}}}, "English",
         "  PrefeedAmount  = 4294967295mm"},
        {"pass count 12", {Number(30502, 12, 4)}, "Japanese", "    リターン回数          ＝  12回"},
        {"language 0", {Number(35000, 0, 1)}, "Japanese", "・言語                    ＝  日本語"},
        {"language 0", {Number(35000, 0, 1)}, "English", " Language        = Japanese"},
        {"language 1", {Number(35000, 1, 1)}, "Japanese", "・言語                    ＝  English"},
        {"language 2", {Number(35000, 2, 1)}, "Japanese", "・言語                    ＝  German"},
        {"language 2", {Number(35000, 2, 1)}, "English", " Language        = German"},
        {"language 7", {Number(35000, 7, 1)}, "English", " Language        = Portuguese"},
    });
    // The second interval and before print stand under the first, after the blank label.
    struct TCase {
        const char* what;
        std::vector<TParamRecord> records;
        const char* language;
        TLines lines;  // printing, before print
    };
    // "On" and "Off" are right-aligned to the seven columns that an interval like "  45min" takes.
    // A value of 0 hides the kind although 43604 holds 2. The printing row keeps its place without
    // a record, so the before-print row stays second.
    const TCase cases[] = {
        {"printing 45 kind 2; before print 1 kind 2",
         {Number(30516, 45, 4), Number(30553, 2, 1), Number(30517, 1, 1), Number(43604, 2, 1)},
         "English",
         {kBlank + "Printing     :   45min / Long", kBlank + "Before Print :      On / Long"}},
        {"before print 1 kind 2", {Number(30517, 1, 1), Number(43604, 2, 1)}, "Japanese",
         {kBlankJa + "印字  ：", kBlankJa + "印字前：  オン / 強力"}},
        {"before print 0", {Number(30517, 0, 1), Number(43604, 2, 1)}, "English",
         {kBlank + "Printing     : ", kBlank + "Before Print :     Off"}},
        {"before print 0", {Number(30517, 0, 1)}, "Japanese", {kBlankJa + "印字  ：", kBlankJa + "印字前：  オフ"}},
        {"before print 1, kind missing", {Number(30517, 1, 1)}, "English",
         {kBlank + "Printing     : ", kBlank + "Before Print :      On / "}},
    };
    for (const TCase& c : cases) {
        TSeries23Fixture f(c.language);
        f.Edit(c.records, {});
        const TLines& lines = f.List();
        // These two rows begin with the blank label, which the ink rows share, so Line can't pick
        // them out. They are reached by position from the waiting row, whose label is unique in
        // both languages.
        const auto waiting = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind(" AutoCleaning", 0) == 0 || l.rfind("・オートクリーニング", 0) == 0;
        });
        ASSERT_NE(waiting, lines.end()) << c.what;
        const auto printing = waiting + 1;
        EXPECT_EQ(TLines(printing, printing + 2), c.lines) << c.what;
    }
}

// Every entry of every list: each option record holds the same value, 0 to 16.
TEST(MenuSetupSeries23, JapaneseEntriesEncodeWithTheirWidths)
{
    // These records hold one-byte codes. Giving them the same value in each round walks through
    // the entries of many lists at once, and a code past a shorter list puts its number into the
    // width check instead.
    const uint16_t options[] = {30103, 30102, 30101, 42800, 30504, 42820, 43000, 43001, 43002, 43003,
                                43004, 43005, 43007, 43008, 43100, 43110, 43300, 43301, 43302, 43303,
                                43401, 43402, 43600, 43601, 30555, 43602, 30552, 30553, 30517, 43604,
                                30501, 43605, 43606, 43607, 43608, 43609, 35000};
    // The loop goes up to 16 because that is the last pen width code with an entry; 17 already
    // lists as a number.
    for (int value = 0; value <= 16; ++value) {
        TSeries23Fixture f("Japanese");
        for (uint16_t id : options)
            f.Set(Number(id, value, 1));
        for (int p = 0; p < 16; ++p)
            f.Set(Number(static_cast<uint16_t>(43120 + p), value, 1));
        // The waiting interval must not be 0, or the kind from record 30552 would be left out and
        // its texts would not be tested.
        f.Set(Number(30515, 5, 4));
        for (const std::string& line : f.List()) {
            std::string bytes;
            EXPECT_TRUE(Utf8ToCp932(line, bytes)) << line;
            EXPECT_EQ(bytes.size(), Cp932Width(line)) << line;
        }
        // The degree sign of the rotation is the one byte 0xDF.
        const std::string rotation = f.Line("・ローテート");
        std::string bytes;
        // The rotation has entries for 0 to 3, so the mark is expected only there. The conversion
        // has to succeed before back is called, since back on an empty string is undefined. This
        // check sits after the loop because Line lists anew and would replace the lines being
        // walked.
        if (value < 4 && Utf8ToCp932(rotation, bytes)) {
            EXPECT_EQ(static_cast<uint8_t>(bytes.back()), 0xDF) << rotation;
        }
    }
}

}  // namespace MenuSetupSeries23Test
