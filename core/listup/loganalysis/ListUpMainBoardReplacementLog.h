// The main board replacement card: the ring of five replacements of records
// 60001 to 60005 (52 bytes each: number, start date and time, pattern, the
// failed and the substitute board's MAC address, module ID and firmware
// version, the installed firmware's module ID and version), listed from the
// oldest. Columns the layout hides stay empty.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// 0 listed; 1 a record missing; 2 a record not 52 bytes; 3 record 60001 all zero.
int ListUpMainBoardReplacementLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                                  bool fromReport);
