// Smart-chip monitor: per ink slot of the monitored model, what the printer
// read from the cartridge's smart chip (read result and error status, colour,
// type, kind, capacity and consumption, company, serial number, counter,
// ink-end flag, production and expiry dates). The analysis-mode box shows the
// stored codes and raw amounts instead, and six more rows per slot. Opened
// live from the launcher or, from the monitoring-information page, as a
// snapshot of the page's record. A click on a consumption copies its text to
// the clipboard.
#pragma once

#include "common/ByteConv.h"
#include "monitor/ChipSlotView.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class TClickLabel;
class TOriginGuide;
class TPanel;

class TCSmartMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    explicit TCSmartMonitorDlg(TLiveMonitorHost& host);
    ~TCSmartMonitorDlg() override;

    template <typename T>
    using TSlots = std::array<T*, 12>;

    void ShowSlots(int modelNumber, const sysrpt_binary_data& record);
    void ClearSlot(int index);
    void CnsmLabelClick(QObject* sender);
    void WdSwitchCheckBoxClick();
    void CancelBtnClick() { close(); }
    void SetCSmartMonitorDlgTexts();

    // Twelve slot codes, index 0 = slot 1; 0 no slot.
    TSlotLayout SlotCodes{};
    bool OriginRight = false;

    TSlots<TPanel> SlotPanels{};
    TSlots<QLabel> NumLabels{}, SlcLabels{};
    TSlots<TPanel> SlotClrShapes{};
    TSlots<QLabel> FormatLabels{}, ResultLabels{}, ColorLabels{};
    TSlots<TPanel> ColorShapes{};
    TSlots<QLabel> ColorErrLabels{}, TypeLabels{}, KindLabels{}, ExKindLabels{}, CapaLabels{};
    TSlots<TClickLabel> CnsmLabels{};
    TSlots<QLabel> CpnyLabels{}, SeriLabels{}, CntLabels{}, SttsLabels{}, IpdLabels{}, IedLabels{};
    TSlots<QLabel> ErrStatusLabels{};
    TSlots<TPanel> ErrStatusShapes{};
    TSlots<QFrame> SlotBevels{};
    TSlots<TPanel> RcvStatusShapes{};
    TSlots<QLabel> VrbPscDateLabels{}, DateTypeLabels{}, FcaCapLabels{}, ConsRtLabels{}, LknFlgLabels{},
        FrdFlgLabels{};

    QCheckBox* WdSwitchCheckBox = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void SetTexts() override { SetCSmartMonitorDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override;
    bool ShowsPageRecord() const override { return true; }

private:
    // The captions the values of a slot are read with: those of their rows in
    // TChipRow order (none for a row without a value), and the chip status's.
    struct TRowCaptions {
        std::array<QLabel*, ChipRows> Rows;
        QLabel* Error;
    };
    void BuildSlot(int index, const TRowCaptions& captions);
    // The value labels of a slot in TChipRow order.
    std::array<QLabel*, ChipRows> RowLabels(int index) const;
    // Panel heights, the analysis rows and the window's height for the box's state.
    void ArrangeMode();
    int MonitorModelNumber();

    std::unique_ptr<TOriginGuide> guide_;
    std::array<QLabel*, 6> analysisCaptions_{};
    TSlots<TPanel> backShapes_{};
};
