// The used smart-chip serial card: the serial numbers of record 10520 (160 or
// 400 bytes), four bytes each, most significant first; FF FF FF FF is a free entry.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 record 10520 missing; 2 neither 160 nor 400 bytes; 3 every byte 0xFF.
int ListUpUsedScSerialLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                          bool fromReport);
