// The head and air-knife temperature logging dialogs on a fake host: short
// runs from a live record that changes between ticks leave the exact log of
// every series; the head count shapes the dialogs and the series; a setup
// confirmed during a run changes the labels and applies at the next Start.
#include "app/monitors/FakeMonitorHost.h"

#include "common/Panel.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/AkTmpShiftLoggingDlg.h"
#include "monitors/HdTmpShiftLogging1Dlg.h"
#include "monitors/HdTmpShiftLogging2Dlg.h"
#include "monitors/TrendChart.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QAction>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace TempLoggingDialogsTest {

// The date and hour match the start stamp that ExpectedLog writes out, 2026/11/02 14:00, so
// changing them here means changing that text and the last-update stamp in the tests.
TSystemTime At(uint16_t minute)
{
    TSystemTime t;
    t.year = 2026;
    t.month = 11;
    t.day = 2;
    t.hour = 14;
    t.minute = minute;
    return t;
}

// The log a run of 1 h at 60 s leaves, from the samples of its window.
std::string ExpectedLog(const std::string& title, const std::string& seriesLine, const std::string& lastUpdate,
                        const std::vector<int>& window)
{
    // The star lines are as long as the title in bytes, so a changed title needs no other change
    // here. The plot count, time and interval are fixed text: 1 h at 60 s gives 3600 / 60 = 60
    // plots, and the window passed in must have that many samples.
    const std::string stars(title.size(), '*');
    std::string text = "\xEF\xBB\xBF" + stars + "\n" + title + "\n" + stars + "\n" + seriesLine + "\n" +
                       "Start date   :2026/11/02 14:00\n"
                       "Last update  :" +
                       lastUpdate +
                       "\n"
                       "Plot count   :60\n"
                       "Time         :1h\n"
                       "Interval     :60sec\n"
                       "\n--- Logging data ---\n";
    for (int sample : window)
        text += std::to_string(sample) + "\n";
    return text;
}

// The window after the readings (oldest first), zero-filled in front.
std::vector<int> Window(const std::vector<int>& readings)
{
    std::vector<int> window(60, 0);
    // Copies at most the newest 60 readings to the end of the window. Three readings 21, 22, 23
    // leave 57 zeros in front of them; with 61 readings the oldest one drops out.
    std::copy(readings.end() - long(std::min<size_t>(readings.size(), 60)), readings.end(),
              window.end() - long(std::min<size_t>(readings.size(), 60)));
    return window;
}

// Selects both the dialog class and the settings it runs on: Knife uses the ATL folder, time and
// interval, the two head kinds share the HTL ones.
enum class TKind { Head1, Head2, Knife };

struct TLoggingCase {
    const char* Name;
    TKind Kind;
    // Kept as text and handed to the host unchanged, so that a test can also give a count that is
    // not a number.
    const char* HeadCount;
    // An expectation, not an input: the number of buffers and log files the run must produce.
    int Series;
    const char* Title;
    const char* SeriesLine;  // with the series number behind it
    const char* FileName;    // "%d" the series number
    const char* BoxTitle;
};

// One dialog with its own host, temporary folder and clock. The clock callback captures this, so a
// run has to stay where it was constructed.
struct TDialogRun {
    explicit TDialogRun(const TLoggingCase& c) : kind(c.Kind)
    {
        host.Model("M", c.HeadCount, "6", 6, 1);
        std::string& folder = c.Kind == TKind::Knife ? host.ini.ATLFldPass : host.ini.HTLFldPass;
        folder = dir.Path().string();
        (c.Kind == TKind::Knife ? host.ini.ATLTime : host.ini.HTLTime) = "1";
        (c.Kind == TKind::Knife ? host.ini.ATLInterval : host.ini.HTLInterval) = "60";
        switch (c.Kind) {
        case TKind::Head1: dlg = std::make_unique<THdTmpShiftLogging1Dlg>(host); break;
        case TKind::Head2: dlg = std::make_unique<THdTmpShiftLogging2Dlg>(host); break;
        case TKind::Knife: dlg = std::make_unique<TAkTmpShiftLoggingDlg>(host); break;
        }
        // Each reading of the clock moves it on by one minute. Start takes 14:00 and each tick the
        // next minute, which is why the log says 14:03 after three ticks; one more reading
        // anywhere in the run would shift the stamps.
        dlg->Clock = [this] { return At(minute++); };
    }
    void Start()
    {
        dlg->ShowOrRaise(QString());
        // The answer must be queued before the click, because the start prompt comes up and is
        // answered while the click is being handled.
        host.prompt.QueueAnswer(IDOK);
        dlg->StartButton->click();
    }
    // Series i reads base + 10 * i (a knife reads it as a 16-bit value).
    void Tick(int base)
    {
        // Heads and knives are both filled whatever the kind, so one Tick serves every dialog. The
        // highest head value in these tests is 81 + 10 * 11 = 191, which fits in 8 bits and stays
        // below 0xFF.
        for (size_t i = 0; i < 12; ++i)
            host.live->head_temperature[i] = uint8_t(base + 10 * int(i));
        for (size_t i = 0; i < 2; ++i)
            host.live->airknife_temperature[i] = uint16_t(base + 10 * int(i));
        // Calls the timer's handler directly, so a run of 61 ticks takes no real waiting time.
        dlg->Timer1Timer();
    }

    TKind kind;
    TFakeMonitorHost host;
    TTempDir dir;
    uint16_t minute = 0;
    // Declared last and so destroyed first, while the host it refers to and the log folder still
    // exist.
    std::unique_ptr<TTempLoggingDlg> dlg;
};

// Tests pick rows by index (0, 1, 2 and 4), so new rows belong at the end. The head counts are the
// limits of each dialog: 1 and 2 for the first, 3 and 12 for the second.
const TLoggingCase kCases[] = {
    {"two heads", TKind::Head1, "2", 2, "* Head temp. logging data *", "Head no.     :", "Head_%d_Tmp_Log.txt",
     "#1797"},
    {"one head", TKind::Head1, "1", 1, "* Head temp. logging data *", "Head no.     :", "Head_%d_Tmp_Log.txt",
     "#1797"},
    {"three heads", TKind::Head2, "3", 3, "* Head temp. logging data *", "Head no.     :", "Head_%d_Tmp_Log.txt",
     "#1797"},
    {"twelve heads", TKind::Head2, "12", 12, "* Head temp. logging data *", "Head no.     :",
     "Head_%d_Tmp_Log.txt", "#1797"},
    {"air knives", TKind::Knife, "2", 2, "* Airknife temp. logging data *", "AirKnife no. :",
     "Airknife_%d_Tmp_Log.txt", "#1798"},
};

std::string FileOf(const char* pattern, int series)
{
    std::string name = pattern;
    // The pattern must contain "%d"; without it find returns npos and replace throws. Series 12
    // gives "Head_12_Tmp_Log.txt".
    name.replace(name.find("%d"), 2, std::to_string(series));
    return name;
}

TEST(TempLoggingDialogs, ARunWritesEveryLogExactlyAndEndsAtTickSixtyOne)
{
    for (const TLoggingCase& c : kCases) {
        TDialogRun t(c);
        t.Start();
        EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{"#1794"}) << c.Name;
        EXPECT_EQ(t.host.prompt.Boxes()[0].caption, c.BoxTitle) << c.Name;
        EXPECT_EQ(t.dlg->Cycle().Buffers().size(), size_t(c.Series)) << c.Name;
        std::vector<int> readings;
        for (int tick = 1; tick <= 3; ++tick) {
            t.Tick(20 + tick);
            readings.push_back(20 + tick);
        }
        EXPECT_EQ(t.dlg->CntLabel->text(), "3 / 60plot") << c.Name;
        for (int s = 1; s <= c.Series; ++s) {
            std::vector<int> series;
            // Rebuilds what Tick gave this series: series 3 at tick 1 is 21 + 20 = 41.
            for (int r : readings)
                series.push_back(r + 10 * (s - 1));
            EXPECT_EQ(ReadText(t.dir / FileOf(c.FileName, s)),
                      ExpectedLog(c.Title, c.SeriesLine + std::to_string(s), "2026/11/02 14:03", Window(series)))
                << c.Name << " series " << s;
        }
        // The file after the last series must be missing, which shows that unused heads are not
        // logged.
        EXPECT_FALSE(std::filesystem::exists(t.dir / FileOf(c.FileName, c.Series + 1))) << c.Name;

        // Ticks 4 to 61: the last one still writes, then ends the run.
        for (int tick = 4; tick <= 61; ++tick) {
            t.Tick(20 + tick);
            readings.push_back(20 + tick);
        }
        EXPECT_EQ(t.host.prompt.Texts().back(), "#1791") << c.Name;
        EXPECT_EQ(t.host.prompt.Boxes().back().caption, c.BoxTitle) << c.Name;
        EXPECT_FALSE(t.dlg->Timer1.isActive()) << c.Name;
        EXPECT_TRUE(t.dlg->StartButton->isEnabled()) << c.Name;
        // The buffers are gone once the run has ended, so the last readings are checked in the
        // file instead.
        EXPECT_TRUE(t.dlg->Cycle().Buffers().empty()) << c.Name;
        const std::string last = ReadText(t.dir / FileOf(c.FileName, c.Series));
        // Readings of ticks 60 and 61: for series 2 they are 90 and 91. The leading line break
        // makes the first number match as a whole line.
        const std::string tail = "\n" + std::to_string(80 + 10 * (c.Series - 1)) + "\n" +
                                 std::to_string(81 + 10 * (c.Series - 1)) + "\n";
        EXPECT_EQ(last.substr(last.size() - tail.size()), tail) << c.Name;
    }
}

TEST(TempLoggingDialogs, ReadingsWithoutDataAreLoggedAndDrawnRaw)
{
    TDialogRun heads(kCases[0]);
    heads.Start();
    heads.host.live->head_temperature[1] = 0xFF;
    // Calls the handler itself, since Tick would overwrite the 0xFF just set.
    heads.dlg->Timer1Timer();
    const std::string head = ReadText(heads.dir / "Head_2_Tmp_Log.txt");
    // One reading behind the zero fill: the last 7 characters are the final zero line and 255,
    // written as a plain number.
    EXPECT_EQ(head.substr(head.size() - 7), "\n0\n255\n");
    auto& head2 = static_cast<THdTmpShiftLogging1Dlg&>(*heads.dlg);
    EXPECT_EQ(head2.TempCharts[1]->Series(0)->points().back().y(), 255.0);
    EXPECT_EQ(head2.TempCharts[1]->Series(0)->color(), QColor(Qt::blue));

    TDialogRun knives(kCases[4]);
    knives.Start();
    knives.host.live->airknife_temperature = {0xFFFF, 190};
    knives.dlg->Timer1Timer();
    const std::string log = ReadText(knives.dir / "Airknife_1_Tmp_Log.txt");
    EXPECT_EQ(log.substr(log.size() - 9), "\n0\n65535\n");
    auto& ak = static_cast<TAkTmpShiftLoggingDlg&>(*knives.dlg);
    EXPECT_EQ(ak.TempCharts[0]->Series(0)->points().back().y(), 65535.0);
    // The chart has the full 60 points after a single reading, like the window in the log.
    EXPECT_EQ(ak.TempCharts[1]->Series(0)->points().size(), 60);
}

TEST(TempLoggingDialogs, AHeadCountThatIsNotANumberWritesNothingButCountsToTheEnd)
{
    TLoggingCase c = kCases[0];
    c.HeadCount = "x";
    TDialogRun t(c);
    t.Start();
    EXPECT_TRUE(t.dlg->Timer1.isActive());
    // The counter reaches 60 / 60 without ending the run; the end message comes with tick 61, as
    // in a run that has series to log.
    for (int tick = 1; tick <= 60; ++tick)
        t.Tick(30);
    EXPECT_EQ(t.dlg->CntLabel->text(), "60 / 60plot");
    t.Tick(30);
    EXPECT_EQ(t.host.prompt.Texts().back(), "#1791");
    EXPECT_TRUE(std::filesystem::is_empty(t.dir.Path()));
}

TEST(TempLoggingDialogs, TheHeadCountShapesTheDialogs)
{
    struct TShape {
        TKind Kind;
        const char* HeadCount;
        int PanelsHeight;  // the client height below the menu
        // The buttons start 10 below the last row and 40 above the bottom edge. Five heads take
        // three rows: 34 + 3 * 120 = 394, so the buttons are at 404 and the height is 444.
        int ButtonTop;     // below the menu
    };
    // One-or-two-head dialog: 230 and 380; three-to-twelve: strip 34, rows of
    // 120, buttons 30 and 20 below; an odd count has a row for its last head.
    const TShape shapes[] = {
        {TKind::Head1, "1", 230, 190}, {TKind::Head1, "2", 380, 340}, {TKind::Head2, "8", 564, 524},
        {TKind::Head2, "5", 444, 404}, {TKind::Head2, "12", 804, 764},
    };
    for (const TShape& s : shapes) {
        TLoggingCase c = kCases[0];
        c.Kind = s.Kind;
        c.HeadCount = s.HeadCount;
        TDialogRun t(c);
        t.dlg->ShowOrRaise(QString());
        // The menu bar's height depends on style and font, so it is taken from the dialog and
        // subtracted before comparing.
        const int menu = t.dlg->MainMenu1->height();
        const std::string name = std::string("heads ") + s.HeadCount;
        EXPECT_EQ(t.dlg->height() - menu, s.PanelsHeight) << name;
        EXPECT_EQ(t.dlg->width(), 800) << name;
        EXPECT_EQ(t.dlg->StartButton->y() - menu, s.ButtonTop) << name;
        EXPECT_EQ(t.dlg->CancelButton->x(), 800 - t.dlg->CancelButton->width() - 10) << name;
        EXPECT_EQ(t.dlg->minimumHeight(), t.dlg->height()) << name;
    }
    // Five heads: head 5 alone in the left column of the third row, 6 hidden.
    TLoggingCase c = kCases[2];
    c.HeadCount = "5";
    TDialogRun t(c);
    t.dlg->ShowOrRaise(QString());
    auto& dlg = static_cast<THdTmpShiftLogging2Dlg&>(*t.dlg);
    const int top = dlg.MainMenu1->height() + 34;
    EXPECT_EQ(dlg.TempPanels[4]->geometry(), QRect(0, top + 240, 400, 120));
    EXPECT_EQ(dlg.TempPanels[3]->geometry(), QRect(400, top + 120, 400, 120));
    EXPECT_TRUE(dlg.TempPanels[4]->isVisible());
    EXPECT_FALSE(dlg.TempPanels[5]->isVisible());
    // Enlarged, the rows share the new height.
    dlg.resize(1000, dlg.height() + 90);
    // The 90 extra pixels are split over three rows, 120 + 30 = 150 each, and the columns are half
    // of the new width.
    EXPECT_EQ(dlg.TempPanels[4]->geometry(), QRect(0, top + 2 * 150, 500, 150));
    EXPECT_EQ(dlg.StartButton->y(), top + 3 * 150 + 10);

    // One head in the one-or-two-head dialog: head 2's panel hidden.
    TDialogRun one(kCases[1]);
    one.dlg->ShowOrRaise(QString());
    auto& dlg1 = static_cast<THdTmpShiftLogging1Dlg&>(*one.dlg);
    EXPECT_TRUE(dlg1.HeadPanels[0].Panel->isVisible());
    EXPECT_FALSE(dlg1.HeadPanels[1].Panel->isVisible());
}

TEST(TempLoggingDialogs, ASetupConfirmedDuringARunAppliesAtTheNextStart)
{
    TDialogRun t(kCases[4]);
    t.Start();
    t.Tick(100);
    t.host.ini.ATLTime = "2";
    t.host.ini.ATLInterval = "30";
    // Stands for the confirmed setup: the settings are changed first, then the dialog takes them
    // up while its run goes on.
    t.dlg->PrepareLogging();
    // The labels show the new settings; the run, its counter and its log keep their own.
    EXPECT_EQ(t.dlg->TimeLabel->text(), "2h");
    EXPECT_EQ(t.dlg->ItvlLabel->text(), "30sec");
    EXPECT_EQ(t.dlg->CntLabel->text(), "1 / 60plot");
    t.Tick(101);
    EXPECT_EQ(t.dlg->CntLabel->text(), "2 / 60plot");
    EXPECT_EQ(t.dlg->Cycle().Buffers()[0].size(), 60u);
    EXPECT_EQ(t.dlg->Timer1.interval(), 60000);
    const std::string log = ReadText(t.dir / "Airknife_2_Tmp_Log.txt");
    EXPECT_NE(log.find("Plot count   :60\nTime         :1h\nInterval     :60sec\n"), std::string::npos);

    t.dlg->StopLogging();
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg->StartButton->click();
    // 2 h at 30 s is 7200 / 30 = 240 plots, and the buffers and the timer interval now follow the
    // new settings as well.
    EXPECT_EQ(t.dlg->Cycle().PlotCount(), 240);
    EXPECT_EQ(t.dlg->Timer1.interval(), 30000);
    EXPECT_EQ(t.dlg->Cycle().Buffers()[1].size(), 240u);

    // The menu reaches the setup dialog in each dialog's mode.
    const std::pair<int, unsigned> modes[] = {{0, 0u}, {2, 1u}, {4, 2u}};
    for (const auto& [index, mode] : modes) {
        TDialogRun d(kCases[index]);
        // No dialog has mode 99, so a menu entry that fails to make the call is noticed.
        unsigned asked = 99;
        d.dlg->OnLoggingSetup = [&](unsigned m) { asked = m; };
        d.dlg->LoggingSetupMenu->trigger();
        EXPECT_EQ(asked, mode) << kCases[index].Name;
    }
}

}  // namespace TempLoggingDialogsTest
