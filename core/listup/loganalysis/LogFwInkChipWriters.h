// The export blocks of the firmware-update, ink-switching and used smart-chip
// serial cards.
#pragma once

#include "listup/loganalysis/LogCardTypes.h"

#include <string>

class TLogCardFrame;

// Written first, right after the information block. The heater-controller
// and blower columns are written when the model the serial number names
// (ExportModelName) has a sub-controller or an RX210 board.
void WriteFwVupLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
void WriteInkConversionLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
void WriteUsedScSerialLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
