// The export block of the print card.
#pragma once

#include "listup/loganalysis/LogCardTypes.h"

#include <string>

class TLogCardFrame;

// Thirty-one columns lettered A to Z, then a to e; commas are removed from
// every CSV cell but the running number.
void WritePrintLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
