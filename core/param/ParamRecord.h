// One parameter record of a parameter set: a 16-bit parameter ID and its data
// bytes exactly as the printer stores them (multi-byte values big-endian).
#pragma once

#include <cstdint>
#include <vector>

struct TParamRecord {
    uint16_t ID = 0;
    std::vector<uint8_t> Data;
};

// The records of a set, in image order; IDs may repeat.
using TParamRecordList = std::vector<TParamRecord>;

// Copies one record's data out of a record list: out is resized to size and
// zero-filled first. 0 found (size 0 takes the record's own size and data),
// 1 no record with that ID, 2 the record's size differs (out stays zero-filled).
// The main window's record request by ID forwards to this.
int GetParamRecord(uint16_t id, uint32_t size, std::vector<uint8_t>& out, const TParamRecordList& records);
