/*
 * Builds twelve slot panels once in the constructor and afterwards moves, hides, resizes and
 * refills those same widgets. The row captions are made first, because BuildSlot ties values and
 * lamps to them; ResetAndLayout then fits the panels to the monitored model and blanks them, and
 * ShowSlots fills them from a record. SlotCodes carries the slot colours from ResetAndLayout to
 * ShowSlots, and the analysis box decides both the heights set by ArrangeMode and the texts
 * ShowSlots asks for. kValueRows, BuildSlot and RowLabels depend on the same TChipRow order and
 * have to change together.
 */
#include "monitors/CSmartMonitorDlg.h"

#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/MonitorMenu.h"
#include "monitor/SlotColumnLayout.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "monitors/MonitorLabel.h"
#include "monitors/OriginGuide.h"
#include "settings/ModelData.h"
#include "ui/ClipboardText.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <map>
#include <string>

namespace CSmartMonitorDlg {

constexpr int kPanelTop = 10;
constexpr int kPanelWidth = 110;
// The last analysis row starts at 600 and is 15 high, so 625 leaves 10 pixels below it. The plain
// height of 480 ends inside the first analysis row, which starts at 475, and so relies on
// ArrangeMode hiding those rows.
constexpr int kPanelHeightAnalysis = 625;
constexpr int kPanelHeightPlain = 480;
constexpr int kButtonHeight = 30;

// Models whose slots this monitor lays out from the right.
constexpr int kCSmartOriginRightModels[] = {2, 3, 4, 5, 6, 7, 8, 11, 12, 15, 16, 17, 80, 86, 87, 89};

TSlotColumnParams CSmartColumnParams()
{
    TSlotColumnParams params;
    params.Start = 120;
    // A panel of 110 and a gap of 10 give the same step of 120 that BuildSlot uses for its first
    // placement.
    params.Pitch = kPanelWidth + 10;
    params.Gap = 10;
    params.Margin = 130;
    params.OriginRightModels = kCSmartOriginRightModels;
    return params;
}

const QColor kTitleText(0x30, 0x30, 0x30);
const char* const kAnalysisCaption = "＊＊＊＊＊＊＊：";

// The title column: name, message, top of its row in a slot panel.
const struct {
    // Serves as the caption's object name and as its key in the text rows; kValueRows refers to it
    // by the same spelling.
    const char* name;
    int message;
    // Counted from the top of a slot panel. The captions lie on the window itself, so the
    // constructor adds kPanelTop: 65 becomes 75.
    int top;
} kTitles[] = {
    {"ErrStsLabel", 994, 65},     {"ResultLabel", 996, 125},    {"FormatLabel", 995, 150},
    {"ColorLabel", 997, 175},     {"TypeLabel", 998, 200},      {"KindLabel", 999, 225},
    {"ExKindLabel", 1006, 250},   {"CapacityLabel", 1000, 275}, {"ConsumeLabel", 1001, 300},
    {"CompanyLabel", 1002, 325},  {"SerialLabel", 1003, 350},   {"CountLabel", 1004, 375},
    {"StatusLabel", 1005, 400},   {"InkPrdDateLabel", 1007, 425}, {"InkExpDateLabel", 1008, 450},
};
// The captions of the analysis rows, which keep their fixed text.
const char* const kAnalysisTitles[6] = {"VrbPscDateLabel", "DateTypeLabel", "FcaCapaLabel",
                                        "CapaRateLabel",   "LockNoneLabel", "FraudLabel"};

// The value labels of a slot panel in TChipRow order: name piece before and
// after the slot number, top, left and width, and the caption of its row
// (the colour fault's mark, which shows no value, has none).
const struct {
    const char* prefix;
    const char* suffix;
    // The colour fault's mark starts at 174 and is made 17 high, so it shows one pixel above and
    // below the colour row, which runs from 175 to 190.
    int top, left, width;
    // Has to match a name in kTitles or kAnalysisTitles, since the constructor looks it up with
    // at(), which throws for an unknown name.
    const char* caption;
} kValueRows[ChipRows] = {
    {"Result_", "Label", 125, 10, 90, "ResultLabel"},
    {"Format_", "Label", 150, 10, 90, "FormatLabel"},
    {"Color_", "Label", 175, 10, 90, "ColorLabel"},
    {"ColorErr_", "Label", 174, 10, 90, nullptr},
    {"Type_", "Label", 200, 10, 90, "TypeLabel"},
    {"Kind_", "Label", 225, 10, 90, "KindLabel"},
    {"ExKind_", "Label", 250, 10, 90, "ExKindLabel"},
    {"Capa_", "Label", 275, 10, 90, "CapacityLabel"},
    {"Cnsm_", "Label", 300, 10, 90, "ConsumeLabel"},
    {"Cpny_", "Label", 325, 10, 90, "CompanyLabel"},
    {"Seri_", "Label", 350, 10, 90, "SerialLabel"},
    {"Cnt_", "Label", 375, 10, 90, "CountLabel"},
    {"Stts_", "Label", 400, 10, 90, "StatusLabel"},
    {"IPD_", "Label", 425, 5, 100, "InkPrdDateLabel"},
    {"IED_", "Label", 450, 5, 100, "InkExpDateLabel"},
    {"VrbPscDate_", "Label", 475, 10, 90, "VrbPscDateLabel"},
    {"DateType_", "Label", 500, 10, 90, "DateTypeLabel"},
    {"FcaCap_", "Label", 525, 10, 90, "FcaCapaLabel"},
    {"ConsRt_", "Label", 550, 10, 90, "CapaRateLabel"},
    {"LknFlg_", "Label", 575, 10, 90, "LockNoneLabel"},
    {"FrdFlg_", "Label", 600, 10, 90, "FraudLabel"},
};

QLabel* Caption(const QString& name, const QString& text, QWidget* parent, QRect at, Qt::Alignment align)
{
    return MonitorLabel(name, text, parent, at, align, kTitleText);
}

TPanel* Shape(const QString& name, QWidget* parent, QRect at, const QColor& pen)
{
    auto* shape = new TPanel(name, parent, QColor(0xF0, 0xF0, 0xF0));
    shape->setGeometry(at);
    shape->setFrameShape(QFrame::Box);
    QPalette palette = shape->palette();
    // QFrame draws a plain box in the palette's WindowText colour, so this sets the outline and
    // not a text colour.
    palette.setColor(QPalette::WindowText, pen);
    shape->setPalette(palette);
    return shape;
}

QFrame* Bevel(const QString& name, QWidget* parent, int top)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(10, top, 90, 5);
    return bevel;
}

// The PC's short date format.
std::string ShortDate(int year, int month, int day)
{
    // QLocale() is the application's default locale, which is the system's unless another was set.
    // An invalid date, such as month 0, gives an empty string.
    return QLocale().toString(QDate(year, month, day), QLocale::ShortFormat).toStdString();
}

// With opaque false the label's background is left as it is. The colour name needs this, because
// it lies over the colour mark and a painted background would cover it.
void Apply(QLabel* label, const TChipText& text, bool opaque)
{
    ShowValueText(label, QString::fromStdString(text.Text));
    SetFontColour(label, BgrColour(text.Font));
    if (opaque)
        SetBackgroundColour(label, BgrColour(text.Back));
}

}  // namespace CSmartMonitorDlg

TCSmartMonitorDlg::TCSmartMonitorDlg(TLiveMonitorHost& host) : TLiveMonitorDlg("CSmartMonitorDlg", host)
{
    using CSmartMonitorDlg::Caption, CSmartMonitorDlg::kAnalysisCaption, CSmartMonitorDlg::kAnalysisTitles,
          CSmartMonitorDlg::kButtonHeight, CSmartMonitorDlg::kPanelTop, CSmartMonitorDlg::kTitleText,
          CSmartMonitorDlg::kTitles, CSmartMonitorDlg::kValueRows;
    setWindowTitle(QString::fromUtf8("スマートチップモニター"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Caption("CtrgNumLabel", "", this, {10, 20, 100, 20}, Qt::AlignRight | Qt::AlignVCenter);
    guide_ = std::make_unique<TOriginGuide>(this, QRect(10, 45, 100, 18), QString());
    // Collects the captions by name, so that the rows of kValueRows can find theirs whatever the
    // order of the two title tables.
    std::map<std::string, QLabel*> titles;
    for (const auto& t : kTitles)
        titles[t.name] = Caption(t.name, "", this, {10, t.top + kPanelTop, 100, 15}, Qt::AlignRight | Qt::AlignVCenter);
    // Row r of the analysis captions belongs to value row ChipVrbPscDate + r, so kAnalysisTitles
    // has to follow the order of the last six entries of kValueRows. For r = 1 the value row's top
    // is 500 and the caption lands at 510.
    for (size_t r = 0; r < analysisCaptions_.size(); ++r)
        titles[kAnalysisTitles[r]] = analysisCaptions_[r] =
            Caption(kAnalysisTitles[r], QString::fromUtf8(kAnalysisCaption), this,
                    {10, kValueRows[ChipVrbPscDate + r].top + kPanelTop, 100, 15}, Qt::AlignRight | Qt::AlignVCenter);
    // The captions of the rows, by which their values are read.
    TRowCaptions captions{};
    captions.Error = titles.at("ErrStsLabel");
    for (size_t r = 0; r < size_t(ChipRows); ++r)
        captions.Rows[r] = kValueRows[r].caption ? titles.at(kValueRows[r].caption) : nullptr;
    for (int i = 0; i < 12; ++i)
        BuildSlot(i, captions);

    CancelBtn = new QPushButton(QString::fromUtf8("閉じる"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setFont(MonitorFont(12));
    CancelBtn->setGeometry(740, 645, 80, kButtonHeight);
    connect(CancelBtn, &QPushButton::clicked, this, &TCSmartMonitorDlg::CancelBtnClick);
    WdSwitchCheckBox = new QCheckBox(QString::fromUtf8("解析モードに切り替える"), this);
    WdSwitchCheckBox->setObjectName("WdSwitchCheckBox");
    WdSwitchCheckBox->setFont(MonitorFont(11));
    SetFontColour(WdSwitchCheckBox, kTitleText);
    WdSwitchCheckBox->setGeometry(10, 645, 200, kButtonHeight);
    WdSwitchCheckBox->hide();
    // Connected to clicked, which a setChecked call does not emit: ResetAndLayout can untick the
    // box without setting off a redraw from a record.
    connect(WdSwitchCheckBox, &QCheckBox::clicked, this, &TCSmartMonitorDlg::WdSwitchCheckBoxClick);
    // The twelfth panel starts at 120 + 11 * 120 = 1440 and ends at 1550, leaving a margin of 10.
    // The height is the analysis one: buttons at 645, 30 high, and 10 below.
    setFixedSize(1560, 685);
    Finish();
}

// Defined here because the header only forward-declares TOriginGuide, and destroying the
// unique_ptr needs the complete type.
TCSmartMonitorDlg::~TCSmartMonitorDlg() = default;

// Takes an index from 0, while the object names and slot numbers count from 1: index 0 makes
// SL1_Panel. The captions have to exist already, as the value labels and lamps are tied to them
// here.
void TCSmartMonitorDlg::BuildSlot(int index, const TRowCaptions& captions)
{
    using CSmartMonitorDlg::Bevel, CSmartMonitorDlg::Caption, CSmartMonitorDlg::Shape,
          CSmartMonitorDlg::kPanelHeightAnalysis, CSmartMonitorDlg::kPanelTop, CSmartMonitorDlg::kPanelWidth,
          CSmartMonitorDlg::kTitleText, CSmartMonitorDlg::kValueRows;
    const size_t i = size_t(index);
    const QString n = QString::number(index + 1);
    auto* panel = new TPanel("SL" + n + "_Panel", this, QColor(0xF0, 0xF0, 0xF0));
    panel->setGeometry(120 + 120 * index, kPanelTop, kPanelWidth, kPanelHeightAnalysis);
    SlotPanels[i] = panel;
    // Made before the panel's other children: Qt stacks later siblings on top, so the outline box
    // stays behind the labels. The slot colour's shape is likewise made before the label that lies
    // on it.
    backShapes_[i] =
        Shape("SL" + n + "_Back_Shape", panel, {0, 0, kPanelWidth, kPanelHeightAnalysis}, QColor(0x80, 0x80, 0x80));

    NumLabels[i] = new QLabel(panel);
    NumLabels[i]->setObjectName("H" + n + "_Num_Label");
    NumLabels[i]->setGeometry(40, 10, 30, 20);
    NumLabels[i]->setAlignment(Qt::AlignCenter);
    NumLabels[i]->setFont(MonitorFont(19, true, "Arial"));
    SetFontColour(NumLabels[i], QColor(0x10, 0x10, 0x10));
    SlotClrShapes[i] = Shape("SlotClr_" + n + "Shape", panel, {10, 35, 90, 18}, QColor(0xE0, 0xE0, 0xE0));
    SlcLabels[i] = new QLabel(panel);
    SlcLabels[i]->setObjectName("H" + n + "_Slc_Label");
    SlcLabels[i]->setGeometry(10, 35, 90, 18);
    SlcLabels[i]->setAlignment(Qt::AlignCenter);
    SlcLabels[i]->setFont(MonitorFont(13, false, "Arial"));
    Bevel("CtrgNum_" + n + "Bevel", panel, 55);
    ErrStatusShapes[i] = Shape("ErrStatus_Shape" + n, panel, {10, 65, 90, 17}, QColor(0xA0, 0xA0, 0xA0));
    ErrStatusLabels[i] = Caption("ErrStatus_Label" + n, "", panel, {10, 65, 90, 17}, Qt::AlignCenter);
    // Each value is read as its row's caption and its slot's number and colour.
    TAccessibleControl::SetValueCaptions(ErrStatusLabels[i], {captions.Error, NumLabels[i], SlcLabels[i]});
    RcvStatusShapes[i] = Shape("RcvStatus_Shape" + n, panel, {10, 90, 90, 17}, QColor(0xA0, 0xA0, 0xA0));
    // The lamps, heard with their slot's number and colour (the status's with
    // its row's caption) and their state.
    MonitorLamp(ErrStatusShapes[i], {captions.Error, NumLabels[i], SlcLabels[i]}, kChipErrorLampWords);
    MonitorLamp(RcvStatusShapes[i], {NumLabels[i], SlcLabels[i]}, kSlotStatusLampWords);
    SlotBevels[i] = Bevel("Slot_" + n + "Bevel", panel, 110);

    // The yellow mark of a colour fault lies under the colour's mark and name.
    std::array<QLabel*, ChipRows> rows{};
    for (int r = 0; r < ChipRows; ++r) {
        const auto& v = kValueRows[r];
        const QString name = v.prefix + n + v.suffix;
        // The consumption row has to be a TClickLabel: the static_cast further down relies on it,
        // and its Clicked signal starts the copy to the clipboard.
        QLabel* label = r == ChipCnsm ? new TClickLabel(name, panel) : new QLabel(panel);
        label->setObjectName(name);
        label->setFont(MonitorFont(r == ChipConsRt ? 9 : 11));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(v.left, v.top, v.width, r == ChipColorErr ? 17 : 15);
        SetFontColour(label, kTitleText);
        if (captions.Rows[size_t(r)])
            TAccessibleControl::SetValueCaptions(label, {captions.Rows[size_t(r)], NumLabels[i], SlcLabels[i]});
        rows[size_t(r)] = label;
    }
    ColorErrLabels[i] = rows[ChipColorErr];
    ColorErrLabels[i]->setText("");
    SetBackgroundColour(ColorErrLabels[i], QColor(0xFF, 0xFF, 0x00));
    ColorShapes[i] = Shape("Color_" + n + "Shape", panel, {40, 175, 30, 15}, QColor(0xA0, 0xA0, 0xA0));
    // The colour's label was made before the fault mark and the colour shape, so both would cover
    // it. Raising it gives the order from bottom to top: fault mark, shape, name.
    rows[ChipColor]->raise();
    ResultLabels[i] = rows[ChipResult];
    FormatLabels[i] = rows[ChipFormat];
    ColorLabels[i] = rows[ChipColor];
    TypeLabels[i] = rows[ChipType];
    KindLabels[i] = rows[ChipKind];
    ExKindLabels[i] = rows[ChipExKind];
    CapaLabels[i] = rows[ChipCapa];
    CnsmLabels[i] = static_cast<TClickLabel*>(rows[ChipCnsm]);
    CpnyLabels[i] = rows[ChipCpny];
    SeriLabels[i] = rows[ChipSeri];
    CntLabels[i] = rows[ChipCnt];
    SttsLabels[i] = rows[ChipStts];
    IpdLabels[i] = rows[ChipIpd];
    IedLabels[i] = rows[ChipIed];
    VrbPscDateLabels[i] = rows[ChipVrbPscDate];
    DateTypeLabels[i] = rows[ChipDateType];
    FcaCapLabels[i] = rows[ChipFcaCap];
    ConsRtLabels[i] = rows[ChipConsRt];
    LknFlgLabels[i] = rows[ChipLknFlg];
    FrdFlgLabels[i] = rows[ChipFrdFlg];
    TClickLabel* consumption = CnsmLabels[i];
    // The label is captured and passed on as the sender, so one handler serves the twelve slots.
    connect(consumption, &TClickLabel::Clicked, this, [this, consumption] { CnsmLabelClick(consumption); });
}

// Gathers the separately named arrays into one indexable row list for a slot. The order is
// positional: a swapped entry would put values into the wrong row without an error, and a left-out
// one would leave a null pointer at the end, which the callers dereference.
std::array<QLabel*, ChipRows> TCSmartMonitorDlg::RowLabels(int index) const
{
    const size_t i = size_t(index);
    return {ResultLabels[i],  FormatLabels[i],     ColorLabels[i],    ColorErrLabels[i], TypeLabels[i],
            KindLabels[i],    ExKindLabels[i],     CapaLabels[i],     CnsmLabels[i],     CpnyLabels[i],
            SeriLabels[i],    CntLabels[i],        SttsLabels[i],     IpdLabels[i],      IedLabels[i],
            VrbPscDateLabels[i], DateTypeLabels[i], FcaCapLabels[i], ConsRtLabels[i],   LknFlgLabels[i],
            FrdFlgLabels[i]};
}

void TCSmartMonitorDlg::SetCSmartMonitorDlgTexts()
{
    // Built on the first call and kept. The title rows are taken from kTitles, so a title added
    // there gets its text without a change here.
    static const std::vector<TTextRow> kTexts = [] {
        std::vector<TTextRow> rows = {
            {"", 929, 0},
            {"CtrgNumLabel", 991, FontCharset},
            {"OG_Str_Label", 992, FontCharset},
            {"OG_Str_DummyLabel", 992, FontCharset},
            {"CancelBtn", 1009, 3},
        };
        for (const auto& t : CSmartMonitorDlg::kTitles)
            rows.push_back({t.name, t.message, FontCharset});
        return rows;
    }();
    ApplyTextRows(this, kTexts);
}

// Gives 0 when there is no monitored model, so callers need no null check of their own.
int TCSmartMonitorDlg::MonitorModelNumber()
{
    const TModelData* model = MonitorModel();
    return model ? model->ModelNumber : 0;
}

// Prepares the window for the current model before a record is shown. Widths come first, then the
// blanking of the slots, and ArrangeMode last, because it keeps the width and settles the final
// height.
void TCSmartMonitorDlg::ResetAndLayout()
{
    // A model the map lacks lays out no slot; the window still shows.
    const TModelData* model = MonitorModel();
    const int number = model ? model->ModelNumber : 0;
    const int count = model ? DecimalOrZero(model->InkSlotCount) : 0;
    // Has to precede the column layout, which takes these codes, and the recolouring of the slots
    // below.
    SlotCodes = ShownSlotCodes(model, Host().PrinterMachineType());
    const TSlotColumnLayout columns =
        ArrangeSlotColumns(CSmartMonitorDlg::CSmartColumnParams(), number, count, SlotCodes);
    OriginRight = columns.OriginRight;
    // Slots the model lacks are hidden and keep their old position; the panels themselves are
    // never destroyed, so a later model can show them again.
    for (size_t i = 0; i < SlotPanels.size(); ++i) {
        SlotPanels[i]->setVisible(columns.Shown[i]);
        if (columns.Shown[i])
            SlotPanels[i]->move(columns.Left[i], CSmartMonitorDlg::kPanelTop);
    }
    setFixedSize(columns.ClientWidth, height());
    guide_->Arrange(OriginRight);
    // Reads the width just fixed above, so it has to follow setFixedSize. At 1560 the button goes
    // to 780 - 40 = 740, its design position.
    CancelBtn->move(width() / 2 - CancelBtn->width() / 2, CancelBtn->y());
    // Runs over hidden slots too, so that no slot keeps values of the previous model when it is
    // shown again.
    for (size_t i = 0; i < SlotPanels.size(); ++i) {
        NumLabels[i]->setText(QString::fromStdString(columns.Number[i]));
        SlcLabels[i]->clear();
        SlotClrShapes[i]->SetColour(BgrColour(HeadColorTable(SlotCodes[i]).back_color));
        ClearSlot(int(i));
        ErrStatusLabels[i]->clear();
        ErrStatusShapes[i]->SetColour(BgrColour(kChipWhite));
    }
    // A new layout starts in plain mode; the box has to be unticked before ArrangeMode reads it.
    WdSwitchCheckBox->setChecked(false);
    WdSwitchCheckBox->show();
    ArrangeMode();
}

// Derives the vertical layout from the box alone. In analysis mode the buttons go to 10 + 625 + 10
// = 645 and the window is 685 high; in plain mode they go to 500 and the window is 540 high.
void TCSmartMonitorDlg::ArrangeMode()
{
    using CSmartMonitorDlg::kButtonHeight, CSmartMonitorDlg::kPanelHeightAnalysis, CSmartMonitorDlg::kPanelHeightPlain,
          CSmartMonitorDlg::kPanelWidth;
    const bool on = WdSwitchCheckBox->isChecked();
    const int panelHeight = on ? kPanelHeightAnalysis : kPanelHeightPlain;
    for (size_t i = 0; i < SlotPanels.size(); ++i) {
        SlotPanels[i]->resize(kPanelWidth, panelHeight);
        backShapes_[i]->resize(kPanelWidth, panelHeight);
    }
    for (QLabel* caption : analysisCaptions_)
        caption->setVisible(on);
    for (int i = 0; i < 12; ++i) {
        const auto rows = RowLabels(i);
        // The analysis rows are the tail of TChipRow, from ChipVrbPscDate to the end. A plain row
        // added after them would be hidden along with them.
        for (int r = ChipVrbPscDate; r < ChipRows; ++r)
            rows[size_t(r)]->setVisible(on);
    }
    const int buttonTop = SlotPanels[0]->y() + panelHeight + 10;
    CancelBtn->move(CancelBtn->x(), buttonTop);
    WdSwitchCheckBox->move(WdSwitchCheckBox->x(), buttonTop);
    setFixedSize(width(), buttonTop + kButtonHeight + 10);
}

void TCSmartMonitorDlg::WdSwitchCheckBoxClick()
{
    // Changes the layout first and then redraws, because the texts differ between the modes as
    // well: ShowSlots reads the box again. The record comes from the live data or the page,
    // depending on where the window was opened.
    ArrangeMode();
    const sysrpt_binary_data& source = Host().SourceIsLauncher() ? Host().LiveRecord() : Host().PageRecord();
    // The redraw works on its own copy, so a later change to the host's record does not reach it.
    // The copy is on the heap and freed on return.
    const auto copy = std::make_unique<sysrpt_binary_data>(source);
    ShowSlots(MonitorModelNumber(), *copy);
}

void TCSmartMonitorDlg::Display(const sysrpt_binary_data& record) { ShowSlots(MonitorModelNumber(), record); }

// Blanks the value rows and the colour marks of one slot, counted from 0. The error status is not
// touched here; ResetAndLayout clears it separately.
void TCSmartMonitorDlg::ClearSlot(int index)
{
    const auto rows = RowLabels(index);
    // The fault mark carries no text and gets just a background below. The colour name is written
    // without a background, to keep the mark under it visible.
    for (int r = 0; r < ChipRows; ++r)
        if (r != ChipColorErr)
            CSmartMonitorDlg::Apply(rows[size_t(r)], TChipText{}, r != ChipColor);
    SetBackgroundColour(ColorErrLabels[size_t(index)], BgrColour(kChipGrey));
    ColorShapes[size_t(index)]->SetColour(BgrColour(kChipGrey));
}

void TCSmartMonitorDlg::ShowSlots(int modelNumber, const sysrpt_binary_data& record)
{
    // Comes before the loop because names and colours are looked up from SlotCodes, and this call
    // brings in the record's ink set and the printer's ink kind and serial.
    ApplyPrinterInkLayout(SlotCodes, modelNumber, record.ink_set_code, Host().PrinterInkKind(), Host().PrinterSerial());
    for (size_t i = 0; i < SlotCodes.size(); ++i) {
        const slot_color_data& colour = HeadColorTable(SlotCodes[i]);
        SlcLabels[i]->setText(QString::fromUtf8(colour.name));
        SetFontColour(SlcLabels[i], BgrColour(colour.text_color));
        SlotClrShapes[i]->SetColour(BgrColour(colour.back_color));
    }
    // Read once, so the twelve slots are shown in the same mode.
    const bool analysis = WdSwitchCheckBox->isChecked();
    for (int k = 0; k < 12; ++k) {
        const size_t i = size_t(k);
        // Turns the raw record into finished texts and colours for one slot; the loop below just
        // copies them to the widgets. ShortDate is passed in as the date formatter.
        const TChipSlotView view = ChipSlotViewOf(record, i, modelNumber, analysis, CSmartMonitorDlg::ShortDate);
        const auto rows = RowLabels(k);
        for (int r = 0; r < ChipRows; ++r)
            if (r != ChipColorErr)
                CSmartMonitorDlg::Apply(rows[size_t(r)], view.Rows[size_t(r)], r != ChipColor);
        SetBackgroundColour(ColorErrLabels[i], BgrColour(view[ChipColorErr].Back));
        ColorShapes[i]->SetColour(BgrColour(view.ColorMark));
        ShowValueText(ErrStatusLabels[i], QString::fromStdString(view.ErrStatusText));
        ErrStatusShapes[i]->SetColour(BgrColour(view.ErrStatusLamp));
        RcvStatusShapes[i]->SetColour(BgrColour(view.SlotLamp));
    }
}

// Copies the text as it is displayed, so the result depends on the mode. The cast gives null for a
// null sender or one that is no QLabel, and the clipboard then stays as it was.
void TCSmartMonitorDlg::CnsmLabelClick(QObject* sender)
{
    if (const auto* label = qobject_cast<QLabel*>(sender))
        SetClipboardText(label->text());
}
