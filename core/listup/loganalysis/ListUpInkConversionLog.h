// The ink-switching card: the ten switches of records 740 to 749 (8 bytes
// each), read as a ring from its oldest entry, with the operation, colour,
// white-ink and Ignore texts; two models word the operation and colour apart.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 a record missing; 2 a record not 8 bytes; 3 record 740 all zero.
int ListUpInkConversionLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                           bool fromReport);
