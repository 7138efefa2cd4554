// The export blocks of the smart-chip recovery, ink-type switching and option cards.
#pragma once

#include "listup/loganalysis/LogCards.h"

#include <string>

class TLogAnalysisCore;

// No count section; the rows stand in groups of three (one cartridge each).
void WriteScRecoveryLog(const TLogAnalysisCore& page, std::string& out, TLogExportFormat format);
void WriteInkKindConversionLog(const TLogAnalysisCore& page, std::string& out, TLogExportFormat format);
void WriteOptionLog(const TLogAnalysisCore& page, std::string& out, TLogExportFormat format);
