// The side-menu service functions in the main window: the host of the main
// window's service context (the one transfer routine of the run), answers what the functions ask
// of the window (busy state, dimming, labels, dialogs) and binds each side-menu
// entry to its function. Functions that live in dialogs and objects of their
// own (head-rank and serial dialogs, monitoring launcher, panel emulator, the
// package builder, the printer-information backup, acquisition and upload)
// run through the hooks below; an empty hook does nothing.
#pragma once

#include "common/FormOnDemand.h"
#include "functions/FunctionContext.h"
#include "services/ServiceContext.h"
#include "transport/TransferContext.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>

class TFwInstallFunction;
struct fwf_binary_record;
class TFwInstallContextImpl;
class TMainForm;
class TTransferSerialHost;
class TEraseBlockCntSetDlg;
class TRtcSetDateEntryDlg;
class TPrinterMonitoringDlg;
class TMainMonitoringHost;
class TMainLiveMonitors;
class TMainHeadRankHost;
class TBoardRepWizardDlg;
class TMainBoardRepWizardHost;
class TMainMediaTypeEditHost;
class TMediaTypeEditDlg;
class TMainPrinterInfoHost;
class TSerialEntryDlg;

class TServiceFunctionMenu final : public QObject, public TServiceHost, public TFunctionHost {
    Q_OBJECT
public:
    // Made by the main window once its run objects and dialogs exist; binds
    // the side-menu entries and becomes the service context's host.
    explicit TServiceFunctionMenu(TMainForm& main);
    ~TServiceFunctionMenu() override;

    // The main window's service context and transfer state (one for the run).
    TServiceContext& Services();
    TFunctionContext& Functions() { return *functions_; }
    TTransferContext& Comm();
    // The monitoring launcher of the run (the monitors register with it).
    TPrinterMonitoringDlg& PrinterMonitoringDialog() { return *monitoringDlg_; }
    // The live monitors that the launcher opens.
    TMainLiveMonitors& LiveMonitors() { return *liveMonitors_; }
    // Makes every dialog of the functions not made yet (the monitors:
    // LiveMonitors().MakeAll()), for a tool or test that looks at every form.
    void MakeDialogs();
    // The service-server client's HTTP library, libwebpost.so in the program's
    // folder unless a test names its test variant here.
    void SetWebPostLibrary(const std::filesystem::path& file);

    // ---- hooks of the parts that start from the side menu ----
    // The universal progress dialog in mode 1 (build and store a package):
    // the backup result, 1 success. Empty: no automatic backup is offered.
    std::function<int()> PrinterInfoBackup;
    // Builds a package of the linked printer on the calling thread (the
    // window's report object over its service context); 1 built.
    std::function<int(const std::string& tag, std::vector<uint8_t>& package)> PackageBuilder;
    // The serial number of a package's header (pending-package check).
    std::function<bool(const std::string& path, const std::vector<uint8_t>& bytes, std::string& serial)> PackageSerial;
    std::function<bool(TSerialEntryForm& form)> SerialEntryDialog;
    std::function<bool(int current, int& chosen)> HeadRankDigitDialog;
    std::function<bool(const std::vector<int>& editLengths, int rankLength)> HeadRankDialog;
    std::function<int()> HeadRankLog;
    // The firmware installs (set to the window's install object at start).
    std::function<void(TFirmwareInstall)> FirmwareInstall;
    std::function<void(TSubBoardInstall, int filterMessageId)> SubBoardInstall;
    std::function<int()> SubBoardTargetDialog;
    std::function<void()> MediaTypeEditor, BoardRepWizard, PanelEmulator, PrinterInfoAcquire, PrinterInfoUpload;
    std::function<void(const std::string& serial, const std::string& model)> PrinterMonitoring;

    // false while the board replacement wizard is open: the processing
    // notices of its transfers leave the main window's text and state alone.
    bool ProcessOnMainWindow = true;
    // What the last firmware installation parsed of its image.
    const fwf_binary_record& FwImageRecord() const;

    // The pending-package check, once a second from the window's timer; it
    // does nothing while the service-server worker runs.
    void PrnInfoFileCheckTimerTimer();

    // TServiceHost
    void BeginProcess(int kind) override;
    void EndProcess() override;
    void SelectModel(const std::string& modelName) override;
    bool AutoBackupEnabled() override;
    int RunAutoBackup() override;
    bool RunSerialEntry(TSerialEntryForm& form) override;
    void HeaderChanged() override;
    void StartPrinterLink() override;

    // TFunctionHost
    void ClearArpCache() override;
    void SetUiEnabled(bool enabled) override;
    void DimMainWindow(bool dim) override;
    std::string ModelLabel() override;
    std::string BmModeCaption() override;
    bool RunRtcDateEntry(TSystemTime& entered) override;
    bool RunEraseBlockCount(int32_t& count) override;
    int RunSerialJob(int job, int statusMessageId, const std::vector<uint8_t>& bootImage, int32_t eraseCount) override;
    bool RunHeadRankDigitSel(int currentDigits, int& chosenDigits) override;
    bool RunHeadRankEntry(const std::vector<int>& editLengths, int rankLength) override;
    int WriteHeadRankLog() override;
    void RunFirmwareInstall(TFirmwareInstall kind) override;
    void RunSubBoardInstall(TSubBoardInstall kind, int filterMessageId) override;
    int ChooseSubBoardTarget() override;
    void RunMediaTypeEdit() override;
    void RunBoardRepWizard() override;
    void RunPrinterMonitoring(const std::string& serial, const std::string& model) override;
    void RunPanelEmulator() override;
    void AcquirePrinterInfo() override;
    void UploadPrinterInfo() override;
    int BuildRdiPackage(const std::string& actionTag, std::vector<uint8_t>& package) override;
    void AutoModelSelect() override;

private:
    void BindMenu();
    std::string LabelText(const char* name) const;
    // The board replacement wizard, made at its first showing.
    TBoardRepWizardDlg& WizardDialog();

    TMainForm& main_;
    std::unique_ptr<TFunctionContext> functions_;
    // The dialogs of the functions are made at their first showing.
    std::unique_ptr<TFwInstallContextImpl> fwContext_;
    std::unique_ptr<TFwInstallFunction> fwInstall_;
    TFormOnDemand<TRtcSetDateEntryDlg> rtcDlg_;
    TFormOnDemand<TEraseBlockCntSetDlg> eraseDlg_;
    std::unique_ptr<TMainMonitoringHost> monitoringHost_;
    std::unique_ptr<TPrinterMonitoringDlg> monitoringDlg_;
    std::unique_ptr<TMainLiveMonitors> liveMonitors_;
    std::unique_ptr<TMainHeadRankHost> headRank_;
    std::unique_ptr<TMainBoardRepWizardHost> wizardHost_;
    std::unique_ptr<TBoardRepWizardDlg> wizard_;
    std::unique_ptr<TMainMediaTypeEditHost> mediaTypeHost_;
    TFormOnDemand<TMediaTypeEditDlg> mediaTypeDlg_;
    std::unique_ptr<TMainPrinterInfoHost> printerInfo_;
    TFormOnDemand<TSerialEntryDlg> serialEntryDlg_;
};
