#include "dialogs/MediaTypeEditDlg.h"

#include "common/AccessibleControl.h"
#include "common/GroupTitleLabel.h"
#include "common/MemoText.h"
#include "common/EnterPress.h"
#include "common/FieldValidator.h"
#include "common/NamedWidget.h"
#include "common/ScreenReaderStop.h"
#include "common/TextTable.h"
#include "common/TypedText.h"
#include "dialogs/MediaTypeEditHost.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "medianame/MediaNameRules.h"
#include "param/ZufParamData.h"
#include "services/ServiceMessages.h"
#include "settings/ModelData.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kFieldWhite(0xFF, 0xFF, 0xFF);
const QColor kFieldDisabled(0xF0, 0xF0, 0xF0);
constexpr int kDonePauseMs = 500;
constexpr int kMemoHeight = 90;  // the help's designed height

// Names of the number labels: the label of field i of group g is
// Base + (i / Rows) * ColumnStep + i % Rows.
struct TLabelNumbers {
    int Base;
    int ColumnStep;
};
constexpr TLabelNumbers kLabelNumbers[] = {{1, 10}, {31, 8}, {47, 10}, {52, 10}, {72, 5}};

const std::vector<TTextRow> MediaTypeEditDlgTexts = {
    {"GroupBox3", MEDIT_GBOX_TITLE_CAP, FontCharset},      {"GroupBox4", MEDIT_GBOX_TITLE_CAP, FontCharset},
    {"GroupBox5", MEDIT_GBOX_TITLE_CAP, FontCharset},      {"GroupBox1Label", MEDIT_GBOX_TITLE_CAP, FontCharset},
    {"GroupBox2Label", MEDIT_GBOX_TITLE_CAP, FontCharset}, {"GroupBox3Label", MEDIT_GBOX_TITLE_CAP, FontCharset},
    {"GroupBox4Label", MEDIT_GBOX_TITLE_CAP, FontCharset}, {"GroupBox5Label", MEDIT_GBOX_TITLE_CAP, FontCharset},
    {"GetPrmButton", MEDIT_BUTTON_RECV_CAP, 3},            {"UpdateButton", MEDIT_BUTTON_UPDATE_CAP, 3},
    {"CancelButton", MEDIT_BUTTON_CANCEL_CAP, 3},          {"EntryButton", MEDIT_BUTTON_ENTRY_CAP, 3},
    {"DefaultButton", MEDIT_BUTTON_DEFAULT_CAP, 3},        {"Memo2", -1, FontCharset},
    {"GroupBox1", -1, FontCharset},                        {"GroupBox2", -1, FontCharset},
};

QString Text(int id)
{
    return QString::fromStdString(GetMessageText(id));
}

int Box(int textId, int captionId, unsigned flags)
{
    return ShowMessageBox(GetMessageText(textId), GetMessageText(captionId), flags);
}

void SetFieldColour(QLineEdit* edit, const QColor& colour)
{
    QPalette p = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, colour);
    edit->setPalette(p);
}

QString PanelCss(const QColor& colour)
{
    return QString("background-color: %1;").arg(colour.name());
}

// Marks a handler as running and holds the dialog's buttons disabled while it
// waits for the printer, until its own steps take them over; then gives them
// back as they were. A second click cannot start a second handler meanwhile.
class THandlerHold {
public:
    THandlerHold(bool& running, std::initializer_list<QPushButton*> buttons, QWidget* dialog)
        : running_(running), work_(dialog)
    {
        running_ = true;
        for (QPushButton* b : buttons) {
            held_.push_back({b, b->isEnabled()});
            b->setEnabled(false);
        }
    }
    ~THandlerHold()
    {
        Release();
        running_ = false;
    }
    void Release()
    {
        for (auto& [button, enabled] : held_)
            button->setEnabled(enabled);
        held_.clear();
    }
    // The handler's own steps decide from here on.
    void Drop() { held_.clear(); }

private:
    bool& running_;
    // The handler's work: a close of the dialog meanwhile waits for it and
    // cancels it.
    TWorkScope work_;
    std::vector<std::pair<QPushButton*, bool>> held_;
};

}  // namespace

TMediaTypeEditDlg::TMediaTypeEditDlg(TMediaTypeEditHost& host, TDialogOwner* owner)
    : TWykDialog("MediaTypeEditDlg", owner, true), host_(host)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedWidth(550);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FramePanel = Named<QFrame>("FramePanel", this);
    outer->addWidget(FramePanel);
    auto* frameLayout = new QVBoxLayout(FramePanel);
    BasePanel = Named<QFrame>("BasePanel", FramePanel);
    frameLayout->addWidget(BasePanel);
    auto* v = new QVBoxLayout(BasePanel);

    TtlLabel = Named<QLabel>("TtlLabel", BasePanel);
    v->addWidget(TtlLabel);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const auto& groups = MediaNameGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        const TMediaNameGroup& group = groups[g];
        const std::string boxName = "GroupBox" + std::to_string(g + 1);
        GroupBoxes[g] = Named<QGroupBox>(boxName.c_str(), BasePanel);
        // The label takes the group's caption at every showing, unshown.
        GroupBoxLabels[g] = GroupTitleLabel(GroupBoxes[g]);
        auto* gv = new QVBoxLayout(GroupBoxes[g]);
        auto* grid = new QGridLayout;
        gv->addLayout(grid);
        for (int i = 0; i < group.NameCount; ++i) {
            const int column = i / group.Rows;
            const int row = i % group.Rows;
            const int labelNo = kLabelNumbers[g].Base + column * kLabelNumbers[g].ColumnStep + row;
            auto* label = Named<QLabel>(("Label" + std::to_string(labelNo)).c_str(), GroupBoxes[g]);
            label->setText(QString("%1 :").arg(i + 1));
            auto* edit = Named<QLineEdit>((group.EditPrefix + std::to_string(i + 1)).c_str(), GroupBoxes[g]);
            edit->setFont(fixed);
            edit->setAttribute(Qt::WA_InputMethodEnabled, false);
            edit->setMaxLength(group.DesignLength);
            edit->setProperty("Tag", 0);
            edit->installEventFilter(this);
            // Printable ASCII but "\\" and "~", however a name comes in.
            new TFieldValidator(edit, NameTextAllowed);
            grid->addWidget(label, row, column * 2);
            grid->addWidget(edit, row, column * 2 + 1);
            // Read by its number, as the box shows it, where every name was
            // read alike by the box's title.
            TAccessibleControl::SetCaption(edit, label);
        }
        v->addWidget(GroupBoxes[g]);
    }
    // The fields in index order, looked up by their names.
    int index = 0;
    for (const TMediaNameGroup& group : groups)
        for (int n = 1; n <= group.NameCount; ++n)
            NameEdits[static_cast<size_t>(index++)] =
                findChild<QLineEdit*>(QString::fromStdString(group.EditPrefix + std::to_string(n)));

    Memo2 = Named<QPlainTextEdit>("Memo2", BasePanel);
    MakeReadOnlyMemo(Memo2);
    // A help to read and copy from, whole in view: a click gives it the
    // focus, and Tab passes it by.
    Memo2->setFocusPolicy(Qt::ClickFocus);
    TScreenReaderStop::Make(Memo2);
    Memo2->setFixedHeight(kMemoHeight);
    v->addWidget(Memo2);

    auto* buttons = new QHBoxLayout;
    GetPrmButton = Named<QPushButton>("GetPrmButton", BasePanel);
    UpdateButton = Named<QPushButton>("UpdateButton", BasePanel);
    DefaultButton = Named<QPushButton>("DefaultButton", BasePanel);
    EntryButton = Named<QPushButton>("EntryButton", BasePanel);
    EntryButton->setVisible(false);
    CancelButton = Named<QPushButton>("CancelButton", BasePanel);
    for (QPushButton* b : {GetPrmButton, UpdateButton, DefaultButton, CancelButton})
        buttons->addWidget(b);
    // No default: Enter in a name does what it does in the field, nothing,
    // so that it neither drops the names typed (Cancel), nor reads them again
    // over them (Receive), nor writes them (Update). A focused button takes
    // Enter as Space.
    for (QPushButton* b : {GetPrmButton, UpdateButton, DefaultButton, EntryButton, CancelButton})
        b->setAutoDefault(false);
    TEnterPress::Install(BasePanel);
    v->addLayout(buttons);
    connect(GetPrmButton, &QPushButton::clicked, this, [this] { GetPrmButtonClick(); });
    connect(UpdateButton, &QPushButton::clicked, this, [this] { UpdateButtonClick(); });
    connect(DefaultButton, &QPushButton::clicked, this, [this] { DefaultButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });

    BottomLinePanel = Named<QFrame>("BottomLinePanel", this);
    BottomLinePanel->setFixedHeight(6);
    BottomLinePanel->setAutoFillBackground(true);
    outer->addWidget(BottomLinePanel);

    SetMediaTypeEditDlgTexts();
}

void TMediaTypeEditDlg::SetMediaTypeEditDlgTexts()
{
    ApplyTextRows(this, MediaTypeEditDlgTexts);
}

int TMediaTypeEditDlg::Tag(const QLineEdit* edit)
{
    return edit->property("Tag").toInt();
}

QColor TMediaTypeEditDlg::FieldColour(const QLineEdit* edit)
{
    return edit->palette().color(QPalette::Active, QPalette::Base);
}

const TMediaNameGroup* TMediaTypeEditDlg::Group() const
{
    return FindMediaNameGroup(ModelNameCount);
}

QLineEdit* TMediaTypeEditDlg::Field(int i) const
{
    return NameEdits[static_cast<size_t>(Group()->FirstEdit + i)];
}

int TMediaTypeEditDlg::Kind() const
{
    return host_.CurrentModel().UserTypeFlag;
}

uint16_t TMediaTypeEditDlg::FirstNameId() const
{
    return FirstNameRecordId(static_cast<uint16_t>(FirstRecordId), RotaryFlag);
}

// ---------------------------------------------------------------- showing and closing

void TMediaTypeEditDlg::showEvent(QShowEvent* event)
{
    if (closed_) {
        closed_ = false;
        FormShow();
    }
    TWykDialog::showEvent(event);
}

void TMediaTypeEditDlg::FormShow()
{
    for (QLineEdit* e : NameEdits) {
        e->clear();
        SetFieldColour(e, kFieldWhite);
        e->setProperty("Tag", 0);
        e->setProperty("Received", QVariant());
    }
    const TModelData& model = host_.CurrentModel();
    FirstRecordId = model.MediaRecordNumber;
    ModelNameCount = model.MediaNameCount;
    const TMediaNameGroup* group = Group();
    NameCount = group ? ModelNameCount : 0;
    for (size_t g = 0; g < GroupBoxes.size(); ++g)
        GroupBoxes[g]->setVisible(group && MediaNameGroups()[g].NameCount == ModelNameCount);
    setWindowTitle(host_.OpenerCaption());

    const TMediaNameTexts& texts = MediaNameTexts(Kind());
    TtlLabel->setText(Text(texts.Title));
    QStringList lines;
    for (int line = 0; line < 5; ++line)
        lines << Text(texts.FirstMemoLine + line);
    // The help opens at its first line and grows past its designed height
    // where the language's rows need it (the dialog's width holds each line).
    Memo2->setPlainText(lines.join('\n'));
    Memo2->setFixedHeight(std::max(kMemoHeight, MemoTextHeight(Memo2)));
    for (size_t g = 0; g < GroupBoxes.size(); ++g) {
        GroupBoxes[g]->setTitle(Text(texts.GroupTitle));
        GroupBoxLabels[g]->setText(Text(texts.GroupTitle));
    }
    SetEditEnabled(true);
    UpdateButton->setEnabled(false);
    DefaultButton->setEnabled(false);
    // A model without a layout of its names can only be closed.
    GetPrmButton->setEnabled(group != nullptr);
    adjustSize();
    CentreOnOwner();

    const QColor colour = host_.ModelColour();
    TtlLabel->setStyleSheet(QString("color: %1;").arg(colour.name()));
    BottomLinePanel->setStyleSheet(PanelCss(colour));
}

void TMediaTypeEditDlg::FormClosing(int /*result*/)
{
    FormClose();
}

void TMediaTypeEditDlg::FormClose()
{
    closed_ = true;
    host_.ClearWorkParamSet();
}

void TMediaTypeEditDlg::CancelButtonClick()
{
    host_.ClearWorkParamSet();
    reject();
}

// ---------------------------------------------------------------- fields

void TMediaTypeEditDlg::SetEditEnabled(bool enabled)
{
    Memo2->setEnabled(enabled);
    if (const TMediaNameGroup* group = Group())
        for (int i = 0; i < group->NameCount; ++i) {
            QLineEdit* e = Field(i);
            SetFieldColour(e, enabled ? kFieldWhite : kFieldDisabled);
            e->setEnabled(enabled);
        }
    for (QPushButton* b : {DefaultButton, GetPrmButton, UpdateButton, CancelButton})
        b->setEnabled(enabled);
}

bool TMediaTypeEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste))
            return true;
        const QString text = TypedText(key);
        if (text.size() == 1 && !Edit1KeyPress(edit, text.at(0).unicode()))
            return true;
    } else if (edit && event->type() == QEvent::FocusOut) {
        Edit1Exit(edit);
    }
    return TWykDialog::eventFilter(watched, event);
}

bool TMediaTypeEditDlg::Edit1KeyPress(QLineEdit* edit, char32_t c)
{
    switch (NameKeyAction(c)) {
    case TNameKey::Discard:
        return false;
    case TNameKey::PassOn:
        return true;
    case TNameKey::Overtype:
        break;
    }
    if (!edit->hasSelectedText() && edit->cursorPosition() < edit->text().size())
        edit->setSelection(edit->cursorPosition(), 1);
    SetFieldColour(edit, kFieldWhite);
    edit->setProperty("Tag", 1);
    return true;
}

namespace MediaTypeEditDlg {

// A name as the printer sent it: it goes back byte for byte, whatever it
// holds.
bool AsReceived(const QLineEdit* edit)
{
    const QVariant received = edit->property("Received");
    return received.isValid() && edit->text() == received.toString();
}

// A name the user typed (or chose): not as the printer sent it, nor only
// padded with spaces as leaving the field pads it. Only such a name must
// keep the field's rule.
bool Typed(const QLineEdit* edit)
{
    const QVariant received = edit->property("Received");
    if (!received.isValid())
        return true;
    const QByteArray bytes = received.toString().toLatin1();
    const std::string padded = PadName(bytes.toStdString(), edit->maxLength());
    return edit->text() != received.toString() &&
           edit->text() != QString::fromLatin1(padded.data(), static_cast<qsizetype>(padded.size()));
}

}  // namespace MediaTypeEditDlg

void TMediaTypeEditDlg::Edit1Exit(QLineEdit* edit)
{
    const std::string padded = PadName(edit->text().toLatin1().toStdString(), edit->maxLength());
    if (padded.size() != static_cast<size_t>(edit->text().size()))
        edit->setText(QString::fromLatin1(padded.data(), static_cast<qsizetype>(padded.size())));
}

void TMediaTypeEditDlg::DefaultButtonClick()
{
    const TMediaNameGroup* group = Group();
    if (!group)
        return;
    const TMediaNameTexts& texts = MediaNameTexts(Kind());
    if (Box(texts.DefaultText, texts.DefaultCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    for (int i = 0; i < NameCount; ++i) {
        QLineEdit* e = Field(i);
        e->setText(QString::fromStdString(DefaultName(*group, i)));
        SetFieldColour(e, kFieldWhite);
        e->setProperty("Tag", 1);
    }
}

bool TMediaTypeEditDlg::ShowReceivedNames()
{
    TZUFParamData& set = host_.WorkParamSet();
    const uint16_t first = FirstNameId();
    for (int i = 0; i < NameCount; ++i) {
        auto it = set.FindRecord(static_cast<uint16_t>(first + i));
        if (it == set.Records.end())
            continue;
        std::string name;
        RecordDataToName(it->Data, name);
        QLineEdit* e = Field(i);
        e->setMaxLength(it->Data.empty() ? 0 : static_cast<int>(it->Data.size()) - 1);
        const QString received = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        e->setText(received);
        e->setProperty("Received", received);
    }
    return true;
}

// ---------------------------------------------------------------- reading

void TMediaTypeEditDlg::ReadFailure(TProcessNotice& notice, int textId)
{
    Box(textId, TTL_COMM_ERROR, MB_OK | MB_ICONERROR);
    ReadFailureEnding(notice);
}

void TMediaTypeEditDlg::ReadFailureEnding(TProcessNotice& notice)
{
    notice.End();
    SetEditEnabled(true);
    GetPrmButton->setEnabled(true);
    CancelButton->setEnabled(true);
    UpdateButton->setEnabled(false);
    host_.ClearWorkParamSet();
}

// Reads record 0x7562; true when its first data byte allows the names. A
// failed, refused or short read and a zero byte have shown their box.
bool TMediaTypeEditDlg::ReadLanguageFlag(int captionId)
{
    const TMediaNameTexts& texts = MediaNameTexts(Kind());
    std::vector<uint8_t>& buffer = host_.ReceiveBuffer();
    buffer.clear();
    if (host_.TransferRecord(kLanguageFlagRecord, CJ_LAN_DATA_GET) != TR_DONE || buffer.size() < 7) {
        Box(texts.ReadFailed, TTL_COMM_ERROR, MB_OK | MB_ICONERROR);
        return false;
    }
    if (buffer[6] == 0) {
        Box(MSGBOX_SELECT_LANG_CONF, captionId, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void TMediaTypeEditDlg::GetPrmButtonClick()
{
    if (running_ || !Group())
        return;
    THandlerHold hold(running_, {GetPrmButton, UpdateButton, DefaultButton, CancelButton}, this);

    const TMediaNameTexts& texts = MediaNameTexts(Kind());
    RotaryFlag = 0;
    if (Box(MEDIT_SEQ_START_CONF, texts.ReadCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (host_.RequireOpeMode("PR") == 1 || host_.CheckPrinterModel() == 1 || host_.CheckPrinterSerial() == 1)
        return;

    hold.Drop();
    host_.ClearWorkParamSet();
    for (QLineEdit* e : NameEdits)
        e->clear();
    SetEditEnabled(false);
    TProcessNotice notice(host_, PROCESS_DOWNLOAD);
    host_.SetTransferErrorBox(true);
    RecordId = static_cast<uint16_t>(FirstRecordId);

    if (ModelNameCount == 16) {
        if (!ReadLanguageFlag(texts.ReadCaption)) {
            ReadFailureEnding(notice);
            return;
        }
        host_.ClearWorkParamSet();
    }
    if (ReadsRotaryFlag(ModelNameCount, host_.CurrentModel().ModelNumber)) {
        TZUFParamData& set = host_.WorkParamSet();
        if (host_.TransferRecord(kRotaryFlagRecord, CJ_LAN_WORK_PARAM_GET) == TR_DONE && set.ParsePidReply(false) == 0 &&
            !set.Records.empty() && !set.Records.front().Data.empty() && set.Records.front().Data[0] == 1) {
            RecordId = static_cast<uint16_t>(RecordId + 10);
            RotaryFlag = 1;
            const QString title = Text(UEDIT_GBOX_TITLE_CAP) + Text(GP_ROTARY_CAP);
            GroupBoxes[3]->setTitle(title);
            GroupBoxLabels[3]->setText(title);
        }
        host_.ClearWorkParamSet();
    }

    std::vector<uint8_t> replies;
    const QColor modelColour = host_.ModelColour();
    for (int i = 0; i < NameCount; ++i) {
        TZUFParamData& set = host_.WorkParamSet();
        set.Image.clear();
        const int result = host_.TransferRecord(RecordId, CJ_LAN_WORK_PARAM_GET);
        if (result != TR_DONE && result != TR_REFUSED) {
            ReadFailure(notice, texts.ReadFailed);
            return;
        }
        // A name the printer refused leaves its field empty.
        if (result == TR_DONE) {
            SetFieldColour(Field(i), modelColour);
            replies.insert(replies.end(), set.Image.begin(), set.Image.end());
        }
        set.Image.clear();
        RecordId = static_cast<uint16_t>(RecordId + 1);
    }
    notice.End();
    SetEditEnabled(true);

    TZUFParamData& set = host_.WorkParamSet();
    set.Image = replies;
    ReceivedImage = replies;
    if (set.ParsePidReply(true) != 0) {
        host_.ClearWorkParamSet();
        UpdateButton->setEnabled(false);
        return;
    }
    ShowReceivedNames();
    UpdateButton->setEnabled(true);
    DefaultButton->setEnabled(true);
    host_.Pause(kDonePauseMs);
    Box(texts.ReadDone, texts.ReadCaption, MB_OK | MB_ICONINFORMATION);
}

// ---------------------------------------------------------------- update

void TMediaTypeEditDlg::UpdateFailureEnding(TProcessNotice& notice)
{
    notice.End();
    SetEditEnabled(true);
    GetPrmButton->setEnabled(true);
    CancelButton->setEnabled(true);
    UpdateButton->setEnabled(false);
}

// Puts the names of the fields into their records of parameter set 2. False
// after a box when a name is longer than its record holds.
bool TMediaTypeEditDlg::NamesHeld()
{
    for (int i = 0; i < NameCount; ++i) {
        if (MediaTypeEditDlg::Typed(Field(i)) && !TFieldValidator::Holds(Field(i))) {
            Box(MSGBOX_MTYPE_NAME_CHR_ERR, MediaNameTexts(Kind()).SendCaption, MB_OK | MB_ICONERROR);
            Field(i)->setFocus();
            Field(i)->selectAll();
            return false;
        }
    }
    return true;
}

bool TMediaTypeEditDlg::ApplyNamesToRecords()
{
    TZUFParamData& set = host_.WorkParamSet();
    const uint16_t first = FirstNameId();
    for (int i = 0; i < NameCount; ++i) {
        auto it = set.FindRecord(static_cast<uint16_t>(first + i));
        if (it == set.Records.end() || MediaTypeEditDlg::AsReceived(Field(i)))
            continue;
        const QByteArray name = Field(i)->text().toLatin1();
        if (!NameToRecordData(name.toStdString(), it->Data)) {
            Box(MSGBOX_PARAM_AREA_OVER, TTL_PRM_SIZE_ERROR, MB_OK | MB_ICONERROR);
            Field(i)->setFocus();
            Field(i)->selectAll();
            return false;
        }
    }
    return true;
}

void TMediaTypeEditDlg::UpdateButtonClick()
{
    if (running_ || !Group() || !NamesHeld())
        return;
    THandlerHold hold(running_, {GetPrmButton, UpdateButton, DefaultButton, CancelButton}, this);

    const TMediaNameTexts& texts = MediaNameTexts(Kind());
    LanguageName = host_.LanguageName();
    if (Box(MEDIT_SEQ_START_CONF, texts.SendCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (host_.RequireOpeMode("PR") == 1 || host_.CheckPrinterModel() == 1)
        return;
    host_.SetTransferErrorBox(true);
    if (ModelNameCount == 16 && !ReadLanguageFlag(texts.ReadCaption))
        return;
    if (!ApplyNamesToRecords())
        return;
    if (!host_.WorkParamSet().BuildPidImage()) {
        hold.Release();
        host_.ClearWorkParamSet();
        UpdateButton->setEnabled(false);
        return;
    }
    hold.Drop();
    SetEditEnabled(false);
    TProcessNotice notice(host_, PROCESS_UPLOAD);
    WriteNames(notice);
}

void TMediaTypeEditDlg::WriteNames(TProcessNotice& notice)
{
    const TMediaNameTexts& texts = MediaNameTexts(Kind());
    TZUFParamData& set = host_.WorkParamSet();
    const std::vector<uint8_t> built = set.Image;
    const QColor modelColour = host_.ModelColour();
    TWriteSessionCounter session;
    RecordId = FirstNameId();
    for (int k = 0; k < NameCount; ++k, RecordId = static_cast<uint16_t>(RecordId + 1)) {
        if (session.CheckDue() && host_.OpenWriteSession()) {
            Box(MSGBOX_PACK_COMM_ERR, TTL_PACK_COMM_ERROR, MB_OK | MB_ICONERROR);
            UpdateFailureEnding(notice);
            return;
        }
        const std::vector<uint8_t> unit = FindPidUnit(built, RecordId);
        auto record = set.FindRecord(RecordId);
        if (unit.empty() || record == set.Records.end() || !UnitChanged(unit, FindPidUnit(ReceivedImage, RecordId)))
            continue;
        const std::vector<uint8_t> written = record->Data;
        set.Image = unit;
        if (host_.TransferRecord(RecordId, CJ_LAN_WORK_PARAM_PUT) != TR_DONE) {
            Box(texts.SendFailed, TTL_COMM_ERROR, MB_OK | MB_ICONERROR);
            UpdateFailureEnding(notice);
            return;
        }
        set.Image.clear();
        if (host_.TransferRecord(RecordId, CJ_LAN_WORK_PARAM_GET) != TR_DONE) {
            Box(texts.ReadFailed, TTL_COMM_ERROR, MB_OK | MB_ICONERROR);
            UpdateFailureEnding(notice);
            return;
        }
        const TReadBackVerdict verdict = CheckReadBack(Kind(), LanguageName, k + 1, RecordId, written, set.Image);
        if (verdict.Format != 0) {
            ShowMessageBox(FormatText(GetMessageText(verdict.Format), verdict.Args), GetMessageText(verdict.Caption),
                           MB_OK | MB_ICONERROR);
            UpdateFailureEnding(notice);
            return;
        }
        SetFieldColour(Field(k), modelColour);
        session.Written();
    }
    notice.End();
    SetEditEnabled(true);
    host_.Pause(kDonePauseMs);
    Box(texts.SendDone, texts.SendCaption, MB_OK | MB_ICONINFORMATION);
    UpdateButton->setEnabled(false);
    DefaultButton->setEnabled(false);
}
