// What the monitoring- and panel-information pages use of the main window
// beyond every page's needs: the linked printer, the work parameter set that
// param.prm lands in, and for the monitoring page
// the window's monitoring record and the model name the monitors look up.
// The main window implements it; tests fake it.
#pragma once

#include "monitor/SysRptBinaryData.h"
#include "pages/PageHost.h"

#include <QColor>

#include <cstdint>
#include <string>

class TPrinterAccess;
class TZUFParamData;

class TInfoPageHost : public TPageHost {
public:
    virtual TPrinterAccess& Printer() = 0;
    // Parameter set 2.
    virtual TZUFParamData& WorkParamSet() = 0;
    // The record the monitors opened from the monitoring page show.
    virtual sysrpt_binary_data& MonitoringRecord() = 0;
    // The model under which those monitors find their model data.
    virtual void SetMonitorModelName(const std::string& name) = 0;
    // The window's serial-number text and record-54 value, as an opened
    // monitoring file gives them.
    virtual void SetPrinterSerial(const std::string& serial) = 0;
    virtual void SetMachineTypeValue(uint32_t value) = 0;
    // The tab header label of the page ("MON": PC1_TS_MON_DummyLabel): marked
    // while the page holds data, drawn in the colour given; unmarking leaves
    // its colour.
    virtual void MarkTab(const char* code, bool hasData, const QColor& colour) = 0;
};
