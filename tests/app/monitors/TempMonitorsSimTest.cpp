// The live monitors opened from the monitoring launcher while it polls the
// simulated printer: each shows the first report at once, redraws on its
// 3000 ms timer and closes with the launcher; the heater state monitor also
// opens from the monitoring-information page as a snapshot. The logging
// dialogs log the reports, stop with the launcher and take the setup's OK.
#include "app/monitors/LauncherSimFixture.h"

#include "mainform/MainLiveMonitors.h"
#include "monitor/MonitorMenu.h"
#include "monitors/AkTmpShiftMonitorDlg.h"
#include "monitors/HdTmpShiftMonitorDlg.h"
#include "monitors/HdVoltTempMonitorDlg.h"
#include "monitors/HeaterMonitorDlg.h"
#include "monitors/HeaterTmpShiftMonitorDlg.h"
#include "dialogs/LoggingSetupDlg.h"
#include "monitors/AkTmpShiftLoggingDlg.h"
#include "monitors/HdTmpShiftLogging1Dlg.h"
#include "monitors/HdTmpShiftLogging2Dlg.h"
#include "monitors/UvTmpShiftLoggingDlg.h"
#include "monitors/UvTmpShiftMonitorDlg.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "SysRptBuilder.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace TempMonitorsSimTest {

// One table row. Tag goes to ModelOffering to choose a model on which Button can be pressed. Text
// has to be a plain integer, because the tick check converts it and expects one more.
struct TMonitorCase {
    const char* Name;
    const char* Button;
    int Tag;
    std::function<TLiveMonitorDlg&(TMainLiveMonitors&)> Monitor;
    const char* Control;  // a value label or box and the text the report gives it
    const char* Text;
};

// Looks for a label first and a line edit second, so one table can name either kind. The name has
// to belong to one of the two, since the second lookup is used without a test.
QString ValueText(QWidget& monitor, const char* name)
{
    if (auto* label = monitor.findChild<QLabel*>(name))
        return label->text();
    return monitor.findChild<QLineEdit*>(name)->text();
}

// Searches in the same order as ValueText, so the text is written to the very widget that
// ValueText reads back.
void SetValueText(QWidget& monitor, const char* name, const QString& text)
{
    if (auto* label = monitor.findChild<QLabel*>(name))
        label->setText(text);
    else
        monitor.findChild<QLineEdit*>(name)->setText(text);
}

TEST(TempMonitorsSim, OpenFromTheLauncherShowTheReportAndCloseWithIt)
{
    // One report serves all the rows: each row reads its own field from it, and the UV LED's 52 is
    // read by two monitors, the UV LED one and the heater state one.
    TSysRptBuilder report(0);
    report.Set(SysRptLayout().head_temperature, 0, 33);
    report.Set(SysRptLayout().heater_controller.zone_readings[0].temperature, 0, 45);
    report.Set(SysRptLayout().airknife_temperature, 0, 180);
    report.Set(SysRptLayout().uv_led_temperature, 52);
    report.Set(SysRptLayout().head_unit_voltage, 0, 24);
    // The lambdas spell out the reference return type because a deduced one would be a plain
    // value, and a dialog, being a QObject, can't be copied.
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
        // An empty name means that no model was found for the tag. The assertion then leaves the
        // whole test, so later rows don't run either.
        const std::string model = ModelOffering(c.Tag);
        ASSERT_FALSE(model.empty()) << c.Name;
        TLauncherAndPrinter f(model);
        // The report is in place before the launcher runs, so the very first click already has 33,
        // 45, 180, 52 and 24 to show.
        f.Put(report.Bytes());
        // Taken outside the run because the checks after it need the same dialog, once the
        // launcher has closed.
        TLiveMonitorDlg& monitor = c.Monitor(f.menu->LiveMonitors());
        // An ASSERT inside this lambda leaves only the lambda. The checks below the run are still
        // made for the row.
        EXPECT_TRUE(f.Run([&] {
            ASSERT_TRUE(f.ClickEntry(c.Button)) << c.Name << " " << model;
            EXPECT_TRUE(monitor.isVisible()) << c.Name;
            EXPECT_TRUE(monitor.Timer1.isActive());
            EXPECT_EQ(monitor.Timer1.interval(), 3000);
            EXPECT_EQ(ValueText(monitor, c.Control).toStdString(), c.Text) << c.Name;
            // A second press raises the window without a new showing.
            SetValueText(monitor, c.Control, "x");
            EXPECT_TRUE(f.ClickEntry(c.Button));
            // The marker "x" is a text no report gives. Had the second press displayed the report
            // again, the value, such as 33, would have replaced it.
            EXPECT_EQ(ValueText(monitor, c.Control), "x");
            // The next report reaches the monitor at its tick.
            TSysRptBuilder next = report;
            // All five fields go up by one whatever the row is, so the check after the tick needs
            // no field of its own: "33" becomes "34", "180" becomes "181".
            next.Set(SysRptLayout().head_temperature, 0, 34);
            next.Set(SysRptLayout().heater_controller.zone_readings[0].temperature, 0, 46);
            next.Set(SysRptLayout().airknife_temperature, 0, 181);
            next.Set(SysRptLayout().uv_led_temperature, 53);
            next.Set(SysRptLayout().head_unit_voltage, 0, 25);
            f.Put(next.Bytes());
            // Counted before the poll, so that a higher count afterwards proves the launcher asked
            // the printer again and didn't reuse the old report.
            const int before = f.sim.Requests("Sys.rpt");
            f.Dlg().SysRptGetTimerTimer();
            EXPECT_GT(f.sim.Requests("Sys.rpt"), before);
            // The tick has to follow the poll: the monitor draws what the launcher last fetched.
            // Both timer handlers are called directly, which spares the test the 3000 ms wait.
            monitor.Timer1Timer();
            EXPECT_EQ(ValueText(monitor, c.Control).toStdString(), std::to_string(std::stoi(c.Text) + 1));
        })) << c.Name;
        EXPECT_FALSE(monitor.isVisible()) << c.Name;
        EXPECT_FALSE(monitor.Timer1.isActive()) << c.Name;
        // No message box came up at opening, redrawing or closing.
        EXPECT_TRUE(f.prompt.Boxes().empty()) << c.Name;
    }
}

TEST(TempMonitorsSim, HeaterStateMonitorOpensFromThePageAsASnapshot)
{
    TLauncherAndPrinter f;
    f.menu->Functions().MonitoringSourceFlag = 1;
    // The value is written straight into the form's data and the test puts no report of its own,
    // so 21 on the monitor shows that the page's data was used.
    f.form->MonitoringInfoData.uv_led_temperature = 21;
    THeaterMonitorDlg& monitor = f.menu->LiveMonitors().HeaterMonitor();
    f.OpenSnapshot("HeaterSysBitBtn", monitor, [&] { EXPECT_EQ(monitor.UV_Temp_Edit->text(), "21"); });
}

// A monitor or logging dialog is made at its first opening from the
// launcher, once, with its texts and the settings it reads in place.
TEST(TempMonitorsSim, DialogsAreMadeAtTheirFirstOpeningWithTextsAndSettings)
{
    // One row: the button to press, the accessor that must return the dialog made by it, and the
    // texts expected right after the first opening.
    struct TFirstOpening {
        const char* Name;
        const char* Button;
        int Tag;
        std::function<TLiveMonitorDlg&(TMainLiveMonitors&)> Dialog;
        std::vector<std::pair<const char*, const char*>> Texts;  // control ("" the caption), text
    };
    // The head monitor shows "0" because the report put below is built from zeros. The logging row
    // follows from the settings: 2 h at 30 s is 7200 / 30 = 240 plots.
    const TFirstOpening cases[] = {
        {"head monitor", "HdTmpShiftMonBitBtn", 4,
         [](TMainLiveMonitors& m) -> TLiveMonitorDlg& { return m.HdTmpShiftMonitor(); },
         {{"", "#934"}, {"CancelButton", "#1030"}, {"H1_Temp_ValueLabel", "0"}}},
        {"UV LED logging", "UvTmpShiftLogBitBtn", 11,
         [](TMainLiveMonitors& m) -> TLiveMonitorDlg& { return m.UvTmpShiftLogging(); },
         {{"", "#941"}, {"StartButton", "#1047"}, {"TimeLabel", "2h"}, {"ItvlLabel", "30sec"},
          {"CntLabel", "0 / 240plot"}}},
    };
    for (const TFirstOpening& c : cases) {
        TLauncherAndPrinter f(ModelOffering(c.Tag));
        TZUFIniFile& ini = *f.form->IniFile();
        // Set while the dialog doesn't exist yet, so the texts checked later prove that it reads
        // the settings by the time it is shown.
        ini.UTLTime = "2";
        ini.UTLInterval = "30";
        f.Put(TSysRptBuilder(0).Bytes());
        EXPECT_TRUE(f.Run([&] {
            // This count comes before the accessor is called, so the click alone can account for
            // the dialog found next.
            EXPECT_TRUE(f.Dlg().findChildren<TLiveMonitorDlg*>().isEmpty()) << c.Name;
            ASSERT_TRUE(f.ClickEntry(c.Button)) << c.Name;
            const QList<TLiveMonitorDlg*> made = f.Dlg().findChildren<TLiveMonitorDlg*>();
            // Stops here unless there is exactly one dialog, which also keeps front() below from
            // being called on an empty list.
            ASSERT_EQ(made.size(), 1) << c.Name;
            TLiveMonitorDlg& dlg = c.Dialog(f.menu->LiveMonitors());
            EXPECT_EQ(made.front(), &dlg) << c.Name;
            EXPECT_TRUE(dlg.isVisible()) << c.Name;
            for (const auto& [control, text] : c.Texts) {
                const auto* button = dlg.findChild<QAbstractButton*>(control);
                // The order matters: an empty name means the window title, then buttons are tried,
                // and only what is left goes to ValueText, which can't handle a button.
                const QString shown = !*control ? dlg.windowTitle() : button ? button->text() : ValueText(dlg, control);
                EXPECT_EQ(shown.toStdString(), text) << c.Name << " " << control;
            }
            // Opening it again shows the same dialog.
            dlg.close();
            ASSERT_TRUE(f.ClickEntry(c.Button)) << c.Name;
            // The lists hold pointers, so equality means the same object was shown again and no
            // second one was added.
            EXPECT_EQ(f.Dlg().findChildren<TLiveMonitorDlg*>(), made) << c.Name;
            EXPECT_TRUE(dlg.isVisible()) << c.Name;
        })) << c.Name;
    }
}

TEST(TempMonitorsSim, LoggingFromTheLauncherLogsTheReportsAndStopsWithIt)
{
    // One row of the logging test. Settings fills the ini entries of that dialog's kind, Reading
    // puts a value into the one report slot whose log is read, and File is the log of that slot.
    struct TLoggingCase {
        const char* Name;
        const char* Button;
        int Tag;
        bool ManyHeads;  // the head dialogs: a model of more than two heads
        std::function<TTempLoggingDlg&(TMainLiveMonitors&)> Dialog;
        std::function<void(TZUFIniFile&, const std::string&)> Settings;  // folder, 1 h, 60 s
        std::function<void(TSysRptBuilder&, int)> Reading;
        const char* File;
    };
    // Report slots count from 0 and log names from 1: slot 2 of the heads ends up in
    // Head_3_Tmp_Log.txt, slot 1 of the air knives in Airknife_2_Tmp_Log.txt.
    const TLoggingCase cases[] = {
        {"one or two heads", "HdTmpShiftLogBitBtn", 5, false,
         [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.HdTmpShiftLogging1(); },
         [](TZUFIniFile& ini, const std::string& folder) { ini.HTLFldPass = folder, ini.HTLTime = "1", ini.HTLInterval = "60"; },
         [](TSysRptBuilder& r, int v) { r.Set(SysRptLayout().head_temperature, 0, uint64_t(v)); }, "Head_1_Tmp_Log.txt"},
        {"three to twelve heads", "HdTmpShiftLogBitBtn", 5, true,
         [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.HdTmpShiftLogging2(); },
         [](TZUFIniFile& ini, const std::string& folder) { ini.HTLFldPass = folder, ini.HTLTime = "1", ini.HTLInterval = "60"; },
         [](TSysRptBuilder& r, int v) { r.Set(SysRptLayout().head_temperature, 2, uint64_t(v)); }, "Head_3_Tmp_Log.txt"},
        {"air knives", "AkTmpShiftLogBitBtn", 7, false,
         [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.AkTmpShiftLogging(); },
         [](TZUFIniFile& ini, const std::string& folder) { ini.ATLFldPass = folder, ini.ATLTime = "1", ini.ATLInterval = "60"; },
         [](TSysRptBuilder& r, int v) { r.Set(SysRptLayout().airknife_temperature, 1, uint64_t(v)); },
         "Airknife_2_Tmp_Log.txt"},
        {"UV LED", "UvTmpShiftLogBitBtn", 11, false,
         [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.UvTmpShiftLogging(); },
         [](TZUFIniFile& ini, const std::string& folder) { ini.UTLFldPass = folder, ini.UTLTime = "1", ini.UTLInterval = "60"; },
         [](TSysRptBuilder& r, int v) { r.Set(SysRptLayout().uv_led_temperature, uint64_t(v)); }, "UvLed_Tmp_Log.txt"},
    };
    for (const TLoggingCase& c : cases) {
        // The two head rows share button and tag 5, so the head count alone decides which dialog
        // opens. With ManyHeads set, 4 heads pass and 2 don't; for the other tags the count is
        // ignored.
        const std::string model = ModelOffering(c.Tag, [&](int heads) { return c.Tag != 5 || (heads > 2) == c.ManyHeads; });
        ASSERT_FALSE(model.empty()) << c.Name;
        TLauncherAndPrinter f(model);
        TTempDir logs;
        c.Settings(*f.form->IniFile(), logs.Path().string());
        TSysRptBuilder report(0);
        c.Reading(report, 52);
        f.Put(report.Bytes());
        TTempLoggingDlg& dlg = c.Dialog(f.menu->LiveMonitors());
        EXPECT_TRUE(f.Run([&] {
            ASSERT_TRUE(f.ClickEntry(c.Button)) << c.Name << " " << model;
            EXPECT_TRUE(dlg.isVisible()) << c.Name;
            // Unlike the monitors, a logging dialog opens idle: its timer waits for Start.
            EXPECT_FALSE(dlg.Timer1.isActive()) << c.Name;
            // 1 h at 60 s gives 3600 / 60 = 60 plots.
            EXPECT_EQ(dlg.CntLabel->text(), "0 / 60plot") << c.Name;
            // Queued before the click, because Start asks its question while click() is still
            // running.
            f.prompt.QueueAnswer(IDOK);
            dlg.StartButton->click();
            dlg.Timer1Timer();
            TSysRptBuilder next = report;
            // Overwrites the same slot, so the second tick logs 53 after the 52 of the first.
            c.Reading(next, 53);
            f.Put(next.Bytes());
            const int before = f.sim.Requests("Sys.rpt");
            f.Dlg().SysRptGetTimerTimer();
            EXPECT_GT(f.sim.Requests("Sys.rpt"), before);
            dlg.Timer1Timer();
            EXPECT_EQ(dlg.CntLabel->text(), "2 / 60plot") << c.Name;
        })) << c.Name;
        // Closing the launcher closes the dialog and stops the run without asking.
        EXPECT_FALSE(dlg.isVisible()) << c.Name;
        EXPECT_FALSE(dlg.Timer1.isActive()) << c.Name;
        EXPECT_TRUE(dlg.StartButton->isEnabled()) << c.Name;
        // Start's question is the only box. A question asked at closing would add a second text to
        // the list.
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1794"}) << c.Name;
        std::ifstream in(logs / c.File, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string log = text.str();
        // Guards the subtraction below: with fewer than 6 bytes it would wrap round and substr
        // would throw.
        ASSERT_GE(log.size(), 6u) << c.Name;
        // Only the tail is compared, as the two ticks have just added it: two digits and a line
        // end, twice, make 6 bytes.
        EXPECT_EQ(log.substr(log.size() - 6), "52\n53\n") << c.Name;
    }
}

TEST(TempMonitorsSim, LoggingSetupOkPreparesTheLoggingDialogOfItsMode)
{
    // One row: the setup mode, the kind of model, and the logging dialog that OK must prepare.
    // Head modes 0 and 1 lead to the same dialog on a model of one or two heads.
    struct TSetupCase {
        const char* Name;
        unsigned Mode;
        bool ManyHeads;
        std::function<TTempLoggingDlg&(TMainLiveMonitors&)> Dialog;
    };
    const TSetupCase cases[] = {
        {"head mode 0, two heads", 0, false, [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.HdTmpShiftLogging1(); }},
        {"head mode 1, two heads", 1, false, [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.HdTmpShiftLogging1(); }},
        {"head mode 0, many heads", 0, true, [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.HdTmpShiftLogging2(); }},
        {"air knives", 2, false, [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.AkTmpShiftLogging(); }},
        {"UV LED", 3, false, [](TMainLiveMonitors& m) -> TTempLoggingDlg& { return m.UvTmpShiftLogging(); }},
    };
    for (const TSetupCase& c : cases) {
        // Tag 5 is used for every row, the air knives and the UV LED included. The test for more
        // than 0 heads is needed because a model without heads would otherwise pass as one with
        // few.
        const std::string model = ModelOffering(5, [&](int heads) { return (heads > 2) == c.ManyHeads && heads > 0; });
        ASSERT_FALSE(model.empty()) << c.Name;
        TLauncherAndPrinter f(model);
        TTempDir logs;
        TMainLiveMonitors& monitors = f.menu->LiveMonitors();
        TTempLoggingDlg& dlg = c.Dialog(monitors);
        // The dialog's menu opens the setup in its mode; OK prepares it.
        TLoggingSetupDlg* setup = f.form->LoggingSetupDialog();
        ASSERT_TRUE(setup);
        // 99 is none of the modes in the table, so the check in the timer's lambda fails if the
        // menu opens the setup without setting its mode.
        setup->LoggingMode = 99;
        // Scheduled before the setup opens, because exec() doesn't return until the dialog is
        // done. The zero timer fires inside the dialog's own event loop, fills in the fields and
        // presses OK. The captured locals are still alive then.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(setup->LoggingMode, c.Mode) << c.Name;
            setup->findChild<QLineEdit*>("LogDataSaveDirPathEdit")->setText(QString::fromStdString(logs.Path().string()));
            setup->findChild<QLineEdit*>("SetLoggingTimeEdit")->setText("3");
            setup->findChild<QComboBox*>("SelectLoggingItvlComboBox")->setCurrentText("10");
            setup->OkButtonClick();
        });
        // The dialog's menu can only offer the dialog's own mode. For a row with another mode, the
        // mode is set by hand and the setup is run directly.
        if (c.Mode == dlg.SetupMode())
            dlg.LoggingSetupMenu->trigger();
        else {
            setup->LoggingMode = c.Mode;
            setup->exec();
        }
        // 3 h at 10 s gives 10800 / 10 = 1080 plots. These texts change without Start being
        // pressed.
        EXPECT_EQ(dlg.CntLabel->text(), "0 / 1080plot") << c.Name;
        EXPECT_EQ(dlg.TimeLabel->text(), "3h") << c.Name;
        EXPECT_EQ(dlg.ItvlLabel->text(), "10sec") << c.Name;
    }
}

}  // namespace TempMonitorsSimTest
