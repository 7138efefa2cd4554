// How the list-up formatters read single parameter records: the main window's
// record fetch over the record list of a parsed parameter set.
#pragma once

#include "common/ByteConv.h"
#include "param/ParamRecord.h"

#include <cstdint>
#include <functional>

// fetch(id, size, out): out becomes size zero bytes; then the first record with
// that ID is taken. 0 found (size 0: out takes the record's own data; size equal
// to the record's: its data), 1 no such record, 2 another size (out stays zero).
using TRecordFetch = std::function<int(uint16_t id, size_t size, TBytes& out)>;

// The fetch over a parsed set's record list: the main window's record fetch
// (GetParamRecord) with the list-up builders' argument order.
int GetRecordFromList(const TParamRecordList& records, uint16_t id, size_t size, TBytes& out);

// A fetch over a record list that outlives it.
TRecordFetch RecordFetchOf(const TParamRecordList& records);
