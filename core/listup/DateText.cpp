#include "listup/DateText.h"

#include "lang/ResourceCodec.h"
#include "param/IntText.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace DateText {

std::string PadPart(const std::string& part)
{
    return part.size() == 1 ? "0" + part : part;
}

// A number as the system's string-to-integer conversion reads it.
uint16_t ToNumber(const std::string& text)
{
    return static_cast<uint16_t>(StrToInt(text));
}

// Cuts the text before the first sep out of rest, removing the separator too;
// without sep the whole rest would be left, so the part is empty.
std::string TakeBefore(std::string& rest, char sep)
{
    const size_t at = rest.find(sep);
    if (at == std::string::npos)
        return "";
    std::string part = rest.substr(0, at);
    rest.erase(0, at + 1);
    return part;
}

}  // namespace DateText

std::string NormalizeDateText(const std::string& date)
{
    using DateText::PadPart;
    char sep;
    if (date.find('-') != std::string::npos)
        sep = '-';
    else if (date.find('/') != std::string::npos)
        sep = '/';
    else if (date.find('.') != std::string::npos)
        sep = '.';
    else
        return date;
    const size_t first = date.find(sep);
    const size_t second = date.find(sep, first + 1);
    const std::string p1 = date.substr(0, first);
    std::string p2, p3;
    if (second == std::string::npos) {
        p3 = date.substr(first + 1);
    } else {
        p2 = date.substr(first + 1, second - first - 1);
        p3 = date.substr(second + 1);
    }
    return PadPart(p1) + sep + PadPart(p2) + sep + PadPart(p3);
}

std::string FormatShortDateText(int year, int month, int day)
{
    char date[48];
    std::snprintf(date, sizeof date, "%d/%d/%d", year, month, day);
    return NormalizeDateText(date);
}

std::string FormatDateTimeText(const TSystemTime& time)
{
    char clock[16];
    std::snprintf(clock, sizeof clock, " %02d:%02d", time.hour, time.minute);
    return FormatShortDateText(time.year, time.month, time.day) + clock;
}

TSystemTime ParseDateTimeText(const std::string& text)
{
    using DateText::ToNumber;
    using DateText::TakeBefore;
    std::string rest = text;
    TSystemTime t;
    t.year = ToNumber(TakeBefore(rest, '/'));
    t.month = ToNumber(TakeBefore(rest, '/'));
    t.day = ToNumber(TakeBefore(rest, ' '));
    t.hour = ToNumber(TakeBefore(rest, ':'));
    if (rest.find(':') != std::string::npos) {
        t.minute = ToNumber(TakeBefore(rest, ':'));
        t.second = ToNumber(rest);
    } else {
        t.minute = ToNumber(rest);
        t.second = 0;
    }
    return t;
}

std::string InsertThousandsSeparators(const std::string& digits, const std::string& separator)
{
    // The separator goes before the third-last character, the sixth-last and so on,
    // never in front of the first.
    const size_t len = digits.size();
    std::string out;
    out.reserve(len + len / 3);
    for (size_t i = 0; i < len; ++i) {
        const size_t fromRight = len - i;
        if (i > 0 && fromRight % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

std::string CountSeparatorOf(const std::locale& locale)
{
    // The wide facet holds the whole character (a narrow no-break space, say).
    const auto& punct = std::use_facet<std::numpunct<wchar_t>>(locale);
    const std::string grouping = punct.grouping();
    const auto sep = static_cast<uint32_t>(punct.thousands_sep());
    // Separators are characters of the basic plane (a comma, a point, a narrow no-break space).
    if (grouping.empty() || grouping[0] <= 0 || sep == 0 || sep > 0xFFFF || (sep >= 0xD800 && sep <= 0xDFFF))
        return ",";
    return Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(sep)));
}

std::string SystemCountSeparator()
{
    // The environment's locale does not change during a run: read it once.
    static const std::string separator = [] {
        try {
            return CountSeparatorOf(std::locale(""));
        } catch (const std::runtime_error&) {
            return std::string(",");
        }
    }();
    return separator;
}
