// The export block of the head-replacement card.
#pragma once

#include "listup/loganalysis/LogCardTypes.h"

#include <string>

class TLogCardFrame;

// Hidden columns (the model's layout, the nozzle rows the head lacks) are left
// out and the letters move up; the consumption figures lose their thousands
// separators in CSV.
void WriteHeadReplacementLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
