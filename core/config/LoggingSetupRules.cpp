#include "config/LoggingSetupRules.h"

#include <cerrno>
#include <cstdlib>

const char* const LoggingIntervals[10] = {"3", "4", "5", "6", "10", "12", "15", "20", "30", "60"};

TLoggingKindNames LoggingKindNames(std::uint32_t kind)
{
    switch (kind) {
    case 0:
    case 1:
        return {"HTLFldPass", "HTLTime", "HTLInterval"};
    case 2:
        return {"ATLFldPass", "ATLTime", "ATLInterval"};
    case 3:
        return {"UTLFldPass", "UTLTime", "UTLInterval"};
    case 4:
        return {"HtTLFldPath", "HtTLTime", "HtTLInterval"};
    default:
        return {};
    }
}

namespace {

bool ReadNumber(const std::string& text, long& value)
{
    std::size_t b = 0;
    while (b < text.size() && text[b] == ' ')
        ++b;
    if (b == text.size())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str() + b, &end, 10);
    return errno == 0 && end != text.c_str() + b && *end == '\0';
}

} // namespace

bool LoggingHoursValid(const std::string& text)
{
    long v = 0;
    return ReadNumber(text, v) && v >= 1 && v <= 24;
}

TLoggingRun LoggingRunOf(const std::string& hoursText, const std::string& intervalText)
{
    TLoggingRun run;
    long h = 0, i = 0;
    if (!ReadNumber(hoursText, h))
        h = 0;
    if (!ReadNumber(intervalText, i) || i <= 0)
        i = 3;
    run.Hours = static_cast<std::uint16_t>(h);
    run.Interval = static_cast<std::uint16_t>(i);
    run.Plots = static_cast<std::uint16_t>((static_cast<long>(run.Hours) * 3600) / run.Interval);
    return run;
}
