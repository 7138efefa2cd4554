// The export block of the printer-usage card.
#pragma once

#include "listup/loganalysis/LogCardTypes.h"

#include <string>

class TLogCardFrame;

// Writes the count line and the columns of each sub-log whose count group the
// model's layout shows (PusGroupShown; power on/off always), the columns
// lettered without gaps. With the language "English" (LanguageName) the
// maintenance count stands four blanks further right in the text report.
void WritePrinterUsageLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
