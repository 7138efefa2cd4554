/*
 * Shows the sensor states of a live record as one column of lamps per ink slot, with printer-wide
 * bars below. The constructor builds every slot and bar at its designed place; ResetAndLayout then
 * shows, moves and sizes them for the current model and blanks their states. Each display
 * afterwards only changes texts and colours, so the layout has to be done before a record is
 * shown. SlotCodes links the two stages: the layout fills it from the model, and ShowStatus
 * applies the printer's ink layout to it before deriving the view.
 */
#include "monitors/SensorMonitorDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "lang/MessageText.h"
#include "monitor/MonitorMenu.h"
#include "monitor/OqInkSysMonitorRules.h"
#include "monitor/SensorMonitorRules.h"
#include "monitor/SlotColumnLayout.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "monitors/OriginGuide.h"
#include "settings/ModelData.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace SensorMonitorDlg {

const QColor kGrey(0xF0, 0xF0, 0xF0);
const QColor kLampPen(0xA0, 0xA0, 0xA0);
// Columns stand 100 pixels apart, so a width of 90 leaves a gap of 10. BuildSlotColumn and
// ResetAndLayout both rely on this pitch.
constexpr int kColumnWidth = 90;
constexpr int kFirstColumnLeft = 140;

// The printer bars: caption name and text, panel, shape and label names.
const struct {
    // The order of the rows counts: BuildBars keeps the first BarPanels.size() rows for use and
    // hides the rest, and the kept rows share their index with the bar layout and the view.
    const char* title;
    const char* text;
    const char* panel;
    const char* shape;
    const char* label;
} kBars[] = {
    {"Cover_Ttl_Label", "カバー：", "Cover_Panel", "CoverShape", "CoverLabel"},
    {"MainteL_Ttl_Label", "メンテカバーL：", "MainteL_Panel", "MainteLShape", "MainteLLabel"},
    {"MainteR_Ttl_Label", "メンテカバーR：", "MainteR_Panel", "MainteRShape", "MainteRLabel"},
    {"PfOrigin_Ttl_Label", "PF原点センサ：", "PfOrigin_Panel", "PfOriginShape", "PfOriginLabel"},
    // Rows of the form that no model shows.
    {"HeadHeight_Ttl_Label", "PG原点センサ：", "HeadHeight_Panel", "HeadHeightShape", "HeadHeightLabel"},
    {"MediaThick_Ttl_Label", "用紙厚センサ：", "MediaThick_Panel", "MediaThickShape", "MediaThickLabel"},
};

QLabel* Title(const char* name, const char* text, QWidget* parent, int top, int height = 30)
{
    // Right-aligned at the designed right edge (130), reaching further left for the caption.
    return MonitorTitleLabel(name, QString::fromUtf8(text), parent, {2, top, 128, height}, 16);
}

TPanel* Lamp(const QString& name, QWidget* column, int top)
{
    // Centred in the column: 15 + 60 + 15 makes the width of 90.
    return MonitorShape(name, column, {15, top, 60, 30}, kLampPen);
}

// Used for the blank bars after a layout and for the live ones, so caption, font colour and fill
// change together.
void SetBar(QLabel* label, TPanel* shape, const TSensorBarView& view)
{
    label->setText(QString::fromStdString(view.Caption));
    SetFontColour(label, RgbColour(view.Font));
    shape->SetColour(RgbColour(view.Brush));
}

}  // namespace SensorMonitorDlg

// The row captions and the guide come before the slot columns, because BuildSlotColumn passes the
// captions on to the lamps. Finish is called last, when the controls exist.
TSensorMonitorDlg::TSensorMonitorDlg(TLiveMonitorHost& host) : TLiveMonitorDlg("SensorMonitorDlg", host)
{
    using SensorMonitorDlg::Title;
    setWindowTitle(QString::fromUtf8("センサモニタリング"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Title("Slot_Ttl_Label", "スロット：", this, 30, 20);
    guide_ = std::make_unique<TOriginGuide>(this, QRect(10, 60, 120, 20), QString::fromUtf8("原点方向"));
    Ctrg_Ttl_Label = Title("Ctrg_Ttl_Label", "カートリッジ：", this, 110);
    Near_Ttl_Label = Title("Near_Ttl_Label", "ニアエンド：", this, 160);
    Card_Ttl_Label = Title("Card_Ttl_Label", "SCカード：", this, 210);
    Result_Ttl_Label = Title("Result_Ttl_Label", "SC読み込み：", this, 260);
    for (int n = 1; n <= kSlots; ++n)
        BuildSlotColumn(n);
    BuildBars();
    CancelBtn = new QPushButton(QString::fromUtf8("閉じる"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setFont(MonitorFont(12));
    CancelBtn->setGeometry(635, 630, 80, 30);
    connect(CancelBtn, &QPushButton::clicked, this, &TSensorMonitorDlg::CancelBtnClick);
    // The designed size, in force until ResetAndLayout sets the one for the model.
    setFixedSize(1350, 680);
    Finish();
}

TSensorMonitorDlg::~TSensorMonitorDlg() = default;

// Takes slot numbers from 1, while the arrays start at 0: slot 3 fills index 2 and stands at 140 +
// 200 = 340.
void TSensorMonitorDlg::BuildSlotColumn(int slot)
{
    using SensorMonitorDlg::Lamp, SensorMonitorDlg::kColumnWidth, SensorMonitorDlg::kFirstColumnLeft,
          SensorMonitorDlg::kGrey;
    const QString n = "SL" + QString::number(slot);
    const size_t i = size_t(slot - 1);
    auto* column = new TPanel(n + "_Panel", this, kGrey);
    column->setGeometry(kFirstColumnLeft + 100 * (slot - 1), 20, kColumnWidth, 290);
    // Created before the column's other children, since Qt stacks later siblings on top; made
    // later, it would cover the labels and lamps.
    backShapes_[i] = MonitorShape(n + "_Back_Shape", column, {0, 0, kColumnWidth, 290}, QColor(0x80, 0x80, 0x80));
    SlotPanels[i] = column;
    NumLabels[i] = MonitorCentredLabel(n + "_Num_Label", column, {15, 10, 60, 20}, 19, true, "Arial");
    SetFontColour(NumLabels[i], QColor(0x10, 0x10, 0x10));
    auto* chip = new TPanel(n + "_Slc_Panel", column);
    chip->setGeometry(10, 40, 70, 20);
    SlcShapes[i] = MonitorShape(n + "_Slc_Shape", chip, {0, 0, 70, 20}, QColor(0xE0, 0xE0, 0xE0));
    SlcLabels[i] = MonitorCentredLabel(n + "_Slc_Label", chip, {0, 0, 70, 20}, 16, false, "Arial");
    auto* bevel = new QFrame(column);
    bevel->setObjectName(n + "_Sep_Bevel");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(10, 60, 70, 10);
    CtrgShapes[i] = Lamp(n + "_Ctrg_Shape", column, 90);
    NearShapes[i] = Lamp(n + "_Near_Shape", column, 140);
    CardShapes[i] = Lamp(n + "_Card_Shape", column, 190);
    SCShapes[i] = Lamp(n + "_SC_Shape", column, 240);
    // The lamps, heard with their row's caption, their slot's number and colour, and their state.
    MonitorLamp(CtrgShapes[i], {Ctrg_Ttl_Label, NumLabels[i], SlcLabels[i]}, kGreenOnLampWords);
    MonitorLamp(NearShapes[i], {Near_Ttl_Label, NumLabels[i], SlcLabels[i]}, kGreenOffLampWords);
    MonitorLamp(CardShapes[i], {Card_Ttl_Label, NumLabels[i], SlcLabels[i]}, kCardLampWords);
    MonitorLamp(SCShapes[i], {Result_Ttl_Label, NumLabels[i], SlcLabels[i]}, kChipReadLampWords);
}

void TSensorMonitorDlg::BuildBars()
{
    using SensorMonitorDlg::Title, SensorMonitorDlg::kBars, SensorMonitorDlg::kFirstColumnLeft,
          SensorMonitorDlg::kLampPen;
    int top = 330;
    // The bars start at 330 and follow every 50 pixels: 330, 380, 430 and so on. ResetAndLayout
    // moves the ones in use.
    for (size_t k = 0; k < std::size(kBars); ++k, top += 50) {
        QLabel* title = Title(kBars[k].title, kBars[k].text, this, top);
        auto* panel = new TPanel(kBars[k].panel, this);
        panel->setGeometry(kFirstColumnLeft, top, 1190, 30);
        TPanel* shape = MonitorShape(kBars[k].shape, panel, {0, 0, 1190, 30}, kLampPen);
        QLabel* label = MonitorCentredLabel(kBars[k].label, panel, {0, 0, 1190, 30}, 21, true, "Arial");
        TAccessibleControl::SetValueCaptions(label, {title});  // the bar's state, read with its caption
        // Only rows with a place in the arrays are remembered; the later code reaches no others,
        // so the rest keep the state given here.
        if (k < BarPanels.size()) {
            BarTitles[k] = title;
            BarPanels[k] = panel;
            BarShapes[k] = shape;
            BarLabels[k] = label;
        } else {
            // The PG origin and media thickness rows stay hidden.
            title->hide();
            panel->hide();
        }
    }
}

// Arranges the window for the current model: lamp rows first, then the bars' heights, then the
// slot columns. The columns decide the width and the bars the height, so the window size, button
// and guide follow at the end.
void TSensorMonitorDlg::ResetAndLayout()
{
    using SensorMonitorDlg::SetBar, SensorMonitorDlg::kColumnWidth, SensorMonitorDlg::kFirstColumnLeft,
          SensorMonitorDlg::kGrey;
    const TModelData* found = MonitorModel();
    // Without a model an empty record stands in, so the rules below need no null checks.
    // ModelSlotCodes is given the pointer itself, which may be null.
    const TModelData model = found ? *found : TModelData{};
    const int modelNumber = model.ModelNumber;

    // Lamp rows.
    const TSensorLampRows rows = SensorLampRowsOf(model.InkSupplyType);
    Ctrg_Ttl_Label->setText(QString::fromStdString(GetMessageText(rows.CtrgCaption)));
    Near_Ttl_Label->setText(QString::fromStdString(GetMessageText(rows.NearCaption)));
    Near_Ttl_Label->setVisible(rows.NearShown);
    Card_Ttl_Label->setVisible(rows.CardShown);
    if (rows.CardShown)
        Card_Ttl_Label->move(10, kSensorMiddleCaptionTop);
    Result_Ttl_Label->move(10, kSensorReadCaptionTop);
    for (size_t i = 0; i < kSlots; ++i) {
        // The column and its background shape are separate widgets and have to be resized
        // together.
        SlotPanels[i]->resize(kColumnWidth, kSensorColumnHeight);
        backShapes_[i]->resize(kColumnWidth, kSensorColumnHeight);
        NearShapes[i]->setVisible(rows.NearShown);
        CardShapes[i]->setVisible(rows.CardShown);
        if (rows.CardShown)
            CardShapes[i]->move(15, kSensorMiddleLampTop);
        SCShapes[i]->move(15, kSensorReadLampTop);
    }

    // Printer bars and the button below them.
    const TSensorBarLayout bars = SensorBarLayoutOf(SensorBarsOf(modelNumber));
    // A bar's caption and panel are moved and shown as a pair; a hidden bar still receives its Top
    // value.
    for (size_t k = 0; k < BarPanels.size(); ++k) {
        BarTitles[k]->move(10, bars.Top[k]);
        BarPanels[k]->move(kFirstColumnLeft, bars.Top[k]);
        BarTitles[k]->setVisible(bars.Shown[k]);
        BarPanels[k]->setVisible(bars.Shown[k]);
    }

    // Slot columns: shown, placed, numbered and coloured.
    SlotCodes = ModelSlotCodes(found);
    TSlotColumnParams params;
    // Must agree with the columns as built: start at 140, and a pitch of 100 less a gap of 10
    // gives the column width of 90.
    params.Start = kFirstColumnLeft;
    params.Pitch = 100;
    params.Gap = 10;
    params.Margin = 160;
    params.OriginRightModels = SensorOriginRightModels();
    const TSlotColumnLayout columns =
        ArrangeSlotColumns(params, modelNumber, DecimalOrZero(model.InkSlotCount), SlotCodes);
    OriginRight = columns.OriginRight;
    for (size_t i = 0; i < kSlots; ++i) {
        SlotPanels[i]->setVisible(columns.Shown[i]);
        // Left is used only for a shown column. Just the horizontal place changes; the designed
        // top is kept.
        if (columns.Shown[i])
            SlotPanels[i]->move(columns.Left[i], SlotPanels[i]->y());
        NumLabels[i]->setText(QString::fromStdString(columns.Number[i]));
        ApplySlotColour(SlcLabels[i], SlcShapes[i], SlotCodes[i]);
        // Lamp colours of an earlier record or model are cleared to the column's own grey, so
        // nothing old remains until the next display.
        for (TPanel* lamp : {CtrgShapes[i], NearShapes[i], CardShapes[i], SCShapes[i]})
            lamp->SetColour(kGrey);
    }
    // Keeps a negative row width away from the resizing: -10 would become 0, while 590 stays 590.
    const int barWidth = std::max(0, columns.RowWidth);
    for (size_t k = 0; k < BarPanels.size(); ++k) {
        BarPanels[k]->resize(barWidth, BarPanels[k]->height());
        // Panel, shape and label lie on top of each other and need the same width; otherwise the
        // centred caption would not sit in the middle of the bar.
        BarShapes[k]->resize(barWidth, BarShapes[k]->height());
        BarLabels[k]->resize(barWidth, BarLabels[k]->height());
        SetBar(BarLabels[k], BarShapes[k], SensorBlankBar());
    }
    // The size has to be set before the button moves, as the button is centred by width(), which
    // would otherwise still give the former value.
    setFixedSize(columns.ClientWidth, bars.ClientHeight);
    CancelBtn->move(CentredLeft(width(), CancelBtn->width()), bars.ButtonTop);
    // Arranged here because the side of the origin is known only once the columns have been
    // computed.
    guide_->Arrange(OriginRight);
}

void TSensorMonitorDlg::Display(const sysrpt_binary_data& record)
{
    // The model is looked up at every display and never added to the map.
    const TModelData* model = MonitorModel();
    // If the model is not found, the number 0 is passed and the record is still shown.
    ShowStatus(model ? model->ModelNumber : 0, record);
}

void TSensorMonitorDlg::ShowStatus(int modelNumber, const sysrpt_binary_data& record)
{
    // This has to come before SensorViewOf, which reads the same SlotCodes; the other way round,
    // the view would be worked out from the codes as they stood before this record.
    ApplyPrinterInkLayout(SlotCodes, modelNumber, record.ink_set_code, Host().PrinterInkKind(),
                          Host().PrinterSerial());
    const TSensorView view = SensorViewOf(record, SlotCodes);
    // Hidden columns are updated too, so the loop needs no knowledge of the layout.
    for (size_t i = 0; i < kSlots; ++i) {
        const TSensorSlotView& slot = view.Slots[i];
        SlcLabels[i]->setText(QString::fromStdString(slot.ChipName));
        SetFontColour(SlcLabels[i], RgbColour(slot.ChipText));
        SlcShapes[i]->SetColour(RgbColour(slot.ChipBack));
        CtrgShapes[i]->SetColour(RgbColour(slot.Ctrg));
        NearShapes[i]->SetColour(RgbColour(slot.Near));
        CardShapes[i]->SetColour(RgbColour(slot.Card));
        SCShapes[i]->SetColour(RgbColour(slot.Read));
    }
    for (size_t k = 0; k < BarPanels.size(); ++k)
        SensorMonitorDlg::SetBar(BarLabels[k], BarShapes[k], view.Bars[k]);
}
