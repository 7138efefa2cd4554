/*
 * Shows the lamp's temperature as a text and as a chart of its recent readings. A record passed to
 * Display adds one reading to UvTempHistory; the text is made from that reading, the chart from
 * the whole history. ResetAndLayout resets text, chart and history together, so that the next
 * record does not bring back points already cleared from the chart.
 */
#include "monitors/UvTmpShiftMonitorDlg.h"

#include "common/TextTable.h"
#include "monitor/SysRptBinaryData.h"
#include "monitor/TempMonitorRules.h"
#include "monitors/MonitorControls.h"
#include "monitors/TempChartPanel.h"
#include "monitors/TrendChart.h"

#include <QLabel>
#include <QPushButton>

namespace {
const std::vector<TTextRow> kUvTmpShiftMonitorDlgTexts = {
    {"", 940, 0},
    {"CancelButton", 1044, 3},
    {"UV_Temp_ValLabel", -1, FontCharset},
    {"Uv_Temp_UnitLabel", -1, FontCharset},
};
}  // namespace

TUvTmpShiftMonitorDlg::TUvTmpShiftMonitorDlg(TLiveMonitorHost& host)
    : TLiveMonitorDlg("UvTmpShiftMonitorDlg", host)
{
    setWindowTitle(QString::fromUtf8("UV LED温度モニター"));
    Uv_Temp_Panel = new TTempChartPanel(
        {"Uv_Temp_Panel", "PreGroupBox", "UV_Temp_Chart", "UV_Temp_ValLabel", "Uv_Temp_UnitLabel"}, " UV LED ", this,
        -20, 120);
    Uv_Temp_Panel->setGeometry(0, 0, kUvClientWidth, 191);
    UV_Temp_Chart = Uv_Temp_Panel->Chart();
    UV_Temp_ValLabel = Uv_Temp_Panel->ValueLabel();
    CancelButton = new QPushButton(QString::fromUtf8("閉じる"), this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(310, 200, 80, 30);
    connect(CancelButton, &QPushButton::clicked, this, &TUvTmpShiftMonitorDlg::CancelButtonClick);
    resize(kUvClientWidth, kUvClientHeight);
    Finish();
}

void TUvTmpShiftMonitorDlg::SetUvTmpShiftMonitorDlgTexts() { ApplyTextRows(this, kUvTmpShiftMonitorDlgTexts); }

void TUvTmpShiftMonitorDlg::ResetAndLayout()
{
    UV_Temp_ValLabel->clear();
    UV_Temp_Chart->ClearSeries(0);
    SetClientSize(kUvClientWidth, kUvClientHeight);
    UvTempHistory.Reset();
}

void TUvTmpShiftMonitorDlg::FormResize()
{
    // The layout is asked for one panel, so front() is its place. The button's size goes in
    // because the button's position comes out of the same layout.
    const TStackedPanelsLayout layout =
        StackedPanelsLayout(1, width(), height(), CancelButton->width(), CancelButton->height());
    const TMonitorRect& r = layout.Panels.front();
    Uv_Temp_Panel->setGeometry(r.Left, r.Top, r.Width, r.Height);
    CancelButton->move(layout.ButtonLeft, layout.ButtonTop);
}

void TUvTmpShiftMonitorDlg::ShowUvTemperature(const sysrpt_binary_data& record)
{
    const int32_t reading = record.uv_led_temperature;
    // Pushed before the loop below, so that the new reading is part of the history being drawn.
    UvTempHistory.Push(reading);
    ShowValueText(UV_Temp_ValLabel, QString::fromStdString(UvTempText(reading)));
    std::vector<double> values;
    values.reserve(kMonitorHistoryLength);
    // The history keeps readings as they came, so they are converted to chart values again at each
    // draw.
    for (int32_t entry : UvTempHistory)
        values.push_back(UvTempPlot(entry));
    UV_Temp_Chart->Plot(0, values);
}
