#include "monitor/OqInkSysMonitorRules.h"

#include "monitor/MonitorMenu.h"
#include "monitor/StateMonitorRules.h"
#include "monitor/SysRptBinaryData.h"

#include <algorithm>
#include <cstdlib>

namespace OqInkSysMonitorRules {
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGrey = 0xF0F0F0;
}  // namespace OqInkSysMonitorRules

TOqInkSysLayout OqInkSysLayoutOf(const std::string& unitCount)
{
    TOqInkSysLayout layout;
    layout.Count = std::clamp(DecimalOrZero(unitCount), 0, kOqUnits);
    layout.ClientWidth = kOqUnitPitch * layout.Count + kOqTitleWidth;
    layout.PanelWidth = std::max(0, kOqUnitPitch * layout.Count - 10);
    return layout;
}

int CentredLeft(int outerWidth, int innerWidth) { return outerWidth / 2 - innerWidth / 2; }

uint32_t FloatLampRgb(int32_t flag)
{
    using namespace OqInkSysMonitorRules;
    return flag == 0 ? kGreen : flag == 1 ? kRed : kGrey;
}

std::string ValveText(int32_t flag) { return flag == 1 ? "Pos" : flag == 0 ? "Neg" : "-"; }

std::string PumpText(int32_t flag) { return flag == 1 ? "ON" : flag == 0 ? "OFF" : "-"; }

std::string NegativePressureText(int8_t tenths)
{
    if (tenths == -1)
        return "-";
    const int magnitude = std::abs(static_cast<int>(tenths));
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

TOqInkSysView OqInkSysViewOf(const sysrpt_binary_data& record)
{
    TOqInkSysView view;
    for (size_t n = 0; n < kOqUnits; ++n) {
        TOqUnitView& unit = view.Units[n];
        unit.SubLow = FlagLampRgb(record.sub_tank_low_flag[n]);
        unit.SubHigh = FlagLampRgb(record.sub_tank_high_flag[n]);
        unit.Valve = ValveText(record.valve_closed_flag[n]);
        unit.Float = FloatLampRgb(record.ink_float_sensor_flag[n]);
        unit.Pump = PumpText(record.ink_pump_flag[n]);
    }
    view.SetTempC = HeadValueText(record.set_subtank_temperature[0]);
    view.SetTempF = HeadFahrenheitText(record.set_subtank_temperature[0]);
    view.TempC = HeadValueText(record.subtank_temperature[0]);
    view.TempF = HeadFahrenheitText(record.subtank_temperature[0]);
    view.TempAd = HeadAdText(record.subtank_temperature_ad[0]);
    view.SetNegPress = NegativePressureText(record.set_negative_pressure[0]);
    view.NegPress = NegativePressureText(record.negative_pressure[0]);
    return view;
}

TOqInkSysView OqInkSysBlankView()
{
    TOqInkSysView view;
    for (TOqUnitView& unit : view.Units)
        unit = {OqInkSysMonitorRules::kGrey, OqInkSysMonitorRules::kGrey, OqInkSysMonitorRules::kGrey, "-", "-"};
    return view;
}
