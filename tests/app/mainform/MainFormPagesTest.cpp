#include "support/GuiTestApp.h"

#include "core/param/ParamImageFixture.h"
#include "mainform/MainForm.h"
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
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

struct TShownForm {
    TShownForm()
    {
        GuiTestApp();
        form = std::make_unique<TMainForm>(nullptr, &store);
        form->resize(1200, 730);
        form->show();
        QApplication::processEvents();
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

// A page object that records what the window asks of it.
class TRecordingPage : public TTabPage {
public:
    void Clear(bool) override { ++clears; }
    void Open(const std::string& path) override { opened.push_back(path); }
    void OpenSide(const std::string& path, int side) override { opened.push_back(std::to_string(side) + ":" + path); }
    int clears = 0;
    std::vector<std::string> opened;
};

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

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
    f.W<QLabel>("SU_FilePathLabel")->setText(path);
    gui.FitInfoValuePanel(f.W("SU_FilePathPanel"), path);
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

    gui.ClearInfoPanel(panel);
    EXPECT_EQ(f.W("SU_FilePathPanel")->width(), 804);
    EXPECT_EQ(f.W("SU_OpeTimePanel")->width(), 268);
    EXPECT_TRUE(f.W<QLabel>("SU_SerialLabel")->text().isEmpty());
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
    TRecordingPage edit, compare, errors;
    f.form->SetPage("BPE", &edit);
    f.form->SetPage("BPC", &compare);
    f.form->SetPage("ELR", &errors);
    f.form->DropFileToPage("/x/a.prm", {});
    EXPECT_EQ(edit.opened, (std::vector<std::string>{"/x/a.prm"}));

    f.form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(f.W("TabSheet_BPC"));
    QApplication::processEvents();
    QWidget* second = f.W("PC_Prm2ListPanel");
    const QPoint edge = second->mapTo(f.form.get(), QPoint(second->width(), second->height()));
    f.form->DropFileToPage("/x/b.prm", edge);
    f.form->DropFileToPage("/x/c.prm", QPoint(-50, -50));
    EXPECT_EQ(compare.opened, (std::vector<std::string>{"2:/x/b.prm"}));

    f.form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(f.W("TabSheet_ELR"));
    f.form->DropFileToPage("/x/e.hst", {});
    f.form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(f.W("TabSheet_MBC"));
    f.form->DropFileToPage("/x/ignored", {});
    EXPECT_EQ(errors.opened, (std::vector<std::string>{"/x/e.hst"}));

    // A model change empties every registered page.
    f.form->SelectModel("KX-7512");
    EXPECT_EQ(edit.clears, 1);
    EXPECT_EQ(errors.clears, 1);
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
