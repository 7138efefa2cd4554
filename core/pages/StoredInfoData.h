// The stored forms that the monitoring- and panel-information files hold:
// the monitoring block (a four-byte lead-in, then a scrambled payload that
// begins "MNT1", the creation date and the 16384-byte status report) and the
// stored panel data (a four-byte lead-in, then scrambled bytes that begin
// "PnDt", eight unread bytes and a panel data frame of 128 or 208 bytes).
// The unwrap functions check the size, restore the payload and check its
// magic; they give a result code and never throw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kMonitoringBlockBytes = 16400;
constexpr size_t kStoredGen1PanelBytes = 144;
constexpr size_t kStoredGen2PanelBytes = 224;

enum TStoredUnwrapResult : int {
    STORED_OK = 0,
    STORED_BAD_SIZE = 1,   // not the size of the stored form
    STORED_BAD_MAGIC = 2,  // the restored payload does not begin with its magic
};

struct TMonitoringPayload {
    uint16_t Year = 0;
    uint8_t Month = 0, Day = 0, Hour = 0, Minute = 0;
    std::vector<uint8_t> Report;  // the status report, 16384 bytes
};

int UnwrapMonitoringBlock(const std::vector<uint8_t>& block, TMonitoringPayload& out);
// frame: 128 or 208 bytes on STORED_OK, untouched otherwise.
int UnwrapStoredPanelData(const std::vector<uint8_t>& stored, std::vector<uint8_t>& frame);

