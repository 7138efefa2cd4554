// The head replacement card: one row per head replacement, from records 700
// on (one entry each, 104 bytes in the old format, 128 in the new), the ring
// from its oldest entry. The current model gives the record count, the
// format and its variants, the head's nozzle rows and the ink table; a
// generic model, or a report's temporary-backup image (fromReport), has its
// records counted instead, and a generic model is always listed in analysis
// mode. Columns 10 to 18 take their captions and shown rows on every run.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 a record missing (record 700 when counting); 2 a record of
// another size (when counting: not 104 or 128, or unlike the one before);
// 3 no record holds an entry, or the model keeps none.
int ListUpHeadReplacementLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                             bool fromReport);
