/*
 * Shows one record of an ink system whose units share sub-tanks in pairs, adding a panel per pair
 * to the columns the base class builds. A record enters through ShowMonitoringData, which hands it
 * to the base's PaintRecord; the overrides below supply what differs here, namely slot colours,
 * column placement and sub-tank lamps. PlaceColumns remembers where each pair stands, and
 * ShowSubTankRow uses that to decide which panels may appear.
 */
#include "monitors/SthInkSysMonitorDlg.h"

#include "common/Panel.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/InkSysTexts.h"

#include <QLabel>

namespace {

const char* const kPairNames[kInkPairs] = {"12", "34", "56", "78", "9A", "BC"};
constexpr int kPairWidth = 90;
constexpr int kPairHeight = 59;

}  // namespace

TSthInkSysMonitorDlg::TSthInkSysMonitorDlg(TLiveMonitorHost& host)
    : TInkSysMonitorBase("SthInkSysMonitorDlg", host, "U", true)
{
    // Over the units' sub-tank space, one panel per pair of units.
    for (int j = 0; j < kInkPairs; ++j) {
        const QString pair = kPairNames[j];
        auto* panel = new TPanel("UnitSt" + pair + "_Panel", this);
        // Panels start 100 px apart, so pair 12 is at 110 and pair BC (j = 5) at 610; PlaceColumns
        // later moves those that are shown.
        panel->setGeometry(110 + j * (kPairWidth + 10), kInkPairPanelTop, kPairWidth, kPairHeight);
        auto* back = new TPanel("US" + pair + "_Sub_Shape", panel, QColor(0xF0, 0xF0, 0xF0));
        back->setGeometry(0, 0, kPairWidth, kPairHeight);
        back->setFrameShape(QFrame::Box);
        auto* holder = new TPanel("US" + pair + "_Sub_Panel", panel);
        // One pixel in on every side (88 by 57), so the frame drawn by the back panel stays
        // visible around the lamps.
        holder->setGeometry(1, 1, kPairWidth - 2, kPairHeight - 2);
        BuildSubTankLamps(holder, "US" + pair, j, 8);
        PairPanels[size_t(j)] = panel;
    }
    Finish();
}

void TSthInkSysMonitorDlg::SetSthInkSysMonitorDlgTexts()
{
    // Built at the first call and reused by later ones.
    static const std::vector<TTextRow> kRows = InkSysMonitorTexts("U");
    ApplyTextRows(this, kRows);
}

void TSthInkSysMonitorDlg::ShowMonitoringData(int modelNumber, const sysrpt_binary_data& record)
{
    PaintRecord(modelNumber, record);
}

void TSthInkSysMonitorDlg::PlaceColumns(const TSlotColumnLayout& columns)
{
    TInkSysMonitorBase::PlaceColumns(columns);
    const std::array<int, kInkPairs> lefts = PairPanelLefts(columns);
    // isVisibleTo tells whether the label would show once the dialog does, so the test also works
    // while the dialog is hidden.
    for (size_t j = 0; j < lefts.size(); ++j) {
        // A pair none of whose units shows would stand outside the window.
        PairPanels[j]->setVisible(lefts[j] >= 0 && SubHLabel->isVisibleTo(this));
        // A left of -1 marks a hidden pair, whose panel simply keeps its last position.
        if (lefts[j] >= 0)
            PairPanels[j]->move(lefts[j], kInkPairPanelTop);
    }
    // Kept for ShowSubTankRow, which gets no columns; until the first placement all entries are -1
    // and it shows no pair.
    pairShown_ = lefts;
}

void TSthInkSysMonitorDlg::UpdateSlotCodes(int modelNumber, const sysrpt_binary_data& record)
{
    if (modelNumber != kPairedSubTankModel)
        return;
    // Cleared first, so that no colour code of an earlier ink set stays in a slot the parse leaves
    // alone.
    SlotCodes.fill(0);
    ParseSlotLayoutCode(SlotCodes, PairedInkSetLayout(record.ink_set_code));
}

void TSthInkSysMonitorDlg::PaintSubTanks(const TInkSysView& view)
{
    // Entry j of the view stands for pair j here, not for unit j: pair 9A (j = 4) takes its
    // colours from Units[4].
    for (size_t j = 0; j < size_t(kInkPairs); ++j) {
        SubLShapes[j]->SetColour(RgbColour(view.Units[j].SubL));
        SubHShapes[j]->SetColour(RgbColour(view.Units[j].SubH));
    }
}

void TSthInkSysMonitorDlg::ShowSubTankRow(bool shown)
{
    TInkSysMonitorBase::ShowSubTankRow(shown);
    for (size_t j = 0; j < size_t(kInkPairs); ++j)
        PairPanels[j]->setVisible(shown && pairShown_[j] >= 0);
}
