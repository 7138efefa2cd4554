// The monitoring launcher from the main window's side menu hook, polling the
// simulated printer's status report over loopback.
#include "app/monitors/LauncherSimFixture.h"

#include "common/Panel.h"
#include "monitor/MonitorMessages.h"
#include "SysRptBuilder.h"

namespace PrinterMonitoringSimTest {

TEST(PrinterMonitoringSim, PollsAtShowAndAtEachTickAndDecodes)
{
    TLauncherAndPrinter f;
    TSysRptBuilder report(0xFF);
    report.SetBytes(SysRptLayout().main_firmware_version, {'M', '1', '.', '0', 0});
    f.Put(report.Bytes());
    // The body runs while the launcher is open, and the checks after it see what is left once it
    // has closed: the last decoded record stays, the processing text is gone.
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
        // The script has to be in place before Run, because the first poll goes out as the
        // launcher shows. One poll without an answer is enough to stop the timer and offer
        // Restart.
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
            // Restart hides itself and sets polling going again but fetches nothing, so the test
            // calls the tick that does. The printer has to answer again by then.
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
        // Enough busy answers for whatever polls fall within the test. Each gives result 3, which
        // leaves the timer running and shows no box.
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
        // Marks the monitor as open, so that the refusal has one to close.
        f.monitor.shown = true;
        EXPECT_TRUE(f.Run([&] { EXPECT_EQ(f.Dlg().Poll().SysRptResult, 2); }));
        EXPECT_FALSE(f.monitor.shown);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1787"});
        EXPECT_EQ(f.prompt.Boxes()[0].caption, "error");
    }
    {
        // Short reports are counted; the fifth ends monitoring with its size.
        TLauncherAndPrinter f;
        // One byte less than the 16384 of a full report, which is enough to have it counted as
        // short and gives the size named in the box.
        f.Put(std::vector<uint8_t>(SYSRPT_SIZE - 1, 0));
        EXPECT_TRUE(f.Run([&] {
            // The poll at show is the first short report and these four ticks make five. The
            // window then closes from the event loop, so its going has to be waited for.
            for (int i = 0; i < 4 && f.Dlg().isVisible(); ++i)
                f.Dlg().SysRptGetTimerTimer();
            f.WaitFor([&] { return !f.Dlg().isVisible(); });
        }));
        EXPECT_EQ(f.sim.Requests("Sys.rpt"), 5);
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"size 16383"});
    }
}

}  // namespace PrinterMonitoringSimTest
