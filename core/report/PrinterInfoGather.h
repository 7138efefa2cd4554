// Gathers what a printer-information report says about the linked printer:
// param.prm into parameter set 2 (parsed), the selected model's serial-number
// record, the firmware versions, the main module ID, the model the printer
// names in its speed-ripple block and the board's MAC address. The backup and the remote-diagnosis package builder share it.
#pragma once

#include "report/AcsBinaryRecord.h"

#include <string>

class TServiceContext;

// Results of GatherPrinterInfo.
enum TGatherResult : int {
    GATHER_DONE = 0,
    GATHER_READ_FAILED = -1,   // a printer read failed (no file is written then)
    GATHER_PARSE_FAILED = -4,  // param.prm did not parse (the parser showed its box)
};

// Fills record (every field replaced) and parameter set 2. The tool version is
// the program's file version without its dots.
int GatherPrinterInfo(TServiceContext& ctx, acs_binary_record& record);

// The program's file version with its dots removed ("6.0.7.1" -> "6071").
std::string ToolVersionDigits(const std::string& fileVersion);
