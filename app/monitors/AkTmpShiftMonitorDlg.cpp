/*
 * Shows the current temperature of two air knives as a text and a running chart, one panel above
 * the other. Each record is pushed into a history per knife, from which the chart is redrawn.
 * ResetAndLayout empties labels, charts and histories together, and FormResize fits the panels and
 * the Cancel button to the window.
 */
#include "monitors/AkTmpShiftMonitorDlg.h"

#include "common/TextTable.h"
#include "monitor/SysRptBinaryData.h"
#include "monitor/TempMonitorRules.h"
#include "monitors/MonitorControls.h"
#include "monitors/TempChartPanel.h"
#include "monitors/TrendChart.h"

#include <QLabel>
#include <QPushButton>

namespace {
// CancelButton here is the object name given in the constructor, so the two must be changed
// together.
const std::vector<TTextRow> kAkTmpShiftMonitorDlgTexts = {
    {"", 937, 0},
    {"CancelButton", 1032, 3},
};
}  // namespace

TAkTmpShiftMonitorDlg::TAkTmpShiftMonitorDlg(TLiveMonitorHost& host)
    : TLiveMonitorDlg("AkTmpShiftMonitorDlg", host)
{
    setWindowTitle(QString::fromUtf8("エアナイフ温度モニター"));
    for (int i = 0; i < kKnives; ++i) {
        const QString n = QString::number(i + 1);
        TempPanels[size_t(i)] = new TTempChartPanel({"AK" + n + "_Temp_Panel", "AK" + n + "_GroupBox",
                                                     "AK" + n + "_Temp_Chart", "AK" + n + "_Temp_ValLabel",
                                                     "AK" + n + "_Temp_UnitLabel"},
                                                    " Airknife " + n + " ", this, 0, 250);
        // A starting position only, with knife 2 at 120 directly below knife 1; FormResize sets
        // the panels again from the window's size.
        TempPanels[size_t(i)]->setGeometry(0, 120 * i, 400, 120);
        TempCharts[size_t(i)] = TempPanels[size_t(i)]->Chart();
        TempValueLabels[size_t(i)] = TempPanels[size_t(i)]->ValueLabel();
    }
    CancelButton = new QPushButton(QString::fromUtf8("閉じる"), this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(310, 250, 80, 30);
    connect(CancelButton, &QPushButton::clicked, this, &TAkTmpShiftMonitorDlg::CancelButtonClick);
    resize(kAirknifeClientWidth, 289);
    Finish();
}

void TAkTmpShiftMonitorDlg::SetAkTmpShiftMonitorDlgTexts() { ApplyTextRows(this, kAkTmpShiftMonitorDlgTexts); }

void TAkTmpShiftMonitorDlg::ResetAndLayout()
{
    for (int i = 0; i < kKnives; ++i) {
        TempValueLabels[size_t(i)]->clear();
        TempCharts[size_t(i)]->ClearSeries(0);
    }
    SetClientSize(kAirknifeClientWidth, kAirknifeClientHeight);
    // Clearing the charts alone would not do: the next record would plot the old readings again
    // from the histories.
    for (auto& history : AirknifeTempHistory)
        history.Reset();
}

void TAkTmpShiftMonitorDlg::FormResize()
{
    // The button's size goes into the calculation because it shares the window with the panels.
    // Only its position is taken from the result, so it keeps its size.
    const TStackedPanelsLayout layout =
        StackedPanelsLayout(kKnives, width(), height(), CancelButton->width(), CancelButton->height());
    for (size_t i = 0; i < kKnives; ++i) {
        const TMonitorRect& r = layout.Panels[i];
        TempPanels[i]->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
    CancelButton->move(layout.ButtonLeft, layout.ButtonTop);
}

void TAkTmpShiftMonitorDlg::ShowAirknifeTemperatures(const sysrpt_binary_data& record)
{
    for (size_t i = 0; i < kKnives; ++i) {
        const uint16_t reading = record.airknife_temperature[i];
        // The reading goes into the history before the plotting loop below, so the chart's newest
        // point agrees with the text beside it.
        AirknifeTempHistory[i].Push(reading);
        ShowValueText(TempValueLabels[i], QString::fromStdString(AirknifeTempText(reading)));
    }
    for (size_t i = 0; i < kKnives; ++i)
        TempCharts[i]->Plot(0, std::vector<double>(AirknifeTempHistory[i].begin(), AirknifeTempHistory[i].end()));
}
