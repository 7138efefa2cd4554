// The smart-chip recovery card: for each ink slot position 1 to 8 that the
// model has, the three entries of its record (820 to 827, 48 bytes), from the
// lowest recovery count, three rows per slot. Column 1 is captioned by the
// model's supply kind. The list does not sort and has no count.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 a present slot's record missing; 2 not 48 bytes; 3 no present
// slot, or every present slot's record begins unset.
int ListUpScRecoveryLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                        bool fromReport);
