// The firmware row of the information panels: the main and the second
// firmware version, labelled by what the second firmware is on the series.
#pragma once

#include <string>

// Empty versions read "unknown"; a second version of "unsupported" shows the
// main version alone.
std::string GetFirmwareVersionText(unsigned seriesCode, const std::string& mainVersion, const std::string& subVersion);
