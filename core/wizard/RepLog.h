// The main-board replacement log: five parameter records 60001 to 60005 of 52
// bytes each, used as a ring that travels in the printer's parameter image.
// Each replacement adds one entry made from the wizard's RepLog buffer; the
// entry with the highest sequence counter is the newest and counter 255 ends
// the ring.
#pragma once

#include "common/SystemTime.h"
#include "param/ParamRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kRepLogSize = 52;
constexpr uint16_t kRepLogFirstId = 60001;
constexpr uint16_t kRepLogSlots = 5;
constexpr uint8_t kRepLogLastCounter = 255;

// The record being assembled while the wizard runs (same layout as a record;
// byte 0 and bytes 50 and 51 are not used).
using TRepLog = std::array<uint8_t, kRepLogSize>;

// Field offsets of a record.
enum TRepLogField : size_t {
    kRepLogStartTime = 1,          // 6 bytes: year (2), month, day, hour, minute
    kRepLogPattern = 7,            // 1 byte: 1 carried, 2 restored, 3 serial only
    kRepLogCrashMac = 8,           // 6 bytes
    kRepLogCrashModuleId = 14,     // 4 bytes
    kRepLogCrashFwVer = 18,        // 6 bytes of text
    kRepLogNewMac = 24,            // 6 bytes
    kRepLogNewModuleId = 30,       // 4 bytes
    kRepLogNewFwVer = 34,          // 6 bytes of text
    kRepLogInstModuleId = 40,      // 4 bytes
    kRepLogInstFwVer = 44,         // 6 bytes of text
};
constexpr size_t kRepLogTextWidth = 6;

// How a record list's ring stands.
enum TRepLogScan : int {
    kRepLogComplete = 0,     // exactly five records, each 52 bytes
    kRepLogBadSize = -1,     // a log record of another size (the scan stopped there)
    kRepLogNone = -2,        // no log record
    kRepLogIncomplete = -3,  // another number of log records
};

// Scans the list for the newest entry. newestId starts at 60001 and
// newestCounter at 0; of equal highest counters the first in list order wins.
int FindNewestRepLogEntry(const TParamRecordList& list, uint32_t& newestId, uint8_t& newestCounter);

// Makes record data of exactly 52 bytes: the counter, then RepLog's bytes 1
// to 49; bytes 50 and 51 keep what the vector held there (zero when it was
// shorter).
void BuildRepLogEntry(std::vector<uint8_t>& record, uint8_t counter, TRepLog repLog);

// Carries the ring on into target with a new entry made from repLog. source
// is the list that holds the existing ring (it may be target itself); null
// means there is none (always a fresh start). A damaged or missing ring starts
// afresh with counter 1; a ring whose newest counter is 255 is left as it is.
// Records are appended at the end of target.
void CarryOnRepLog(const TParamRecordList* source, TParamRecordList& target, const TRepLog& repLog);

// Writers of the RepLog fields.
void PutRepLogStartTime(TRepLog& log, const TSystemTime& time);
void PutRepLogBytes(TRepLog& log, size_t offset, const std::vector<uint8_t>& bytes, size_t width);
// A version text cut to its 6-byte field and zero-filled, so it never reaches
// the field after it.
void PutRepLogText(TRepLog& log, size_t offset, const std::string& text);
