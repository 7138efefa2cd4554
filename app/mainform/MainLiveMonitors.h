// The live monitors of the run and what they read of the main window: the
// launcher's live record and model name, the monitoring-information page's
// record, the monitoring-source flag and the settings. Made with the
// launcher; each monitor registers with it under its kind, so its entry shows.
// The heater state monitor (the page's monitor button 2), the ink-system
// monitors (button 0: the paired sub-tank one for its model, the plain one
// otherwise), the smart-chip monitor (button 1) and the sensor monitor
// (button 3) also open from the
// monitoring-information page, as snapshots of the page's record. The logging
// dialogs open the logging setup dialog, whose OK prepares the dialog of its mode.
#pragma once

#include "dialogs/DialogOwner.h"
#include "monitors/LiveMonitorHost.h"

#include <cstdint>
#include <memory>

class TMainForm;
class TFunctionContext;
class TPrinterMonitoringDlg;
class THdTmpShiftMonitorDlg;
class THeaterTmpShiftMonitorDlg;
class TAkTmpShiftMonitorDlg;
class TUvTmpShiftMonitorDlg;
class TUvTmpShiftLoggingDlg;
class TAkLRTmpDiffLoggingDlg;
class THeaterTmpShiftLoggingDlg;
class THdTmpShiftLogging1Dlg;
class THdTmpShiftLogging2Dlg;
class TAkTmpShiftLoggingDlg;
class THeaterMonitorDlg;
class THdVoltTempMonitorDlg;
class TCSmartMonitorDlg;
class TInkCreditMonitorDlg;
class TOqInkSysMonitorDlg;
class TSensorMonitorDlg;
class TInkSysMonitorDlg;
class TSthInkSysMonitorDlg;

class TMainLiveMonitors final : public TLiveMonitorHost, public TDialogOwner {
public:
    TMainLiveMonitors(TMainForm& main, TFunctionContext& functions, TPrinterMonitoringDlg& launcher);
    ~TMainLiveMonitors() override;

    THdTmpShiftMonitorDlg& HdTmpShiftMonitor() { return *hdTmpShift_; }
    THeaterTmpShiftMonitorDlg& HeaterTmpShiftMonitor() { return *heaterTmpShift_; }
    TAkTmpShiftMonitorDlg& AkTmpShiftMonitor() { return *akTmpShift_; }
    TUvTmpShiftMonitorDlg& UvTmpShiftMonitor() { return *uvTmpShift_; }
    TUvTmpShiftLoggingDlg& UvTmpShiftLogging() { return *uvLogging_; }
    TAkLRTmpDiffLoggingDlg& AkLRTmpDiffLogging() { return *akLRDiffLogging_; }
    THeaterTmpShiftLoggingDlg& HeaterTmpShiftLogging() { return *heaterLogging_; }
    THdTmpShiftLogging1Dlg& HdTmpShiftLogging1() { return *hdLogging1_; }
    THdTmpShiftLogging2Dlg& HdTmpShiftLogging2() { return *hdLogging2_; }
    TAkTmpShiftLoggingDlg& AkTmpShiftLogging() { return *akLogging_; }
    THeaterMonitorDlg& HeaterMonitor() { return *heater_; }
    THdVoltTempMonitorDlg& HdVoltTempMonitor() { return *hdVoltTemp_; }
    TCSmartMonitorDlg& CSmartMonitor() { return *csmart_; }
    TInkCreditMonitorDlg& InkCreditMonitor() { return *inkCredit_; }
    TOqInkSysMonitorDlg& OqInkSysMonitor() { return *oqInkSys_; }
    TSensorMonitorDlg& SensorMonitor() { return *sensor_; }
    TInkSysMonitorDlg& InkSysMonitor() { return *inkSys_; }
    TSthInkSysMonitorDlg& SthInkSysMonitor() { return *sthInkSys_; }

    // TLiveMonitorHost
    const sysrpt_binary_data& LiveRecord() override;
    const sysrpt_binary_data& PageRecord() override;
    bool SourceIsLauncher() override;
    std::string MonitorModelName() override;
    TZUFIniFile& Settings() override;
    long long PrinterMachineType() override;
    int PrinterInkKind() override;
    std::string PrinterSerial() override;
    TDialogOwner* MonitorOwner() override { return this; }

    // TDialogOwner: the monitors stand on the launcher.
    QWidget* DialogParent() override;
    QColor ModelColour() override;
    void DimForDialog(bool) override {}

private:
    // Shows the logging setup dialog modally in a logging dialog's mode.
    void ShowLoggingSetup(unsigned mode);
    // The setup dialog's OK in a mode: prepares the logging dialog of that
    // mode (of the heads' two, the one the launcher opens for the head count).
    void PrepareLogging(std::uint32_t mode, int headCount);

    TMainForm& main_;
    TFunctionContext& functions_;
    TPrinterMonitoringDlg& launcher_;
    std::unique_ptr<THdTmpShiftMonitorDlg> hdTmpShift_;
    std::unique_ptr<THeaterTmpShiftMonitorDlg> heaterTmpShift_;
    std::unique_ptr<TAkTmpShiftMonitorDlg> akTmpShift_;
    std::unique_ptr<TUvTmpShiftMonitorDlg> uvTmpShift_;
    std::unique_ptr<THdTmpShiftLogging1Dlg> hdLogging1_;
    std::unique_ptr<THdTmpShiftLogging2Dlg> hdLogging2_;
    std::unique_ptr<TAkTmpShiftLoggingDlg> akLogging_;
    std::unique_ptr<TUvTmpShiftLoggingDlg> uvLogging_;
    std::unique_ptr<TAkLRTmpDiffLoggingDlg> akLRDiffLogging_;
    std::unique_ptr<THeaterTmpShiftLoggingDlg> heaterLogging_;
    std::unique_ptr<THeaterMonitorDlg> heater_;
    std::unique_ptr<THdVoltTempMonitorDlg> hdVoltTemp_;
    std::unique_ptr<TCSmartMonitorDlg> csmart_;
    std::unique_ptr<TInkCreditMonitorDlg> inkCredit_;
    std::unique_ptr<TOqInkSysMonitorDlg> oqInkSys_;
    std::unique_ptr<TSensorMonitorDlg> sensor_;
    std::unique_ptr<TInkSysMonitorDlg> inkSys_;
    std::unique_ptr<TSthInkSysMonitorDlg> sthInkSys_;
};
