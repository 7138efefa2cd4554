// The firmware-update card: the ten updates of record 480 (160 or 200
// bytes), each with its date and the main, H-cnt and (in 200-byte records)
// blower firmware versions.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 record 480 missing; 2 neither 160 nor 200 bytes; 3 every entry unset.
int ListUpFwVupLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                   bool fromReport);
