// Whole numbers of tenths or hundredths shown with their decimals: one sign
// before a negative value, the digits of its magnitude, "." as the point
// whatever the PC's locale, and the unit after.
#pragma once

#include <cstdint>
#include <string>

// magnitude in units of 10^-decimals (decimals 1 or 2): "-" when negative,
// the whole part, ".", the decimals with leading zeros, the unit.
std::string FixedPointText(bool negative, uint64_t magnitude, int decimals, const std::string& unit = "");

// Hundredths with two decimals: 5 -> "0.05", 12345 -> "123.45", -125 and "%" -> "-1.25%".
std::string HundredthsText(int64_t value, const std::string& unit = "");

// The magnitude of a signed value, exact for INT64_MIN too.
inline uint64_t MagnitudeOf(int64_t value)
{
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}
