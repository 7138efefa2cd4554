#include "wizard/BoardRepWizardDlg.h"

#include "common/CaptionRoom.h"
#include "common/AccessibleControl.h"
#include "common/GroupTitleLabel.h"
#include "common/SerialPartNames.h"
#include "common/SerialEditFilter.h"
#include "common/TextTable.h"
#include "dialogs/WykDialog.h"
#include "settings/ZufIniFile.h"
#include "wizard/BoardRepWizardHost.h"
#include "functions/FunctionMessages.h"
#include "wizard/BoardRepWizardMessages.h"
#include "ui/WorkScope.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>
#include <string>

namespace BoardRepWizardDlg {

constexpr int kClientWidth = 910;
constexpr int kClientHeight = 570;
constexpr int kRestartBarEnd = 6000;
const QColor kIndexCurrent(0x20, 0x20, 0x20);
const QColor kIndexEarlier(0x60, 0x60, 0x60);
const QColor kIndexUnused(0xFF, 0xFF, 0xFF);

const char* const kStatusPanels[3] = {"Printer Model :", "Serial No. :", "Main F/W Ver. :"};

std::string ControlName(const char* code, const char* role)
{
    return std::string("TS_") + code + "_" + role;
}

QString ControlQName(const char* code, const char* role)
{
    return QString::fromStdString(ControlName(code, role));
}

void SetLabelColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QLabel* NamedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace BoardRepWizardDlg

void SetBoardRepWizardDlgTexts(QWidget* dialog)
{
    using BoardRepWizardDlg::ControlName;
    // Control names live as long as the rows that point at them.
    static const std::deque<std::string> names = [] {
        std::deque<std::string> n;
        for (const TWizardPageDef& def : WizardPageDefs()) {
            n.push_back(ControlName(def.Code, "TitleLabel"));
            n.push_back(ControlName(def.Code, "MsgMemo"));
            n.push_back(ControlName(def.Code, "Memo"));
            n.push_back(ControlName(def.Code, "GroupBox"));
            n.push_back(ControlName(def.Code, "GroupBoxLabel"));
            for (const TWizardButtonDef& b : def.Buttons)
                n.push_back(ControlName(def.Code, b.Role));
        }
        n.push_back(ControlName("BRF", "CancelButton"));
        return n;
    }();
    std::vector<TTextRow> rows = {{"", MAIN_BUTTON_BDREP_WIZ_CAP, FontCharset},
                                  {"TtlLabel", BDREPWZ_LABEL_TTL_STATUS_CAP, FontCharset},
                                  {"TS_STA_OpeMemo", BDREPWZ_MEMO_STA_OPETXT, FontCharset}};
    size_t at = 0;
    auto next = [&] { return names[at++].c_str(); };
    for (const TWizardPageDef& def : WizardPageDefs()) {
        const char* title = next();
        const char* msg = next();
        const char* memo = next();
        const char* box = next();
        const char* boxLabel = next();
        if (def.TitleId)
            rows.push_back({title, def.TitleId, FontCharset});
        if (def.MsgMemoId)
            rows.push_back({msg, def.MsgMemoId, FontCharset});
        if (def.MemoId)
            rows.push_back({memo, def.MemoId, FontCharset});
        if (def.GroupBoxId) {
            rows.push_back({box, def.GroupBoxId, FontCharset});
            rows.push_back({boxLabel, def.GroupBoxId, FontCharset});
        }
        for (const TWizardButtonDef& b : def.Buttons)
            rows.push_back({next(), b.MessageId, FontCharset});
    }
    rows.push_back({next(), BDREPWZ_BUTTON_CANCEL_CAP, FontCharset});
    ApplyTextRows(dialog, rows);
    if (auto* panel = dialog->findChild<QLabel*>("StatusBar1_Panel0"))
        panel->setText(MessageQText(BDREPWZ_STSBAR_FBINFO_TXT));
}

TBoardRepWizardDlg::TBoardRepWizardDlg(TBoardRepWizardHost& host)
    : TGatedDialog(host.OwnerWindow()),
      host_(host),
      steps_(host.Functions(), state_, *this)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName("BoardRepWizardDlg");
    setModal(true);
    using A = TWizardAction;
    actions_[A::Cancel] = [this] { return steps_.Cancel(); };
    actions_[A::StartNext] = [this] { return steps_.StartNext(Clock()); };
    actions_[A::CrashBdRetry] = [this] { return steps_.CrashBdRetry(Clock()); };
    actions_[A::CrashBdCheckNext] = [this] { return steps_.CrashBdCheckNext(); };
    actions_[A::BdCheckComErrNext] = [this] { return steps_.BdCheckComErrNext(); };
    actions_[A::BackupGetPrm] = [this] { return steps_.BackupGetPrm(); };
    actions_[A::BackupNext] = [this] { return steps_.BackupNext(); };
    actions_[A::FinishGetMpi] = [this] {
        RefreshButtons();
        return steps_.FinishGetMpi();
    };
    actions_[A::FinishEnd] = [this] { return steps_.FinishEnd(); };
    actions_[A::ReplaceNext] = [this] { return steps_.ReplaceNext(); };
    actions_[A::RepBdRetry] = [this] { return steps_.RepBdRetry(); };
    actions_[A::FwReinstall] = [this] { return steps_.FwReinstallClick(); };
    actions_[A::FwSkip] = [this] { return steps_.FwSkipClick(); };
    actions_[A::FwBrowse] = [this] { return steps_.FwBrowse(); };
    actions_[A::FwInstallNext] = [this] { return steps_.FwInstallNext(); };
    actions_[A::StkDataSendNext] = [this] { return steps_.StkDataSendNext(Clock()); };
    actions_[A::BackupBrowse] = [this] { return steps_.BackupBrowse(); };
    actions_[A::BackupClear] = [this] { return steps_.BackupClear(); };
    actions_[A::BackupSkip] = [this] { return steps_.BackupSkip(); };
    actions_[A::BackupRestore] = [this] { return steps_.BackupRestore(Clock()); };
    actions_[A::SerialSetNext] = [this] { return steps_.SerialSetNext(Clock()); };
    BuildForm();
    SetBoardRepWizardDlgTexts(this);
    RefreshButtons();
}

TBoardRepWizardDlg::~TBoardRepWizardDlg() = default;

void TBoardRepWizardDlg::BuildForm()
{
    using BoardRepWizardDlg::NamedLabel, BoardRepWizardDlg::kClientHeight, BoardRepWizardDlg::kClientWidth;
    resize(kClientWidth, kClientHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    auto* index = new QWidget(this);
    index->setObjectName("IndexPanel");
    index->setFixedWidth(220);
    index->setAutoFillBackground(true);
    QPalette ip = index->palette();
    ip.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA0));
    index->setPalette(ip);
    auto* indexLayout = new QVBoxLayout(index);
    indexLayout->addWidget(NamedLabel("TtlLabel", index));
    for (size_t i = 0; i < indexLabels_.size(); ++i) {
        if (i > 0) {
            indexArrows_[i - 1] = NamedLabel(QString("TS_NextImage_%1").arg(i), index);
            indexArrows_[i - 1]->setText(QString::fromUtf8("\u25BC"));
            indexArrows_[i - 1]->setAlignment(Qt::AlignHCenter);
            indexLayout->addWidget(indexArrows_[i - 1]);
        }
        indexLabels_[i] = NamedLabel(QString("TS_IndexLabel_%1").arg(i + 1), index);
        indexLayout->addWidget(indexLabels_[i]);
    }
    indexLayout->addStretch(1);
    body->addWidget(index);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("BRW_PageControl");
    for (const TWizardPageDef& def : WizardPageDefs())
        pages_->addWidget(BuildPage(def));
    body->addWidget(pages_, 1);

    auto* bottomLine = new QFrame(this);
    bottomLine->setObjectName("BottomLinePanel");
    bottomLine->setFixedHeight(4);
    bottomLine->setAutoFillBackground(true);
    outer->addWidget(bottomLine);

    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    QFont small = status->font();
    small.setPointSize(8);
    status->setFont(small);
    for (size_t i = 0; i < statusPanels_.size(); ++i) {
        statusPanels_[i] = new QLabel(status);
        statusPanels_[i]->setObjectName(QString("StatusBar1_Panel%1").arg(i));
        status->addWidget(statusPanels_[i], i == 0 ? 0 : 1);
    }
    outer->addWidget(status);
}

QWidget* TBoardRepWizardDlg::BuildPage(const TWizardPageDef& def)
{
    using BoardRepWizardDlg::ControlQName, BoardRepWizardDlg::NamedLabel, BoardRepWizardDlg::SetLabelColour;
    auto* page = new QWidget;
    page->setObjectName(def.Name);
    auto* layout = new QVBoxLayout(page);
    auto* title = NamedLabel(ControlQName(def.Code, "TitleLabel"), page);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    title->setFont(bold);
    layout->addWidget(title);
    if (def.MsgMemoId) {
        auto* msg = NamedLabel(ControlQName(def.Code, "MsgMemo"), page);
        SetLabelColour(msg, QColor(0xC0, 0x00, 0x00));
        layout->addWidget(msg);
    }
    layout->addWidget(NamedLabel(ControlQName(def.Code, "Memo"), page));
    if (def.Page == TWizardPage::Start)
        layout->addWidget(NamedLabel("TS_STA_OpeMemo", page));
    if (def.Page == TWizardPage::Progress) {
        progressBar_ = new QProgressBar(page);
        progressBar_->setObjectName("TS_PRG_ProgressBar");
        progressBar_->setRange(0, 100);
        layout->addWidget(progressBar_);
    }
    if (def.GroupBoxId) {
        auto* box = new QGroupBox(page);
        box->setObjectName(ControlQName(def.Code, "GroupBox"));
        auto* boxLayout = new QVBoxLayout(box);
        GroupTitleLabel(box);
        auto* path = new QLineEdit(box);
        path->setObjectName(def.PathEdit);
        path->setReadOnly(true);
        boxLayout->addWidget(path);
        layout->addWidget(box);
    }
    if (def.Page == TWizardPage::RepBdSerialSet) {
        auto* serial = new QHBoxLayout;
        QLabel* serialLabel = NamedLabel("TS_NSS_NewSerialLabel", page);
        serialLabel->setText("Serial No.");
        serial->addWidget(serialLabel);
        struct Field {
            const char* name;
            std::string TBoardRepWizardState::*text;
            TSerialFieldKind kind;
            int maxLength;
        };
        const Field fields[] = {
            {"TS_NSS_NewSerialModelEdit", &TBoardRepWizardState::NewSerialModel, TSerialFieldKind::LettersOrDigits, 0},
            {"TS_NSS_NewSerialDestEdit", &TBoardRepWizardState::NewSerialDest, TSerialFieldKind::Letters, kSerialDestLength},
            {"TS_NSS_NewSerialNumEdit", &TBoardRepWizardState::NewSerialNum, TSerialFieldKind::Digits, kSerialNumLength},
        };
        std::vector<QWidget*> parts;
        for (const Field& f : fields) {
            auto* edit = new QLineEdit(page);
            edit->setObjectName(f.name);
            edit->setAttribute(Qt::WA_InputMethodEnabled, false);
            // The header is the model's tag, set by the skip; it is never typed.
            if (f.maxLength == 0) {
                edit->setReadOnly(true);
                edit->setFocusPolicy(Qt::ClickFocus);
                edit->setStyleSheet("background: #d0d0d0");
            } else {
                edit->setMaxLength(f.maxLength);
                (new TSerialEditFilter(edit, f.kind, f.maxLength))->Attach(edit);
            }
            const auto member = f.text;
            connect(edit, &QLineEdit::textChanged, this,
                    [this, member](const QString& text) { state_.*member = text.toStdString(); });
            serial->addWidget(edit);
            parts.push_back(edit);
        }
        NameSerialParts(parts[0], parts[1], parts[2], serialLabel);  // each with the caption and its own name
        layout->addLayout(serial);
    }
    // A screen reader reads the page as its heading and its steps when the
    // focus enters it.
    std::vector<QLabel*> steps;
    for (const char* role : {"MsgMemo", "Memo"})
        if (auto* memo = page->findChild<QLabel*>(ControlQName(def.Code, role)))
            steps.push_back(memo);
    if (auto* ope = page->findChild<QLabel*>("TS_STA_OpeMemo"))
        steps.push_back(ope);
    TAccessibleControl::MakeSection(page, title, steps);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto addButton = [&](const char* role, TWizardAction action) {
        auto* button = new QPushButton(page);
        button->setObjectName(ControlQName(def.Code, role));
        connect(button, &QPushButton::clicked, this, [this, action] { RunAction(action); });
        buttons->addWidget(button);
    };
    for (const TWizardButtonDef& b : def.Buttons)
        addButton(b.Role, b.Action);
    // The finish page offers Cancel only once a package could not be made.
    if (def.Page == TWizardPage::BoardRepFin)
        addButton("CancelButton", TWizardAction::Cancel);
    layout->addLayout(buttons);
    return page;
}

void TBoardRepWizardDlg::Run()
{
    exec();
}

void TBoardRepWizardDlg::showEvent(QShowEvent* event)
{
    if (!open_)
        FormShow();
    TGatedDialog::showEvent(event);
    MakeRoomForCaptionsOnceShown(this);
}

void TBoardRepWizardDlg::closeEvent(QCloseEvent* event)
{
    // No close box: the wizard closes through Cancel, an error box or End.
    event->ignore();
}

void TBoardRepWizardDlg::reject()
{
    // Escape does not close the wizard either.
}

void TBoardRepWizardDlg::FormShow()
{
    open_ = true;
    ++openings_;
    TFunctionContext& fn = host_.Functions();
    paramSet_ = std::make_unique<TZUFParamData>(&fn.Settings(), fn.Svc.ParamSet2.FormatData);
    steps_.WizardParamSet = paramSet_.get();
    state_.Reset(fn.Settings().CurrentModel.BoardDataKind);
    if (QWidget* owner = host_.OwnerWindow())
        CentreWindowOn(*this, *owner);
    ShowPage(TWizardPage::Start);
    for (QLabel* label : indexLabels_) {
        BoardRepWizardDlg::SetLabelColour(label, BoardRepWizardDlg::kIndexUnused);
        label->clear();
    }
    for (QLabel* arrow : indexArrows_)
        arrow->hide();
    indexCount_ = 0;
    MarkStep(TWizardPage::Start);
    for (size_t i = 0; i < 3; ++i)
        statusPanels_[i + 1]->setText(BoardRepWizardDlg::kStatusPanels[i]);
    for (const char* name : {"TS_MFI_JflFilePathEdit", "TS_BDS_BudFilePathEdit"})
        findChild<QLineEdit*>(name)->clear();
    const TLanAddress board = host_.BoardLanTarget();
    LiveLanTarget().Set(board.host, board.port);
    host_.BeginWizard();
    RefreshButtons();
}

void TBoardRepWizardDlg::FormClose()
{
    if (!open_)
        return;
    open_ = false;
    steps_.WizardParamSet = nullptr;
    paramSet_.reset();
    host_.RestoreLanTarget();
    host_.EndWizard();
}

void TBoardRepWizardDlg::FormClosing(int /*result*/)
{
    FormClose();
}

void TBoardRepWizardDlg::CloseWizard()
{
    done(QDialog::Rejected);
}

bool TBoardRepWizardDlg::Working() const
{
    return Work().HasWork(this);
}

TWizardPage TBoardRepWizardDlg::CurrentPage() const
{
    return static_cast<TWizardPage>(pages_->currentIndex());
}

void TBoardRepWizardDlg::ShowPage(TWizardPage page)
{
    pages_->setCurrentIndex(static_cast<int>(page));
}

void TBoardRepWizardDlg::FocusPageStart()
{
    // The first control Tab reaches on the page, as the page's buttons stand now.
    QWidget* page = pages_->currentWidget();
    for (QWidget* w = page->nextInFocusChain(); w && w != page && page->isAncestorOf(w); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(page) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

QPushButton* TBoardRepWizardDlg::Button(TWizardPage page, const char* role) const
{
    return findChild<QPushButton*>(BoardRepWizardDlg::ControlQName(WizardPageDef(page).Code, role));
}

void TBoardRepWizardDlg::SetStep(TWizardAction action, std::function<TStepResult()> step)
{
    actions_[action] = std::move(step);
    RefreshButtons();
}

void TBoardRepWizardDlg::RunAction(TWizardAction action)
{
    const auto it = actions_.find(action);
    if (it == actions_.end())
        return;
    if (Working()) {
        // Cancel while a step works asks as on its page and, once confirmed,
        // closes the wizard: the close cancels the step, which stops at its
        // next step, and the wizard closes once it has returned.
        if (action == TWizardAction::Cancel && steps_.ConfirmCancel())
            CloseWizard();
        return;
    }
    const TWizardPage before = CurrentPage();
    TStepResult result;
    {
        const TWorkScope work(this);
        result = it->second();
        // A close during the step (a Cancel confirmed, done() from code)
        // closes the wizard once the step has returned.
        if (work.Cancelled())
            return;
    }
    Apply(result, before);
}

void TBoardRepWizardDlg::Apply(const TStepResult& result, TWizardPage before)
{
    auto finish = [this] {
        RefreshButtons();
        RefreshStatusBar();
    };
    switch (result.Kind) {
    case TStepKind::Close:
        CloseWizard();
        return;
    case TStepKind::Stay:
        ShowPage(before);
        return finish();
    case TStepKind::ShowPage:
        break;
    }
    // The page of this opening: a close in the pause drops it.
    auto show = [this, result, finish, opening = openings_] {
        if (!open_ || opening != openings_)
            return;
        ShowPage(result.Page);
        if (result.Mark)
            MarkStep(*result.Mark);
        finish();
        FocusPageStart();
    };
    if (result.PauseMs <= 0)
        return show();
    // The pause runs with the progress page in front, which has no buttons.
    RefreshStatusBar();
    QTimer::singleShot(result.PauseMs, this, show);
}

void TBoardRepWizardDlg::RefreshButtons()
{
    for (const TWizardPageDef& def : WizardPageDefs())
        for (const TWizardButtonDef& b : def.Buttons)
            if (QPushButton* button = Button(def.Page, b.Role))
                button->setVisible(actions_.count(b.Action) != 0);
    Button(TWizardPage::BdDataBackup, "NextButton")->setEnabled(state_.BackupNextEnabled);
    Button(TWizardPage::BoardRepFin, "EndButton")->setEnabled(state_.FinishEndEnabled);
    Button(TWizardPage::BoardRepFin, "GetMpiButton")->setEnabled(state_.FinishGetMpiEnabled && !Working());
    Button(TWizardPage::BoardRepFin, "CancelButton")->setVisible(state_.FinishCancelOffered);
    findChild<QLineEdit*>("TS_MFI_JflFilePathEdit")->setText(QString::fromStdString(state_.MainFwPath));
    findChild<QLineEdit*>("TS_BDS_BudFilePathEdit")->setText(QString::fromStdString(state_.BackupFilePath));
    Button(TWizardPage::BackupDataSend, "RestoreButton")->setEnabled(!state_.BackupFilePath.empty());
    Button(TWizardPage::BackupDataSend, "SkipButton")->setEnabled(state_.BackupFilePath.empty());
    for (const auto& [name, text] : {std::pair{"TS_NSS_NewSerialModelEdit", &state_.NewSerialModel},
                                     std::pair{"TS_NSS_NewSerialDestEdit", &state_.NewSerialDest},
                                     std::pair{"TS_NSS_NewSerialNumEdit", &state_.NewSerialNum}}) {
        auto* edit = findChild<QLineEdit*>(name);
        if (edit->text().toStdString() != *text)
            edit->setText(QString::fromStdString(*text));
    }
    findChild<QLineEdit*>("TS_NSS_NewSerialDestEdit")->setReadOnly(state_.NewSerialDestFixed);
    findChild<QLabel*>("TS_MFI_Memo")->setText(MessageQText(state_.MainFwMemoId));
}

void TBoardRepWizardDlg::RefreshStatusBar()
{
    if (state_.CrashBdModel.empty())
        return;
    statusPanels_[1]->setText(QString("Printer Model : ") + QString::fromStdString(state_.CrashBdModel));
    statusPanels_[2]->setText(QString("Serial No. : ") + QString::fromStdString(state_.CrashBdSerial));
    statusPanels_[3]->setText(QString("Main F/W Ver. : ") + QString::fromStdString(state_.CrashBdMainFwVer));
}

void TBoardRepWizardDlg::MarkStep(TWizardPage page)
{
    using BoardRepWizardDlg::ControlQName, BoardRepWizardDlg::SetLabelColour, BoardRepWizardDlg::kIndexCurrent,
          BoardRepWizardDlg::kIndexEarlier;
    const auto* title = findChild<QLabel*>(ControlQName(WizardPageDef(page).Code, "TitleLabel"));
    const QString text = title ? title->text() : QString();
    for (QLabel* label : indexLabels_)
        if (label->text() == text && !text.isEmpty())
            return;
    if (indexCount_ >= static_cast<int>(indexLabels_.size()))
        return;
    for (QLabel* label : indexLabels_)
        SetLabelColour(label, kIndexEarlier);
    SetLabelColour(indexLabels_[static_cast<size_t>(indexCount_)], kIndexCurrent);
    indexLabels_[static_cast<size_t>(indexCount_)]->setText(text);
    if (indexCount_ > 0)
        indexArrows_[static_cast<size_t>(indexCount_ - 1)]->show();
    ++indexCount_;
}

void TBoardRepWizardDlg::Wait(int ms)
{
    // A close of the wizard ends the wait.
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer tick;
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (elapsed.elapsed() >= ms || Work().Cancelled())
            loop.quit();
    });
    tick.start(std::min(ms, 10));
    loop.exec();
}

void TBoardRepWizardDlg::RestartWait()
{
    // The bar runs to its end while the window keeps handling its messages.
    progressBar_->setRange(0, BoardRepWizardDlg::kRestartBarEnd);
    progressBar_->setValue(0);
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer tick;
    connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 ms = elapsed.elapsed();
        using BoardRepWizardDlg::kRestartBarEnd;
        progressBar_->setValue(static_cast<int>(std::min<qint64>(kRestartBarEnd, ms * kRestartBarEnd /
                                                                                     std::max(1, RestartWaitMs))));
        // A close of the wizard ends the wait.
        if (ms >= RestartWaitMs || Work().Cancelled())
            loop.quit();
    });
    tick.start(10);
    loop.exec();
    progressBar_->setValue(BoardRepWizardDlg::kRestartBarEnd);
}

void TBoardRepWizardDlg::UnmarkStep()
{
    if (indexCount_ <= 1)
        return;
    --indexCount_;
    indexLabels_[static_cast<size_t>(indexCount_)]->clear();
    BoardRepWizardDlg::SetLabelColour(indexLabels_[static_cast<size_t>(indexCount_)], BoardRepWizardDlg::kIndexUnused);
    indexArrows_[static_cast<size_t>(indexCount_ - 1)]->hide();
    BoardRepWizardDlg::SetLabelColour(indexLabels_[static_cast<size_t>(indexCount_ - 1)],
                                      BoardRepWizardDlg::kIndexCurrent);
}

QStringList TBoardRepWizardDlg::IndexTitles() const
{
    QStringList titles;
    for (int i = 0; i < indexCount_; ++i)
        titles << indexLabels_[static_cast<size_t>(i)]->text();
    return titles;
}

void TBoardRepWizardDlg::ShowProgress(int titleId, int memoId, int stepWidth)
{
    findChild<QLabel*>("TS_PRG_TitleLabel")->setText(MessageQText(titleId));
    findChild<QLabel*>("TS_PRG_Memo")->setText(MessageQText(memoId));
    ShowPage(TWizardPage::Progress);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressStep_ = stepWidth;
}

void TBoardRepWizardDlg::Step()
{
    StepBy(progressStep_);
}

void TBoardRepWizardDlg::StepBy(int amount)
{
    progressBar_->setValue(std::min(100, progressBar_->value() + amount));
}
