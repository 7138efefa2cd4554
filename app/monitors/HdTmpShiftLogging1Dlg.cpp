#include "monitors/HdTmpShiftLogging1Dlg.h"

#include "common/Panel.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/TrendChart.h"

namespace HdTmpShiftLogging1Dlg {
// The logging setup dialog's mode of this dialog.
constexpr unsigned kHead1LoggingMode = 0;
// Client heights below the menu for one and two heads.
constexpr int kOneHeadHeight = 230, kTwoHeadHeight = 380;
// The design height of a head's panel and the top of the first one.
constexpr int kPanelHeight = 150, kFirstPanelTop = 34;
}  // namespace HdTmpShiftLogging1Dlg

THdTmpShiftLogging1Dlg::THdTmpShiftLogging1Dlg(TLiveMonitorHost& host)
    : THeadTempLoggingDlg("HdTmpShiftLogging1Dlg", host, HdTmpShiftLogging1Dlg::kHead1LoggingMode, kHeadPlaces)
{
    using HdTmpShiftLogging1Dlg::kFirstPanelTop, HdTmpShiftLogging1Dlg::kPanelHeight;
    for (size_t i = 0; i < HeadPanels.size(); ++i) {
        const QString n = QString::number(i + 1);
        HeadPanels[i] = MakeChartPanel("HD" + n + "_TempShiftPanel", "HD" + n + "_GroupBox", " Head " + n + " ",
                                       "HD" + n + "_Temp_Log_Chart", 0, 50);
        TempCharts[i] = HeadPanels[i].Chart;
        PlaceChartPanel(HeadPanels[i], 0, MenuHeight() + kFirstPanelTop + int(i) * kPanelHeight, 800, kPanelHeight);
    }
    resize(800, HdTmpShiftLogging1Dlg::kTwoHeadHeight + MenuHeight());
    Finish();
}

void THdTmpShiftLogging1Dlg::SetHdTmpShiftLogging1DlgTexts() { ApplyHeadLoggingTexts(); }

int THdTmpShiftLogging1Dlg::ShowLayout()
{
    switch (SeriesCount()) {
    case 1:
        HeadPanels[1].Panel->hide();
        return HdTmpShiftLogging1Dlg::kOneHeadHeight;
    case 2:
        HeadPanels[1].Panel->show();
        return HdTmpShiftLogging1Dlg::kTwoHeadHeight;
    default:
        // Without a head count the panels and the size stay as they are.
        return height() - MenuHeight();
    }
}

std::optional<int> THdTmpShiftLogging1Dlg::LayOutCharts(int top, int height)
{
    const int heads = SeriesCount();
    if (heads != 1 && heads != 2)
        return std::nullopt;
    const int panelHeight = height / heads;
    for (int i = 0; i < heads; ++i)
        PlaceChartPanel(HeadPanels[size_t(i)], 0, top + i * panelHeight, width(), panelHeight);
    return heads * panelHeight;
}
