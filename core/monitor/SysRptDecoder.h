// Decoding of the status report "Sys.rpt" into the monitoring record. The
// monitoring launcher decodes every report it polls into its live record, the
// monitoring-information page decodes a received or opened report into the
// main window's record; both through DecodeSysRpt.
//
// Every numeric field holds the big-endian value of its report bytes, read as
// the field's type. A flag holds 1 for the value 1, 0 for 0 and -1 for any
// other value. Raw bytes and texts are copied as they stand. Nothing here
// keeps state between calls, shows a message or throws.
#pragma once

#include "monitor/SysRptBinaryData.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Report bytes that decoding reads: a shorter report is refused.
constexpr size_t SYSRPT_DECODED_SIZE = 0x3508;
// Report bytes that block 0 reads.
constexpr size_t SYSRPT_BLOCK0_DECODED_SIZE = 0x0C08;

// Fills the record from the report: 0 decoded, 1 refused. A report shorter
// than SYSRPT_DECODED_SIZE is refused before any field is written, so the
// record then holds the previous report whole. Bytes past the decoded ones
// are ignored; reserved members of the record are never written.
int32_t DecodeSysRpt(sysrpt_binary_data& record, const std::vector<uint8_t>& report);

// Block 0 (report 0x0000-0x0C07) and block 3 (0x3000-0x3507). Each returns
// false, writing nothing, when the report is too short for it.
bool DecodeSysRptBlock0(sysrpt_binary_data& record, const std::vector<uint8_t>& report);
bool DecodeSysRptBlock3(sysrpt_binary_data& record, const std::vector<uint8_t>& report);

// The record decoders of block 0. Each decodes the report bytes from the
// cursor on and moves the cursor past them; when the report ends before them
// it returns false and leaves the record part and the cursor as they were.
// The main and the second firmware version texts, 8 bytes each.
bool DecodeFirmwareVersions(sysrpt_binary_data& record, const std::vector<uint8_t>& report, size_t& cursor);
// One smart-chip record, 128 bytes.
bool DecodeChipInfoRecord(chip_info_record& out, const std::vector<uint8_t>& report, size_t& cursor);
// The heater-controller record, 120 bytes.
bool DecodeHeaterControllerRecord(heater_controller_record& out, const std::vector<uint8_t>& report,
                                  size_t& cursor);
// The low 16 bits of the big-endian value of byteCount bytes (1 to 8).
bool DecodeWordField(size_t byteCount, uint16_t& out, const std::vector<uint8_t>& report, size_t& cursor);

// The flag rule: 1 for the value 1, 0 for 0, -1 for anything else.
int32_t FlagValue(uint32_t value);
