// The ink expiration card: the printer's log of ink found past its use-by
// date (record 850, a ring of 24-byte entries), oldest detection first, with
// slot, use state, card type, colour, ink kind, capacity, consumption, chip
// serial number and the ink's production and use-by dates.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 record 850 missing; 2 not a multiple of 24 bytes; 3 empty, or
// its first byte 0 (nothing logged).
int ListUpInkExpirationDateLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                               bool fromReport);
