// What a live monitor needs of the program: the launcher's live record (each
// tick copies it), the main window's record of the monitoring-information
// page, which of the two a showing takes, the model the launcher monitors and
// the settings with the current model and the model map, and what the
// printer check read of the linked printer. The main window
// implements it; tests fake it.
#pragma once

#include <string>

struct sysrpt_binary_data;
class TDialogOwner;
class TZUFIniFile;

class TLiveMonitorHost {
public:
    virtual ~TLiveMonitorHost() = default;
    // The launcher's record, renewed by its poll.
    virtual const sysrpt_binary_data& LiveRecord() = 0;
    // The record the monitoring-information page received or opened.
    virtual const sysrpt_binary_data& PageRecord() = 0;
    // True when the launcher opened the monitors (the monitoring-source flag is 1).
    virtual bool SourceIsLauncher() = 0;
    // The name of the model under monitoring (key of the model map).
    virtual std::string MonitorModelName() = 0;
    virtual TZUFIniFile& Settings() = 0;
    // The linked printer as the printer check read it: its machine type
    // (parameter record 54, 0 when missing), its ink-type parameter (0 until
    // read) and its serial number. The monitors with ink slots choose their
    // slot colours by them.
    virtual long long PrinterMachineType() { return 0; }
    virtual int PrinterInkKind() { return 0; }
    virtual std::string PrinterSerial() { return {}; }
    // The window the monitors stand on (the launcher, so that they stay usable
    // while it is open).
    virtual TDialogOwner* MonitorOwner() = 0;
};
