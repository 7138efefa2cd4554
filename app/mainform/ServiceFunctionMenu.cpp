#include "mainform/ServiceFunctionMenu.h"

#include "common/Panel.h"
#include "common/TextTable.h"
#include "dialogs/CommDlg.h"
#include "dialogs/EraseBlockCntSetDlg.h"
#include "dialogs/InstSubContFwSelDlg.h"
#include "dialogs/MediaTypeEditDlg.h"
#include "dialogs/RtcSetDateEntryDlg.h"
#include "dialogs/SerialEntryDlg.h"
#include "firmware/FwInstallContextImpl.h"
#include "firmware/FwInstallFunction.h"
#include "functions/GlpmExpand.h"
#include "functions/PendingPackageCheck.h"
#include "functions/ServiceFunctions.h"
#include "lang/MessageText.h"
#include "mainform/MainBoardRepWizardHost.h"
#include "mainform/MainForm.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/MainMonitoringHost.h"
#include "mainform/MainPrinterInfoHost.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "pages/SetupInfoTabPage.h"
#include "mainform/MainHeadRankHost.h"
#include "mainform/MainMediaTypeEditHost.h"
#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"
#include "settings/ZufIniFile.h"
#include "transport/ArpCache.h"
#include "transport/ServiceWorker.h"
#include "transport/serial/TransferSerialHost.h"
#include "wizard/BoardRepWizardDlg.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

TServiceFunctionMenu::TServiceFunctionMenu(TMainForm& main)
    : main_(main),
      rtcDlg_([this] { return std::make_unique<TRtcSetDateEntryDlg>(&main_); }),
      eraseDlg_([this] { return std::make_unique<TEraseBlockCntSetDlg>(&main_); }),
      mediaTypeDlg_([this] { return std::make_unique<TMediaTypeEditDlg>(*mediaTypeHost_, &main_); }),
      serialEntryDlg_([this] { return std::make_unique<TSerialEntryDlg>(&main_, *functions_); })
{
    main.Services().HostPtr = this;
    functions_ = std::make_unique<TFunctionContext>(main.Services(), *main.ParamSet(3), this);
    headRank_ = std::make_unique<TMainHeadRankHost>(main, *this);
    mediaTypeHost_ = std::make_unique<TMainMediaTypeEditHost>(main);
    MediaTypeEditor = [this] { mediaTypeDlg_.Get().exec(); };
    SerialEntryDialog = [this](TSerialEntryForm& form) { return serialEntryDlg_.Get().Run(form); };
    PackageSerial = ReadPackageSerial;
    PackageBuilder = [this](const std::string& tag, std::vector<uint8_t>& package) {
        return main_.TolvLinkage().BuildRdiPackage(Services(), tag, package);
    };
    printerInfo_ = std::make_unique<TMainPrinterInfoHost>(main, [this](const char* label) { return LabelText(label); });
    PrinterInfoBackup = [this] { return printerInfo_->RunServiceDialog(SERVICE_MODE_SAVE_PACKAGE); };
    PrinterInfoAcquire = [this] { main_.TolvLinkage().AcquirePrinterInfo(Services(), *printerInfo_); };
    PrinterInfoUpload = [this] { main_.TolvLinkage().UploadPrinterInfo(*printerInfo_); };
    fwContext_ = std::make_unique<TFwInstallContextImpl>(main.Services());
    fwInstall_ = std::make_unique<TFwInstallFunction>(main.Printer(), *fwContext_);
    FirmwareInstall = [this](TFirmwareInstall kind) {
        switch (kind) {
        case TFirmwareInstall::MainFw:
            return fwInstall_->InstallMainFw();
        case TFirmwareInstall::HeaterCtrl:
            return fwInstall_->InstallHeaterCtrlFw();
        case TFirmwareInstall::PanelApp:
            return fwInstall_->InstallPanelApp();
        case TFirmwareInstall::EngineCtl:
            return fwInstall_->InstallEngineCtl();
        case TFirmwareInstall::SubCtrl:
            return fwInstall_->InstallSubCtrlFw();
        }
    };
    SubBoardInstall = [this](TSubBoardInstall kind, int filterMessageId) {
        if (kind == TSubBoardInstall::BlowerHeater)
            fwInstall_->InstallBlowerHeaterFw(filterMessageId);
        else
            fwInstall_->InstallLedCtrlFw(filterMessageId);
    };
    BoardRepWizard = [this] { WizardDialog().Run(); };
    // The install target of the model "unknown": the entry of the selection
    // dialog, -1 when it is left without OK or without a choice.
    SubBoardTargetDialog = [this]() -> int {
        TInstSubContFwSelDlg* dialog = main_.InstSubContFwSelDialog();
        if (!dialog || dialog->exec() != TInstSubContFwSelDlg::mrOk)
            return -1;
        return dialog->ItemIndex();
    };
    monitoringHost_ = std::make_unique<TMainMonitoringHost>(main, *functions_);
    monitoringDlg_ = std::make_unique<TPrinterMonitoringDlg>(&main, *monitoringHost_);
    liveMonitors_ = std::make_unique<TMainLiveMonitors>(main, *functions_, *monitoringDlg_);
    PrinterMonitoring = [this](const std::string& /*serial*/, const std::string& model) {
        monitoringDlg_->MonitorModelName = model;
        monitoringDlg_->RunModal();
    };
    BindMenu();
    if (auto* timer = main.findChild<QTimer*>("PrnInfoFileCheckTimer"))
        connect(timer, &QTimer::timeout, this, [this] { PrnInfoFileCheckTimerTimer(); });
}

void TServiceFunctionMenu::MakeDialogs()
{
    rtcDlg_.Get();
    eraseDlg_.Get();
    mediaTypeDlg_.Get();
    serialEntryDlg_.Get();
    headRank_->DigitDialog();
    headRank_->EntryDialog();
    WizardDialog();
}

TBoardRepWizardDlg& TServiceFunctionMenu::WizardDialog()
{
    if (!wizard_) {
        wizardHost_ = std::make_unique<TMainBoardRepWizardHost>(main_, *this);
        wizard_ = std::make_unique<TBoardRepWizardDlg>(*wizardHost_);
    }
    return *wizard_;
}

TServiceFunctionMenu::~TServiceFunctionMenu()
{
    if (main_.Services().HostPtr == this)
        main_.Services().HostPtr = nullptr;
}

TServiceContext& TServiceFunctionMenu::Services()
{
    return main_.Services();
}

const fwf_binary_record& TServiceFunctionMenu::FwImageRecord() const
{
    return fwInstall_->FwImageRecord();
}

TTransferContext& TServiceFunctionMenu::Comm()
{
    return main_.TransferComm();
}

void TServiceFunctionMenu::BindMenu()
{
    TFunctionContext& f = *functions_;
    // Entry, whether its handler clears the address-resolution cache, work.
    auto bind = [this, &f](TMenuAction action, bool clearCache, std::function<void(TFunctionContext&)> work) {
        main_.SetMenuActionHandler(action, [&f, clearCache, work] {
            RunMenuFunction(f, clearCache, [&f, &work] { work(f); });
        });
    };
    bind(TMenuAction::DateTimeEntry, true, SetPrinterDateTime);
    bind(TMenuAction::PrmRecv, true, [](TFunctionContext& c) { ReceiveParameters(c, true); });
    bind(TMenuAction::PrmSend, true, RestoreParameters);
    bind(TMenuAction::FirmIstl, true, [](TFunctionContext& c) { c.Host().RunFirmwareInstall(TFirmwareInstall::MainFw); });
    bind(TMenuAction::SubconIstl, true,
         [](TFunctionContext& c) { c.Host().RunFirmwareInstall(TFirmwareInstall::HeaterCtrl); });
    bind(TMenuAction::Rx210Istl, true, InstallSubBoardByModuleId);
    bind(TMenuAction::PanelAppIstl, false,
         [](TFunctionContext& c) { c.Host().RunFirmwareInstall(TFirmwareInstall::PanelApp); });
    bind(TMenuAction::EngineCtlIstl, false,
         [](TFunctionContext& c) { c.Host().RunFirmwareInstall(TFirmwareInstall::EngineCtl); });
    bind(TMenuAction::SubCtrlIstl, false,
         [](TFunctionContext& c) { c.Host().RunFirmwareInstall(TFirmwareInstall::SubCtrl); });
    bind(TMenuAction::MediaTypeEdit, true, StartMediaTypeEdit);
    bind(TMenuAction::DiagnosticMode, true, StartPrinterMonitoring);
    bind(TMenuAction::SerialEntry, true, RegisterSerialNumber);
    bind(TMenuAction::SerialEntryJb, false, RegisterJbSerialNumber);
    bind(TMenuAction::HRankEntry, true, RegisterHeadRanks);
    bind(TMenuAction::NvramClear, true, ClearNvram);
    bind(TMenuAction::BootCodeIstl, false, InstallBootCode);
    bind(TMenuAction::BootCodeErase, false, EraseBootCode);
    bind(TMenuAction::BmModeChange, true, SwitchToBoardManagerMode);
    bind(TMenuAction::GetPrinterInfo, true, [](TFunctionContext& c) { c.Host().AcquirePrinterInfo(); });
    bind(TMenuAction::KxClubUpload, true, [](TFunctionContext& c) { c.Host().UploadPrinterInfo(); });
    bind(TMenuAction::GetSetupInfo, true, [this](TFunctionContext&) {
        if (auto* page = dynamic_cast<TSetupInfoTabPage*>(main_.Page("SIR")))
            page->GetSetupInfo();
    });
    bind(TMenuAction::GetJbGlpm, true, BuildGlpm);
    bind(TMenuAction::DecJbGlpm, true, [](TFunctionContext& c) { ExpandGlpm(c.Settings().MIPass); });
    // No busy state: the image package shows only the processing notice, the
    // wizard and the panel emulator run their own.
    main_.SetMenuActionHandler(TMenuAction::ImgPackIstl, [&f] { InstallImagePackage(f); });
    main_.SetMenuActionHandler(TMenuAction::BoardRepWizard, [&f] { StartBoardRepWizard(f); });
    main_.SetMenuActionHandler(TMenuAction::PanelEmu, [this] {
        ClearArpCache();
        RunPanelEmulator();
    });
    main_.SetMenuActionHandler(TMenuAction::Exit, [this, &f] {
        int stay = 1;
        RunMenuFunction(f, true, [&] { stay = ConfirmExit(f); });
        if (stay == 0)
            main_.close();
    });
}

std::string TServiceFunctionMenu::LabelText(const char* name) const
{
    auto* label = main_.findChild<QLabel*>(name);
    return label ? label->text().trimmed().toStdString() : std::string();
}

void TServiceFunctionMenu::PrnInfoFileCheckTimerTimer()
{
    // The worker may be writing or sending packages.
    if (printerInfo_->WorkerRunning())
        return;
    const TPendingPackageState state = CheckPendingPackages(main_.BackupFolder, PackageSerial);
    if (auto* panel = main_.findChild<QWidget*>("KxClubUploadCntPanel"))
        panel->setVisible(state.PanelVisible);
    if (state.PanelVisible)
        if (auto* count = main_.findChild<QLabel*>("KxClubUploadCntLabel"))
            count->setText(QString::number(state.Count));
    if (auto* label = main_.findChild<QWidget*>("KxClubUploadLabel"))
        label->setToolTip(MessageQText(state.HintMessageId));
}

void TServiceFunctionMenu::BeginProcess(int kind)
{
    if (ProcessOnMainWindow)
        main_.BeginProcess(kind);
}

void TServiceFunctionMenu::EndProcess()
{
    if (ProcessOnMainWindow)
        main_.EndProcess();
}

void TServiceFunctionMenu::HeaderChanged()
{
    if (auto* serial = main_.findChild<QLabel*>("Main_SerialLabel"))
        serial->setText(QString::fromStdString(Services().SerialLabel));
    if (auto* version = main_.findChild<QLabel*>("Main_FwVerLabel"))
        version->setText(QString::fromStdString(Services().FwVerLabel));
}

void TServiceFunctionMenu::StartPrinterLink()
{
    if (main_.StartPrinterLink)
        main_.StartPrinterLink();
}

void TServiceFunctionMenu::SelectModel(const std::string& modelName)
{
    main_.SelectModel(modelName);
}

bool TServiceFunctionMenu::AutoBackupEnabled()
{
    if (!PrinterInfoBackup)
        return false;
    auto* entry = main_.findChild<QWidget*>("GetPrinterInfoPanel");
    auto* option = main_.findChild<QAction*>("Menu_Setup_Prninfobu");
    return entry && !entry->isHidden() && (!option || !option->isVisible() || option->isChecked());
}

int TServiceFunctionMenu::RunAutoBackup()
{
    return PrinterInfoBackup ? PrinterInfoBackup() : 0;
}

bool TServiceFunctionMenu::RunSerialEntry(TSerialEntryForm& form)
{
    return SerialEntryDialog && SerialEntryDialog(form);
}

void TServiceFunctionMenu::ClearArpCache()
{
    ::ClearArpCache();
}

void TServiceFunctionMenu::SetUiEnabled(bool enabled)
{
    main_.SetUiEnabled(enabled);
}

void TServiceFunctionMenu::DimMainWindow(bool dim)
{
    main_.DimForDialog(dim);
}

std::string TServiceFunctionMenu::ModelLabel()
{
    return LabelText("PModelLabel");
}

std::string TServiceFunctionMenu::BmModeCaption()
{
    return LabelText("BmModeChangeLabel");
}

bool TServiceFunctionMenu::RunRtcDateEntry(TSystemTime& entered)
{
    TRtcSetDateEntryDlg& dialog = rtcDlg_.Get();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    entered = dialog.Entered;
    return true;
}

bool TServiceFunctionMenu::RunEraseBlockCount(int32_t& count)
{
    TEraseBlockCntSetDlg& dialog = eraseDlg_.Get();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    count = dialog.EraseBlockCount;
    return true;
}

int TServiceFunctionMenu::RunSerialJob(int job, int statusMessageId, const std::vector<uint8_t>& bootImage,
                                       int32_t eraseCount)
{
    if (TTransferSerialHost* host = main_.SerialHost())
        host->EraseBlocks = eraseCount;
    TTransferContext& comm = Comm();
    std::vector<uint8_t> image = bootImage;
    comm.BindBuffer(TJobBuffer::BootImage, &image);
    TCommDlg& dialog = main_.CommDialog();
    dialog.SetJobCaption(GetMessageText(statusMessageId));
    dialog.SetJob(job);
    if (!dialog.RunModal())
        dialog.Timer1Timer();
    comm.BindBuffer(TJobBuffer::BootImage, nullptr);
    return dialog.State();
}

bool TServiceFunctionMenu::RunHeadRankDigitSel(int currentDigits, int& chosenDigits)
{
    return HeadRankDigitDialog && HeadRankDigitDialog(currentDigits, chosenDigits);
}

bool TServiceFunctionMenu::RunHeadRankEntry(const std::vector<int>& editLengths, int rankLength)
{
    return HeadRankDialog && HeadRankDialog(editLengths, rankLength);
}

int TServiceFunctionMenu::WriteHeadRankLog()
{
    return HeadRankLog ? HeadRankLog() : -1;
}

void TServiceFunctionMenu::RunFirmwareInstall(TFirmwareInstall kind)
{
    if (FirmwareInstall)
        FirmwareInstall(kind);
}

void TServiceFunctionMenu::RunSubBoardInstall(TSubBoardInstall kind, int filterMessageId)
{
    if (SubBoardInstall)
        SubBoardInstall(kind, filterMessageId);
}

int TServiceFunctionMenu::ChooseSubBoardTarget()
{
    return SubBoardTargetDialog ? SubBoardTargetDialog() : -1;
}

void TServiceFunctionMenu::RunMediaTypeEdit()
{
    if (MediaTypeEditor)
        MediaTypeEditor();
}

void TServiceFunctionMenu::RunBoardRepWizard()
{
    if (BoardRepWizard)
        BoardRepWizard();
}

void TServiceFunctionMenu::RunPrinterMonitoring(const std::string& serial, const std::string& model)
{
    if (PrinterMonitoring)
        PrinterMonitoring(serial, model);
}

void TServiceFunctionMenu::RunPanelEmulator()
{
    if (PanelEmulator)
        PanelEmulator();
}

void TServiceFunctionMenu::SetWebPostLibrary(const std::filesystem::path& file)
{
    printerInfo_->SetWebPostLibrary(file);
}

void TServiceFunctionMenu::AcquirePrinterInfo()
{
    if (PrinterInfoAcquire)
        PrinterInfoAcquire();
}

void TServiceFunctionMenu::UploadPrinterInfo()
{
    if (PrinterInfoUpload)
        PrinterInfoUpload();
}

int TServiceFunctionMenu::BuildRdiPackage(const std::string& actionTag, std::vector<uint8_t>& package)
{
    return PackageBuilder ? PackageBuilder(actionTag, package) : 0;
}

void TServiceFunctionMenu::AutoModelSelect()
{
    main_.AutoModelSelectClick();
}
