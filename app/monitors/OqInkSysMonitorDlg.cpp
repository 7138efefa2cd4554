/*
 * Builds a dialog with one column of lamps and state words per ink unit and two panels of value
 * boxes below, and fills them from a status record. The constructor makes all kUnits columns once;
 * ResetAndLayout then fits the window to the current model, shows only the columns that model has
 * and blanks the readings. A record is first turned into a view of colours and strings, and
 * ApplyView alone writes a view to the controls, for blank and live readings alike. The caption
 * labels have to exist before the lamps and boxes that are read out with them.
 */
#include "monitors/OqInkSysMonitorDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "monitor/OqInkSysMonitorRules.h"
#include "monitor/SlotColumnLayout.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "monitors/OriginGuide.h"
#include "settings/ModelData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <string>

namespace OqInkSysMonitorDlg {

// The names match the object names the controls get in this file, such as "ValveLabel" or
// "CancelBtn", so a control renamed in one place must be renamed in the other.
const std::vector<TTextRow> kOqInkSysMonitorDlgTexts = {
    {"", 928, 0},
    {"HeadNumLabel", 963, FontCharset},
    {"OG_Str_Label", 964, FontCharset},
    {"OG_Str_DummyLabel", 964, FontCharset},
    {"SubHLabel", 965, FontCharset},
    {"SubLLabel", 966, FontCharset},
    {"ValveLabel", 967, FontCharset},
    {"FloatSnsLabel", 968, FontCharset},
    {"InkPumpLabel", 969, FontCharset},
    {"SetStTempCLabel", 970, FontCharset},
    {"SetStTempFLabel", 971, FontCharset},
    {"StTempCLabel", 973, FontCharset},
    {"StTempFLabel", 974, FontCharset},
    {"StTempADLabel", 975, FontCharset},
    {"SetNegPressLabel", 976, FontCharset},
    {"NegPressLabel", 977, FontCharset},
    {"CancelBtn", 978, 3},
};

// The row titles of the caption column: name, form text, top.
const struct {
    const char* name;
    const char* text;
    // Measured in the dialog, whereas a value's top is measured in its panel: the set
    // temperature's title at 230 is the panel's 220 plus the box's 10. Moving a panel or a row
    // means changing both.
    int top;
} kTitles[] = {
    {"HeadNumLabel", "カラー：", 20},           {"SubHLabel", "サブタンクH：", 80},
    {"SubLLabel", "サブタンクL：", 105},        {"ValveLabel", "三方弁：", 130},
    {"FloatSnsLabel", "フロートセンサ：", 155}, {"InkPumpLabel", "インクポンプ：", 180},
    {"SetStTempCLabel", "設定温度[C]：", 230},  {"SetStTempFLabel", "設定温度[F]：", 260},
    {"StTempCLabel", "温度[C]：", 290},         {"StTempFLabel", "温度[F]：", 320},
    {"StTempADLabel", "温度[AD]：", 350},       {"SetNegPressLabel", "設定負圧[kPa]：", 400},
    {"NegPressLabel", "負圧[kPa]：", 430},
};

// Set values stand on blue, measured ones on grey.
const QColor kSetBack(0xAC, 0xD6, 0xFF);
const QColor kActualBack(0xE5, 0xE5, 0xE5);
const QColor kPen(0xA0, 0xA0, 0xA0);
constexpr int kEditWidth = 30;
// The A/D value takes up to five digits: its edit reaches further left, its
// right edge under the others'.
constexpr int kAdEditWidth = 44;
// The button ends at 470 + 30 = 500, which leaves 10 pixels below it.
constexpr int kClientHeight = 510;

// A value's edit, read as the caption of its row.
QLineEdit* ValueEdit(const char* name, QWidget* panel, int top, const QColor& back, QLabel* caption,
                     int width = kEditWidth)
{
    // 280 centres a 30-pixel box in the 590-pixel panel. A wider box keeps the right edge at 310:
    // with a width of 44 it starts at 280 + 30 - 44 = 266.
    QLineEdit* edit = MonitorValueEdit(name, panel, {280 + kEditWidth - width, top, width, 20});
    PaintValueEdit(edit, back);
    TAccessibleControl::SetValueCaptions(edit, {caption});
    return edit;
}

// The small type suits a label only 30 pixels wide. Unlike the value boxes, these labels get no
// value fit, so their words have to be short.
QLabel* StateLabel(const QString& name, QWidget* parent, int top)
{
    QLabel* label = MonitorCentredLabel(name, parent, {5, top, 30, 15}, 9, false, "Meiryo UI");
    SetFontColour(label, QColor(0x30, 0x30, 0x30));
    return label;
}

}  // namespace OqInkSysMonitorDlg

// Creates the controls at the widest layout; ResetAndLayout narrows it later. Qt's parent-child
// ownership deletes the widgets, and the member arrays only point to them.
TOqInkSysMonitorDlg::TOqInkSysMonitorDlg(TLiveMonitorHost& host) : TLiveMonitorDlg("OqInkSysMonitorDlg", host)
{
    using OqInkSysMonitorDlg::StateLabel, OqInkSysMonitorDlg::ValueEdit, OqInkSysMonitorDlg::kActualBack,
          OqInkSysMonitorDlg::kClientHeight, OqInkSysMonitorDlg::kPen, OqInkSysMonitorDlg::kSetBack,
          OqInkSysMonitorDlg::kTitles;
    setWindowTitle(QString::fromUtf8("インクシステムモニター"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Needed only while building, to hand each row's title to its values as the spoken caption. A
    // name missing from kTitles makes at() throw.
    std::map<std::string, QLabel*> titles;
    for (const auto& title : kTitles)
        titles[title.name] =
            MonitorTitleLabel(title.name, QString::fromUtf8(title.text), this, {10, title.top, 130, 20}, 11);
    guide_ = std::make_unique<TOriginGuide>(this, QRect(10, 45, 130, 18), QString::fromUtf8("原点方向"));
    for (int i = 0; i < kUnits; ++i) {
        const QString n = QString::number(i + 1);
        // The columns start at 150, 200, 250 and so on, and end at 10 + 200 = 210, just above the
        // temperature panel at 220.
        const TUnitColumn column = MonitorUnitColumn(this, i + 1, 200);
        const size_t u = size_t(i);
        UnitPanels[u] = column.Panel;
        NumLabels[u] = column.Num;
        ColorShapes[u] = column.Colour;
        SlcLabels[u] = column.Slc;
        // 21 pixels high, so its last row is 90, where the lower shape begins: the two outlines
        // share one line.
        SubHShapes[u] = MonitorShape("H" + n + "_SubH_Shape", column.Panel, {5, 70, 30, 21}, kPen);
        SubLShapes[u] = MonitorShape("H" + n + "_SubL_Shape", column.Panel, {5, 90, 30, 20}, kPen);
        ValveLabels[u] = StateLabel("H" + n + "_Valve_Label", column.Panel, 120);
        FloatShapes[u] = MonitorShape("H" + n + "_Float_Shape", column.Panel, {5, 145, 30, 15}, kPen);
        PumpLabels[u] = StateLabel("H" + n + "_Pump_Label", column.Panel, 170);
        // The states, read with their row's caption and their unit's number and colour.
        TAccessibleControl::SetValueCaptions(ValveLabels[u], {titles.at("ValveLabel"), column.Num, column.Slc});
        TAccessibleControl::SetValueCaptions(PumpLabels[u], {titles.at("InkPumpLabel"), column.Num, column.Slc});
        MonitorLamp(SubHShapes[u], {titles.at("SubHLabel"), column.Num, column.Slc}, kFlagLampWords);
        MonitorLamp(SubLShapes[u], {titles.at("SubLLabel"), column.Num, column.Slc}, kFlagLampWords);
        // The float's colours mean the reverse of the two lamps above: lime is read as "off" and
        // red as "on".
        MonitorLamp(FloatShapes[u], {titles.at("FloatSnsLabel"), column.Num, column.Slc}, kGreenOffLampWords);
    }
    StTempPanel = new TPanel("StTempPanel", this);
    StTempPanel->setGeometry(150, 220, 590, 160);
    // Made before the boxes, because later siblings stack above earlier ones; made after them, it
    // would cover them.
    MonitorShape("StTempFrameShape", StTempPanel, {0, 0, 590, 160}, QColor(0x80, 0x80, 0x80));
    SetStTemp_CEdit = ValueEdit("SetStTemp_CEdit", StTempPanel, 10, kSetBack, titles.at("SetStTempCLabel"));
    SetStTemp_FEdit = ValueEdit("SetStTemp_FEdit", StTempPanel, 40, kSetBack, titles.at("SetStTempFLabel"));
    StTemp_CEdit = ValueEdit("StTemp_CEdit", StTempPanel, 70, kActualBack, titles.at("StTempCLabel"));
    StTemp_FEdit = ValueEdit("StTemp_FEdit", StTempPanel, 100, kActualBack, titles.at("StTempFLabel"));
    StTemp_ADEdit = ValueEdit("StTemp_ADEdit", StTempPanel, 130, kActualBack, titles.at("StTempADLabel"),
                              OqInkSysMonitorDlg::kAdEditWidth);
    NegPressPanel = new TPanel("NegPressPanel", this);
    NegPressPanel->setGeometry(150, 390, 590, 70);
    MonitorShape("NegPressFrameShape", NegPressPanel, {0, 0, 590, 70}, QColor(0x80, 0x80, 0x80));
    SetNegPressEdit = ValueEdit("SetNegPressEdit", NegPressPanel, 10, kSetBack, titles.at("SetNegPressLabel"));
    NegPressEdit = ValueEdit("NegPressEdit", NegPressPanel, 40, kActualBack, titles.at("NegPressLabel"));
    CancelBtn = new QPushButton(QString::fromUtf8("閉じる"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setFont(MonitorFont(12));
    CancelBtn->setGeometry(335, 470, 80, 30);
    connect(CancelBtn, &QPushButton::clicked, this, &TOqInkSysMonitorDlg::CancelBtnClick);
    // 150 for the titles, 590 for the panels and a margin of 10.
    setFixedSize(750, kClientHeight);
    Finish();
}

// Defined here, where TOriginGuide is a complete type, as deleting guide_ requires.
TOqInkSysMonitorDlg::~TOqInkSysMonitorDlg() = default;

void TOqInkSysMonitorDlg::SetOqInkSysMonitorDlgTexts()
{
    ApplyTextRows(this, OqInkSysMonitorDlg::kOqInkSysMonitorDlgTexts);
}

// Reads the current model afresh at each call, so a changed model takes effect at the next
// showing. The window is sized before the button is centred, since that uses width().
void TOqInkSysMonitorDlg::ResetAndLayout()
{
    const TModelData& model = CurrentModel();
    const TOqInkSysLayout layout = OqInkSysLayoutOf(model.InkSlotCount);
    setFixedSize(layout.ClientWidth, OqInkSysMonitorDlg::kClientHeight);
    for (TPanel* panel : {StTempPanel, NegPressPanel}) {
        panel->resize(layout.PanelWidth, panel->height());
        // Direct children only. Whatever is not a line edit is taken for the frame and stretched
        // to the panel's width, so a label added to these panels would be stretched too.
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Aligns right edges, not centres, as at construction: where the centred left is 280,
            // the 30-pixel boxes stay at 280 and the 44-pixel one goes to 266.
            if (qobject_cast<QLineEdit*>(child))
                child->move(CentredLeft(layout.PanelWidth, OqInkSysMonitorDlg::kEditWidth) +
                                OqInkSysMonitorDlg::kEditWidth - child->width(),
                            child->y());
            else
                child->resize(layout.PanelWidth, child->height());
        }
    }
    CancelBtn->move(CentredLeft(width(), CancelBtn->width()), CancelBtn->y());
    guide_->Arrange(false);
    // The units the model does not have stand past the window's edge: hidden,
    // so that a screen reader does not read them either.
    for (int i = 0; i < int(kUnits); ++i)
        UnitPanels[size_t(i)]->setVisible(i < layout.Count);

    // Colours every column, including the hidden ones, so none keeps the colours of a model shown
    // earlier.
    SlotCodes = ModelSlotCodes(&model);
    for (size_t i = 0; i < kUnits; ++i)
        ApplySlotColour(SlcLabels[i], ColorShapes[i], SlotCodes[i]);
    // Closing leaves the last readings in the controls; this clears them before a new record
    // arrives, or for good when none does.
    ApplyView(OqInkSysBlankView());
}

void TOqInkSysMonitorDlg::ShowStatus(const sysrpt_binary_data& record) { ApplyView(OqInkSysViewOf(record)); }

// Writes every unit, hidden or not, so the view must hold kUnits entries.
void TOqInkSysMonitorDlg::ApplyView(const TOqInkSysView& view)
{
    for (size_t i = 0; i < kUnits; ++i) {
        const TOqUnitView& unit = view.Units[i];
        // The colour is also what a screen reader gets: LampWord looks it up in the lamp's table,
        // and a colour without an entry there is read as "no reading". A new colour in the view
        // therefore needs a row in that table.
        SubHShapes[i]->SetColour(RgbColour(unit.SubHigh));
        SubLShapes[i]->SetColour(RgbColour(unit.SubLow));
        FloatShapes[i]->SetColour(RgbColour(unit.Float));
        ValveLabels[i]->setText(QString::fromStdString(unit.Valve));
        PumpLabels[i]->setText(QString::fromStdString(unit.Pump));
    }
    // Points at the view's strings instead of copying them, which holds because the view outlives
    // this call.
    const std::pair<QLineEdit*, const std::string*> values[] = {
        {SetStTemp_CEdit, &view.SetTempC}, {SetStTemp_FEdit, &view.SetTempF}, {StTemp_CEdit, &view.TempC},
        {StTemp_FEdit, &view.TempF},       {StTemp_ADEdit, &view.TempAd},     {SetNegPressEdit, &view.SetNegPress},
        {NegPressEdit, &view.NegPress},
    };
    for (const auto& [edit, text] : values)
        SetValueText(edit, QString::fromStdString(*text));
}
