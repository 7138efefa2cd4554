// The waste-ink tank full card: the up to five dates of record 733 (3 bytes
// each) on which the printer found its waste-ink tank full, brought into
// ascending date order.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 record 733 missing; 2 not 15 bytes; 3 entry 0 unset (year byte 0).
int ListUpWasteTankFullLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                           bool fromReport);
