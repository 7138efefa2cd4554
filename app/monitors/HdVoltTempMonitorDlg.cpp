#include "monitors/HdVoltTempMonitorDlg.h"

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

// Row titles and the value edits of each row: name suffix, top, back colour.
const struct {
    const char* title;
    const char* text;
    const char* suffix;
    int top;
    QColor back;
} kRows[THdVoltTempMonitorDlg::ValueKinds] = {
    {"HdVoltLabel", "ヘッド電圧[V]：", "_HdVolt_Edit", 70, QColor(0xE5, 0xE5, 0xE5)},
    {"SetHdTempCLabel", "設定ヘッド温度[C]：", "_SetHdTemp_C_Edit", 100, QColor(0xAC, 0xD6, 0xFF)},
    {"SetHdTempFLabel", "設定ヘッド温度[F]：", "_SetHdTemp_F_Edit", 130, QColor(0xAC, 0xD6, 0xFF)},
    {"HdTempCLabel", "ヘッド温度[C]：", "_HdTemp_C_Edit", 160, QColor(0xE5, 0xE5, 0xE5)},
    {"HdTempFLabel", "ヘッド温度[F]：", "_HdTemp_F_Edit", 190, QColor(0xE5, 0xE5, 0xE5)},
    {"HdTempADLabel", "ヘッド温度[AD]：", "_HdTemp_Ad_Edit", 220, QColor(0xE5, 0xE5, 0xE5)},
};


}  // namespace

THdVoltTempMonitorDlg::THdVoltTempMonitorDlg(TLiveMonitorHost& host) : TLiveMonitorDlg("HdVoltTempMonitorDlg", host)
{
    setWindowTitle(QString::fromUtf8("モニター"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MonitorTitleLabel("HeadNumLabel", QString::fromUtf8("カラー："), this, {10, 20, 130, 20}, 11);
    guide_ = std::make_unique<TOriginGuide>(this, QRect(10, 45, 130, 18), 11, 6);
    for (const auto& row : kRows)
        MonitorTitleLabel(row.title, QString::fromUtf8(row.text), this, {10, row.top + 10, 130, 20}, 11);
    for (int i = 0; i < kHeads; ++i) {
        const QString n = QString::number(i + 1);
        const TUnitColumn column = MonitorUnitColumn(this, i + 1, 250);
        NumLabels[size_t(i)] = column.Num;
        ColorShapes[size_t(i)] = column.Colour;
        SlcLabels[size_t(i)] = column.Slc;
        for (int k = 0; k < ValueKinds; ++k) {
            auto* edit = MonitorValueEdit("H" + n + kRows[k].suffix, column.Panel, {5, kRows[k].top, 30, 20});
            PaintValueEdit(edit, kRows[k].back);
            ValueEdits[size_t(k)][size_t(i)] = edit;
        }
    }
    CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setFont(MonitorFont(12));
    CancelBtn->setGeometry(331, 270, 80, 30);
    connect(CancelBtn, &QPushButton::clicked, this, &THdVoltTempMonitorDlg::CancelBtnClick);
    setFixedSize(750, 310);
    Finish();
}

THdVoltTempMonitorDlg::~THdVoltTempMonitorDlg() = default;

void THdVoltTempMonitorDlg::SetHdVoltTempMonitorDlgTexts() { ApplyTextRows(this, kHdVoltTempMonitorDlgTexts); }

void THdVoltTempMonitorDlg::ResetAndLayout()
{
    const TModelData& model = CurrentModel();
    setFixedSize(HeadVoltMonitorWidth(DecimalOrZero(model.HeadChannelCount)), 310);
    CancelBtn->move(width() / 2 - CancelBtn->width() / 2, 270);

    // The guide: the left arrow, then the text, right-aligned.
    guide_->Arrange(false, 16);

    ReadHeadColorCodes(HeadColorCodes, model.HeadChannelColors);
    for (size_t i = 0; i < kHeads; ++i) {
        ApplySlotColour(SlcLabels[i], ColorShapes[i], HeadColorCodes[i]);
        for (auto& kind : ValueEdits)
            kind[i]->clear();
    }
}

void THdVoltTempMonitorDlg::ShowHeadValues(const sysrpt_binary_data& record)
{
    for (size_t i = 0; i < kHeads; ++i) {
        const std::string texts[ValueKinds] = {
            HeadValueText(record.head_unit_voltage[i]),
            HeadValueText(record.head_unit_set_temperature[i]),
            HeadFahrenheitText(record.head_unit_set_temperature[i]),
            HeadValueText(record.head_unit_temperature[i]),
            HeadFahrenheitText(record.head_unit_temperature[i]),
            HeadAdText(record.head_unit_temperature_ad[i]),
        };
        for (size_t k = 0; k < ValueKinds; ++k)
            ValueEdits[k][i]->setText(QString::fromStdString(texts[k]));
    }
}
