#include "dialogs/PrmRecordEditDlg.h"

#include "common/AccessibleControl.h"
#include "common/ByteConv.h"
#include "common/FieldValidator.h"
#include "common/NamedWidget.h"
#include "common/TextTable.h"
#include "common/TypedText.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "pages/RecordEditData.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "ui/UserPrompt.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <stdexcept>

namespace PrmRecordEditDlg {

enum : int {
    MAIN_TAB_BKUP_PRM_EDIT_CAP = 133,
    EDIT_TITLE_ADD_CAP = 539,
    EDIT_TITLE_CHANGE_CAP = 540,
    EDIT_BUTTON_ADD_CAP = 550,
    EDIT_BUTTON_RENEW_CAP = 551,
    MSGBOX_RECORD_ADD_CONF = 1672,
    MSGBOX_RECORD_CHANGE_CONF = 1673,
    MSGBOX_RECORD_ERASE_CONF = 1674,
    MSGBOX_DATAID_DEC_INPUT_LIMIT = 1675,
    MSGBOX_DEC_INPUT_LIMIT = 1676,
    MSGBOX_PRMEDIT_CONT_NG = 1677,
    MSGBOX_DATA_DATASZ_DIFF = 1678,
    MSGBOX_PARAM_AREA_OVER = 1679,
    MSGBOX_RECORD_DATAID_REPET = 1680,
    MSGBOX_DATAID_NOT_APPOINT = 1681,
    TTL_RECORD_ADD_CONF = 1682,
    TTL_RECORD_CHANGE_CONF = 1683,
    TTL_RECORD_ERASE_CONF = 1684,
    TTL_INPUT_LIMIT_ERROR = 1685,
    TTL_RECORD_DATASZ_ERROR = 1686,
    TTL_INPUT_DATA_OVER = 1687,
    TTL_DATAID_REPET_ERROR = 1688,
    TTL_RECORD_ERASE_ERROR = 1689,
};

const std::vector<TTextRow> PrmRecordEditDlgTexts = {
    {"GroupBox1", 541, 4},
    {"GroupBox2", 542, 4},
    {"GroupBox3", 543, 4},
    {"GroupBox4", 546, 4},
    {"IdHexRadioButton", 547, 3},
    {"RadioBtn1", 547, 3},
    {"IdDecRadioButton", 548, 3},
    {"RadioBtn2", 548, 3},
    {"RadioBtn3", 549, 3},
    {"DelButton", 552, 3},
    {"CancelButton", 553, 3},
    {"Label2", -1, 3},
    {"AdRnwButton", -1, 3},
};

int Box(int textId, int captionId, unsigned flags)
{
    return ShowMessageBox(GetMessageText(textId), GetMessageText(captionId), flags);
}

// A pasted text that is not a number of its notation: the conversion's error.
void ConversionError(const std::string& text)
{
    ShowMessageBox("'" + text + "' is not a valid value.", GetMessageText(TTL_MISC_CHANGE_ERROR), MB_OK | MB_ICONERROR);
}

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

void SetText(QLineEdit* edit, const std::string& text)
{
    edit->setText(QString::fromStdString(text));
}

QLineEdit* NamedEdit(const char* name, QWidget* parent, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// A size field's number: false for an empty or non-decimal text.
bool SizeNumber(const std::string& text, int& v)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    v = std::stoi(text);
    return true;
}

}  // namespace PrmRecordEditDlg

void SetPrmRecordEditDlgTexts(TPrmRecordEditDlg* dialog)
{
    ApplyTextRows(dialog, PrmRecordEditDlg::PrmRecordEditDlgTexts);
}

TPrmRecordEditDlg::TPrmRecordEditDlg(TDialogOwner* owner) : TWykDialog("PrmRecordEditDlg", owner, false)
{
    using PrmRecordEditDlg::NamedEdit;
    setMinimumWidth(496);
    setFixedHeight(283);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* v = new QVBoxLayout(this);

    auto* g4 = Named<QGroupBox>("GroupBox4", this);
    auto* g4l = new QHBoxLayout(g4);
    CommentEdit = NamedEdit("CommentEdit", g4, 0);
    CommentEdit->setReadOnly(true);
    CommentEdit->setFocusPolicy(Qt::ClickFocus);
    CommentEdit->setStyleSheet("background-color: silver;");
    g4l->addWidget(CommentEdit);
    v->addWidget(g4);

    auto* row = new QHBoxLayout;
    auto* g1 = Named<QGroupBox>("GroupBox1", this);
    auto* g1l = new QHBoxLayout(g1);
    IdHexRadioButton = Named<QRadioButton>("IdHexRadioButton", g1);
    IdHexRadioButton->setChecked(true);
    IDEdit = NamedEdit("IDEdit", g1, 4);
    IdDecRadioButton = Named<QRadioButton>("IdDecRadioButton", g1);
    IDdecEdit = NamedEdit("IDdecEdit", g1, 5);
    for (QWidget* w : std::initializer_list<QWidget*>{IdHexRadioButton, IDEdit, IdDecRadioButton, IDdecEdit})
        g1l->addWidget(w);
    // Each ID box is read by the choice beside it, as the box shows them,
    // where both were read alike by the box's title.
    TAccessibleControl::SetValueCaptions(IDEdit, {IdHexRadioButton});
    TAccessibleControl::SetValueCaptions(IDdecEdit, {IdDecRadioButton});
    row->addWidget(g1, 1);
    auto* g2 = Named<QGroupBox>("GroupBox2", this);
    auto* g2l = new QHBoxLayout(g2);
    SizeEdit = NamedEdit("SizeEdit", g2, 3);
    auto* label2 = Named<QLabel>("Label2", g2);
    label2->setText("Dec");
    g2l->addWidget(SizeEdit);
    g2l->addWidget(label2);
    row->addWidget(g2);
    v->addLayout(row);

    auto* g3 = Named<QGroupBox>("GroupBox3", this);
    auto* g3l = new QVBoxLayout(g3);
    auto* radios = new QHBoxLayout;
    auto* label1 = Named<QLabel>("Label1", g3);
    label1->setText(QString::fromUtf8("表示切替："));
    radios->addWidget(label1);
    const char* radioNames[] = {"RadioBtn1", "RadioBtn2", "RadioBtn3"};
    for (int n = 0; n < 3; ++n) {
        RadioBtn[n] = Named<QRadioButton>(radioNames[n], g3);
        RadioBtn[n]->setProperty("Tag", n);
        radios->addWidget(RadioBtn[n]);
        connect(RadioBtn[n], &QRadioButton::clicked, this, [this, n] { SwitchNotation(n); });
    }
    radios->addStretch(1);
    g3l->addLayout(radios);
    DataEdit = NamedEdit("DataEdit", g3, 0);
    g3l->addWidget(DataEdit);
    v->addWidget(g3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    AdRnwButton = Named<QPushButton>("AdRnwButton", this);
    DelButton = Named<QPushButton>("DelButton", this);
    CancelButton = Named<QPushButton>("CancelButton", this);
    for (QPushButton* b : {AdRnwButton, DelButton, CancelButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);

    connect(IdHexRadioButton, &QRadioButton::clicked, this, &TPrmRecordEditDlg::SetIdEditsByRadio);
    connect(IdDecRadioButton, &QRadioButton::clicked, this, &TPrmRecordEditDlg::SetIdEditsByRadio);
    connect(AdRnwButton, &QPushButton::clicked, this, &TPrmRecordEditDlg::AdRnwButtonClick);
    connect(DelButton, &QPushButton::clicked, this, &TPrmRecordEditDlg::DelButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* e : {IDEdit, IDdecEdit, SizeEdit, DataEdit})
        e->installEventFilter(this);
    // The rules of the fields, however their text comes in: the hexadecimal
    // ID's digits in upper case, the decimal ID's and the size's digits, and
    // the data's by its notation (text data takes any text).
    new TFieldValidator(IDEdit, TFieldValidator::KeyFilterRule(FilterHexKey));
    new TFieldValidator(IDdecEdit, TFieldValidator::KeyFilterRule(FilterDigitKey));
    new TFieldValidator(SizeEdit, TFieldValidator::KeyFilterRule(FilterDigitKey));
    new TFieldValidator(DataEdit, [this](std::string& text) {
        char (*filter)(char) = DataKeyFilter();
        return !filter || FilterKeyText(filter, text);
    });
}

TPrmRecordEditDlg::TKeyFilter TPrmRecordEditDlg::DataKeyFilter() const
{
    if (DisplayMode == NOTATION_HEX)
        return FilterHexKey;
    return DisplayMode == NOTATION_DEC ? FilterDigitKey : nullptr;
}

void TPrmRecordEditDlg::SetTarget(TZUFParamData* set, const TZUFFormatData* formats, const std::string& selectedCaption)
{
    set_ = set;
    formats_ = formats;
    selectedCaption_ = selectedCaption;
}

void TPrmRecordEditDlg::SetTexts()
{
    SetPrmRecordEditDlgTexts(this);
}

void TPrmRecordEditDlg::showEvent(QShowEvent* event)
{
    FormShow();
    TWykDialog::showEvent(event);
}

bool TPrmRecordEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        if (edit == IDEdit)
            IDEditExit();
        else if (edit == IDdecEdit)
            IDdecEditExit();
        else if (edit == SizeEdit)
            SizeEditExit();
        else if (edit == DataEdit)
            DataEditExit();
        return false;
    }
    // Enter does nothing in a field with a rule; what the fields take is
    // their validators'.
    if (event->type() != QEvent::KeyPress || TypedTextOrEnter(static_cast<QKeyEvent*>(event)) != QString(QChar(13)))
        return false;
    return edit != DataEdit || DataKeyFilter() != nullptr;
}

void TPrmRecordEditDlg::SetDataEnabled(bool enabled)
{
    for (QRadioButton* r : RadioBtn)
        r->setEnabled(enabled);
    DataEdit->setEnabled(enabled);
}

void TPrmRecordEditDlg::SetIdEditsByRadio()
{
    IDEdit->setEnabled(IdHexRadioButton->isChecked());
    IDdecEdit->setEnabled(IdDecRadioButton->isChecked());
}

std::string TPrmRecordEditDlg::FormatName(uint16_t id) const
{
    if (!formats_)
        return {};
    const auto it = formats_->FindFormat(id);
    return it != formats_->Formats.end() ? it->Name : std::string();
}

void TPrmRecordEditDlg::ShowId(uint16_t id)
{
    WorkRecord.ID = id;
    PrmRecordEditDlg::SetText(IDEdit, FormatText("%04X", {static_cast<unsigned>(id)}));
    PrmRecordEditDlg::SetText(IDdecEdit, FormatText("%d", {static_cast<int>(id)}));
    PrmRecordEditDlg::SetText(CommentEdit, FormatName(id));
}

void TPrmRecordEditDlg::FormShow()
{
    using PrmRecordEditDlg::EDIT_BUTTON_ADD_CAP, PrmRecordEditDlg::EDIT_BUTTON_RENEW_CAP,
          PrmRecordEditDlg::EDIT_TITLE_ADD_CAP, PrmRecordEditDlg::EDIT_TITLE_CHANGE_CAP, PrmRecordEditDlg::SetText;
    ApplyTexts();
    const bool add = EditMode == 1;
    setWindowTitle(QString::fromStdString(GetMessageText(add ? EDIT_TITLE_ADD_CAP : EDIT_TITLE_CHANGE_CAP)));
    AdRnwButton->setText(QString::fromStdString(GetMessageText(add ? EDIT_BUTTON_ADD_CAP : EDIT_BUTTON_RENEW_CAP)));
    SetIdEditsByRadio();
    for (QLineEdit* e : {IDEdit, IDdecEdit, SizeEdit, DataEdit})
        e->setReadOnly(false);
    AdRnwButton->setVisible(true);
    DelButton->setVisible(true);
    EditedRecordIdText.clear();

    RecordPos = -1;
    WorkRecord = TParamRecord{0, {0}};
    for (QLineEdit* e : {IDEdit, IDdecEdit, CommentEdit, SizeEdit, DataEdit})
        e->clear();
    if (!add && set_) {
        try {
            const auto it = set_->FindRecordByHexText(selectedCaption_);
            if (it != set_->Records.end()) {
                RecordPos = static_cast<int>(it - set_->Records.begin());
                WorkRecord = *it;
                ShowId(WorkRecord.ID);
                SetText(SizeEdit, FormatText("%d", {static_cast<int>(WorkRecord.Data.size())}));
                std::string hex;
                BytesToHexText(hex, WorkRecord.Data);
                SetText(DataEdit, hex);
            }
        } catch (const std::exception&) {
            // A caption that is no ID selects nothing: the dialog opens empty.
        }
    }
    DelButton->setEnabled(!add);

    DisplayMode = NOTATION_HEX;
    RadioBtn[0]->setChecked(true);
    DataEdit->setMaxLength(std::max(1, DataMaxLength(NOTATION_HEX, static_cast<int>(WorkRecord.Data.size()))));
    SetDataEnabled(!SizeEdit->text().isEmpty());
    (IdHexRadioButton->isChecked() ? IDEdit : IDdecEdit)->setFocus();
}

void TPrmRecordEditDlg::IDEditExit()
{
    const std::string text = PrmRecordEditDlg::Text(IDEdit);
    if (text.empty())
        return;
    try {
        ShowId(HexIdText(text));
    } catch (const std::exception&) {
        PrmRecordEditDlg::ConversionError(text);
    }
}

void TPrmRecordEditDlg::IDdecEditExit()
{
    using PrmRecordEditDlg::Box, PrmRecordEditDlg::ConversionError, PrmRecordEditDlg::MSGBOX_DATAID_DEC_INPUT_LIMIT,
          PrmRecordEditDlg::TTL_INPUT_LIMIT_ERROR, PrmRecordEditDlg::Text;
    const std::string text = Text(IDdecEdit);
    if (text.empty())
        return;
    uint16_t id = 0;
    switch (DecIdText(text, id)) {
    case 0: ShowId(id); break;
    case 1:
        Box(MSGBOX_DATAID_DEC_INPUT_LIMIT, TTL_INPUT_LIMIT_ERROR, MB_OK | MB_ICONWARNING);
        IDdecEdit->clear();
        break;
    default: ConversionError(text); break;
    }
}

void TPrmRecordEditDlg::SizeEditExit()
{
    using PrmRecordEditDlg::Box, PrmRecordEditDlg::ConversionError, PrmRecordEditDlg::MSGBOX_DEC_INPUT_LIMIT,
          PrmRecordEditDlg::SetText, PrmRecordEditDlg::SizeNumber, PrmRecordEditDlg::TTL_INPUT_LIMIT_ERROR,
          PrmRecordEditDlg::Text;
    const std::string text = Text(SizeEdit);
    if (text.empty()) {
        SetDataEnabled(false);
        return;
    }
    int v = 0;
    if (!SizeNumber(text, v)) {
        ConversionError(text);
        return;
    }
    if (DisplayMode == NOTATION_DEC && v > DEC_NOTATION_MAX_BYTES) {
        Box(MSGBOX_DEC_INPUT_LIMIT, TTL_INPUT_LIMIT_ERROR, MB_OK | MB_ICONERROR);
        SetText(SizeEdit, FormatText("%d", {static_cast<int>(WorkRecord.Data.size())}));
        return;
    }
    DataEdit->setMaxLength(std::max(1, DataMaxLength(DisplayMode, v)));
    ResizeRightAligned(WorkRecord.Data, static_cast<size_t>(v));
    if (DataEdit->text().isEmpty())
        FillBytes(WorkRecord.Data, 0);
    std::string rendered;
    if (RenderData(DisplayMode, WorkRecord.Data, rendered))
        SetText(DataEdit, rendered);
    else
        DataEdit->clear();
    SetDataEnabled(true);
}

void TPrmRecordEditDlg::DataEditExit()
{
    const std::string text = PrmRecordEditDlg::Text(DataEdit);
    if (text.empty())
        return;
    try {
        ParseData(DisplayMode, text, WorkRecord.Data);
    } catch (const std::exception&) {
        PrmRecordEditDlg::ConversionError(text);
    }
}

void TPrmRecordEditDlg::CheckNotation(int notation)
{
    RadioBtn[notation]->setChecked(true);
    RadioBtn[notation]->setFocus();
}

void TPrmRecordEditDlg::SwitchNotation(int notation)
{
    using PrmRecordEditDlg::Box, PrmRecordEditDlg::ConversionError, PrmRecordEditDlg::MSGBOX_DATA_DATASZ_DIFF,
          PrmRecordEditDlg::SetText, PrmRecordEditDlg::SizeNumber, PrmRecordEditDlg::TTL_RECORD_DATASZ_ERROR,
          PrmRecordEditDlg::Text;
    if (notation == DisplayMode)
        return;
    int v = 0;
    SizeNumber(Text(SizeEdit), v);
    const std::string text = Text(DataEdit);
    if (!DataTextFits(DisplayMode, text, v)) {
        Box(MSGBOX_DATA_DATASZ_DIFF, TTL_RECORD_DATASZ_ERROR, MB_OK | MB_ICONERROR);
        CheckNotation(DisplayMode);
        return;
    }
    try {
        ResizeRightAligned(WorkRecord.Data, static_cast<size_t>(v));
        ParseData(DisplayMode, text, WorkRecord.Data);
    } catch (const std::exception&) {
        ConversionError(text);
        CheckNotation(DisplayMode);
        return;
    }
    std::string rendered;
    if (!RenderData(notation, WorkRecord.Data, rendered)) {
        CheckNotation(DisplayMode);
        return;
    }
    SetText(DataEdit, rendered);
    DataEdit->setMaxLength(std::max(1, DataMaxLength(notation, v)));
    DisplayMode = notation;
}

bool TPrmRecordEditDlg::RequiredFieldsFilled() const
{
    const QLineEdit* id = IdHexRadioButton->isChecked() ? IDEdit : IDdecEdit;
    return !id->text().isEmpty() && !SizeEdit->text().isEmpty() && !DataEdit->text().isEmpty();
}

bool TPrmRecordEditDlg::FieldsHeld() const
{
    for (const QLineEdit* e : {IdHexRadioButton->isChecked() ? IDEdit : IDdecEdit, SizeEdit, DataEdit}) {
        if (!TFieldValidator::Holds(e)) {
            PrmRecordEditDlg::ConversionError(PrmRecordEditDlg::Text(e));
            return false;
        }
    }
    return true;
}

bool TPrmRecordEditDlg::FindEnteredRecord(int& pos, uint16_t& id) const
{
    pos = -1;
    if (IdHexRadioButton->isChecked()) {
        id = HexIdText(PrmRecordEditDlg::Text(IDEdit));
    } else if (DecIdText(PrmRecordEditDlg::Text(IDdecEdit), id) != 0) {
        throw std::invalid_argument("not a record ID: " + PrmRecordEditDlg::Text(IDdecEdit));
    }
    const auto it = set_->FindRecord(id);
    if (it == set_->Records.end())
        return false;
    pos = static_cast<int>(it - set_->Records.begin());
    return true;
}

bool TPrmRecordEditDlg::LookUpEnteredRecord(int& pos, bool& found) const
{
    using PrmRecordEditDlg::Box, PrmRecordEditDlg::ConversionError, PrmRecordEditDlg::MAIN_TAB_BKUP_PRM_EDIT_CAP,
          PrmRecordEditDlg::MSGBOX_PRMEDIT_CONT_NG, PrmRecordEditDlg::Text;
    if (!RequiredFieldsFilled()) {
        Box(MSGBOX_PRMEDIT_CONT_NG, MAIN_TAB_BKUP_PRM_EDIT_CAP, MB_OK | MB_ICONWARNING);
        return false;
    }
    uint16_t id = 0;
    try {
        found = FindEnteredRecord(pos, id);
    } catch (const std::exception&) {
        ConversionError(IdHexRadioButton->isChecked() ? Text(IDEdit) : Text(IDdecEdit));
        return false;
    }
    return true;
}

void TPrmRecordEditDlg::AdRnwButtonClick()
{
    using PrmRecordEditDlg::Box, PrmRecordEditDlg::MSGBOX_DATA_DATASZ_DIFF, PrmRecordEditDlg::MSGBOX_PARAM_AREA_OVER,
          PrmRecordEditDlg::MSGBOX_RECORD_ADD_CONF, PrmRecordEditDlg::MSGBOX_RECORD_CHANGE_CONF,
          PrmRecordEditDlg::MSGBOX_RECORD_DATAID_REPET, PrmRecordEditDlg::SizeNumber,
          PrmRecordEditDlg::TTL_DATAID_REPET_ERROR, PrmRecordEditDlg::TTL_INPUT_DATA_OVER,
          PrmRecordEditDlg::TTL_RECORD_ADD_CONF, PrmRecordEditDlg::TTL_RECORD_CHANGE_CONF,
          PrmRecordEditDlg::TTL_RECORD_DATASZ_ERROR, PrmRecordEditDlg::Text;
    EditedRecordIdText.clear();
    if (!set_)
        return;
    int pos = -1;
    bool found = false;
    if (!FieldsHeld() || !LookUpEnteredRecord(pos, found))
        return;
    if (found && (EditMode == 1 || pos != RecordPos)) {
        Box(MSGBOX_RECORD_DATAID_REPET, TTL_DATAID_REPET_ERROR, MB_OK | MB_ICONERROR);
        return;
    }
    int v = 0;
    SizeNumber(Text(SizeEdit), v);
    if (!DataTextFits(DisplayMode, Text(DataEdit), v) || WorkRecord.Data.size() != static_cast<size_t>(v)) {
        Box(MSGBOX_DATA_DATASZ_DIFF, TTL_RECORD_DATASZ_ERROR, MB_OK | MB_ICONERROR);
        return;
    }
    std::string h;
    BytesToHexText(h, WorkRecord.Data);
    const bool add = EditMode == 1;
    const std::string question = FormatText(GetMessageText(add ? MSGBOX_RECORD_ADD_CONF : MSGBOX_RECORD_CHANGE_CONF),
                                            {static_cast<int>(WorkRecord.ID), static_cast<int>(WorkRecord.ID),
                                             Text(SizeEdit), h});
    if (ShowMessageBox(question, GetMessageText(add ? TTL_RECORD_ADD_CONF : TTL_RECORD_CHANGE_CONF),
                       MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    if (formats_) {
        const auto f = formats_->FindFormat(WorkRecord.ID);
        if (f != formats_->Formats.end() && ValueOutsideRange(WorkRecord.Data, *f))
            Box(MSGBOX_PARAM_AREA_OVER, TTL_INPUT_DATA_OVER, MB_OK | MB_ICONWARNING);
    }
    if (add || RecordPos < 0 || RecordPos >= static_cast<int>(set_->Records.size())) {
        set_->Records.push_back(WorkRecord);
    } else {
        TParamRecord& r = set_->Records[static_cast<size_t>(RecordPos)];
        r.Data = WorkRecord.Data;
        r.ID = WorkRecord.ID;
    }
    EditedRecordIdText = FormatText("%04X", {static_cast<unsigned>(WorkRecord.ID)});
    accept();
}

void TPrmRecordEditDlg::DelButtonClick()
{
    using PrmRecordEditDlg::MSGBOX_DATAID_NOT_APPOINT, PrmRecordEditDlg::MSGBOX_RECORD_ERASE_CONF,
          PrmRecordEditDlg::TTL_RECORD_ERASE_CONF, PrmRecordEditDlg::TTL_RECORD_ERASE_ERROR, PrmRecordEditDlg::Text;
    EditedRecordIdText.clear();
    if (!set_)
        return;
    int pos = -1;
    bool found = false;
    if (!FieldsHeld() || !LookUpEnteredRecord(pos, found))
        return;
    const int workId = static_cast<int>(WorkRecord.ID);
    if (!found) {
        ShowMessageBox(FormatText(GetMessageText(MSGBOX_DATAID_NOT_APPOINT),
                                  {FormatText("%04X(Hex) / %d(Dec)", {workId, workId})}),
                       GetMessageText(TTL_RECORD_ERASE_ERROR), MB_OK | MB_ICONERROR);
        return;
    }
    const TParamRecord& r = set_->Records[static_cast<size_t>(pos)];
    std::string data;
    BytesToHexText(data, r.Data);
    if (ShowMessageBox(FormatText(GetMessageText(MSGBOX_RECORD_ERASE_CONF),
                                  {workId, workId, static_cast<int>(r.Data.size()), data}),
                       GetMessageText(TTL_RECORD_ERASE_CONF), MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    set_->Records.erase(set_->Records.begin() + pos);
    EditedRecordIdText = Text(IDEdit);
    done(mrNo);
}
