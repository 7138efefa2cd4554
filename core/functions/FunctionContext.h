// What the side-menu service functions work with: the main window's service
// context (transfers, settings, parameter set 2, the linked printer, the
// processing notice and the automatic backup) and, through TFunctionHost, the
// dialogs and the functions of other parts of the program that they start.
// The main window implements the host; the defaults show nothing and answer
// "cancelled", so the functions run without a window in tests.
#pragma once

#include "common/SystemTime.h"
#include "param/ZufParamData.h"
#include "services/ServiceContext.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Kinds of the processing notice besides those of the services.
enum TFunctionProcessKind : int {
    kProcessDownload = 0,     // 1127
    kProcessUpload = 1,       // 1128
    kProcessOpeModeCheck = 2, // 1129
    kProcessModelCheck = 3,   // 1130
    kProcessInit = 4,         // 1131
    kProcessBmSwitch = 6,     // 1133
    kProcessEmpty = 8,        // no text
};

// The RX210 sub-board installs the side menu starts by module ID.
enum class TSubBoardInstall { BlowerHeater, MotorLedCtrl, LedCtrl };
// The firmware installs of the side menu.
enum class TFirmwareInstall { MainFw, HeaterCtrl, PanelApp, EngineCtl, SubCtrl };

class TFunctionHost {
public:
    virtual ~TFunctionHost() = default;

    // The frame: clearing the address-resolution cache and the busy state
    // (counted: false enters, true leaves; RunMenuFunction pairs them).
    virtual void ClearArpCache() {}
    virtual void SetUiEnabled(bool /*enabled*/) {}
    // Dimming of the main window around the boot-code jobs.
    virtual void DimMainWindow(bool /*dim*/) {}
    // The caption of the header's model label (the model as shown).
    virtual std::string ModelLabel() { return {}; }
    // The caption of the mode-change entry's label (the caption of its boxes).
    virtual std::string BmModeCaption() { return {}; }

    // The date-and-time dialog: true (OK) with the entered date and time.
    virtual bool RunRtcDateEntry(TSystemTime& /*entered*/) { return false; }
    // The erase-count dialog: true (OK) with the block count.
    virtual bool RunEraseBlockCount(int32_t& /*count*/) { return false; }
    // Runs a serial job (7 boot install with the boot image, 8 boot erase with
    // the count) in the communication dialog; the state word at its end.
    virtual int RunSerialJob(int /*job*/, int /*statusMessageId*/, const std::vector<uint8_t>& /*bootImage*/,
                             int32_t /*eraseCount*/)
    {
        return 40;
    }
    // The head-rank dialogs: true on OK (the entry dialog has stored the ranks
    // in parameter set 2).
    virtual bool RunHeadRankDigitSel(int /*currentDigits*/, int& /*chosenDigits*/) { return false; }
    virtual bool RunHeadRankEntry(const std::vector<int>& /*editLengths*/, int /*rankLength*/) { return false; }
    // Rewrites the head-rank log of the printer: 0 written.
    virtual int WriteHeadRankLog() { return -1; }

    // Dialogs and functions of other parts: the firmware installs, the target
    // choice of model "unknown" (index or -1), the media name editor, the board
    // replacement wizard, the monitoring launcher, the panel emulator, the
    // printer-information backup and upload, the package builder and the
    // automatic model selection.
    virtual void RunFirmwareInstall(TFirmwareInstall /*kind*/) {}
    virtual void RunSubBoardInstall(TSubBoardInstall /*kind*/, int /*filterMessageId*/) {}
    virtual int ChooseSubBoardTarget() { return -1; }
    virtual void RunMediaTypeEdit() {}
    virtual void RunBoardRepWizard() {}
    virtual void RunPrinterMonitoring(const std::string& /*serial*/, const std::string& /*model*/) {}
    virtual void RunPanelEmulator() {}
    virtual void AcquirePrinterInfo() {}
    virtual void UploadPrinterInfo() {}
    // Builds the remote-diagnosis package of the linked printer: 1 built.
    virtual int BuildRdiPackage(const std::string& /*actionTag*/, std::vector<uint8_t>& /*package*/) { return 0; }
    virtual void AutoModelSelect() {}
};

class TFunctionContext {
public:
    // paramSet3: the run's parameter set 3 (the main window's).
    TFunctionContext(TServiceContext& services, TZUFParamData& paramSet3, TFunctionHost* host = nullptr);
    TFunctionContext(const TFunctionContext&) = delete;
    TFunctionContext& operator=(const TFunctionContext&) = delete;

    TFunctionHost& Host();
    TServiceHost& ServiceHost() { return Svc.Host(); }
    TZUFIniFile& Settings() { return Svc.Settings; }
    std::vector<uint8_t>& TransferBuffer() { return Svc.TransferBuffer(); }

    // One transfer with the transfer layer's failure box on (off for quiet).
    int Transfer(const std::string& file, int progressMessageId, int job);
    int QuietTransfer(const std::string& file, int progressMessageId, int job);

    // The automatic printer-information backup step with an operation tag:
    // true to go on; false after the warning (84/1323 with the tag).
    bool AutoBackupStep(const std::string& tag);
    // The same without the warning: false when the backup ran and failed.
    bool RunAutoBackupQuiet(const std::string& tag);
    void WarnBackupFailed();

    TServiceContext& Svc;
    TFunctionHost* HostPtr;

    // Parameter set 3: the file of the parameter restore (the run's set 3).
    TZUFParamData& ParamSet3;
    // The boot image of the last boot-code install and the last erase count.
    std::vector<uint8_t> BootImage;
    int32_t EraseBlockCount = 0;
    // The new serial text of the models 75 to 79 (set by the serial dialog).
    std::string NewSerialText;
    // Head-rank registration state read by the head-rank dialogs.
    uint8_t DigitSelectFlag = 0;
    uint8_t SecondRankLayoutFlag = 0;
    int CurrentDigitCount = 0;
    int ChosenDigitCount = 0;
    int SelectedRankCodeType = 0;  // 1 with 24 digits, 4 with 40
    std::vector<uint8_t> RankImageCopy;
    // The monitoring-source flag of the run (1: monitors take the launcher's
    // live record, 0: the monitoring-information page's record).
    uint8_t MonitoringSourceFlag = 0;

    // The wait of the mode change between polls and its clock (tests replace them).
    std::function<void(int ms)> Sleep;
    std::function<std::chrono::steady_clock::time_point()> Now;
};

// Keeps the transfer routine's time-out resend permission for a scope and
// gives it back on every way out.
class TResendPermissionScope {
public:
    explicit TResendPermissionScope(TTransferContext& comm) : comm_(comm), saved_(comm.RetryOnTimeout) {}
    ~TResendPermissionScope() { comm_.RetryOnTimeout = saved_; }
    TResendPermissionScope(const TResendPermissionScope&) = delete;
    TResendPermissionScope& operator=(const TResendPermissionScope&) = delete;

private:
    TTransferContext& comm_;
    uint8_t saved_;
};

// The write-session check under the caller's processing notice, which the
// caller ends: false (after box 1395/1301) when the write must not go on.
bool OpenSessionOrReport(TFunctionContext& ctx);
// Sends parameter set 2's image as param.prm under the caller's processing
// notice; the result.
int PutParamSet2(TFunctionContext& ctx);

// The whole write of parameter set 2: processing notice (upload), the session
// check and the put. true when the printer took it.
bool WriteParamSet2(TFunctionContext& ctx);

// Boxes by message ID.
int AskById(int captionId, int textId, unsigned flags);
void TellById(int captionId, int textId, unsigned icon);
// OK/Cancel with the question icon: true on OK.
bool ConfirmById(int captionId, int textId);
// The box of a failed transfer a function reports itself: 2 refused (1302),
// 1 and 3 communication failure or busy (1301). Nothing for 0.
void ShowTransferFailure(int captionId, int result);
