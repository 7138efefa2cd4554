// Value texts that several setup lists repeat. A negative value shows one
// sign before its whole and decimal parts; "." is the decimal point. Two
// decimals ("12.34%") are HundredthsText of common/FixedPointText.h.
#pragma once

#include <cstdint>
#include <string>

// Tenths with one decimal and the unit: 123 -> "12.3", -15 and "mm" -> "-1.5mm".
std::string TenthsText(int64_t tenths, const std::string& unit = "");
// Hundredths shown to the tenth, the hundredths cut: 1234 and "mm" -> "12.3mm", -30 -> "-0.3mm".
std::string HundredthsToTenthsText(int64_t hundredths, const std::string& unit = "");
// A heater setting in whole degrees Celsius: offText for 0, else "40C", or
// in Fahrenheit (C x 1.8 + 32, cut) "104F"; below zero signed ("-4F").
std::string HeaterText(int celsius, bool fahrenheit, const std::string& offText);
