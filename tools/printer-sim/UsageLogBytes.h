// Records of the printer usage card's daily logs, for the sample printer's log
// table (LogListUpRecords.cpp) and tests: the header (year - 2000, month, day,
// ring index, wrap flag) and the ring, the rest of the record as the printer
// initialises it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

using TUsageBytes = std::vector<uint8_t>;
using TUsageHeader = std::array<uint8_t, 5>;

// Power on/off (10700 or 770, 50 bytes): status slot s (0 to 3) from statuses[s].
inline TUsageBytes PowerRecord(const TUsageHeader& h, const std::vector<int>& statuses = {})
{
    TUsageBytes r(h.begin(), h.end());
    r.resize(50, 0);
    for (size_t s = 0; s < statuses.size() && s < 180; ++s)
        r[5 + s / 4] = static_cast<uint8_t>(r[5 + s / 4] | ((statuses[s] & 3) << (6 - 2 * (s % 4))));
    return r;
}

// Head temperature rise (10702 or 772, 21 bytes): the positions set in each map.
inline TUsageBytes HeadTempRecord(const TUsageHeader& h, const std::vector<int>& outside = {},
                                  const std::vector<int>& printing = {})
{
    TUsageBytes r(h.begin(), h.end());
    r.resize(21, 0);
    for (int p : outside)
        r[5 + p / 8] = static_cast<uint8_t>(r[5 + p / 8] | (0x80 >> (p % 8)));
    for (int p : printing)
        r[13 + p / 8] = static_cast<uint8_t>(r[13 + p / 8] | (0x80 >> (p % 8)));
    return r;
}

// Prints or cleanings (806, 990, 808; 38 bytes): count slot s from counts[s].
inline TUsageBytes CountRecord(const TUsageHeader& h, const std::vector<uint8_t>& counts = {})
{
    TUsageBytes r(h.begin(), h.end());
    r.resize(38, 0);
    for (size_t s = 0; s < counts.size() && s < 30; ++s)
        r[8 + s] = counts[s];
    return r;
}

// Maintenance (10701 or 771, 244 bytes): year - 2000, ring index, and slots
// 0, 1, ... of month, day, time slot and run time; the others blank.
inline TUsageBytes MaintenanceRecord(uint8_t year, uint8_t index, const std::vector<std::array<uint8_t, 4>>& entries = {})
{
    TUsageBytes r = {year, index, 0, 0};
    for (int s = 0; s < 60; ++s)
        r.insert(r.end(), {1, 1, 0, 0});
    for (size_t s = 0; s < entries.size() && s < 60; ++s)
        std::copy(entries[s].begin(), entries[s].end(), r.begin() + 4 + 4 * static_cast<std::ptrdiff_t>(s));
    return r;
}
