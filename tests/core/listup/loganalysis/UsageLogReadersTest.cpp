// The printer usage card's five daily log readers. Dates were worked out with
// Python's datetime (an independent calendar).
#include "listup/loganalysis/UsageLogReaders.h"
#include "UsageLogBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace UsageLogReadersTest {

// Zero-padded ISO form, so an expected date is a plain string and a mismatch shows in the failure
// message as readable text.
std::string DateText(const TCivilDate& d)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return buf;
}

// An entry as "yyyy-mm-dd value" (or "... first/second"), its year read signed.
std::string EntryText(const usage_day_entry& e)
{
    // The stored year is one byte counted from 2000, and the cast makes it signed: 24 gives 2024,
    // while 0x80 is -128 and gives 1872.
    return DateText({static_cast<int8_t>(e.year) + 2000, e.month, e.day}) + " " + std::to_string(e.value);
}

// Overload for the logs whose days or runs carry two values. The first is read as a signed byte,
// so a stored 0xFF prints as -1, as in "2025-01-02 -1/25"; the second is printed unconverted.
std::string EntryText(const usage_pair_entry& e)
{
    return DateText({static_cast<int8_t>(e.year) + 2000, e.month, e.day}) + " " +
           std::to_string(static_cast<int8_t>(e.first)) + "/" + std::to_string(e.second);
}

// Lets one checker serve every log type: a log with a runs member yields that table, another
// yields its days. The result is a reference into the log passed in, so it must not outlive that
// log.
template <typename Log>
const auto& TableOf(const Log& log)
{
    // The test is made at compile time and the other branch is discarded, so a log type needs just
    // one of the two members to compile.
    if constexpr (requires { log.runs; })
        return log.runs;
    else
        return log.days;
}

// What a reader gave: its code, and when it decoded, the first and last day,
// the count and some entries (index, text).
struct TReadCase {
    const char* what;
    TParamRecordList records;
    // 0 means decoded. Each reader reports failures in three bits of its own, in the order
    // missing, malformed, blank: power status 1, 2, 4; maintenance 8, 16, 32; head temperature 64,
    // 128, 256; cleaning 4096, 8192, 16384. Print counts use 1, 2, 4 shifted by 9 or 15 according
    // to the mode.
    int code;
    std::string first = {}, last = {};
    // The count the log reports, which may exceed its table: a power record with index 200 and no
    // wrap flag reports 201 days for 180 slots.
    int32_t count = 0;
    // Indexes are positions in the decoded table, oldest first, not slots of the stored ring.
    std::vector<std::pair<int, std::string>> entries = {};
};

// Runs every case through one reader and compares the decoded log. Log cannot be deduced from the
// arguments, so callers name it; tableSize must be the number of slots in that log's table, since
// it bounds the indexing below.
template <typename Log, typename Read>
void ExpectReads(const std::vector<TReadCase>& cases, Read read, int tableSize)
{
    for (const TReadCase& c : cases) {
        // A fresh zeroed log for each case: the checks on an untouched count and on empty entries
        // past the count both rely on starting from zero.
        Log log{};
        const TRecordView records(c.records);
        // A wrong code leaves this function at once, so the remaining cases of the list are not
        // run; the other fields would mean nothing after it.
        ASSERT_EQ(read(log, records), c.code) << c.what;
        if (c.code != 0) {
            EXPECT_EQ(log.count, 0) << c.what << ": the record is left as it was";
            continue;
        }
        EXPECT_EQ(DateText(log.FirstDay), c.first) << c.what;
        EXPECT_EQ(DateText(log.LastDay), c.last) << c.what;
        EXPECT_EQ(log.count, c.count) << c.what;
        const auto& table = TableOf(log);
        for (const auto& [k, text] : c.entries) {
            // Stops before a mistyped case index reads past the table.
            ASSERT_LT(k, tableSize) << c.what;
            EXPECT_EQ(EntryText(table[static_cast<size_t>(k)]), text) << c.what << " entry " << k;
        }
        // Day entries past the count stay as the card cleared them (the
        // maintenance runs hold every slot).
        if constexpr (!requires { log.runs; }) {
            // The smaller of count and table size is taken because the count can be larger, as
            // with 201 against 180; the loop then has nothing to visit. Month 0 marks an unfilled
            // entry, since a decoded date has a month from 1 to 12.
            for (int k = std::min(c.count, tableSize); k < tableSize; ++k)
                EXPECT_EQ(table[static_cast<size_t>(k)].month, 0) << c.what << " entry " << k;
        }
    }
}

// Statuses 0, 1, 2, 3, 0, 1, ... by slot (slot s holds s mod 4).
std::vector<int> CyclingStatuses()
{
    // Gives every slot a value that betrays its position: entry 174 of an unrotated ring must read
    // 174 mod 4 = 2, and entry 179 must read 3.
    std::vector<int> s(180);
    for (int i = 0; i < 180; ++i)
        s[static_cast<size_t>(i)] = i % 4;
    return s;
}

// The header holds year, month, day, ring index and wrap flag, the date being that of the slot at
// the index. Unwrapped, index 9 on 10 March counts 10 days back to 1 March. With flag 1 the 180
// days start at the slot after the index: for index 5, entry 0 comes from slot 6, entry 174 from
// slot 0 and entry 179 from slot 5. An index past the ring still dates back 179 days at most.
TEST(UsageLogReaders, PowerStatus)
{
    const std::vector<int> cycling = CyclingStatuses();
    // The marks sit on both sides of the wrap point at index 5: slot 5 is the newest day and slot
    // 6 the oldest, so a rotation off by one changes the first or last entry.
    std::vector<int> marked(180, 0);  // old slot 0 = 1, slot 5 = 3, slot 6 = 2
    marked[0] = 1;
    marked[5] = 3;
    marked[6] = 2;
    TUsageBytes shortRecord = PowerRecord({24, 3, 10, 9, 0}, cycling);
    // Date, index and statuses stay valid, so the length is the sole ground for refusal. The case
    // that uses it also shows that a malformed newer record is not replaced by a good older one.
    shortRecord.resize(48);
    const std::vector<TReadCase> cases = {
        {"index 0", {{10700, PowerRecord({24, 5, 20, 0, 0}, {2})}}, 0, "2024-05-20", "2024-05-20", 1,
         {{0, "2024-05-20 2"}}},
        {"index 9", {{10700, PowerRecord({24, 3, 10, 9, 0}, cycling)}}, 0, "2024-03-01", "2024-03-10", 10,
         {{0, "2024-03-01 0"}, {3, "2024-03-04 3"}, {9, "2024-03-10 1"}}},
        {"wrapped, index 179: no rotation", {{10700, PowerRecord({24, 3, 10, 179, 1}, cycling)}}, 0, "2023-09-13",
         "2024-03-10", 180, {{0, "2023-09-13 0"}, {174, "2024-03-05 2"}, {179, "2024-03-10 3"}}},
        {"wrapped, index 5", {{10700, PowerRecord({24, 3, 10, 5, 1}, marked)}}, 0, "2023-09-13", "2024-03-10", 180,
         {{0, "2023-09-13 2"}, {1, "2023-09-14 0"}, {174, "2024-03-05 1"}, {179, "2024-03-10 3"}}},
        {"wrap flag 2 counts as wrapped, keeps the slot order", {{10700, PowerRecord({24, 3, 10, 5, 2}, marked)}}, 0,
         "2023-09-13", "2024-03-10", 180, {{0, "2023-09-13 1"}, {5, "2023-09-18 3"}, {6, "2023-09-19 2"}}},
        {"index past the ring, not wrapped", {{10700, PowerRecord({24, 3, 10, 200, 0}, marked)}}, 0, "2023-09-13",
         "2024-03-10", 201, {{0, "2023-09-13 1"}, {179, "2024-03-10 0"}}},
        {"the older record when the newer is absent", {{770, PowerRecord({24, 3, 10, 1, 0}, {1, 2})}}, 0,
         "2024-03-09", "2024-03-10", 2, {{1, "2024-03-10 2"}}},
        {"the blank pattern, year 24", {{10700, PowerRecord({24, 1, 1, 0, 0})}}, 4},
        {"a first ring byte of 0x40 is no blank", {{10700, PowerRecord({24, 1, 1, 0, 0}, {1})}}, 0, "2024-01-01",
         "2024-01-01", 1, {{0, "2024-01-01 1"}}},
        {"a 48-byte newer record with a good older one", {{770, PowerRecord({24, 3, 10, 9, 0})}, {10700, shortRecord}},
         2},
        {"neither record", {{771, MaintenanceRecord(24, 0)}}, 1},
        {"month 13", {{10700, PowerRecord({24, 13, 1, 0, 0}, {1})}}, 2},
        {"30 February", {{10700, PowerRecord({24, 2, 30, 0, 0}, {1})}}, 2},
        {"a year byte of 0x80 is 1872", {{10700, PowerRecord({0x80, 1, 2, 1, 0}, {1, 1})}}, 0, "1872-01-01",
         "1872-01-02", 2, {}},
    };
    ExpectReads<power_status_logdata>(
        cases, [](power_status_logdata& log, const TRecordView& r) { return ReadPowerStatusLog(log, r); }, 180);
}

// Each run stores month and day but no year; the header's year belongs to the newest run. With
// year 25 and a newest run on 2 January, the runs of 30 and 31 December before it fall in 2024.
// The helper takes no wrap flag: index 10 gives 60 runs when the slots after it are filled,
// whereas index 1 with two filled slots gives 2. Unlike the power log, an index past the ring is
// refused.
TEST(UsageLogReaders, Maintenance)
{
    // Wrapped, index 10: slot s holds month 1 + s / 28, day 1 + s % 28, slot s, run time s.
    std::vector<std::array<uint8_t, 4>> ring;
    // Month and day follow the run's age k, not its slot: slot 11 has k = 0 and holds 1 March,
    // slot 10 has k = 59 and holds 4 May. Days stay within 1 to 28, so every date is valid, and
    // both values equal the slot number, which lets an entry such as "59/59" name its source.
    for (int s = 0; s < 60; ++s) {
        const int k = (s + 49) % 60;  // the oldest run (k = 0) in slot 11
        ring.push_back({static_cast<uint8_t>(3 + k / 28), static_cast<uint8_t>(1 + k % 28), static_cast<uint8_t>(s),
                        static_cast<uint8_t>(s)});
    }
    // Slots already in date order, 1 November to 30 December, for index 59, where the oldest run
    // is in slot 0. Thirty days per month keeps each date valid in November too.
    std::vector<std::array<uint8_t, 4>> inOrder;
    for (int s = 0; s < 60; ++s)
        inOrder.push_back({static_cast<uint8_t>(11 + s / 30), static_cast<uint8_t>(1 + s % 30), 1,
                           static_cast<uint8_t>(s)});
    // Holds a valid run before the cut, so the refusal can come from its length alone.
    TUsageBytes shortRecord = MaintenanceRecord(25, 0, {{1, 2, 3, 4}});
    shortRecord.resize(240);
    const std::vector<TReadCase> cases = {
        {"over the year end", {{10701, MaintenanceRecord(25, 2, {{12, 30, 1, 2}, {12, 31, 2, 3}, {1, 2, 0xFF, 25}})}},
         0, "2024-12-30", "2025-01-02", 3,
         {{0, "2024-12-30 1/2"}, {1, "2024-12-31 2/3"}, {2, "2025-01-02 -1/25"}}},
        {"two runs on one day", {{10701, MaintenanceRecord(25, 1, {{3, 4, 1, 5}, {3, 4, 2, 6}})}}, 0, "2025-03-04",
         "2025-03-04", 2, {{0, "2025-03-04 1/5"}, {1, "2025-03-04 2/6"}}},
        {"wrapped, index 10", {{10701, MaintenanceRecord(24, 10, ring)}}, 0, "2024-03-01", "2024-05-04", 60,
         {{0, "2024-03-01 11/11"}, {48, "2024-04-21 59/59"}, {49, "2024-04-22 0/0"}, {59, "2024-05-04 10/10"}}},
        {"wrapped, index 59: no rotation", {{10701, MaintenanceRecord(24, 59, inOrder)}}, 0, "2024-11-01",
         "2024-12-30", 60, {{0, "2024-11-01 1/0"}, {59, "2024-12-30 1/59"}}},
        {"the older record", {{771, MaintenanceRecord(24, 0, {{2, 29, 0, 1}})}}, 0, "2024-02-29", "2024-02-29", 1,
         {{0, "2024-02-29 0/1"}}},
        {"the blank pattern, year 24", {{10701, MaintenanceRecord(24, 0)}}, 32},
        {"one run of slot 3 and 6", {{10701, MaintenanceRecord(24, 0, {{1, 1, 3, 6}})}}, 0, "2024-01-01", "2024-01-01",
         1, {{0, "2024-01-01 3/6"}}},
        {"a 240-byte newer record with a good older one",
         {{771, MaintenanceRecord(24, 0, {{1, 1, 3, 6}})}, {10701, shortRecord}}, 16},
        {"ring index 60", {{10701, MaintenanceRecord(24, 60, {{1, 1, 3, 6}})}}, 16},
        {"ring index 255", {{10701, MaintenanceRecord(24, 255, {{1, 1, 3, 6}})}}, 16},
        {"neither record", {}, 8},
        {"the newest run on 31 April", {{10701, MaintenanceRecord(24, 0, {{4, 31, 1, 1}})}}, 16},
        {"the oldest run on month 0", {{10701, MaintenanceRecord(24, 1, {{0, 5, 1, 1}, {1, 5, 1, 1}})}}, 16},
    };
    ExpectReads<maintenance_logdata>(
        cases, [](maintenance_logdata& log, const TRecordView& r) { return ReadMaintenanceLog(log, r); }, 60);
}

// The two lists after the header are the bit positions set in the first and second flag of a day.
// With flag 1 and index 9, position 10 becomes entry 0, position 63 entry 53, position 0 entry 54
// and position 9 entry 63. A blank record is recognised with year 99 as well, and a single set bit
// is enough to make it a real day.
TEST(UsageLogReaders, HeadTemperatureRise)
{
    TUsageBytes shortRecord = HeadTempRecord({24, 3, 10, 9, 0}, {0});
    shortRecord.resize(20);
    const std::vector<TReadCase> cases = {
        {"the older record when the newer is absent", {{772, HeadTempRecord({24, 3, 10, 9, 0}, {0}, {9})}}, 0,
         "2024-03-01", "2024-03-10", 10, {{0, "2024-03-01 1/0"}, {5, "2024-03-06 0/0"}, {9, "2024-03-10 0/1"}}},
        {"a 20-byte newer record with a good older one",
         {{772, HeadTempRecord({24, 3, 10, 9, 0}, {0})}, {10702, shortRecord}}, 128},
        {"wrapped, index 9", {{10702, HeadTempRecord({24, 3, 10, 9, 1}, {10, 0}, {63, 9})}}, 0, "2024-01-07",
         "2024-03-10", 64, {{0, "2024-01-07 1/0"}, {53, "2024-02-29 0/1"}, {54, "2024-03-01 1/0"}, {63, "2024-03-10 0/1"}}},
        {"wrapped, index 63: no rotation", {{10702, HeadTempRecord({24, 3, 10, 63, 1}, {10}, {63})}}, 0, "2024-01-07",
         "2024-03-10", 64, {{10, "2024-01-17 1/0"}, {63, "2024-03-10 0/1"}}},
        {"the blank pattern", {{10702, HeadTempRecord({99, 1, 1, 0, 0})}}, 256},
        {"one bit at position 0", {{10702, HeadTempRecord({24, 1, 1, 0, 0}, {0})}}, 0, "2024-01-01", "2024-01-01", 1,
         {{0, "2024-01-01 1/0"}}},
        {"index 70, not wrapped", {{10702, HeadTempRecord({24, 3, 10, 70, 0}, {63})}}, 0, "2024-01-07", "2024-03-10",
         71, {{63, "2024-03-10 1/0"}}},
        {"neither record", {}, 64},
        {"day 0", {{10702, HeadTempRecord({24, 3, 0, 1, 0}, {0})}}, 128},
    };
    ExpectReads<head_temp_rise_logdata>(
        cases, [](head_temp_rise_logdata& log, const TRecordView& r) { return ReadHeadTempRiseLog(log, r); }, 64);
}

// Count slot s holds 100 + s.
std::vector<uint8_t> SlotCounts()
{
    // The values 100 to 129 fit a byte, differ from slot to slot and are never 0, so an entry
    // tells which slot it was read from.
    std::vector<uint8_t> counts(30);
    for (int s = 0; s < 30; ++s)
        counts[static_cast<size_t>(s)] = static_cast<uint8_t>(100 + s);
    return counts;
}

// Both modes share one layout and differ in record number and code bits, so the same cases run for
// each. Rotation shows in the counts: wrapped at index 4, entry 0 is slot 5 (105), entry 24 is
// slot 29 (129) and entry 25 is slot 0 (100).
TEST(UsageLogReaders, PrintCounts)
{
    const std::vector<uint8_t> counts = SlotCounts();
    TUsageBytes blank = CountRecord({24, 1, 1, 0, 0});
    blank[5] = 0xEE;  // the reserved bytes take no part
    TUsageBytes seven = blank;
    // Byte 8 is count slot 0, so this differs from the blank pattern by one count and must decode
    // as a single day with 7.
    seven[8] = 7;
    // The second record is copied before the first is shortened, so the two end up one byte below
    // and one byte above the accepted 38. Both are refused: the length must match exactly.
    TUsageBytes b37 = CountRecord({24, 3, 10, 4, 0}, counts), b39 = b37;
    b37.pop_back();
    b39.push_back(0);
    for (int mode = 0; mode <= 1; ++mode) {
        // The modes read separate records, and one is no substitute for the other: with just the
        // other mode's record present the code is "missing".
        const uint16_t id = mode ? 990 : 806;
        // Places the three failure bits: blank is 4 << 9 = 2048 in mode 0 and 4 << 15 = 131072 in
        // mode 1.
        const int shift = mode ? 15 : 9;
        const std::vector<TReadCase> cases = {
            {"index 4", {{id, CountRecord({24, 3, 10, 4, 0}, counts)}}, 0, "2024-03-06", "2024-03-10", 5,
             {{0, "2024-03-06 100"}, {4, "2024-03-10 104"}}},
            {"wrapped, index 4", {{id, CountRecord({24, 3, 10, 4, 1}, counts)}}, 0, "2024-02-10", "2024-03-10", 30,
             {{0, "2024-02-10 105"}, {24, "2024-03-05 129"}, {25, "2024-03-06 100"}, {29, "2024-03-10 104"}}},
            {"wrapped, index 29", {{id, CountRecord({24, 3, 10, 29, 1}, counts)}}, 0, "2024-02-10", "2024-03-10", 30,
             {{0, "2024-02-10 100"}, {29, "2024-03-10 129"}}},
            {"the blank pattern", {{id, blank}}, 4 << shift},
            {"count byte 8 = 7", {{id, seven}}, 0, "2024-01-01", "2024-01-01", 1, {{0, "2024-01-01 7"}}},
            {"index 40, not wrapped", {{id, CountRecord({24, 3, 10, 40, 0}, counts)}}, 0, "2024-02-10", "2024-03-10",
             41, {{0, "2024-02-10 100"}, {29, "2024-03-10 129"}}},
            {"37 bytes", {{id, b37}}, 2 << shift},
            {"39 bytes", {{id, b39}}, 2 << shift},
            {"missing (the other mode's record present)", {{mode ? uint16_t{806} : uint16_t{990}, blank}}, 1 << shift},
            {"month 0", {{id, CountRecord({24, 0, 10, 4, 0}, counts)}}, 2 << shift},
        };
        ExpectReads<print_count_logdata>(
            cases, [mode](print_count_logdata& log, const TRecordView& r) { return ReadPrintCountLog(log, mode, r); },
            30);
    }
}

// The same 38-byte layout as the print counts, kept in a single record, 808. The dates cross a
// leap day and a year end: index 2 on 1 March 2024 starts on 28 February, and a wrapped ring
// ending 2 January 2025 starts 29 days earlier, on 4 December.
TEST(UsageLogReaders, CleaningCounts)
{
    const std::vector<uint8_t> counts = SlotCounts();
    // All counts are zero, yet the wrap flag alone keeps the record from being blank: it decodes
    // as 30 days of 0, from 3 December 2023 to 1 January 2024.
    TUsageBytes wrappedBlank = CountRecord({24, 1, 1, 0, 1});
    TUsageBytes b37 = CountRecord({24, 5, 10, 0, 0}, counts), b39 = b37;
    b37.pop_back();
    b39.push_back(0);
    // A zero count in a used slot must remain a dated entry rather than be dropped as an empty
    // one.
    std::vector<uint8_t> zeroFirst = counts;
    zeroFirst[0] = 0;
    const std::vector<TReadCase> cases = {
        {"index 0", {{808, CountRecord({24, 5, 10, 0, 0}, counts)}}, 0, "2024-05-10", "2024-05-10", 1,
         {{0, "2024-05-10 100"}}},
        {"index 9", {{808, CountRecord({24, 5, 10, 9, 0}, counts)}}, 0, "2024-05-01", "2024-05-10", 10,
         {{0, "2024-05-01 100"}, {9, "2024-05-10 109"}}},
        {"index 29, not wrapped", {{808, CountRecord({24, 5, 10, 29, 0}, counts)}}, 0, "2024-04-11", "2024-05-10", 30,
         {{0, "2024-04-11 100"}, {29, "2024-05-10 129"}}},
        {"wrapped, index 29", {{808, CountRecord({24, 5, 10, 29, 1}, counts)}}, 0, "2024-04-11", "2024-05-10", 30,
         {{0, "2024-04-11 100"}, {29, "2024-05-10 129"}}},
        {"wrapped, index 4", {{808, CountRecord({24, 5, 10, 4, 1}, counts)}}, 0, "2024-04-11", "2024-05-10", 30,
         {{0, "2024-04-11 105"}, {24, "2024-05-05 129"}, {25, "2024-05-06 100"}, {29, "2024-05-10 104"}}},
        {"over the leap day", {{808, CountRecord({24, 3, 1, 2, 0}, counts)}}, 0, "2024-02-28", "2024-03-01", 3,
         {{0, "2024-02-28 100"}, {1, "2024-02-29 101"}, {2, "2024-03-01 102"}}},
        {"over the year end, wrapped", {{808, CountRecord({25, 1, 2, 29, 1}, counts)}}, 0, "2024-12-04", "2025-01-02",
         30, {{0, "2024-12-04 100"}, {27, "2024-12-31 127"}, {28, "2025-01-01 128"}, {29, "2025-01-02 129"}}},
        {"the blank pattern, any year", {{808, CountRecord({99, 1, 1, 0, 0})}}, 16384},
        {"blank but for one slot", {{808, CountRecord({24, 1, 1, 0, 0}, {1})}}, 0, "2024-01-01", "2024-01-01", 1,
         {{0, "2024-01-01 1"}}},
        {"blank but for the wrap flag", {{808, wrappedBlank}}, 0, "2023-12-03", "2024-01-01", 30,
         {{0, "2023-12-03 0"}}},
        {"37 bytes", {{808, b37}}, 8192},
        {"39 bytes", {{808, b39}}, 8192},
        {"missing", {{806, CountRecord({24, 5, 10, 0, 0}, counts)}}, 4096},
        {"a count of 0 is a day", {{808, CountRecord({24, 5, 10, 1, 0}, zeroFirst)}}, 0, "2024-05-09", "2024-05-10", 2,
         {{0, "2024-05-09 0"}}},
        {"index 40, not wrapped", {{808, CountRecord({24, 5, 10, 40, 0}, counts)}}, 0, "2024-04-11", "2024-05-10", 41,
         {{0, "2024-04-11 100"}, {29, "2024-05-10 129"}}},
        {"wrap flag 2 keeps the slot order", {{808, CountRecord({24, 5, 10, 4, 2}, counts)}}, 0, "2024-04-11",
         "2024-05-10", 30, {{0, "2024-04-11 100"}, {29, "2024-05-10 129"}}},
    };
    ExpectReads<cleaning_count_logdata>(
        cases, [](cleaning_count_logdata& log, const TRecordView& r) { return ReadCleaningCountLog(log, r); }, 30);
}

}  // namespace UsageLogReadersTest
