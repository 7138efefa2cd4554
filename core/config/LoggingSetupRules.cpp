#include "config/LoggingSetupRules.h"

#include "config/WholeNumber.h"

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

bool LoggingHoursValid(const std::string& text)
{
    int v = 0;
    return ReadWholeNumber(text, v) && v >= 1 && v <= 24;
}

TLoggingRun LoggingRunOf(const std::string& hoursText, const std::string& intervalText)
{
    TLoggingRun run;
    int h = 0, i = 0;
    if (!ReadWholeNumber(hoursText, h))
        h = 0;
    if (!ReadWholeNumber(intervalText, i) || i <= 0)
        i = 3;
    run.Hours = static_cast<std::uint16_t>(h);
    run.Interval = static_cast<std::uint16_t>(i);
    run.Plots = static_cast<std::uint16_t>((static_cast<long>(run.Hours) * 3600) / run.Interval);
    return run;
}
