// One entry of the option-software slot table of a parameter image: three
// items, item r being the slot of row r. Nothing in the program interprets the
// values; they are read, kept and written back.
#pragma once

#include <array>
#include <cstdint>

struct TOptCountItem {
    uint16_t Key = 0;
    uint32_t ValueA = 0;
    uint32_t ValueB = 0;
};

struct TOptCount {
    std::array<TOptCountItem, 3> Items{};
};
