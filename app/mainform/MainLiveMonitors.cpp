#include "mainform/MainLiveMonitors.h"

#include "dialogs/LoggingSetupDlg.h"
#include "functions/FunctionContext.h"
#include "mainform/MainForm.h"
#include "monitor/InkSysMonitorRules.h"
#include "settings/ZufIniFile.h"
#include "monitors/AkTmpShiftMonitorDlg.h"
#include "monitors/HdTmpShiftMonitorDlg.h"
#include "monitors/HdVoltTempMonitorDlg.h"
#include "monitors/HeaterMonitorDlg.h"
#include "monitors/HeaterTmpShiftMonitorDlg.h"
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
// ... and of the sensor monitor.
constexpr int kPageSensorMonitor = 3;
// The logging setup dialog's mode of the UV lamp.
constexpr std::uint32_t kUvLoggingMode = 3;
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
    oqInkSys_ = std::make_unique<TOqInkSysMonitorDlg>(*this);
    sensor_ = std::make_unique<TSensorMonitorDlg>(*this);
    uvLogging_ = std::make_unique<TUvTmpShiftLoggingDlg>(*this);
    uvLogging_->OnLoggingSetup = [this](unsigned mode) { ShowLoggingSetup(mode); };
    if (TLoggingSetupDlg* setup = main_.LoggingSetupDialog())
        setup->OnPrepareLogging = [this](std::uint32_t kind, int, const TLoggingRun&) {
            if (kind == kUvLoggingMode)
                uvLogging_->PrepareLogging();
        };
    launcher_.RegisterMonitor(TMonitorDialog::HdTmpShift, hdTmpShift_.get());
    launcher_.RegisterMonitor(TMonitorDialog::HeaterTmpShift, heaterTmpShift_.get());
    launcher_.RegisterMonitor(TMonitorDialog::AkTmpShift, akTmpShift_.get());
    launcher_.RegisterMonitor(TMonitorDialog::UvTmpShift, uvTmpShift_.get());
    launcher_.RegisterMonitor(TMonitorDialog::Heater, heater_.get());
    launcher_.RegisterMonitor(TMonitorDialog::HdVoltTemp, hdVoltTemp_.get());
    launcher_.RegisterMonitor(TMonitorDialog::UvTmpShiftLogging, uvLogging_.get());
    launcher_.RegisterMonitor(TMonitorDialog::InkSys, inkSys_.get());
    launcher_.RegisterMonitor(TMonitorDialog::SthInkSys, sthInkSys_.get());
    // The page has cleared the monitoring-source flag before it calls.
    main_.SetMonitorHandler(kPageHeaterMonitor, [this](const QString& caption) { heater_->ShowSnapshot(caption); });
    main_.SetMonitorHandler(kPageInkSysMonitor, [this](const QString& caption) {
        if (Settings().CurrentModel.ModelNumber == kPairedSubTankModel)
            sthInkSys_->ShowSnapshot(caption);
        else
            inkSys_->ShowSnapshot(caption);
    });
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
                                TMonitorDialog::UvTmpShiftLogging, TMonitorDialog::InkSys, TMonitorDialog::SthInkSys,
                                TMonitorDialog::OqInkSys, TMonitorDialog::Sensor})
        launcher_.RegisterMonitor(kind, nullptr);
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
