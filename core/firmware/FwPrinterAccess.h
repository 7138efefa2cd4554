// What the firmware installs need of the printer link and of the main window.
// The main window implements it over its transfer routine and its printer
// queries; tests implement it with a fake printer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Transfer jobs the installs use.
inline constexpr int kFwJobPut = 10;         // put the general transfer buffer
inline constexpr int kFwJobGeneralGet = 22;  // get into the general transfer buffer

// Results of a transfer and of the printer queries built on it.
enum TFwTransferResult : int {
    kFwTransferDone = 0,
    kFwTransferCommFailure = 1,
    kFwTransferRefused = 2,
    kFwTransferBusy = 3,
};

class TFwPrinterAccess {
public:
    virtual ~TFwPrinterAccess() = default;

    // One transfer of a printer file over the LAN link, not modal: a get
    // replaces the general transfer buffer, a put sends it. Result
    // TFwTransferResult. Sets the transfer-error-box flag again at its end.
    virtual int TransferFile(int job, int progressMessageId, const std::string& printerFile) = 0;
    // The main window's general transfer buffer.
    virtual std::vector<uint8_t>& GeneralBuffer() = 0;
    // Whether a failing transfer shows the transport's own error box.
    virtual void SetShowTransferErrors(bool show) = 0;
};
