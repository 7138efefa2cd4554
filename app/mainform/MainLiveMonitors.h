// The live monitors of the run and what they read of the main window: the
// launcher's live record and model name, the monitoring-information page's
// record, the monitoring-source flag and the settings. Made with the
// launcher; each monitor registers with it under its kind, so its entry shows.
// The heater state monitor (the page's monitor button 2), the ink-system
// monitors (button 0: the paired sub-tank one for its model, the plain one
// otherwise) and the sensor monitor (button 3) also open from the
// monitoring-information page, as snapshots of the page's record. The logging
// dialogs open the logging setup dialog, whose OK prepares the dialog of its mode.
#pragma once

#include "dialogs/DialogOwner.h"
#include "monitors/LiveMonitorHost.h"

#include <memory>

class TMainForm;
class TFunctionContext;
class TPrinterMonitoringDlg;
class THdTmpShiftMonitorDlg;
class THeaterTmpShiftMonitorDlg;
class TAkTmpShiftMonitorDlg;
class TUvTmpShiftMonitorDlg;
class TUvTmpShiftLoggingDlg;
class THeaterMonitorDlg;
class THdVoltTempMonitorDlg;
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
    THeaterMonitorDlg& HeaterMonitor() { return *heater_; }
    THdVoltTempMonitorDlg& HdVoltTempMonitor() { return *hdVoltTemp_; }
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

    TMainForm& main_;
    TFunctionContext& functions_;
    TPrinterMonitoringDlg& launcher_;
    std::unique_ptr<THdTmpShiftMonitorDlg> hdTmpShift_;
    std::unique_ptr<THeaterTmpShiftMonitorDlg> heaterTmpShift_;
    std::unique_ptr<TAkTmpShiftMonitorDlg> akTmpShift_;
    std::unique_ptr<TUvTmpShiftMonitorDlg> uvTmpShift_;
    std::unique_ptr<TUvTmpShiftLoggingDlg> uvLogging_;
    std::unique_ptr<THeaterMonitorDlg> heater_;
    std::unique_ptr<THdVoltTempMonitorDlg> hdVoltTemp_;
    std::unique_ptr<TOqInkSysMonitorDlg> oqInkSys_;
    std::unique_ptr<TSensorMonitorDlg> sensor_;
    std::unique_ptr<TInkSysMonitorDlg> inkSys_;
    std::unique_ptr<TSthInkSysMonitorDlg> sthInkSys_;
};
