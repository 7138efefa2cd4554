// The export blocks of the waste-ink tank, soak-cleaning, main-board
// replacement and ink-expiration cards.
#pragma once

#include "listup/loganalysis/LogCardTypes.h"

#include <string>

class TLogCardFrame;

void WriteWasteTankFullLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
void WriteSoakCleaningLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
// Columns the model's layout hides are left out and the letters move up.
void WriteMainBoardReplacementLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
void WriteInkExpirationDateLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format);
