// Ink-system monitor of the model whose ink units share a sub-tank in pairs
// (units 1 and 2, 3 and 4 ... 11 and 12): per unit its number, ink colour,
// valve, cartridge or ink bag and near-end sensor or S/C card, per pair the
// shared sub-tank's high and low sensors, and one or two head temperature
// lines. Its units always run from the right. For that model the slot
// colours follow the record's ink-set code.
#pragma once

#include "monitors/InkSysMonitorBase.h"

class TSthInkSysMonitorDlg final : public TInkSysMonitorBase {
    Q_OBJECT
public:
    explicit TSthInkSysMonitorDlg(TLiveMonitorHost& host);

    // Paints one record for the model number.
    void ShowMonitoringData(int modelNumber, const sysrpt_binary_data& record);
    void SetSthInkSysMonitorDlgTexts();

    // The unit valves' lamps.
    std::array<TPanel*, kUnits>& ValveShapes = ValveMarks;
    TSlotLayout& InkSlotCodes = SlotCodes;
    bool& OriginOnRight = OriginRight;
    // The shared sub-tank of each pair (UnitSt12_Panel ... UnitStBC_Panel).
    std::array<TPanel*, kInkPairs> PairPanels{};

protected:
    void SetTexts() override { SetSthInkSysMonitorDlgTexts(); }
    TSlotColumnParams ColumnParams() const override { return PairedInkSysColumnParams(); }
    void PlaceColumns(const TSlotColumnLayout& columns) override;
    void UpdateSlotCodes(int modelNumber, const sysrpt_binary_data& record) override;
    void PaintSubTanks(const TInkSysView& view) override;
    void ShowSubTankRow(bool shown) override;

private:
    std::array<int, kInkPairs> pairShown_{-1, -1, -1, -1, -1, -1};
};
