// The printer usage card: the five daily logs (power on/off, maintenance,
// head temperature rise, prints, prints in agitation error, cleanings) merged
// into one row per calendar day, from the earliest first day to the latest
// last day of the logs that decoded, with one more row for each further
// maintenance run of a day. A log is read only when one of its columns is
// shown (the power log always). Six count labels.
#pragma once

#include "listup/RecordView.h"

#include <string>

class TLogCardFrame;

// The sum of the codes of the readers that ran (UsageLogRecords.h), 0 when
// each of them decoded. When none did, the list stays as it was.
int ListUpPrinterUsageLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                          bool fromReport);
