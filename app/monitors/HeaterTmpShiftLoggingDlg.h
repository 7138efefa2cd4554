// Heater temperature logging: at each tick one sample of up to three heater
// groups (set values, thermistor temperatures and AD values) and the warm-up
// and printing flags from the launcher's live record, kept for the run and
// rewritten whole into one CSV file per run, named after the printer's serial
// number and the start minute (a run never replaces an earlier run's file).
// One chart per group draws its thermistors' temperatures. Groups, thermistors
// and captions follow the current model's series and heater-thermistor layout
// codes. Its captions are the form's own in every language.
#pragma once

#include "monitor/HeaterLogCsv.h"
#include "monitors/TempLoggingDlg.h"

#include <array>
#include <filesystem>

class QGroupBox;
class QWidget;

class THeaterTmpShiftLoggingDlg final : public TTempLoggingDlg {
    Q_OBJECT
public:
    // Kinds of the thermistor controls in TmstControls.
    enum TTmstKind { LineShape, TtlLabel, TmstKinds };

    explicit THeaterTmpShiftLoggingDlg(TLiveMonitorHost& host);

    // Captions, hidden groups and thermistors, stacking and window size for
    // the current model.
    void ArrangeHeaterGroups();
    void HidePreThermistor(int index) { HideThermistor(0, index); }
    void HidePlaThermistor(int index) { HideThermistor(1, index); }
    void HideAftThermistor(int index) { HideThermistor(2, index); }

    // The file name of the run, made at Start ("" before the first run).
    const std::string& LogFileName() const { return logFileName_; }
    const THeaterLogColumns& Columns() const { return columns_; }

    TPanel* HeaterTmpShiftPanel = nullptr;
    std::array<TPanel*, kHeaterGroups> GroupPanels{};
    std::array<QGroupBox*, kHeaterGroups> GroupBoxes{};
    std::array<TTrendChart*, kHeaterGroups> GroupCharts{};
    // [group][kind][thermistor]
    std::array<std::array<std::array<QWidget*, kHeaterThermistors>, TmstKinds>, kHeaterGroups> TmstControls{};

protected:
    void SetTexts() override {}
    TLoggingSettingTexts LoggingSettings() override;
    std::vector<TTrendChart*> Charts() const override;
    int SeriesCount() override { return int(kHeaterLogSeries); }
    std::vector<int64_t> Samples(const sysrpt_binary_data& live) override;
    int ShowLayout() override;
    std::optional<int> LayOutCharts(int top, int height) override;
    void RunStarted() override;
    void Display(const sysrpt_binary_data& record) override;

private:
    void BuildGroup(int group, const char* prefix, const char* caption);
    void HideThermistor(int group, int index);
    std::string LogText();

    std::array<int, kHeaterGroups> counts_{4, 4, 4};
    THeaterLogColumns columns_;
    std::string logFileName_;
};
