// The integer reading that record IDs, record-format files and hexadecimal row
// captions use: the string-to-integer conversion of common/IntegerText.h at 32
// bits (decimal from -2147483648 to 2147483647, hexadecimal up to FFFFFFFF taken
// as its two's complement), without leading blanks and with "0x" or "$" as the
// only hexadecimal prefixes. Anything else throws
// std::invalid_argument naming the text.
#pragma once

#include <cstdint>
#include <string>

int32_t StrToInt(const std::string& text);
// As StrToInt; false instead of the exception.
bool TryStrToInt(const std::string& text, int32_t& value);
