// The print history card: the last ten print jobs (records 470 to 479, one
// job of 144 bytes each, a ring the printer reuses in turn), oldest first,
// with their print conditions, three model-dependent items, the ink used per
// channel and the account. The job name is never shown.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 a record 470 to 479 missing; 2 not 144 bytes; 3 record 470
// unset (no print history). Checked in record order, the first failure wins.
int ListUpPrintLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                   bool fromReport);
