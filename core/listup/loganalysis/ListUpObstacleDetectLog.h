// The obstacle-detection card: the ring of 30 events of record 805 (244
// bytes), listed from the oldest, with cause, media thickness, correction and
// head-height detection.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 record 805 missing; 2 not 244 bytes; 3 ring index 0xFF (no event).
int ListUpObstacleDetectLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                            bool fromReport);
