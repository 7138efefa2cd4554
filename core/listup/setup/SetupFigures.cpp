#include "listup/setup/SetupFigures.h"

#include "listup/DateText.h"

#include <cstdio>

__int128 RemainingLife(uint64_t counter, uint64_t limit)
{
    if (limit == 0)
        return 100;
    const unsigned __int128 used = static_cast<unsigned __int128>(counter) * 100u / limit;
    return 100 - static_cast<__int128>(used);
}

__int128 SmallerLife(__int128 a, __int128 b)
{
    if ((a < 0) != (b < 0))
        return a < 0 ? b : a;
    return a < b ? a : b;
}

std::string DecimalText(__int128 figure)
{
    const bool negative = figure < 0;
    auto magnitude = static_cast<unsigned __int128>(figure);
    if (negative)
        magnitude = 0 - magnitude;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        digits.insert(digits.begin(), '-');
    return digits;
}

std::string LifePercentText(__int128 figure)
{
    std::string digits = DecimalText(figure);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), ' ');
    return digits + "%";
}

std::string IndentedLifePercentText(__int128 figure)
{
    return "       " + LifePercentText(figure);
}

std::string GroupedCount(uint64_t count, const std::string& separator)
{
    return InsertThousandsSeparators(std::to_string(count), separator);
}

std::string CountsSuffix(std::optional<uint64_t> now, std::optional<uint64_t> total, const std::string& separator,
                         const std::string& missing)
{
    const auto text = [&](std::optional<uint64_t> count) { return count ? GroupedCount(*count, separator) : missing; };
    return " (Now : " + text(now) + " / Total : " + text(total) + ")";
}

std::string AddressText(const std::vector<uint8_t>& bytes, bool zeroPadded)
{
    if (bytes.size() != 4)
        return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, zeroPadded ? "%03d.%03d.%03d.%03d" : "%3d.%3d.%3d.%3d", bytes[0], bytes[1],
                  bytes[2], bytes[3]);
    return buf;
}

std::string ItemPrefix(int number, int indent, TItemForm form)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%2d]", number);
    return std::string(static_cast<size_t>(indent > 0 ? indent : 0), ' ') + buf + (form == TItemForm::Colon ? ": " : " ");
}
