// The status report "Sys.rpt" of the sample printer of a model, as the
// simulator serves it at its first read (StatusReportMotion.h moves it from
// read to read): the readings of SampleStatusReport.h with
// - the firmware versions of the sample (SampleFirmware.h), the second one
//   where the tool shows one, else no value;
// - the heaters' set points of the model's setup records
//   (SampleHeaterSettings.h), with their A/D values, and each heater's
//   thermistors at its printing temperature (the room's when it is off);
// - an ink set whose slot layout the monitors name for the model, and in
//   every slot of that layout a read chip of the slot's colour; a position
//   the layout leaves empty holds no chip (no value).
#pragma once

#include "SampleFirmware.h"

#include "listup/RecordView.h"

#include <cstdint>
#include <string>
#include <vector>

struct TModelData;

std::vector<uint8_t> SamplePrinterReport(const TModelData& model, const TRecordView& records, const std::string& serial,
                                         const TSampleFirmware& firmware);
