// Head voltage and temperature monitor: per head column of the current model
// its ink colour, voltage, set temperature (Celsius, Fahrenheit) and
// temperature (Celsius, Fahrenheit, AD), in a grid of up to 12 columns.
#pragma once

#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TPanel;
class TOriginGuide;

class THdVoltTempMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    static constexpr int kHeads = 12;
    enum TValueKind { HdVolt, SetHdTempC, SetHdTempF, HdTempC, HdTempF, HdTempAd, ValueKinds };
    explicit THdVoltTempMonitorDlg(TLiveMonitorHost& host);
    ~THdVoltTempMonitorDlg() override;

    void ShowHeadValues(const sysrpt_binary_data& record);
    void CancelBtnClick() { close(); }
    void SetHdVoltTempMonitorDlgTexts();

    std::array<QLabel*, kHeads> NumLabels{};
    std::array<QLabel*, kHeads> SlcLabels{};
    std::array<TPanel*, kHeads> ColorShapes{};
    // [kind][head]
    std::array<std::array<QLineEdit*, kHeads>, ValueKinds> ValueEdits{};
    std::array<int32_t, kHeads> HeadColorCodes{};
    QPushButton* CancelBtn = nullptr;

protected:
    void SetTexts() override { SetHdVoltTempMonitorDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override { ShowHeadValues(record); }
    bool ChecksPosition() const override { return false; }

private:
    std::unique_ptr<TOriginGuide> guide_;
};
