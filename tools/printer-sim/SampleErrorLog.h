// The error history "errlog.hst" of the sample printer (SamplePrinter.h): a
// format-2 log of a printer in use, errors its model's error-name table names
// with their additional information and the dates they were logged, oldest
// first, over the last year before the printer's date today (SampleHistory.h),
// the rest of the printer's 1024 bytes unused (0xFF) as after an erase.
#pragma once

#include "functions/CivilDate.h"

#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> SampleErrorLog(const std::string& model, const TCivilDate& today);
