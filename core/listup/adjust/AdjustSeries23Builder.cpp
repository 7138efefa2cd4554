// The listing of series 23: VR, head rank, the B-to-H alignment table, one
// bi-directional line and the lengths, with three empty lines between the
// blocks. Every model of the series lists alike, received or opened.
#include "listup/adjust/AdjustFamilies.h"

#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustRowFormat.h"

#include <utility>

namespace AdjustSeries23Builder {

// A row of the alignment table: column i (0 to 6, heads B to H) is record E + 1000 x (i / 2) for
// even i and E + 997 + 1000 x (i / 2) for odd i.
struct TAlignRow {
    const char* Label;
    int EvenId;
};
constexpr TAlignRow kAlignRows[] = {
    {"UniD Low  VSD4d      = ", 21103}, {"     Low  VSD4       = ", 21003},
    {"     Low  VSD6       = ", 21153}, {"     Low  VSD3       = ", 21053},
    {"UniD High VSD4d      = ", 21104}, {"     High VSD4       = ", 21004},
    {"     High VSD6       = ", 21154}, {"     High VSD3       = ", 21054},
    {"CCW  Low  VSD4d      = ", 21109}, {"     Low  VSD4       = ", 21009},
    {"     Low  VSD6       = ", 21159}, {"     Low  VSD3       = ", 21059},
    {"CCW  High VSD4d      = ", 21110}, {"     High VSD4       = ", 21010},
    {"     High VSD6       = ", 21160}, {"     High VSD3       = ", 21060},
};
constexpr int kAlignColumns = 7;
constexpr int kOddOffset = 997;

constexpr int kBiDIds[] = {21320, 21220, 21370, 21321, 21221, 21371};

constexpr std::pair<const char*, int> kLengthRows[] = {
    {"Band Step            = ", 24}, {"Top Margin           = ", 19}, {"Bottom Margin        = ", 20},
    {"Side Margin          = ", 22}, {"Rear Sensor          = ", 18},
};

// An alignment row: a cell per present record; a missing record adds nothing.
std::string AlignRowText(const TRecordView& records, int evenId)
{
    std::string row;
    for (int i = 0; i < kAlignColumns; ++i) {
        const int id = evenId + 1000 * (i / 2) + (i % 2 ? kOddOffset : 0);
        if (const std::optional<int32_t> v = records.ReadBigEndianInt(id, 4))
            row += FormatFixed("%4d  ", UniDValue(*v));
    }
    return row;
}

}  // namespace AdjustSeries23Builder

bool ListUpSeries23(TAdjustListFrame& page, int)
{
    using AdjustSeries23Builder::TAlignRow;
    using AdjustSeries23Builder::kAlignRows;
    using AdjustSeries23Builder::AlignRowText;
    using AdjustSeries23Builder::kBiDIds;
    using AdjustSeries23Builder::kLengthRows;
    const std::optional<TAdjustBuilderFrame> frame = TAdjustBuilderFrame::BeginListed(page);
    if (!frame)
        return false;
    const TRecordView& records = frame->Records();
    frame->AppendVrGainLines(83, 86, 23);

    const TAdjustModelNumbers& model = frame->Model();
    const std::string rank = records.TextOrEmpty(model.HeadRankId, model.HeadRankSize);
    frame->AddAdjustLine("Head Rank            = " + rank + AppendDefaultHeadRankMark(rank));

    frame->AddAdjustLine("");
    frame->AddAdjustLine(std::string(kColumnHeadIndent) + " [B]   [C]   [D]   [E]   [F]   [G]   [H]");
    for (const TAlignRow& row : kAlignRows)
        frame->AddAdjustLine(row.Label + AlignRowText(records, row.EvenId));

    frame->AddAdjustLine("");
    frame->AddAdjustLine(std::string(kColumnHeadIndent) + "[L4d]  [L4]  [L6] [H4d]  [H4]  [H6]");
    std::string bid;
    for (const int id : kBiDIds) {
        const std::optional<int32_t> v = records.ReadBigEndianInt(id, 4);
        bid += v ? FormatFixed("%4d  ", BiDValue(*v)) : FormatFixed("%4s  ", "****");
    }
    frame->AddAdjustLine("BiD                  = " + bid);
    frame->AddAdjustLine("");

    for (const auto& [label, id] : kLengthRows) {
        const std::optional<int32_t> v = records.DecodeNumber(id, 4);
        frame->AddAdjustLine(label + (v ? ThousandthsMmText(*v) : std::string()));
    }
    return true;
}
