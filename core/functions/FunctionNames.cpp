/*
 * Builds file and folder names from a serial number and a time. Each serial number is trimmed and
 * then passed through MakeSafeName, and the shared date text follows it.
 */
#include "functions/FunctionNames.h"

#include "common/SafeName.h"

#include <cstdio>

namespace {

std::string DateTimeText(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute)
{
    char text[64];
    // 2024, 3, 7, 9, 5 gives 2024-03-07_09-05. Five numbers of up to ten digits, four separators
    // and the end mark need 55 bytes at most.
    std::snprintf(text, sizeof text, "%u-%02u-%02u_%02u-%02u", year, month, day, hour, minute);
    return text;
}

std::string SafeSerial(const std::string& serial)
{
    return MakeSafeName(TrimSerialTail(serial));
}

}  // namespace

std::string TrimSerialTail(const std::string& text)
{
    size_t end = text.size();
    // The cast keeps bytes from 0x80 up; as negative chars they would pass the test and be cut. A
    // text of blanks only becomes empty.
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return text.substr(0, end);
}

std::string MaintenanceNameStem(const std::string& serial, unsigned year, unsigned month, unsigned day,
                                unsigned hour, unsigned minute)
{
    return SafeSerial(serial) + "_" + DateTimeText(year, month, day, hour, minute);
}

std::string ParamBackupFileName(bool haveSerial, const std::string& serial, const std::string& modelName,
                                const TSystemTime& time)
{
    // The flag decides, not the text, so an empty serial number with the flag set still takes the
    // dated form.
    if (!haveSerial)
        return MakeSafeName(modelName) + ".prm";
    return SafeSerial(serial) + "_" + DateTimeText(time.year, time.month, time.day, time.hour, time.minute) +
           ".prm";
}

std::string RdiFileName(const std::string& serial, const TSystemTime& time)
{
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, "-%02u", static_cast<unsigned>(time.second));
    return SafeSerial(serial) + "_" + DateTimeText(time.year, time.month, time.day, time.hour, time.minute) +
           seconds + ".rdi";
}
