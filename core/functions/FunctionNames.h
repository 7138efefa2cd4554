// Names of the files and folders that the service functions save: built from
// a serial number that came from a printer or a file, so the serial number
// passes through the safe-name helper and a name never leaves its folder.
#pragma once

#include "common/SystemTime.h"

#include <cstdint>
#include <string>

// The text without its trailing blanks and control characters.
std::string TrimSerialTail(const std::string& text);

// "<serial>_<year>-<mm>-<dd>_<hh>-<mm>": the stem of a maintenance bundle and
// of the folder its pieces are written to. The serial number is trimmed and
// reduced to a safe name (it may become empty, the name then starts with "_").
std::string MaintenanceNameStem(const std::string& serial, unsigned year, unsigned month, unsigned day,
                                unsigned hour, unsigned minute);

// The proposed name of a saved parameter image: "<serial>_<date>_<time>.prm",
// or "<model>.prm" when there is no serial number.
std::string ParamBackupFileName(bool haveSerial, const std::string& serial, const std::string& modelName,
                                const TSystemTime& time);

// The proposed name of a saved remote-diagnosis package:
// "<serial>_<yyyy>-<mm>-<dd>_<hh>-<mm>-<ss>.rdi".
std::string RdiFileName(const std::string& serial, const TSystemTime& time);
