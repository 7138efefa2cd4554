// How the list-up formatters read single parameter records: the main window's
// record fetch over the record list of a parsed parameter set.
#pragma once

#include "common/ByteConv.h"

#include <cstdint>
#include <functional>

// fetch(id, size, out): out becomes size zero bytes; then the first record with
// that ID is taken. 0 found (size 0: out takes the record's own data; size equal
// to the record's: its data), 1 no such record, 2 another size (out stays zero).
using TRecordFetch = std::function<int(uint16_t id, size_t size, TBytes& out)>;

// The fetch over a record list whose records have an ID and a Data byte vector.
template <typename TRecordList>
int GetRecordFromList(const TRecordList& records, uint16_t id, size_t size, TBytes& out)
{
    out.assign(size, 0);
    for (const auto& record : records) {
        if (record.ID != id)
            continue;
        if (size == 0) {
            out = record.Data;
            return 0;
        }
        if (record.Data.size() != size)
            return 2;
        out = record.Data;
        return 0;
    }
    return 1;
}

template <typename TRecordList>
TRecordFetch RecordFetchOf(const TRecordList& records)
{
    return [&records](uint16_t id, size_t size, TBytes& out) { return GetRecordFromList(records, id, size, out); };
}
