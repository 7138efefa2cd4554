// The menu of the monitoring-information page: which of its four monitor
// panels a model offers, in their stacking order, and the heater panel's caption.
#pragma once

#include <string>

class TZUFIniFile;

struct TMonitoringMenuLayout {
    bool InkSys = false;     // MN_Menu_InkSysPanel
    bool SmtChip = false;    // MN_Menu_SmtChipPanel
    bool HeaterSys = false;  // MN_Menu_HeaterSysPanel
    bool Sensor = false;     // MN_Menu_SensorPanel
    std::string HeaterCaption;  // HeaterSysLabel
};

// First panel top; the shown panels stack below each other from there.
constexpr int MonitoringMenuFirstTop = 5;

// For the named model (no panel when it is not in the model map) and series code.
TMonitoringMenuLayout GetMonitoringMenuLayout(const TZUFIniFile& ini, const std::string& modelName, int seriesCode);
