// What passes between the printer usage card and its five daily log readers:
// the day entries, each reader's result record and the result codes, which
// sit in three-bit fields of their own so that the card adds them up.
//
// A reader that returns 0 has filled entries 0 to n - 1 of its table (n the
// smaller of its count and the table size) in date order, FirstDay the
// oldest entry's date and LastDay the newest's. Entries from n on are spare.
// On a failure it leaves its record as it was.
#pragma once

#include "functions/CivilDate.h"

#include <array>
#include <cstdint>

// One day: year - 2000, month, day as the card compares them (signed), and the day's value.
struct usage_day_entry {
    uint8_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t value = 0;
};

// One day (or one maintenance run) with two values.
struct usage_pair_entry {
    uint8_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t first = 0;
    uint8_t second = 0;
};

// The five header bytes of the day rings: the newest day, its ring slot and the wrap flag.
struct usage_ring_header {
    uint8_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t ring_index = 0;
    uint8_t wrap_flag = 0;
};

// Power on/off status (record 10700, else 770): 180 two-bit statuses 0 to 3.
struct power_status_logdata {
    usage_ring_header header;
    std::array<uint8_t, 45> ring{};  // oldest day first once decoded
    TCivilDate FirstDay, LastDay;
    std::array<usage_day_entry, 180> days{};
    int32_t count = 0;
};

// Maintenance runs (record 10701, else 771): up to 60 runs, several a day;
// first value the time slot (signed), second the run time in tens.
struct maintenance_logdata {
    uint8_t year = 0;
    uint8_t ring_index = 0;
    std::array<usage_pair_entry, 60> runs{};
    uint8_t wrapped = 0;
    TCivilDate FirstDay, LastDay;
    int32_t count = 0;
};

// Head temperature rise (record 10702, else 772): per day a rise outside
// printing (first value) and during printing (second), 0 or 1.
struct head_temp_rise_logdata {
    usage_ring_header header;
    std::array<uint8_t, 8> outside_map{};  // oldest day first once decoded
    std::array<uint8_t, 8> printing_map{};
    TCivilDate FirstDay, LastDay;
    std::array<usage_pair_entry, 64> days{};
    int32_t count = 0;
};

// Prints a day (record 806, or 990 in the agitation-error state) and
// cleanings a day (record 808): the same 38-byte frame of 30 daily counts.
struct print_count_logdata {
    usage_ring_header header;
    std::array<uint8_t, 30> counts{};  // oldest day first once decoded
    TCivilDate FirstDay, LastDay;
    std::array<usage_day_entry, 30> days{};
    int32_t count = 0;
};
using cleaning_count_logdata = print_count_logdata;

// The result codes: record missing, size differs (or a stored date that is
// no calendar day), record blank (as the printer initialises it), each in
// its log's field. The card's result is their sum.
enum TUsageLogField {
    USAGE_POWER = 0,
    USAGE_MAINTENANCE = 3,
    USAGE_HEAD_TEMP = 6,
    USAGE_PRINT = 9,
    USAGE_CLEANING = 12,
    USAGE_STIR_ERROR_PRINT = 15,
};
constexpr int UsageCode(TUsageLogField field, int reason)
{
    return reason << field;
}
constexpr int USAGE_MISSING = 1;
constexpr int USAGE_SIZE_DIFFERS = 2;
constexpr int USAGE_BLANK = 4;
