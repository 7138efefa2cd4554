#include "listup/RecordFetch.h"

int GetRecordFromList(const TParamRecordList& records, uint16_t id, size_t size, TBytes& out)
{
    return GetParamRecord(id, static_cast<uint32_t>(size), out, records);
}

TRecordFetch RecordFetchOf(const TParamRecordList& records)
{
    return [&records](uint16_t id, size_t size, TBytes& out) { return GetRecordFromList(records, id, size, out); };
}
