// Printer facts of the information panels, read from the records of a parsed
// parameter set: operation time, FPGA and DIGA versions, colour configuration,
// ink type and total print area. A missing record (or one of another size) gives
// "unsupported"; nothing raises.
#pragma once

#include "listup/RecordFetch.h"

#include <string>

// Record IDs and sizes read here.
constexpr uint16_t REC_OPERATING_TIME = 10560;   // 12 bytes
constexpr uint16_t REC_FPGA_VERSION = 406;       // 2 bytes
constexpr uint16_t REC_DIGA_VERSION = 407;       // 1 byte
constexpr uint16_t REC_TOTAL_PRINT_AREA = 10590; // 4 bytes, hundredths of a square metre
constexpr uint16_t REC_COLOR_CONFIG = 10064;     // 4 bytes
constexpr uint16_t REC_COLOR_CONFIG_OLD = 97;    // 4 bytes, when the first is missing
constexpr uint16_t REC_COLOR_CODE_BQ = 30535;    // 1 byte, KX-7533BQ and KX-8533BQ
constexpr uint16_t REC_INK_TYPE_KX7512 = 158;    // 4 bytes, KX-7512 and KX-7512R (low byte)
constexpr uint16_t REC_INK_TYPE = 30526;         // 1 byte

// Three minute counters of 8 hexadecimal digits each (24 in all) as
// "P:%d.%d h / D:%d.%d h / M:%d.%d h"; an empty text gives "unsupported". Text
// that is not hexadecimal throws std::invalid_argument.
std::string GetOperatingTimeText(const std::string& counterText);

std::string FormatOperatingTime(const TRecordFetch& fetch);
std::string FormatFpgaVersion(const TRecordFetch& fetch);
std::string FormatDigaVersion(const TRecordFetch& fetch);
std::string FormatTotalPrintArea(const TRecordFetch& fetch);
// Colour configuration name, "unset" for code 0, or "unsupported".
std::string FormatColorType(const TRecordFetch& fetch, const std::string& modelName);
// Ink name of the model's ink list; a model that the model table lacks reads as
// having no known ink list ("unknown", or "unset" for code 255).
std::string FormatInkType(const TRecordFetch& fetch, const std::string& modelName);
// The same with the ink-list number the caller holds for the model.
std::string FormatInkType(const TRecordFetch& fetch, const std::string& modelName, int inkListNumber);
