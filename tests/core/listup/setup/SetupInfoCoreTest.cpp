/*
 * Exercises the path from a model to its printed setup lists: a series or model code picks a
 * builder, the builder opens frames that read the printer's records, and the lines land in the
 * page's SetupMemo and UserTypeMemo. The listing tests build a fresh TSetupFixture, set its model,
 * records and rotary flag, run a listing and compare the lines. Records must be in place before a
 * listing or a lone frame is opened, since reading goes through a snapshot taken then. Later tests
 * count those snapshots and the message boxes, and check text widths, the saved file and the
 * locale's count separator.
 */
#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupInfoCore.h"
#include "listup/setup/SetupPageOps.h"
#include "SetupPageFixture.h"

#include "common/ByteConv.h"
#include "common/Cp932.h"
#include "listup/DateText.h"
#include "lang/MessageText.h"
#include "mainform/ListUpTargets.h"
#include "models/PrinterInfoRecord.h"
#include "support/MessageIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace SetupInfoCoreTest {

TEST(SetupDispatch, MenuSetupFamilyTableByModelCode)
{
    // The model code and the number in the builder's name are separate: code 67 goes to
    // ListUpMenuFamily2 and code 89 to ListUpMenuFamily1. Codes 18 and 110 get the default
    // builder. Only function pointers are compared, so no listing runs here.
    const std::pair<int, TMenuSetupBuilder> rows[] = {
        {31, ListUpMenuFamily30}, {67, ListUpMenuFamily2},  {86, ListUpMenuFamily6},  {72, ListUpMenuFamily41},
        {46, ListUpMenuFamily46}, {88, ListUpMenuFamily47}, {71, ListUpMenuFamily60}, {85, ListUpMenuFamily64},
        {14, ListUpMenuFamily13}, {15, ListUpMenuFamily15}, {16, ListUpMenuFamily16}, {89, ListUpMenuFamily1},
        {9, ListUpMenuFamily9},   {5, ListUpMenuFamily4},   {18, ListUpMenuDefault},  {110, ListUpMenuDefault},
    };
    for (const auto& [code, builder] : rows)
        EXPECT_EQ(MenuSetupBuilderOf(code), builder) << code;
}

TEST(SetupDispatch, UserTypeBlocksAfterTheMenuSetup)
{
    struct TCase {
        int code, count;
        uint8_t rotary;
        size_t blocks;
        const char* first;
        const char* last;
    };
    const std::string rotaryCaption = GetMessageText(3);
    // The number of blocks is the user type count, doubled when the rotary flag is set: 5 types
    // with rotary give 10 headers, 3 types without it give 3.
    const TCase cases[] = {
        {2, 0, 0, 0, nullptr, nullptr},
        {2, 5, 1, 10, "User Type: 1", "User Type: 5"},          // family 2 lists the same block rotary or not
        {13, 5, 1, 10, "User Type: 1", "User Type: 5+"},        // rotary blocks carry the caption
        {18, 3, 0, 3, "Media Type: 1", "Media Type: 3"},        // no family: the default row
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        f.ini.CurrentModel = Model(c.code, c.count);
        f.rotary = c.rotary;
        EXPECT_TRUE(f.page.ListUpMenuSetup(SETUP_MODE_RECEIVED));
        const TLines headers = f.Headers();
        ASSERT_EQ(headers.size(), c.blocks) << c.code;
        // front() and back() on an empty list are undefined, so the case without user types has to
        // leave the loop here.
        if (c.blocks == 0) {
            EXPECT_TRUE(f.page.UserTypeMemo.Empty());
            continue;
        }
        EXPECT_EQ(headers.front(), c.first);
        std::string last = c.last;
        // A closing + in the table stands for the rotary caption, which is fetched at run time:
        // "User Type: 5+" becomes "User Type: 5" followed by message text 3.
        if (last.back() == '+')
            last = last.substr(0, last.size() - 1) + rotaryCaption;
        EXPECT_EQ(headers.back(), last) << c.code;
    }
}

TEST(SetupDispatch, GenericModelListsWithTheNamedModel)
{
    TSetupFixture f;
    // Code 110 is generic: its own count of 0 is passed over, and ModelName leads to the map entry
    // with code 47 and two user types. With rotary on, that gives two plain blocks and then two
    // rotary ones.
    f.ini.CurrentModel = Model(110, 0);
    f.ini.ModelMap["KX-47"] = Model(47, 2);
    f.page.ModelName = "KX-47";
    f.rotary = 1;
    f.page.ListUpMenuSetup(SETUP_MODE_OPENED);
    EXPECT_EQ(f.Headers(), (TLines{"User Type: 1", "User Type: 2", "User Type: 1" + GetMessageText(3),
                                   "User Type: 2" + GetMessageText(3)}));

    // A name the map lacks lists with the default builder, no user types, and adds no entry.
    const size_t models = f.ini.ModelMap.size();
    // The memo still holds the four KX-47 blocks; emptying it makes the check below speak for the
    // new listing alone.
    f.page.UserTypeMemo.Clear();
    f.page.ModelName = "NO-SUCH";
    EXPECT_TRUE(f.page.ListUpMenuSetup(SETUP_MODE_OPENED));
    EXPECT_TRUE(f.page.UserTypeMemo.Empty());
    // Looking the name up with operator[] would insert an empty entry, which the size would show.
    EXPECT_EQ(f.ini.ModelMap.size(), models);
    // Asked for directly, index 0 still gets a block from the default row although the map lacks
    // the name.
    f.page.ListUpUserType(109, 0, f.page.UserTypeMemo, false);
    EXPECT_EQ(f.Headers(), TLines{"Media Type: 1"});
    EXPECT_EQ(f.ini.ModelMap.size(), models);
}

TEST(SetupDispatch, UserTypeBlockFrames)
{
    struct TCase {
        int code, index;
        bool rotary;
        const char* language;
        std::string header;
    };
    // The index counts from 0 and the header from 1, padded to two places, so index 15 prints as
    // 16. Codes 103 and 104 print a media name instead of the number, in the page's language.
    // Index 10 of code 103 has no name, and its header ends after the colon.
    const TCase cases[] = {
        {2, 0, false, "English", "User Type: 1"},
        {2, 0, true, "English", "User Type: 1"},
        {95, 15, false, "English", "Media Type:16"},
        {13, 0, true, "English", "User Type: 1" + GetMessageText(3)},
        {47, 0, true, "English", "User Type: 1" + GetMessageText(3)},
        {103, 2, false, "Japanese", "種類：普通紙"},
        {104, 2, false, "English", "Media:Plain"},
        {103, 0, false, "Japanese", "種類：モノクロトレぺ"},
        {103, 10, false, "English", "Media:"},
        {105, 0, false, "English", "Media Type: 1"},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        f.ini.Language = c.language;
        const TLines block = f.Block(c.code, c.index, c.rotary);
        // Ends the test on a short block, because begin() + 3 below would run past its end.
        ASSERT_GE(block.size(), 4u) << c.code;
        EXPECT_EQ(TLines(block.begin(), block.begin() + 3), (TLines{kRule, c.header, kRule})) << c.code;
        EXPECT_EQ(block.back(), "") << c.code;
    }
    // A generic code takes the row of the named model.
    TSetupFixture f;
    f.ini.ModelMap["KX-47"] = Model(47, 2);
    f.page.ModelName = "KX-47";
    // Codes can share a builder: 14 uses the rotary one of family 13, and 46 uses that of family
    // 41. Code 99 still belongs to the Series20 builder, while 100 falls to the default.
    EXPECT_EQ(UserTypeRowOf(47, true).Builder, ListUpUserTypeFamily47Rotary);
    EXPECT_EQ(UserTypeRowOf(47, false).Builder, ListUpUserTypeFamily47);
    EXPECT_EQ(UserTypeRowOf(14, true).Builder, ListUpUserTypeFamily13Rotary);
    EXPECT_EQ(UserTypeRowOf(46, false).Builder, ListUpUserTypeFamily41);
    EXPECT_EQ(UserTypeRowOf(99, false).Builder, ListUpUserTypeSeries20);
    EXPECT_EQ(UserTypeRowOf(100, false).Builder, ListUpUserTypeDefault);
    // Code 109 resolves through ModelName to the row of code 47, so the rotary request gives a
    // captioned header. Index 1 is the header line, after the rule at index 0.
    f.page.ListUpUserType(109, 0, f.page.UserTypeMemo, true);
    EXPECT_EQ(f.page.UserTypeMemo.Lines()[1], "User Type: 1" + GetMessageText(3));
    EXPECT_EQ(f.Block(2, 0, true), f.Block(2, 0, false));  // no rotary user types: the same block
}

TEST(SetupDispatch, TargetListEntriesMapToUserTypes)
{
    TSetupFixture f;
    // Twelve user types fix the numbering of the target list: entry 0 stands for the whole list, 1
    // to 12 for the plain user types and 13 to 24 for the rotary ones. Entry 13 is thus rotary
    // type 13 - 12 = 1. Entry 25 is past the end and lists nothing.
    f.ini.CurrentModel = Model(13, 12);
    f.ini.ModelMap["KX-13"] = f.ini.CurrentModel;
    const std::string caption = GetMessageText(3);
    struct TCase {
        bool rotary;
        int k;
        TLines headers;
    };
    const TCase cases[] = {
        {false, 12, {"User Type:12"}},  // entry 12 of twelve user types, not a rotary one
        {true, 12, {"User Type:12"}},
        {true, 13, {"User Type: 1" + caption}},
        {true, 24, {"User Type:12" + caption}},
        {false, 25, {}},
    };
    for (const TCase& c : cases) {
        // The page and the target list are told the same rotary state, since the meaning of the
        // entries depends on it.
        f.rotary = c.rotary ? 1 : 0;
        const TListUpTargets targets = GetListUpTargets(f.ini, 12, "KX-13", c.rotary);
        // The memo is not cleared in this loop, so the exact match also needs each call to replace
        // the blocks of the one before.
        f.page.ListUpUserTypeTarget(targets, c.k);
        EXPECT_EQ(f.Headers(), c.headers) << c.k;
    }
    // Entry 0 lists everything: 12 plain and 12 rotary blocks with the flag set, the 12 plain ones
    // alone without it.
    f.rotary = 1;
    f.page.ListUpUserTypeTarget(GetListUpTargets(f.ini, 12, "KX-13", true), 0);
    EXPECT_EQ(f.Headers().size(), 24u);
    f.rotary = 0;
    f.page.ListUpUserTypeTarget(GetListUpTargets(f.ini, 12, "KX-13", false), 0);
    EXPECT_EQ(f.Headers().size(), 12u);
}

TEST(SetupDispatch, SeriesDispatch)
{
    TSetupFixture f;
    f.ini.CurrentModel = Model(2, 1);
    for (int series : {3, 9, 11, 12, 15, 19, 24}) {
        // Without this, blocks left by the series before would satisfy the check that the memo is
        // not empty.
        f.page.UserTypeMemo.Clear();
        EXPECT_TRUE(ListUpSetupBySeries(f.page, series, SETUP_MODE_RECEIVED)) << series;
        EXPECT_FALSE(f.page.UserTypeMemo.Empty()) << series;
    }
    // A series without a builder is reported by the return value, so a caller can tell it from a
    // listing that ran.
    for (int series : {0, 1, 2, 10, 13, 14, 25})
        EXPECT_FALSE(ListUpSetupBySeries(f.page, series, SETUP_MODE_RECEIVED)) << series;
}

TEST(SetupBuilderFrame, ReadingsNeverStopAListing)
{
    TSetupFixture f;
    // The records hold an option within its list (2), one past its end (9), a 64-bit value with
    // every bit set and a 32-bit value with only the top bit set. Records 30053 and 30101 are
    // absent and read as missing.
    f.set.Records = {Text(400, "1.05", 6),
                     {30052, {2}},
                     {30100, {9}},
                     {30500, {3}},
                     {600, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
                     {601, {0x80, 0, 0, 0}}};
    TSetupBuilderFrame frame(f.page);
    EXPECT_EQ(frame.FirmwareNumber(), 105);
    EXPECT_EQ(frame.ReadMenuNumber(600, 8), UINT64_MAX);
    // Bytes are read high first and as unsigned: 80 00 00 00 gives 2^31 = 2147483648, not a
    // negative number.
    EXPECT_EQ(frame.ReadMenuNumber(601, 4), 2147483648u);
    EXPECT_EQ(frame.ReadMenuDecimal(601, 4), "2147483648");
    EXPECT_EQ(frame.ReadMenuNumber(601, 2), std::nullopt);  // another size counts as missing
    EXPECT_EQ(frame.OptionText(CleaningModeNames, 30100, 1), "9");
    // A missing record gives an empty text here, whereas AddCleaningModeLine prints "unknown" for
    // one.
    EXPECT_EQ(frame.OptionText(CleaningModeNames, 30101, 1), "");

    frame.AddCleaningModeLine(30052);
    frame.AddCleaningModeLine(30100);
    frame.AddCleaningModeLine(30053);
    // The start value of -1 differs from the expected 3, so the check below proves that the
    // callback ran. The callback receives the value of record 30500 and the page's own SetupMemo,
    // which puts the current user type into the menu setup list.
    int userType = -1;
    EXPECT_TRUE(frame.ListCurrentUserType([&](int value, TSetupLineSink& memo) {
        userType = value;
        EXPECT_EQ(&memo, &f.page.SetupMemo);
    }));
    EXPECT_EQ(userType, 3);
    EXPECT_EQ(f.page.SetupMemo.Lines(), (TLines{"Cleaning Mode  : Long", "", "Cleaning Mode  : 9", "",
                                                "Cleaning Mode  : unknown", ""}));
}

TEST(SetupBuilderFrame, FirmwareNumbersAndLanguage)
{
    struct TCase {
        std::optional<std::string> version;
        int number;
    };
    // The number is the part before the point times 100 plus the two digits after it, so 1.05
    // gives 105, and a trailing letter is dropped. A missing, empty or unreadable version gives 0
    // instead of an error.
    const TCase cases[] = {{"1.05", 105}, {"1.02a", 102}, {"2.04", 204}, {std::nullopt, 0}, {"", 0}, {"x.yz", 0}};
    for (const TCase& c : cases) {
        TSetupFixture f;
        if (c.version)
            f.set.Records = {Text(400, *c.version, 6)};
        EXPECT_EQ(TSetupBuilderFrame(f.page).FirmwareNumber(), c.number) << c.version.value_or("missing");
    }
    for (const auto& [language, japanese] : {std::pair{"Japanese", true}, {"japanese", false}, {"", false}}) {
        TSetupFixture f;
        f.ini.Language = language;
        const TSetupBuilderFrame frame(f.page);
        EXPECT_EQ(frame.Japanese(), japanese) << language;
        // EXPECT_STREQ compares the characters, so the test does not depend on which pointer Text
        // returns.
        EXPECT_STREQ(frame.Text("回", "cnt"), japanese ? "回" : "cnt");
    }
}

TEST(SetupTexts, JapaneseTextsEncodeWithTheirWidths)
{
    // The second figure is the size in code page 932, where a full-width character takes two bytes
    // and an ASCII one takes one. "以下の内容は F/W v" has six full-width characters and six ASCII ones:
    // 6 * 2 + 6 = 18. Changing a label's text or its padding means changing its width here.
    const std::pair<std::string, size_t> texts[] = {
        {GetOptionName(OffOnBiNames.Japanese, 0), 4},
        {GetOptionName(OffOnBiNames.Japanese, 1), 4},
        {CountUnitJapanese, 2},
        {MinuteUnitJapanese, 2},
        {SecondUnitJapanese, 2},
        {GetOptionName(AccumPrintTimeNames.Japanese, 1), 5},
        {GetOptionName(CleaningStrengthNames.Japanese, 2), 4},
        {GetOptionName(InkMaintenanceNames.Japanese, 0), 4},
        {GetOptionName(NozzleSelectNamesAtoD.Japanese, 1), 8},
        {GetOptionName(PanelLanguageNames.Japanese, 6), 12},
        {GetOptionName(SleepCleaningTimerNames.Japanese, 0), 6},
        {GetOptionName(SleepCleaningTimerNames.Japanese, 3), 5},
        {GetOptionName(JapaneseEnglishNames.Japanese, 0), 6},
        {GetOptionName(StandbyFanModeNames.Japanese, 0), 12},
        {GetOptionName(HeadTravelBiNames.Japanese, 2), 10},
        {GetOptionName(HeaderDumpBiNames.Japanese, 2), 6},
        {GetOptionName(SpittingBiNames.Japanese, 2), 10},
        {GetOptionName(PaddedCleaningTypeNames.Japanese, 0), 12},
        {GetOptionName(PaddedCleaningTypeNames.Japanese, 4), 12},
        {GetOptionName(OutputModeBiNames.Japanese, 2), 12},
        {GetOptionName(NormalNarrowBiNames.Japanese, 1), 4},
        {GetOptionName(CutMethodBiNames.Japanese, 3), 14},
        {GetOptionName(CutPressureBiNames.Japanese, 0), 4},
        {GetOptionName(AutoCleaningNames.Japanese, 3), 4},
        {GetOptionName(NozzleSelectNames.Japanese, 1), 7},
        {GetOptionName(SleepCleaningTypeNames.Japanese, 3), 12},
        {GetOptionName(PlugSlotLabels.Japanese, 7), 35},
        {GetOptionName(CutMethodBiNames.Japanese, 0), 14},
        {GetOptionName(CutPressureBiNames.Japanese, 1), 4},
        {GetOptionName(RollSelectBiNames.Japanese, 1), 10},
        {GetOptionName(SingleHeadBiNames.Japanese, 2), 8},
        {GetOptionName(WhiteMaintenanceBiNames.Japanese, 1), 4},
        {"種類：", 6},
        // The own labels and names of the list of model codes 4 and 5.
        {"ノズルＦ", 8},
        {"７日", 4},
        {"１２時間", 8},
        {"オート", 6},
        {"クリーニング［微量］", 20},
        {"ヘッド高さ                              ＝  ", 44},
        {"ヒーターコントロール           ＝  ", 35},
        {"IP　アドレス               ＝  ", 31},
        {"ＬＥＤ　ライト             ＝  ", 31},
        {"ジョブ　ステータス", 18},
        {"モデル       　       　 　：  ", 31},
        {"シリアルＮｏ．             ：  ", 31},
        {"以下の内容は F/W v", 18},
        {" 時点の仕様に基づいています。", 29},
        {Series23MediaName("Japanese", 0), 14},
        {Series23MediaName("Japanese", 1), 12},
        {Series23MediaName("Japanese", 2), 6},
        {Series23MediaName("Japanese", 9), 12},
        {Series23BlankLabel.Japanese, 30},
    };
    for (const auto& [text, width] : texts) {
        std::string bytes;
        // The conversion must succeed as well: a character that the code page lacks has no width
        // to compare.
        EXPECT_TRUE(Utf8ToCp932(text, bytes)) << text;
        EXPECT_EQ(bytes.size(), width) << text;
        // Cp932Width has to agree with the real encoded size, as text aligned by a different
        // measure would not line up in columns.
        EXPECT_EQ(Cp932Width(text), width) << text;
    }
}

TEST(SetupTexts, PrinterTextsComeFromTheCodePageIntoTheListsAndTheSavedFile)
{
    TSetupFixture f;
    f.ini.CurrentModel = f.ini.ModelMap.at("IWL-7563CG");
    f.page.ModelName = "IWL-7563CG";
    // User-type names: half-width katakana, a double-byte pair, a byte the code page leaves undefined.
    f.set.Records = {Number(30500, 1, 1), {31000, {0xB6, 0xC0, 0xB6, 0xC5, 0, 0, 0, 0, 0, 0, 0}},
                     {31001, {'P', 0x93, 0xFA, 'V', 0, 0, 0, 0, 0, 0, 0}}, {31002, {'A', 0x80, 'Z', 0, 0, 0, 0, 0, 0, 0, 0}}};
    // In code page 932 byte B6 is U+FF76 and the pair 93 FA is U+65E5. Byte 80 has no character
    // there and comes out as a question mark, with the letters around it kept. The zero bytes end
    // each name.
    const std::string katakana = "[ 1]: User Type      = \uff76\uff80\uff76\uff85";
    const std::string pair = "[ 1]: User Type      = P\u65e5V";
    const std::string undefined = "[ 1]: User Type      = A?Z";
    f.ListMenuSetup();
    // Record 30500 holds 1 and counts from 0, so the second name, record 31001, is the current
    // one. The other two names are expected only in the user type list.
    EXPECT_TRUE(HasLine(f.page.SetupMemo.Lines(), pair));  // the current user type
    for (const std::string& line : {katakana, pair, undefined})
        EXPECT_TRUE(HasLine(f.page.UserTypeMemo.Lines(), line)) << line;

    TTempDir dir;
    const std::string path = (dir / "list.txt").string();
    f.page.Listed = true;
    // SetupSave gets its path from the prompt, so the answer has to be queued before the call.
    f.prompt.QueuePath(path);
    ASSERT_TRUE(SetupSave(f.page));
    // Binary mode keeps the CR LF pairs as they were written; the search strings below contain
    // them.
    std::ifstream in(path, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(saved.find("<Menu Setup>\r\n" + pair + "\r\n"), std::string::npos);
    for (const std::string& line : {katakana, pair, undefined})
        EXPECT_NE(saved.find("\r\n" + line + "\r\n"), std::string::npos) << line;
}

TEST(SetupListing, HeadLifeOverTheHeadChannelsOfTheRealRow)
{
    // The model table counts one head for these rows; their head line covers their eight head
    // channels, the counter pairs 11004/11005 to 14004/14005.
    struct TRow {
        const char* model;
        std::string label;
        std::string missing;  // the value with one of the counters missing
    };
    const std::string head13 = "         Head                           : ";
    const std::string head = "     Head      :";
    // The layouts also differ when a counter is missing: the two rows with the long label end
    // after it, while the other three print "unknown".
    const TRow rows[] = {
        {"IWL-272HY", head13, ""},        {"IWL-572HY", head13, ""},       {"KX-7526K", head, "unknown"},
        {"KX-7535HK", head, "unknown"}, {"IWL-7563CG", head, "unknown"},
    };
    for (const TRow& row : rows) {
        TSetupFixture f;
        f.ini.CurrentModel = f.ini.ModelMap.at(row.model);
        f.page.ModelName = row.model;
        for (int k = 0; k < 4; ++k) {
            // Only the last of the four pairs holds a large count, so 50% appears only if the head
            // line reaches 14004. The three counts of 1000 are too small to move the figure.
            f.Set(Number(static_cast<uint16_t>(11004 + 1000 * k), k == 3 ? 540000000000 : 1000, 8));
            f.Set(Number(static_cast<uint16_t>(11005 + 1000 * k), 0, 8));
        }
        // This is twice the count in 14004, so the figure could not stay at 50% if the line read
        // one pair too far.
        f.Set(Number(15004, 1080000000000, 8));  // past the heads
        EXPECT_TRUE(HasLine(f.ListMenuSetup(), row.label + "        50%")) << row.model;
        // The dropped counter held 0, yet the percentage disappears: a missing counter is not
        // taken as zero, and a single gap among the eight voids the whole line.
        f.Drop(14005);
        EXPECT_TRUE(HasLine(f.ListMenuSetup(), row.label + row.missing)) << row.model;
    }
}

TEST(SetupListing, OneSnapshotPerListingSharedByItsFrames)
{
    TSetupFixture f;
    f.set.Records = {{30500, {3}}};
    int snapshots = 0;
    // The page takes its view of the records through this hook, so a counting replacement shows
    // how often the set is read anew.
    f.page.Snapshot = [&snapshots](const TParamRecordList& records) {
        ++snapshots;
        return TRecordView(records);
    };
    // A listing with every user type, rotary ones too: one snapshot.
    f.ini.CurrentModel = Model(47, 20);
    f.rotary = 1;
    EXPECT_TRUE(ListUpSetupBySeries(f.page, 8, SETUP_MODE_RECEIVED));
    // Each block: rule, header, rule, its body (23 lines, 20 for a rotary one
    // without a roller pitch) and an empty line.
    EXPECT_EQ(f.page.UserTypeMemo.Lines().size(), 20u * (4u + 23u) + 20u * (4u + 20u));
    EXPECT_EQ(snapshots, 1);
    // Frames opened within one listing read its snapshot; the set's later changes are not seen.
    {
        // The listing lasts as long as this object, so it needs a name; an unnamed temporary would
        // end on its own line. The records change from 3 to 7 after it is opened, and a frame that
        // took its own snapshot would read 7.
        const TSetupInfoCore::TListing listing(f.page);
        f.set.Records = {{30500, {7}}};
        const TSetupBuilderFrame user1(f.page), user2(f.page);
        EXPECT_EQ(user1.ReadMenuNumber(30500, 1), 3u);
        EXPECT_EQ(user2.ReadMenuNumber(30500, 1), 3u);
        const TSetupInfoCore::TListing inner(f.page);  // a listing within a listing reads the same
        const TSetupBuilderFrame user3(f.page);
        EXPECT_EQ(user3.ReadMenuNumber(30500, 1), 3u);
    }
    // One for the series listing above and one for the outer TListing; the inner listing and the
    // three frames added none.
    EXPECT_EQ(snapshots, 2);
    // Outside a listing each frame takes its own; a series without a builder takes none.
    const TSetupBuilderFrame alone(f.page);
    // The outer listing has ended with its scope, so this frame sees the changed record.
    EXPECT_EQ(alone.ReadMenuNumber(30500, 1), 7u);
    EXPECT_EQ(snapshots, 3);
    EXPECT_FALSE(ListUpSetupBySeries(f.page, 13, SETUP_MODE_RECEIVED));
    EXPECT_EQ(snapshots, 3);
}

TEST(SetupListing, RecordFourHundredIsReadOncePerListingByTheListsThatUseIt)
{
    const TMessageIds ids;
    // "1.14", its end, then a byte: the text conversion refuses it with its box, and the
    // firmware number reads 0, as for a missing record.
    const TParamRecord refused{400, {'1', '.', '1', '4', 0, 'X'}};
    struct TCase {
        const char* model;
        // The number of message boxes one complete listing raises: however many frames ask for
        // record 400, its refusal is shown at most once.
        size_t boxes;
    };
    const TCase cases[] = {
        // Neither the menu setup nor the user types of these read a firmware number.
        {"LX-8319", 0}, {"CZ-8519CG", 0}, {"KX-8357DR", 0}, {"IWL-272HY", 0}, {"IWL-T563CG-F", 0},
        {"IWL-7563CG-F4", 0}, {"GV-787R", 0},
        // The menu setup reads it before its first line; so do the user types of some.
        {"KX-7533BQ", 1}, {"KX-7531", 1}, {"KX-7552", 1}, {"KX-7526K", 1}, {"KX-7535HK", 1}, {"KX-533", 1},
        {"KX-535HY", 1}, {"KX-7552HK", 1}, {"IWL-6974HY", 1}, {"IWL-7593HG", 1}, {"IWL-4763CG-F", 1},
        {"KX-5812", 1},
    };
    const TPrinterInfoRecord models;
    for (const TCase& c : cases) {
        // Indexed by withRecord: the second element takes the lines listed with the refused
        // record, the first those listed without it. The comparison after the inner loop then
        // shows that a refused version lists just like a missing one.
        TLines lines[2];
        for (const bool withRecord : {true, false}) {
            TSetupFixture f;
            f.ini.CurrentModel = f.ini.ModelMap.at(c.model);
            f.page.ModelName = c.model;
            f.page.CountSeparator = ",";
            f.rotary = 1;
            // The ink-status support record takes every ink block on to its limits.
            f.set.Records = {Text(5, "QB3A000001", 12), {30500, {0}}, Number(440, 1, 4)};
            if (withRecord)
                f.set.Records.push_back(refused);
            const int series = models.GetSeriesCode(c.model);
            EXPECT_TRUE(ListUpSetupBySeries(f.page, series, SETUP_MODE_RECEIVED)) << c.model;
            // Every user type is listed, each through frames of its own (series 23 lists none).
            if (series != 23) {
                // A lower bound and not an exact count, because the rotary flag is set and a model
                // with rotary user types lists more blocks than its count.
                EXPECT_GE(f.Headers().size(), f.ini.CurrentModel.MediaNameCount) << c.model;
            }
            // The constructor makes that many copies of one text, so 0 expects no box at all and 1
            // expects exactly one, with that wording.
            EXPECT_EQ(f.prompt.Texts(), TLines(withRecord ? c.boxes : 0, TMessageIds::Text(MSG_MISC_NULLPOS_ERROR)))
                << c.model;
            lines[withRecord] = f.page.SetupMemo.Lines();
            const TLines& userTypes = f.page.UserTypeMemo.Lines();
            lines[withRecord].insert(lines[withRecord].end(), userTypes.begin(), userTypes.end());
        }
        EXPECT_EQ(lines[true], lines[false]) << c.model;
    }
    // The target list's change lists the user types alone: one box where their builder reads
    // the firmware number, none where it does not.
    for (const auto& [model, boxes] : {std::pair{"KX-7531", 1u}, {"KX-7552HK", 0u}, {"LX-8319", 0u}}) {
        TSetupFixture f;
        f.ini.CurrentModel = f.ini.ModelMap.at(model);
        f.page.ModelName = model;
        f.set.Records = {refused};
        f.page.ListUpUserTypeTarget(GetListUpTargets(f.ini, models.GetSeriesCode(model), model, false), 0);
        // With more than one block listed, the single box expected for KX-7531 shows that the
        // blocks share one reading of record 400.
        EXPECT_GT(f.Headers().size(), 1u) << model;
        EXPECT_EQ(f.prompt.Texts().size(), boxes) << model;
    }
}

// A number format of a chosen locale: its separator and grouping.
class TChosenPunct : public std::numpunct<wchar_t> {
public:
    // The grouping is a string of byte values, not of digits: "\3" means groups of three, and an
    // empty string means no grouping.
    TChosenPunct(wchar_t separator, std::string grouping) : separator_(separator), grouping_(std::move(grouping)) {}

protected:
    // The public thousands_sep() and grouping() of numpunct call these overrides, so code that is
    // handed the locale gets the chosen values.
    wchar_t do_thousands_sep() const override { return separator_; }
    std::string do_grouping() const override { return grouping_; }

private:
    wchar_t separator_;
    std::string grouping_;
};

TEST(SetupListing, CountSeparatorFromTheLocale)
{
    // The locale owns the facet made with new and deletes it along with its last copy, so it must
    // not be deleted here.
    const auto separator = [](wchar_t sep, const char* grouping) {
        return CountSeparatorOf(std::locale(std::locale::classic(), new TChosenPunct(sep, grouping)));
    };
    EXPECT_EQ(separator(L'.', "\3"), ".");
    // This character takes three bytes in UTF-8, which is why the separator is a string and not a
    // single char.
    EXPECT_EQ(separator(L'\u202F', "\3"), "\u202F");  // a narrow no-break space, whole
    // The dot is passed over: without grouping the separator falls back to a comma. The classic
    // locale groups nothing either and gives the same result.
    EXPECT_EQ(separator(L'.', ""), ",");              // a locale that groups nothing
    EXPECT_EQ(CountSeparatorOf(std::locale::classic()), ",");

    TSetupFixture f;
    // A fresh page starts with the system's separator, which differs between machines. The fixed
    // one set next, before the frame is opened, makes the figures below the same everywhere.
    EXPECT_EQ(f.page.CountSeparator, SystemCountSeparator());
    f.page.CountSeparator = separator(L'.', "\3");
    f.set.Records = {};
    const TSetupBuilderFrame frame(f.page);
    EXPECT_EQ(frame.GroupedCount(1234567), "1.234.567");
    EXPECT_EQ(frame.CountsSuffix(460000, std::nullopt), " (Now : 460.000 / Total : none)");
}

}  // namespace SetupInfoCoreTest
