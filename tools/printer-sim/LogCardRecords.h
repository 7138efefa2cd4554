// Log records of the log-analysis cards, for the sample printer's log table
// (LogListUpRecords.cpp) and tests: a record as the printer leaves it before
// anything is logged, and single entries written into it.
#pragma once

#include "param/ParamRecord.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using TLogBytes = std::vector<uint8_t>;

// Firmware updates (record 480): ten entries of entrySize (16 or 20) bytes, each
// unset (blank versions, 2013-01-01 00:00:00).
inline TLogBytes UnsetFwVupRecord(size_t entrySize)
{
    TLogBytes record;
    for (int k = 0; k < 10; ++k) {
        record.insert(record.end(), entrySize - 8, 0x20);
        record.insert(record.end(), {0x07, 0xDD, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00});
    }
    return record;
}

// Entry k: the version bytes (as many as the entry has, padded with blanks) and the 8-byte date field.
inline void SetFwVupEntry(TLogBytes& record, size_t entrySize, int k, const std::string& versions,
                          const TLogBytes& date)
{
    const auto at = record.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(k) * entrySize);
    std::fill(at, at + static_cast<std::ptrdiff_t>(entrySize - 8), uint8_t{0x20});
    std::copy_n(versions.begin(), std::min(versions.size(), entrySize - 8), at);
    std::copy(date.begin(), date.end(), at + static_cast<std::ptrdiff_t>(entrySize - 8));
}

// One entry of the switching logs (records 740 to 749 and 790 to 799): the
// count, two code bytes, then year - 2000, month, day, hour, minute.
inline TLogBytes SwitchRecord(uint8_t count, uint8_t code1, uint8_t code2, uint8_t year, uint8_t month, uint8_t day,
                              uint8_t hour, uint8_t minute)
{
    return {count, code1, code2, year, month, day, hour, minute};
}

// The ten records of a switching log from first: slot k holds the count
// counts[k] (0 or past the list: an all-zero record) with the two code bytes,
// dated 2000 + year, month, day + k at hour:minute.
inline TParamRecordList SwitchLog(uint16_t first, const std::vector<uint8_t>& counts, uint8_t code1, uint8_t code2,
                                  uint8_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute)
{
    TParamRecordList records;
    for (size_t k = 0; k < 10; ++k) {
        const uint8_t count = k < counts.size() ? counts[k] : 0;
        records.push_back({static_cast<uint16_t>(first + k),
                           count ? SwitchRecord(count, code1, code2, year, month, static_cast<uint8_t>(day + k), hour,
                                                minute)
                                 : TLogBytes(8, 0)});
    }
    return records;
}

// Obstacle detection (record 805): the ring index, three unread bytes and 30 free slots.
inline TLogBytes FreeObstacleRecord(uint8_t ringIndex)
{
    TLogBytes record = {ringIndex, 0, 0, 0};
    for (int k = 0; k < 30; ++k)
        record.insert(record.end(), {0x12, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF});
    return record;
}

inline void SetObstacleSlot(TLogBytes& record, int k, const TLogBytes& slot)
{
    std::copy(slot.begin(), slot.end(), record.begin() + 4 + 8 * k);
}

// Smart-chip recovery (records 820 to 827): three entries, each occurrence and
// recovery part unset (2020-01-01 00:00, error and count 0).
inline TLogBytes UnsetRecoveryRecord()
{
    TLogBytes record;
    for (int part = 0; part < 6; ++part)
        record.insert(record.end(), {0x07, 0xE4, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00});
    return record;
}

// A recovery part: year (2 bytes), month, day, hour, minute and two more bytes
// (error code and recovery count in an occurrence part).
inline TLogBytes RecoveryPart(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute, uint8_t b6,
                              uint8_t b7)
{
    return {static_cast<uint8_t>(year >> 8), static_cast<uint8_t>(year), month, day, hour, minute, b6, b7};
}

inline void SetRecoveryEntry(TLogBytes& record, int k, const TLogBytes& occurrence, const TLogBytes& recovery)
{
    std::copy(occurrence.begin(), occurrence.end(), record.begin() + 8 * k);
    std::copy(recovery.begin(), recovery.end(), record.begin() + 24 + 8 * k);
}

// Option log (record 840): thirty unset entries (all 0xFF) of 11 bytes.
inline TLogBytes UnsetOptionRecord()
{
    return TLogBytes(330, 0xFF);
}

// An option entry: year - 2000, month, day, hour, minute, the action and five detail bytes.
inline TLogBytes OptionEntry(uint8_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute, uint8_t action,
                             const TLogBytes& details)
{
    TLogBytes entry(11, 0);
    const TLogBytes head = {year, month, day, hour, minute, action};
    std::copy(head.begin(), head.end(), entry.begin());
    std::copy_n(details.begin(), std::min<size_t>(details.size(), 5), entry.begin() + 6);
    return entry;
}

inline void SetOptionEntry(TLogBytes& record, int k, const TLogBytes& entry)
{
    std::copy(entry.begin(), entry.end(), record.begin() + 11 * k);
}

// Soak cleaning (record 773): the header (year - 2000, newest slot, two zero
// bytes) and ten unset slots (1 January, time slot 0, run time 0).
inline TLogBytes UnsetSoakCleaningRecord(uint8_t year, uint8_t newest)
{
    TLogBytes record = {year, newest, 0, 0};
    for (int s = 0; s < 10; ++s)
        record.insert(record.end(), {0x01, 0x01, 0x00, 0x00});
    return record;
}

inline void SetSoakCleaningSlot(TLogBytes& record, int s, uint8_t month, uint8_t day, uint8_t timeSlot,
                                uint8_t runTime)
{
    const TLogBytes slot = {month, day, timeSlot, runTime};
    std::copy(slot.begin(), slot.end(), record.begin() + 4 + 4 * s);
}

// A main board replacement (records 60001 to 60005, 52 bytes): number, start
// (year, month, day, hour, minute) and pattern; MAC addresses, module IDs and
// versions zero.
inline TLogBytes BoardReplacementRecord(uint8_t number, uint16_t year, uint8_t month, uint8_t day, uint8_t hour,
                                        uint8_t minute, uint8_t pattern)
{
    TLogBytes record(52, 0);
    const TLogBytes head = {number, static_cast<uint8_t>(year >> 8), static_cast<uint8_t>(year), month, day, hour,
                            minute, pattern};
    std::copy(head.begin(), head.end(), record.begin());
    return record;
}
