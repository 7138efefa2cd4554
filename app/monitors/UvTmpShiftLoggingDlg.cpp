/*
 * Gives the logging cycle of TTempLoggingDlg what is particular to the UV lamp: its texts, its
 * settings, one sample per record and one chart. The constructor builds the chart panel and sizes
 * the window before it calls Finish; the layout override then places that same panel.
 */
#include "monitors/UvTmpShiftLoggingDlg.h"

#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/TrendChart.h"
#include "settings/ZufIniFile.h"

namespace UvTmpShiftLoggingDlg {
enum : int {
    kUvLoggingTitle = 941,
    kUvLoggingMenu = 1046,
};
// The logging setup dialog's mode of the UV lamp.
constexpr unsigned kUvLoggingMode = 3;
const TTempLoggingKind kUvLogging = {&kUvLogFormat, kUvLoggingMode, kUvLoggingTitle, 0x808000};

constexpr int kClientHeight = 280;
}  // namespace UvTmpShiftLoggingDlg

TUvTmpShiftLoggingDlg::TUvTmpShiftLoggingDlg(TLiveMonitorHost& host)
    : TTempLoggingDlg("UvTmpShiftLoggingDlg", host, UvTmpShiftLoggingDlg::kUvLogging)
{
    setWindowTitle(QString::fromUtf8("UV LED温度遷移ロギング"));
    UV_TempShift =
        MakeChartPanel("UV_TempShiftPanel", "UV_Temp_Log_GrpBox", " UV LED ", "UV_Temp_Log_Chart", -20, 120);
    // The panel's own chart under a second name, the one Charts() returns.
    UV_Temp_Log_Chart = UV_TempShift.Chart;
    // The menu's height comes on top of the chart area: with a menu of 20 pixels the dialog is
    // sized to 300.
    resize(800, UvTmpShiftLoggingDlg::kClientHeight + MenuHeight());
    Finish();
}

void TUvTmpShiftLoggingDlg::SetUvTmpShiftLoggingDlgTexts()
{
    ApplyLoggingTexts(UvTmpShiftLoggingDlg::kUvLoggingTitle, UvTmpShiftLoggingDlg::kUvLoggingMenu);
}

TLoggingSettingTexts TUvTmpShiftLoggingDlg::LoggingSettings()
{
    const TZUFIniFile& ini = Host().Settings();
    return {ini.UTLFldPass, ini.UTLTime, ini.UTLInterval};
}

std::vector<int64_t> TUvTmpShiftLoggingDlg::Samples(const sysrpt_binary_data& live)
{
    return {live.uv_led_temperature};
}

int TUvTmpShiftLoggingDlg::ShowLayout() { return UvTmpShiftLoggingDlg::kClientHeight; }

std::optional<int> TUvTmpShiftLoggingDlg::LayOutCharts(int top, int height)
{
    PlaceChartPanel(UV_TempShift, 0, top, width(), height);
    return height;
}
