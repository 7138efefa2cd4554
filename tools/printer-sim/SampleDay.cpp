#include "SampleDay.h"

#include "common/SystemTime.h"

#include <cctype>
#include <cstdio>

TCivilDate SampleToday()
{
    const TSystemTime now = GetLocalSystemTime();
    return {now.year, now.month, now.day};
}

bool IsSampleDay(const TCivilDate& day)
{
    const int64_t n = day.DayNumber();
    return n >= kFirstSampleDay.DayNumber() && n <= kLastSampleDay.DayNumber();
}

std::optional<TCivilDate> ReadSampleDay(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && !std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    const std::optional<TCivilDate> day =
        TCivilDate::Make(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)));
    if (!day || !IsSampleDay(*day))
        return std::nullopt;
    return day;
}

std::string SampleDayText(const TCivilDate& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(day.Year), static_cast<int>(day.Month),
                  static_cast<int>(day.Day));
    return text;
}
