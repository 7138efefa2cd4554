// The adjustment builders of the model families and the default builder, each
// a TAdjustBuilder (AdjustParamCore.h). A family's builder lives in its own
// file. The family table and the dispatch (AdjustDispatch.cpp) include this
// header; the builders include only what lies below them, never the dispatch.
#pragma once

#include "listup/adjust/AdjustParamCore.h"

bool ListUpFamily1(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily2(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily6(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily9(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily13(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily15(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily16(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily17(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily41(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily60(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily64(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily68(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily86(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);

// The builder of the model codes that belong to no family.
bool ListUpDefault(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);

// The builders of the newer series (their own layouts, no model-code dispatch).
bool ListUpSeries20(TAdjustParamCore& page);
bool ListUpSeries22(TAdjustParamCore& page);
bool ListUpSeries23(TAdjustParamCore& page, int mode);
