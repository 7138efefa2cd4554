// The record request by ID that pages, builders, dialogs and the service
// functions use (the main window's GetParamRecord): the ID arrives as a 32-bit
// number and is compared with the records' 16-bit IDs widened, so a value
// outside 0 to 65535 matches no record. Results as GetParamRecord: 0 found,
// 1 missing, 2 the first record of that ID has another size; out is always
// sized to the request and zeroed first. The caller's list is not changed.
#pragma once

#include "param/ParamRecord.h"

#include <cstdint>
#include <vector>

int RequestParamRecord(int64_t id, uint32_t size, std::vector<uint8_t>& out, const TParamRecordList& records);
