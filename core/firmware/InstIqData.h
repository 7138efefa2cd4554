// The printer's install information file "inst.iq": which firmware versions
// are installed in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the reader hands to its caller.
struct instiq_entry_data {
    std::string main_version;       // main firmware, without its separator ("123")
    std::string subctrl_version;    // sub-controller firmware, or "unknown"
    std::string subctrl_version2;   // second sub-controller (32-byte file only), or "unknown"
    uint32_t info_word = 0;         // information word of the file
};

// The raw fields of one file, sized before the file is read.
struct instiq_binary_data {
    std::vector<uint8_t> main_version_bytes = std::vector<uint8_t>(6, 0);
    std::vector<uint8_t> subctrl_version_bytes = std::vector<uint8_t>(6, 0);
    std::vector<uint8_t> subctrl_version2_bytes = std::vector<uint8_t>(6, 0);
    std::vector<uint8_t> info_word_bytes = std::vector<uint8_t>(4, 0);
    std::vector<uint8_t> trailing_bytes = std::vector<uint8_t>(4, 0);
};
