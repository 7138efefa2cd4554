// The monitoring launcher of a main window linked to the simulated printer
// over loopback, opened through the side menu's hook; monitors that tests
// open from it read the reports the simulator serves. Its message texts name
// their IDs, or, given a language, are the language file's texts in it.
#pragma once

#include "support/GuiTestApp.h"

#include "tools/printer-sim/ServiceFixture.h"

#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "monitor/MonitorMenu.h"
#include "monitors/MonitorWindow.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "transport/TransferRoutine.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// The first model of the table whose launcher offers the entry of a tag (and
// whose head count passes the test).
inline std::string ModelOffering(int tag, const std::function<bool(int)>& heads = [](int) { return true; })
{
    TMemorySettingsStore store;
    TZUFIniFile ini(store);
    for (const std::string& name : ini.ModelNameList) {
        const TModelData* model = ini.FindModel(name);
        const TMonitorMenuLayout menu = ComputeMonitorMenu(model, DecimalOrZero(model->SeriesCode));
        for (size_t i = 0; i < kMonitorMenu.size(); ++i)
            if (kMonitorMenu[i].Tag == tag && menu.Visible[i] && heads(DecimalOrZero(model->HeadCount)))
                return name;
    }
    return {};
}

class TShownMonitor final : public TMonitorWindow {
public:
    void StartTimer() override {}
    void ShowOrRaise(const QString&) override { shown = true; }
    bool IsShown() const override { return shown; }
    void CloseMonitor() override { shown = false; }
    bool shown = false;
};

struct TLauncherAndPrinter {
    explicit TLauncherAndPrinter(const std::string& model = "KX-4712", const std::string& language = {})
    {
        GuiTestApp();
        if (!language.empty()) {
            TZUFIniFile ini(store);  // stored when it goes
            ini.Language = language;
        }
        CUdpSock::Install();
        sim.SetBehaviour(&printer);
        TSimScript script;
        script.resendWaitMs = 200;
        sim.SetScript(script);
        EXPECT_TRUE(sim.Start());
        target.Set("127.0.0.1", sim.Port());
        form = std::make_unique<TMainForm>(nullptr, &store);
        menu = &form->ServiceMenu();
        TTransferContext& comm = form->TransferComm();
        comm.Target = &target;
        comm.ReceiveWaitMs = 300;
        comm.JobStartWaitMs = 0;
        comm.SendEndWaitMs = 0;
        form->Transfer().Pause = [](int) {};
        form->show();
        QApplication::processEvents();
        form->MakePages();  // the monitoring page's buttons open monitors too
        form->SelectModel(model);
        form->Services().PrinterSerial = "QX1234";
        if (language.empty())
            ids = std::make_unique<TMessageIds>(std::map<int, std::string>{{1788, "size %d"}});
        Dlg().RegisterMonitor(TMonitorDialog::InkSys, &monitor);
    }
    ~TLauncherAndPrinter()
    {
        form.reset();
        sim.Stop();
    }
    TPrinterMonitoringDlg& Dlg() { return menu->PrinterMonitoringDialog(); }
    void Put(const std::vector<uint8_t>& bytes) { WriteBytes(dir / "Sys.rpt", bytes); }
    static bool WaitFor(const std::function<bool()>& done) { return WaitProcessingEvents(done); }
    // Opens the launcher through the side menu's hook and runs check while it
    // is shown; true when the launcher has closed at the end.
    bool Run(const std::function<void()>& check)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            WaitFor([&] { return sim.Requests("Sys.rpt") > 0 && form->IdleFlag.load() == 1; });
            check();
            ran = true;
            if (Dlg().isVisible())
                Dlg().findChild<QAction*>("Menu_Exit")->trigger();
        });
        menu->Functions().MonitoringSourceFlag = 1;  // as the side-menu entry does
        menu->RunPrinterMonitoring("QX1234", form->IniFile()->CurrentModelName);
        return ran && !Dlg().isVisible();
    }
    QString Text(const char* label) { return Dlg().findChild<QLabel*>(label)->text(); }
    // Clicks the launcher's entry button of that name; false when the
    // launcher has no such entry or hides it.
    bool ClickEntry(const char* name)
    {
        auto* button = Dlg().findChild<QPushButton*>(name);
        if (!button || !button->isVisibleTo(&Dlg()))
            return false;
        button->click();
        return true;
    }
    // Clicks a page's monitor button (enabled as the page does once it holds
    // a record) and, while the monitor shows as a snapshot (its timer still,
    // the monitoring source back to the page), runs check; then cancels it.
    template <class Monitor>
    void OpenSnapshot(const char* buttonName, Monitor& monitor, const std::function<void()>& check)
    {
        auto* button = form->findChild<QPushButton*>(buttonName);
        ASSERT_TRUE(button) << buttonName;
        button->setEnabled(true);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(monitor.isVisible());
            EXPECT_FALSE(monitor.Timer1.isActive());
            EXPECT_EQ(menu->Functions().MonitoringSourceFlag, 0);
            check();
            checked = true;
            monitor.CancelBtn->click();
        });
        button->click();
        EXPECT_TRUE(checked);
        EXPECT_FALSE(monitor.isVisible());
    }

    TScriptedPrompt prompt;
    TTempDir dir;
    TPrinterBehaviour printer{dir.Path()};
    TPrinterSim sim{dir.Path()};
    TLanTarget target;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
    TServiceFunctionMenu* menu = nullptr;
    std::unique_ptr<TMessageIds> ids;
    TShownMonitor monitor;
};

