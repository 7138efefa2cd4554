// The ink-type switching card: the ten switches of records 790 to 799 (8
// bytes each), read as a ring from its oldest entry, with the ink type before
// and after each switch; five models name their ink products instead.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 a record missing; 2 a record not 8 bytes; 3 record 790 all zero.
int ListUpInkKindConversionLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                               bool fromReport);
