// The main window as the error-history page sees it: every page's needs, the
// linked printer and its checks over the run's service context, the error
// history buffer of the transfers, parameter set 2, the automatic backup of
// the service functions and the page's tab header.
#pragma once

#include "pages/ErrorLogPageHost.h"

class TMainForm;

class TMainErrorLogHost final : public TErrorLogPageHost {
public:
    explicit TMainErrorLogHost(TMainForm& main) : main_(main) {}

    TZUFIniFile& IniFile() override;
    void SetUiEnabled(bool enabled) override;
    void ClearArpCache() override;
    TListFontChoice& ListFonts() override;
    QWidget* DialogParent() override;
    QColor ModelColour() override;
    void DimForDialog(bool dim) override;

    TPrinterAccess& Printer() override;
    std::vector<uint8_t>& ErrorHistoryBuffer() override;
    bool ParseWorkParamSet() override;
    const TParamRecordList& WorkParamRecords() override;
    TZUFParamData& WorkParamSet() override;
    int CheckPrinterSerial() override;
    std::string PrinterSerial() override;
    bool RunAutoBackup(const std::string& actionTag) override;
    void SetTabMark(bool hasData, const QColor& colour) override;

private:
    TMainForm& main_;
};
