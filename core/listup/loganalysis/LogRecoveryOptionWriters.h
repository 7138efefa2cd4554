// The export blocks of the obstacle-detection, smart-chip recovery, ink-type
// switching and option cards.
#pragma once

#include "listup/loganalysis/LogCardTypes.h"

#include <string>

class TLogCardFrame;

void WriteObstacleDetectLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
// No count section; the rows stand in groups of three (one cartridge each).
void WriteScRecoveryLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
void WriteInkKindConversionLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
void WriteOptionLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
