// The main window as the pages see it: its settings, parameter sets and record
// formats, its busy state and tab marks, the printer services of the run's
// service context and the speed-ripple buffer.
#pragma once

#include "pages/RipplePageHost.h"
#include "pages/WavePageHost.h"

class TMainForm;

class TMainParamPageHost final : public TRipplePageHost, public TWavePageHost {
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
    int CheckPrinterSerial(std::string& serial) override;
    std::vector<uint8_t>& RippleBuffer() override;
    void SetTabMark(const char* page, bool hasData, QColor colour) override;
    void MarkWavePage(bool hasData) override;
    TServiceContext* Services() override;

private:
    TMainForm& main_;
};
