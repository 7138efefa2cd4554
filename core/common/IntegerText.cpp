#include "common/IntegerText.h"

namespace {

int DigitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

int HexDigitValue(char c)
{
    return DigitValue(c, true);
}

bool TryReadInteger(const std::string& text, int bits, int64_t& value)
{
    if (bits < 8 || bits > 64)
        return false;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == text.size())
        return false;
    // Hexadecimal digits give the bits directly; decimal text must fit the
    // signed range.
    const uint64_t allBits = bits == 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
    const uint64_t signBit = uint64_t{1} << (bits - 1);
    const uint64_t limit = hex ? allBits : (negative ? signBit : signBit - 1);
    const uint64_t base = hex ? 16 : 10;
    // Hexadecimal text has at most a digit per four bits, leading zeros
    // included.
    if (hex && text.size() - i > static_cast<size_t>(bits / 4))
        return false;
    uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], hex);
        if (d < 0)
            return false;
        if (magnitude > (limit - static_cast<uint64_t>(d)) / base)
            return false;
        magnitude = magnitude * base + static_cast<uint64_t>(d);
    }
    // Two's complement at the width, then sign-extended to 64 bits.
    uint64_t result = (negative ? ~magnitude + 1 : magnitude) & allBits;
    if (bits < 64 && (result & signBit))
        result |= ~allBits;
    value = static_cast<int64_t>(result);
    return true;
}
