// Ink-system monitor of the OQ series: per ink unit of the current model its
// slot colour, the sub-tank's high and low level sensors, the three-way
// valve, the ink float sensor and the ink pump; below them the sub-tank
// temperature (set and actual, C, F and A/D) and the negative pressure (set
// and actual). Only the launcher opens it, and it shows only the launcher's
// live record.
#pragma once

#include "common/ByteConv.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TOriginGuide;
class TPanel;
struct TOqInkSysView;

class TOqInkSysMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    static constexpr int kUnits = 12;
    explicit TOqInkSysMonitorDlg(TLiveMonitorHost& host);
    ~TOqInkSysMonitorDlg() override;

    void ShowStatus(const sysrpt_binary_data& record);
    void CancelBtnClick() { close(); }
    void SetOqInkSysMonitorDlgTexts();

    // Per unit, index 0 is unit 1.
    std::array<TPanel*, kUnits> UnitPanels{};
    std::array<QLabel*, kUnits> NumLabels{};
    std::array<QLabel*, kUnits> SlcLabels{};
    std::array<TPanel*, kUnits> ColorShapes{};
    std::array<TPanel*, kUnits> SubHShapes{};
    std::array<TPanel*, kUnits> SubLShapes{};
    std::array<QLabel*, kUnits> ValveLabels{};
    std::array<TPanel*, kUnits> FloatShapes{};
    std::array<QLabel*, kUnits> PumpLabels{};
    // The slot code of each unit (a row of the slot colour table).
    TSlotLayout SlotCodes{};

    TPanel* StTempPanel = nullptr;
    TPanel* NegPressPanel = nullptr;
    QLineEdit* SetStTemp_CEdit = nullptr;
    QLineEdit* SetStTemp_FEdit = nullptr;
    QLineEdit* StTemp_CEdit = nullptr;
    QLineEdit* StTemp_FEdit = nullptr;
    QLineEdit* StTemp_ADEdit = nullptr;
    QLineEdit* SetNegPressEdit = nullptr;
    QLineEdit* NegPressEdit = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void SetTexts() override { SetOqInkSysMonitorDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override { ShowStatus(record); }

private:
    void ApplyView(const TOqInkSysView& view);
    std::unique_ptr<TOriginGuide> guide_;
};
