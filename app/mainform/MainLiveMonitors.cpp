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

template <class T>
typename TFormOnDemand<T>::TMake TMainLiveMonitors::Maker()
{
    return [this] { return std::make_unique<T>(*this); };
}

template <class T>
typename TFormOnDemand<T>::TMake TMainLiveMonitors::LoggingMaker()
{
    return [this] {
        auto dlg = std::make_unique<T>(*this);
        dlg->OnLoggingSetup = [this](unsigned mode) { ShowLoggingSetup(mode); };
        return dlg;
    };
}

TMainLiveMonitors::TMainLiveMonitors(TMainForm& main, TFunctionContext& functions, TPrinterMonitoringDlg& launcher)
    : main_(main), functions_(functions), launcher_(launcher),
      hdTmpShift_(Maker<THdTmpShiftMonitorDlg>()),
      heaterTmpShift_(Maker<THeaterTmpShiftMonitorDlg>()),
      akTmpShift_(Maker<TAkTmpShiftMonitorDlg>()),
      uvTmpShift_(Maker<TUvTmpShiftMonitorDlg>()),
      hdLogging1_(LoggingMaker<THdTmpShiftLogging1Dlg>()),
      hdLogging2_(LoggingMaker<THdTmpShiftLogging2Dlg>()),
      akLogging_(LoggingMaker<TAkTmpShiftLoggingDlg>()),
      uvLogging_(LoggingMaker<TUvTmpShiftLoggingDlg>()),
      akLRDiffLogging_(LoggingMaker<TAkLRTmpDiffLoggingDlg>()),
      heaterLogging_(LoggingMaker<THeaterTmpShiftLoggingDlg>()),
      heater_(Maker<THeaterMonitorDlg>()),
      hdVoltTemp_(Maker<THdVoltTempMonitorDlg>()),
      csmart_(Maker<TCSmartMonitorDlg>()),
      inkCredit_(Maker<TInkCreditMonitorDlg>()),
      oqInkSys_(Maker<TOqInkSysMonitorDlg>()),
      sensor_(Maker<TSensorMonitorDlg>()),
      inkSys_(Maker<TInkSysMonitorDlg>()),
      sthInkSys_(Maker<TSthInkSysMonitorDlg>())
{
    main_.SetLoggingPreparer([this](std::uint32_t kind, int headCount) { PrepareLogging(kind, headCount); });
    launcher_.RegisterMonitor(TMonitorDialog::HdTmpShift, &hdTmpShift_);
    launcher_.RegisterMonitor(TMonitorDialog::HeaterTmpShift, &heaterTmpShift_);
    launcher_.RegisterMonitor(TMonitorDialog::AkTmpShift, &akTmpShift_);
    launcher_.RegisterMonitor(TMonitorDialog::UvTmpShift, &uvTmpShift_);
    launcher_.RegisterMonitor(TMonitorDialog::Heater, &heater_);
    launcher_.RegisterMonitor(TMonitorDialog::HdVoltTemp, &hdVoltTemp_);
    launcher_.RegisterMonitor(TMonitorDialog::HdTmpShiftLogging1, &hdLogging1_);
    launcher_.RegisterMonitor(TMonitorDialog::HdTmpShiftLogging2, &hdLogging2_);
    launcher_.RegisterMonitor(TMonitorDialog::AkTmpShiftLogging, &akLogging_);
    launcher_.RegisterMonitor(TMonitorDialog::UvTmpShiftLogging, &uvLogging_);
    launcher_.RegisterMonitor(TMonitorDialog::InkSys, &inkSys_);
    launcher_.RegisterMonitor(TMonitorDialog::SthInkSys, &sthInkSys_);
    launcher_.RegisterMonitor(TMonitorDialog::CSmart, &csmart_);
    launcher_.RegisterMonitor(TMonitorDialog::InkCredit, &inkCredit_);
    launcher_.RegisterMonitor(TMonitorDialog::AkLRTmpDiffLogging, &akLRDiffLogging_);
    launcher_.RegisterMonitor(TMonitorDialog::HeaterTmpShiftLogging, &heaterLogging_);
    launcher_.RegisterMonitor(TMonitorDialog::OqInkSys, &oqInkSys_);
    launcher_.RegisterMonitor(TMonitorDialog::Sensor, &sensor_);
    // The page has cleared the monitoring-source flag before it calls.
    main_.SetMonitorHandler(kPageHeaterMonitor, [this](const QString& caption) { HeaterMonitor().ShowSnapshot(caption); });
    main_.SetMonitorHandler(kPageInkSysMonitor, [this](const QString& caption) {
        if (Settings().CurrentModel.ModelNumber == kPairedSubTankModel)
            SthInkSysMonitor().ShowSnapshot(caption);
        else
            InkSysMonitor().ShowSnapshot(caption);
    });
    main_.SetMonitorHandler(kPageCSmartMonitor, [this](const QString& caption) { CSmartMonitor().ShowSnapshot(caption); });
    main_.SetMonitorHandler(kPageSensorMonitor, [this](const QString& caption) { SensorMonitor().ShowSnapshot(caption); });
}

TMainLiveMonitors::~TMainLiveMonitors()
{
    main_.SetLoggingPreparer(nullptr);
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
    TTempLoggingDlg* dlg = nullptr;
    switch (mode) {
    case kHead1LoggingMode:
    case kHead2LoggingMode:
        if (headCount > kMostHeadsOfDialog1)
            dlg = hdLogging2_.IfMade();
        else
            dlg = hdLogging1_.IfMade();
        break;
    case kAkLoggingMode: dlg = akLogging_.IfMade(); break;
    case kUvLoggingMode: dlg = uvLogging_.IfMade(); break;
    case kHeaterLoggingMode: dlg = heaterLogging_.IfMade(); break;
    default: break;
    }
    if (dlg)
        dlg->PrepareLogging();
}

void TMainLiveMonitors::ShowLoggingSetup(unsigned mode)
{
    TLoggingSetupDlg* setup = main_.LoggingSetupDialog();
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

THdTmpShiftMonitorDlg& TMainLiveMonitors::HdTmpShiftMonitor() { return hdTmpShift_.Get(); }
THeaterTmpShiftMonitorDlg& TMainLiveMonitors::HeaterTmpShiftMonitor() { return heaterTmpShift_.Get(); }
TAkTmpShiftMonitorDlg& TMainLiveMonitors::AkTmpShiftMonitor() { return akTmpShift_.Get(); }
TUvTmpShiftMonitorDlg& TMainLiveMonitors::UvTmpShiftMonitor() { return uvTmpShift_.Get(); }
TUvTmpShiftLoggingDlg& TMainLiveMonitors::UvTmpShiftLogging() { return uvLogging_.Get(); }
TAkLRTmpDiffLoggingDlg& TMainLiveMonitors::AkLRTmpDiffLogging() { return akLRDiffLogging_.Get(); }
THeaterTmpShiftLoggingDlg& TMainLiveMonitors::HeaterTmpShiftLogging() { return heaterLogging_.Get(); }
THdTmpShiftLogging1Dlg& TMainLiveMonitors::HdTmpShiftLogging1() { return hdLogging1_.Get(); }
THdTmpShiftLogging2Dlg& TMainLiveMonitors::HdTmpShiftLogging2() { return hdLogging2_.Get(); }
TAkTmpShiftLoggingDlg& TMainLiveMonitors::AkTmpShiftLogging() { return akLogging_.Get(); }
THeaterMonitorDlg& TMainLiveMonitors::HeaterMonitor() { return heater_.Get(); }
THdVoltTempMonitorDlg& TMainLiveMonitors::HdVoltTempMonitor() { return hdVoltTemp_.Get(); }
TCSmartMonitorDlg& TMainLiveMonitors::CSmartMonitor() { return csmart_.Get(); }
TInkCreditMonitorDlg& TMainLiveMonitors::InkCreditMonitor() { return inkCredit_.Get(); }
TOqInkSysMonitorDlg& TMainLiveMonitors::OqInkSysMonitor() { return oqInkSys_.Get(); }
TSensorMonitorDlg& TMainLiveMonitors::SensorMonitor() { return sensor_.Get(); }
TInkSysMonitorDlg& TMainLiveMonitors::InkSysMonitor() { return inkSys_.Get(); }
TSthInkSysMonitorDlg& TMainLiveMonitors::SthInkSysMonitor() { return sthInkSys_.Get(); }

void TMainLiveMonitors::MakeAll()
{
    hdTmpShift_.Get();
    heaterTmpShift_.Get();
    akTmpShift_.Get();
    uvTmpShift_.Get();
    hdLogging1_.Get();
    hdLogging2_.Get();
    akLogging_.Get();
    uvLogging_.Get();
    akLRDiffLogging_.Get();
    heaterLogging_.Get();
    heater_.Get();
    hdVoltTemp_.Get();
    csmart_.Get();
    inkCredit_.Get();
    oqInkSys_.Get();
    sensor_.Get();
    inkSys_.Get();
    sthInkSys_.Get();
}
