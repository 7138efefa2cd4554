// The four temperature monitors on a fake host: the live cycle of the frame
// (first display at the showing, one per tick, history kept when raised and
// zeroed when reopened, no display when the page opened them), each
// monitor's labels, chart points and layout.
#include "app/monitors/FakeMonitorHost.h"

#include "monitor/SysRptBinaryData.h"
#include "monitors/AkTmpShiftMonitorDlg.h"
#include "monitors/HdTmpShiftMonitorDlg.h"
#include "monitors/HeaterTmpShiftMonitorDlg.h"
#include "monitors/TempChartPanel.h"
#include "monitors/TrendChart.h"
#include "monitors/UvTmpShiftMonitorDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace TempMonitorsTest {

// Returns the y values of one series in point order, oldest first, which is what the chart draws
// and not the monitor's raw history.
std::vector<double> Values(const TTrendChart* chart, int series = 0)
{
    std::vector<double> values;
    for (const QPointF& p : chart->Series(series)->points())
        values.push_back(p.y());
    return values;
}

// 99 zeros before the given newest values.
std::vector<double> Newest(std::vector<double> last)
{
    // Pads at the front to the chart's 100 points: Newest({45, 0}) is 98 zeros, then 45 and 0.
    // More than 100 values would make the unsigned subtraction wrap.
    std::vector<double> values(100 - last.size(), 0.0);
    values.insert(values.end(), last.begin(), last.end());
    return values;
}

// The label has to exist under this name; the lookup is used without a test.
QString Label(QWidget& dlg, const char* name) { return dlg.findChild<QLabel*>(name)->text(); }

TEST(TempMonitors, LiveCycleShowsTicksKeepsWhenRaisedAndResetsWhenReopened)
{
    TFakeMonitorHost host;
    TUvTmpShiftMonitorDlg dlg(host);
    // Set before the showing, since opening from the launcher displays the record at once.
    host.live->uv_led_temperature = 45;
    dlg.StartTimer();
    dlg.ShowOrRaise(QString());
    EXPECT_TRUE(dlg.Timer1.isActive());
    EXPECT_EQ(dlg.Timer1.interval(), 3000);
    EXPECT_EQ(Label(dlg, "UV_Temp_ValLabel"), "45");
    EXPECT_EQ(Values(dlg.UV_Temp_Chart), Newest({45}));
    // X runs 0 to 99.
    EXPECT_EQ(dlg.UV_Temp_Chart->Series(0)->points().back().x(), 99.0);

    // -1 stands for no reading: the label turns to a dash and the chart gets 0. Other negative
    // values, such as the -5 below, are shown and drawn as they are.
    host.live->uv_led_temperature = -1;
    dlg.Timer1Timer();
    EXPECT_EQ(Label(dlg, "UV_Temp_ValLabel"), "-");
    EXPECT_EQ(Values(dlg.UV_Temp_Chart), Newest({45, 0}));

    // Pressing the entry again only raises: the history goes on.
    host.live->uv_led_temperature = -5;
    dlg.ShowOrRaise(QString());
    dlg.Timer1Timer();
    // A single -5 was added, by the tick. Had the raise displayed the record as well, there would
    // be two.
    EXPECT_EQ(Values(dlg.UV_Temp_Chart), Newest({45, 0, -5}));
    // Index 99 is the newest reading and 98 the one before it, so this is the -1 that the chart
    // drew as 0.
    EXPECT_EQ(dlg.UvTempHistory[98], -1);  // raw in the history

    dlg.CancelButton->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1.isActive());
    EXPECT_EQ(Label(dlg, "UV_Temp_ValLabel"), "-5");  // kept while hidden

    host.live->uv_led_temperature = 130;
    dlg.ShowOrRaise(QString());
    // The history was zeroed before the first display, so 130 follows 99 zeros and not 45, 0 and
    // -5.
    EXPECT_EQ(Values(dlg.UV_Temp_Chart), Newest({130}));
    EXPECT_EQ(dlg.size(), QSize(400, 240));
    dlg.CloseMonitor();
    EXPECT_FALSE(dlg.IsShown());
}

TEST(TempMonitors, ShowingFromThePageDisplaysNothingUntilTheFirstTick)
{
    TFakeMonitorHost host;
    TAkTmpShiftMonitorDlg dlg(host);
    // For an air knife 0xFFFF is the missing reading. The label shows a dash, yet the chart gets
    // the raw 65535, unlike the UV LED's -1.
    host.live->airknife_temperature = {180, 0xFFFF};
    dlg.show();
    EXPECT_EQ(Label(dlg, "AK1_Temp_ValLabel"), "180");
    EXPECT_EQ(Label(dlg, "AK2_Temp_ValLabel"), "-");
    EXPECT_EQ(Values(dlg.TempCharts[1]), Newest({65535}));
    dlg.close();

    // As if the page had opened it: the showing clears the 180 left in the label and empties the
    // chart.
    host.fromLauncher = false;
    dlg.show();
    EXPECT_EQ(Label(dlg, "AK1_Temp_ValLabel"), "");
    EXPECT_TRUE(Values(dlg.TempCharts[0]).empty());
    dlg.Timer1Timer();  // ticks always read the live record
    EXPECT_EQ(Label(dlg, "AK1_Temp_ValLabel"), "180");
    EXPECT_EQ(dlg.size(), QSize(400, 290));
    // The button keeps 10 pixels from the right and bottom edges: 310 + 80 + 10 = 400 and 250 + 30
    // + 10 = 290.
    EXPECT_EQ(dlg.CancelButton->geometry(), QRect(310, 250, 80, 30));
    dlg.close();
}

TEST(TempMonitors, WindowOffTheScreenComesBackAtOneHundred)
{
    TFakeMonitorHost host;
    TUvTmpShiftMonitorDlg dlg(host);
    dlg.show();
    dlg.close();
    // Only y is off the screen, yet the next showing resets both coordinates, so x doesn't stay at
    // 200. The move is made while the dialog is closed because the position is corrected at the
    // showing.
    dlg.move(200, -5);
    dlg.show();
    EXPECT_EQ(dlg.pos(), QPoint(100, 100));
    dlg.close();
    dlg.move(150, 120);
    dlg.show();
    EXPECT_EQ(dlg.pos(), QPoint(150, 120));
    dlg.close();
}

TEST(TempMonitors, HeadMonitorPanelsFollowTheHeadCount)
{
    TFakeMonitorHost host;
    THdTmpShiftMonitorDlg dlg(host);
    host.live->head_temperature[0] = 35;
    // For a head the missing reading is 0xFF: a dash in the label, 255 in the chart.
    host.live->head_temperature[1] = 0xFF;
    host.live->head_temperature[11] = 7;
    host.Model("M", "2", "6", 6, 1);
    dlg.show();
    // Panels stand two to a row, 400 by 120 each, above a strip of 50 for the button: one row
    // makes 120 + 50 = 170. A single head halves the width.
    EXPECT_EQ(dlg.size(), QSize(800, 170));
    EXPECT_EQ(Label(dlg, "H1_Temp_ValueLabel"), "35");
    EXPECT_EQ(Label(dlg, "H2_Temp_ValueLabel"), "-");
    EXPECT_EQ(Values(dlg.TempCharts[1]), Newest({255}));
    // Hidden heads are read and charted all the same.
    EXPECT_FALSE(dlg.TempPanels[11]->isVisibleTo(&dlg));
    EXPECT_EQ(Label(dlg, "H12_Temp_ValueLabel"), "7");
    EXPECT_EQ(dlg.TempPanels[1]->geometry(), QRect(400, 0, 400, 120));
    dlg.close();

    host.Model("M", "1", "6", 6, 1);
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(400, 170));
    EXPECT_EQ(dlg.TempPanels[0]->geometry(), QRect(0, 0, 400, 120));
    EXPECT_EQ(dlg.CancelButton->pos(), QPoint(310, 130));
    dlg.close();

    // A model the map lacks shows no panel; the map gains no entry.
    host.modelName = "missing";
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(800, 50));
    // Looking a model up with a map's operator[] would have added an entry here.
    EXPECT_EQ(host.ini.ModelMap.count("missing"), 0u);
    for (auto* panel : dlg.TempPanels)
        EXPECT_FALSE(panel->isVisibleTo(&dlg));
    dlg.close();

    host.Model("M", "4", "6", 6, 1);
    dlg.show();
    dlg.resize(800, 530);
    // Four heads make two rows, which share the height left after the strip: (530 - 50) / 2 = 240.
    // Panel 3 is in the second column of the second row.
    EXPECT_EQ(dlg.TempPanels[3]->geometry(), QRect(400, 240, 400, 240));
    EXPECT_EQ(dlg.CancelButton->pos(), QPoint(710, 490));
    dlg.close();
}

TEST(TempMonitors, HeadMonitorOfModel106ShowsTheHeadUnitTemperatures)
{
    TFakeMonitorHost host;
    THdTmpShiftMonitorDlg dlg(host);
    // The two sources get different values, so 41 in the label tells which one was read; the last
    // argument, 106, selects it.
    host.live->head_temperature[0] = 30;
    host.live->head_unit_temperature[0] = 41;
    host.Model("U", "2", "6", 6, 106);
    dlg.show();
    EXPECT_EQ(Label(dlg, "H1_Temp_ValueLabel"), "41");
    dlg.close();
}

TEST(TempMonitors, HeaterMonitorArrangesGroupsAndShowsReadings)
{
    TFakeMonitorHost host;
    THeaterTmpShiftMonitorDlg dlg(host);
    auto& zones = host.live->heater_controller.zone_readings;
    zones[0].temperature = {35, 35, 35, 35};
    // Zone 1 feeds the second group and zone 3 the third. Zone 2 isn't filled, as no check here
    // depends on it.
    zones[1].temperature = {35, 0xFFFF, 70, 35};
    zones[3].temperature = {36, 37, 38, 39};
    host.Model("M", "2", "20", 3, 1);
    dlg.show();
    // Two groups of 140 and the strip of 50 make 330. With the first group hidden, the others move
    // up to 0 and 140.
    EXPECT_EQ(dlg.size(), QSize(800, 330));
    EXPECT_FALSE(dlg.GroupPanels[0]->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.GroupPanels[1]->y(), 0);
    EXPECT_EQ(dlg.GroupPanels[2]->y(), 140);
    EXPECT_EQ(dlg.GroupBoxes[1]->title(), " Platen ");
    EXPECT_EQ(dlg.GroupBoxes[2]->title(), " Dry ");
    // A missing reading leaves this label empty, with no dash. The chart gets 0 while the history
    // keeps 0xFFFF.
    EXPECT_EQ(Label(dlg, "Pla_Tmst2_ValLabel"), "");
    EXPECT_EQ(Label(dlg, "Pla_Tmst3_ValLabel"), "70");
    EXPECT_EQ(Label(dlg, "Aft_Tmst4_ValLabel"), "39");
    EXPECT_EQ(Values(dlg.GroupCharts[1], 1), Newest({0}));
    EXPECT_EQ(Values(dlg.GroupCharts[2], 3), Newest({39}));
    EXPECT_EQ(dlg.PlaTmstHistory[1][99], 0xFFFF);
    dlg.close();

    // This model shows all three groups, so 3 * 140 + 50 = 470, but only part of each group's
    // series: series 1 is visible, series 2 and its value label are hidden.
    host.Model("M", "2", "7", 6, 1);
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(800, 470));
    for (int g = 0; g < 3; ++g) {
        EXPECT_TRUE(dlg.GroupPanels[size_t(g)]->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.GroupPanels[size_t(g)]->y(), 140 * g);
        EXPECT_TRUE(dlg.GroupCharts[size_t(g)]->Series(1)->isVisible());
        EXPECT_FALSE(dlg.GroupCharts[size_t(g)]->Series(2)->isVisible());
        EXPECT_FALSE(dlg.TmstControls[size_t(g)][THeaterTmpShiftMonitorDlg::ValLabel][2]->isVisibleTo(&dlg));
    }
    dlg.resize(800, 500);
    // The groups share the added height: (500 - 50) / 3 = 150, which puts the third at 300.
    EXPECT_EQ(dlg.GroupPanels[2]->geometry(), QRect(0, 300, 800, 150));
    EXPECT_EQ(dlg.CancelButton->pos(), QPoint(710, 460));
    dlg.close();
}

TEST(TempMonitors, HeaterMonitorClosesWithOneWarningWhenTheHeaterDataIsGone)
{
    TFakeMonitorHost host;
    THeaterTmpShiftMonitorDlg dlg(host);
    host.live->heater_controller.zone_readings[0].temperature[0] = 0xFFFF;
    host.Model("M", "2", "6", 1, 1);  // the first group is hidden: the test still applies
    dlg.StartTimer();
    dlg.show();  // the showing makes no such test
    EXPECT_TRUE(dlg.isVisible());
    // The first tick finds the reading missing, closes the monitor and stops its timer, so no
    // later tick can repeat the warning.
    dlg.Timer1Timer();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1.isActive());
    // Stops the test if there isn't exactly one box, before Boxes()[0] is read.
    ASSERT_EQ(host.prompt.Boxes().size(), 1u);
    EXPECT_EQ(host.prompt.Boxes()[0].text, "#1790");
    EXPECT_EQ(host.prompt.Boxes()[0].caption, "#932");
}

}  // namespace TempMonitorsTest
