// The option card: the printer's option log of record 840 (30 entries of 11
// bytes: date and time, an action and five detail bytes), listed from its
// oldest entry, with the action and up to three contents by action.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 record 840 missing; 2 not 330 bytes; 3 first byte 0xFF (no entry).
int ListUpOptionLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                    bool fromReport);
