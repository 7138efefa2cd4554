// The soak cleaning card: the ring of ten soak cleanings of record 773 (a
// 4-byte header with the newest entry's year and slot, ten 4-byte slots of
// month, day, time slot and run time), listed from the oldest entry, each
// entry's year worked back from the newest.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 record 773 missing; 2 not 44 bytes; 3 the log is empty.
int ListUpSoakCleaningLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                          bool fromReport);
