// After a head gets a new rank code, its value records in the parameter set are
// zeroed and its 12-byte value histories shifted, as the model's reset mode
// (0 to 14) says.
#pragma once

#include "param/ParamRecord.h"

#include <cstdint>

// Walks the records and, for each one the mode names for this head, zeroes all
// its data, zeroes the head's half or quarter, or shifts it. Sizes stay. A share
// beyond its record and head value records (x004/x005) of a size other than 8
// bytes are left alone. secondRankLayout: the model keeps its per-head values in
// records 1004 to 8005 (mode 1). Modes above 14 change nothing.
void ResetHeadValueRecords(uint8_t resetMode, int head, TParamRecordList& records, uint8_t secondRankLayout);

// Moves the three 4-byte values of a 12-byte record one place towards the end:
// the last drops out and the first place becomes zero. Any other size is left
// alone.
void ShiftValueHistory(TParamRecord& record);
