// The card writers against golden blocks: fixed list states of every card
// written as text and as CSV. Column captions and card names are the "#id"
// texts of the message fixture, so a legend naming the wrong column shows.
#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisCore.h"
#include "listup/loganalysis/LogAnalysisPageOps.h"
#include "listup/loganalysis/LogCardExport.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace LogCardWritersTest {

using TRows = std::vector<std::vector<std::string>>;

std::filesystem::path GoldenPath(const std::string& name)
{
    return std::filesystem::path(WYK_SOURCE_DIR) / "tests/core/listup/loganalysis/export" / name;
}

class LogCardWritersTest : public ::testing::Test {
protected:
    LogCardWritersTest() : page_(ini_, set2_, set4_) { page_.SetColumnCaptions(); }

    void Fill(LogCard card, const TRows& rows)
    {
        TLogCardList& list = page_.Lists[card];
        list.Rows.clear();
        for (const auto& subItems : rows)
            list.Rows.push_back({"", subItems, 0});
    }

    // Shows every column of the card but the given ones.
    void Hide(LogCard card, const std::vector<size_t>& hidden)
    {
        for (TLogCardColumn& column : page_.Lists[card].Columns)
            column.Hidden = false;
        for (size_t c : hidden)
            page_.Lists[card].Columns[c].Hidden = true;
    }

    std::string Write(LogCard card, TLogExportFormat format) const
    {
        std::string out;
        LogCardTable()[card].Writer(page_, out, format);
        return out;
    }

    // The card's text block equals <stem>.txt and its CSV block <stem>.csv.
    void ExpectGolden(LogCard card, const std::string& stem)
    {
        for (const auto& [format, extension] : {std::pair{LOG_EXPORT_TEXT, ".txt"}, std::pair{LOG_EXPORT_CSV, ".csv"}}) {
            const std::string written = Write(card, format);
            EXPECT_EQ(written, ReadText(GoldenPath(stem + extension))) << stem << extension;
        }
    }

    // The usage card's count titles of unequal display widths (cleanings full-width).
    TMessageIds ids_{{{0, ":"},
                      {1, "["},
                      {2, "]"},
                      {171, "Power on/off"},
                      {172, "Head temp."},
                      {173, "Maintenance"},
                      {174, "Prints"},
                      {175, "Agitation-error prints"},
                      {176, "クリーニング"},
                      {389, "Count"},
                      {390, "List"},
                      {391, "Legend"}}};
    TMemorySettingsStore store_;
    TZUFIniFile ini_{store_};
    TZUFParamData set2_, set4_;
    TLogAnalysisCore page_;
};

struct TGoldenCase {
    const char* Stem;
    std::function<void(TLogAnalysisCore&)> Setup;
};

TEST_F(LogCardWritersTest, FirmwareUpdateInkSwitchingAndUsedChipCards)
{
    page_.CountLabels["LA_FvlCntLabel"] = "3 entries";
    page_.CountLabels["LA_IclCntLabel"] = "2 entries";
    page_.CountLabels["LA_UcsCntLabel"] = "3 chips";
    // Versions with trailing blanks, dates of unequal length, and a short row
    // whose missing cells are written empty.
    const TRows updates = {{"1", "2024/03/05 09:07", "1.14 ", "2.01  ", "3.00 "},
                           {"12", "2024/03/06 10:00:30", "1.20", "2.10", "3.1"},
                           {"3", "2024/03/07 11:00"}};
    const auto firmware = [&](const char* model, const TRows& rows) {
        return [&, model, rows](TLogAnalysisCore& page) {
            page.ExportModelName = model;
            Fill(FVU, rows);
        };
    };
    const TGoldenCase cases[] = {
        {"fvu-without-boards", firmware("KX-7512D", updates)},
        {"fvu-both-boards", firmware("KX-212JB_100V", updates)},
        {"fvu-rx210", firmware("KX-7526K", updates)},
        {"fvu-empty", firmware("KX-212JB_100V", {})},
    };
    for (const TGoldenCase& c : cases) {
        c.Setup(page_);
        ExpectGolden(FVU, c.Stem);
    }

    // Ink type and operation by code-page width (the euro sign, which code
    // page 932 lacks, counts one), the white ink by display width.
    Fill(ICV, {{"1", "2024/03/05 09:07", "ｿﾙﾍﾞﾝﾄ", "切替", "C,M", "白色W", "ON"},
               {"12", "2024/03/06 10:00", "SS21", "Switch", "K", "-", "€"}});
    ExpectGolden(ICV, "icv");
    Fill(ICV, {});
    ExpectGolden(ICV, "icv-empty");

    Fill(UCS, {{"1", "12345678"}, {"", "1234567890"}, {"10", "ABCDEFGH"}});
    ExpectGolden(UCS, "ucs");
}

TEST_F(LogCardWritersTest, PrinterUsageCardFollowsTheShownCountGroups)
{
    const std::pair<const char*, const char*> counts[] = {
        {"LA_PolCntLabel", "2 days"}, {"LA_DmlCntLabel", "3 runs"}, {"LA_NplCntLabel", "2 days"},
        {"LA_AelCntLabel", "1 days"}, {"LA_CclCntLabel", "2 days"}, {"LA_HtlCntLabel", "2 days"}};
    for (const auto& [label, count] : counts)
        page_.CountLabels[label] = count;
    // A day, an extra maintenance run of that day (empty number), and day 1000
    // with a full-width time slot (display width 10).
    Fill(PUS, {{"1", "2024/03/05", "ON 08:00-17:00", "08:00", "12 min", "25 sheets", "0 sheets", "3 times", "+2.0",
                "+5.5"},
               {"", "", "", "13:00", "8 min", "", "", "", "", ""},
               {"1000", "2024/03/06", "ＯＮ", "０８：００", "5 min", "1,200 sheets", "", "10 times", "", "+0.5"}});
    page_.LanguageName = "Japanese";
    const auto shown = [](std::array<bool, PUS_GROUPS> groups) {
        return [groups](TLogAnalysisCore& page) { page.PusGroupShown = groups; };
    };
    // The power line is written even when its group reads hidden.
    const TGoldenCase cases[] = {
        {"pus-all", shown({true, true, true, true, true, true})},
        {"pus-power-only", shown({false, false, false, false, false, false})},
        {"pus-without-maintenance", shown({true, false, true, true, true, true})},
    };
    for (const TGoldenCase& c : cases) {
        c.Setup(page_);
        ExpectGolden(PUS, c.Stem);
    }

    // In English the maintenance count stands four blanks further right; the CSV is the same.
    page_.PusGroupShown.fill(true);
    std::string english = ReadText(GoldenPath("pus-all.txt"));
    const std::string maintenance = "Maintenance           :";
    ASSERT_NE(english.find(maintenance + "3 runs\n"), std::string::npos);
    english.insert(english.find(maintenance) + maintenance.size(), "    ");
    page_.LanguageName = "English";
    EXPECT_EQ(Write(PUS, LOG_EXPORT_TEXT), english);
    EXPECT_EQ(Write(PUS, LOG_EXPORT_CSV), ReadText(GoldenPath("pus-all.csv")));
}

TEST_F(LogCardWritersTest, RecoveryInkTypeAndOptionCards)
{
    // The recovery builder names column 1 by the model; a cartridge number
    // longer than four characters shifts its row.
    page_.Lists[RCV].Columns[1].Caption = GetMessageText(195);
    Fill(RCV, {{"1", "2", "E-01", "2024/03/05 09:07", "2024/03/05 09:30"},
               {"1", "12", "E-102", "2024/03/06 10:00", "2024/03/06 10:05"},
               {"1", "3", "", "2024/03/07", ""},
               {"12345", "1", "E-01", "2024/03/08 08:00", "2024/03/08 08:10"}});
    ExpectGolden(RCV, "rcv");
    Fill(RCV, {});
    ExpectGolden(RCV, "rcv-empty");

    // A group rule after every third row but the last.
    struct TGroupCase {
        size_t Rows;
        size_t GroupRules;
    };
    for (const TGroupCase& c : {TGroupCase{24, 7}, TGroupCase{4, 1}, TGroupCase{3, 0}}) {
        Fill(RCV, TRows(c.Rows, {"1", "1", "E-01", "2024/03/05", "2024/03/06"}));
        const std::string text = Write(RCV, LOG_EXPORT_TEXT);
        const size_t ruleAt = text.find("List\n") + 5;
        const std::string rule = "\n" + text.substr(ruleAt, text.find('\n', ruleAt) - ruleAt) + "\n";
        size_t rules = 0;
        for (size_t at = text.find(rule); at != std::string::npos; at = text.find(rule, at + 1))
            ++rules;
        EXPECT_EQ(rules, 2 + c.GroupRules) << c.Rows << " rows";
        EXPECT_EQ(text.find(rule + "\nLegend"), std::string::npos) << "no rule after the last row";
    }

    // Ink types by length: a name of three full-width characters in a column
    // of width 5 is followed by two blanks.
    page_.CountLabels["LA_IklCntLabel"] = "2 entries";
    Fill(IKC, {{"1", "2024/03/05 09:07", "ＵＶ液", "SS21"}, {"10", "2024/03/06 10:00", "LED01", "ｿﾙﾍﾞﾝﾄ"}});
    ExpectGolden(IKC, "ikc");

    // Option texts by display width; quotes and commas quoted in CSV.
    page_.CountLabels["LA_OplCntLabel"] = "2 entries";
    Fill(OPT, {{"1", "2024/03/05", "装着", "ｵﾌﾟｼｮﾝA", "Take-up", "say \"hi\""},
               {"2", "2024/03/06", "Removed", "巻取りユニット", "-", "a,b"}});
    ExpectGolden(OPT, "opt");
}

TEST_F(LogCardWritersTest, HeadReplacementCardLeavesHiddenColumnsOut)
{
    page_.CountLabels["LA_HrlCntLabel"] = "2 entries";
    // Thousands separators in the consumption figures (gone in CSV) and in
    // the head rank (kept); a colour wider than every shown cell.
    const TRows heads = {{"1", "自動", "3", "2024/03/05", "Head1", "Cyan", "WF-01", "4", "1,2AB", "12,345", "12,345",
                          "1,234,567", "0", "0", "5", "5", "5", "5"},
                         {"2", "Manual", "12", "2024/03/06", "Head2", "マゼンタ・ライト・ライト", "WF-02", "12", "A1",
                          "987", "1", "2", "3", "4", "5", "6", "7", "8"}};
    // The hidden columns are kept by value: a case's list outlives the braces it is given in.
    const auto head = [&](std::vector<size_t> hidden, const TRows& rows) {
        return [&, hidden, rows](TLogAnalysisCore&) {
            Hide(HDR, hidden);
            Fill(HDR, rows);
        };
    };
    const TGoldenCase cases[] = {
        {"hdr-all", head({}, heads)},
        {"hdr-layout-hidden", head({5, 6, 8}, heads)},   // the model's layout
        {"hdr-four-rows", head({15, 16, 17, 18}, heads)},  // a head of four nozzle rows
        {"hdr-empty", head({}, {})},
    };
    for (const TGoldenCase& c : cases) {
        c.Setup(page_);
        ExpectGolden(HDR, c.Stem);
    }
}

TEST_F(LogCardWritersTest, WasteTankSoakCleaningMainBoardAndInkExpirationCards)
{
    for (const char* label : {"LA_WtfCntLabel", "LA_SkcCntLabel", "LA_MrlCntLabel", "LA_IedCntLabel"})
        page_.CountLabels[label] = "3 entries";
    // A shorter date right-aligned, an empty running number.
    Fill(WTF, {{"1", "2024/03/05"}, {"2", "24/3/5"}, {"", "2024/03/07"}});
    ExpectGolden(WTF, "wtf");

    // A full-width time slot of display width 10 in a column of width 12.
    Fill(SKC, {{"1", "2024/03/05", "08:00〜12:00", "2 h"},
               {"", "2024/03/06", "午前の清掃", "30 min"},
               {"12", "2024/03/07", "AM", "１５分"}});
    ExpectGolden(SKC, "skc");

    // The layout hides the module IDs and MAC addresses; the builder leaves their cells empty.
    const auto board = [&](std::vector<size_t> hidden, const TRows& rows) {
        return [&, hidden, rows](TLogAnalysisCore&) {
            Hide(MBR, hidden);
            Fill(MBR, rows);
        };
    };
    const TGoldenCase boards[] = {
        {"mbr-all", board({}, {{"1", "2024/03/05 09:07", "交換", "00:11:22:33:44:55", "0x10001002", "1.14",
                                "00:AA:BB:CC:DD:EE", "0x10001002", "1.20", "0x90004001", "2.00"},
                               {"2", "2024/04/01 10:00", "Swap", "-", "-", "-", "-", "-", "-", "-", "-"}})},
        {"mbr-layout-hidden", board({4, 5, 7, 8, 10}, {{"1", "2024/03/05 09:07", "交換", "", "", "1.14", "", "", "1.20",
                                                        "", "2.00"}})},
        {"mbr-empty", board({4, 5, 7, 8, 10}, {})},
    };
    for (const TGoldenCase& c : boards) {
        c.Setup(page_);
        ExpectGolden(MBR, c.Stem);
    }

    Fill(IED, {{"1", "2024/03/05 09:07", "3", "使用中", "ICチップ", "Cyan", "SS21", "440 ml", "12 ml", "1234567890",
                "2023/01", "2025/01"},
               {"", "2024/03/06 10:00", "12", "Used", "Card", "Black", "SS21", "1000 ml", "1000 ml", "123", "2023/02",
                "2025/02"}});
    ExpectGolden(IED, "ied");
}

TEST_F(LogCardWritersTest, PrintCardLettersThirtyOneColumns)
{
    page_.CountLabels["LA_PrtCntLabel"] = "2 jobs";
    // Job names of four full-width and eight half-width characters fill the
    // same width 8; a data length of 10 characters widens its header cell.
    Fill(PRT, {{"1", "1,024", "試験印刷", "2024/03/05 09:07", "2024/03/05 09:30", "1,234.5 mm", "1,000.0 mm", "1,620 mm",
                "720", "1440", "12.5", "8", "16", "Bi", "Normal", "Var", "HQ", "OK", "3", "Std", "Auto", "Stir", "25C",
                "1", "2", "3", "4", "5", "6", "7", "8", "admin"},
               {"2", "3", "JOB-0001", "2024/03/06 10:00", "2024/03/06 10:10", "100 mm", "100 mm", "600 mm", "360",
                "360", "25", "4", "4", "Uni", "-", "-", "-", "Cancel", "", "-", "-", "-", "24C", "0", "0", "0", "0",
                "0", "0", "0", "0", "a,b"}});
    ExpectGolden(PRT, "prt");
    Fill(PRT, {});
    ExpectGolden(PRT, "prt-empty");
}

}  // namespace LogCardWritersTest
