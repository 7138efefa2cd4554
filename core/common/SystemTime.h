// A local date and time broken into fields, as the printer files and logs use it.
#pragma once

#include <cstdint>

struct TSystemTime {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t dayOfWeek = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};

// The PC's local time now.
TSystemTime GetLocalSystemTime();
