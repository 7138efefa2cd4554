// Number texts of the waveform grid. Times and voltages are stored in whole
// hundredths (of a microsecond, of a volt) and shown with two decimals; "." is
// the decimal point whatever the PC's locale.
#pragma once

#include <cstdint>
#include <string>

// Rewrites the text of a decimal number as the text of the same number in
// hundredths, truncating: at most two digits after the first "." are kept, the
// "." is dropped and zeros are appended up to two decimals ("12.345" -> "1234",
// ".5" -> "50", "" -> "00"). Every other character stays as it is.
void DecimalTextToHundredths(std::string& text);

// A time or voltage cell as the image writer and the chart's common-state
// comparison read it: the text rewritten by DecimalTextToHundredths, then read
// as a signed 32-bit integer. text is rewritten in place, so on false it holds
// the text that is no integer ("1e5" fails as "1e500").
bool TryReadTruncatedHundredths(std::string& text, int64_t& value);

// Reads a decimal number: blanks around it, an optional sign, digits with "."
// as the point and an optional exponent ("E" or "e" and a signed integer).
// A magnitude too large for a double reads as infinity, one too small as 0.
// False for anything else, the empty text included; value is then untouched.
bool TryReadDecimal(const std::string& text, double& value);

// trunc(s * 100), the product taken with a 64-bit significand (exact, as the
// product of a double and 100 always fits) and truncated toward zero; a product
// outside the signed 64-bit range, or no number, gives INT64_MIN.
int64_t TruncatedHundredths(double s);

// A number in whole hundredths as stored: v + 0.005 rounded to double, then
// TruncatedHundredths, of which the low 32 bits count. Halfway values go the
// way their double lies: 1.235 gives 123, 12.345 gives 1235.
uint32_t HundredthsOf(double v);

// A time or voltage cell read into hundredths; false when the text is not a
// decimal number.
bool TryReadHundredths(const std::string& text, uint32_t& value);

// A flag or common-state cell: the system's integer reading at 32 bits, a
// negative value stored as its two's complement; false when not a number.
bool TryReadWaveInteger(const std::string& text, uint32_t& value);
