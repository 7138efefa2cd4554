#include "dialogs/SerialEntryDlg.h"

#include "common/Panel.h"
#include "common/ScreenReaderStop.h"
#include "common/SerialPartNames.h"
#include "common/SerialEditFilter.h"
#include "common/TextTable.h"
#include "functions/FunctionContext.h"
#include "lang/MessageText.h"
#include "mainform/FunctionMenuLayout.h"
#include "models/MachineTypeRecord.h"
#include "services/ServiceHost.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"
#include "wizard/BoardRepWizardMessages.h"
#include "wizard/SerialEntryRules.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace SerialEntryDlg {

constexpr int kUnknownModelNumber = 110;
constexpr int kClientWidth = 420;
// The old serial, the arrow and the new serial stand in rows, each as high as
// the step from its top to the next row's, so none reaches over another: the
// label beside the fields, the arrow below the fields.
constexpr int kSerialRowHeight = 35;
constexpr int kArrowRowHeight = 25;
constexpr int kRowLeft = 56;
constexpr int kRowWidth = 308;
constexpr int kRowLabelWidth = 110;
constexpr int kFieldsLeft = 118;  // the header field; the letter and the number follow
constexpr int kFieldsWidth = 188;
constexpr int kFieldTop = 4;
constexpr int kFieldHeight = 26;

QLineEdit* SerialEdit(QWidget* parent, const char* name, int left, int width, int maxLength, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(kFieldsLeft + left, kFieldTop, width, kFieldHeight);
    edit->setMaxLength(maxLength);
    edit->setReadOnly(readOnly);
    edit->setAlignment(Qt::AlignCenter);
    if (readOnly) {
        edit->setFocusPolicy(Qt::ClickFocus);
        TScreenReaderStop::Make(edit);  // the old serial, heard while a screen reader runs
    }
    return edit;
}

}  // namespace SerialEntryDlg

TSerialEntryDlg::TSerialEntryDlg(TDialogOwner* owner, TFunctionContext& functions)
    : TWykDialog("SerialEntryDlg", owner, true), fn_(functions)
{
    using SerialEntryDlg::SerialEdit, SerialEntryDlg::kClientWidth, SerialEntryDlg::kFieldHeight,
          SerialEntryDlg::kFieldTop, SerialEntryDlg::kFieldsLeft, SerialEntryDlg::kFieldsWidth,
          SerialEntryDlg::kRowLabelWidth, SerialEntryDlg::kArrowRowHeight;
    resize(kClientWidth, 266);
    TtlLabel = new QLabel(this);
    TtlLabel->setObjectName("TtlLabel");
    TtlLabel->setGeometry(16, 10, 380, 24);
    ShdCmtLabel = new QLabel(this);
    ShdCmtLabel->setObjectName("ShdCmtLabel");
    ShdCmtLabel->setWordWrap(true);
    ShdCmtLabel->setGeometry(16, 40, 390, 50);
    ShdCmtLabel->setText(QString::fromUtf8(
        "\u30D7\u30EA\u30F3\u30BF\u30E2\u30C7\u30EB\u304C\u300Cunknown\u300D\u306E\u5834\u5408\u306F\u4EFB\u610F"
        "\u306E\u30B7\u30EA\u30A2\u30EB\u30D8\u30C3\u30C0\u304C\u5165\u529B\u3067\u304D\u307E\u3059\u3002"));
    Shape1 = new QWidget(this);
    Shape1->setObjectName("Shape1");

    OP_OldSnoPanel = new QWidget(this);
    OP_OldSnoPanel->setObjectName("OP_OldSnoPanel");
    auto* oldLabel = new QLabel("Old Serial No.", OP_OldSnoPanel);
    oldLabel->setObjectName("OldSerialLabel");
    oldLabel->setGeometry(0, kFieldTop, kRowLabelWidth, kFieldHeight);
    OldSerialModelEdit = SerialEdit(OP_OldSnoPanel, "OldSerialModelEdit", 0, 60, 3, true);
    OldSerialDestEdit = SerialEdit(OP_OldSnoPanel, "OldSerialDestEdit", 64, 30, 1, true);
    OldSerialNumEdit = SerialEdit(OP_OldSnoPanel, "OldSerialNumEdit", 98, 90, 6, true);
    OldSerialModelEdit->setText("AAA");
    OldSerialDestEdit->setText("W");
    OldSerialNumEdit->setText("123456");
    NameSerialParts(OldSerialModelEdit, OldSerialDestEdit, OldSerialNumEdit, oldLabel);

    OP_CenterSpcPanel = new QWidget(this);
    OP_CenterSpcPanel->setObjectName("OP_CenterSpcPanel");
    auto* arrow = new QLabel(QString::fromUtf8("\u25BC"), OP_CenterSpcPanel);
    arrow->setObjectName("ArrowImage");
    arrow->setGeometry(kFieldsLeft, 0, kFieldsWidth, kArrowRowHeight);
    arrow->setAlignment(Qt::AlignCenter);

    OP_NewSnoPanel = new QWidget(this);
    OP_NewSnoPanel->setObjectName("OP_NewSnoPanel");
    auto* newLabel = new QLabel("New Serial No.", OP_NewSnoPanel);
    newLabel->setObjectName("NewSerialLabel");
    newLabel->setGeometry(0, kFieldTop, kRowLabelWidth, kFieldHeight);
    NewSerialModelCmbBox = new QComboBox(OP_NewSnoPanel);
    NewSerialModelCmbBox->setObjectName("NewSerialModelCmbBox");
    NewSerialModelCmbBox->setGeometry(kFieldsLeft, kFieldTop, 60, kFieldHeight);
    NewSerialDestEdit = SerialEdit(OP_NewSnoPanel, "NewSerialDestEdit", 64, 30, 1, false);
    NewSerialNumEdit = SerialEdit(OP_NewSnoPanel, "NewSerialNumEdit", 98, 90, 6, false);
    for (QWidget* w : {static_cast<QWidget*>(NewSerialModelCmbBox), static_cast<QWidget*>(NewSerialDestEdit),
                       static_cast<QWidget*>(NewSerialNumEdit)}) {
        w->setEnabled(false);
        w->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    NewSerialDestEdit->setText("*");
    NewSerialNumEdit->setText("******");
    // Each part of a number is read with its row's caption and its own name.
    NameSerialParts(NewSerialModelCmbBox, NewSerialDestEdit, NewSerialNumEdit, newLabel);
    connect(NewSerialModelCmbBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { NewSerialModelCmbBoxSelect(index); });

    auto filter = [this](TSerialFieldKind kind, int maxLength, QWidget* field) {
        auto* f = new TSerialEditFilter(this, kind, maxLength);
        f->OnEnter = [this] { EntryButtonClick(); };
        f->Attach(field);
        return f;
    };
    filter(TSerialFieldKind::LettersOrDigits, kSerialHeaderMaxLength, OldSerialModelEdit);
    filter(TSerialFieldKind::Letters, kSerialDestLength, OldSerialDestEdit);
    filter(TSerialFieldKind::Digits, kSerialNumLength, OldSerialNumEdit);
    headerFilter_ = filter(TSerialFieldKind::LettersOrDigits, kSerialHeaderMaxLength, NewSerialModelCmbBox);
    filter(TSerialFieldKind::Letters, kSerialDestLength, NewSerialDestEdit);
    filter(TSerialFieldKind::Digits, kSerialNumLength, NewSerialNumEdit);

    EntryButton = new QPushButton(this);
    EntryButton->setObjectName("EntryButton");
    EntryButton->setEnabled(false);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName("CancelButton");
    BottomLinePanel = new TPanel("BottomLinePanel", this);
    connect(EntryButton, &QPushButton::clicked, this, [this] { EntryButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    SetModelColoured(TtlLabel, BottomLinePanel);
}

void SetSerialEntryDlgTexts(TSerialEntryDlg* dlg)
{
    ApplyTextRows(dlg, {{"", 1058},
                        {"TtlLabel", 1059, FontCharset},
                        {"EntryButton", 1060, FontCharset},
                        {"CancelButton", 1061, FontCharset},
                        {"OldSerialModelEdit", -1, FontCharset},
                        {"OldSerialDestEdit", -1, FontCharset},
                        {"OldSerialNumEdit", -1, FontCharset},
                        {"NewSerialModelCmbBox", -1, FontCharset},
                        {"NewSerialDestEdit", -1, FontCharset},
                        {"NewSerialNumEdit", -1, FontCharset}});
}

void TSerialEntryDlg::SetTexts()
{
    SetSerialEntryDlgTexts(this);
}

bool TSerialEntryDlg::Family() const
{
    return IsFamilyModelNumber(fn_.Settings().CurrentModel.ModelNumber);
}

bool TSerialEntryDlg::FourLetterBoard() const
{
    return !Family() && IsFourLetterTagBoard(fn_.Svc.PrinterModuleId);
}

bool TSerialEntryDlg::Run(TSerialEntryForm& form)
{
    OldSerialModelEdit->setText(QString::fromStdString(form.OldSerialModel));
    OldSerialDestEdit->setText(QString::fromStdString(form.OldSerialDest));
    OldSerialNumEdit->setText(QString::fromStdString(form.OldSerialNum));
    offeredTags_ = form.NewSerialTags;
    if (Family()) {
        NewSerialModelCmbBox->clear();
        for (const std::string& tag : offeredTags_)
            NewSerialModelCmbBox->addItem(QString::fromStdString(tag));
        NewSerialModelCmbBox->setCurrentIndex(-1);
    }
    if (form.EntryEnabled)
        for (QWidget* w : {static_cast<QWidget*>(NewSerialModelCmbBox), static_cast<QWidget*>(NewSerialDestEdit),
                           static_cast<QWidget*>(NewSerialNumEdit), static_cast<QWidget*>(EntryButton)})
            w->setEnabled(true);
    if (exec() != QDialog::Accepted)
        return false;
    form.NewSerialModel = NewSerialModelCmbBox->currentText().toStdString();
    form.NewSerialDest = NewSerialDestEdit->text().toStdString();
    form.NewSerialNum = NewSerialNumEdit->text().toStdString();
    return true;
}

void TSerialEntryDlg::showEvent(QShowEvent* event)
{
    FormShow();
    TWykDialog::showEvent(event);
    // While a screen reader runs the old serial's boxes are stops too: the
    // entry still opens on the new header, which the user works.
    if (TScreenReaderStop::Running() && NewSerialModelCmbBox->isEnabled() && NewSerialModelCmbBox->isVisible())
        NewSerialModelCmbBox->setFocus(Qt::TabFocusReason);
}

void TSerialEntryDlg::FormShow()
{
    using SerialEntryDlg::kClientWidth, SerialEntryDlg::kUnknownModelNumber, SerialEntryDlg::kArrowRowHeight,
          SerialEntryDlg::kRowLeft, SerialEntryDlg::kRowWidth, SerialEntryDlg::kSerialRowHeight;
    NewSerialDestEdit->setReadOnly(false);
    const bool family = Family();
    const bool unknown = !family && fn_.Settings().CurrentModel.ModelNumber == kUnknownModelNumber;
    struct Layout {
        int height, shapeTop, shapeHeight, oldTop, centreTop, newTop;
    };
    const Layout l = family ? Layout{206, 70, 55, 0, 0, 80}
                            : unknown ? Layout{296, 100, 115, 110, 145, 170} : Layout{266, 70, 115, 80, 115, 140};
    setFixedSize(kClientWidth, l.height);
    ShdCmtLabel->setVisible(unknown);
    Shape1->setGeometry(8, l.shapeTop, kClientWidth - 16, l.shapeHeight);
    OP_OldSnoPanel->setVisible(!family);
    OP_CenterSpcPanel->setVisible(!family);
    OP_OldSnoPanel->setGeometry(kRowLeft, l.oldTop, kRowWidth, kSerialRowHeight);
    OP_CenterSpcPanel->setGeometry(kRowLeft, l.centreTop, kRowWidth, kArrowRowHeight);
    OP_NewSnoPanel->setGeometry(kRowLeft, l.newTop, kRowWidth, kSerialRowHeight);
    EntryButton->setGeometry(kClientWidth - 200, l.height - 46, 90, 30);
    CancelButton->setGeometry(kClientWidth - 100, l.height - 46, 90, 30);
    BottomLinePanel->setGeometry(0, l.height - 6, kClientWidth, 6);
    NewSerialDestEdit->setText("*");
    NewSerialNumEdit->setText("******");
    if (family)
        return;
    std::vector<std::string> tags;
    if (FourLetterBoard())
        tags = EntryHeaderList(fn_.Svc.PrinterModuleId);
    else
        tags = offeredTags_.empty() ? EntryHeaderList(fn_.Svc.PrinterModuleId) : offeredTags_;
    NewSerialModelCmbBox->setEditable(unknown);
    NewSerialModelCmbBox->clear();
    for (const std::string& tag : tags)
        NewSerialModelCmbBox->addItem(QString::fromStdString(tag));
    NewSerialModelCmbBox->setCurrentIndex(-1);
    if (unknown) {
        NewSerialModelCmbBox->setCompleter(nullptr);
        NewSerialModelCmbBox->lineEdit()->setMaxLength(3);
        NewSerialModelCmbBox->setEditText("***");
        headerFilter_->Attach(NewSerialModelCmbBox);
    }
}

void TSerialEntryDlg::NewSerialModelCmbBoxSelect(int index)
{
    NewSerialDestEdit->setReadOnly(false);
    if (index < 0)
        return;
    char letter = 0;
    if (FourLetterBoard()) {
        letter = FourLetterSerialTag().at(3);
    } else {
        const std::string model =
            TMachineTypeRecord().GetNameBySerial(NewSerialModelCmbBox->itemText(index).toStdString(), 1);
        const TModelData* data = fn_.Settings().FindModel(model);
        letter = EntryDestinationLetter(data ? data->SerialPrefixKind : 0);
    }
    if (letter == 0)
        return;
    NewSerialDestEdit->setText(QString(QChar(letter)));
    NewSerialDestEdit->setReadOnly(true);
}

std::string TSerialEntryDlg::SerialText() const
{
    return NewSerialModelCmbBox->currentText().toStdString() + NewSerialDestEdit->text().toStdString() +
           NewSerialNumEdit->text().toStdString();
}

void TSerialEntryDlg::EntryError(int textId)
{
    ShowMessageBox(GetMessageText(textId), GetMessageText(TTL_ENTRY_DATA_ERROR), MB_OK | MB_ICONERROR);
}

void TSerialEntryDlg::EntryButtonClick()
{
    if (!EntryButton->isEnabled())
        return;
    if (NewSerialModelCmbBox->currentText().isEmpty())
        return EntryError(MSGBOX_SERIAL_HDCODE_NOT_SELECT);
    const std::string serial = SerialText();
    // The parts as their rules hold them, whatever set them: a typed header
    // too, a header chosen from the list as it is listed.
    const bool typedHeader = NewSerialModelCmbBox->isEditable() && NewSerialModelCmbBox->currentIndex() < 0;
    if (serial.find('*') != std::string::npos ||
        !SerialPartsHeld(NewSerialDestEdit->text().toStdString(), NewSerialNumEdit->text().toStdString()) ||
        (typedHeader && !SerialHeaderHeld(NewSerialModelCmbBox->currentText().toStdString())))
        return EntryError(MSGBOX_INPUT_SERIAL_CONF);
    if (Family()) {
        fn_.NewSerialText = serial;
        accept();
        return;
    }
    uint16_t recordId = 0;
    uint32_t recordSize = 0;
    fn_.Svc.SelectedSerialRecord(recordId, recordSize);
    if (!StoreSerialRecord(fn_.Svc.ParamSet2, recordId, recordSize, serial)) {
        ShowMessageBox(kSerialFormatError, GetMessageText(TTL_ENTRY_DATA_ERROR), MB_OK | MB_ICONERROR);
        return;
    }
    accept();
}
