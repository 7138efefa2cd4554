#include "listup/loganalysis/UsageLogReaders.h"

#include <algorithm>
#include <cstddef>

namespace UsageLogReaders {

// The three bytes of a stored date: year - 2000, month and day, each read signed.
std::optional<TCivilDate> StoredDate(int year, uint8_t month, uint8_t day)
{
    return TCivilDate::Make(2000 + year, static_cast<int8_t>(month), static_cast<int8_t>(day));
}

// Fetches the log's record (the older ID only when the newer is absent) of
// exactly size bytes: 0, else the field's missing or size code.
int FetchUsageRecord(const TRecordView& records, uint16_t id, uint16_t olderId, size_t size, TUsageLogField field,
                     TBytes& record)
{
    if (records.Fetch()(id, 0, record) != 0 && (olderId == 0 || records.Fetch()(olderId, 0, record) != 0))
        return UsageCode(field, USAGE_MISSING);
    return record.size() == size ? 0 : UsageCode(field, USAGE_SIZE_DIFFERS);
}

// A day ring as the printer keeps it: bytes 0 to 4 the newest day, its slot
// and the wrap flag, then the ring of slots (values) from ringOffset.
struct TDayRing {
    int Slots;
    size_t RingOffset;
    size_t RingBytes;
};

// The blank pattern: month 1, day 1, slot 0, not wrapped, every ring byte 0.
bool IsBlankRing(const TBytes& r, const TDayRing& ring)
{
    const auto from = r.begin() + static_cast<std::ptrdiff_t>(ring.RingOffset);
    return r[1] == 1 && r[2] == 1 && r[3] == 0 && r[4] == 0 &&
           std::all_of(from, from + static_cast<std::ptrdiff_t>(ring.RingBytes), [](uint8_t b) { return b == 0; });
}

// The days of a ring: its dates, its count and where its oldest day lies.
struct TRingDays {
    TCivilDate First, Last;
    int32_t Count = 0;
    int Entries = 0;   // the smaller of the count and the ring
    int Oldest = 0;    // entry n comes from slot (Oldest + n) mod Slots
};

// Any wrap flag other than 0 counts as wrapped; only 1 puts the oldest day
// first. A newest day that is no calendar day gives none.
std::optional<TRingDays> RingDaysOf(const TBytes& r, const TDayRing& ring)
{
    const std::optional<TCivilDate> last = StoredDate(static_cast<int8_t>(r[0]), r[1], r[2]);
    if (!last)
        return std::nullopt;
    const int index = r[3];
    const int wrap = r[4];
    TRingDays days;
    days.Last = *last;
    days.First = last->AddDays(-(wrap == 0 && index < ring.Slots - 1 ? index : ring.Slots - 1));
    days.Count = wrap == 0 ? index + 1 : ring.Slots;
    days.Entries = std::min<int>(days.Count, ring.Slots);
    days.Oldest = wrap == 1 && index < ring.Slots - 1 ? index + 1 : 0;
    return days;
}

// The calendar day of entry n as the entries store it.
template <typename Entry>
void SetEntryDate(Entry& e, const TCivilDate& date)
{
    e.year = static_cast<uint8_t>(date.Year - 2000);
    e.month = static_cast<uint8_t>(date.Month);
    e.day = static_cast<uint8_t>(date.Day);
}

// Power status slot s: two bits of byte s / 4, the most significant pair first.
int PowerSlot(const uint8_t* ring, int s)
{
    return (ring[s / 4] >> (6 - 2 * (s % 4))) & 3;
}

// Map position p: bit 7 - p mod 8 of byte p / 8.
int MapBit(const uint8_t* map, int p)
{
    return (map[p / 8] >> (7 - p % 8)) & 1;
}

void SetMapBit(uint8_t* map, int p, int bit)
{
    if (bit)
        map[p / 8] = static_cast<uint8_t>(map[p / 8] | (0x80 >> (p % 8)));
}

// A day-ring log: the fetch and its checks, the header and the dates into
// the log; then decode(record, days) fills its ring copy and entries.
struct TDayRingLog {
    uint16_t Id;
    uint16_t OlderId;  // 0: none
    size_t Size;
    TDayRing Ring;
    TUsageLogField Field;
};

template <typename Log, typename Decode>
int ReadDayRingLog(Log& log, const TRecordView& records, const TDayRingLog& def, Decode decode)
{
    TBytes r;
    if (const int code = FetchUsageRecord(records, def.Id, def.OlderId, def.Size, def.Field, r))
        return code;
    if (IsBlankRing(r, def.Ring))
        return UsageCode(def.Field, USAGE_BLANK);
    const std::optional<TRingDays> days = RingDaysOf(r, def.Ring);
    if (!days)
        return UsageCode(def.Field, USAGE_SIZE_DIFFERS);
    log.header = {r[0], r[1], r[2], r[3], r[4]};
    log.FirstDay = days->First;
    log.LastDay = days->Last;
    log.count = days->Count;
    decode(r.data() + def.Ring.RingOffset, *days);
    return 0;
}

// The daily count frame of the print and cleaning logs.
int ReadDailyCountLog(print_count_logdata& log, const TRecordView& records, uint16_t id, TUsageLogField field)
{
    const TDayRingLog def{id, 0, 38, {30, 8, 30}, field};
    return ReadDayRingLog(log, records, def, [&log](const uint8_t* ring, const TRingDays& days) {
        for (int q = 0; q < 30; ++q)
            log.counts[static_cast<size_t>(q)] = ring[(q + days.Oldest) % 30];
        for (int n = 0; n < days.Entries; ++n) {
            usage_day_entry& e = log.days[static_cast<size_t>(n)];
            SetEntryDate(e, days.First.AddDays(n));
            e.value = log.counts[static_cast<size_t>(n)];
        }
    });
}

}  // namespace UsageLogReaders

int ReadPowerStatusLog(power_status_logdata& log, const TRecordView& records)
{
    using UsageLogReaders::TDayRingLog;
    using UsageLogReaders::ReadDayRingLog;
    using UsageLogReaders::TRingDays;
    using UsageLogReaders::PowerSlot;
    using UsageLogReaders::SetEntryDate;
    const TDayRingLog def{10700, 770, 50, {180, 5, 45}, USAGE_POWER};
    return ReadDayRingLog(log, records, def, [&log](const uint8_t* ring, const TRingDays& days) {
        log.ring.fill(0);
        for (int j = 0; j < 180; ++j) {
            const int status = PowerSlot(ring, (j + days.Oldest) % 180);
            log.ring[static_cast<size_t>(j / 4)] |= static_cast<uint8_t>(status << (6 - 2 * (j % 4)));
        }
        for (int n = 0; n < days.Entries; ++n) {
            usage_day_entry& e = log.days[static_cast<size_t>(n)];
            SetEntryDate(e, days.First.AddDays(n));
            e.value = static_cast<uint8_t>(PowerSlot(log.ring.data(), n));
        }
    });
}

int ReadMaintenanceLog(maintenance_logdata& log, const TRecordView& records)
{
    using UsageLogReaders::FetchUsageRecord;
    using UsageLogReaders::StoredDate;
    constexpr int kRuns = 60;
    constexpr size_t kFirstSlot = 4;
    constexpr uint8_t kBlankSlot[4] = {1, 1, 0, 0};
    TBytes r;
    if (const int code = FetchUsageRecord(records, 10701, 771, 244, USAGE_MAINTENANCE, r))
        return code;
    const auto slot = [&r](int s) { return r.data() + kFirstSlot + 4 * static_cast<size_t>(s); };
    const auto blank = [&slot, &kBlankSlot](int s) { return std::equal(kBlankSlot, kBlankSlot + 4, slot(s)); };
    const int index = r[1];
    // A ring index past the ring would read the newest run from outside it.
    if (index >= kRuns)
        return UsageCode(USAGE_MAINTENANCE, USAGE_SIZE_DIFFERS);
    bool allBlank = true;
    for (int s = 0; s < kRuns && allBlank; ++s)
        allBlank = blank(s);
    if (r[1] == 0 && r[2] == 0 && r[3] == 0 && allBlank)
        return UsageCode(USAGE_MAINTENANCE, USAGE_BLANK);
    const std::optional<TCivilDate> last = StoredDate(static_cast<int8_t>(r[0]), slot(index)[0], slot(index)[1]);
    if (!last)
        return UsageCode(USAGE_MAINTENANCE, USAGE_SIZE_DIFFERS);

    const bool wrapped = !blank(kRuns - 1);
    const int oldest = wrapped ? (index + 1) % kRuns : 0;
    std::array<usage_pair_entry, kRuns> runs{};
    for (int j = 0; j < kRuns; ++j) {
        const uint8_t* s = slot((j + oldest) % kRuns);
        runs[static_cast<size_t>(j)] = {0, s[0], s[1], s[2], s[3]};
    }
    // The year is stored for the newest run only: going back, it drops
    // wherever the month and day go up.
    const int newest = wrapped ? kRuns - 1 : index;
    int year = static_cast<int8_t>(r[0]);
    runs[static_cast<size_t>(newest)].year = static_cast<uint8_t>(year);
    for (int k = newest; k >= 1; --k) {
        const usage_pair_entry& later = runs[static_cast<size_t>(k)];
        const usage_pair_entry& earlier = runs[static_cast<size_t>(k - 1)];
        const int8_t m1 = static_cast<int8_t>(later.month), m0 = static_cast<int8_t>(earlier.month);
        const int8_t d1 = static_cast<int8_t>(later.day), d0 = static_cast<int8_t>(earlier.day);
        if (m1 < m0 || (m1 == m0 && d1 < d0))
            --year;
        runs[static_cast<size_t>(k - 1)].year = static_cast<uint8_t>(year);
    }
    const std::optional<TCivilDate> first = StoredDate(year, runs[0].month, runs[0].day);
    if (!first)
        return UsageCode(USAGE_MAINTENANCE, USAGE_SIZE_DIFFERS);

    log.year = r[0];
    log.ring_index = r[1];
    log.runs = runs;
    log.wrapped = wrapped ? 1 : 0;
    log.FirstDay = *first;
    log.LastDay = *last;
    log.count = wrapped ? kRuns : index + 1;
    return 0;
}

int ReadHeadTempRiseLog(head_temp_rise_logdata& log, const TRecordView& records)
{
    using UsageLogReaders::TDayRingLog;
    using UsageLogReaders::ReadDayRingLog;
    using UsageLogReaders::TRingDays;
    using UsageLogReaders::SetMapBit;
    using UsageLogReaders::MapBit;
    using UsageLogReaders::SetEntryDate;
    const TDayRingLog def{10702, 772, 21, {64, 5, 16}, USAGE_HEAD_TEMP};
    return ReadDayRingLog(log, records, def, [&log](const uint8_t* maps, const TRingDays& days) {
        log.outside_map.fill(0);
        log.printing_map.fill(0);
        for (int q = 0; q < 64; ++q) {
            const int p = (q + days.Oldest) % 64;
            SetMapBit(log.outside_map.data(), q, MapBit(maps, p));
            SetMapBit(log.printing_map.data(), q, MapBit(maps + 8, p));
        }
        for (int n = 0; n < days.Entries; ++n) {
            usage_pair_entry& e = log.days[static_cast<size_t>(n)];
            SetEntryDate(e, days.First.AddDays(n));
            e.first = static_cast<uint8_t>(MapBit(log.outside_map.data(), n));
            e.second = static_cast<uint8_t>(MapBit(log.printing_map.data(), n));
        }
    });
}

int ReadPrintCountLog(print_count_logdata& log, int mode, const TRecordView& records)
{
    return mode == 1 ? UsageLogReaders::ReadDailyCountLog(log, records, 990, USAGE_STIR_ERROR_PRINT)
                     : UsageLogReaders::ReadDailyCountLog(log, records, 806, USAGE_PRINT);
}

int ReadCleaningCountLog(cleaning_count_logdata& log, const TRecordView& records)
{
    return UsageLogReaders::ReadDailyCountLog(log, records, 808, USAGE_CLEANING);
}
