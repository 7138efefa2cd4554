// What the adjustment and setup builders read from a model's entry of the
// model table, and the lettered column heads of the adjustment tables, which
// bound the columns listed under them.
#pragma once

#include <array>

struct TModelData;

inline constexpr std::array<const char*, 8> kColumnLabels = {" [A]", " [B]", " [C]", " [D]",
                                                             " [E]", " [F]", " [G]", " [H]"};

// The numbers of a model that the builders work with, read from TModelData
// (decimal texts; a text that is not a number reads 0).
struct TAdjustModelNumbers {
    int ModelCode = 0;
    int SerialRecordId = 0;
    int SerialRecordSize = 0;
    int HeadChannelCount = 0;  // the columns of the per-column tables
    int HeadCount = 0;
    int InkSlotCount = 0;
    int HeadMask = 0;        // bit i: head slot i has a head-rank record
    int HeadRankId = 0;      // head slot i's rank record is this ID plus i
    int HeadRankSize = 0;
    int HeadKind = 0;

    // The columns of the tables under the lettered column heads (kColumnLabels): the head
    // channels, but never more than the eight heads the column-head line can show.
    int LetteredColumns() const;
};
TAdjustModelNumbers AdjustModelNumbersOf(const TModelData& model);
