// Input that is no parameter image, read as a plain run of records: a 16-bit
// ID, a size byte and that many data bytes (cut at the end of the input).
#pragma once

#include "param/ParamRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

inline TParamRecordList RecordRun(const uint8_t* data, size_t size)
{
    TParamRecordList records;
    size_t pos = 0;
    while (pos + 3 <= size) {
        const auto id = static_cast<uint16_t>((data[pos] << 8) | data[pos + 1]);
        const size_t n = std::min<size_t>(data[pos + 2], size - pos - 3);
        records.push_back({id, std::vector<uint8_t>(data + pos + 3, data + pos + 3 + n)});
        pos += 3 + n;
    }
    return records;
}
