// The ink-system monitors opened from the monitoring launcher while it polls
// the simulated printer (the paired sub-tank one for its model), and from
// the monitoring-information page as snapshots.
#include "app/monitors/LauncherSimFixture.h"

#include "common/Panel.h"
#include "mainform/MainLiveMonitors.h"
#include "monitors/InkSysMonitorDlg.h"
#include "monitors/SthInkSysMonitorDlg.h"
#include "SysRptBuilder.h"

#include <QPushButton>

namespace InkSysMonitorsSimTest {

struct TInkSysCase {
    const char* Model;
    bool Paired;
};

TInkSysMonitorBase& MonitorOf(TMainLiveMonitors& m, bool paired)
{
    if (paired)
        return m.SthInkSysMonitor();
    return m.InkSysMonitor();
}

TEST(InkSysMonitorsSim, OpenFromTheLauncherFollowTheReportAndCloseWithIt)
{
    TSysRptBuilder report(0);
    report.Set(SysRptLayout().head_temperature, 0, 33);
    for (const TInkSysCase& c : {TInkSysCase{"IWL-7563CG", false}, TInkSysCase{"IWL-7593CG-FV", true}}) {
        TLauncherAndPrinter f(c.Model);
        TMainLiveMonitors& monitors = f.menu->LiveMonitors();
        // The fixture stands a stand-in for the plain monitor; the real one here.
        f.Dlg().RegisterMonitor(TMonitorDialog::InkSys, &monitors.InkSysMonitor());
        TInkSysMonitorBase& monitor = MonitorOf(monitors, c.Paired);
        TInkSysMonitorBase& other = MonitorOf(monitors, !c.Paired);
        f.Put(report.Bytes());
        EXPECT_TRUE(f.Run([&] {
            ASSERT_TRUE(f.ClickEntry("InkSysMonBitBtn")) << c.Model;
            EXPECT_TRUE(monitor.isVisible()) << c.Model;
            EXPECT_FALSE(other.isVisible()) << c.Model;
            EXPECT_TRUE(monitor.Timer1.isActive());
            EXPECT_EQ(monitor.HdTempCLabels[0]->text(), "33");
            EXPECT_TRUE(monitor.UnitPanels[0]->isVisibleTo(&monitor));
            TSysRptBuilder next = report;
            next.Set(SysRptLayout().head_temperature, 0, 34);
            f.Put(next.Bytes());
            const int before = f.sim.Requests("Sys.rpt");
            f.Dlg().SysRptGetTimerTimer();
            EXPECT_GT(f.sim.Requests("Sys.rpt"), before);
            monitor.Timer1Timer();
            EXPECT_EQ(monitor.HdTempCLabels[0]->text(), "34");
        })) << c.Model;
        EXPECT_FALSE(monitor.isVisible()) << c.Model;
        EXPECT_FALSE(monitor.Timer1.isActive()) << c.Model;
        EXPECT_TRUE(f.prompt.Boxes().empty()) << c.Model;
    }
}

TEST(InkSysMonitorsSim, OpenFromThePageAsSnapshots)
{
    for (const TInkSysCase& c : {TInkSysCase{"IWL-7563CG", false}, TInkSysCase{"IWL-7593CG-FV", true}}) {
        TLauncherAndPrinter f(c.Model);
        f.menu->Functions().MonitoringSourceFlag = 1;
        f.Dlg().MonitorModelName = c.Model;
        f.form->MonitoringInfoData.head_temperature[0] = 21;
        TInkSysMonitorBase& monitor = MonitorOf(f.menu->LiveMonitors(), c.Paired);
        SCOPED_TRACE(c.Model);
        f.OpenSnapshot("InkSysBitBtn", monitor, [&] { EXPECT_EQ(monitor.HdTempCLabels[0]->text(), "21"); });
    }
}

}  // namespace InkSysMonitorsSimTest
