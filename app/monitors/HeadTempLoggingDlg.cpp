/*
 * Feeds the logging base class with the head settings, the number of series and one sample per
 * head taken from the live record.
 */
#include "monitors/HeadTempLoggingDlg.h"

#include "monitor/MonitorMenu.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "settings/ZufIniFile.h"

#include <algorithm>

namespace {
enum : int { kHeadLoggingCaption = 936, kHeadLoggingMenu = 1034, kHeadLoggingTitle = 1797 };
}  // namespace

THeadTempLoggingDlg::THeadTempLoggingDlg(const QString& name, TLiveMonitorHost& host, unsigned setupMode, int places)
    : TTempLoggingDlg(name, host, {&kHeadLogFormat, setupMode, kHeadLoggingTitle, 0xFF0000}), places_(places)
{
    setWindowTitle(QString::fromUtf8("ヘッド温度遷移ロギング"));
}

void THeadTempLoggingDlg::ApplyHeadLoggingTexts() { ApplyLoggingTexts(kHeadLoggingCaption, kHeadLoggingMenu); }

TLoggingSettingTexts THeadTempLoggingDlg::LoggingSettings()
{
    const TZUFIniFile& ini = Host().Settings();
    return {ini.HTLFldPass, ini.HTLTime, ini.HTLInterval};
}

int THeadTempLoggingDlg::SeriesCount()
{
    // With 8 places a head count of 10 gives 8 series and one of -1 gives 0.
    return std::clamp(DecimalOrZero(Host().Settings().CurrentModel.HeadCount), 0, places_);
}

std::vector<int64_t> THeadTempLoggingDlg::Samples(const sysrpt_binary_data& live)
{
    const auto& temps = live.head_temperature;
    // Bounded by the record's array as well, so that the end iterator below cannot pass its end
    // when the series count is larger.
    const size_t heads = std::min(size_t(SeriesCount()), temps.size());
    return std::vector<int64_t>(temps.begin(), temps.begin() + long(heads));
}
