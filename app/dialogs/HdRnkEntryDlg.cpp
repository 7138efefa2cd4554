#include "dialogs/HdRnkEntryDlg.h"

#include "common/AccessibleControl.h"
#include "common/ByteConv.h"
#include "common/MemoText.h"
#include "common/Panel.h"
#include "common/ScreenReaderStop.h"
#include "common/TextTable.h"
#include "dialogs/HdRnkInputDlg.h"
#include "dialogs/HeadRankDialogHost.h"
#include "dialogs/RankKeyFilter.h"
#include "functions/FunctionMessages.h"
#include "functions/HeadRankEntry.h"
#include "headrank/HeadRankMessages.h"
#include "headrank/RankEntryText.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "monitors/MonitorControls.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The client area and the part of it the dialog shows; the visible width
// leaves the note beside the rows room for its lines to wrap with no word or
// two left alone on a row, in every language.
constexpr int kClientWidth = 680;
constexpr int kVisibleWidth = 580;
constexpr int kFirstRowTop = 60;
constexpr int kRowStep = 40;
constexpr int kScanDone = 35;
const QColor kReceivedFont(0x80, 0x80, 0x80);
const QColor kEditedFont(0x30, 0x30, 0x30);
const QColor kDisabledRow(0xF0, 0xF0, 0xF0);
const QColor kDimmed(0x70, 0x70, 0x70);
constexpr qreal kDimmedOpacity = 64.0 / 255.0;

void SetRowColours(QLineEdit* edit, const QColor& font, const QColor& base)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, font);
    p.setColor(QPalette::Base, base);
    edit->setPalette(p);
}

QColor WindowColour()
{
    return QPalette().color(QPalette::Base);
}

}  // namespace

THdRnkEntryDlg::THdRnkEntryDlg(TDialogOwner* owner, THeadRankDialogHost& host)
    : TWykDialog("HdRnkEntryDlg", owner, true), host_(host)
{
    TtlLabel = new QLabel(this);
    TtlLabel->setObjectName("TtlLabel");
    TtlLabel->setGeometry(16, 8, 400, 24);
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(10, 36, 380, 106);
    // The model caption is the group's own title, drawn in the model colour.
    // The label takes the same caption at every showing but is not shown:
    // laid over the title it would draw the caption a second time, a few
    // pixels off.
    HRE_GB_ModelLabel = new QLabel(GroupBox2);
    HRE_GB_ModelLabel->setObjectName("HRE_GB_ModelLabel");
    HRE_GB_ModelLabel->setGeometry(10, 0, 360, 18);
    HRE_GB_ModelLabel->hide();
    auto* scanPanel = new QWidget(GroupBox2);
    scanPanel->setObjectName("ScanTimeSetPanel");
    scanPanel->setGeometry(10, 22, 360, 32);
    auto* label2 = new QLabel(scanPanel);
    label2->setObjectName("Label2");
    label2->setGeometry(0, 4, 150, 24);
    ComboBox1 = new QComboBox(scanPanel);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({"5", "10", "15", "20", "25", "30"});
    ComboBox1->setGeometry(160, 4, 60, 24);
    auto* label1 = new QLabel(scanPanel);
    label1->setObjectName("Label1");
    label1->setGeometry(226, 4, 60, 24);
    TAccessibleControl::SetCaption(ComboBox1, label2);
    auto* keyFilter = new TRankKeyFilter(this);
    for (int n = 1; n <= kRows; ++n) {
        auto* panel = new QWidget(GroupBox2);
        panel->setObjectName(QString("Panel%1").arg(n));
        auto* label = new QLabel(panel);
        label->setObjectName(QString("Rank_%1Label").arg(n));
        label->setGeometry(0, 8, 70, 24);
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QString("Edit%1").arg(n));
        edit->setGeometry(72, 8, 250, 24);
        TAccessibleControl::SetCaption(edit, label);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        // A rank longer than the row's room shows whole, in a smaller font or
        // elided with its whole text as the tooltip, as a monitor's value;
        // the row draws it itself while it is typed in. Before the row's
        // other filters, so that they see a double-click first.
        KeepValueTextWhole(edit);
        edit->setProperty("Tag", 0);
        keyFilter->Attach(edit);
        edit->installEventFilter(this);
        auto* button = new QPushButton("...", panel);
        button->setObjectName(QString("RnkInput_BitBtn%1").arg(n));
        button->setGeometry(326, 8, 30, 24);
        const size_t i = static_cast<size_t>(n - 1);
        RankPanels[i] = panel;
        RankLabels[i] = label;
        RankEdits[i] = edit;
        RankInputButtons[i] = button;
        connect(button, &QPushButton::clicked, this, [this, n] { RnkInput_BitBtnClick(n - 1); });
    }
    // Panel1 also holds a hidden edit with the rows' key filter.
    ProductDateEdit1 = new QLineEdit(RankPanels[0]);
    ProductDateEdit1->setObjectName("ProductDateEdit1");
    keyFilter->Attach(ProductDateEdit1);
    ProductDateEdit1->hide();
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    MakeReadOnlyMemo(Memo2);
    Memo2->setFocusPolicy(Qt::ClickFocus);
    TScreenReaderStop::Make(Memo2);
    // Beyond the visible width: the digit count, the notes and one read-only
    // edit per row, none of them in the tab order.
    RankFigTtlLabel = new QLabel(this);
    RankFigTtlLabel->setObjectName("RankFigTtlLabel");
    RankFigTtlLabel->setGeometry(kVisibleWidth + 10, 8, 60, 24);
    RankFigLabel = new QLabel(this);
    RankFigLabel->setObjectName("RankFigLabel");
    RankFigLabel->setGeometry(kVisibleWidth + 70, 8, 40, 24);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(kVisibleWidth + 10, 36, kClientWidth - kVisibleWidth - 20, 60);
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName("Memo1");
    MakeReadOnlyMemo(Memo1);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    TScreenReaderStop::Make(Memo1);
    Memo1->setGeometry(4, 18, GroupBox1->width() - 8, 38);
    for (int n = 1; n <= kRows; ++n) {
        auto* full = new QLineEdit(this);
        full->setObjectName(QString("RankFullEdit%1").arg(n));
        full->setReadOnly(true);
        full->setFocusPolicy(Qt::ClickFocus);
        full->setGeometry(kVisibleWidth + 10, 100 + kRowStep * (n - 1), kClientWidth - kVisibleWidth - 20, 24);
        RankFullEdits[static_cast<size_t>(n - 1)] = full;
    }
    EntryButton = new QPushButton(this);
    EntryButton->setObjectName("EntryButton");
    // Enter from the scan time or a row registers, not a row's "...".
    EntryButton->setDefault(true);
    UndoButton = new QPushButton(this);
    UndoButton->setObjectName("UndoButton");
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName("CancelButton");
    BottomLinePanel = new TPanel("BottomLinePanel", this);
    connect(EntryButton, &QPushButton::clicked, this, [this] { EntryButtonClick(); });
    connect(UndoButton, &QPushButton::clicked, this, [this] { UndoButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    inputDlg_ = new THdRnkInputDlg(owner, this, BottomLinePanel);
    SetHdRnkEntryDlgTexts(this);
}

THdRnkEntryDlg::~THdRnkEntryDlg() = default;

void SetHdRnkEntryDlgTexts(THdRnkEntryDlg* dlg)
{
    ApplyTextRows(dlg, {{"", 741, FontCharset},
                        {"TtlLabel", 742, FontCharset},
                        {"GroupBox1", 759, FontCharset},
                        {"Label2", 759, FontCharset},
                        {"Label1", 760, FontCharset},
                        {"RankFigTtlLabel", 761, FontCharset},
                        {"EntryButton", 770, FontCharset},
                        {"CancelButton", 771, FontCharset},
                        {"UndoButton", 772, FontCharset}});
    QStringList lines;
    for (int id = HDRNK_MEMO2_FIRST_LINE; id <= HDRNK_MEMO2_LAST_LINE; ++id)
        lines << MessageQText(id);
    if (auto* memo = dlg->findChild<QPlainTextEdit*>("Memo2"))
        memo->setPlainText(lines.join('\n'));
    if (auto* memo = dlg->findChild<QPlainTextEdit*>("Memo1"))
        memo->setPlainText(MessageQText(HDRNK_MEMO1_LINE1_CAP));
}

void THdRnkEntryDlg::SetRowReceived(int row, const std::string& text)
{
    QLineEdit* edit = RankEdits[static_cast<size_t>(row)];
    edit->setText(QString::fromStdString(text));
    edit->setProperty("Tag", 0);
    SetRowColours(edit, kReceivedFont, WindowColour());
}

void THdRnkEntryDlg::SetRowEdited(int row, const std::string& text)
{
    QLineEdit* edit = RankEdits[static_cast<size_t>(row)];
    edit->setText(QString::fromStdString(text));
    edit->setProperty("Tag", 1);
    SetRowColours(edit, kEditedFont, WindowColour());
}

void THdRnkEntryDlg::showEvent(QShowEvent* event)
{
    TFunctionContext& ctx = host_.Functions();
    const TModelData& data = ctx.Settings().CurrentModel;
    const THeadRankModel model = THeadRankModel::From(data);
    Memo2->clear();
    Memo2->appendPlainText(MessageQText(HDRNK_MEMO_FORFACTPEY_CAP));
    // The communication dialog shows its count-down and no abort button
    // while this dialog is open (the scan cannot be aborted).
    host_.ShowScanCountdown(true);
    ComboBox1->setCurrentIndex(ScanTimeIndex);
    const QString caption = QString::fromStdString(
        FormatText(" %s (%s : %s) ", {ctx.Settings().FileName, GetMessageText(HDRNK_LABEL_RANK_SIZE), data.HeadRankSize}));
    GroupBox2->setTitle(caption);
    HRE_GB_ModelLabel->setText(caption);
    if (ctx.DigitSelectFlag)
        RankFigLabel->setText(QString::number(ctx.ChosenDigitCount));
    for (int i = 0; i < kRows; ++i) {
        QLineEdit* edit = RankEdits[static_cast<size_t>(i)];
        edit->clear();
        edit->setEnabled(model.Shown(i));
        SetRowColours(edit, kEditedFont, model.Shown(i) ? WindowColour() : kDisabledRow);
        RankFullEdits[static_cast<size_t>(i)]->clear();
        ReceivedRanks[static_cast<size_t>(i)].clear();
        RankPanels[static_cast<size_t>(i)]->hide();
    }
    const TParamRecordList& records = ctx.Svc.ParamSet2.Records;
    int shown = 0;
    bool stopped = false;
    for (int i = 0; i < kRows && !stopped; ++i) {
        if (!model.Shown(i))
            continue;
        RankLabels[static_cast<size_t>(i)]->setText(MessageQText(HDRNK_LABEL_RANK_SIZE + 1 + shown));
        QWidget* panel = RankPanels[static_cast<size_t>(i)];
        panel->setGeometry(10, kFirstRowTop + kRowStep * shown, 360, kRowStep);
        panel->show();
        ++shown;
        auto it = std::find_if(records.begin(), records.end(),
                               [&](const TParamRecord& r) { return r.ID == model.BaseId + i; });
        if (it != records.end()) {
            std::string text;
            if (!BytesToText(text, it->Data)) {
                stopped = true;
                break;
            }
            text = TextUpToNul(text);
            ReceivedRanks[static_cast<size_t>(i)] = text;
            SetRowReceived(i, text);
        } else if (!records.empty()) {
            ShowMessageBox(GetMessageText(MSGBOX_HRNKENT_NOT_FOUND_PARAM), GetMessageText(TTL_HRNKENT_PARAM_NOT_CONF),
                           MB_OK | MB_ICONWARNING);
        }
    }
    TAccessibleControl::NameByCaptions(this);  // the rows' captions are the model's
    if (!stopped) {
        GroupBox2->setFixedHeight(kRowStep * shown + 66);
        // The note beside the rows, as high as they are or as its rows need
        // in its font, which wrap as evenly as they come.
        const QSize note = MemoWrappedSize(Memo2, kVisibleWidth - 410);
        Memo2->setGeometry(400, 36, note.width(), std::max(GroupBox2->height(), note.height()));
        const int groupBottom = std::max(GroupBox2->geometry().bottom(), Memo2->geometry().bottom()) + 1;
        EntryButton->setGeometry(kVisibleWidth - 300, groupBottom + 20, 90, 30);
        UndoButton->setGeometry(kVisibleWidth - 200, groupBottom + 20, 90, 30);
        CancelButton->setGeometry(kVisibleWidth - 100, groupBottom + 20, 90, 30);
        BottomLinePanel->setGeometry(0, groupBottom + 79, kClientWidth, 6);
        setFixedSize(kVisibleWidth, groupBottom + 85);
        CentreOnOwner();
        const QColor colour = host_.ModelColour();
        SetFontColour(TtlLabel, colour);
        SetFontColour(GroupBox2, colour);
        BottomLinePanel->SetColour(colour);
    }
    // The dialog opens on its first input, the scan time: a rank row taking
    // the focus would start a new entry and clear what was received.
    ComboBox1->setFocus();
    TWykDialog::showEvent(event);
}

void THdRnkEntryDlg::hideEvent(QHideEvent* event)
{
    host_.ShowScanCountdown(false);
    TWykDialog::hideEvent(event);
}

bool THdRnkEntryDlg::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < kRows; ++i) {
        if (watched != RankEdits[static_cast<size_t>(i)])
            continue;
        if (event->type() == QEvent::FocusIn)
            HeadRankEditEnter(i);
        else if (event->type() == QEvent::MouseButtonDblClick) {
            HdRnkEditDblClick(i);
            return true;
        }
    }
    return TWykDialog::eventFilter(watched, event);
}

void THdRnkEntryDlg::HeadRankEditEnter(int row)
{
    QLineEdit* edit = RankEdits[static_cast<size_t>(row)];
    if (edit->property("Tag").toInt() != 0)
        return;
    SetRowEdited(row, {});
}

void THdRnkEntryDlg::HdRnkEditDblClick(int row)
{
    TFunctionContext& ctx = host_.Functions();
    const THeadRankModel model = THeadRankModel::From(ctx.Settings().CurrentModel);
    BottomLinePanel->SetColour(kDimmed);
    setWindowOpacity(kDimmedOpacity);
    const int seconds = ComboBox1->currentText().toInt();
    const int state = host_.RunQrScan(seconds * 1000, model.RankCodeType, RankLength, ScanData);
    BottomLinePanel->SetColour(host_.ModelColour());
    setWindowOpacity(1.0);
    if (state != kScanDone)
        return;
    std::string text;
    const int refused = ScanToRankText(ScanData, model.RankCodeType, RankLength, model.ModelNumber, text);
    if (refused != 0) {
        const int caption =
            refused == MSGBOX_HRNKENT_SCAN_ERROR_WORD ? TTL_HRNKENT_DATA_ANLZ_ERROR : TTL_HRNKENT_DATA_SCAN_ERROR;
        ShowMessageBox(GetMessageText(refused), GetMessageText(caption), MB_OK | MB_ICONERROR);
        return;
    }
    HandOverRank = text;
    QLineEdit* edit = RankEdits[static_cast<size_t>(row)];
    edit->setText(QString::fromStdString(text));
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, WindowColour());
    edit->setPalette(p);
}

void THdRnkEntryDlg::RnkInput_BitBtnClick(int row)
{
    QLineEdit* edit = RankEdits[static_cast<size_t>(row)];
    HandOverRank = edit->property("Tag").toInt() == 1 ? edit->text().toStdString() : std::string();
    inputDlg_->setWindowTitle(QString::fromStdString(
        FormatText(GetMessageText(HRKINPT_TITLE_CAP), {RankLabels[static_cast<size_t>(row)]->text().toStdString()})));
    inputDlg_->HandOverRank = HandOverRank;
    inputDlg_->RankLength = RankLength;
    inputDlg_->exec();
    HandOverRank = inputDlg_->HandOverRank;
    if (!HandOverRank.empty())
        SetRowEdited(row, HandOverRank);
}

void THdRnkEntryDlg::UndoButtonClick()
{
    if (ShowMessageBox(GetMessageText(MSGBOX_HRNKENT_RANK_UNDO_CONF), GetMessageText(MAIN_BUTTON_HDRNK_ETRY_CAP),
                       MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
        for (int i = 0; i < kRows; ++i)
            if (!ReceivedRanks[static_cast<size_t>(i)].empty())
                SetRowReceived(i, ReceivedRanks[static_cast<size_t>(i)]);
    }
    Memo2->setFocus();
}

void THdRnkEntryDlg::CancelButtonClick()
{
    ScanTimeIndex = ComboBox1->currentIndex();
    reject();
}

std::vector<std::string> THdRnkEntryDlg::RowTexts() const
{
    std::vector<std::string> texts;
    for (QLineEdit* edit : RankEdits)
        texts.push_back(edit->text().toStdString());
    return texts;
}

void THdRnkEntryDlg::EntryButtonClick()
{
    THeadRankRows rows;
    for (int i = 0; i < kRows; ++i) {
        rows.Texts[static_cast<size_t>(i)] = RankEdits[static_cast<size_t>(i)]->text().toStdString();
        rows.Received[static_cast<size_t>(i)] = ReceivedRanks[static_cast<size_t>(i)];
    }
    if (!RegisterRankRows(host_.Functions(), rows, RankLength, RankCodeType))
        return;
    ScanTimeIndex = ComboBox1->currentIndex();
    accept();
}
