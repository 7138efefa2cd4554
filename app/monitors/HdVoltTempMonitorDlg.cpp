/*
 * Builds a window with one column per head and one row per value kind, then fills it from live
 * records. The constructor creates all kHeads columns once and keeps pointers to their widgets in
 * arrays. ResetAndLayout sizes the window, recolours the heads and empties the values for the
 * current model, and ShowHeadValues writes one record into the grid. The rows of kRows stand in
 * the order of TValueKind, so one index picks a row's title, box, edits and text.
 */
#include "monitors/HdVoltTempMonitorDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/MonitorMenu.h"
#include "monitor/StateMonitorRules.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "monitors/OriginGuide.h"
#include "settings/ModelData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


namespace {

const std::vector<TTextRow> kHdVoltTempMonitorDlgTexts = {
    {"", 935, 0},
    {"HeadNumLabel", 980, FontCharset},
    {"OG_Str_Label", 981, FontCharset},
    {"OG_Str_DummyLabel", 981, FontCharset},
    {"HdVoltLabel", 982, FontCharset},
    {"SetHdTempCLabel", 983, FontCharset},
    {"SetHdTempFLabel", 984, FontCharset},
    {"HdTempCLabel", 985, FontCharset},
    {"HdTempFLabel", 986, FontCharset},
    {"HdTempADLabel", 987, FontCharset},
    {"CancelBtn", 988, 3},
};

// Row titles and the value edits of each row: name suffix, place in the head's
// column, back colour, font size. The AD values take four digits, up to five:
// their edits reach left to the column's frame, their right edge under the
// others', and their digits are of the form's 11 pixels, which hold four
// digits in the box's own margins, so that the digits of a column end at one
// x and keep their room from the frame (a five-digit value takes the fit's
// smaller size).
const struct {
    // Object name of the row's title label. The text table above uses the same name, so a rename
    // has to be made in both.
    const char* title;
    const char* text;
    // Follows the head's prefix to make the edit's object name: head 3 in the voltage row becomes
    // H3_HdVolt_Edit.
    const char* suffix;
    // Relative to the head's column, not to the window. The AD box ends at 1 + 34 = 35, the same
    // right edge as the others' 5 + 30 = 35.
    QRect box;
    QColor back;
    int pixels;
} kRows[THdVoltTempMonitorDlg::ValueKinds] = {
    {"HdVoltLabel", "ヘッド電圧[V]：", "_HdVolt_Edit", {5, 70, 30, 20}, QColor(0xE5, 0xE5, 0xE5), 13},
    {"SetHdTempCLabel", "設定ヘッド温度[C]：", "_SetHdTemp_C_Edit", {5, 100, 30, 20}, QColor(0xAC, 0xD6, 0xFF), 13},
    {"SetHdTempFLabel", "設定ヘッド温度[F]：", "_SetHdTemp_F_Edit", {5, 130, 30, 20}, QColor(0xAC, 0xD6, 0xFF), 13},
    {"HdTempCLabel", "ヘッド温度[C]：", "_HdTemp_C_Edit", {5, 160, 30, 20}, QColor(0xE5, 0xE5, 0xE5), 13},
    {"HdTempFLabel", "ヘッド温度[F]：", "_HdTemp_F_Edit", {5, 190, 30, 20}, QColor(0xE5, 0xE5, 0xE5), 13},
    {"HdTempADLabel", "ヘッド温度[AD]：", "_HdTemp_Ad_Edit", {1, 220, 34, 20}, QColor(0xE5, 0xE5, 0xE5), 11},
};


QLabel* TitleLabel(const QString& name, const QString& text, QWidget* parent, QRect at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(MonitorFont(11));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(at);
    SetFontColour(label, QColor(0x30, 0x30, 0x30));
    return label;
}

}  // namespace

THdVoltTempMonitorDlg::THdVoltTempMonitorDlg(TLiveMonitorHost& host) : TLiveMonitorDlg("HdVoltTempMonitorDlg", host)
{
    setWindowTitle(QString::fromUtf8("モニター"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    TitleLabel("HeadNumLabel", QString::fromUtf8("カラー："), this, {10, 20, 130, 20});
    // The arrow and the text "origin direction", right-aligned in the title
    // column on the row of the colour labels.
    guide_ = std::make_unique<TOriginGuide>(this, QRect(10, 45, 130, 18), QString::fromUtf8("原点方向"));
    // Needed only while building: the edits made further down take these labels as captions.
    std::array<QLabel*, ValueKinds> titles{};
    // The columns start 10 pixels down in the window, so a title sits 10 lower than its row's box:
    // the voltage box is at 70 in its column and its title at 80.
    for (size_t k = 0; k < titles.size(); ++k)
        titles[k] = TitleLabel(kRows[k].title, QString::fromUtf8(kRows[k].text), this,
                               {10, kRows[k].box.top() + 10, 130, 20});
    for (int i = 0; i < kHeads; ++i) {
        const QString n = QString::number(i + 1);
        auto* column = new TPanel("Unit" + n + "Panel", this);
        column->setGeometry(150 + 50 * i, 10, 40, 250);
        // Made before the column's other children, because Qt stacks later siblings on top; made
        // after them, this filled panel would cover them.
        auto* back = new TPanel("U" + n + "_Back_Shape", column, QColor(0xF0, 0xF0, 0xF0));
        back->setGeometry(0, 0, 40, 250);
        back->setFrameShape(QFrame::Box);
        NumLabels[size_t(i)] = new QLabel(n, column);
        NumLabels[size_t(i)]->setObjectName("H" + n + "_Num_Label");
        NumLabels[size_t(i)]->setGeometry(5, 10, 30, 20);
        NumLabels[size_t(i)]->setAlignment(Qt::AlignCenter);
        NumLabels[size_t(i)]->setFont(MonitorFont(19, true, "Arial"));
        SetFontColour(NumLabels[size_t(i)], QColor(0x10, 0x10, 0x10));
        ColorShapes[size_t(i)] = new TPanel("U" + n + "_Color_Shape", column);
        ColorShapes[size_t(i)]->setGeometry(5, 35, 30, 18);
        // Has the same rectangle as the colour shape and is made after it, so that the colour's
        // name is drawn over the colour.
        SlcLabels[size_t(i)] = new QLabel(column);
        SlcLabels[size_t(i)]->setObjectName("H" + n + "_Slc_Label");
        SlcLabels[size_t(i)]->setGeometry(5, 35, 30, 18);
        SlcLabels[size_t(i)]->setAlignment(Qt::AlignCenter);
        SlcLabels[size_t(i)]->setFont(MonitorFont(13, false, "Arial"));
        auto* bevel = new QFrame(column);
        bevel->setObjectName("H" + n + "_Unit_Bevel");
        bevel->setFrameShape(QFrame::HLine);
        bevel->setGeometry(3, 55, 34, 5);
        for (int k = 0; k < ValueKinds; ++k) {
            QLineEdit* edit = MonitorValueEdit("H" + n + kRows[k].suffix, column, kRows[k].box, kRows[k].pixels);
            PaintValueEdit(edit, kRows[k].back);
            // Read as its row's caption and its head's number and colour.
            TAccessibleControl::SetValueCaptions(edit, {titles[size_t(k)], NumLabels[size_t(i)], SlcLabels[size_t(i)]});
            ValueEdits[size_t(k)][size_t(i)] = edit;
        }
    }
    CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setFont(MonitorFont(12));
    CancelBtn->setGeometry(331, 270, 80, 30);
    connect(CancelBtn, &QPushButton::clicked, this, &THdVoltTempMonitorDlg::CancelBtnClick);
    setFixedSize(750, 310);
    // Comes after every widget exists, because ResetAndLayout and ShowHeadValues use the guide,
    // the button and the arrays without checking for null.
    Finish();
}

// Defined here, where OriginGuide.h is included: the header only forward-declares TOriginGuide,
// and unique_ptr needs the full type to delete it.
THdVoltTempMonitorDlg::~THdVoltTempMonitorDlg() = default;

void THdVoltTempMonitorDlg::SetHdVoltTempMonitorDlgTexts() { ApplyTextRows(this, kHdVoltTempMonitorDlgTexts); }

void THdVoltTempMonitorDlg::ResetAndLayout()
{
    const TModelData& model = CurrentModel();
    // The width is set first because the button is centred by it: in a window 750 wide the
    // 80-pixel button goes to 375 - 40 = 335.
    setFixedSize(HeadVoltMonitorWidth(DecimalOrZero(model.HeadChannelCount)), 310);
    CancelBtn->move(width() / 2 - CancelBtn->width() / 2, 270);

    guide_->Arrange(false);

    ReadHeadColorCodes(HeadColorCodes, model.HeadChannelColors);
    // All twelve columns are recoloured and emptied whatever the model's channel count. None is
    // hidden here; the window's width decides how many are in view.
    for (size_t i = 0; i < kHeads; ++i) {
        const slot_color_data& row = HeadColorTable(HeadColorCodes[i]);
        SlcLabels[i]->setText(QString::fromUtf8(row.name));
        SetFontColour(SlcLabels[i], BgrColour(row.text_color));
        ColorShapes[i]->SetColour(BgrColour(row.back_color));
        for (auto& kind : ValueEdits)
            kind[i]->clear();
    }
}

void THdVoltTempMonitorDlg::ShowHeadValues(const sysrpt_binary_data& record)
{
    for (size_t i = 0; i < kHeads; ++i) {
        // The texts stand in the order of TValueKind, the first index of ValueEdits, so a new kind
        // needs its text at the same place. Both Fahrenheit texts are made from the record's own
        // temperature value, not from the Celsius text.
        const std::string texts[ValueKinds] = {
            HeadValueText(record.head_unit_voltage[i]),
            HeadValueText(record.head_unit_set_temperature[i]),
            HeadFahrenheitText(record.head_unit_set_temperature[i]),
            HeadValueText(record.head_unit_temperature[i]),
            HeadFahrenheitText(record.head_unit_temperature[i]),
            HeadAdText(record.head_unit_temperature_ad[i]),
        };
        for (size_t k = 0; k < ValueKinds; ++k)
            SetValueText(ValueEdits[k][i], QString::fromStdString(texts[k]));
    }
}
