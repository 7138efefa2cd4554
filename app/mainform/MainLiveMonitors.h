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
// Every monitor and logging dialog is made at its first opening (or when the
// wiring or a test first asks for it) and then lives until exit.
#pragma once

#include "dialogs/DialogOwner.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/MonitorOnDemand.h"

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

    THdTmpShiftMonitorDlg& HdTmpShiftMonitor();
    THeaterTmpShiftMonitorDlg& HeaterTmpShiftMonitor();
    TAkTmpShiftMonitorDlg& AkTmpShiftMonitor();
    TUvTmpShiftMonitorDlg& UvTmpShiftMonitor();
    TUvTmpShiftLoggingDlg& UvTmpShiftLogging();
    TAkLRTmpDiffLoggingDlg& AkLRTmpDiffLogging();
    THeaterTmpShiftLoggingDlg& HeaterTmpShiftLogging();
    THdTmpShiftLogging1Dlg& HdTmpShiftLogging1();
    THdTmpShiftLogging2Dlg& HdTmpShiftLogging2();
    TAkTmpShiftLoggingDlg& AkTmpShiftLogging();
    THeaterMonitorDlg& HeaterMonitor();
    THdVoltTempMonitorDlg& HdVoltTempMonitor();
    TCSmartMonitorDlg& CSmartMonitor();
    TInkCreditMonitorDlg& InkCreditMonitor();
    TOqInkSysMonitorDlg& OqInkSysMonitor();
    TSensorMonitorDlg& SensorMonitor();
    TInkSysMonitorDlg& InkSysMonitor();
    TSthInkSysMonitorDlg& SthInkSysMonitor();
    // Makes every monitor and logging dialog not made yet, for a tool or test
    // that looks at every form.
    void MakeAll();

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
    // How a monitor, and a logging dialog with its setup menu wired, is made.
    template <class T>
    typename TFormOnDemand<T>::TMake Maker();
    template <class T>
    typename TFormOnDemand<T>::TMake LoggingMaker();
    // Shows the logging setup dialog modally in a logging dialog's mode.
    void ShowLoggingSetup(unsigned mode);
    // The setup dialog's OK in a mode: prepares the logging dialog of that
    // mode (of the heads' two, the one the launcher opens for the head count)
    // when it is made; one not made yet reads the settings at its first showing.
    void PrepareLogging(std::uint32_t mode, int headCount);

    TMainForm& main_;
    TFunctionContext& functions_;
    TPrinterMonitoringDlg& launcher_;
    TMonitorOnDemand<THdTmpShiftMonitorDlg> hdTmpShift_;
    TMonitorOnDemand<THeaterTmpShiftMonitorDlg> heaterTmpShift_;
    TMonitorOnDemand<TAkTmpShiftMonitorDlg> akTmpShift_;
    TMonitorOnDemand<TUvTmpShiftMonitorDlg> uvTmpShift_;
    TMonitorOnDemand<THdTmpShiftLogging1Dlg> hdLogging1_;
    TMonitorOnDemand<THdTmpShiftLogging2Dlg> hdLogging2_;
    TMonitorOnDemand<TAkTmpShiftLoggingDlg> akLogging_;
    TMonitorOnDemand<TUvTmpShiftLoggingDlg> uvLogging_;
    TMonitorOnDemand<TAkLRTmpDiffLoggingDlg> akLRDiffLogging_;
    TMonitorOnDemand<THeaterTmpShiftLoggingDlg> heaterLogging_;
    TMonitorOnDemand<THeaterMonitorDlg> heater_;
    TMonitorOnDemand<THdVoltTempMonitorDlg> hdVoltTemp_;
    TMonitorOnDemand<TCSmartMonitorDlg> csmart_;
    TMonitorOnDemand<TInkCreditMonitorDlg> inkCredit_;
    TMonitorOnDemand<TOqInkSysMonitorDlg> oqInkSys_;
    TMonitorOnDemand<TSensorMonitorDlg> sensor_;
    TMonitorOnDemand<TInkSysMonitorDlg> inkSys_;
    TMonitorOnDemand<TSthInkSysMonitorDlg> sthInkSys_;
};
