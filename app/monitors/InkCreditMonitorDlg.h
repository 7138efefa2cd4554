// Ink-credit monitor of the series-21 models: one column per ink slot with
// its number, its ink letter on the ink's colour and its remaining ink
// credit. The launcher opens it in place of the smart-chip monitor; it only
// paints the launcher's live record (every credit reads "-" until then).
#pragma once

#include "common/ByteConv.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class TOriginGuide;
class TPanel;

class TInkCreditMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    explicit TInkCreditMonitorDlg(TLiveMonitorHost& host);
    ~TInkCreditMonitorDlg() override;

    void ShowCredits(const sysrpt_binary_data& record);
    void CancelBtnClick() { close(); }
    void SetInkCreditMonitorDlgTexts();

    // Twelve slot codes of the current model, index 0 = slot 1.
    TSlotLayout SlotCodes{};
    std::array<QLabel*, 12> SlcLabels{};
    std::array<TPanel*, 12> SlotClrShapes{};
    std::array<QLabel*, 12> CreditLabels{};
    QPushButton* CancelBtn = nullptr;

protected:
    void SetTexts() override { SetInkCreditMonitorDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override { ShowCredits(record); }

private:
    std::unique_ptr<TOriginGuide> guide_;
};
