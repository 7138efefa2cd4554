#include "listup/loganalysis/LogCardFrame.h"

#include "functions/CalendarDate.h"
#include "listup/DateText.h"

#include <cstdint>
#include <cstdio>

namespace LogCardFrame {

// Calls f with each code point of a UTF-8 text; a malformed byte counts as one unit.
template <typename F>
void ForEachCodePoint(const std::string& text, F f)
{
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) {
            f(0xFFFDu);
            ++i;
            continue;
        }
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        f(cp);
        i += n;
    }
}

}  // namespace LogCardFrame

TLogCardFrame::TLogCardFrame(TZUFIniFile& settings) : settings_(settings) {}

bool TLogCardFrame::IsLogDate(int year, int month, int day)
{
    return IsCalendarDate(year, month, day, 1, 9999);
}

std::string TLogCardFrame::LogDateText(int year, int month, int day) const
{
    if (!IsLogDate(year, month, day)) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", year, month, day);
        return buf;
    }
    return NormalizeDateText(ShortDate(year, month, day));
}

std::string TLogCardFrame::LogDateTimeText(int year, int month, int day, int hour, int minute) const
{
    char buf[32];
    std::snprintf(buf, sizeof buf, " %02d:%02d", hour, minute);
    return LogDateText(year, month, day) + buf;
}

std::string TLogCardFrame::LogDateTimeText(int year, int month, int day, int hour, int minute, int second) const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, ":%02d", second);
    return LogDateTimeText(year, month, day, hour, minute) + buf;
}

int TLogCardFrame::CountNarrowChars(const std::string& text)
{
    int narrow = 0;
    LogCardFrame::ForEachCodePoint(text, [&](uint32_t cp) {
        if ((cp >= 0x20 && cp <= 0x7F) || (cp >= 0xFF61 && cp <= 0xFF9F))
            ++narrow;
    });
    return narrow;
}

int TLogCardFrame::TextLength(const std::string& text)
{
    int units = 0;
    LogCardFrame::ForEachCodePoint(text, [&](uint32_t cp) { units += cp > 0xFFFF ? 2 : 1; });
    return units;
}
