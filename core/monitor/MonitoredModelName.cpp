#include "monitor/MonitoredModelName.h"

#include "models/PrinterInfoRecord.h"

std::string MonitoredModelName(int currentModelNumber, const std::string& currentModelName,
                               const std::string& printerModelName)
{
    const bool noModel = currentModelNumber == kModelNumberUnknown || currentModelNumber == kModelNumberDisconnect;
    if (noModel && printerModelName != "-")
        return printerModelName;
    return currentModelName;
}
