#include "pages/NvramSize.h"

#include <algorithm>
#include <cctype>

const char* const NVRAM_PRESET_16K_TEXT = "16k (16,372)";
const char* const NVRAM_PRESET_80K_TEXT = "80k (81,908)";

uint32_t NvramPresetSize(const std::string& itemText)
{
    if (itemText == NVRAM_PRESET_16K_TEXT)
        return NVRAM_SIZE_16K;
    if (itemText == NVRAM_PRESET_80K_TEXT)
        return NVRAM_SIZE_80K;
    return 0;
}

TNvramSizeCheck CheckNvramFreeSize(const std::string& text, uint32_t& size)
{
    if (text.empty())
        return TNvramSizeCheck::Empty;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return TNvramSizeCheck::NotNumber;
    uint64_t v = 0;
    for (char c : text) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
        if (v > NVRAM_SIZE_MAX)
            return TNvramSizeCheck::TooLarge;
    }
    if (v <= NVRAM_SIZE_FLOOR)
        return TNvramSizeCheck::TooSmall;
    size = static_cast<uint32_t>(v);
    return TNvramSizeCheck::Ok;
}
