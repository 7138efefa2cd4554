/*
 * Keeps a short history of readings per head and redraws a value and a chart from it with each
 * record. The constructor makes twelve panels; ResetAndLayout shows those the model has and
 * empties the histories, and FormResize places them for the window's size. Display passes a record
 * to ShowHeadTemperatures, which adds one reading per head before it plots.
 */
#include "monitors/HdTmpShiftMonitorDlg.h"

#include "common/TextTable.h"
#include "monitor/SysRptBinaryData.h"
#include "monitor/TempMonitorRules.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/MonitorControls.h"
#include "monitors/TempChartPanel.h"
#include "monitors/TrendChart.h"
#include "settings/ZufIniFile.h"

#include <QLabel>
#include <QPushButton>

namespace {
const std::vector<TTextRow> kHdTmpShiftMonitorDlgTexts = {
    {"", 934, 0},
    {"CancelButton", 1030, 3},
};
}  // namespace

THdTmpShiftMonitorDlg::THdTmpShiftMonitorDlg(TLiveMonitorHost& host)
    : TLiveMonitorDlg("HdTmpShiftMonitorDlg", host)
{
    setWindowTitle(QString::fromUtf8("ヘッド温度モニター"));
    for (int i = 0; i < kHeads; ++i) {
        const QString n = QString::number(i + 1);
        TempPanels[size_t(i)] = new TTempChartPanel(
            {"H" + n + "_Temp_Panel", "HD" + n + "_GroupBox", "H" + n + "_Temp_Chart", "H" + n + "_Temp_ValueLabel",
             "H" + n + "_Temp_UnitLabel"},
            " Head " + n + " ", this, 0, 50);
        // First placement, two to a row: index 3 goes to the right column of the second row.
        // FormResize replaces it.
        TempPanels[size_t(i)]->setGeometry((i % 2) * 400, (i / 2) * kHeadPanelHeight, 400, kHeadPanelHeight);
        TempCharts[size_t(i)] = TempPanels[size_t(i)]->Chart();
        TempValueLabels[size_t(i)] = TempPanels[size_t(i)]->ValueLabel();
    }
    CancelButton = new QPushButton(QString::fromUtf8("閉じる"), this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(710, 730, 80, 30);
    connect(CancelButton, &QPushButton::clicked, this, &THdTmpShiftMonitorDlg::CancelButtonClick);
    resize(800, 769);
    Finish();
}

void THdTmpShiftMonitorDlg::SetHdTmpShiftMonitorDlgTexts() { ApplyTextRows(this, kHdTmpShiftMonitorDlgTexts); }

void THdTmpShiftMonitorDlg::ResetAndLayout()
{
    const int n = MonitorModelNumbers(MonitorModel()).HeadCount;
    for (int i = 0; i < kHeads; ++i) {
        TempCharts[size_t(i)]->ClearSeries(0);
        TempPanels[size_t(i)]->setVisible(i < n);
    }
    const THeadMonitorSize size = HeadMonitorShowSize(n, CancelButton->height());
    SetClientSize(size.ClientWidth, size.ClientHeight);
    // Emptied together with the charts above; otherwise the next plot would draw the previous
    // model's readings again.
    for (auto& history : HeadTempHistory)
        history.Reset();
}

void THdTmpShiftMonitorDlg::FormResize()
{
    const int m = MonitorModelNumbers(&CurrentModel()).HeadCount;
    const THeadMonitorLayout layout =
        HeadMonitorLayout(m, width(), height(), CancelButton->width(), CancelButton->height());
    // The layout decides how many panels are placed, and it must not give more than kHeads, the
    // size of TempPanels.
    for (size_t i = 0; i < layout.Panels.size(); ++i) {
        const TMonitorRect& r = layout.Panels[i];
        TempPanels[i]->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
    CancelButton->move(layout.ButtonLeft, layout.ButtonTop);
}

void THdTmpShiftMonitorDlg::Display(const sysrpt_binary_data& record) { ShowHeadTemperatures(record); }

void THdTmpShiftMonitorDlg::ShowHeadTemperatures(const sysrpt_binary_data& record)
{
    // Model 106 reports its head temperatures with the head-unit values.
    const bool unitTemps = MonitorModelNumbers(MonitorModel()).ModelNumber == kHeadMonitorModel106;
    const auto& temps = unitTemps ? record.head_unit_temperature : record.head_temperature;
    // Runs over the twelve places whatever the model's head count, so hidden panels collect
    // readings too.
    for (size_t i = 0; i < kHeads; ++i) {
        HeadTempHistory[i].Push(temps[i]);
        ShowValueText(TempValueLabels[i], QString::fromStdString(HeadTempText(temps[i])));
    }
    // Plots the whole history anew as series 0, converted to double because the readings are
    // stored as bytes.
    for (size_t i = 0; i < kHeads; ++i)
        TempCharts[i]->Plot(0, std::vector<double>(HeadTempHistory[i].begin(), HeadTempHistory[i].end()));
}
