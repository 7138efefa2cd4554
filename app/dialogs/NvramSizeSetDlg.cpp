#include "dialogs/NvramSizeSetDlg.h"

#include "common/AccessibleControl.h"
#include "common/ByteConv.h"
#include "common/FieldValidator.h"
#include "common/NamedWidget.h"
#include "common/Panel.h"
#include "lang/FormatText.h"
#include "pages/NvramSize.h"
#include "ui/UserPrompt.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace NvramSizeSetDlg {

const char* const DialogTitle = "NVRAMサイズ指定";

QLabel* NamedLabel(const char* name, QWidget* parent, const char* text)
{
    auto* l = Named<QLabel>(name, parent);
    l->setText(QString::fromUtf8(text));
    return l;
}

void Warn(const char* text)
{
    ShowMessageBox(text, DialogTitle, MB_OK | MB_ICONWARNING);
}

}  // namespace NvramSizeSetDlg

TNvramSizeSetDlg::TNvramSizeSetDlg(TDialogOwner* owner) : TWykDialog("NvramSizeSetDlg", owner, true)
{
    using NvramSizeSetDlg::DialogTitle, NvramSizeSetDlg::NamedLabel;
    setWindowTitle(QString::fromUtf8(DialogTitle));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = Named<QFrame>("FramePanel", this);
    frame->setFrameShape(QFrame::Box);
    outer->addWidget(frame);
    auto* fv = new QVBoxLayout(frame);
    fv->setContentsMargins(1, 1, 1, 0);
    fv->setSpacing(0);
    auto* base = Named<QWidget>("BasePanel", frame);
    fv->addWidget(base, 1);
    auto* bottomLine = new TPanel("BottomLinePanel", frame, QColor(0x70, 0x70, 0x70));
    bottomLine->setFixedHeight(4);
    fv->addWidget(bottomLine);

    auto* v = new QVBoxLayout(base);
    auto* shape = Named<QFrame>("Shape1", base);
    shape->setFrameShape(QFrame::HLine);
    QLabel* title = NamedLabel("TtlLabel", base, "NVRAMサイズを指定してください");
    v->addWidget(title);
    SetModelColoured(title, bottomLine);
    v->addWidget(shape);
    auto* advice = NamedLabel("Label2", base, "メインF/WがサポートしているNVRAMサイズを把握した上で設定して下さい。");
    advice->setWordWrap(true);
    v->addWidget(advice);

    auto* existing = new QHBoxLayout;
    ExistingRadioButton = Named<QRadioButton>("ExistingRadioButton", base);
    ExistingRadioButton->setChecked(true);
    existing->addWidget(ExistingRadioButton);
    QLabel* existingLabel = NamedLabel("ExistingRadioButtonLabel", base, "既存値から指定");
    existing->addWidget(existingLabel);
    NvramSizeComboBox = Named<QComboBox>("NvramSizeComboBox", base);
    // The choice and its value are read with the choice's caption.
    TAccessibleControl::SetValueCaptions(ExistingRadioButton, {existingLabel});
    TAccessibleControl::SetCaption(NvramSizeComboBox, existingLabel);
    NvramSizeComboBox->addItems({NVRAM_PRESET_16K_TEXT, NVRAM_PRESET_80K_TEXT});
    NvramSizeComboBox->setCurrentIndex(-1);
    existing->addWidget(NvramSizeComboBox, 1);
    existing->addWidget(NamedLabel("Existing_U_Label", base, "Bytes"));
    v->addLayout(existing);

    auto* free = new QHBoxLayout;
    VoluntarilyRadioButton = Named<QRadioButton>("VoluntarilyRadioButton", base);
    free->addWidget(VoluntarilyRadioButton);
    QLabel* freeLabel = NamedLabel("VoluntarilyRadioButtonLabel", base, "任意で指定");
    free->addWidget(freeLabel);
    NvramSizeEdit = Named<QLineEdit>("NvramSizeEdit", base);
    TAccessibleControl::SetValueCaptions(VoluntarilyRadioButton, {freeLabel});
    TAccessibleControl::SetCaption(NvramSizeEdit, freeLabel);
    NvramSizeEdit->setMaxLength(10);
    // Digits alone enter the free size, however they come in.
    new TFieldValidator(NvramSizeEdit, TFieldValidator::KeyFilterRule(FilterDigitKey));
    free->addWidget(NvramSizeEdit, 1);
    free->addWidget(NamedLabel("Voluntarily_U_Label", base, "Bytes"));
    v->addLayout(free);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = Named<QPushButton>("OkButton", base);
    OkButton->setText("OK");
    CancelButton = Named<QPushButton>("CancelButton", base);
    CancelButton->setText(QString::fromUtf8("キャンセル"));
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    v->addLayout(buttons);

    connect(OkButton, &QPushButton::clicked, this, &TNvramSizeSetDlg::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TNvramSizeSetDlg::OkButtonClick()
{
    using NvramSizeSetDlg::DialogTitle, NvramSizeSetDlg::Warn;
    const bool preset = ExistingRadioButton->isChecked();
    if (preset && NvramSizeComboBox->currentText().isEmpty()) {
        Warn("既存値のNVRAMサイズが指定されていません。");
        return;
    }
    if (!preset && NvramSizeEdit->text().isEmpty()) {
        Warn("任意のNVRAMサイズが指定されていません。");
        return;
    }
    uint32_t size = 0;
    std::string shown;
    if (preset) {
        shown = NvramSizeComboBox->currentText().toStdString();
        size = NvramPresetSize(shown);
    } else {
        shown = NvramSizeEdit->text().toStdString();
        switch (TFieldValidator::Holds(NvramSizeEdit) ? CheckNvramFreeSize(shown, size) : TNvramSizeCheck::NotNumber) {
        case TNvramSizeCheck::Ok: break;
        case TNvramSizeCheck::TooSmall: Warn("200バイト以下は指定できません。"); return;
        case TNvramSizeCheck::TooLarge:
            Warn(FormatText("%uバイトを超えるサイズは指定できません。", {NVRAM_SIZE_MAX}).c_str());
            return;
        default:
            ShowMessageBox("NVRAMサイズの変換に失敗しました。", "変換エラー", MB_OK | MB_ICONERROR);
            return;
        }
    }
    if (ShowMessageBox(FormatText("指定したサイズは「%s」bytesでよろしいですか？", {shown}), DialogTitle,
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (SizeTarget)
        *SizeTarget = size;
    accept();
}
