// The listing of series 20 and 21: one column per print head (at most 6).
#include "listup/adjust/AdjustFamilies.h"

#include "listup/adjust/AdjustRowFormat.h"
#include "listup/adjust/AdjustSeriesLines.h"

#include <algorithm>

namespace AdjustSeries20Builder {

constexpr int kMaxHeads = 6;

constexpr TSeriesBiDGroup kBiDGroups[] = {
    {"BiD-Qlty  1pass ", 504},
    {"BiD-Qlty  2pass ", 554},
    {"BiD-Spd   1pass ", 604},
    {"BiD-Spd   2pass ", 654},
};

}  // namespace AdjustSeries20Builder

bool ListUpSeries20(TAdjustListFrame& page)
{
    const std::optional<TAdjustBuilderFrame> frame = TAdjustBuilderFrame::BeginListed(page);
    if (!frame)
        return false;
    const int heads = std::clamp(frame->Model().HeadChannelCount, 0, AdjustSeries20Builder::kMaxHeads);
    AppendSeriesHeadVoltLines(*frame, heads);
    frame->AddAdjustLine(ColumnHeadText(kNumberedHeads, heads));
    AppendSeriesBiDGroups(*frame, AdjustSeries20Builder::kBiDGroups, heads, FormatBiDRowStride500);
    AppendSeriesUniDLines(*frame, heads, FormatUniDRowStride500);
    AppendSeriesLengthLines(*frame, false);
    AppendSeriesTempSwitchLines(*frame, heads);
    AppendSeriesServoPrintLines(*frame);
    return true;
}
