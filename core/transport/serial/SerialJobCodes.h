// Job codes of the serial link and the values of the communication dialog's
// state word as the serial jobs use them.
#pragma once

namespace SerialJob {
constexpr int ReceiveParamImage = 0;   // "VU" then "PU"
constexpr int SendParamImage = 1;      // "PD"
constexpr int SendBootImage = 2;       // "FD"
constexpr int ReceiveErrorHistory = 3; // "HU"
constexpr int EraseErrorHistory = 4;   // "HE"
constexpr int ReceiveSpeedRipple = 5;  // "RU"
constexpr int ScanQrCode = 6;          // one line from a QR-code reader
constexpr int InstallBootCode = 7;     // boot image to the boot code
constexpr int EraseBootCode = 8;       // boot-code erase
constexpr int WriteFlashBootMode = 9;  // boot image into the controller's flash
}  // namespace SerialJob

namespace SerialJobState {
constexpr int Done = 35;
constexpr int Error = 40;
constexpr int Cancelled = 45;
}  // namespace SerialJobState
