// The system's string-to-integer conversion, for every width the program reads:
// leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// (either case) after "$", "x" or "0x" (either case). Decimal text must fit the
// signed range of the width; hexadecimal text has at most one digit per four
// bits of the width (8 at 32 bits, leading zeros counted), may use all its bits
// and is taken as their two's complement. A sign negates the value read.
// Anything else - no digits, a trailing character, a value that does not fit,
// too many hexadecimal digits - is not a number.
#pragma once

#include <cstdint>
#include <string>

// bits is 8 to 64. False when the text is not a number of that width; value is
// then untouched.
bool TryReadInteger(const std::string& text, int bits, int64_t& value);

// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);
