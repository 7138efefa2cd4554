#include "listup/setup/SetupValueTexts.h"

#include "common/Fahrenheit.h"
#include "common/FixedPointText.h"

std::string TenthsText(int64_t tenths, const std::string& unit)
{
    return FixedPointText(tenths < 0, MagnitudeOf(tenths), 1, unit);
}

std::string HundredthsToTenthsText(int64_t hundredths, const std::string& unit)
{
    return FixedPointText(hundredths < 0, MagnitudeOf(hundredths) / 10, 1, unit);
}

std::string HeaterText(int celsius, bool fahrenheit, const std::string& offText)
{
    if (celsius == 0)
        return offText;
    return fahrenheit ? std::to_string(FahrenheitOf(celsius)) + "F" : std::to_string(celsius) + "C";
}
