// The main window as the parameter edit and compare pages see it: its
// settings, parameter sets and record formats, its busy state and tab marks,
// and the printer services of the run's service context.
#pragma once

#include "pages/ParamPageHost.h"

class TMainForm;

class TMainParamPageHost final : public TParamPageHost {
public:
    explicit TMainParamPageHost(TMainForm& main) : main_(main) {}

    TZUFIniFile& IniFile() override;
    TZUFParamData& ParamSet(int n) override;
    std::unique_ptr<TZUFFormatData>& FormatData() override;
    std::unique_ptr<TZUFFormatData>& CompareFormat(int side) override;
    void SetUiEnabled(bool enabled) override;
    QWidget* DialogParent() override;
    QColor ModelColour() override;
    void DimForDialog(bool dim) override;
    bool LinkSet() override;
    void SetPageMark(const char* page, bool hasData, QColor colour) override;
    void ClearArpCache() override;
    TListFontChoice& ListFonts() override;
    TPrinterAccess& Printer() override;
    TServiceContext* Services() override;

private:
    TMainForm& main_;
};
