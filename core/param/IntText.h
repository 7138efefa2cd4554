// The integer reading that record IDs, record-format files and hexadecimal row
// captions use: an optional sign, then decimal digits, or hexadecimal digits
// after "0x", "0X" or "$". The value must fit in 32 bits (hexadecimal up to
// FFFFFFFF, taken as its two's complement). Anything else throws
// std::invalid_argument naming the text.
#pragma once

#include <cstdint>
#include <string>

int32_t StrToInt(const std::string& text);
// As StrToInt; false instead of the exception.
bool TryStrToInt(const std::string& text, int32_t& value);
