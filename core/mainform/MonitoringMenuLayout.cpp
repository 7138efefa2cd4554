#include "mainform/MonitoringMenuLayout.h"

#include "models/GuiControlRecord.h"
#include "settings/ZufIniFile.h"

namespace {

// Monitor flags of the four panels.
constexpr int MON_INK_SYSTEM = 2;
constexpr int MON_SMART_CHIP = 3;
constexpr int MON_HEATER_SYSTEM = 4;
constexpr int MON_SENSOR = 13;
constexpr int MON_UV_LAMP = 14;

}  // namespace

TMonitoringMenuLayout GetMonitoringMenuLayout(const TZUFIniFile& ini, const std::string& modelName, int seriesCode)
{
    TMonitoringMenuLayout menu;
    TMonitorFlags m{};
    const auto it = ini.ModelMap.find(modelName);
    if (it != ini.ModelMap.end())
        TGuiControlRecord().GetMonitorFlags(static_cast<uint8_t>(it->second.ModelNumber), m);
    menu.InkSys = m[MON_INK_SYSTEM] == 1;
    menu.SmtChip = m[MON_SMART_CHIP] == 1;
    menu.HeaterSys = m[MON_HEATER_SYSTEM] == 1 || m[MON_UV_LAMP] == 1;
    menu.Sensor = m[MON_SENSOR] == 1;
    const bool uvSeries = seriesCode == 4 || seriesCode == 5 || seriesCode == 17;
    menu.HeaterCaption = menu.HeaterSys && uvSeries ? "UVランプ" : "ヒーターシステム";
    return menu;
}
