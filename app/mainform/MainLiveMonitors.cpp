#include "mainform/MainLiveMonitors.h"

#include "dialogs/LoggingSetupDlg.h"
#include "functions/FunctionContext.h"
#include "mainform/MainForm.h"
#include "monitor/InkSysMonitorRules.h"
#include "monitors/AkLRTmpDiffLoggingDlg.h"
#include "monitors/AkTmpShiftLoggingDlg.h"
#include "monitors/AkTmpShiftMonitorDlg.h"
#include "monitors/CSmartMonitorDlg.h"
#include "monitors/HdTmpShiftLogging1Dlg.h"
#include "monitors/HdTmpShiftLogging2Dlg.h"
#include "settings/ZufIniFile.h"
#include "monitors/HdTmpShiftMonitorDlg.h"
#include "monitors/HdVoltTempMonitorDlg.h"
#include "monitors/HeaterMonitorDlg.h"
#include "monitors/HeaterTmpShiftLoggingDlg.h"
#include "monitors/HeaterTmpShiftMonitorDlg.h"
#include "monitors/InkCreditMonitorDlg.h"
#include "monitors/InkSysMonitorDlg.h"
#include "monitors/OqInkSysMonitorDlg.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "monitors/SensorMonitorDlg.h"
#include "monitors/SthInkSysMonitorDlg.h"
#include "monitors/UvTmpShiftLoggingDlg.h"
#include "monitors/UvTmpShiftMonitorDlg.h"
#include "services/ServiceContext.h"

namespace {
// The monitoring-information page's buttons of the ink-system and the heater
// state monitors.
constexpr int kPageInkSysMonitor = 0;
constexpr int kPageHeaterMonitor = 2;
// The page's button of the smart-chip monitor.
constexpr int kPageCSmartMonitor = 1;
// The logging setup dialog's modes: heads (0 and 1 alike), air knives, UV lamp, heaters.
constexpr std::uint32_t kHead1LoggingMode = 0, kHead2LoggingMode = 1, kAkLoggingMode = 2, kUvLoggingMode = 3,
                        kHeaterLoggingMode = 4;
// The launcher opens the three-to-twelve-head dialog above this head count.
constexpr int kMostHeadsOfDialog1 = 2;
// ... and of the sensor monitor.
constexpr int kPageSensorMonitor = 3;
}  // namespace

TMainLiveMonitors::TMainLiveMonitors(TMainForm& main, TFunctionContext& functions, TPrinterMonitoringDlg& launcher)
    : main_(main), functions_(functions), launcher_(launcher)
{
    hdTmpShift_ = std::make_unique<THdTmpShiftMonitorDlg>(*this);
    heaterTmpShift_ = std::make_unique<THeaterTmpShiftMonitorDlg>(*this);
    akTmpShift_ = std::make_unique<TAkTmpShiftMonitorDlg>(*this);
    uvTmpShift_ = std::make_unique<TUvTmpShiftMonitorDlg>(*this);
    heater_ = std::make_unique<THeaterMonitorDlg>(*this);
    hdVoltTemp_ = std::make_unique<THdVoltTempMonitorDlg>(*this);
    inkSys_ = std::make_unique<TInkSysMonitorDlg>(*this);
    sthInkSys_ = std::make_unique<TSthInkSysMonitorDlg>(*this);
    csmart_ = std::make_unique<TCSmartMonitorDlg>(*this);
    inkCredit_ = std::make_unique<TInkCreditMonitorDlg>(*this);
    hdLogging1_ = std::make_unique<THdTmpShiftLogging1Dlg>(*this);
    hdLogging2_ = std::make_unique<THdTmpShiftLogging2Dlg>(*this);
    akLogging_ = std::make_unique<TAkTmpShiftLoggingDlg>(*this);
    oqInkSys_ = std::make_unique<TOqInkSysMonitorDlg>(*this);
    sensor_ = std::make_unique<TSensorMonitorDlg>(*this);
    uvLogging_ = std::make_unique<TUvTmpShiftLoggingDlg>(*this);
    akLRDiffLogging_ = std::make_unique<TAkLRTmpDiffLoggingDlg>(*this);
    heaterLogging_ = std::make_unique<THeaterTmpShiftLoggingDlg>(*this);
    for (TTempLoggingDlg* dlg : std::initializer_list<TTempLoggingDlg*>{hdLogging1_.get(), hdLogging2_.get(),
                                                                        akLogging_.get(), uvLogging_.get(),
                                                                        akLRDiffLogging_.get(), heaterLogging_.get()})
        dlg->OnLoggingSetup = [this](unsigned mode) { ShowLoggingSetup(mode); };
    if (TLoggingSetupDlg* setup = main_.LoggingSetupDialog())
        setup->OnPrepareLogging = [this](std::uint32_t kind, int headCount, const TLoggingRun&) {
            PrepareLogging(kind, headCount);
        };
    launcher_.RegisterMonitor(TMonitorDialog::HdTmpShift, hdTmpShift_.get());
    launcher_.RegisterMonitor(TMonitorDialog::HeaterTmpShift, heaterTmpShift_.get());
    launcher_.RegisterMonitor(TMonitorDialog::AkTmpShift, akTmpShift_.get());
    launcher_.RegisterMonitor(TMonitorDialog::UvTmpShift, uvTmpShift_.get());
    launcher_.RegisterMonitor(TMonitorDialog::Heater, heater_.get());
    launcher_.RegisterMonitor(TMonitorDialog::HdVoltTemp, hdVoltTemp_.get());
    launcher_.RegisterMonitor(TMonitorDialog::HdTmpShiftLogging1, hdLogging1_.get());
    launcher_.RegisterMonitor(TMonitorDialog::HdTmpShiftLogging2, hdLogging2_.get());
    launcher_.RegisterMonitor(TMonitorDialog::AkTmpShiftLogging, akLogging_.get());
    launcher_.RegisterMonitor(TMonitorDialog::UvTmpShiftLogging, uvLogging_.get());
    launcher_.RegisterMonitor(TMonitorDialog::InkSys, inkSys_.get());
    launcher_.RegisterMonitor(TMonitorDialog::SthInkSys, sthInkSys_.get());
    launcher_.RegisterMonitor(TMonitorDialog::CSmart, csmart_.get());
    launcher_.RegisterMonitor(TMonitorDialog::InkCredit, inkCredit_.get());
    launcher_.RegisterMonitor(TMonitorDialog::AkLRTmpDiffLogging, akLRDiffLogging_.get());
    launcher_.RegisterMonitor(TMonitorDialog::HeaterTmpShiftLogging, heaterLogging_.get());
    // The page has cleared the monitoring-source flag before it calls.
    main_.SetMonitorHandler(kPageHeaterMonitor, [this](const QString& caption) { heater_->ShowSnapshot(caption); });
    main_.SetMonitorHandler(kPageInkSysMonitor, [this](const QString& caption) {
        if (Settings().CurrentModel.ModelNumber == kPairedSubTankModel)
            sthInkSys_->ShowSnapshot(caption);
        else
            inkSys_->ShowSnapshot(caption);
    });
    main_.SetMonitorHandler(kPageCSmartMonitor, [this](const QString& caption) { csmart_->ShowSnapshot(caption); });
    launcher_.RegisterMonitor(TMonitorDialog::OqInkSys, oqInkSys_.get());
    launcher_.RegisterMonitor(TMonitorDialog::Sensor, sensor_.get());
    main_.SetMonitorHandler(kPageSensorMonitor, [this](const QString& caption) { sensor_->ShowSnapshot(caption); });
}

TMainLiveMonitors::~TMainLiveMonitors()
{
    if (TLoggingSetupDlg* setup = main_.LoggingSetupDialog())
        setup->OnPrepareLogging = nullptr;
    for (TMonitorDialog kind : {TMonitorDialog::HdTmpShift, TMonitorDialog::HeaterTmpShift, TMonitorDialog::AkTmpShift,
                                TMonitorDialog::UvTmpShift, TMonitorDialog::Heater, TMonitorDialog::HdVoltTemp,
                                TMonitorDialog::HdTmpShiftLogging1, TMonitorDialog::HdTmpShiftLogging2,
                                TMonitorDialog::AkTmpShiftLogging, TMonitorDialog::UvTmpShiftLogging,
                                TMonitorDialog::AkLRTmpDiffLogging, TMonitorDialog::HeaterTmpShiftLogging,
                                TMonitorDialog::InkSys, TMonitorDialog::SthInkSys, TMonitorDialog::CSmart,
                                TMonitorDialog::InkCredit, TMonitorDialog::OqInkSys,
                                TMonitorDialog::Sensor})
        launcher_.RegisterMonitor(kind, nullptr);
}

void TMainLiveMonitors::PrepareLogging(std::uint32_t mode, int headCount)
{
    switch (mode) {
    case kHead1LoggingMode:
    case kHead2LoggingMode:
        if (headCount > kMostHeadsOfDialog1)
            hdLogging2_->PrepareLogging();
        else
            hdLogging1_->PrepareLogging();
        break;
    case kAkLoggingMode: akLogging_->PrepareLogging(); break;
    case kUvLoggingMode: uvLogging_->PrepareLogging(); break;
    case kHeaterLoggingMode: heaterLogging_->PrepareLogging(); break;
    default: break;
    }
}

void TMainLiveMonitors::ShowLoggingSetup(unsigned mode)
{
    TLoggingSetupDlg* setup = main_.LoggingSetupDialog();
    if (!setup)
        return;
    setup->LoggingMode = mode;
    setup->exec();
}

const sysrpt_binary_data& TMainLiveMonitors::LiveRecord() { return launcher_.MonitoringData(); }
const sysrpt_binary_data& TMainLiveMonitors::PageRecord() { return main_.MonitoringInfoData; }
bool TMainLiveMonitors::SourceIsLauncher() { return functions_.MonitoringSourceFlag == 1; }
std::string TMainLiveMonitors::MonitorModelName() { return launcher_.MonitorModelName; }
long long TMainLiveMonitors::PrinterMachineType() { return main_.Services().PrinterMachineType; }
int TMainLiveMonitors::PrinterInkKind() { return main_.Services().PrinterInkKind; }
std::string TMainLiveMonitors::PrinterSerial() { return main_.Services().PrinterSerial; }
TZUFIniFile& TMainLiveMonitors::Settings() { return *main_.IniFile(); }
QWidget* TMainLiveMonitors::DialogParent() { return &launcher_; }
QColor TMainLiveMonitors::ModelColour() { return main_.CurrentModelColour(); }
