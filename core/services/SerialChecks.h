// The linked printer's identity from its parameter records: the serial-number
// check that almost every function runs after the model check, the serial
// number read from the whole parameter image, and the model-code check.
#pragma once

#include "services/ServiceContext.h"

#include <cstdint>
#include <string>

// Records read besides the serial number.
constexpr uint16_t kMachineTypeRecordId = 0x0036;
constexpr uint16_t kInkKindRecordId = 0x773E;

// The printer file of one parameter record: "%04X.pid".
std::string PidFileName(uint16_t recordId);

// Reads the serial-number record ("%04X.pid", or param.prm when the printer
// refuses the single record), checks its tag against the selected model and
// keeps serial number, machine type and ink kind in the context; shows serial
// number and main firmware version in the header. 0 accepted (or, with
// "unknown" selected, the engineer went on); 1 the caller stops.
int CheckPrinterSerial(TServiceContext& ctx);
// The serial number from the whole parameter image, without messages of its
// own: 0 with the serial number, 1 on any failure.
int GetSerialFromParamPrm(TServiceContext& ctx, std::string& serial);
// Reads the model-code record and compares its low 16 bits with the selected
// model's code: 0 match or record ID 0; 1 mismatch or bad reply (after a box);
// 2 refused and 3 busy, as the transfer gave them.
int CheckPidModelCode(TServiceContext& ctx, uint16_t recordId);
