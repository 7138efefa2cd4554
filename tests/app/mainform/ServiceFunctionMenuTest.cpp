// The side-menu entries reach their service functions, and the pending-package
// count reaches the upload entry.
#include "support/GuiTestApp.h"

#include "functions/FunctionMessages.h"
#include "dialogs/InstSubContFwSelDlg.h"
#include "mainform/MainForm.h"
#include "pages/MonitoringInfoTabPage.h"
#include "mainform/ServiceFunctionMenu.h"
#include "models/PrinterInfoRecord.h"
#include "settings/MemorySettingsStore.h"
#include "wizard/BoardRepWizardDlg.h"
#include "wizard/BoardRepWizardMessages.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace ServiceFunctionMenuTest {

// Clicks side-menu entries of a real main window and checks which questions, dialogs or installs
// follow and how the window is left. Each test builds its own TMenuForm, whose settings store is
// in memory and whose message boxes and file dialogs take their answers from a queue. Where the
// entry depends on the model, the test selects one that offers it, then queues the answers, then
// clicks, because a click runs its function through before it returns. The prompt then tells what
// was asked.
struct TMenuForm {
    TMenuForm()
    {
        // Qt needs the application object before the first widget, so the window is built here in
        // the body and not in a member initializer.
        GuiTestApp();
        form = std::make_unique<TMainForm>(nullptr, &store);
        menu = &form->ServiceMenu();
        form->show();
        QApplication::processEvents();
        form->MakePages();  // the pages the tests look into, shown or not
        // After the window has loaded its language: texts name their IDs.
        ids = std::make_unique<TMessageIds>();
    }
    // Finds a child at any depth by object name and type. It gives null if either does not match,
    // and callers use the result unchecked.
    template <typename T = QWidget>
    T* W(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    // The first model whose side menu offers the entry.
    std::string ModelOffering(const char* base) const
    {
        // Leaves the form on the model found, so the caller can click the entry at once. If no
        // model offers it, the result is empty and the last row stays selected.
        for (const TModelDefineRow& row : ModelDefineTable()) {
            form->SelectModel(row.modelName);
            const TMenuEntryLayout* e = form->MenuLayout().Entry(base);
            if (e && e->Offered)
                return row.modelName;
        }
        return {};
    }

    // Members are destroyed from the last to the first, so the window goes while its store and the
    // prompt still exist. The menu pointer is borrowed from the form.
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
    TServiceFunctionMenu* menu = nullptr;
    std::unique_ptr<TMessageIds> ids;
};

TEST(ServiceFunctionMenu, EntriesStartTheirFunctionsInsideTheBusyFrame)
{
    TMenuForm f;
    ASSERT_FALSE(f.ModelOffering("DecJbGlpm").empty());
    f.prompt.QueuePath("");  // cancel the bundle's open dialog
    f.W<QPushButton>("DecJbGlpmButton")->click();
    ASSERT_EQ(f.prompt.Dialogs().size(), 1u);
    EXPECT_EQ(f.prompt.Dialogs()[0].caption, TMessageIds::Text(MAIN_BUTTON_GT_GLPM_EXP_CAP));
    EXPECT_TRUE(f.W("MainMenu_BasePanel")->isEnabled());

    ASSERT_FALSE(f.ModelOffering("DateTimeEntry").empty());
    f.prompt.QueueAnswer(IDCANCEL);
    QTest::mouseClick(f.W("DateTimeEntryLabel"), Qt::LeftButton);
    // The prompt was not cleared after the bundle's dialog, so a single text also shows that
    // cancelling that dialog raised no message.
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_SEQ_START_CONF)});
    EXPECT_TRUE(f.W("MainMenu_BasePanel")->isEnabled());

    // The main firmware install starts with its file choice.
    f.form->SelectModel("KX-4712");
    // Drops the bundle's file dialog from the record; the count of 1 below is then this click's
    // alone.
    f.prompt.Clear();
    f.prompt.QueuePath("");
    f.W<QPushButton>("FirmIstlButton")->click();
    EXPECT_EQ(f.prompt.Dialogs().size(), 1u);
    EXPECT_TRUE(f.W("MainMenu_BasePanel")->isEnabled());
}

TEST(ServiceFunctionMenu, ExitAsksAndClosesOnlyAfterYes)
{
    TMenuForm f;
    f.prompt.QueueAnswer(IDNO);
    f.W<QPushButton>("ExitButton")->click();
    EXPECT_TRUE(f.form->isVisible());
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_WYK_EXIT_CONF)});
    f.prompt.QueueAnswer(IDYES);
    f.W<QPushButton>("ExitButton")->click();
    EXPECT_FALSE(f.form->isVisible());
}

TEST(ServiceFunctionMenu, WaitingPackagesAreCountedOnTheUploadEntry)
{
    TMenuForm f;
    TTempDir backup;
    f.form->BackupFolder = backup.Path().string();
    // The timer's handler is called directly, so the test need not wait for an interval. The
    // backup folder must be set before it.
    f.menu->PrnInfoFileCheckTimerTimer();
    // isHidden() looks at the panel's own state, whereas isVisible() would also be false because
    // of a hidden parent.
    EXPECT_TRUE(f.W("KxClubUploadCntPanel")->isHidden());
    EXPECT_EQ(f.W("KxClubUploadLabel")->toolTip().toStdString(), TMessageIds::Text(MAIN_HINT_BTN_PRNINF_UPLD));

    WriteBytes(backup / "SN1_2024-05-06_07-08-09.rdi", {1});
    // Nothing stands before the first underscore of this name, yet the file counts, which makes
    // the label read 2.
    WriteBytes(backup / "_2024-05-06_07-08-10.rdi", {2});
    f.menu->PrnInfoFileCheckTimerTimer();
    EXPECT_FALSE(f.W("KxClubUploadCntPanel")->isHidden());
    EXPECT_EQ(f.W<QLabel>("KxClubUploadCntLabel")->text(), "2");
    EXPECT_EQ(f.W("KxClubUploadLabel")->toolTip().toStdString(), TMessageIds::Text(MAIN_HINT_BTN_PRNINF_NUPLD));
}

TEST(ServiceFunctionMenu, SubBoardInstallOfTheUnknownModelInstallsTheChosenTarget)
{
    TMenuForm f;
    f.form->SelectModel("unknown");
    const TMenuEntryLayout* entry = f.form->MenuLayout().Entry("Rx210Istl");
    ASSERT_TRUE(entry && entry->Offered);
    std::vector<TSubBoardInstall> installs;
    // Puts a recorder in the hook, so the test sees the kind of install asked for; the int
    // argument is ignored.
    f.menu->SubBoardInstall = [&](TSubBoardInstall kind, int) { installs.push_back(kind); };
    TInstSubContFwSelDlg* dialog = f.form->InstSubContFwSelDialog();

    struct Case { int index; bool ok; std::vector<TSubBoardInstall> expected; };
    // An accepted dialog maps index 0, 1 or 2 to its own install. Cancelling with index 1 chosen
    // installs nothing, and neither does OK with index -1, a combo box without a selection.
    const Case cases[] = {{0, true, {TSubBoardInstall::MotorLedCtrl}},
                          {1, true, {TSubBoardInstall::LedCtrl}},
                          {2, true, {TSubBoardInstall::BlowerHeater}},
                          {1, false, {}},
                          {-1, true, {}}};
    for (const Case& c : cases) {
        installs.clear();
        bool shown = false;
        // Answer the dialog once it is up, as the engineer would.
        QTimer::singleShot(0, dialog, [&] {
            // Runs inside the click below, which waits in the dialog; shown stays false unless the
            // dialog was up at that moment.
            shown = dialog->isVisible();
            dialog->findChild<QComboBox*>("InstTgtFwSelComboBox")->setCurrentIndex(c.index);
            c.ok ? dialog->OkButtonClick() : dialog->CancelButtonClick();
        });
        f.W<QPushButton>("Rx210IstlButton")->click();
        EXPECT_TRUE(shown) << c.index;
        EXPECT_EQ(installs, c.expected) << c.index << c.ok;
        EXPECT_TRUE(f.W("MainMenu_BasePanel")->isEnabled());
    }
}

TEST(ServiceFunctionMenu, TheMonitoringSourceIsTheFunctionContextsOnly)
{
    TMenuForm f;
    TFunctionContext& functions = f.menu->Functions();
    // Compares addresses: the context must refer to the form's own parameter set and not to a
    // copy.
    EXPECT_EQ(&functions.ParamSet3, f.form->ParamSet(3));
    // Starts from a nonzero value, so the 0 expected at the end can only come from the button's
    // handler.
    functions.MonitoringSourceFlag = 1;
    // A monitoring-page button: the monitors take the page's record (the
    // ink-system monitor opens modally; it is closed at once).
    auto* monitoring = static_cast<TMonitoringInfoTabPage*>(f.form->Page("MON"));
    // Has to be queued before the handler is called, since the modal monitor holds that call until
    // it is closed.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    monitoring->MonInfoMenuBitBtnClick(f.form->findChild<QWidget*>("InkSysBitBtn"));
    EXPECT_EQ(functions.MonitoringSourceFlag, 0);
}

// However the engineer leaves the board-replacement wizard, the main window is
// usable again: not busy, its panels enabled, no longer dimmed.
TEST(ServiceFunctionMenu, LeavingTheWizardGivesTheWindowBack)
{
    TMenuForm f;
    ASSERT_FALSE(f.ModelOffering("BoardRepWizard").empty());
    // One page is where the wizard opens, the other is reached by its Next button, so cancelling
    // is tried both at once and after a step.
    const TWizardPage cancelPages[] = {TWizardPage::Start, TWizardPage::CrashBdCheck};
    for (const TWizardPage page : cancelPages) {
        SCOPED_TRACE(static_cast<int>(page));
        f.prompt.Clear();
        // Answers are taken in the order queued: the first lets the wizard open, the second
        // confirms the cancel pressed inside it.
        f.prompt.QueueAnswer(IDOK);  // start the wizard
        f.prompt.QueueAnswer(IDOK);  // stop the board replacement
        int depthWhileOpen = 0;
        bool dimmedWhileOpen = false;
        // Cancels from inside the wizard's own loop; gone with the iteration.
        QTimer inWizard;
        inWizard.setSingleShot(true);
        QObject::connect(&inWizard, &QTimer::timeout, [&] {
            auto* wizard = qobject_cast<TBoardRepWizardDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(wizard, nullptr);
            depthWhileOpen = f.form->Busy().Depth();
            dimmedWhileOpen = f.form->windowOpacity() < 1.0;
            if (page == TWizardPage::CrashBdCheck)
                wizard->Button(TWizardPage::Start, "NextButton")->click();
            ASSERT_EQ(wizard->CurrentPage(), page);
            wizard->Button(page, "CancelButton")->click();
        });
        inWizard.start(0);
        QTest::mouseClick(f.W("BoardRepWizardLabel"), Qt::LeftButton);
        // A timer still active has not fired, which means that no event loop ran during the click.
        ASSERT_FALSE(inWizard.isActive()) << "the wizard did not open";
        EXPECT_EQ(f.prompt.Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF));
        EXPECT_GT(depthWhileOpen, 0) << "the window is held while the wizard is open";
        EXPECT_TRUE(dimmedWhileOpen);
        ASSERT_FALSE(f.form->Busy().Busy());
        EXPECT_EQ(f.form->windowOpacity(), 1.0);
        // isEnabledTo() checks the panel and its parents below the form, so a panel left disabled
        // shows up whatever the form's own state is.
        for (const char* name : {"MainMenu_BasePanel", "TabPagePanel", "MainHeaderPanel"})
            EXPECT_TRUE(f.W(name)->isEnabledTo(f.form.get())) << name;
    }
}
}  // namespace ServiceFunctionMenuTest
