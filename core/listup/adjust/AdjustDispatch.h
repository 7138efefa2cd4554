// The family table of the adjustment builders and the dispatch by model code
// and by series: above the builders, the one place that includes them
// (AdjustFamilies.h), and below the page core, whose listing step is the
// dispatch by series unless replaced.
#pragma once

#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustListFrame.h"

// Picks the builder of the listed model's code (the family table, else the
// default builder) and returns its result.
bool ListUpByModelCode(TAdjustListFrame& page, int mode);
// The builder that ListUpByModelCode calls for a model code.
TAdjustBuilder AdjustBuilderOf(int modelCode);

// The builder of the data's series: the model-code dispatch for series 3 to 9,
// 11, 12 and 15 to 19, the series builders for 20 to 23; false (nothing
// listed) for any other series.
bool ListUpBySeries(TAdjustListFrame& page, int seriesCode, int mode);
