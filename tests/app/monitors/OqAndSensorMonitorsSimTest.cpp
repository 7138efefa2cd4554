// The OQ-series ink-system monitor and the sensor monitor opened from the
// monitoring launcher while it polls the simulated printer, and the sensor
// monitor opened from the monitoring-information page as a snapshot.
#include "app/monitors/LauncherSimFixture.h"

#include "mainform/MainLiveMonitors.h"
#include "monitors/OqInkSysMonitorDlg.h"
#include "monitors/SensorMonitorDlg.h"
#include "SysRptBuilder.h"

#include <QLineEdit>
#include <QPushButton>

namespace OqAndSensorMonitorsSimTest {

TEST(OqAndSensorMonitorsSim, OqMonitorOpensFromTheInkSystemEntryOfTheOqSeries)
{
    TSysRptBuilder report(0);
    report.Set(SysRptLayout().ink_pump_flag, 0, 1);
    report.Set(SysRptLayout().negative_pressure, 0, 0xE7);
    TLauncherAndPrinter f("OQ-8368ZR");
    f.Put(report.Bytes());
    TOqInkSysMonitorDlg& monitor = f.menu->LiveMonitors().OqInkSysMonitor();
    EXPECT_TRUE(f.Run([&] {
        ASSERT_TRUE(f.ClickEntry("InkSysMonBitBtn"));
        EXPECT_TRUE(monitor.isVisible());
        EXPECT_FALSE(f.monitor.shown);  // not the other ink-system monitor
        EXPECT_TRUE(monitor.Timer1.isActive());
        EXPECT_EQ(monitor.width(), 450);  // six units
        EXPECT_EQ(monitor.PumpLabels[0]->text(), "ON");
        EXPECT_EQ(monitor.NegPressEdit->text(), "-2.5");
        TSysRptBuilder next = report;
        next.Set(SysRptLayout().ink_pump_flag, 0, 0);
        f.Put(next.Bytes());
        f.Dlg().SysRptGetTimerTimer();
        monitor.Timer1Timer();
        EXPECT_EQ(monitor.PumpLabels[0]->text(), "OFF");
    }));
    EXPECT_FALSE(monitor.isVisible());
    EXPECT_FALSE(monitor.Timer1.isActive());
    EXPECT_TRUE(f.prompt.Boxes().empty());
}

TEST(OqAndSensorMonitorsSim, SensorMonitorOpensFromTheLauncher)
{
    const std::string model = ModelOffering(9);
    ASSERT_FALSE(model.empty());
    TSysRptBuilder report(0);
    report.Set(SysRptLayout().cover_open_flag, 1);
    TLauncherAndPrinter f(model);
    f.Put(report.Bytes());
    TSensorMonitorDlg& monitor = f.menu->LiveMonitors().SensorMonitor();
    EXPECT_TRUE(f.Run([&] {
        ASSERT_TRUE(f.ClickEntry("SensorMonBitBtn")) << model;
        EXPECT_TRUE(monitor.isVisible());
        EXPECT_TRUE(monitor.Timer1.isActive());
        EXPECT_EQ(monitor.BarLabels[0]->text(), "Open");
        TSysRptBuilder next = report;
        next.Set(SysRptLayout().cover_open_flag, 0);
        f.Put(next.Bytes());
        f.Dlg().SysRptGetTimerTimer();
        monitor.Timer1Timer();
        EXPECT_EQ(monitor.BarLabels[0]->text(), "Close");
    }));
    EXPECT_FALSE(monitor.isVisible());
    EXPECT_FALSE(monitor.Timer1.isActive());
}

TEST(OqAndSensorMonitorsSim, SensorMonitorOpensFromThePageAsASnapshot)
{
    TLauncherAndPrinter f;
    f.menu->Functions().MonitoringSourceFlag = 1;
    f.form->MonitoringInfoData.pf_origin_sensor_flag = 1;
    f.menu->PrinterMonitoringDialog().MonitoringData().pf_origin_sensor_flag = 0;
    f.menu->PrinterMonitoringDialog().MonitorModelName = "KX-7526K";  // all four bars
    TSensorMonitorDlg& monitor = f.menu->LiveMonitors().SensorMonitor();
    f.OpenSnapshot("SensorBitBtn", monitor, [&] {
        EXPECT_TRUE(monitor.isModal());
        EXPECT_EQ(monitor.BarLabels[3]->text(), "On");
    });
}

}  // namespace OqAndSensorMonitorsSimTest
