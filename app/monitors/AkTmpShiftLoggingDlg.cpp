/*
 * Sets up two chart panels, one per air knife, and supplies the temperature logging base class
 * with settings, samples and layout. The run itself is left to the base class, which this dialog
 * feeds through its overrides. Knife 1 is index 0 in the panels, the charts and the samples, and
 * that order has to stay the same in each.
 */
#include "monitors/AkTmpShiftLoggingDlg.h"

#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/TrendChart.h"
#include "settings/ZufIniFile.h"

namespace AkTmpShiftLoggingDlg {
enum : int {
    kAkLoggingCaption = 938,
    kAkLoggingMenu = 1039,
    kAkLoggingTitle = 1798,
};
// The logging setup dialog's mode of the air knives.
constexpr unsigned kAkLoggingMode = 2;
const TTempLoggingKind kAkLogging = {&kAirknifeLogFormat, kAkLoggingMode, kAkLoggingTitle, 0xFF0000};

constexpr int kClientHeight = 380;
}  // namespace AkTmpShiftLoggingDlg

TAkTmpShiftLoggingDlg::TAkTmpShiftLoggingDlg(TLiveMonitorHost& host)
    : TTempLoggingDlg("AkTmpShiftLoggingDlg", host, AkTmpShiftLoggingDlg::kAkLogging)
{
    setWindowTitle(QString::fromUtf8("エアナイフ温度遷移ロギング"));
    for (size_t i = 0; i < KnifePanels.size(); ++i) {
        const QString n = QString::number(i + 1);
        // The names are built from the knife number: i = 0 gives AK1_TempShiftPanel, AK1_GroupBox
        // and AK1_Temp_Log_Chart.
        KnifePanels[i] = MakeChartPanel("AK" + n + "_TempShiftPanel", "AK" + n + "_GroupBox", " Airknife " + n + " ",
                                        "AK" + n + "_Temp_Log_Chart", 0, 250);
        // A second pointer to the panel's chart, since Charts() builds its list from TempCharts.
        TempCharts[i] = KnifePanels[i].Chart;
    }
    resize(800, AkTmpShiftLoggingDlg::kClientHeight + MenuHeight());
    Finish();
}

void TAkTmpShiftLoggingDlg::SetAkTmpShiftLoggingDlgTexts()
{
    ApplyLoggingTexts(AkTmpShiftLoggingDlg::kAkLoggingCaption, AkTmpShiftLoggingDlg::kAkLoggingMenu);
}

TLoggingSettingTexts TAkTmpShiftLoggingDlg::LoggingSettings()
{
    const TZUFIniFile& ini = Host().Settings();
    return {ini.ATLFldPass, ini.ATLTime, ini.ATLInterval};
}

std::vector<int64_t> TAkTmpShiftLoggingDlg::Samples(const sysrpt_binary_data& live)
{
    return {live.airknife_temperature[0], live.airknife_temperature[1]};
}

int TAkTmpShiftLoggingDlg::ShowLayout() { return AkTmpShiftLoggingDlg::kClientHeight; }

std::optional<int> TAkTmpShiftLoggingDlg::LayOutCharts(int top, int height)
{
    // Halving drops an odd pixel: a height of 301 gives two panels of 150, and the 300 actually
    // used is returned.
    const int panelHeight = height / 2;
    for (size_t i = 0; i < KnifePanels.size(); ++i)
        PlaceChartPanel(KnifePanels[i], 0, top + int(i) * panelHeight, width(), panelHeight);
    return 2 * panelHeight;
}
