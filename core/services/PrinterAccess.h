// What pages, dialogs and the firmware installs use of the linked printer: the
// transfers through the one transfer routine, the printer checks and reads of
// the printer information services, the write session and the clock, and the
// main window's processing notice and automatic backup. The run has one
// implementation over its service context (TPrinterAccessImpl), which the
// main window's hosts hand out; tests use one fake (tests/support/).
#pragma once

#include "firmware/FwCtrlInstallKind.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class TPrinterAccess {
public:
    virtual ~TPrinterAccess() = default;

    // One transfer of a printer file over the LAN link, not modal, as the
    // transfer routine runs it (job codes of TCommJob: a get fills the job's
    // buffer, a put sends it). Result TTransferResult; the transfer-error-box
    // flag is set again at its end.
    virtual int TransferFile(const std::string& fileName, int progressMessageId, int job) = 0;
    // The main window's general transfer buffer (jobs 10, 11, 22, 23).
    virtual std::vector<uint8_t>& GeneralBuffer() = 0;
    // Whether a failing transfer shows the transport's own error box.
    virtual void SetShowTransferErrors(bool show) = 0;
    // Whether an unanswered get is resent after a time-out.
    virtual void SetTimeoutRetry(bool retry) = 0;
    // The engineer cancelled the last transfer (communication state word 45).
    virtual bool TransferCancelled() const = 0;
    // Clears the PC's address-resolution cache before LAN work.
    virtual void ClearArpCache() = 0;

    // The printer must be in this operation mode: 0 yes, 1 no (its own box shown).
    virtual int RequireOpeMode(const std::string& mode) = 0;
    // The linked printer must be of the selected model: 0 yes, 1 no (its own
    // boxes shown). On 0 the printer's main module ID is recorded.
    virtual int CheckPrinterModel() = 0;
    // The main module ID recorded by the last successful CheckPrinterModel.
    virtual uint32_t PrinterModuleId() const = 0;
    // The printer's serial number must suit the selected model: 0 yes (or,
    // with "unknown" selected, the engineer went on), 1 no (its own boxes
    // shown). On 0 the serial number is recorded.
    virtual int CheckPrinterSerial() = 0;
    // The serial number recorded by the last successful CheckPrinterSerial.
    virtual std::string PrinterSerial() const = 0;
    // The main and sub firmware versions: 0 read, 1 communication failure
    // (message shown), 2 other. Inside the caller's processing notice.
    virtual int GetFirmwareVersions(std::string& mainVersion, std::string& subVersion) = 0;
    // Shows the linked printer's serial number and main firmware version in
    // the main window's header, as the caller has just read them.
    virtual void ShowPrinterHeader(const std::string& /*serial*/, const std::string& /*mainVersion*/) {}
    // Reads a board's module ID: 0 read, 1 communication failure or busy,
    // 2 refused, 3 not 4 bytes. No box of its own.
    virtual int GetBoardModuleId(TFwBoardIdFile board, uint32_t& id) = 0;
    // Reads the printer's 16-byte board identity "BoardDependent" and gives
    // its second field (6 bytes, zeros unless read): 0 read, 1 communication
    // failure or busy, 2 refused, 3 wrong size. No box of its own.
    virtual int GetBoardIdentity(std::vector<uint8_t>& identity) = 0;
    // The write-session check ("S_Key"): true when it failed (communication
    // failure or busy); a refusal counts as passed.
    virtual bool OpenWriteSession() = 0;
    // Sets the printer's clock to the PC's: 0 done, 1 failed. No box of its own.
    virtual int SetPrinterClock() = 0;

    // The processing notice in the main window's header (kind 0 to 12); an
    // end gives back only the notice's own hold on the busy state.
    virtual void BeginProcess(int kind) = 0;
    virtual void EndProcess() = 0;
    // Stores the action tag and runs the automatic printer-information backup
    // (the universal progress dialog in mode 1): true when the backup was saved.
    virtual bool RunPrinterInfoBackup(const std::string& actionTag) = 0;
    // What the last backup could not write on the PC and why; empty when that
    // was not why it failed.
    virtual std::string LastFileFailure() const { return {}; }

    // Time source of the completion polls.
    virtual std::chrono::steady_clock::time_point Now() const { return std::chrono::steady_clock::now(); }
};
