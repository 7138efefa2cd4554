#include "common/FixedPointText.h"

std::string FixedPointText(bool negative, uint64_t magnitude, int decimals, const std::string& unit)
{
    const uint64_t scale = decimals >= 2 ? 100 : 10;
    std::string fraction = std::to_string(magnitude % scale);
    if (decimals >= 2 && fraction.size() < 2)
        fraction.insert(0, "0");
    return (negative ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction + unit;
}

std::string HundredthsText(int64_t value, const std::string& unit)
{
    return FixedPointText(value < 0, MagnitudeOf(value), 2, unit);
}
