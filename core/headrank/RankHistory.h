// The head-rank history in the printer's parameter set: a ring of records from
// ID 700, one record per registration of one head, holding the head's previous
// rank code, the time of the change and that head's value records as they
// stood before. Shared by all heads of the printer.
#pragma once

#include "common/ByteConv.h"
#include "common/SystemTime.h"
#include "param/ParamRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr uint16_t kRankHistoryFirstId = 700;
inline constexpr uint8_t kRankHistoryLastCounter = 255;  // a ring this far takes no more records

// The 128-byte history record of history kinds 1 to 20.
inline constexpr size_t kRankHistorySize = 128;
using rank_history_data = std::array<uint8_t, kRankHistorySize>;
namespace RankHistoryAt {
inline constexpr size_t Head = 0;         // head index, 0-based
inline constexpr size_t Counter = 1;      // sequence counter
inline constexpr size_t SourceA = 2;      // source byte by kind (records 97, 10064, 30535 or a preset)
inline constexpr size_t SourceB = 3;      // record 30526 byte 0
inline constexpr size_t RankLength = 4;   // low byte of the rank length
inline constexpr size_t Mode = 5;         // 1 the ring was advanced, 2 first record; 6..11 0xFF
inline constexpr size_t RankCode = 12;    // previous rank code, NUL-filled
inline constexpr size_t RankCodeSize = 40;
inline constexpr size_t Year = 52;        // big-endian; then month, day, hour, minute, second, 0
inline constexpr size_t Share = 60;       // the head's 4-byte share of record 10580
inline constexpr size_t Slots = 64;       // eight 8-byte head value slots
}  // namespace RankHistoryAt

// The 104-byte history record of history kind 0.
inline constexpr size_t kRankHistoryShortSize = 104;
using rank_history_short_data = std::array<uint8_t, kRankHistoryShortSize>;
namespace RankHistoryShortAt {
inline constexpr size_t Counter = 0;
inline constexpr size_t Source = 1;       // record 158 byte 3
inline constexpr size_t Year = 2;         // big-endian; then month, day, hour, minute
inline constexpr size_t RankCode = 8;
inline constexpr size_t RankCodeSize = 24;
inline constexpr size_t Share = 32;       // record 10580 bytes 0..3
inline constexpr size_t Mode = 36;        // then 0xFF to 39
inline constexpr size_t Slots = 40;       // records 11004, 11005, ..., 14004, 14005
}  // namespace RankHistoryShortAt

// Results of ReadRankHistory.
enum : int {
    RANK_HISTORY_COMPLETE = 0,
    RANK_HISTORY_INVALID = -1,        // a ring record not 128 bytes, or a source record too short for the kind
    RANK_HISTORY_SLOT_COUNT = -2,     // head value records missing or extra
    RANK_HISTORY_NO_RING = -3,        // no ring record (always for kinds 14 to 20)
    RANK_HISTORY_RING_COUNT = -4,     // ring records found differ from the history count
};

// Gathers one head's current values from the records (list order) into state
// and finds the ring's newest record. newestRingId is the caller's value in
// (700 at the start of a registration) and is changed only when a ring record
// with a greater counter is found; it is left alone when the result is -1.
// secondRankLayout: the model keeps its per-head values in records 1004 to
// 8005 instead of 11004 to 18005 (history kind 20). Kind 0 and kinds above 20
// read nothing (-3).
int ReadRankHistory(uint8_t historyKind, int historyCount, int& newestRingId, rank_history_data& state, int head,
                    const TParamRecordList& records, uint8_t secondRankLayout);

// Gathers the state of a kind-0 ring (104-byte records 700 to 702) from the
// records (list order): byte 0 the highest counter (newestRingId its record,
// changed only then), byte 1 record 158's byte 3, bytes 32..35 record 10580's
// first four bytes, bytes 40..103 the first eight bytes of 11004, 11005, ...,
// 14005. 0 complete; -1 a ring record not 104 bytes or a record 158 shorter
// than 4 bytes; -2 record 10580 missing or not exactly eight value records (and
// always for kinds other than 0); -3 no ring record; -4 ring records found
// differ from the history count.
int ReadRankHistoryShort(int historyKind, int historyCount, int& newestRingId, rank_history_short_data& state,
                         const TParamRecordList& records);

// The next 128-byte record for the head: counter previous + 1 (mode 1) or 0
// (mode 2), the previous rank code (first 40 characters), the time and the
// previous state's source bytes, share and slots.
void BuildHistoryRecord(TBytes& out, int rankLength, const std::string& rankText, uint8_t mode, uint8_t head,
                        const rank_history_data& previous, const TSystemTime& localTime);

// The next 104-byte record of history kind 0 (no seconds, first 24 characters).
void BuildShortHistoryRecord(TBytes& out, const std::string& rankText, uint8_t mode,
                             const rank_history_short_data& previous, const TSystemTime& localTime);

// Where a new record goes when the ring was read complete: after the newest
// record, wrapping to 700 after 700 + historyCount - 1, and 700 when the
// newest counter is 0. -1 when the newest counter is 255: nothing is written.
int NextHistoryRingId(int newestRingId, uint8_t newestCounter, int historyCount);

// Puts the record as the whole data of every record with that ID; adds none.
// The number of records replaced.
int StoreHistoryRecord(TParamRecordList& records, uint16_t id, const TBytes& data);
