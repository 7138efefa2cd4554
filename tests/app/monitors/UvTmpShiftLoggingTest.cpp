// The UV LED temperature logging dialog on a fake host: a short run from a
// live record that changes between ticks (exact log file, counter, end box,
// idle again), Start's refusals, the Stop and Close confirmations both ways,
// closing by the title bar, the setup dialog's OK while idle, and a folder
// that disappears during a run and comes back.
#include "app/monitors/FakeMonitorHost.h"

#include "monitor/SysRptBinaryData.h"
#include "monitors/TrendChart.h"
#include "monitors/UvTmpShiftLoggingDlg.h"
#include "support/TempDir.h"

#include <QAction>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace UvTmpShiftLoggingTest {

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TUvLogging {
    TUvLogging()
    {
        host.ini.UTLFldPass = dir.Path().string();
        host.ini.UTLTime = "1";
        host.ini.UTLInterval = "60";  // 60 plots
        dlg.Clock = [this] {
            TSystemTime t;
            t.year = 2026;
            t.month = 3;
            t.day = 7;
            t.hour = 9;
            t.minute = minute++;
            return t;
        };
    }
    // Shows the dialog and starts a run answered with OK.
    void Start()
    {
        dlg.ShowOrRaise(QString());
        host.prompt.QueueAnswer(IDOK);
        dlg.StartButton->click();
    }
    void Tick(int32_t reading)
    {
        host.live->uv_led_temperature = reading;
        dlg.Timer1Timer();
    }
    std::filesystem::path Log() const { return dir / "UvLed_Tmp_Log.txt"; }

    TFakeMonitorHost host;
    TTempDir dir;
    uint16_t minute = 0;
    TUvTmpShiftLoggingDlg dlg{host};
};

TEST(UvTmpShiftLogging, RunOfSixtyPlotsWritesTheLogAndEndsAtTickSixtyOne)
{
    TUvLogging t;
    t.dlg.ShowOrRaise(QString());
    EXPECT_EQ(t.dlg.CntLabel->text(), "0 / 60plot");
    EXPECT_EQ(t.dlg.TimeLabel->text(), "1h");
    EXPECT_EQ(t.dlg.ItvlLabel->text(), "60sec");
    EXPECT_EQ(t.dlg.DateLabel->text(), "-");
    EXPECT_FALSE(t.dlg.Timer1.isActive());  // the launcher's showing starts nothing

    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{"#1794"});
    EXPECT_TRUE(t.dlg.Timer1.isActive());
    EXPECT_EQ(t.dlg.Timer1.interval(), 60000);
    EXPECT_FALSE(t.dlg.StartButton->isEnabled());
    EXPECT_TRUE(t.dlg.StopButton->isEnabled());
    EXPECT_FALSE(t.dlg.LoggingSetupMenu->isEnabled());
    EXPECT_EQ(t.dlg.DateLabel->text(), "2026/03/07 09:00");

    // Readings 1..60, then -1 (no data) and 130 (above the axis) at the end.
    for (int i = 1; i <= 58; ++i)
        t.Tick(i);
    t.Tick(-1);
    t.Tick(130);
    EXPECT_EQ(t.dlg.CntLabel->text(), "60 / 60plot");
    EXPECT_TRUE(t.dlg.Timer1.isActive());
    t.host.prompt.Clear();
    t.Tick(7);  // tick 61 still samples and writes, then ends the run
    EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{"#1791"});
    EXPECT_EQ(t.host.prompt.Boxes()[0].caption, "#941");
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    EXPECT_TRUE(t.dlg.StartButton->isEnabled());
    EXPECT_FALSE(t.dlg.StopButton->isEnabled());
    EXPECT_TRUE(t.dlg.Cycle().Buffers().empty());
    EXPECT_EQ(t.dlg.CntLabel->text(), "60 / 60plot");

    std::string expected = "\xEF\xBB\xBF*****************************\n"
                           "* UV LED temp. logging data *\n"
                           "*****************************\n"
                           "Start date   :2026/03/07 09:00\n"
                           "Last update  :2026/03/07 09:61\n"
                           "Plot count   :60\n"
                           "Time         :1h\n"
                           "Interval     :60sec\n"
                           "\n--- Logging data ---\n";
    for (int i = 2; i <= 58; ++i)
        expected += std::to_string(i) + "\n";
    expected += "-1\n130\n7\n";
    EXPECT_EQ(ReadText(t.Log()), expected);

    const auto points = t.dlg.UV_Temp_Log_Chart->Series(0)->points();
    ASSERT_EQ(points.size(), 60);
    EXPECT_EQ(points[57].y(), -1.0);
    EXPECT_EQ(points[58].y(), 130.0);
    EXPECT_EQ(points[59].x(), 59.0);

    // A new run: zero buffers, a new start date, the counter from 0; the old
    // counter text stays until the first tick.
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    EXPECT_EQ(t.dlg.CntLabel->text(), "60 / 60plot");
    t.Tick(5);
    EXPECT_EQ(t.dlg.CntLabel->text(), "1 / 60plot");
    const std::string log = ReadText(t.Log());
    EXPECT_NE(log.find("Start date   :2026/03/07 09:62\n"), std::string::npos);
    EXPECT_NE(log.find("--- Logging data ---\n0\n0\n"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 4), "0\n5\n");
}

TEST(UvTmpShiftLogging, StartRefusesWithoutAFolderOrWithBadSettings)
{
    struct TCase {
        const char* name;
        bool folderSet;
        bool folderExists;
        const char* hours;
        const char* interval;
        const char* box;
    };
    const TCase cases[] = {
        {"no folder", false, true, "1", "60", "#1792"},
        {"missing folder", true, false, "1", "60", "#1793"},
        {"never stored settings still need a folder", false, true, "", "", "#1792"},
        {"hours past 24", true, true, "25", "60", "#2032"},
        {"interval not offered", true, true, "1", "7", "#2032"},
        {"interval of zero", true, true, "1", "0", "#2032"},
        {"hours not a number", true, true, "x", "60", "#2032"},
    };
    for (const TCase& c : cases) {
        TUvLogging t;
        t.host.ini.UTLFldPass = !c.folderSet ? "" : c.folderExists ? t.dir.Path().string() : (t.dir / "gone").string();
        t.host.ini.UTLTime = c.hours;
        t.host.ini.UTLInterval = c.interval;
        t.dlg.ShowOrRaise(QString());
        t.dlg.StartButton->click();
        EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{c.box}) << c.name;
        EXPECT_FALSE(t.dlg.Timer1.isActive()) << c.name;
        EXPECT_TRUE(t.dlg.StartButton->isEnabled()) << c.name;
    }
    // Settings never stored: 1 h at 10 s.
    TUvLogging t;
    t.host.ini.UTLTime.clear();
    t.host.ini.UTLInterval.clear();
    t.dlg.ShowOrRaise(QString());
    EXPECT_EQ(t.dlg.CntLabel->text(), "0 / 360plot");
    EXPECT_EQ(t.dlg.TimeLabel->text(), "1h");
    EXPECT_EQ(t.dlg.ItvlLabel->text(), "10sec");
    // Start's confirmation answered Cancel starts nothing.
    t.host.prompt.QueueAnswer(IDCANCEL);
    t.dlg.StartButton->click();
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    EXPECT_FALSE(std::filesystem::exists(t.Log()));
}

TEST(UvTmpShiftLogging, StopAndCloseAskWhileLoggingTheTitleBarDoesNot)
{
    TUvLogging t;
    t.Start();
    t.Tick(40);
    // Cancel keeps logging, for Stop and for Close alike.
    t.host.prompt.QueueAnswer(IDCANCEL);
    t.dlg.StopButton->click();
    t.host.prompt.QueueAnswer(IDCANCEL);
    t.dlg.CancelButton->click();
    EXPECT_TRUE(t.dlg.Timer1.isActive());
    EXPECT_TRUE(t.dlg.isVisible());
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StopButton->click();
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    EXPECT_TRUE(t.dlg.Cycle().Buffers().empty());
    EXPECT_EQ(t.host.prompt.Texts(), (std::vector<std::string>{"#1794", "#1795", "#1796", "#1795"}));

    t.host.prompt.Clear();
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.CancelButton->click();
    EXPECT_FALSE(t.dlg.isVisible());
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    EXPECT_EQ(t.host.prompt.Texts(), (std::vector<std::string>{"#1794", "#1796"}));

    // The title bar (or the launcher closing its monitors) stops without asking;
    // the log keeps the last tick's content.
    t.Start();
    t.Tick(33);
    const std::string before = ReadText(t.Log());
    t.host.prompt.Clear();
    t.dlg.CloseMonitor();
    EXPECT_FALSE(t.dlg.IsShown());
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    EXPECT_TRUE(t.host.prompt.Texts().empty());
    EXPECT_EQ(ReadText(t.Log()), before);
}

TEST(UvTmpShiftLogging, SetupConfirmedWhileIdleAppliesAtOnceAndToTheNextStart)
{
    TUvLogging t;
    t.dlg.ShowOrRaise(QString());
    t.host.ini.UTLTime = "3";
    t.host.ini.UTLInterval = "10";
    t.dlg.PrepareLogging();
    EXPECT_EQ(t.dlg.CntLabel->text(), "0 / 1080plot");
    EXPECT_EQ(t.dlg.TimeLabel->text(), "3h");
    EXPECT_EQ(t.dlg.ItvlLabel->text(), "10sec");
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    EXPECT_EQ(t.dlg.Cycle().PlotCount(), 1080);
    EXPECT_EQ(t.dlg.Timer1.interval(), 10000);
    // The menu reaches the setup dialog in the UV mode.
    t.dlg.StopLogging();
    unsigned mode = 99;
    t.dlg.OnLoggingSetup = [&](unsigned m) { mode = m; };
    t.dlg.LoggingSetupMenu->trigger();
    EXPECT_EQ(mode, 3u);
}

TEST(UvTmpShiftLogging, FolderLostDuringARunWarnsOnceAndWritesAgainWhenBack)
{
    TUvLogging t;
    t.Start();
    t.Tick(10);
    t.host.prompt.Clear();
    std::filesystem::remove_all(t.dir.Path());
    t.Tick(11);
    t.Tick(12);
    ASSERT_EQ(t.host.prompt.Texts(), std::vector<std::string>{"#2033"});
    EXPECT_EQ(t.dlg.CntLabel->text(), "1 / 60plot");  // stands while writing fails
    EXPECT_TRUE(t.dlg.Timer1.isActive());
    std::filesystem::create_directories(t.dir.Path());
    t.Tick(13);
    EXPECT_EQ(t.dlg.CntLabel->text(), "2 / 60plot");
    const std::string log = ReadText(t.Log());
    EXPECT_EQ(log.substr(log.size() - 12), "10\n11\n12\n13\n");
    EXPECT_EQ(t.host.prompt.Texts().size(), 1u);
}

}  // namespace UvTmpShiftLoggingTest
