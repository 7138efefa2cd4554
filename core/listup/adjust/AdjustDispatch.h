// The family table of the adjustment builders and the dispatch by model code:
// the top of the kit, the one place that includes the builders
// (AdjustFamilies.h). The dispatch by series, the page's listing step, is
// declared with the page core (ListUpBySeries, AdjustParamCore.h) and defined
// here.
#pragma once

#include "listup/adjust/AdjustParamCore.h"

// Picks the builder of the listed model's code (the family table, else the
// default builder) and returns its result.
bool ListUpByModelCode(TAdjustParamCore& page, int mode);
// The builder that ListUpByModelCode calls for a model code.
TAdjustBuilder AdjustBuilderOf(int modelCode);
