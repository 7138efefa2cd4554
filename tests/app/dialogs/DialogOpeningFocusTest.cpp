// Every dialog the main window makes opens with the focus on a control inside
// it, so that the keys a user presses go to the dialog, and not on a read-only
// note where the dialog has a control to operate: the dialogs a tool
// that looks at every form makes (the main window's dialogs, the monitors
// and their launcher), with those the window makes only when it opens them
// (the panel emulator with its help, the version and member-service
// dialogs), each shown as the program shows it for a model.
#include "support/GuiTestApp.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include "common/ProgramFolder.h"
#include "dialogs/MemberServiceDlg.h"
#include "dialogs/VersionDlg.h"
#include "mainform/MainForm.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/MainPanelEmulatorHost.h"
#include "mainform/ServiceFunctionMenu.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "panel/PanelEmulatorDlg.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace DialogOpeningFocusTest {

TEST(DialogOpeningFocus, EveryDialogOpensWithTheFocusOnAControlInsideIt)
{
    GuiTestApp();
    SetProgramFolder(WYK_BIN_DIR);
    const QWidgetList earlier = QApplication::topLevelWidgets();
    TScriptedPrompt prompt;
    TTempDir logs;
    TMemorySettingsStore store;
    TMainForm main(nullptr, &store);
    main.show();
    main.SelectModel("KX-7515K");
    QApplication::processEvents();
    main.MakeDialogs();
    main.ServiceMenu().LiveMonitors().MakeAll();
    main.ServiceMenu().PrinterMonitoringDialog().MonitorModelName = "KX-7515K";  // as the function opens it
    TZUFIniFile& ini = *main.IniFile();
    ini.ATLFldPass = ini.HTLFldPass = ini.UTLFldPass = ini.HtTLFldPath = logs.Path().string();
    TMainPanelEmulatorHost panelHost(main);
    TPanelEmulatorDlg panel(&main, panelHost);
    TVersionDlg version(&main);
    TMemberServiceDlg member(&main, *main.IniFile(), main.MemberPassword());

    std::set<std::string> opened, notices;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (!dialog || earlier.contains(top))
            continue;
        const std::string name = dialog->objectName().toStdString();
        SCOPED_TRACE(name);
        dialog->show();
        dialog->activateWindow();
        const bool active = WaitProcessingEvents([&] {
            return QApplication::activeWindow() == dialog || QApplication::activePopupWidget() == dialog;
        });
        EXPECT_TRUE(active);
        // A notice without a control (the processing notice) has nothing to
        // focus; the panel emulator takes the keys itself.
        bool controls = dialog->focusPolicy() != Qt::NoFocus;
        for (QWidget* w : dialog->findChildren<QWidget*>())
            controls = controls || (w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled());
        QWidget* focus = QApplication::focusWidget();
        if (controls) {
            EXPECT_TRUE(focus && (focus == dialog || dialog->isAncestorOf(focus)))
                << "the focus is on " << (focus ? focus->objectName().toStdString() : std::string("nothing"));
            auto* note = qobject_cast<QPlainTextEdit*>(focus);
            bool others = false;
            for (QWidget* w : dialog->findChildren<QWidget*>())
                others = others || (w != focus && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled());
            EXPECT_FALSE(note && note->isReadOnly() && others) << "the dialog opens on its note " << focus->objectName().toStdString();
        } else {
            notices.insert(name);
        }
        opened.insert(name);
        dialog->hide();
        QApplication::processEvents();
    }
    for (const char* name : {"PrinterModelListDlg", "HdRnkEntryDlg", "SerialEntryDlg", "PanelEmulatorHelpDlg",
                             "PrinterMonitoringDlg", "ConfigDlg"})
        EXPECT_TRUE(opened.count(name)) << name;
    EXPECT_EQ(notices, std::set<std::string>{"ProcessDispDlg"});
}

}  // namespace DialogOpeningFocusTest
