// The adjustment builders of the model families and the default builder, each
// a TAdjustBuilder over the list frame (AdjustListFrame.h). A family's builder
// lives in its own file. The family table and the dispatch
// (AdjustDispatch.cpp) include this header; the builders include only what
// lies below them, never the dispatch or the page core.
#pragma once

#include "listup/adjust/AdjustListFrame.h"

// One builder: (page, model code, serial-record ID, serial-record size, mode)
// -> true after its lines, false when it listed nothing.
using TAdjustBuilder = bool (*)(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize,
                                int mode);

bool ListUpFamily1(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily2(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily6(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily9(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily13(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily15(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily16(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily17(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily41(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily60(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily64(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily68(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);
bool ListUpFamily86(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);

// The builder of the model codes that belong to no family.
bool ListUpDefault(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int mode);

// The builders of the newer series (their own layouts, no model-code dispatch).
bool ListUpSeries20(TAdjustListFrame& page);
bool ListUpSeries22(TAdjustListFrame& page);
bool ListUpSeries23(TAdjustListFrame& page, int mode);
