// The live monitors opened from the monitoring launcher while it polls the
// simulated printer: each shows the first report at once, redraws on its
// 3000 ms timer and closes with the launcher; the heater state monitor also
// opens from the monitoring-information page as a snapshot.
#include "app/monitors/LauncherSimFixture.h"

#include "mainform/MainLiveMonitors.h"
#include "monitor/MonitorMenu.h"
#include "monitors/AkTmpShiftMonitorDlg.h"
#include "monitors/HdTmpShiftMonitorDlg.h"
#include "monitors/HdVoltTempMonitorDlg.h"
#include "monitors/HeaterMonitorDlg.h"
#include "monitors/HeaterTmpShiftMonitorDlg.h"
#include "monitors/UvTmpShiftLoggingDlg.h"
#include "monitors/UvTmpShiftMonitorDlg.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/SysRptBuilder.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct TMonitorCase {
    const char* Name;
    const char* Button;
    int Tag;
    std::function<TLiveMonitorDlg&(TMainLiveMonitors&)> Monitor;
    const char* Control;  // a value label or box and the text the report gives it
    const char* Text;
};

QString ValueText(QWidget& monitor, const char* name)
{
    if (auto* label = monitor.findChild<QLabel*>(name))
        return label->text();
    return monitor.findChild<QLineEdit*>(name)->text();
}

void SetValueText(QWidget& monitor, const char* name, const QString& text)
{
    if (auto* label = monitor.findChild<QLabel*>(name))
        label->setText(text);
    else
        monitor.findChild<QLineEdit*>(name)->setText(text);
}

TEST(TempMonitorsSim, OpenFromTheLauncherShowTheReportAndCloseWithIt)
{
    TSysRptBuilder report(0);
    report.Set(SysRptLayout().head_temperature, 0, 33);
    report.Set(SysRptLayout().heater_controller.zone_readings[0].temperature, 0, 45);
    report.Set(SysRptLayout().airknife_temperature, 0, 180);
    report.Set(SysRptLayout().uv_led_temperature, 52);
    report.Set(SysRptLayout().head_unit_voltage, 0, 24);
    const std::vector<TMonitorCase> cases = {
        {"head", "HdTmpShiftMonBitBtn", 4, [](TMainLiveMonitors& m) -> TLiveMonitorDlg& { return m.HdTmpShiftMonitor(); },
         "H1_Temp_ValueLabel", "33"},
        {"heater", "HtTmpShiftMonBitBtn", 12,
         [](TMainLiveMonitors& m) -> TLiveMonitorDlg& { return m.HeaterTmpShiftMonitor(); }, "Pre_Tmst1_ValLabel", "45"},
        {"air knife", "AkTmpShiftMonBitBtn", 6,
         [](TMainLiveMonitors& m) -> TLiveMonitorDlg& { return m.AkTmpShiftMonitor(); }, "AK1_Temp_ValLabel", "180"},
        {"UV LED", "UvTmpShiftMonBitBtn", 10,
         [](TMainLiveMonitors& m) -> TLiveMonitorDlg& { return m.UvTmpShiftMonitor(); }, "UV_Temp_ValLabel", "52"},
        {"heater state", "HeaterMonBitBtn", 2,
         [](TMainLiveMonitors& m) -> TLiveMonitorDlg& { return m.HeaterMonitor(); }, "UV_Temp_Edit", "52"},
        {"head voltage", "HdVoltTempMonBitBtn", 3,
         [](TMainLiveMonitors& m) -> TLiveMonitorDlg& { return m.HdVoltTempMonitor(); }, "H1_HdVolt_Edit", "24"},
    };
    for (const TMonitorCase& c : cases) {
        const std::string model = ModelOffering(c.Tag);
        ASSERT_FALSE(model.empty()) << c.Name;
        TLauncherAndPrinter f(model);
        f.Put(report.Bytes());
        TLiveMonitorDlg& monitor = c.Monitor(f.menu->LiveMonitors());
        EXPECT_TRUE(f.Run([&] {
            auto* button = f.Dlg().findChild<QPushButton*>(c.Button);
            ASSERT_TRUE(button && button->isVisibleTo(&f.Dlg())) << c.Name << " " << model;
            button->click();
            EXPECT_TRUE(monitor.isVisible()) << c.Name;
            EXPECT_TRUE(monitor.Timer1.isActive());
            EXPECT_EQ(monitor.Timer1.interval(), 3000);
            EXPECT_EQ(ValueText(monitor, c.Control).toStdString(), c.Text) << c.Name;
            // A second press raises the window without a new showing.
            SetValueText(monitor, c.Control, "x");
            button->click();
            EXPECT_EQ(ValueText(monitor, c.Control), "x");
            // The next report reaches the monitor at its tick.
            TSysRptBuilder next = report;
            next.Set(SysRptLayout().head_temperature, 0, 34);
            next.Set(SysRptLayout().heater_controller.zone_readings[0].temperature, 0, 46);
            next.Set(SysRptLayout().airknife_temperature, 0, 181);
            next.Set(SysRptLayout().uv_led_temperature, 53);
            next.Set(SysRptLayout().head_unit_voltage, 0, 25);
            f.Put(next.Bytes());
            const int before = f.sim.Requests("Sys.rpt");
            f.Dlg().SysRptGetTimerTimer();
            EXPECT_GT(f.sim.Requests("Sys.rpt"), before);
            monitor.Timer1Timer();
            EXPECT_EQ(ValueText(monitor, c.Control).toStdString(), std::to_string(std::stoi(c.Text) + 1));
        })) << c.Name;
        EXPECT_FALSE(monitor.isVisible()) << c.Name;
        EXPECT_FALSE(monitor.Timer1.isActive()) << c.Name;
        EXPECT_TRUE(f.prompt.Boxes().empty()) << c.Name;
    }
}

TEST(TempMonitorsSim, HeaterStateMonitorOpensFromThePageAsASnapshot)
{
    TLauncherAndPrinter f;
    f.menu->Functions().MonitoringSourceFlag = 1;
    f.form->MonitoringInfoData.uv_led_temperature = 21;
    THeaterMonitorDlg& monitor = f.menu->LiveMonitors().HeaterMonitor();
    auto* button = f.form->findChild<QPushButton*>("HeaterSysBitBtn");
    ASSERT_TRUE(button);
    button->setEnabled(true);  // as the page does once it holds a record
    bool checked = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(monitor.isVisible());
        EXPECT_FALSE(monitor.Timer1.isActive());
        EXPECT_EQ(monitor.UV_Temp_Edit->text(), "21");
        EXPECT_EQ(f.menu->Functions().MonitoringSourceFlag, 0);
        checked = true;
        monitor.CancelBtn->click();
    });
    button->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(monitor.isVisible());
}

}  // namespace

TEST(TempMonitorsSim, UvLoggingFromTheLauncherLogsTheReportsAndStopsWithIt)
{
    TSysRptBuilder report(0);
    report.Set(SysRptLayout().uv_led_temperature, 52);
    const std::string model = ModelOffering(11);
    ASSERT_FALSE(model.empty());
    TLauncherAndPrinter f(model);
    TTempDir logs;
    TZUFIniFile& ini = *f.form->IniFile();
    ini.UTLFldPass = logs.Path().string();
    ini.UTLTime = "1";
    ini.UTLInterval = "60";
    f.Put(report.Bytes());
    TUvTmpShiftLoggingDlg& dlg = f.menu->LiveMonitors().UvTmpShiftLogging();
    EXPECT_TRUE(f.Run([&] {
        auto* button = f.Dlg().findChild<QPushButton*>("UvTmpShiftLogBitBtn");
        ASSERT_TRUE(button && button->isVisibleTo(&f.Dlg())) << model;
        button->click();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_FALSE(dlg.Timer1.isActive());
        EXPECT_EQ(dlg.CntLabel->text(), "0 / 60plot");
        f.prompt.QueueAnswer(IDOK);
        dlg.StartButton->click();
        dlg.Timer1Timer();
        TSysRptBuilder next = report;
        next.Set(SysRptLayout().uv_led_temperature, 53);
        f.Put(next.Bytes());
        const int before = f.sim.Requests("Sys.rpt");
        f.Dlg().SysRptGetTimerTimer();
        EXPECT_GT(f.sim.Requests("Sys.rpt"), before);
        dlg.Timer1Timer();
        EXPECT_EQ(dlg.CntLabel->text(), "2 / 60plot");
    }));
    // Closing the launcher closes the dialog and stops the run without asking.
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1.isActive());
    EXPECT_TRUE(dlg.StartButton->isEnabled());
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1794"});
    std::ifstream in(logs / "UvLed_Tmp_Log.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log.substr(log.size() - 6), "52\n53\n");
}
