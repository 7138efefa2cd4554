// Every dialog the main window makes for a model, in a language, shown one
// after the other as the program shows it: the dialogs a tool that looks at
// every form makes (the main window's dialogs, the monitors and their
// launcher), with those the window makes only when it opens them (the panel
// emulator with its help, the version and member-service dialogs).
#pragma once

#include "support/EveryPage.h"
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

#include <functional>
#include <memory>
#include <string>

// The dialogs of KX-7515K, or of the model given, in the language given
// (else the one the settings hold).
struct TMadeDialogs {
    explicit TMadeDialogs(const std::string& language = {}, const std::string& model = "KX-7515K")
    {
        GuiTestApp();
        SetProgramFolder(WYK_BIN_DIR);
        earlier = QApplication::topLevelWidgets();
        if (!language.empty()) {
            TZUFIniFile ini(store);  // stored when it goes
            ini.Language = language;
        }
        main = std::make_unique<TMainForm>(nullptr, &store);
        main->show();
        main->SelectModel(model);
        QApplication::processEvents();
        main->MakeDialogs();
        main->ServiceMenu().LiveMonitors().MakeAll();
        main->ServiceMenu().PrinterMonitoringDialog().MonitorModelName = model;  // as the function opens it
        TZUFIniFile& ini = *main->IniFile();
        ini.ATLFldPass = ini.HTLFldPass = ini.UTLFldPass = ini.HtTLFldPath = logs.Path().string();
        panelHost = std::make_unique<TMainPanelEmulatorHost>(*main);
        panel = std::make_unique<TPanelEmulatorDlg>(main.get(), *panelHost);
        version = std::make_unique<TVersionDlg>(main.get());
        member = std::make_unique<TMemberServiceDlg>(main.get(), *main->IniFile(), main->MemberPassword());
    }
    ~TMadeDialogs()
    {
        member.reset();
        version.reset();
        panel.reset();
        panelHost.reset();
        main.reset();
    }

    // Shows each dialog, runs check on it while it is active and hides it.
    void ForEach(const std::function<void(QDialog& dialog)>& check)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (!dialog || earlier.contains(top))
                continue;
            SCOPED_TRACE(dialog->objectName().toStdString());
            dialog->show();
            dialog->activateWindow();
            const bool active = WaitProcessingEvents([&] {
                return QApplication::activeWindow() == dialog || QApplication::activePopupWidget() == dialog;
            });
            EXPECT_TRUE(active);
            check(*dialog);
            dialog->hide();
            QApplication::processEvents();
        }
    }

    // Runs check on the main window with each page of each page set shown
    // (where: the model and the page), then on each dialog (where: its name).
    void ForEachPageAndDialog(const std::function<void(QWidget& window, const std::string& where)>& check)
    {
        main->setUpdatesEnabled(false);
        ForEachPageOfEachPageSet(*main, [&](const std::string& model, const std::string& page, QWidget*) {
            check(*main, model + " " + page);
        });
        main->setUpdatesEnabled(true);
        ForEach([&](QDialog& dialog) { check(dialog, dialog.objectName().toStdString()); });
    }

    QWidgetList earlier;
    TScriptedPrompt prompt;
    TTempDir logs;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> main;
    std::unique_ptr<TMainPanelEmulatorHost> panelHost;
    std::unique_ptr<TPanelEmulatorDlg> panel;
    std::unique_ptr<TVersionDlg> version;
    std::unique_ptr<TMemberServiceDlg> member;
};

