// The heater temperature logging and the air-knife difference logging opened
// from the monitoring launcher while it polls the simulated printer: the
// logging setup dialog's heater mode prepares the open heater dialog, both
// log what the reports carry into files named after the linked printer, and
// both stop when the launcher closes.
#include "app/monitors/LauncherSimFixture.h"

#include "dialogs/LoggingSetupDlg.h"
#include "mainform/MainLiveMonitors.h"
#include "monitors/AkLRTmpDiffLoggingDlg.h"
#include "monitors/HeaterTmpShiftLoggingDlg.h"
#include "settings/ZufIniFile.h"
#include "SysRptBuilder.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace HeaterAndDiffLoggingSimTest {

TEST(HeaterAndDiffLoggingSim, HeaterLoggingTakesTheSetupAndLogsTheReports)
{
    const std::string model = ModelOffering(13);
    ASSERT_FALSE(model.empty());
    TLauncherAndPrinter f(model);
    TTempDir logs;
    TZUFIniFile& ini = *f.form->IniFile();
    // Folder, time and interval are set before the entry is clicked, because the dialog shows them
    // on opening: one hour at 60 seconds is 3600 / 60 = 60 plots.
    ini.HtTLFldPath = logs.Path().string();
    ini.HtTLTime = "1";
    ini.HtTLInterval = "60";
    TSysRptBuilder report(0);
    // Zones 0, 1 and 3 get distinct temperatures, from 30 for the first reading of zone 0 to 30 +
    // 3 * 4 + 3 = 45 for the last of zone 3. Zone 2 is not set.
    for (size_t zone : {0u, 1u, 3u})
        for (size_t n = 0; n < 4; ++n)
            report.Set(SysRptLayout().heater_controller.zone_readings[zone].temperature, n, 30 + zone * 4 + n);
    f.Put(report.Bytes());
    THeaterTmpShiftLoggingDlg& dlg = f.menu->LiveMonitors().HeaterTmpShiftLogging();
    // A fixed clock makes the file name predictable: year 2026, month 3, day 7, 09:05 becomes
    // 202603070905. The third number is the weekday and is not part of the name.
    dlg.Clock = [] { return TSystemTime{2026, 3, 0, 7, 9, 5, 0, 0}; };
    EXPECT_TRUE(f.Run([&] {
        ASSERT_TRUE(f.ClickEntry("HtTmpShiftLogBitBtn"));
        EXPECT_TRUE(dlg.isVisible());
        // Opening the dialog does not log yet; the timer waits for the Start button.
        EXPECT_FALSE(dlg.Timer1.isActive());
        EXPECT_EQ(dlg.CntLabel->text(), "0 / 60plot");
        // The setup dialog's OK in the heater mode prepares the open dialog.
        TLoggingSetupDlg* setup = f.form->LoggingSetupDialog();
        // The mode is set before the setup dialog is shown, since it decides which logging dialog
        // the OK button prepares.
        setup->LoggingMode = 4;
        setup->show();
        setup->findChild<QLineEdit*>("LogDataSaveDirPathEdit")->setText(QString::fromStdString(logs.Path().string()));
        setup->findChild<QLineEdit*>("SetLoggingTimeEdit")->setText("3");
        setup->findChild<QComboBox*>("SelectLoggingItvlComboBox")->setCurrentText("10");
        setup->OkButtonClick();
        EXPECT_EQ(ini.HtTLTime, "3");
        // Three hours at 10 seconds are 10800 / 10 = 1080 plots, so the open dialog has taken over
        // both new values.
        EXPECT_EQ(dlg.CntLabel->text(), "0 / 1080plot");
        EXPECT_EQ(dlg.TimeLabel->text(), "3h");
        EXPECT_EQ(dlg.ItvlLabel->text(), "10sec");
        // Start asks for confirmation, so the answer has to be queued before the click.
        f.prompt.QueueAnswer(IDOK);
        dlg.StartButton->click();
        // The interval is in milliseconds, so 10 seconds become 10000.
        EXPECT_EQ(dlg.Timer1.interval(), 10000);
        dlg.Timer1Timer();
        EXPECT_EQ(dlg.CntLabel->text(), "1 / 1080plot");
    }));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1.isActive());
    // The name joins the linked printer's serial with the fixed clock's time. The log is read
    // after the launcher has closed, when logging has stopped.
    const std::string log = ReadText(logs / ("WYK_Heater_Tmp_Log_QX1234_202603070905.csv"));
    EXPECT_NE(log.find("\nシリアル番号,QX1234\n"), std::string::npos);
    EXPECT_NE(log.find("\nプリンタ機種名," + model + "\n"), std::string::npos);
    // Lines are numbered up to the plot total, so the newest one is 1080 even after a single tick.
    EXPECT_NE(log.find("\n1080,"), std::string::npos);  // the newest line carries the report
}

TEST(HeaterAndDiffLoggingSim, DiffLoggingLogsTheKnivesOfTheReports)
{
    const std::string model = ModelOffering(8);
    ASSERT_FALSE(model.empty());
    TLauncherAndPrinter f(model);
    TTempDir logs;
    f.form->IniFile()->ATLFldPass = logs.Path().string();
    TSysRptBuilder report(0);
    // Index 0 is the left knife and index 1 the right: 195 - 191 = 4, which is judged "OK".
    report.Set(SysRptLayout().airknife_temperature, 0, 195);
    report.Set(SysRptLayout().airknife_temperature, 1, 191);
    f.Put(report.Bytes());
    TAkLRTmpDiffLoggingDlg& dlg = f.menu->LiveMonitors().AkLRTmpDiffLogging();
    EXPECT_TRUE(f.Run([&] {
        ASSERT_TRUE(f.ClickEntry("AkLRTmpDifLogBitBtn"));
        EXPECT_TRUE(dlg.isVisible());
        f.prompt.QueueAnswer(IDOK);
        dlg.StartButton->click();
        for (int tick = 1; tick <= 5; ++tick)
            dlg.Timer1Timer();
        EXPECT_EQ(dlg.Akf_DiffTmp_Edit->text(), "4");
        EXPECT_EQ(dlg.Judge_Label->text(), "OK");
    }));
    // Nothing in the steps stops the logging, so the timer can only have been stopped by the
    // launcher's closing.
    EXPECT_FALSE(dlg.Timer1.isActive());
    // The serial is padded on the left to ten characters, hence the four spaces before the six of
    // QX1234.
    const std::string log = ReadText(logs / "    QX1234_Airknife_LR_TmpDiff_Log.txt");
    EXPECT_NE(log.find(" 60:   195   191     4    OK\n"), std::string::npos) << log;
}

}  // namespace HeaterAndDiffLoggingSimTest
