// The remote-diagnosis package (".rdi"): a 64-byte header block in clear, then
// the scrambled printer-information report and, when the printer delivered
// them, its status report, event log and panel data, each behind a text
// marker and scrambled on its own:
//   header block (64) | report part (4 + report)
//   | "[msr file]" monitoring part (4 + 12 + 16384)
//   | "[etq file]" event part (4 + event log)
//   | "[PnlDt file]" panel part (4 + 12 + 128 or 208)
// Each scrambled part is a 4-byte scramble value in clear, then the plain
// block scrambled under it. The header block ends with the total length
// (bytes 59-62, least significant first) and the byte sum of every other byte
// of the file (byte 63).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr size_t kRdiHeaderSize = 64;
inline constexpr size_t kRdiLengthOffset = 59;
inline constexpr size_t kRdiSumOffset = 63;
inline constexpr size_t kRdiHeaderTextRoom = 35;  // the three header texts together
inline constexpr size_t kRdiSerialWidth = 12;
inline constexpr size_t kRdiMonitoringPartSize = 16400;
inline constexpr size_t kRdiPartHeaderSize = 12;
inline constexpr uint8_t kRdiSpareByte = 100;
inline constexpr uint8_t kRdiCreatorThisProgram = 1;

// The filter of the save dialogs of packages.
inline constexpr const char* kRdiFileFilter = "Remote diagnosis information files(*.rdi)|*.rdi";

inline constexpr const char* kRdiMonitoringMarker = "[msr file]";
inline constexpr const char* kRdiEventMarker = "[etq file]";
inline constexpr const char* kRdiPanelMarker = "[PnlDt file]";
inline constexpr const char* kRdiMonitoringTag = "MNT1";
inline constexpr const char* kRdiPanelTag = "PnDt";

// The decoded header block.
struct rdihd_data_struct {
    uint8_t create_time[7] = {};  // year high, year low, month, day, hour, minute, second
    uint8_t spare = 0;
    uint8_t creator = 0;  // 0 "QZD/WZD", 1 this program, 2 "Holtmerax"
    std::string tool_version;
    std::string serial_no;
    std::string main_fw_version;
    std::string hcnt_fw_version;
};

// The random draws of one package, taken in the order the package is built:
// the scramble values of the parts first (a byte is the draw modulo 256), the
// header's filler last (a byte is the draw modulo 255 plus 1, never 0).
using TRdiRandomDraw = std::function<uint32_t()>;

// What goes into a package. An empty optional file leaves its part out.
struct TRdiPackageContent {
    uint16_t Year = 0;
    uint8_t Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    std::string ToolVersion;
    std::string SerialNo;
    std::string MainFwVersion;
    std::string HcntFwVersion;
    std::vector<uint8_t> Report;      // the plain report file
    std::vector<uint8_t> StatusReport;  // "Sys.rpt" as received (16384 bytes)
    std::vector<uint8_t> EventLog;    // "event.iq" as received
    std::vector<uint8_t> PanelData;   // "PnlDt" as received (128 or 208 bytes)
};

// Lays out a whole package. Header texts that together exceed the 35 bytes of
// room are shortened (Hcnt text first, then the main firmware version, then
// the tool version); the serial number is cut to 12 bytes.
std::vector<uint8_t> AssembleRdiPackage(const TRdiPackageContent& content, const TRdiRandomDraw& random);

// The byte sum of the header block: every byte but byte 63, modulo 256.
uint8_t RdiByteSum(const std::vector<uint8_t>& bytes);

// How the pages show a header: the creator's label (empty for an unknown
// code) and the creation time "%d/%02d/%02d %02d:%02d:%02d".
std::string RdiCreatorLabel(int creator);
std::string RdiCreateTimeText(const rdihd_data_struct& header);

// The serial number in a package's header, for the pending-package check:
// false when the package cannot be read whole.
bool ReadPackageSerial(const std::string& path, const std::vector<uint8_t>& bytes, std::string& serial);
