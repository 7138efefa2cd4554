// The error-history page over a fake main window: how every way a receive can
// end leaves the page, and the closing backup.
#include "support/GuiTestApp.h"

#include "pages/ErrorLogPageHost.h"
#include "pages/ErrorLogTabPage.h"
#include "pages/ListFontChoice.h"
#include "models/ListUpModel.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "ErrorLogBuilder.h"
#include "support/FakePrinterAccess.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ErrorLogTabPageTest {

class TFakeErrorLogHost final : public TErrorLogPageHost {
public:
    TFakeErrorLogHost() : ini_(store_)
    {
        printer.BindJob(CJ_LAN_HISTORY_GET, &history);
        printer.BindJob(CJ_LAN_WORK_PARAM_GET, &paramImage);
        printer.printerModuleId = 0x10001002;
    }

    TZUFIniFile& IniFile() override { return ini_; }
    void SetUiEnabled(bool) override {}
    void ClearArpCache() override {}
    TListFontChoice& ListFonts() override { return fonts_; }
    QWidget* DialogParent() override { return nullptr; }
    QColor ModelColour() override { return QColor(0x70, 0x92, 0xBE); }
    void DimForDialog(bool) override {}

    TPrinterAccess& Printer() override { return printer; }
    std::vector<uint8_t>& ErrorHistoryBuffer() override { return history; }
    bool ParseWorkParamSet() override { return parses; }
    const TParamRecordList& WorkParamRecords() override { return records; }
    TZUFParamData& WorkParamSet() override { return paramSet; }
    int CheckPrinterSerial() override { return serialResult; }
    std::string PrinterSerial() override { return "XQ7A123456"; }
    bool RunAutoBackup(const std::string& tag) override
    {
        backupTags.push_back(tag);
        return backupOk;
    }
    void SetTabMark(bool hasData, const QColor&) override { tabMark = hasData; }

    TFakePrinterAccess printer;
    std::vector<uint8_t> history, paramImage;
    TParamRecordList records;
    TZUFParamData paramSet;
    bool parses = true;
    int serialResult = 0;
    bool backupOk = true;
    std::vector<std::string> backupTags;
    bool tabMark = false;

private:
    TMemorySettingsStore store_;
    TZUFIniFile ini_;
    TListFontChoice fonts_;
};

struct TPageFixture {
    TPageFixture()
    {
        sheet.setObjectName("TabSheet_ELR");
        page = std::make_unique<TErrorLogTabPage>(host, &sheet);
        host.printer.Serve("errlog.hst", ErrorLogV2({{0x0010, 0x0003, PackLogDate(15, 3, 7, 14, 30)},
                                                     {0x0041, 0x0000, 0xFFFFFFFF}}));
        host.printer.Serve("param.prm", {0x00});
    }
    int Rows() const { return page->Model().rowCount(); }
    bool SaveEnabled() const { return sheet.findChild<QPushButton*>("EL_SaveButton")->isEnabled(); }
    std::string Boxes() const
    {
        std::string all;
        for (const std::string& t : prompt.Texts())
            all += (all.empty() ? "" : " ") + t;
        return all;
    }

    QApplication& app = GuiTestApp();
    TMessageIds ids;
    TScriptedPrompt prompt;
    TFakeErrorLogHost host;
    QWidget sheet;
    std::unique_ptr<TErrorLogTabPage> page;
};

TEST(ErrorLogTabPage, EveryEndOfAReceive)
{
    enum TAfter { Previous, Empty, Filled };
    struct {
        const char* Name;
        std::function<void(TPageFixture&)> Setup;
        int Answer;  // to the confirmation
        std::string Boxes;  // after the confirmation
        TAfter After;
    } cases[] = {
        {"complete, no backup failure", [](TPageFixture&) {}, IDOK, "#1630", Filled},
        {"the backup fails", [](TPageFixture& f) { f.host.backupOk = false; }, IDOK, "#1323", Filled},
        {"cancel at the confirmation", [](TPageFixture&) {}, IDCANCEL, "", Previous},
        {"printer of another model", [](TPageFixture& f) { f.host.printer.modelResult = 1; }, IDOK, "", Previous},
        {"serial number not readable", [](TPageFixture& f) { f.host.serialResult = 1; }, IDOK, "", Previous},
        {"firmware versions not readable", [](TPageFixture& f) { f.host.printer.versionsResult = 1; }, IDOK, "",
         Empty},
        {"error log: communication failure", [](TPageFixture& f) { f.host.printer.Answer("errlog.hst", TR_FAILED); },
         IDOK, "#1301", Empty},
        {"error log: busy", [](TPageFixture& f) { f.host.printer.Answer("errlog.hst", TR_BUSY); }, IDOK, "#1301",
         Empty},
        {"error log refused", [](TPageFixture& f) { f.host.printer.Answer("errlog.hst", TR_REFUSED); }, IDOK,
         "#1302", Empty},
        {"wrong magic", [](TPageFixture& f) { f.host.printer.Serve("errlog.hst", {0x30, 0x28, 0, 2, 0, 0, 0, 0}); },
         IDOK, "#1633", Empty},
        {"version 3", [](TPageFixture& f) { f.host.printer.Serve("errlog.hst", ErrorLogHeader(3)); }, IDOK, "#1634",
         Empty},
        {"two bytes", [](TPageFixture& f) { f.host.printer.Serve("errlog.hst", {0x31, 0x28}); }, IDOK, "#1633",
         Empty},
        {"parameters: communication failure",
         [](TPageFixture& f) { f.host.printer.Answer("param.prm", TR_FAILED); }, IDOK, "#1301", Empty},
        {"parameters refused", [](TPageFixture& f) { f.host.printer.Answer("param.prm", TR_REFUSED); }, IDOK,
         "#1302", Empty},
        {"parameters do not parse", [](TPageFixture& f) { f.host.parses = false; }, IDOK, "", Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPageFixture f;
        // A list from before.
        f.prompt.QueueAnswer(IDOK);
        f.page->Recv();
        ASSERT_EQ(f.Rows(), 2);
        f.host.printer.Serve("errlog.hst", ErrorLogV1({0x0010}));
        c.Setup(f);
        f.prompt.Clear();
        f.prompt.QueueAnswer(c.Answer);
        f.page->Recv();
        const std::vector<std::string> texts = f.prompt.Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], "#1201");
        std::string after;
        for (size_t i = 1; i < texts.size(); ++i)
            after += (after.empty() ? "" : " ") + texts[i];
        EXPECT_EQ(after, c.Boxes);
        EXPECT_EQ(f.host.printer.processDepth, 0) << "the processing notice ends";
        const int rows = c.After == Previous ? 2 : c.After == Filled ? 1 : 0;
        EXPECT_EQ(f.Rows(), rows);
        EXPECT_EQ(f.SaveEnabled(), c.After != Empty) << "save follows a list";
        EXPECT_EQ(f.page->SerialNo, c.After == Empty ? "" : "XQ7A123456");
        EXPECT_EQ(f.host.tabMark, c.After != Empty);
    }
}

TEST(ErrorLogTabPage, BackupWarningNamesTheTagAndTheListStays)
{
    TPageFixture f;
    TMessageIds ids({{1323, "Backup failed (%s)"}});
    f.host.backupOk = false;
    f.prompt.QueueAnswer(IDOK);
    f.page->Recv();
    EXPECT_EQ(f.host.backupTags, (std::vector<std::string>{"WYK_AC_003"}));
    ASSERT_EQ(f.prompt.Boxes().size(), 2u);
    EXPECT_EQ(f.prompt.Boxes()[1].text, "Backup failed (WYK_AC_003)");
    EXPECT_EQ(f.prompt.Boxes()[1].flags & MB_ICONMASK, unsigned(MB_ICONWARNING));
    EXPECT_EQ(f.Rows(), 2);
}

TEST(ErrorLogTabPage, AnUnreadableEntryKeepsTheRowsBeforeItAndSkipsTheClosingSteps)
{
    struct {
        const char* Name;
        std::vector<uint8_t> Image;
    } cases[] = {
        {"cut off", [] {
             std::vector<uint8_t> i = ErrorLogV2({{0x0010, 0, 0}}, false);
             i.insert(i.end(), {0x00, 0x10, 0x00});
             return i;
         }()},
        {"month 13", ErrorLogV2({{0x0010, 0, 0}, {0x0010, 0, PackLogDate(15, 13, 1, 0, 0)}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPageFixture f;
        f.host.printer.Serve("errlog.hst", c.Image);
        f.prompt.QueueAnswer(IDOK);
        f.page->Recv();
        EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{"#1201", "#1633"}));
        EXPECT_EQ(f.Rows(), 1);
        EXPECT_TRUE(f.host.backupTags.empty());
        EXPECT_FALSE(f.host.tabMark);
        EXPECT_EQ(f.host.printer.processDepth, 0);
    }
}

TEST(ErrorLogTabPage, ClearEmptiesTheListButKeepsTheSortState)
{
    TPageFixture f;
    f.page->SortMode = 1;
    f.page->SortColumn = 3;
    f.prompt.QueueAnswer(IDOK);
    f.page->Recv();
    ASSERT_EQ(f.Rows(), 2);
    // Descending by code: 0041 first.
    EXPECT_EQ(f.page->Proxy().TableRow(0), 1);
    f.page->Clear(true);
    EXPECT_EQ(f.Rows(), 0);
    EXPECT_TRUE(f.page->SerialNo.empty());
    EXPECT_EQ(f.sheet.findChild<QLabel*>("EL_ActTagLabel")->text(), "");
    EXPECT_EQ(f.page->SortMode, 1);
    EXPECT_EQ(f.page->SortColumn, 3);
}

TEST(ErrorLogTabPage, HeaderClicksSortAndShowTheIndicator)
{
    TPageFixture f;
    f.host.printer.Serve("errlog.hst", ErrorLogV2({{0x0041, 0, 0xFFFFFFFF}, {0x0010, 0, 0xFFFFFFFF},
                                                   {0x0020, 0, 0xFFFFFFFF}}));
    f.prompt.QueueAnswer(IDOK);
    f.page->Recv();
    auto* header = f.sheet.findChild<QTreeView*>("EL_ListView")->header();
    auto* indicator = f.sheet.findChild<QLabel*>("EL_StatusBarLabel");
    EXPECT_EQ(indicator->text(), "");
    auto shown = [&] {
        std::vector<int> rows;
        for (int r = 0; r < f.Rows(); ++r)
            rows.push_back(f.page->Proxy().TableRow(r));
        return rows;
    };
    f.page->Model().setHeaderData(3, Qt::Horizontal, "Code");
    struct {
        int Column;
        const char* Indicator;
        std::vector<int> Rows;
    } clicks[] = {
        {3, "Code#118", {1, 2, 0}}, {3, "Code#119", {0, 2, 1}}, {3, "#117", {0, 1, 2}}, {0, "#392#118", {0, 1, 2}},
        {0, "#392#119", {2, 1, 0}},
    };
    for (const auto& c : clicks) {
        emit header->sectionClicked(c.Column);
        EXPECT_EQ(indicator->text().toStdString(), c.Indicator);
        EXPECT_EQ(shown(), c.Rows);
    }
    // A new receive keeps the order.
    f.prompt.QueueAnswer(IDOK);
    f.page->Recv();
    EXPECT_EQ(shown(), (std::vector<int>{2, 1, 0}));
}

TEST(ErrorLogTabPage, SaveWritesTheListAndKeepsTheFolder)
{
    TPageFixture f;
    f.prompt.QueueAnswer(IDOK);
    f.page->Recv();
    ASSERT_EQ(f.Rows(), 2);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wyk-errlog-save-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "out.txt";
    std::filesystem::remove(file);
    f.prompt.Clear();
    f.prompt.QueuePath(file.string());
    f.page->Save();
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF*************\n* Error Log *\n", 0), 0u);
    EXPECT_EQ(f.host.IniFile().HSPass, dir.string());
    std::filesystem::remove_all(dir);
}

}  // namespace ErrorLogTabPageTest
