// What the two ink-system monitors share: one column per ink unit (number,
// ink colour, sub-tank space, valve, cartridge or ink bag, near-end or S/C
// card), the row captions at the left, the origin guide, the head
// temperature lines below the units and the close button. Each showing lays
// the window out for the monitored model; each display paints the record
// and stacks the rows again. The layout and the lamps come from
// core/monitor (SlotColumnLayout, InkSysMonitorRules); this class only
// applies them. The monitored model is looked up without adding a map entry:
// a model the map lacks shows no unit and model number 0.
#pragma once

#include "common/ByteConv.h"
#include "monitor/InkSysMonitorRules.h"
#include "monitor/SlotColumnLayout.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class TOriginGuide;
class TPanel;

class TInkSysMonitorBase : public TLiveMonitorDlg {
    Q_OBJECT
public:
    static constexpr int kUnits = kSlotColumns;
    ~TInkSysMonitorBase() override;

    // Per unit, index 0 is unit 1.
    std::array<TPanel*, kUnits> UnitPanels{}, NumPanels{}, SubPanels{}, ValvePanels{}, CtrgPanels{}, NearPanels{},
        CardPanels{};
    std::array<QLabel*, kUnits> NumLabels{}, SlcLabels{}, ValveLabels{};
    std::array<TPanel*, kUnits> ColorShapes{}, ValveMarks{}, CtrgShapes{}, NearShapes{}, CardShapes{};
    // The sub-tank lamps: one per unit, or on the paired monitor one per pair
    // (entries 0 to 5).
    std::array<TPanel*, kUnits> SubLShapes{}, SubHShapes{};
    QLabel* HeadNumLabel = nullptr;
    QLabel* SubHLabel = nullptr;
    QLabel* SubLLabel = nullptr;
    QLabel* ValveLabel = nullptr;
    QLabel* CtrgLabel = nullptr;
    QLabel* NearLabel = nullptr;
    QLabel* CardLabel = nullptr;
    // Head lines 1 to 4.
    std::array<QLabel*, 4> HdTempLabels{}, HdTempCLabels{}, HdTempFLabels{};
    std::array<TPanel*, 4> HdTempPanels{}, HdBasePanels{};
    QPushButton* CancelBtn = nullptr;
    std::unique_ptr<TOriginGuide> Guide;

    // The slot code of each unit position (0: no unit).
    TSlotLayout SlotCodes{};
    bool OriginRight = false;

    void CancelBtnClick() { close(); }

protected:
    // prefix: first letter of the per-unit control names ("H" or "U").
    TInkSysMonitorBase(const QString& name, TLiveMonitorHost& host, const QString& prefix, bool paired);

    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override;
    bool ShowsPageRecord() const override { return true; }

    // The monitor's own part of the layout and of the display.
    virtual TSlotColumnParams ColumnParams() const = 0;
    virtual void PlaceColumns(const TSlotColumnLayout& columns);
    virtual void UpdateSlotCodes(int modelNumber, const sysrpt_binary_data& record) = 0;
    virtual void PaintSubTanks(const TInkSysView& view);
    virtual void ShowSubTankRow(bool shown);
    // Paints one record for the model number, then stacks the rows again.
    void PaintRecord(int modelNumber, const sysrpt_binary_data& record);
    // The rows of a unit column, stacked from the shown panels.
    void StackRows();
    int ModelNumberNow();
    // Builds the sub-tank lamps into a panel at the given top.
    void BuildSubTankLamps(TPanel* parent, const QString& prefix, int index, int top);

    bool paired_;

private:
    void BuildCaptions();
    void BuildUnit(int i, const QString& prefix);
    void BuildHeadLines();
    void PaintSlotColours();

    TInkRowsShown shown_;
    std::array<TPanel*, 4> HdBackShapes{};
};
