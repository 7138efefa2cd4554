// The sizes the NVRAM size dialog offers for a new parameter set: two preset
// sizes and a free size above 200 bytes, bounded by the largest image one
// parameter transfer can carry.
#pragma once

#include <cstdint>
#include <string>

constexpr uint32_t NVRAM_SIZE_16K = 16372;  // 16 x 1024 - 12
constexpr uint32_t NVRAM_SIZE_80K = 81908;  // 80 x 1024 - 12
// A free size must lie above this.
constexpr uint32_t NVRAM_SIZE_FLOOR = 200;
// The largest free size: param.prm travels in one TFTP transfer of at most
// 65535 blocks of 512 bytes, the last one short.
constexpr uint32_t NVRAM_SIZE_MAX = 65535u * 512u - 1u;

extern const char* const NVRAM_PRESET_16K_TEXT;  // "16k (16,372)"
extern const char* const NVRAM_PRESET_80K_TEXT;  // "80k (81,908)"

// The size of a preset item text; 0 for any other text.
uint32_t NvramPresetSize(const std::string& itemText);

enum class TNvramSizeCheck {
    Ok,
    Empty,
    NotNumber,
    TooSmall,  // 200 or less
    TooLarge,  // above NVRAM_SIZE_MAX
};

// Reads a free size typed in decimal (leading zeros allowed).
TNvramSizeCheck CheckNvramFreeSize(const std::string& text, uint32_t& size);
