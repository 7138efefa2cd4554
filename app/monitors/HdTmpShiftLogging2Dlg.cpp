/*
 * Lays out up to twelve head charts in two columns below the menu. The constructor makes the
 * panels without placing them; ShowLayout shows those of the current heads and returns the height
 * wanted, and LayOutCharts divides the height it is given among the rows. Both take the head count
 * from SeriesCount and the row count from Rows, so they agree.
 */
#include "monitors/HdTmpShiftLogging2Dlg.h"

#include "common/Panel.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/TrendChart.h"

#include <QPushButton>

namespace HdTmpShiftLogging2Dlg {
// The logging setup dialog's mode of this dialog.
constexpr unsigned kHead2LoggingMode = 1;
constexpr int kRowHeight = 120;
// Client height below the menu at design, and the strip above the panels.
constexpr int kDesignHeight = 800, kStripHeight = 34;

// Rounds up, so an odd head gets its own row: 5 heads give 3 rows, 0 heads give 0.
int Rows(int heads) { return (heads + 1) / 2; }
}  // namespace HdTmpShiftLogging2Dlg

THdTmpShiftLogging2Dlg::THdTmpShiftLogging2Dlg(TLiveMonitorHost& host)
    : THeadTempLoggingDlg("HdTmpShiftLogging2Dlg", host, HdTmpShiftLogging2Dlg::kHead2LoggingMode, kHeadPlaces)
{
    for (size_t i = 0; i < HeadPanels.size(); ++i) {
        const QString n = QString::number(i + 1);
        HeadPanels[i] = MakeChartPanel("HD" + n + "_Temp_Log_Panel", "HD" + n + "_GroupBox", " Head " + n + " ",
                                       "HD" + n + "_Temp_Log_Chart", 0, 50);
        TempPanels[i] = HeadPanels[i].Panel;
        TempCharts[i] = HeadPanels[i].Chart;
    }
    resize(800, HdTmpShiftLogging2Dlg::kDesignHeight + MenuHeight());
    Finish();
}

void THdTmpShiftLogging2Dlg::SetHdTmpShiftLogging2DlgTexts() { ApplyHeadLoggingTexts(); }

int THdTmpShiftLogging2Dlg::ShowLayout()
{
    const int heads = SeriesCount();
    for (int i = 0; i < kHeadPlaces; ++i)
        TempPanels[size_t(i)]->setVisible(i < heads);
    using HdTmpShiftLogging2Dlg::kRowHeight, HdTmpShiftLogging2Dlg::kStripHeight, HdTmpShiftLogging2Dlg::Rows;
    return kStripHeight + Rows(heads) * kRowHeight + CancelButton->height() + 20;
}

std::optional<int> THdTmpShiftLogging2Dlg::LayOutCharts(int top, int height)
{
    const int heads = SeriesCount();
    const int rows = HdTmpShiftLogging2Dlg::Rows(heads);
    // Without heads there is nothing to place, and the division below would be by zero.
    if (rows == 0)
        return 0;
    const int panelHeight = height / rows;
    const int panelWidth = width() / 2;
    for (int i = 0; i < heads; ++i)
        PlaceChartPanel(HeadPanels[size_t(i)], (i % 2) * panelWidth, top + (i / 2) * panelHeight, panelWidth,
                        panelHeight);
    // Integer division can leave a few pixels unused: 725 over 3 rows gives 241 each, and 723 is
    // returned.
    return rows * panelHeight;
}
