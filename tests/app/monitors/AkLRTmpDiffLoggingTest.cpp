// The air-knife left-right difference logging dialog on a fake host with a
// fixed clock: a whole run from Start (watching, arming, logging, the end with
// its judgement) leaving a byte-exact log, a knife without data, readings that
// never arm, Start's refusals and the serial made safe for the file name.
#include "app/monitors/FakeMonitorHost.h"

#include "common/Panel.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/AkLRTmpDiffLoggingDlg.h"
#include "monitors/TrendChart.h"
#include "support/LoggingTestTime.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace AkLRTmpDiffLoggingTest {

// Plays whole runs of the dialog by hand: a test starts a run, then feeds pairs of knife readings
// one tick at a time through the dialog's own timer handler, with no wait for real time. The tick
// number therefore decides when the dialog arms, logs and ends, and the expected rows are worked
// out from it. Start has to come before the first Tick, since it opens the dialog and answers its
// question. Host, folder and clock are shared through the fixture, and each run's result is read
// back from labels, chart, prompts and the log on disk.
struct TDiffLogging {
    TDiffLogging()
    {
        // These settings are written after dlg has been built, because members are initialised
        // before this body runs, so the tests rely on the dialog reading the folder later than its
        // construction.
        host.ini.ATLFldPass = dir.Path().string();
        host.ini.ATLTime = "1";
        host.ini.ATLInterval = "60";  // not this dialog's: it samples every 3 s
        host.serial = "AB123456";
        // Every reading of the clock moves it on by a minute, so a time in the log tells how many
        // readings came before it.
        dlg.Clock = [this] { return LoggingTestTime(minute++); };
    }
    void Start()
    {
        dlg.ShowOrRaise(QString());
        // The answer must be queued before the click, as the question comes up while the click is
        // being handled.
        host.prompt.QueueAnswer(IDOK);
        dlg.StartButton->click();
    }
    void Tick(uint16_t knife1, uint16_t knife2)
    {
        // The handler takes the readings from the host, so they are set first; the other way round
        // each tick would see the previous pair.
        host.live->airknife_temperature = {knife1, knife2};
        dlg.Timer1Timer();
    }
    // The serial is padded on the left to ten characters, hence two spaces before the eight of
    // AB123456.
    std::filesystem::path Log() const { return dir / "  AB123456_Airknife_LR_TmpDiff_Log.txt"; }

    TFakeMonitorHost host;
    TTempDir dir;
    uint16_t minute = 0;
    // Declared last, so it is destroyed first, while the host it refers to and the minute its
    // clock counts still exist.
    TAkLRTmpDiffLoggingDlg dlg{host};
};

std::string Row(int row, int s1, int s2, int difference, const char* judgement)
{
    char line[64];
    std::snprintf(line, sizeof line, "%3d: %5d %5d %5d %5s\n", row, s1, s2, difference, judgement);
    return line;
}

TEST(AkLRTmpDiffLogging, RunArmsLogsSixtyPairsAndEndsAtTickSixtyFive)
{
    TDiffLogging t;
    t.dlg.ShowOrRaise(QString());
    EXPECT_EQ(t.dlg.CntLabel->text(), "0 / 60plot");
    EXPECT_EQ(t.dlg.TimeLabel->text(), "3min");
    // 60 plots 3 s apart make 180 s, the 3min shown above; the 60 in the settings has no part in
    // it.
    EXPECT_EQ(t.dlg.ItvlLabel->text(), "3sec");
    EXPECT_EQ(t.dlg.DateLabel->text(), "-");
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{"#1794"});
    EXPECT_EQ(t.host.prompt.Boxes()[0].caption, "#939");
    EXPECT_EQ(t.dlg.Timer1.interval(), 3000);
    EXPECT_EQ(t.dlg.DateLabel->text(), "2026/03/07 09:00");

    // Both knives at 190 and above from tick 1 (knife 1 swings by 12): armed
    // at tick 1, logging from tick 5.
    const auto knife1 = [](int tick) { return uint16_t(tick % 4 == 0 ? 202 : 190); };
    for (int tick = 1; tick <= 4; ++tick)
        t.Tick(knife1(tick), 190);
    EXPECT_TRUE(t.dlg.Judge().Armed);
    // Armed is not yet logging: through tick 4 there is neither a state text nor a file.
    EXPECT_EQ(t.dlg.LogSt_Label->text(), "");
    EXPECT_FALSE(std::filesystem::exists(t.Log()));
    EXPECT_EQ(t.dlg.Akf1_Heater_Edit->text(), "202");
    EXPECT_EQ(t.dlg.Akf_DiffTmp_Edit->text(), "12");
    t.Tick(knife1(5), 190);
    EXPECT_EQ(t.dlg.LogSt_Label->text(), "Start");
    EXPECT_EQ(t.dlg.LogStartShape->Colour(), QColor(0, 0xFF, 0));
    EXPECT_EQ(t.dlg.Judge_Label->text(), "OK");
    EXPECT_EQ(t.dlg.CntLabel->text(), "1 / 60plot");
    // The counter runs one ahead of the rows: tick 5 already shows 1 but its pair is not in the
    // log, so at tick 64 it shows 60 while the last row is still to come with tick 65.
    for (int tick = 6; tick <= 64; ++tick)
        t.Tick(knife1(tick), 190);
    EXPECT_EQ(t.dlg.CntLabel->text(), "60 / 60plot");
    EXPECT_TRUE(t.dlg.Timer1.isActive());
    // Drops the question asked at Start, so that the box checked next can only be the one that
    // ends the run.
    t.host.prompt.Clear();
    t.Tick(knife1(65), 190);
    EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{"#1791"});
    EXPECT_EQ(t.host.prompt.Boxes()[0].caption, "#939");
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    EXPECT_TRUE(t.dlg.StartButton->isEnabled());
    EXPECT_EQ(t.dlg.LogSt_Label->text(), "End");
    EXPECT_EQ(t.dlg.Judge_Label->text(), "OK");  // an earlier pass stays

    // The update time 09:61 is no slip: Start read minute 0, 61 readings followed, and the test
    // clock does not carry minutes into the hour.
    std::string expected = "\xEF\xBB\xBF"
                           "*********************************************\n"
                           "* Airknife difference of temp. logging data *\n"
                           "*********************************************\n"
                           "Start date   :2026/03/07 09:00\n"
                           "Last update  :2026/03/07 09:61\n"
                           "Plot count   :60\n"
                           "Time         :3min\n"
                           "Interval     :3sec\n"
                           "\n"
                           "--- Logging data ---\n"
                           "[No]   [1]   [2]   [D]   [J]\n";
    // Row n holds the pair of tick n + 5. Row 3, for example, is tick 8: 202 against 190 differs
    // by 12, which is over 10 and so NG, while row 1 is 190 against 190, 0 and OK.
    for (int tick = 6; tick <= 65; ++tick) {
        const int s1 = knife1(tick);
        expected += Row(tick - 5, s1, 190, s1 - 190, s1 - 190 > 10 ? "NG" : "OK");
    }
    expected += "\nMax Diff:    12\nMin Diff:     0\n";
    EXPECT_EQ(ReadText(t.Log()), expected);

    const auto points = t.dlg.AK_LR_Temp_Log_Chart->Series(0)->points();
    // 65 ticks leave 60 points, so the chart has let the oldest go and its last point is tick 65.
    ASSERT_EQ(points.size(), 60);
    EXPECT_EQ(points[59].y(), double(knife1(65)));
}

TEST(AkLRTmpDiffLogging, KnifeWithoutDataNeverPassesAndEndsNg)
{
    TDiffLogging t;
    t.Start();
    // Knife 1 without data and knife 2 at 195: knife 2 arms; no pair is judged.
    for (int tick = 1; tick <= 65; ++tick)
        t.Tick(kAirknifeNoData, 195);
    EXPECT_EQ(t.dlg.Akf1_Heater_Edit->text(), "");
    EXPECT_EQ(t.dlg.Akf1_Heater_Edit->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(t.dlg.Akf2_Heater_Edit->text(), "195");
    // With one knife missing the difference reads 0, but that 0 is not a pass: the row is marked
    // with a dash and the run ends NG.
    EXPECT_EQ(t.dlg.Akf_DiffTmp_Edit->text(), "0");
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    EXPECT_EQ(t.dlg.Judge_Label->text(), "NG");
    EXPECT_EQ(t.dlg.Judge_Shape->Colour(), QColor(0xFF, 0, 0));
    const std::string log = ReadText(t.Log());
    EXPECT_NE(log.find(Row(60, 0, 195, 0, "-") + "\nMax Diff:     -\nMin Diff:     -\n"), std::string::npos) << log;
    // The chart draws the missing reading as it came, above the scale, not at 0.
    const auto knife1 = t.dlg.AK_LR_Temp_Log_Chart->Series(0)->points();
    ASSERT_EQ(knife1.size(), 60);
    EXPECT_EQ(knife1.back().y(), double(kAirknifeNoData));
    EXPECT_EQ(t.dlg.AK_LR_Temp_Log_Chart->Series(1)->points().back().y(), 195.0);

    // A new run: the field with data takes its own colour again.
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    EXPECT_EQ(t.dlg.Judge_Label->text(), "");
    // 150 is too cool to arm, which shows that the fields follow the readings from the first tick
    // of a run, before any logging.
    t.Tick(150, 150);
    EXPECT_EQ(t.dlg.Akf1_Heater_Edit->text(), "150");
    EXPECT_NE(t.dlg.Akf1_Heater_Edit->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
}

TEST(AkLRTmpDiffLogging, BelowTheArmingHeatItWatchesWithoutLogging)
{
    TDiffLogging t;
    t.Start();
    // 100 ticks are well past the 65 that end an armed run, so only the missing arming can keep
    // this one going.
    for (int tick = 1; tick <= 100; ++tick)
        t.Tick(188, 186);
    EXPECT_TRUE(t.dlg.Timer1.isActive());
    EXPECT_FALSE(t.dlg.Judge().Armed);
    EXPECT_EQ(t.dlg.CntLabel->text(), "0 / 60plot");
    EXPECT_EQ(t.dlg.LogSt_Label->text(), "");
    EXPECT_EQ(t.dlg.Akf_DiffTmp_Edit->text(), "2");
    // Nothing at all may be written before logging begins, not even an empty log.
    EXPECT_TRUE(std::filesystem::is_empty(t.dir.Path()));
    EXPECT_EQ(t.dlg.AK_LR_Temp_Log_Chart->Series(1)->points().back().y(), 186.0);
    // The title bar stops the run without asking.
    t.host.prompt.Clear();
    t.dlg.CloseMonitor();
    EXPECT_FALSE(t.dlg.Timer1.isActive());
    EXPECT_TRUE(t.host.prompt.Texts().empty());
}

TEST(AkLRTmpDiffLogging, StartRefusalsAndTheSetupMode)
{
    struct TCase {
        const char* folder;  // nullptr: the test folder
        const char* box;
    };
    // An empty folder setting and a folder that does not exist are refused with different
    // messages. No answer is queued, as the refusal comes in place of the question.
    const TCase cases[] = {{"", "#1792"}, {"gone", "#1793"}};
    for (const TCase& c : cases) {
        TDiffLogging t;
        t.host.ini.ATLFldPass = *c.folder ? (t.dir / c.folder).string() : "";
        t.dlg.ShowOrRaise(QString());
        t.dlg.StartButton->click();
        EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{c.box});
        EXPECT_EQ(t.host.prompt.Boxes()[0].caption, "#939");
        EXPECT_FALSE(t.dlg.Timer1.isActive());
    }
    TDiffLogging t;
    // Starts at a value the menu does not send, so the 2 below must have come from the callback.
    unsigned mode = 99;
    t.dlg.OnLoggingSetup = [&](unsigned m) { mode = m; };
    t.dlg.ShowOrRaise(QString());
    t.dlg.LoggingSetupMenu->trigger();
    EXPECT_EQ(mode, 2u);
}

TEST(AkLRTmpDiffLogging, SerialFromThePrinterCannotLeaveTheFolder)
{
    TDiffLogging t;
    // The log folder lies one level inside the temporary one, so a file that climbed out through
    // the serial's ../ would land where the test can count it.
    const std::filesystem::path folder = t.dir / "logs";
    std::filesystem::create_directories(folder);
    t.host.ini.ATLFldPass = folder.string();
    t.host.serial = "../x";
    t.Start();
    for (int tick = 1; tick <= 5; ++tick)
        t.Tick(190, 190);
    // Only the x of the serial is left, padded with nine spaces to the same ten characters.
    EXPECT_TRUE(std::filesystem::exists(folder / "         x_Airknife_LR_TmpDiff_Log.txt"));
    // The one entry allowed here is the logs folder itself; an escaped file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir.Path()), {}), 1);
}

}  // namespace AkLRTmpDiffLoggingTest
