// The fixed clock of the temperature logging tests: 2026-03-07 at 09:minute.
#pragma once

#include "common/SystemTime.h"

inline TSystemTime LoggingTestTime(uint16_t minute)
{
    TSystemTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 7;
    t.hour = 9;
    t.minute = minute;
    return t;
}
