// The printer-information record: what the report writer prints about the
// linked printer, gathered from it before the report is written.
//
// The remote-diagnosis package numbers the record's byte items 0 to 65. The
// fields kept here stand for these items:
//   item 1   serial_number          the serial-number record of the selected model
//   item 25  main_fw_version        main firmware version text
//   item 26  hcnt_fw_version        H-Cnt firmware version field
//   item 27  alt_hcnt_fw_version    alternative H-Cnt firmware version field
// The other items the writer prints (selected model, MAC address, module ID)
// and the tool version are fields of their own; items the report does not use
// are not kept.
#pragma once

#include <cstdint>
#include <vector>

struct acs_binary_record {
    // 8-bit text, zero-padded; all 0xFF when the printer has no such record.
    std::vector<uint8_t> serial_number;
    // 8-bit text; all 0 (or empty) when the printer has none.
    std::vector<uint8_t> selected_model;
    // 6 bytes.
    std::vector<uint8_t> mac_address;
    // 4 bytes, most significant first.
    std::vector<uint8_t> module_id;
    // 8-bit text.
    std::vector<uint8_t> main_fw_version;
    // 8-bit text; all 0xFF when the printer gives no version, first byte 0
    // when the controller is disconnected.
    std::vector<uint8_t> hcnt_fw_version;
    // Same conventions; when it holds a version it replaces hcnt_fw_version.
    std::vector<uint8_t> alt_hcnt_fw_version;
    // The program's file version without its dots ("6071" for 6.0.7.1).
    std::vector<uint8_t> tool_version;
};
