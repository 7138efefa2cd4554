// The monitoring launcher from the main window's side menu hook, polling the
// simulated printer's status report over loopback.
#include "support/GuiTestApp.h"

#include "tools/printer-sim/ServiceFixture.h"

#include "common/Panel.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "monitor/MonitorMessages.h"
#include "monitors/MonitorWindow.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "support/SysRptBuilder.h"
#include "transport/TransferRoutine.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace {

class TShownMonitor final : public TMonitorWindow {
public:
    void StartTimer() override {}
    void ShowOrRaise(const QString&) override { shown = true; }
    bool IsShown() const override { return shown; }
    void CloseMonitor() override { shown = false; }
    bool shown = false;
};

struct TLauncherAndPrinter {
    TLauncherAndPrinter()
    {
        GuiTestApp();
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
        form->Transfer().Pause = [](int) {};
        form->show();
        QApplication::processEvents();
        form->SelectModel("KX-4712");
        form->Services().PrinterSerial = "QX1234";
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
    static bool WaitFor(const std::function<bool()>& done)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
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
        menu->RunPrinterMonitoring("QX1234", "KX-4712");
        return ran && !Dlg().isVisible();
    }
    QString Text(const char* label) { return Dlg().findChild<QLabel*>(label)->text(); }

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

}  // namespace

TEST(PrinterMonitoringSim, PollsAtShowAndAtEachTickAndDecodes)
{
    TLauncherAndPrinter f;
    TSysRptBuilder report(0xFF);
    report.SetBytes(SysRptLayout().main_firmware_version, {'M', '1', '.', '0', 0});
    f.Put(report.Bytes());
    EXPECT_TRUE(f.Run([&] {
        EXPECT_EQ(f.sim.Requests("Sys.rpt"), 1);
        EXPECT_EQ(f.Dlg().Poll().SysRptResult, 0);
        EXPECT_EQ(f.Text("SralNoLabel"), "QX1234");
        EXPECT_TRUE(f.Text("FwVerLabel").startsWith("M1.0(Main) / unknown"));
        EXPECT_TRUE(f.Dlg().SysRptGetTimer.isActive());
        EXPECT_EQ(f.form->findChild<QLabel*>("ProcessLabel")->text().toStdString(), "#1136");
        // The next tick fetches again.
        f.Dlg().SysRptGetTimer.setInterval(10);
        f.WaitFor([&] { return f.sim.Requests("Sys.rpt") >= 2 && f.form->IdleFlag.load() == 1; });
        f.Dlg().SysRptGetTimer.setInterval(3000);
        EXPECT_GE(f.sim.Requests("Sys.rpt"), 2);
    }));
    EXPECT_EQ(f.Dlg().MonitoringData().main_firmware_version[0], 'M');
    EXPECT_TRUE(f.form->findChild<QLabel*>("ProcessLabel")->text().isEmpty());
    EXPECT_TRUE(f.prompt.Boxes().empty());
}

TEST(PrinterMonitoringSim, TransferOutcomes)
{
    {
        // A silent printer stops polling; Restart polls again at the next tick.
        TLauncherAndPrinter f;
        TSimScript script = f.sim.Script();
        script.silent["Sys.rpt"] = true;
        f.sim.SetScript(script);
        EXPECT_TRUE(f.Run([&] {
            EXPECT_EQ(f.Dlg().Poll().State(), TSysRptPollState::Stopped);
            EXPECT_FALSE(f.Dlg().SysRptGetTimer.isActive());
            EXPECT_TRUE(f.Dlg().findChild<QAction*>("Menu_Restart")->isVisible());
            EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1786"});
            script.silent.clear();
            f.sim.SetScript(script);
            f.Put(TSysRptBuilder(0).Bytes());
            f.Dlg().findChild<QAction*>("Menu_Restart")->trigger();
            EXPECT_FALSE(f.Dlg().findChild<QAction*>("Menu_Restart")->isVisible());
            f.Dlg().SysRptGetTimerTimer();
            EXPECT_EQ(f.Dlg().Poll().SysRptResult, 0);
            EXPECT_EQ(f.Dlg().Poll().State(), TSysRptPollState::Polling);
        }));
    }
    {
        // Busy: yellow lamp, polling goes on.
        TLauncherAndPrinter f;
        TSimScript script = f.sim.Script();
        script.busy["Sys.rpt"] = 100;
        f.sim.SetScript(script);
        EXPECT_TRUE(f.Run([&] {
            EXPECT_EQ(f.Dlg().Poll().SysRptResult, 3);
            EXPECT_TRUE(f.Dlg().SysRptGetTimer.isActive());
            EXPECT_EQ(f.form->findChild<QLabel*>("ProcessLabel")->text().toStdString(), "#1138");
            EXPECT_EQ(f.form->findChild<TPanel*>("ProcessShape")->Colour(), QColor(0xFF, 0xFF, 0x00));
        }));
        EXPECT_TRUE(f.prompt.Boxes().empty());
    }
    {
        // Refused: open monitors close, then the launcher.
        TLauncherAndPrinter f;
        TSimScript script = f.sim.Script();
        script.refuse["Sys.rpt"] = "No such file";
        f.sim.SetScript(script);
        f.monitor.shown = true;
        EXPECT_TRUE(f.Run([&] { EXPECT_EQ(f.Dlg().Poll().SysRptResult, 2); }));
        EXPECT_FALSE(f.monitor.shown);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1787"});
        EXPECT_EQ(f.prompt.Boxes()[0].caption, "error");
    }
    {
        // Short reports are counted; the fifth ends monitoring with its size.
        TLauncherAndPrinter f;
        f.Put(std::vector<uint8_t>(SYSRPT_SIZE - 1, 0));
        EXPECT_TRUE(f.Run([&] {
            for (int i = 0; i < 4 && f.Dlg().isVisible(); ++i)
                f.Dlg().SysRptGetTimerTimer();
            f.WaitFor([&] { return !f.Dlg().isVisible(); });
        }));
        EXPECT_EQ(f.sim.Requests("Sys.rpt"), 5);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"size 16383"});
    }
}
