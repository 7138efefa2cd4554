// The main window as the monitoring- and panel-information pages see it.
#pragma once

#include "pages/InfoPageHost.h"

class TMainForm;

class TMainInfoPageHost final : public TInfoPageHost {
public:
    explicit TMainInfoPageHost(TMainForm& main) : main_(main) {}

    TZUFIniFile& IniFile() override;
    void SetUiEnabled(bool enabled) override;
    void ClearArpCache() override;
    TListFontChoice& ListFonts() override;
    QWidget* DialogParent() override;
    QColor ModelColour() override;
    void DimForDialog(bool dim) override;
    TPrinterAccess& Printer() override;
    TZUFParamData& WorkParamSet() override;
    sysrpt_binary_data& MonitoringRecord() override;
    void SetMonitorModelName(const std::string& name) override;
    void SetPrinterSerial(const std::string& serial) override;
    void SetMachineTypeValue(uint32_t value) override;
    void MarkTab(const char* code, bool hasData, const QColor& colour) override;

private:
    TMainForm& main_;
};
