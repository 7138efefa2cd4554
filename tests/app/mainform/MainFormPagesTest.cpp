#include "support/GuiTestApp.h"

#include "core/param/ParamImageFixture.h"
#include "common/ProgramFolder.h"
#include "lang/MessageText.h"
#include "mainform/MainForm.h"
#include "mainform/TabNavigation.h"
#include "pages/ParamRecordEditTabPage.h"
#include "pages/TabPage.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace MainFormPagesTest {

struct TShownForm {
    // allPages: every page made at once, as the tests that look into pages
    // not shown want them; otherwise a page is made when it first shows.
    explicit TShownForm(bool allPages = true)
    {
        GuiTestApp();
        form = std::make_unique<TMainForm>(nullptr, &store);
        form->resize(1200, 730);
        form->show();
        QApplication::processEvents();
        if (allPages)
            form->MakePages();
    }
    template <typename T = QWidget>
    T* W(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
};

// A page object that records what the window asks of it, with a tool bar of
// its own whose buttons run the shared commands.
class TRecordingPage : public TTabPage {
public:
    explicit TRecordingPage(bool offersAll = true) : offersAll_(offersAll)
    {
        for (TPageOperation op : {TPageOperation::Recv, TPageOperation::Open, TPageOperation::Save,
                                  TPageOperation::Erase, TPageOperation::Clear}) {
            auto* b = new QPushButton(&bar_);
            buttons_.push_back({b, op});
        }
    }
    bool Offers(TPageOperation) const override { return offersAll_; }
    std::vector<TCommandButton> CommandButtons() const override { return buttons_; }
    QAbstractButton* Button(TPageOperation op) const
    {
        for (const TCommandButton& b : buttons_)
            if (b.Operation == op)
                return b.Button;
        return nullptr;
    }
    void Recv() override { calls.push_back(Busy() ? "recv (held)" : "recv"); }
    void OpenButtonClick() override { calls.push_back("open routine"); }
    void Save() override { calls.push_back("save"); }
    void Erase() override { calls.push_back("erase"); }
    void Clear(bool) override { ++clears; }
    void Open(const std::string& path) override { opened.push_back(path); }
    int clears = 0;
    std::vector<std::string> opened;
    std::vector<std::string> calls;

private:
    bool offersAll_;
    QWidget bar_;
    std::vector<TCommandButton> buttons_;
};

// Shows the sheet of a page code, a parameter sub-page under the PRM sheet.
void ShowPage(TShownForm& f, const QString& code)
{
    auto* pages = f.form->findChild<QTabWidget*>("PageControl1");
    auto* params = f.form->findChild<QTabWidget*>("PR_PageControl");
    if (params->indexOf(f.W("TabSheet_" + code)) >= 0) {
        pages->setCurrentWidget(f.W("TabSheet_PRM"));
        params->setCurrentWidget(f.W("TabSheet_" + code));
    } else {
        pages->setCurrentWidget(f.W("TabSheet_" + code));
    }
    ASSERT_EQ(f.form->ShownPageCode(), code);
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(InfoPanel, ReceivedAndOpenedLayoutsWidenCollapseAndClear)
{
    TShownForm f;
    f.form->SelectModel("IWL-7593HG");
    TGuiControl& gui = f.form->GuiControl();
    QWidget* panel = f.W("SU_InfoPanel");
    gui.SetInfoPanelMode(panel, true);
    EXPECT_FALSE(f.W("SU_FilePathPanel")->isVisibleTo(panel));
    EXPECT_EQ(panel->height(), 120);
    EXPECT_EQ(f.W("SU_CreDatePanel")->y(), 0);
    EXPECT_EQ(f.W("SU_OpeTimePanel")->y(), 48);
    EXPECT_EQ(f.W<QLabel>("SU_T_CreDateLabel")->text(), "Receive Date");
    gui.SetInfoPanelMode(panel, false);
    EXPECT_EQ(panel->height(), 144);
    EXPECT_EQ(f.W("SU_CreDatePanel")->y(), 24);
    EXPECT_EQ(f.W<QLabel>("SU_T_CreDateLabel")->text(), "Creation Date");

    // A long path widens its cell; the third column's cells end where it ends.
    const QString path = QString(200, 'x');
    gui.SetInfoValue(panel, "FilePath", path);
    const int right = f.W("SU_FilePathPanel")->width();
    EXPECT_GT(right, 804);
    gui.ExpandInfoPanel(panel);
    for (const char* cell : {"SU_ActTagPanel", "SU_FirmVerPanel", "SU_OpeTimePanel"})
        EXPECT_EQ(f.W(cell)->x() + f.W(cell)->width(), right) << cell;
    EXPECT_EQ(panel->height(), 144 + 18);  // wider than the body: a scroll bar
    EXPECT_TRUE(f.W("SU_Info_CloseImage")->isVisibleTo(panel));

    gui.InfoCloseImageClick(f.W("SU_Info_CloseImage"));
    EXPECT_EQ(panel->height(), 32);
    EXPECT_TRUE(f.W("SU_Info_OpenImage")->isVisibleTo(panel));
    gui.InfoOpenImageClick(f.W("SU_Info_OpenImage"));
    EXPECT_EQ(panel->height(), 162);

    // A long serial number widens the first column: the second column's
    // titles move right, clear of its end, and go back when cleared.
    auto* serial = f.W<QLabel>("SU_SerialLabel");
    serial->setText("ABC0123456789 (IWL-4763DG-F, head board 2)");
    gui.ExpandInfoPanel(panel);
    const int serialEnd = f.W("SU_SerialPanel")->x() + 127 + serial->fontMetrics().horizontalAdvance(serial->text());
    EXPECT_GE(f.W("SU_FpgaDigaVerPanel")->x(), serialEnd + 8);
    for (const char* cell : {"SU_AppVerPanel", "SU_TotalPrintPanel"})
        EXPECT_EQ(f.W(cell)->x(), f.W("SU_FpgaDigaVerPanel")->x()) << cell;

    gui.ClearInfoPanel(panel);
    EXPECT_EQ(f.W("SU_FpgaDigaVerPanel")->x(), 268);
    EXPECT_EQ(f.W("SU_FilePathPanel")->width(), 804);
    EXPECT_EQ(f.W("SU_OpeTimePanel")->width(), 268);
    EXPECT_TRUE(f.W<QLabel>("SU_SerialLabel")->text().isEmpty());
}

// A page not shown at start is made at its first showing as the window made
// every page at start: its controls shown, its texts from the language file,
// its receive following the model's link state, its tab as a cleared page's.
// A click on the shown page's close picture closes its information panel to
// its title, and one on the open picture opens it again.
TEST(InfoPanel, AClickOnItsPicturesClosesAndOpensThePanelOfTheShownPage)
{
    TShownForm f;
    f.form->SelectModel("KX-4712");
    QWidget* panel = f.W("BP_InfoPanel");
    ASSERT_TRUE(panel->isVisible());
    const int open = panel->height();
    QTest::mouseClick(f.W("BP_Info_CloseImage"), Qt::LeftButton);
    EXPECT_EQ(panel->height(), f.W("BP_InfoTitlePanel")->height());
    EXPECT_TRUE(f.W("BP_Info_OpenImage")->isVisible());
    EXPECT_FALSE(f.W("BP_Info_CloseImage")->isVisible());
    QTest::mouseClick(f.W("BP_Info_OpenImage"), Qt::LeftButton);
    EXPECT_EQ(panel->height(), open);
    EXPECT_TRUE(f.W("BP_Info_CloseImage")->isVisible());
}

TEST(PageCommands, APageIsMadeAtItsFirstShowingAsAtStart)
{
    SetProgramFolder(WYK_BIN_DIR);
    TShownForm f(false);
    f.form->SelectModel("IWL-4763CG-F");
    QWidget* errorTab = f.W("PC1_TS_ELR_DummyLabel");
    const QColor unmade = errorTab->palette().color(QPalette::WindowText);
    EXPECT_EQ(f.W("LA_RecvButton"), nullptr);
    EXPECT_EQ(f.W("EL_RecvButton"), nullptr);

    ShowPage(f, "LGA");
    auto* recv = f.W<QPushButton>("LA_RecvButton");
    ASSERT_NE(recv, nullptr);
    EXPECT_TRUE(recv->isVisible());
    EXPECT_EQ(recv->toolTip().toStdString(), GetMessageText(481));
    EXPECT_EQ(recv->toolTip(), "Receive the logs from the printer");
    EXPECT_EQ(recv->isEnabled(), f.form->MenuLayout().ReceiveEnabled);
    EXPECT_EQ(f.form->ShownPage(), f.form->Page("LGA"));

    ShowPage(f, "ELR");
    ASSERT_NE(f.W("EL_RecvButton"), nullptr);
    EXPECT_EQ(errorTab->palette().color(QPalette::WindowText), unmade);
}

TEST(PageOpen, OpenAsksAgainForAMissingFileAndLeavesTheBusyState)
{
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    TRecordingPage page;
    f.form->SetPage("ELR", &page);
    TTempDir dir;
    WriteFile(dir / "a.hst", {1});
    f.form->IniFile()->ErlbOpenDirPath = (dir / "gone").string();
    f.prompt.QueuePath((dir / "missing.hst").string());
    f.prompt.QueuePath((dir / "a.hst").string());
    f.form->ErrorLogOpenButtonClick();
    EXPECT_EQ(page.opened, (std::vector<std::string>{(dir / "a.hst").string()}));
    ASSERT_EQ(f.prompt.Dialogs().size(), 2u);
    EXPECT_EQ(f.prompt.Dialogs()[0].initialDir, "");  // the stored folder is gone
    EXPECT_EQ(f.prompt.Boxes().size(), 1u);           // the missing file's warning
    EXPECT_TRUE(f.W("TabPagePanel")->isEnabled());

    f.prompt.QueuePath("");  // cancelled
    f.form->ErrorLogOpenButtonClick();
    EXPECT_EQ(page.opened.size(), 1u);
    EXPECT_TRUE(f.W("TabPagePanel")->isEnabled());
}

TEST(PageOpen, DroppedFilesGoToTheShownPage)
{
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    TRecordingPage edit, errors, check(false);
    f.form->SetPage("BPE", &edit);
    f.form->SetPage("ELR", &errors);
    f.form->SetPage("MBC", &check);
    ShowPage(f, "BPE");
    f.form->DropFileToPage("/x/a.prm", {});
    EXPECT_EQ(edit.opened, (std::vector<std::string>{"/x/a.prm"}));

    ShowPage(f, "ELR");
    f.form->DropFileToPage("/x/e.hst", {});
    ShowPage(f, "MBC");
    f.form->DropFileToPage("/x/ignored", {});  // a page that opens no files
    EXPECT_EQ(errors.opened, (std::vector<std::string>{"/x/e.hst"}));
    EXPECT_TRUE(check.opened.empty());

    // A model change empties every registered page.
    f.form->SelectModel("KX-7512");
    EXPECT_EQ(edit.clears, 1);
    EXPECT_EQ(errors.clears, 1);
}

// Each shared tool-bar button runs the operation of the page that shows: the
// receive under the page's hold with the window busy, the open through the
// window's dialog where the window chooses the file, the clear after an OK.
TEST(PageCommands, EachButtonReachesTheShownPagesOperation)
{
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    TTempDir dir;
    WriteFile(dir / "a.bin", {1});
    const std::string file = (dir / "a.bin").string();
    struct TCase {
        const char* Code;
        std::vector<std::string> Calls;  // after receive, open, save, erase
        bool WindowOpens;
    };
    const TCase cases[] = {
        {"SIR", {"recv (held)", "save", "erase"}, true},
        {"APR", {"recv (held)", "open routine", "save", "erase"}, false},
        {"LGA", {"recv (held)", "save", "erase"}, true},
        {"ELR", {"recv (held)", "save", "erase"}, true},
        {"PNR", {"recv (held)", "save", "erase"}, true},
        {"MON", {"recv (held)", "save", "erase"}, true},
        {"RPL", {"recv (held)", "save", "erase"}, true},
        {"BPE", {"recv (held)", "open routine", "save", "erase"}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        TRecordingPage page;
        f.form->SetPage(c.Code, &page);
        ShowPage(f, c.Code);
        page.Button(TPageOperation::Recv)->click();
        EXPECT_TRUE(f.W("TabPagePanel")->isEnabled());
        if (c.WindowOpens)
            f.prompt.QueuePath(file);
        page.Button(TPageOperation::Open)->click();
        page.Button(TPageOperation::Save)->click();
        page.Button(TPageOperation::Erase)->click();
        EXPECT_EQ(page.calls, c.Calls);
        EXPECT_EQ(page.opened, c.WindowOpens ? std::vector<std::string>{file} : std::vector<std::string>{});
        f.prompt.QueueAnswer(IDCANCEL);
        page.Button(TPageOperation::Clear)->click();
        EXPECT_EQ(page.clears, 0);
        f.prompt.QueueAnswer(IDOK);
        page.Button(TPageOperation::Clear)->click();
        EXPECT_EQ(page.clears, 1);

        // The same buttons while another page shows reach that page, not this one.
        ShowPage(f, "MBC");
        page.Button(TPageOperation::Recv)->click();
        page.Button(TPageOperation::Save)->click();
        EXPECT_EQ(page.calls, c.Calls);
        f.form->SetPage(c.Code, nullptr);
    }
}

// A command a page does not offer keeps its buttons disabled, whatever the
// link allows; the parameter pages offer theirs.
TEST(PageCommands, ButtonsOfCommandsThePageLacksStayDisabled)
{
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    const std::pair<const char*, bool> buttons[] = {
        {"OpenButton", true},        {"RecvButton", true},      {"BP_ClearButton", true},
        {"BP_C_ClearButton", true},  {"SU_OpenButton", true},   {"SU_RecvButton", true},
        {"SU_SaveButton", false},    {"SU_ClearButton", true},  {"AP_RecvButton", true},
        {"LA_OpenButton", true},     {"LA_RecvButton", true},   {"EL_OpenButton", true},
        {"EL_RecvButton", true},     {"EL_SaveButton", false},  {"EL_ClearButton", true},
        {"PN_OpenButton", true},     {"PN_RecvButton", true},   {"PN_SaveButton", false},
        {"MN_OpenButton", true},     {"MN_RecvButton", true},   {"MN_ClearButton", true},
        {"SR_OpenButton", true},     {"SR_RecvButton", true},   {"SR_ClearButton", true},
    };
    for (const auto& [name, enabled] : buttons) {
        ASSERT_NE(f.W(name), nullptr) << name;
        EXPECT_EQ(f.W(name)->isEnabled(), enabled) << name;
    }
    TRecordingPage none(false);
    f.form->SetPage("ELR", &none);
    for (TPageOperation op : {TPageOperation::Recv, TPageOperation::Open, TPageOperation::Clear})
        EXPECT_FALSE(none.Button(op)->isEnabled());
    ShowPage(f, "ELR");
    none.Button(TPageOperation::Recv)->setEnabled(true);  // even clicked, nothing runs
    none.Button(TPageOperation::Recv)->click();
    EXPECT_TRUE(none.calls.empty());
    EXPECT_TRUE(f.prompt.Boxes().empty());
    f.form->SetPage("ELR", nullptr);
}

// A page's font button chooses the font of that page's lists.
TEST(PageCommands, FontButtonChoosesTheShownPagesListFont)
{
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    const int before = f.W("LA_FvlListView")->font().pointSize();
    f.form->ListFonts().RunDialog = [](QFont& font, const std::function<void(const QFont&)>&) {
        font.setPointSize(23);
        return true;
    };
    ShowPage(f, "ELR");
    f.W<QPushButton>("EL_SetFontButton")->click();
    EXPECT_EQ(f.W("EL_ListView")->font().pointSize(), 23);
    EXPECT_EQ(f.W("LA_FvlListView")->font().pointSize(), before);
}

TEST(PageOpen, AutomaticModelSelectionAsksFirst)
{
    TShownForm f;
    int started = 0;
    f.form->StartPrinterLink = [&] { ++started; };
    f.form->SelectModel("IWL-4763CG-F");
    f.prompt.QueueAnswer(IDCANCEL);
    f.form->AutoModelSelectClick();
    EXPECT_EQ(started, 0);
    f.prompt.QueueAnswer(IDOK);
    f.form->AutoModelSelectClick();
    EXPECT_EQ(started, 1);
    // Three paragraphs with the tab area shown, two in the compact layout.
    const auto boxes = f.prompt.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    auto paragraphs = [](const std::string& t) {
        size_t n = 1;
        for (size_t p = t.find("\n\n"); p != std::string::npos; p = t.find("\n\n", p + 2))
            ++n;
        return n;
    };
    EXPECT_EQ(paragraphs(boxes[0].text), 3u);
    f.form->SelectModel("KZ-234Y");
    f.prompt.QueueAnswer(IDCANCEL);
    f.form->AutoModelSelectClick();
    EXPECT_EQ(paragraphs(f.prompt.Boxes().back().text), 2u);
}

TEST(PageOpen, AChosenRecordFormatIsTheOneEveryParameterSetListsWith)
{
    TShownForm f;
    TTempDir dir;
    std::vector<uint8_t> cfg;
    for (char ch : std::string("config:S\n0x0010,,2,Head temp,-1,100\n"))
        cfg.push_back(uint8_t(~uint8_t(ch)));
    WriteFile(dir / "KX-5812.cfg", cfg);
    f.form->IniFile()->CFGPass = dir.Path().string();
    TZUFFormatData* before = f.form->FormatData();
    ASSERT_NE(before, nullptr);

    TParamRecordEditTabPage& page = *f.form->ParamEditPage();
    page.CfgSelectComboBoxEnter();
    auto* combo = f.W<QComboBox>("CfgSelectCmbBox");
    combo->setCurrentIndex(combo->findText("KX-5812"));
    f.prompt.QueueAnswer(IDOK);
    page.CfgSelectCmbBoxChange();

    // Loaded into the definition the sets already point at: none dangles.
    ASSERT_EQ(f.form->FormatData(), before);
    ASSERT_EQ(before->Formats.size(), 1u);
    EXPECT_EQ(before->Formats[0].Name, "Head temp");
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(f.form->ParamSet(n)->FormatData, before) << n;
}

// The main-board check page in the window: the serial confirmed with Enter,
// a step started from its button asks for its file through the prompt.
TEST(MainBoardCheck, SerialEnterAndStepButtonReachThePage)
{
    TShownForm f;
    f.form->SelectModel("KX-5812");
    ShowPage(f, "MBC");
    auto* serial = f.W<QLineEdit>("BC_BdSerialEdit");
    ASSERT_NE(serial, nullptr);
    serial->setText("qb1");
    f.prompt.QueueAnswer(IDYES);
    QTest::keyClick(serial, Qt::Key_Return);
    EXPECT_TRUE(f.W("BC_OpeMaskPanel")->isHidden());
    EXPECT_TRUE(f.W("BC_OpeGroupBox")->isEnabled());
    EXPECT_TRUE(f.W("BC_Stp1Button")->isEnabled());
    EXPECT_FALSE(f.W("BC_Stp2Button")->isEnabled());

    // Cancelling the file choice of Step 1 leaves everything as it was.
    f.W<QPushButton>("BC_Stp1Button")->click();
    ASSERT_EQ(f.prompt.Dialogs().size(), 1u);
    EXPECT_EQ(f.prompt.Dialogs()[0].caption, "インストールファイルの選択");
    EXPECT_TRUE(f.W("BC_Stp1Button")->isEnabled());
    EXPECT_TRUE(f.W("BC_Stp1Label")->isHidden());

    // Another model: back to waiting, the serial kept.
    f.form->SelectModel("KX-7512");
    EXPECT_FALSE(f.W("BC_OpeMaskPanel")->isHidden());
    EXPECT_EQ(serial->text().toStdString(), "qb1");
}

TEST(PageCommands, ClearingTheAdjustmentListKeepsTheParameterTabMarkWhileAnotherSubTabHoldsData)
{
    TShownForm f;
    TTabPage* adjust = f.form->Page("APR");
    ASSERT_NE(adjust, nullptr);
    auto tag = [&f](const char* name) { return f.W<QLabel>(name)->property("Tag").toInt(); };
    f.form->SetPageMark("APR", true, QColor(0x70, 0x92, 0xBE));
    f.form->SetPageMark("LGA", true, QColor(0x70, 0x92, 0xBE));
    adjust->Clear(true);
    EXPECT_EQ(tag("PC1_PR_TS_APR_DummyLabel"), 0);
    EXPECT_EQ(tag("PC1_TS_PRM_DummyLabel"), 1);
    f.form->SetPageMark("LGA", false, QColor(0x70, 0x92, 0xBE));
    adjust->Clear(true);
    EXPECT_EQ(tag("PC1_TS_PRM_DummyLabel"), 0);
}

// A page whose Clear takes its data mark away leaves its tab's caption in the
// colour of the face the tab shows at once, not in the model colour or the
// colour of another state: dark on a selected tab's light face, light at rest
// (and on the selected PRM tab), grey under the mouse. PRM follows once no
// page of its group holds data, and keeps the model colour while one does.
TEST(PageCommands, AClearedTabsCaptionTakesTheColourOfItsFaceAtOnce)
{
    using TRow = TTabNavigation::TRow;
    const QColor model(0x70, 0x92, 0xBE);
    const QColor dark(0x30, 0x30, 0x30), light(0xE0, 0xE0, 0xE0), hovered(0xB0, 0xB0, 0xB0);
    struct TCase {
        const char* Name;
        TRow Row;           // the row of the cleared page's tab
        const char* Tab;    // that tab; its page is cleared
        std::vector<std::pair<TRow, const char*>> Selected;  // the tabs selected before, in turn
        bool Hover;         // the mouse over the cleared page's tab
        QColor Caption;     // its caption after the clear
        QColor PrmCaption;  // the PRM tab's
    };
    const TCase cases[] = {
        {"selected sub-tab", TRow::ParamRow, "APR", {{TRow::ParamRow, "APR"}}, false, dark, light},
        {"sub-tab at rest", TRow::ParamRow, "APR", {{TRow::ParamRow, "BPE"}}, false, light, light},
        {"hovered sub-tab", TRow::ParamRow, "APR", {{TRow::ParamRow, "BPE"}}, true, hovered, light},
        // The parameter row keeps its selection's look while another page shows.
        {"selected sub-tab under another page", TRow::ParamRow, "LGA",
         {{TRow::ParamRow, "LGA"}, {TRow::PageRow, "ELR"}}, false, dark, light},
        {"selected page tab", TRow::PageRow, "ELR", {{TRow::PageRow, "ELR"}}, false, dark, light},
        {"page tab at rest", TRow::PageRow, "ELR", {{TRow::PageRow, "PRM"}}, false, light, light},
        {"hovered page tab", TRow::PageRow, "RPL", {{TRow::PageRow, "ELR"}}, true, hovered, light},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TShownForm f;
        f.form->SelectModel("IWL-4763CG-F");
        TTabNavigation& tabs = f.form->Navigation();
        const QString prefix = c.Row == TRow::PageRow ? "PC1_TS_" : "PC1_PR_TS_";
        auto caption = [&f](const QString& label) {
            return f.W<QLabel>(label)->palette().color(QPalette::WindowText);
        };
        for (const auto& [row, tab] : c.Selected)
            tabs.SelectTab(row, tab);
        if (c.Row == TRow::ParamRow)
            f.form->SetPageMark(c.Tab, true, model);
        else
            f.form->SetTabMark(c.Tab, true, model);
        if (c.Hover)
            tabs.HoverTab(c.Row, c.Tab, true);
        ASSERT_EQ(caption(prefix + c.Tab + "_DummyLabel"), model);
        f.form->Page(c.Tab)->Clear(true);
        EXPECT_EQ(f.W<QLabel>(prefix + c.Tab + "_DummyLabel")->property("Tag").toInt(), 0);
        EXPECT_EQ(caption(prefix + c.Tab + "_DummyLabel"), c.Caption);
        EXPECT_EQ(caption("PC1_TS_PRM_DummyLabel"), c.PrmCaption);
    }

    // PRM keeps its mark and the model colour while another sub-page holds data.
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    f.form->Navigation().SelectTab(TRow::ParamRow, "APR");
    f.form->SetPageMark("APR", true, model);
    f.form->SetPageMark("LGA", true, model);
    f.form->Page("APR")->Clear(true);
    auto* prm = f.W<QLabel>("PC1_TS_PRM_DummyLabel");
    EXPECT_EQ(prm->property("Tag").toInt(), 1);
    EXPECT_EQ(prm->palette().color(QPalette::WindowText), model);
    f.form->Page("LGA")->Clear(true);
    EXPECT_EQ(prm->property("Tag").toInt(), 0);
    EXPECT_EQ(prm->palette().color(QPalette::WindowText), light);
}

}  // namespace MainFormPagesTest
