// One entry of a record-format definition: a parameter record's ID, data size,
// name and, where given, the range of values it may hold.
#pragma once

#include <cstdint>
#include <string>

struct TFormat {
    uint16_t ID = 0;      // for group entries already added to the referring entry's ID
    int32_t Size = 0;     // data size in bytes
    std::string Name;     // group entries: the referring names joined by " / "
    int32_t HasRange = 0; // 1 when Min and Max were given
    int64_t Min = 0;
    int64_t Max = 0;
};
