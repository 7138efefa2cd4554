// The model under which the monitors opened from the monitoring-information
// page find their model data.
#pragma once

#include <string>

// With "unknown" or "disconnect" selected, the model of the printer (or of
// the file) when that model is known ("-" is not); otherwise the selected model.
std::string MonitoredModelName(int currentModelNumber, const std::string& currentModelName,
                               const std::string& printerModelName);
