// Sensor monitor: per ink slot of the monitored model its number, ink colour
// and lamps for the cartridge, the near-end sensor (or, for ink bags, the S/C
// card), the S/C card and the S/C read result; below the slots one bar each
// for the cover, the left and right maintenance covers and the PF origin
// sensor, as far as the model has them. The launcher opens it live; the
// monitoring-information page opens it as a snapshot of its record. Its
// captions are the form's own (no language texts) except the two lamp-row
// captions, which depend on the model.
#pragma once

#include "common/ByteConv.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class TOriginGuide;
class TPanel;

class TSensorMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    static constexpr int kSlots = 12;
    explicit TSensorMonitorDlg(TLiveMonitorHost& host);
    ~TSensorMonitorDlg() override;

    // Paints every chip, lamp and bar from the record; the model number
    // chooses the printer's slot layout.
    void ShowStatus(int modelNumber, const sysrpt_binary_data& record);
    void CancelBtnClick() { close(); }

    // Per slot, index 0 is slot 1.
    std::array<TPanel*, kSlots> SlotPanels{};
    std::array<QLabel*, kSlots> NumLabels{};
    std::array<QLabel*, kSlots> SlcLabels{};
    std::array<TPanel*, kSlots> SlcShapes{};
    std::array<TPanel*, kSlots> CtrgShapes{};
    std::array<TPanel*, kSlots> NearShapes{};
    std::array<TPanel*, kSlots> CardShapes{};
    std::array<TPanel*, kSlots> SCShapes{};
    TSlotLayout SlotCodes{};
    bool OriginRight = false;

    // The printer bars in the order cover, left and right maintenance cover,
    // PF origin: caption, panel, shape and label.
    std::array<QLabel*, 4> BarTitles{};
    std::array<TPanel*, 4> BarPanels{};
    std::array<TPanel*, 4> BarShapes{};
    std::array<QLabel*, 4> BarLabels{};
    QLabel* Ctrg_Ttl_Label = nullptr;
    QLabel* Near_Ttl_Label = nullptr;
    QLabel* Card_Ttl_Label = nullptr;
    QLabel* Result_Ttl_Label = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override;
    bool ShowsPageRecord() const override { return true; }

private:
    void BuildSlotColumn(int slot);
    void BuildBars();
    std::array<TPanel*, kSlots> backShapes_{};
    std::unique_ptr<TOriginGuide> guide_;
};
