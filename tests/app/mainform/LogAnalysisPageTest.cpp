// The log-analysis page through the main window against the simulated
// printer: the tool bar's receive fills the panel, the card selector and the
// tab mark and offers the save; the open button's file lists; the save
// writes the chosen format.
#include "support/SimMainWindow.h"

#include "listup/loganalysis/LogAnalysisPageOps.h"
#include "pages/LogAnalysisTabPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>

namespace LogAnalysisPageTest {

struct TLogWindow : TSimMainWindow {
    TLogWindow() : TSimMainWindow("KX-4712")
    {
        Put("OrvikModuleId", Be32(0x10001002));
        Put("inst.iq", InstIq("1.23", "0.45"));
        Put("param.prm", ParamImage({SerialRecord("XQ7C123456")}));
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
        form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(Sheet());
    }
    QWidget* Sheet() const { return form->findChild<QWidget*>("TabSheet_LGA"); }
    template <typename T>
    T* Find(const char* name) const { return Sheet()->findChild<T*>(name); }
    std::string Label(const char* name) const { return Find<QLabel>(name)->text().toStdString(); }
};

TEST(LogAnalysisPage, ReceiveThroughTheToolBarThenSave)
{
    TLogWindow f;
    auto* save = f.Find<QAbstractButton>("LA_SaveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    f.prompt.QueueAnswer(IDOK);
    auto* recv = f.Find<QAbstractButton>("LA_RecvButton");
    ASSERT_TRUE(recv && recv->isEnabled());
    recv->click();
    EXPECT_EQ(f.LastBox(), "#1451");
    EXPECT_EQ(f.Label("LA_SerialLabel"), "XQ7C123456 (KX-4712)");
    EXPECT_EQ(f.Label("LA_ActTagLabel"), "unsupported");
    EXPECT_EQ(f.Label("LA_T_CreDateLabel"), "Receive Date");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_GT(f.Find<QComboBox>("LT_BrowseTgtComboBox")->count(), 0);

    const std::filesystem::path out = f.dir / "log.csv";
    f.prompt.Clear();
    f.prompt.QueuePath(out.string());
    f.prompt.QueueFilter(2);
    save->click();
    EXPECT_EQ(f.LastBox(), "#1270");
    const std::vector<uint8_t> bytes = ReadBytes(out);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.rfind("\xEF\xBB\xBFLog Analysis\n\n", 0), 0u);
    EXPECT_NE(text.find("Serial No.,XQ7C123456 (KX-4712)\n"), std::string::npos);

    // Clear (confirmed) empties the page and takes the save away.
    f.prompt.QueueAnswer(IDOK);
    f.Find<QAbstractButton>("LA_ClearButton")->click();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(f.Label("LA_SerialLabel"), "");
}

TEST(LogAnalysisPage, OpenedFileShowsItsPath)
{
    TLogWindow f;
    const std::filesystem::path file = f.dir / "saved.prm";
    WriteBytes(file, ParamImage({SerialRecord("XQ7C123456")}));
    f.prompt.QueuePath(file.string());
    f.Find<QAbstractButton>("LA_OpenButton")->click();
    EXPECT_EQ(f.LastBox(), "#1451");
    EXPECT_EQ(f.Label("LA_FilePathLabel"), file.string());
    EXPECT_EQ(f.Label("LA_T_CreDateLabel"), "Creation Date");
    EXPECT_EQ(f.Label("LA_CreDateLabel"), "unsupported");
    EXPECT_TRUE(f.Find<QAbstractButton>("LA_SaveButton")->isEnabled());
}

TEST(LogAnalysisPage, ExportAndSortLabelsCarryTheListsCaptions)
{
    TLogWindow f;
    f.prompt.QueueAnswer(IDOK);
    f.Find<QAbstractButton>("LA_RecvButton")->click();
    ASSERT_EQ(f.LastBox(), "#1451");
    auto* page = f.Sheet()->findChild<TLogAnalysisTabPage*>();
    ASSERT_NE(page, nullptr);
    TLogAnalysisCore& core = page->Core();
    // This model offers neither card; the selector offers both here.
    core.BrowseTargets = {"#137", "#141", "#146"};

    // The captions came from the language file when the window set its texts.
    struct TCase {
        TLogExportFormat format;
        const char* part;
    };
    const TCase cases[] = {
        {LOG_EXPORT_TEXT, " No. | (A) | (B) | (C) | (D) | (E)\n"},
        {LOG_EXPORT_TEXT, "(A)#0Detected (RTC)\n(B)#0Cause\n(C)#0Media thickness\n(D)#0Correction\n"
                          "(E)#0Head height check\n"},
        {LOG_EXPORT_CSV, "No.,Detected (RTC),Cause,Media thickness,Correction,Head height check,\n"},
    };
    for (const TCase& c : cases) {
        const std::string text = LogAnalysisSaveText(core, c.format);
        EXPECT_NE(text.find(c.part), std::string::npos) << c.part << "\nin\n" << text;
    }

    // The sort labels name the sorted column: the waste-tank builder's sort, and a click.
    core.SortWasteTankByDate();
    page->ShowState();
    EXPECT_EQ(f.Label("LA_WtfStatusBarLabel"), "Date (RTC)#118");
    f.Find<QTreeView>("LA_ObdListView")->header()->sectionClicked(3);
    EXPECT_EQ(f.Label("LA_ObdStatusBarLabel"), "Cause#118");
}
}  // namespace LogAnalysisPageTest
