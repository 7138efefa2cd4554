// The log-analysis export against golden files: a fixed page state written as
// text and as CSV, through the save dialog and the prompt seam.
#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisPageOps.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

namespace LogAnalysisSaveTest {

// Reads an expected export from the source tree. The whole text is compared, so a changed blank or
// line end fails a test too.
std::string Golden(const std::string& name)
{
    return ReadText(std::filesystem::path(WYK_SOURCE_DIR) / "tests/core/listup/loganalysis/export" / name);
}

// A page with two obstacle rows, fixed info texts and a fixed clock, so the exports do not change
// with the day of the run. The ids that the obstacle block uses have real texts; others appear as
// # and their number. The temporary folder serves as the remembered save folder.
class LogAnalysisSaveTest : public ::testing::Test {
protected:
    LogAnalysisSaveTest()
        : ids_({{0, ":"}, {1, "["}, {2, "]"}, {141, "Obstacle detection"}, {187, "Detections"}, {389, "Count"},
                {390, "List"}, {391, "Legend"}}),
          page_(settings_, set2_, set4_)
    {
        // The third field is the weekday, so this is 5 March 2024, 09:07:30, a Tuesday.
        page_.Clock = [] { return TSystemTime{2024, 3, 2, 5, 9, 7, 30, 0}; };
        page_.Info.CreDate = "2024/03/05 09:07";
        page_.Info.AppVer = "1.2.3.4 (WYK)";
        page_.Info.ActTag = "unsupported";
        page_.Info.Serial = "XQ7C123456 (KX-4712)";
        page_.Info.FpgaDigaVer = "0001 / 0002";
        page_.Info.FirmVer = "1.14(Main)";
        page_.Info.ColorType = "CMYK, 4 colours / pigment";
        page_.Info.TotalPrint = "12.00 m2";
        page_.Info.OpeTime = "1234 h";
        page_.Info.FilePath = "-";
        page_.SerialNo = "XQ7C123456";
        page_.ExportModelName = "KX-4712";  // as the save finds it from the serial: a sub-controller, no RX210
        page_.Listed = true;
        // Cards are offered by their name text: id 137 has none here and reads #137, while id 141
        // was given one.
        page_.BrowseTargets = {"#137", "Obstacle detection"};
        page_.SetColumnCaptions();
        // Must follow SetColumnCaptions, which would otherwise put the message texts over these
        // names.
        const char* captions[] = {"No", "No", "Date", "Cause", "Thick", "Corr", "Head"};
        for (size_t c = 0; c < 7; ++c)
            page_.Lists[OBD].Columns[c].Caption = captions[c];
        // The cause column mixes full-width and plain text, so its padding depends on display
        // cells, and the quotes in the last cell need doubling in CSV.
        page_.Lists[OBD].Rows = {{"", {"1", "2024/05/01 10:00:00", "紙詰まり", "1234", "5", "\"A\""}, 0},
                                 {"", {"12", "2024/05/02 08:30:15", "Skew", "5", "-12", "B"}, 0}};
        page_.CountLabels["LA_OdlCntLabel"] = "2";
        settings_.LARsvPath = dir_.Path().string();
    }

    // Built top down: the message texts exist before the page, and page_ comes last because it
    // takes the settings and both sets.
    TMessageIds ids_;
    TScriptedPrompt prompt_;
    TTempDir dir_;
    TMemorySettingsStore store_;
    TZUFIniFile settings_{store_};
    TZUFParamData set2_, set4_;
    TLogAnalysisCore page_;
};

TEST_F(LogAnalysisSaveTest, ExportsMatchTheGoldenFiles)
{
    struct TCase {
        const char* golden;
        bool received;
        TLogExportFormat format;
    };
    const TCase cases[] = {
        {"received.txt", true, LOG_EXPORT_TEXT},
        {"received.csv", true, LOG_EXPORT_CSV},
        {"opened.txt", false, LOG_EXPORT_TEXT},
        {"opened.csv", false, LOG_EXPORT_CSV},
    };
    // The comma in this path calls for quotes wherever a CSV export writes it as a field.
    page_.Info.FilePath = "/data/logs, 2024/p.prm";
    for (const TCase& c : cases) {
        page_.ReceivedMode = c.received;
        EXPECT_EQ(LogAnalysisSaveText(page_, c.format), Golden(c.golden)) << c.golden;
    }
    // A format the dialog does not offer writes the byte-order mark only.
    EXPECT_EQ(LogAnalysisSaveText(page_, 3), "\xEF\xBB\xBF");
}

TEST_F(LogAnalysisSaveTest, CardsOutsideTheSelectorAndEmptyCards)
{
    page_.ReceivedMode = true;
    page_.BrowseTargets = {"#137"};
    // The rows and the count label are still on the page; taking the name off the offered list is
    // enough to leave the card out.
    const std::string withoutCard = LogAnalysisSaveText(page_, LOG_EXPORT_TEXT);
    EXPECT_EQ(withoutCard.find("Obstacle"), std::string::npos);
    // The firmware-update card, always written, ends the file.
    const std::string lastLines = "(A):#153\n(B):#154\n(C):#155\n";
    // Comparing the tail shows that nothing follows the last legend line.
    EXPECT_EQ(withoutCard.substr(withoutCard.size() - lastLines.size()), lastLines);

    page_.BrowseTargets = {"Obstacle detection"};
    // An offered card without rows still gets its block, so this is a different case from a card
    // that is not offered.
    page_.Lists[OBD].Rows.clear();
    page_.CountLabels["LA_OdlCntLabel"] = "0";
    EXPECT_EQ(LogAnalysisSaveText(page_, LOG_EXPORT_TEXT), Golden("empty-card.txt"));
}

TEST_F(LogAnalysisSaveTest, SaveAsksWritesOnceAndReplaces)
{
    page_.ReceivedMode = true;
    const std::filesystem::path path = dir_ / "out.txt";
    // CSV chosen with a ".txt" name: the file holds CSV.
    prompt_.QueuePath(path.string());
    // Filter 1 is text and 2 is CSV; the filter decides the format and the extension in the path
    // does not.
    prompt_.QueueFilter(2);
    EXPECT_TRUE(LogAnalysisSave(page_, settings_));
    ASSERT_EQ(prompt_.Dialogs().size(), 1u);
    // Prefix, serial, then date and time to the minute. The suggested name carries no extension;
    // the dialog gets that separately.
    EXPECT_EQ(prompt_.Dialogs()[0].fileName, "LGA_XQ7C123456_20240305-0907");
    EXPECT_EQ(prompt_.Dialogs()[0].caption, kLogExportTitle);
    EXPECT_EQ(prompt_.Dialogs()[0].defaultExt, "txt");
    EXPECT_EQ(prompt_.Dialogs()[0].initialDir, dir_.Path().string());
    EXPECT_EQ(ReadText(path), Golden("received.csv"));
    // #1270 reports a finished CSV save; the text save below reports #1269.
    EXPECT_EQ(prompt_.Texts(), std::vector<std::string>{"#1270"});
    EXPECT_EQ(prompt_.Boxes()[0].caption, "#136");

    // The second save asks before replacing; Yes writes the whole file anew.
    prompt_.Clear();
    prompt_.QueuePath(path.string());
    prompt_.QueueFilter(1);
    // The file exists now, so question #1227 comes up and takes this answer.
    prompt_.QueueAnswer(IDYES);
    EXPECT_TRUE(LogAnalysisSave(page_, settings_));
    EXPECT_EQ(prompt_.Texts(), (std::vector<std::string>{"#1227", "#1269"}));
    EXPECT_EQ(prompt_.Boxes()[0].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(ReadText(path), Golden("received.txt"));

    // No to the question leaves the file; cancelling the dialog does nothing.
    prompt_.Clear();
    prompt_.QueuePath(path.string());
    prompt_.QueueFilter(2);
    prompt_.QueueAnswer(IDNO);
    EXPECT_FALSE(LogAnalysisSave(page_, settings_));
    // CSV was chosen this time, so finding the earlier text shows that nothing was written.
    EXPECT_EQ(ReadText(path), Golden("received.txt"));
    prompt_.Clear();
    // With no path queued the dialog counts as cancelled: the save returns false and shows no box.
    EXPECT_FALSE(LogAnalysisSave(page_, settings_));
    EXPECT_TRUE(prompt_.Texts().empty());

    // A folder that cannot be written: an error box; the setting keeps its folder.
    settings_.LARsvPath = "/nonexistent-folder";
    prompt_.Clear();
    // The folder named missing does not exist, so the write fails. There is no file to replace
    // either, hence #1272 is the only box.
    prompt_.QueuePath((dir_ / "missing" / "x.txt").string());
    EXPECT_FALSE(LogAnalysisSave(page_, settings_));
    EXPECT_EQ(prompt_.Texts(), std::vector<std::string>{"#1272"});
    EXPECT_EQ(settings_.LARsvPath, "/nonexistent-folder");
    EXPECT_EQ(prompt_.Dialogs()[0].initialDir, "");  // a remembered folder that is gone is not offered
}

TEST_F(LogAnalysisSaveTest, EveryOfferedCardInCardOrderAndTheLanguageOfTheSettings)
{
    page_.BrowseTargets.clear();
    for (int card = 0; card < LOG_CARDS; ++card)
        page_.BrowseTargets.push_back(GetMessageText(LogCardNameId(card)));
    page_.CountLabels["LA_DmlCntLabel"] = "3 runs";
    for (const TLogExportFormat format : {LOG_EXPORT_TEXT, LOG_EXPORT_CSV}) {
        const std::string text = LogAnalysisSaveText(page_, format);
        size_t at = 0;
        for (int card = 0; card < LOG_CARDS; ++card) {
            // The search starts just after the previous title, so a missing title or one out of
            // card order fails.
            const size_t title = text.find("[Log List - " + GetMessageText(LogCardNameId(card)) + "]\n", at);
            ASSERT_NE(title, std::string::npos) << "card " << card << " in format " << format;
            at = title + 1;
        }
    }

    // The save hands the settings' language to the usage card: in English its
    // maintenance count stands four blanks further right.
    const std::filesystem::path path = dir_ / "all.txt";
    for (const char* language : {"Japanese", "English"}) {
        settings_.Language = language;
        prompt_.Clear();
        prompt_.QueuePath(path.string());
        prompt_.QueueFilter(1);
        // The first pass finds no file and asks nothing; the second needs this Yes to replace what
        // the first wrote.
        prompt_.QueueAnswer(IDYES);
        ASSERT_TRUE(LogAnalysisSave(page_, settings_));
        // Four blanks after the colon mark the English text. The Japanese pass must not have them,
        // so both outcomes are checked.
        const bool english = ReadText(path).find("#173:    3 runs\n") != std::string::npos;
        EXPECT_EQ(english, std::string(language) == "English") << language;
    }
}

TEST(LogAnalysisSaveName, SerialMadeSafe)
{
    const TSystemTime t{2024, 3, 2, 5, 9, 7, 0, 0};
    // An empty serial leaves its two underscores side by side.
    EXPECT_EQ(LogAnalysisSaveName("", t), "LGA__20240305-0907");
    // Dots, slash and blank are dropped, so this serial brings no folder into the file name.
    EXPECT_EQ(LogAnalysisSaveName("../a b", t), "LGA_ab_20240305-0907");
}

}  // namespace LogAnalysisSaveTest
