// The registration of head rank codes into the received parameter set: the
// row checks, the rank records by head layout, record 650, the history entries
// and the head value resets. No window: rows, records and the model's head
// data in, records out.
#pragma once

#include "common/SystemTime.h"
#include "param/ParamRecord.h"

#include <array>
#include <cstdint>
#include <string>

struct TModelData;

inline constexpr int kRankRows = 8;
inline constexpr uint16_t kRankDigitRecordId = 650;

// The head data of the current model, the decimal texts read as numbers.
struct THeadRankModel {
    int HeadCount = 0;
    int HeadMask = 0;
    int HeadSlotCount = 0;
    int BaseId = 0;         // record ID of head slot 0's rank code
    int RankSize = 0;       // size of a rank record
    int RankCodeType = 0;   // the model's rank code type
    int HistoryCount = 0;
    int HistoryKind = 0;
    int ResetMode = 0;
    int ModelNumber = 0;

    static THeadRankModel From(const TModelData& model);
    // Head slots below HeadSlotCount (at most eight) with their bit in HeadMask.
    bool Shown(int slot) const;
};

// What the digit-count choice left for this registration.
struct THeadRankDigits {
    uint8_t DigitSelect = 0;       // the 24/40-digit choice applied
    int SelectedDigits = 0;        // 24 or 40
    int SelectedCodeType = 0;      // 1 with 24 digits, 4 with 40
    uint8_t SecondRankLayout = 0;  // value records at 1004..8005
};

// The rank code type that goes with a digit count (24: 1, 40: 4; else 0).
int RankCodeTypeForDigits(int digits);

// The rows of the entry dialog, entry i for head slot i (row i + 1).
struct THeadRankRows {
    std::array<std::string, kRankRows> Texts;
    std::array<std::string, kRankRows> Received;
};

// Result of the row checks: MessageId 0 when every shown row passed, else the
// warning (1658 to 1661, or 1664 nothing changed) and Row, the row's number
// among the shown heads (from 1). Changed by head slot.
struct TRankRowsCheck {
    int MessageId = 0;
    int Row = 0;
    std::array<bool, kRankRows> Changed{};
};

// The row checks in row order: a text; its length RankLength or the full
// length (40 for code type 2, else 60); its first rankLength characters pass
// the code check of the registration's type (rankCodeType takes that type);
// full-length codes of types 8 to 11 carry "A1" (8, 11) or "E1" (9, 10) at
// characters 40-41. A rankLength beyond the model's rank records is refused as
// a wrong length. Then 1664 when no row differs from its received text.
TRankRowsCheck CheckRankRows(const THeadRankModel& model, const THeadRankRows& rows, int rankLength,
                             const THeadRankDigits& digits, int& rankCodeType);

// What WriteRankRecords refused: MessageId 0 when it wrote, else the warning,
// and Head, the number among the shown heads of the row whose code the
// refused record was to take (0 for a warning that names no head).
struct TRankWriteResult {
    int MessageId = 0;
    int Head = 0;
};

// Record 650 (when the digit choice applies) and the rank records by the head
// layout, into records: one head: every slot from row 1; two heads with mask
// 17: slots 0-3 from row 1, 4-7 from row 5; otherwise each shown slot from its
// row, dropping record BaseId + 900 + slot of a changed head of code types 8
// to 12. Every rank record to be written is checked first, fitted head or
// not: 1655 when one is missing, 1659 with its head when one is shorter than
// the code; records are then untouched.
TRankWriteResult WriteRankRecords(TParamRecordList& records, const THeadRankModel& model, const THeadRankRows& rows,
                                  const TRankRowsCheck& check, int rankLength, const THeadRankDigits& digits);

// The history entry and head value reset of every changed head, in row order:
// the entry goes into the ring of set 2 after its newest record, or, when the
// printer holds no ring, into set 3 as 700, 701, ...; a ring that cannot be read
// whole gets none. The head's value records are reset in every case.
void WriteRankHistories(TParamRecordList& set2, TParamRecordList& set3, const THeadRankModel& model,
                        const THeadRankRows& rows, const TRankRowsCheck& check, int rankLength,
                        const THeadRankDigits& digits, const TSystemTime& now);
