// Every monitor and logging dialog the launchers of a few models offer
// between them, each opened from the launcher polling the simulated printer
// of the model's sample.
#pragma once

#include "app/monitors/LauncherSimFixture.h"
#include "support/TempDir.h"

#include "SamplePrinter.h"
#include "SampleStatusReport.h"

#include "mainform/MainLiveMonitors.h"
#include "monitors/InkSysMonitorDlg.h"
#include "monitors/LiveMonitorDlg.h"

#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <string>
#include <vector>

// Models whose launchers offer every monitor and logging dialog between them,
// and the heater monitor's blower box.
inline const char* const kEveryDialogModels[] = {"KX-7515K",      "IWL-7593HG", "KX-8357DR",
                                                 "IWL-7593CG-FV", "CZ-8319CG",  "KX-533NF"};

// Opens, for each model, the launcher polling the simulated printer of the
// model's sample in the language, and from it every monitor and logging
// dialog it offers, each showing the report: runs onLauncher on the launcher
// and onDialog on each dialog, which it closes then. moving: the printer's
// report moves from read to read, as a working printer's does.
inline void ForEachOfferedDialog(
    const std::string& language,
    const std::function<void(TPrinterMonitoringDlg&, const std::string& where)>& onLauncher,
    const std::function<void(TPrinterMonitoringDlg&, TLiveMonitorDlg&, const std::string& where)>& onDialog,
    bool moving = false)
{
    for (const char* model : kEveryDialogModels) {
        const std::string where = language + ", " + model;
        TLauncherAndPrinter f(model, language);
        TPrinterOptions options;
        options.moveStatusReport = moving;
        f.printer.SetOptions(options);
        TMainLiveMonitors& monitors = f.menu->LiveMonitors();
        f.Dlg().RegisterMonitor(TMonitorDialog::InkSys, &monitors.InkSysMonitor());
        const std::vector<uint8_t> report = SamplePrinterFile(model, kFixedSampleDay, "Sys.rpt");
        f.Put(report.empty() ? SampleStatusReport() : report);
        TTempDir logs;
        TZUFIniFile& ini = *f.form->IniFile();
        ini.ATLFldPass = ini.HTLFldPass = ini.UTLFldPass = ini.HtTLFldPath = logs.Path().string();
        EXPECT_TRUE(f.Run([&] {
            TPrinterMonitoringDlg& launcher = f.Dlg();
            std::vector<QPushButton*> entries;
            for (QPushButton* button : launcher.findChildren<QPushButton*>(QRegularExpression("BitBtn$")))
                if (button->isVisibleTo(&launcher))
                    entries.push_back(button);
            EXPECT_FALSE(entries.empty()) << where;
            onLauncher(launcher, where);
            for (QPushButton* entry : entries) {
                entry->click();
                QApplication::processEvents();
                TLiveMonitorDlg* dlg = nullptr;
                for (TLiveMonitorDlg* made : f.form->findChildren<TLiveMonitorDlg*>())
                    if (made->isVisible())
                        dlg = made;
                ASSERT_NE(dlg, nullptr) << where << ": " << entry->objectName().toStdString();
                if (dlg->objectName() == "AkLRTmpDiffLoggingDlg") {
                    // It shows the knives' readings in a run.
                    f.prompt.QueueAnswer(IDOK);
                    dlg->findChild<QPushButton*>("StartButton")->click();
                }
                for (int tick = 0; tick < 5; ++tick)
                    dlg->Timer1Timer();
                onDialog(launcher, *dlg, where);
                dlg->CloseMonitor();
            }
        })) << where;
    }
}
