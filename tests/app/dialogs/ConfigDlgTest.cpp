#include "support/GuiTestApp.h"

#include "dialogs/ConfigDlg.h"
#include "dialogs/ConfigDlgHost.h"
#include "dialogs/LoggingSetupDlg.h"
#include "dialogs/PrinterModelListDlg.h"
#include "dialogs/SerialTagListDlg.h"
#include "mainform/MainForm.h"
#include "services/ServiceContext.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"
#include "transport/LanTarget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace ConfigDlgTest {

// The boxes of an options dialog, however it is made.
struct TBoxes {
    TConfigDlg* dlg = nullptr;

    QComboBox* Box(const char* name) { return dlg->findChild<QComboBox*>(name); }
    void SetOctets(const char* a, const char* b, const char* c, const char* d)
    {
        const char* v[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            dlg->IpEdit(i)->setText(v[i]);
    }
};

// The stored settings of a model at 192.168.1.253.
TMemorySettingsStore& Stored(TMemorySettingsStore& store, const char* model)
{
    GuiTestApp();
    TZUFIniFile ini(store);
    ini.FileName = model;
    ini.IpAddress = "192.168.1.253";
    return store;
}

// The options dialog as the main window makes it.
struct TFixture : TBoxes {
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;

    explicit TFixture(const char* model = "GV-787T")
    {
        form = std::make_unique<TMainForm>(nullptr, &Stored(store, model));
        form->show();
        QApplication::processEvents();
        dlg = form->ConfigDialog();
        dlg->show();
        QApplication::processEvents();
    }
    ~TFixture() { dlg->hide(); }
};

// What the options and logging set-up dialogs need of the main window: the
// settings; and what they tell it.
struct THost final : TConfigDlgHost {
    explicit THost(TZUFIniFile& settings) : ini(settings) {}
    TZUFIniFile& IniFile() override { return ini; }
    void ApplySerialSettings() override { ++serialApplied; }
    void EnableModelFileChoices() override { ++modelFileChoices; }
    void ForgetLinkedPrinter() override { ++printerForgotten; }
    void SelectModel(const std::string& name) override { selected.push_back(name); }
    void ShowLanTarget(const QString& address) override { shownTarget = address; }

    TZUFIniFile& ini;
    int serialApplied = 0, modelFileChoices = 0, printerForgotten = 0;
    std::vector<std::string> selected;
    QString shownTarget;
};

// The options dialog over a host of its own, without the main window; the
// run's LAN target is set from the settings, as the window does at start.
struct THostFixture : TBoxes {
    TMemorySettingsStore store;
    TZUFIniFile ini;
    THost host{ini};
    std::unique_ptr<TConfigDlg> dialog;

    explicit THostFixture(const char* model = "GV-787T") : ini(Stored(store, model))
    {
        TConfigDlg::SetStartLanTarget(ini);
        dialog = std::make_unique<TConfigDlg>(nullptr, host);
        dlg = dialog.get();
        dlg->show();
        QApplication::processEvents();
    }
    ~THostFixture() { dlg->hide(); }
};

TEST(ConfigDlg, OpensOnTheConfiguredModelAndAddress)
{
    THostFixture f;
    EXPECT_EQ(f.Box("ComboBox5")->currentText(), "GV-787T");
    EXPECT_EQ(f.dlg->ShownModel, "GV-787T");
    EXPECT_EQ(f.Box("ComboBox5")->itemText(0), "unknown");
    EXPECT_EQ(f.Box("ComboBox5")->findText("disconnect"), -1);
    EXPECT_EQ(f.Box("SerialHdCmbBox")->itemText(0), "unknown");
    EXPECT_EQ(f.dlg->IpEdit(3)->text(), "253");
    EXPECT_EQ(LiveLanTarget().Host(), "192.168.1.253");
}

TEST(ConfigDlg, ModelChangeSelectsTheModelAndItsPort)
{
    TFixture f;
    TScriptedPrompt prompt;
    prompt.QueueAnswer(IDYES);
    f.Box("ComboBox5")->setEditText("kz-234y");
    f.dlg->OkButtonClick();
    EXPECT_EQ(f.form->IniFile()->FileName, "KZ-234Y");
    EXPECT_EQ(f.form->findChild<QLabel*>("PModelLabel")->text(), "KZ-234Y");
    EXPECT_EQ(LiveLanTarget().Port(), 55611);
    EXPECT_FALSE(f.dlg->isVisible());
}

TEST(ConfigDlg, RefusedEntriesChangeNothing)
{
    THostFixture f;
    TZUFIniFile& ini = f.ini;
    const int baud = ini.BaudRate;
    f.Box("ComboBox2")->setCurrentText("921600");
    {
        // An invalid octet: nothing of the dialog is applied.
        TScriptedPrompt prompt;
        f.SetOctets("10", "0", "0", "");
        f.dlg->OkButtonClick();
        ASSERT_EQ(prompt.Boxes().size(), 1u);
        EXPECT_EQ(ini.BaudRate, baud);
        EXPECT_EQ(ini.IpAddress, "192.168.1.253");
        EXPECT_EQ(LiveLanTarget().Host(), "192.168.1.253");
        EXPECT_TRUE(f.dlg->isVisible());
    }
    {
        // No to the model change: the boxes go back and nothing is stored.
        TScriptedPrompt prompt;
        prompt.QueueAnswer(IDNO);
        f.SetOctets("192", "168", "1", "253");
        f.Box("ComboBox5")->setEditText("KZ-234Y");
        f.dlg->OkButtonClick();
        EXPECT_EQ(ini.FileName, "GV-787T");
        EXPECT_EQ(ini.BaudRate, baud);
        EXPECT_EQ(f.Box("ComboBox5")->currentText(), "GV-787T");
    }
}

// OK hands the serial settings, the model-file choices once a folder is set,
// and the address to the window; with the model and address as they were, it
// selects no model and keeps the linked printer.
TEST(ConfigDlg, OkTellsTheWindowWhatItChanged)
{
    const struct {
        const char* folder;
        int choices;
    } cases[] = {{"", 0}, {"/tmp/models", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        THostFixture f;
        f.ini.CFGPass = c.folder;
        f.dlg->hide();
        f.dlg->show();  // the folder box shows the settings' folder
        TScriptedPrompt prompt;
        f.dlg->OkButtonClick();
        EXPECT_TRUE(prompt.Boxes().empty());
        EXPECT_FALSE(f.dlg->isVisible());
        EXPECT_EQ(f.host.serialApplied, 1);
        EXPECT_EQ(f.host.modelFileChoices, c.choices);
        EXPECT_EQ(f.ini.CFGPass, c.folder);
        EXPECT_TRUE(f.host.selected.empty());
        EXPECT_EQ(f.host.printerForgotten, 0);
        EXPECT_EQ(f.host.shownTarget, "192.168.1.253");
    }
}

TEST(ConfigDlg, ChangedAddressAsksForTheLinkAndStoresIt)
{
    TFixture f;
    TScriptedPrompt prompt;
    prompt.QueueAnswer(IDYES);
    int linkStarts = 0;
    f.dlg->OnAutoModelSelect = [&] { ++linkStarts; };
    f.SetOctets("10", "1", "2", "3");
    f.dlg->OkButtonClick();
    EXPECT_EQ(linkStarts, 1);
    EXPECT_EQ(f.form->IniFile()->IpAddress, "10.1.2.3");
    EXPECT_EQ(LiveLanTarget().Host(), "10.1.2.3");
    EXPECT_EQ(f.form->findChild<QLabel*>("IpAddLabel")->text(), "10.1.2.3");
}

// A printer at another address, or of another model, is not the one the
// header showed: the header and the linked printer's identity are dropped.
TEST(ConfigDlg, ANewAddressOrModelLeavesNoPrinterInTheHeader)
{
    const struct {
        const char* name;
        const char* octet;
        const char* model;
        int answer;  // the link after a new address, or the model change
    } cases[] = {
        {"new address, no link", "9", "GV-787T", IDNO},
        {"another model", "253", "KZ-234Y", IDYES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFixture f;
        TServiceContext& printer = f.form->Services();
        printer.PrinterSerial = "XQ7A123456";
        printer.SetHeaderLabels("XQ7A123456", "1.23");
        ASSERT_EQ(f.form->findChild<QLabel*>("Main_SerialLabel")->text(), "XQ7A123456");
        TScriptedPrompt prompt;
        prompt.QueueAnswer(c.answer);
        int linkStarts = 0;
        f.dlg->OnAutoModelSelect = [&] { ++linkStarts; };
        f.SetOctets("192", "168", "1", c.octet);
        f.Box("ComboBox5")->setEditText(c.model);
        f.dlg->OkButtonClick();
        EXPECT_EQ(linkStarts, 0);
        EXPECT_EQ(f.form->findChild<QLabel*>("Main_SerialLabel")->text(), "-");
        EXPECT_EQ(f.form->findChild<QLabel*>("Main_FwVerLabel")->text(), "-");
        EXPECT_EQ(printer.SerialLabel, "-");
        EXPECT_EQ(printer.FwVerLabel, "-");
        EXPECT_EQ(printer.PrinterSerial, "");
    }
}

TEST(ConfigDlg, DisconnectOpensWithEmptySelections)
{
    THostFixture f("disconnect");
    EXPECT_TRUE(f.Box("ComboBox5")->currentText().isEmpty());
    EXPECT_TRUE(f.Box("SerialHdCmbBox")->currentText().isEmpty());
}

// The options dialog is made at its first showing; the run's LAN target is
// the window's from start: the stored address as the dialog's boxes show it
// and the model's port. Making the dialog later leaves the run's target alone.
TEST(ConfigDlg, LanTargetIsSetAtStartAndKeptWhenTheDialogIsMade)
{
    struct TCase {
        const char* stored;
        const char* target;
    };
    const TCase cases[] = {
        {"192.168.1.253", "192.168.1.253"},
        {"10.0.0.1234", "10.0.0.123"},   // a box takes three characters
        {"x.01.0.7", ".01.0.7"},         // a box not starting with a number is emptied
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.stored);
        GuiTestApp();
        TMemorySettingsStore store;
        {
            TZUFIniFile ini(store);
            ini.FileName = "KZ-234Y";
            ini.IpAddress = c.stored;
        }
        LiveLanTarget().Set("127.0.0.9", 1);
        TMainForm form(nullptr, &store);
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(form.ConfigDialogIfMade(), nullptr);
        EXPECT_EQ(LiveLanTarget().Host(), c.target);
        EXPECT_EQ(LiveLanTarget().Port(), TftpPortForModel("KZ-234Y"));

        LiveLanTarget().Set("127.0.0.5", 69);  // as the printer link may set it
        TConfigDlg* dlg = form.ConfigDialog();
        dlg->show();
        QApplication::processEvents();
        QStringList boxes;
        for (int i = 0; i < 4; ++i)
            boxes << dlg->IpEdit(i)->text();
        EXPECT_EQ(boxes.join('.').toStdString(), c.target);
        EXPECT_EQ(LiveLanTarget().Host(), "127.0.0.5");
        EXPECT_EQ(LiveLanTarget().Port(), 69);
        dlg->hide();
    }
}

TEST(LoggingSetupDlg, OkStoresTheKindAndPreparesItsRun)
{
    THostFixture f;
    f.dlg->hide();
    TLoggingSetupDlg dialog(nullptr, f.host);
    TLoggingSetupDlg* log = &dialog;
    log->LoggingMode = 2;
    log->show();
    QApplication::processEvents();
    auto* hours = log->findChild<QLineEdit*>("SetLoggingTimeEdit");
    EXPECT_TRUE(hours->text().isEmpty());
    EXPECT_EQ(log->findChild<QComboBox*>("SelectLoggingItvlComboBox")->currentText(), "3");
    {
        TScriptedPrompt prompt;
        log->OkButtonClick();
        ASSERT_EQ(prompt.Boxes().size(), 1u);  // no folder
        EXPECT_TRUE(f.ini.ATLTime.empty());
    }
    log->findChild<QLineEdit*>("LogDataSaveDirPathEdit")->setText("/tmp/logs");
    hours->setText("25");
    log->SetLoggingTimeEditExit();
    EXPECT_TRUE(hours->text().isEmpty());
    hours->setText("24");
    TLoggingRun prepared;
    std::uint32_t kind = 99;
    log->OnPrepareLogging = [&](std::uint32_t k, int, const TLoggingRun& run) { kind = k; prepared = run; };
    log->OkButtonClick();
    EXPECT_EQ(f.ini.ATLFldPass, "/tmp/logs");
    EXPECT_EQ(f.ini.ATLTime, "24");
    EXPECT_EQ(f.ini.ATLInterval, "3");
    EXPECT_EQ(kind, 2u);
    EXPECT_EQ(prepared.Plots, 28800);
}

TEST(ModelListDialogs, SupportedModelsAndSelectableModels)
{
    TFixture f("unknown");
    f.dlg->hide();
    TSerialTagListDlg* tags = f.form->SerialTagListDialog();
    tags->show();
    tags->hide();
    tags->show();
    auto* list = tags->findChild<QTreeWidget*>("STL_ListView");
    EXPECT_EQ(list->topLevelItemCount(), 104);
    bool anyYellow = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        anyYellow |= list->topLevelItem(i)->background(0).color() == QColor(0xFF, 0xFF, 0x00);
    EXPECT_FALSE(anyYellow);
    tags->hide();

    f.form->SelectModel("GV-787T");
    tags->show();
    const auto found = list->findItems("GV-787T", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]->text(2), "Partially");
    EXPECT_EQ(found[0]->background(0).color(), QColor(0xFF, 0xFF, 0x00));
    tags->hide();

    TPrinterModelListDlg* models = f.form->PrinterModelListDialog();
    models->FillList();
    auto* box = models->findChild<QListWidget*>("PrinterModelListBox");
    EXPECT_EQ(box->item(0)->text(), "unknown");
    EXPECT_TRUE(box->findItems("disconnect", Qt::MatchExactly).isEmpty());
}

}  // namespace ConfigDlgTest
