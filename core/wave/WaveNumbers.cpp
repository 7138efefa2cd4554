#include "wave/WaveNumbers.h"

#include "common/IntegerText.h"

#include <charconv>
#include <cmath>
#include <limits>

void DecimalTextToHundredths(std::string& text)
{
    const size_t point = text.find('.');
    if (point == std::string::npos) {
        text += "00";
        return;
    }
    const size_t after = text.size() - point - 1;
    if (after >= 3)
        text.resize(point + 3);
    text.erase(point, 1);
    if (after < 2)
        text.append(2 - after, '0');
}

bool TryReadTruncatedHundredths(std::string& text, int64_t& value)
{
    DecimalTextToHundredths(text);
    return TryReadInteger(text, 32, value);
}

namespace WaveNumbers {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace WaveNumbers

bool TryReadDecimal(const std::string& text, double& value)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t mantissa = i;

    // Decimal order of the first non-zero digit, to tell an overflow from an
    // underflow when a double cannot hold the number.
    long order = 0;
    bool nonZero = false;
    const size_t integerBegin = i;
    while (i < end && WaveNumbers::IsDigit(text[i]))
        ++i;
    size_t digits = i - integerBegin;
    for (size_t k = integerBegin; k < i && !nonZero; ++k)
        if (text[k] != '0')
            nonZero = true, order = static_cast<long>(i - k) - 1;
    if (i < end && text[i] == '.') {
        const size_t fractionBegin = ++i;
        while (i < end && WaveNumbers::IsDigit(text[i]))
            ++i;
        digits += i - fractionBegin;
        for (size_t k = fractionBegin; k < i && !nonZero; ++k)
            if (text[k] != '0')
                nonZero = true, order = -static_cast<long>(k - fractionBegin) - 1;
    }
    if (digits == 0)
        return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            expNegative = text[i++] == '-';
        if (i == end)
            return false;
        long exponent = 0;
        for (; i < end; ++i) {
            if (!WaveNumbers::IsDigit(text[i]))
                return false;
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        order += expNegative ? -exponent : exponent;
    }
    if (i != end)
        return false;

    double magnitude = 0;
    const auto result = std::from_chars(text.data() + mantissa, text.data() + end, magnitude);
    if (result.ec == std::errc::result_out_of_range)
        magnitude = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (result.ec != std::errc() || result.ptr != text.data() + end)
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

int64_t TruncatedHundredths(double s)
{
    if (!std::isfinite(s))
        return INT64_MIN;
    if (s == 0)
        return 0;
    // s = m * 2^e with a 53-bit integer m; m * 100 needs at most 60 bits, so
    // the product m * 100 * 2^e is exact and only the truncation remains.
    int exp2 = 0;
    const double fraction = std::frexp(std::fabs(s), &exp2);
    const uint64_t m = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int e = exp2 - 53;
    const uint64_t product = m * 100;
    uint64_t whole = 0;
    if (e >= 0) {
        // A product shifted to 2^63 or more is out of range.
        if (e >= 63 || product >= uint64_t{1} << (63 - e))
            return INT64_MIN;
        whole = product << e;
    } else {
        whole = -e >= 64 ? 0 : product >> -e;
    }
    const int64_t magnitude = static_cast<int64_t>(whole);
    return s < 0 ? -magnitude : magnitude;
}

uint32_t HundredthsOf(double v)
{
    const double s = v + 0.005;
    return static_cast<uint32_t>(static_cast<uint64_t>(TruncatedHundredths(s)));
}

bool TryReadHundredths(const std::string& text, uint32_t& value)
{
    double v = 0;
    if (!TryReadDecimal(text, v))
        return false;
    value = HundredthsOf(v);
    return true;
}

bool TryReadWaveInteger(const std::string& text, uint32_t& value)
{
    int64_t v = 0;
    if (!TryReadInteger(text, 32, v))
        return false;
    value = static_cast<uint32_t>(v);
    return true;
}
