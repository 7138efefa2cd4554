/*
 * Builds the whole window once, then reshapes it for a model and repaints it for each record. The
 * constructor creates captions, unit columns and head lines; ResetAndLayout picks rows, places
 * columns and blanks old values; PaintRecord turns a record into a view and applies its colours,
 * texts and row visibility. Both of the latter call StackRows, which closes the gaps between shown
 * rows and sets the height. They share SlotCodes and shown_, and the sub-tank and valve rows keep
 * their state in the visibility of SubHLabel and ValveLabel. Derived classes supply the column
 * parameters and the slot-code update.
 */
#include "monitors/InkSysMonitorBase.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/MonitorMenu.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "monitors/OriginGuide.h"
#include "settings/ModelData.h"

#include <QLabel>
#include <QPushButton>

namespace InkSysMonitorBase {

const QColor kBack(0xF0, 0xF0, 0xF0);
const QColor kCaption(0x30, 0x30, 0x30);
constexpr int kCaptionLeft = 10;
// Captions end at x = 100, which leaves 10 pixels before the first unit column at 110.
constexpr int kCaptionWidth = 90;
constexpr int kColumnWidth = 40;
// A lamp of 30 with 4 on either side fills the 38 wide row panels, so left and width have to
// change together.
constexpr int kMarkLeft = 4;
constexpr int kMarkWidth = 30;

// The label starts without text. Its top is a first position only for the row captions and head
// lines, because StackRows moves them later.
QLabel* CaptionLabel(const char* name, QWidget* parent, int top, int height = 15)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(MonitorFont(11));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(kCaptionLeft, top, kCaptionWidth, height);
    SetFontColour(label, kCaption);
    return label;
}

// Starts in the background colour, so a lamp looks unlit until a record is painted.
TPanel* Mark(const QString& name, QWidget* parent, QRect at)
{
    auto* mark = new TPanel(name, parent, kBack);
    mark->setGeometry(at);
    mark->setFrameShape(QFrame::Box);
    return mark;
}

// A row panel of a unit column with its lamp (38 x 25, lamp 30 x 15).
TPanel* RowPanel(const QString& name, QWidget* column, int top, TPanel*& mark, const QString& markName)
{
    auto* panel = new TPanel(name, column);
    // One pixel in from the column's edge on both sides (1 + 38 + 1 = 40), so the column's outline
    // stays visible.
    panel->setGeometry(1, top, 38, kInkRowPanelHeight);
    mark = Mark(markName, panel, {kMarkLeft, 5, kMarkWidth, 15});
    return panel;
}

}  // namespace InkSysMonitorBase

// Leaves Finish to the derived constructor: applying the texts needs the derived class's SetTexts,
// which a virtual call made from here would not reach.
TInkSysMonitorBase::TInkSysMonitorBase(const QString& name, TLiveMonitorHost& host, const QString& prefix,
                                       bool paired)
    : TLiveMonitorDlg(name, host), paired_(paired)
{
    setWindowTitle(MessageQText(928));
    // Replaces the base dialog's flags as a set, which drops the maximise button and adds the
    // minimise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Has to run before BuildUnit, which hands the caption labels to the lamps and valve texts as
    // their spoken captions. Built later, those pointers would still be null.
    BuildCaptions();
    for (int i = 0; i < kUnits; ++i)
        BuildUnit(i, prefix);
    BuildHeadLines();
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setFont(MonitorFont(12));
    CancelBtn->setGeometry(320, 380, 80, kInkButtonHeight);
    connect(CancelBtn, &QPushButton::clicked, this, &TInkSysMonitorBase::CancelBtnClick);
    setFixedSize(710, 420);
    // Gives shown_ a usable value with the sub-tank and valve rows on, as StackRows reads it;
    // ResetAndLayout replaces it with the model's rows.
    shown_ = InkRowsFor(1, 1, paired_, true, true);
}

// Needs the complete TOriginGuide type to destroy Guide, so it cannot be defaulted in the header.
TInkSysMonitorBase::~TInkSysMonitorBase() = default;

void TInkSysMonitorBase::BuildCaptions()
{
    using InkSysMonitorBase::CaptionLabel, InkSysMonitorBase::kCaptionLeft, InkSysMonitorBase::kCaptionWidth;
    HeadNumLabel = CaptionLabel("HeadNumLabel", this, 20, 20);
    Guide = std::make_unique<TOriginGuide>(this, QRect(kCaptionLeft, 45, kCaptionWidth, 18), QString());
    SubHLabel = CaptionLabel("SubHLabel", this, 80);
    SubLLabel = CaptionLabel("SubLLabel", this, 105);
    ValveLabel = CaptionLabel("ValveLabel", this, 130);
    CtrgLabel = CaptionLabel("CtrgLabel", this, 155);
    NearLabel = CaptionLabel("NearLabel", this, 180);
    CardLabel = CaptionLabel("CardLabel", this, 205);
}

// Creates one unit column and stores its controls at index i. Children are created from back to
// front, because Qt stacks later siblings above earlier ones.
void TInkSysMonitorBase::BuildUnit(int i, const QString& prefix)
{
    using InkSysMonitorBase::Mark, InkSysMonitorBase::RowPanel, InkSysMonitorBase::kCaption,
          InkSysMonitorBase::kColumnWidth, InkSysMonitorBase::kMarkLeft, InkSysMonitorBase::kMarkWidth;
    const QString n = QString::number(i + 1);
    const QString p = prefix + n;
    auto* column = new TPanel("Unit" + n + "_Panel", this);
    // Columns stand 50 apart and are 40 wide: i = 11 gives x = 660 and a right edge at 700, inside
    // the initial width of 710.
    column->setGeometry(110 + 50 * i, kInkUnitTop, kColumnWidth, 220);
    UnitPanels[size_t(i)] = column;
    // First child of the column, so the row panels cover its inside and only its frame shows round
    // them.
    Mark(paired_ ? "U" + n + "_Back_Shape1" : "U" + n + "_Back_Shape", column, {0, 0, kColumnWidth, 220});

    auto* num = new TPanel(p + "_Num_Panel", column);
    num->setGeometry(1, 1, 38, kInkNumPanelHeight);
    NumPanels[size_t(i)] = num;
    auto* label = new QLabel(num);
    label->setObjectName(p + "_Num_Label");
    label->setGeometry(4, 9, 30, 20);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(MonitorFont(19, true, "Arial"));
    SetFontColour(label, QColor(0x10, 0x10, 0x10));
    NumLabels[size_t(i)] = label;
    auto* bevel = new QFrame(num);
    bevel->setObjectName(p + "_Unit_Bevel");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(2, 55, 34, 5);
    // The ink colour lies under the letter label, which takes the same rectangle and is created
    // after it.
    ColorShapes[size_t(i)] = Mark("U" + n + "_Color_Shape", num, {kMarkLeft, 34, kMarkWidth, 18});
    auto* slc = new QLabel(num);
    slc->setObjectName(p + "_Slc_Label");
    slc->setGeometry(kMarkLeft, 34, kMarkWidth, 18);
    slc->setAlignment(Qt::AlignCenter);
    slc->setFont(MonitorFont(13, false, "Arial"));
    SlcLabels[size_t(i)] = slc;

    auto* sub = new TPanel(p + "_Sub_Panel", column);
    sub->setGeometry(1, 65, 38, kInkSubPanelHeight);
    SubPanels[size_t(i)] = sub;
    // A pair's lamps cannot be built in this loop, as their captions need the number and colour
    // labels of both units. On the paired monitor the lamp entries therefore stay null here.
    if (!paired_)
        BuildSubTankLamps(sub, p, i, 5);

    // RowPanel also stores the new lamp through its reference argument. The valve text is created
    // afterwards on the same rectangle and so lies over the lamp.
    ValvePanels[size_t(i)] = RowPanel(p + "_Valve_Panel", column, 115, ValveMarks[size_t(i)], p + "_2Way_Shape");
    auto* valve = new QLabel("-", ValvePanels[size_t(i)]);
    valve->setObjectName(p + "_Valve_Label");
    valve->setGeometry(kMarkLeft, 5, kMarkWidth, 15);
    valve->setAlignment(Qt::AlignCenter);
    valve->setFont(MonitorFont(9));
    SetFontColour(valve, kCaption);
    // The valve's state, read with its row's caption and its unit's number and colour.
    TAccessibleControl::SetValueCaptions(valve, {ValveLabel, label, slc});
    ValveLabels[size_t(i)] = valve;
    CtrgPanels[size_t(i)] = RowPanel(p + "_Ctrg_Panel", column, 140, CtrgShapes[size_t(i)], p + "_Ctrg_Shape");
    NearPanels[size_t(i)] = RowPanel(p + "_Near_Panel", column, 165, NearShapes[size_t(i)], p + "_Near_Shape");
    CardPanels[size_t(i)] = RowPanel(p + "_Card_Panel", column, 190, CardShapes[size_t(i)], p + "_Card_Shape");
    // The lamps, heard with their row's caption, their unit's number and colour, and their state.
    MonitorLamp(CtrgShapes[size_t(i)], {CtrgLabel, label, slc}, kGreenOnLampWords);
    MonitorLamp(NearShapes[size_t(i)], {NearLabel, label, slc}, kGreenOffLampWords);
    MonitorLamp(CardShapes[size_t(i)], {CardLabel, label, slc}, kCardLampWords);
}

// The index counts units on the plain monitor and pairs on the paired one. The number and colour
// labels of the units concerned must already exist.
void TInkSysMonitorBase::BuildSubTankLamps(TPanel* parent, const QString& prefix, int index, int top)
{
    using InkSysMonitorBase::Mark, InkSysMonitorBase::kMarkWidth;
    // Centres the lamps in a parent of whatever width: a 38 wide panel gives (38 - 30) / 2 = 4, in
    // line with the other lamps.
    const int left = (parent->width() - kMarkWidth) / 2;
    SubHShapes[size_t(index)] = Mark(prefix + "_SubH_Shape", parent, {left, top, kMarkWidth, 21});
    // The high lamp is 21 tall and the low one starts 20 below it, so their frames share one pixel
    // row instead of drawing a double line.
    SubLShapes[size_t(index)] = Mark(prefix + "_SubL_Shape", parent, {left, top + 20, kMarkWidth, 20});
    // Heard with their row's caption and their unit's number and colour, or
    // a pair's the numbers and then the colours of its two units, as the
    // screen shows them line by line, left to right (the second unit's
    // column stands left of the first's).
    const size_t i = size_t(index);
    // Pair 2, for example, takes entries 5 and 4, so a pair index has to stay below kUnits / 2.
    const std::vector<QWidget*> unit =
        paired_ ? std::vector<QWidget*>{NumLabels[2 * i + 1], NumLabels[2 * i], SlcLabels[2 * i + 1], SlcLabels[2 * i]}
                : std::vector<QWidget*>{NumLabels[i], SlcLabels[i]};
    std::vector<QWidget*> high{SubHLabel}, low{SubLLabel};
    high.insert(high.end(), unit.begin(), unit.end());
    low.insert(low.end(), unit.begin(), unit.end());
    MonitorLamp(SubHShapes[i], high, kFlagLampWords);
    MonitorLamp(SubLShapes[i], low, kFlagLampWords);
}

// Each line is a full-width panel with a frame behind it and a narrow base panel in front. The
// base carries the temperature texts, so moving it moves all four labels together.
void TInkSysMonitorBase::BuildHeadLines()
{
    using InkSysMonitorBase::CaptionLabel, InkSysMonitorBase::Mark, InkSysMonitorBase::kBack,
          InkSysMonitorBase::kCaption;
    static const char* const kTitles[] = {"Hd1TempLabel", "Hd2TempLabel", "Hd3TempLabel", "Hd4TempLabel"};
    for (int h = 0; h < 4; ++h) {
        const QString n = QString::number(h + 1);
        // First positions 240, 275, 310 and 345; StackRows moves the lines that are shown.
        const int top = 240 + 35 * h;
        HdTempLabels[size_t(h)] = CaptionLabel(kTitles[h], this, top, kInkHeadLineHeight);
        auto* line = new TPanel("Hd" + n + "TempPanel", this, kBack);
        line->setGeometry(110, top, 590, kInkHeadLineHeight);
        HdTempPanels[size_t(h)] = line;
        HdBackShapes[size_t(h)] = Mark("Hd" + n + "_Back_Shape", line, {0, 0, 590, kInkHeadLineHeight});
        auto* base = new TPanel("Hd" + n + "_BasePanel", line);
        base->setGeometry(0, 1, kInkBasePanelWidth, 23);
        HdBasePanels[size_t(h)] = base;
        // The order matters: entries 0 and 2 are the value labels and 1 and 3 their units, and the
        // code after the loop picks them by index. The pieces adjoin, filling x = 0 to 140 of the
        // base panel.
        const struct {
            QString name, text;
            int left, width, pixels;
            QColor colour;
        } parts[] = {
            {"Hd" + n + "Temp_C_Label", "", 0, 40, 16, kCaption},
            {"C" + n + "_Label", "[C]", 40, 30, 9, QColor(0x50, 0x50, 0x50)},
            {"Hd" + n + "Temp_F_Label", "", 70, 40, 16, kCaption},
            {"F" + n + "_Label", "[F]", 110, 30, 9, QColor(0x50, 0x50, 0x50)},
        };
        std::array<QLabel*, std::size(parts)> labels{};
        for (size_t k = 0; k < labels.size(); ++k) {
            const auto& part = parts[k];
            auto* label = new QLabel(part.text, base);
            label->setObjectName(part.name);
            label->setGeometry(part.left, 0, part.width, 23);
            label->setAlignment(Qt::AlignCenter);
            label->setFont(MonitorFont(part.pixels));
            SetFontColour(label, part.colour);
            labels[k] = label;
        }
        // Each value, then its unit; read as the line's caption and the unit.
        HdTempCLabels[size_t(h)] = labels[0];
        HdTempFLabels[size_t(h)] = labels[2];
        TAccessibleControl::SetValueCaptions(labels[0], {HdTempLabels[size_t(h)], labels[1]});
        TAccessibleControl::SetValueCaptions(labels[2], {HdTempLabels[size_t(h)], labels[3]});
    }
}

// Looks the model up at each call, so a live display follows the model monitored at that moment.
int TInkSysMonitorBase::ModelNumberNow()
{
    const TModelData* model = MonitorModel();
    return model ? model->ModelNumber : 0;
}

// Runs at each showing, before a record is displayed. It decides the rows and columns first, then
// blanks the values, and stacks and sizes last, because the final size depends on both.
void TInkSysMonitorBase::ResetAndLayout()
{
    // The lookup can give null; each number below then falls back to 0, so the layout takes one
    // path for known and unknown models.
    const TModelData* model = MonitorModel();
    const int number = model ? model->ModelNumber : 0;
    const int supply = model ? model->InkSupplyType : 0;
    const int count = model ? DecimalOrZero(model->InkSlotCount) : 0;
    const int heads = model ? DecimalOrZero(model->HeadCount) : 0;
    SlotCodes = ShownSlotCodes(model, Host().PrinterMachineType());

    // Supply rows and head lines; the sub-tank and valve rows stay as the
    // last display left them.
    shown_ = InkRowsFor(supply, heads, paired_, SubHLabel->isVisibleTo(this), ValveLabel->isVisibleTo(this));
    // This caption, NearLabel's and that of the first head line depend on the model. They are
    // therefore set at each showing, and InkSysMonitorTexts gives them -1 in place of a message
    // number.
    CtrgLabel->setText(MessageQText(CartridgeCaptionMessage(supply)));
    NearLabel->setVisible(shown_.Rows[InkNearRow]);
    CardLabel->setVisible(shown_.Rows[InkCardRow]);
    for (int i = 0; i < kUnits; ++i) {
        NearPanels[size_t(i)]->setVisible(shown_.Rows[InkNearRow]);
        CardPanels[size_t(i)]->setVisible(shown_.Rows[InkCardRow]);
    }
    for (size_t h = 0; h < 4; ++h) {
        HdTempLabels[h]->setVisible(shown_.HeadLines[h]);
        HdTempPanels[h]->setVisible(shown_.HeadLines[h]);
    }
    HdTempLabels[0]->setText(MessageQText(HeadLineOneMessage(shown_)));

    const TSlotColumnLayout columns = ArrangeSlotColumns(ColumnParams(), number, count, SlotCodes);
    OriginRight = columns.OriginRight;
    PlaceColumns(columns);
    for (size_t h = 0; h < 4; ++h) {
        // The head lines follow the width of the unit row. The frame copies the panel's size, so
        // the panel must be resized first.
        HdTempPanels[h]->resize(HeadLineWidth(columns.RowWidth), kInkHeadLineHeight);
        HdBackShapes[h]->resize(HdTempPanels[h]->size());
        HdBasePanels[h]->move(HeadBasePanelLeft(columns.RowWidth), 1);
    }
    Guide->Arrange(OriginRight);

    // Blanks what an earlier showing painted, so no lamp or valve state of another model remains
    // if no record follows.
    for (int i = 0; i < kUnits; ++i) {
        const size_t k = size_t(i);
        NumLabels[k]->setText(QString::fromStdString(columns.Number[k]));
        ValveLabels[k]->setText("-");
        for (TPanel* mark : {ValveMarks[k], CtrgShapes[k], NearShapes[k], CardShapes[k], SubLShapes[k], SubHShapes[k]})
            // The paired monitor has sub-tank lamps for six pairs only.
            if (mark)
                mark->SetColour(InkSysMonitorBase::kBack);
    }
    PaintSlotColours();
    for (size_t h = 0; h < 4; ++h) {
        HdTempCLabels[h]->clear();
        HdTempFLabels[h]->clear();
    }
    // Only greys the caption; whether the valve row is visible is decided in PaintRecord from the
    // record's view.
    ValveLabel->setEnabled(!ValveUnshown(number));
    NearLabel->setText(MessageQText(NearEndCaptionMessage(supply)));

    // StackRows fixes the new height and keeps the old width; the lines below then set the width
    // and keep that height. Run after them, it would leave height() and the button's y out of date
    // here.
    StackRows();
    const int width = columns.ClientWidth;
    setFixedSize(width, height());
    CancelBtn->move(width / 2 - CancelBtn->width() / 2, CancelBtn->y());
}

// A hidden column is not moved, so its entry in Left goes unused.
void TInkSysMonitorBase::PlaceColumns(const TSlotColumnLayout& columns)
{
    for (int i = 0; i < kUnits; ++i) {
        const size_t k = size_t(i);
        UnitPanels[k]->setVisible(columns.Shown[k]);
        if (columns.Shown[k])
            UnitPanels[k]->move(columns.Left[k], kInkUnitTop);
    }
}

// Depends on SlotCodes alone. It runs again for every record because UpdateSlotCodes may have
// changed them since the layout.
void TInkSysMonitorBase::PaintSlotColours()
{
    for (size_t k = 0; k < size_t(kUnits); ++k) {
        const slot_color_data& row = HeadColorTable(SlotCodes[k]);
        SlcLabels[k]->setText(QString::fromUtf8(row.name));
        SetFontColour(SlcLabels[k], BgrColour(row.text_color));
        ColorShapes[k]->SetColour(BgrColour(row.back_color));
    }
}

// Expects a lamp in every entry, which holds with one per unit. With one per pair the entries past
// 5 are null, so the paired monitor needs an override.
void TInkSysMonitorBase::PaintSubTanks(const TInkSysView& view)
{
    for (size_t k = 0; k < size_t(kUnits); ++k) {
        SubLShapes[k]->SetColour(RgbColour(view.Units[k].SubL));
        SubHShapes[k]->SetColour(RgbColour(view.Units[k].SubH));
    }
}

// Changes visibility only. StackRows must follow to close or open the gap, and it judges the row
// by SubHLabel, so the captions and panels have to switch together.
void TInkSysMonitorBase::ShowSubTankRow(bool shown)
{
    SubHLabel->setVisible(shown);
    SubLLabel->setVisible(shown);
    for (TPanel* panel : SubPanels)
        panel->setVisible(shown);
}

void TInkSysMonitorBase::Display(const sysrpt_binary_data& record)
{
    PaintRecord(ModelNumberNow(), record);
}

// Slot codes are updated before the colours that are read from them, and row visibility is set
// before StackRows, which reads it back. Changing either order would show the state of the
// previous record.
void TInkSysMonitorBase::PaintRecord(int number, const sysrpt_binary_data& record)
{
    UpdateSlotCodes(number, record);
    PaintSlotColours();

    const TInkSysView view = InkSysViewOf(record, number);
    PaintSubTanks(view);
    for (size_t k = 0; k < size_t(kUnits); ++k) {
        const TInkUnitView& u = view.Units[k];
        ValveLabels[k]->setText(QString::fromStdString(u.Valve.Text));
        // With ValveKept set, the lamp colour and font weight stay as the last record left them,
        // while the text is still replaced.
        if (!u.ValveKept) {
            ValveMarks[k]->SetColour(RgbColour(u.Valve.Rgb));
            QFont font = ValveLabels[k]->font();
            font.setBold(u.Valve.Bold);
            ValveLabels[k]->setFont(font);
        }
        CtrgShapes[k]->SetColour(RgbColour(u.Cartridge));
        NearShapes[k]->SetColour(RgbColour(u.NearEnd));
        CardShapes[k]->SetColour(RgbColour(u.Card));
    }
    for (size_t h = 0; h < 4; ++h) {
        ShowValueText(HdTempCLabels[h], QString::fromStdString(view.HeadC[h]));
        ShowValueText(HdTempFLabels[h], QString::fromStdString(view.HeadF[h]));
    }
    ShowSubTankRow(view.SubTankRow);
    ValveLabel->setVisible(view.ValveRow);
    for (TPanel* panel : ValvePanels)
        panel->setVisible(view.ValveRow);
    StackRows();
}

// Positions rows, head lines, button and window height from the rows now shown. It leaves
// horizontal positions and the width alone, so it can run for every record without a new column
// layout.
void TInkSysMonitorBase::StackRows()
{
    // isVisibleTo asks whether the row itself was hidden, even while the window is closed.
    // isVisible would be false for every row in that case and the stack would lose them.
    shown_.Rows[InkSubRow] = SubHLabel->isVisibleTo(this);
    shown_.Rows[InkValveRow] = ValveLabel->isVisibleTo(this);
    const TInkRowsLayout l = StackInkRows(shown_, paired_);
    // Both arrays must keep the order of the row indexes used for shown_.Rows, because one index
    // picks the panels, the caption and their tops.
    const std::array<std::array<TPanel*, kUnits>*, InkRows> panels = {&SubPanels, &ValvePanels, &CtrgPanels,
                                                                       &NearPanels, &CardPanels};
    const std::array<QLabel*, InkRows> captions = {SubHLabel, ValveLabel, CtrgLabel, NearLabel, CardLabel};
    for (size_t row = 0; row < size_t(InkRows); ++row) {
        // A negative top marks a row without a place in the stack; its controls stay where they
        // were.
        if (l.PanelTop[row] < 0)
            continue;
        for (TPanel* panel : *panels[row])
            panel->move(panel->x(), l.PanelTop[row]);
        captions[row]->move(captions[row]->x(), l.CaptionTop[row]);
    }
    // The sub-tank row has two captions, and the loop above moves only the first.
    if (l.SubLCaptionTop >= 0)
        SubLLabel->move(SubLLabel->x(), l.SubLCaptionTop);
    for (TPanel* column : UnitPanels)
        column->resize(column->width(), l.UnitHeight);
    for (size_t h = 0; h < 4; ++h)
        if (l.HeadTop[h] >= 0) {
            HdTempLabels[h]->move(HdTempLabels[h]->x(), l.HeadTop[h]);
            HdTempPanels[h]->move(HdTempPanels[h]->x(), l.HeadTop[h]);
        }
    CancelBtn->move(CancelBtn->x(), l.ButtonTop);
    setFixedSize(width(), l.ClientHeight);
}
