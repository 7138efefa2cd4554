// The five daily log readers of the printer usage card. Each fetches its
// record from the snapshot, checks it and decodes it into its result record
// (UsageLogRecords.h): 0, or one code of its field. No reader reads outside
// its record or writes outside its tables.
#pragma once

#include "listup/RecordView.h"
#include "listup/loganalysis/UsageLogRecords.h"

// Record 10700 (else 770), 50 bytes: 1, 2 or 4.
int ReadPowerStatusLog(power_status_logdata& log, const TRecordView& records);
// Record 10701 (else 771), 244 bytes: 8, 16 (also a ring index of 60 or more) or 32.
int ReadMaintenanceLog(maintenance_logdata& log, const TRecordView& records);
// Record 10702 (else 772), 21 bytes: 64, 128 or 256.
int ReadHeadTempRiseLog(head_temp_rise_logdata& log, const TRecordView& records);
// Mode 0 record 806 (512, 1024, 2048), mode 1 record 990 (32768, 65536, 131072); 38 bytes.
int ReadPrintCountLog(print_count_logdata& log, int mode, const TRecordView& records);
// Record 808, 38 bytes: 4096, 8192 or 16384.
int ReadCleaningCountLog(cleaning_count_logdata& log, const TRecordView& records);
