#include "pages/MainBoardCheckTabPage.h"

#include "boardcheck/BoardSerial.h"
#include "boardcheck/InspectionLog.h"
#include "boardcheck/InspectionSteps.h"
#include "common/CaptionRoom.h"
#include "common/AccessibleControl.h"
#include "common/GroupTitleLabel.h"
#include "common/PcHelpers.h"
#include "common/SystemTime.h"
#include "common/TextTable.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "mainform/FunctionMenuLayout.h"
#include "pages/BoardCheckHost.h"
#include "pages/PageHost.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace MainBoardCheckTabPage {

constexpr qreal kLaidOutPoints = 9;  // the font size the sheet is laid out for

// Fixed texts of the page: the same in every language.
struct TFixedText {
    const char* Control;
    const char* Text;
};
const TFixedText kMainBoardTexts[] = {
    {"BC_BsnGroupBox", " 基板シリアル番号 "},
    {"BC_BsnGroupBoxLabel", " 基板シリアル番号 "},
    {"BC_OpeMaskPanel", "基板シリアル番号を入力してください"},
    {"BC_OpeGroupBox", " オペレーション "},
    {"BC_OpeGroupBoxLabel", " オペレーション "},
    {"BC_Stp1Button", "Step.1 メインF/Wインストール"},
    {"BC_Stp2Button", "Step.2 バックアップパラメータ送信"},
    {"BC_Stp3Button", "Step.3 年月日・時刻インストール"},
    {"BC_Stp4Button", "Step.4 メイン基板データ初期化"},
    {"BC_Stp5Button", "Step.5 基板検査F/Wインストール"},
    {"BC_OptGroupBox", " オプション "},
    {"BC_OptGroupBoxLabel", " オプション "},
    {"BC_OpeHoldCheckBoxLabel", "オペレーションの固定を解除する"},
    {"BC_HstGroupBox", " 検査履歴 "},
    {"BC_HstGroupBoxLabel", " 検査履歴 "},
    {"BC_HGB_ModelLabel", "機種："},
};
const TFixedText kMainBoardHints[] = {
    {"BC_ResetButton", "完了ステップを判別するカラー表示を初期化します。"},
    {"BC_BdSerialEdit", "基板シリアル番号入力後、Enterキー押下で確定します。"},
    {"BC_Stp1Button", "メイン基板に対してメインF/Wをインストールします"},
    {"BC_Stp2Button", "：メイン基板に対してバックアップパラメータを送信します"},
    {"BC_Stp3Button", "：メイン基板に対して年月日・時刻をインストールします"},
    {"BC_Stp4Button", "：メイン基板のデータを初期化します"},
    {"BC_Stp5Button", "：メイン基板に対して基板検査F/Wをインストールします"},
    {"BC_Image1", "ノズルチェック及びデータ作画を行ってください"},
    {"BC_Image2", "ノズルチェック及びデータ作画を行ってください"},
    {"BC_Image3", "ノズルチェック及びデータ作画を行ってください"},
    {"BC_Image4", "ノズルチェック及びデータ作画を行ってください"},
    {"BC_OpeHoldCheckBox", "チェックすることでStep.1から5の中で任意の操作を行うことが可能です。"},
    {"BC_OpeHoldCheckBoxLabel", "チェックすることでStep.1から5の中で任意の操作を行うことが可能です。"},
};
struct TColumn {
    const char* Title;
    int Width;
};
const TColumn kLogColumns[] = {{"No.", 35}, {"機種名", 120}, {"基板シリアル", 90}, {"検査完了日時", 120}, {"WYK Ver.", 70}};
const char* const kInitialLogChoices[] = {"すべて", "KX-5812", "KX-7512"};

const char* const kPageTitle = "メイン基板検査";
const char* const kNoSerialText = "検査対象の基板シリアル番号を入力してください。";
const char* const kSerialConfirmText = "検査対象の基板シリアル番号は[%s]でよろしいですか？";
const char* const kLogFailedText =
    "検査履歴の書き込みに失敗しました。\n\nログフォルダに書き込みできるか確認してください。";

constexpr int MAIN_BC_HST_SELMODEL_ALL_CAP = 409;
constexpr int kMarkerSize = 20;

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Step(const char* pattern, int step) { return QString(pattern).arg(step); }

}  // namespace MainBoardCheckTabPage

TMainBoardCheckTabPage::TMainBoardCheckTabPage(TPageHost& host, TBoardCheckHost& check, QWidget* sheet)
    : TSheetTabPage(host, sheet, "BC_", {}, false), check_(check)
{
    BuildSheet();
    StateChanged(procedure_);
}

TMainBoardCheckTabPage::~TMainBoardCheckTabPage() = default;

void TMainBoardCheckTabPage::BuildSheet()
{
    using MainBoardCheckTabPage::Step, MainBoardCheckTabPage::kInitialLogChoices, MainBoardCheckTabPage::kLogColumns,
          MainBoardCheckTabPage::kMarkerSize, MainBoardCheckTabPage::kLaidOutPoints;
    auto* body = new QWidget(sheet_);
    body->setObjectName("BC_OpltBodyPanel");
    auto* h = new QHBoxLayout(body);
    auto* left = new QWidget(body);
    auto* lv = new QVBoxLayout(left);

    auto* bsn = new QGroupBox(left);
    bsn->setObjectName("BC_BsnGroupBox");
    auto* bl = new QVBoxLayout(bsn);
    GroupTitleLabel(bsn);
    auto* serial = new QLineEdit(bsn);
    serial->setObjectName("BC_BdSerialEdit");
    serial->setMaxLength(static_cast<int>(kBoardSerialMaxLength));
    serial->setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(serial, &QLineEdit::textEdited, this, &TMainBoardCheckTabPage::SerialEdited);
    connect(serial, &QLineEdit::returnPressed, this, &TMainBoardCheckTabPage::BC_BdSerialEditKeyPress);
    bl->addWidget(serial);
    lv->addWidget(bsn);

    // The mask stands in for both group boxes below until a serial is confirmed.
    auto* mask = SheetLabel("BC_OpeMaskPanel", left);
    mask->setAlignment(Qt::AlignCenter);
    mask->setFrameShape(QFrame::Panel);
    lv->addWidget(mask);

    auto* ope = new QGroupBox(left);
    ope->setObjectName("BC_OpeGroupBox");
    auto* ol = new QVBoxLayout(ope);
    // Under a larger desktop font the steps stand closer together, so that
    // each keeps its height in the sheet at the window's opening size.
    if (QApplication::font().pointSizeF() > kLaidOutPoints)
        ol->setSpacing(0);
    GroupTitleLabel(ope);
    for (int step = 1; step <= kInspectionStepCount; ++step) {
        if (step > 1)
            ol->addWidget(SheetLabel(Step("BC_Image%1", step - 1), ope, QString::fromUtf8("↓")), 0, Qt::AlignHCenter);
        auto* row = new QHBoxLayout;
        auto* shape = new QFrame(ope);
        shape->setObjectName(Step("BC_Stp%1Shape", step));
        shape->setFixedSize(kMarkerSize, kMarkerSize);
        auto* done = SheetLabel(Step("BC_Stp%1Label", step), shape, QString::fromUtf8("済"));
        done->setStyleSheet("color: red; background: transparent;");
        done->setAlignment(Qt::AlignCenter);
        done->setGeometry(0, 0, kMarkerSize, kMarkerSize);
        row->addWidget(shape);
        auto* button = SheetButton(Step("BC_Stp%1Button", step), ope, Step("Step.%1", step));
        connect(button, &QPushButton::clicked, this, [this, step] { BC_StpButtonClick(step); });
        row->addWidget(button, 1);
        ol->addLayout(row);
    }
    auto* reset = SheetButton("BC_ResetButton", ope, "Reset");
    connect(reset, &QPushButton::clicked, this, &TMainBoardCheckTabPage::BC_ResetButtonClick);
    ol->addWidget(reset, 0, Qt::AlignRight);
    lv->addWidget(ope);

    auto* opt = new QGroupBox(left);
    opt->setObjectName("BC_OptGroupBox");
    auto* pl = new QHBoxLayout(opt);
    GroupTitleLabel(opt);
    auto* hold = new QCheckBox(opt);
    hold->setObjectName("BC_OpeHoldCheckBox");
    connect(hold, &QCheckBox::clicked, this, &TMainBoardCheckTabPage::BC_OpeHoldCheckBoxClick);
    pl->addWidget(hold);
    QLabel* holdLabel = SheetLabel("BC_OpeHoldCheckBoxLabel", opt);
    TAccessibleControl::SetCaption(hold, holdLabel);
    pl->addWidget(holdLabel, 1);
    lv->addWidget(opt);
    lv->addStretch(1);
    h->addWidget(left);

    auto* hst = new QGroupBox(body);
    hst->setObjectName("BC_HstGroupBox");
    auto* hl = new QVBoxLayout(hst);
    GroupTitleLabel(hst);
    auto* choice = new QHBoxLayout;
    QLabel* modelLabel = SheetLabel("BC_HGB_ModelLabel", hst);
    choice->addWidget(modelLabel);
    auto* combo = new QComboBox(hst);
    combo->setObjectName("BC_LogModelSelComboBox");
    TAccessibleControl::SetCaption(combo, modelLabel);
    combo->setEditable(false);
    combo->setMaxVisibleItems(20);
    for (const char* item : kInitialLogChoices)
        combo->addItem(QString::fromUtf8(item));
    combo->installEventFilter(this);
    connect(combo, &QComboBox::activated, this, &TMainBoardCheckTabPage::BC_LogModelSelComboBoxChange);
    choice->addWidget(combo, 1);
    hl->addLayout(choice);
    auto* list = SheetList("BC_ListView", hst, 5);
    for (int i = 0; i < 5; ++i)
        list->setColumnWidth(i, kLogColumns[i].Width);
    list->header()->setMinimumSectionSize(kLogColumns[0].Width);
    hl->addWidget(list, 1);
    h->addWidget(hst, 1);
    layout_->addWidget(body, 1);
    // The history box keeps to the body's height.
    body->installEventFilter(this);
}

TBoardInspectionSteps& TMainBoardCheckTabPage::Steps()
{
    // Made on first use: the service context is complete only once the window is.
    if (!steps_)
        steps_ = std::make_unique<TBoardInspectionSteps>(
            check_.Functions(), [this] { return SerialText(); }, [this] { return check_.LogFolder(); });
    return *steps_;
}

void TMainBoardCheckTabPage::SetStep(const TInspectionStep& step)
{
    if (step.number >= 1 && step.number <= kInspectionStepCount)
        replaced_[static_cast<size_t>(step.number - 1)] = step;
}

void TMainBoardCheckTabPage::InstallMainFw()
{
    procedure_.RunStep(Steps().InstallMainFw());
}

void TMainBoardCheckTabPage::SendBackupParams()
{
    procedure_.RunStep(Steps().SendBackupParams());
}

void TMainBoardCheckTabPage::InstallDateTime()
{
    procedure_.RunStep(Steps().InstallDateTime());
}

void TMainBoardCheckTabPage::InitBoardData()
{
    procedure_.RunStep(Steps().InitBoardData());
}

void TMainBoardCheckTabPage::InstallInspectionFw()
{
    procedure_.RunStep(Steps().InstallInspectionFw());
}

int TMainBoardCheckTabPage::SaveBoardData()
{
    return Steps().SaveBoardData();
}

bool TMainBoardCheckTabPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->objectName() == "BC_LogModelSelComboBox") {
        if (event->type() == QEvent::FocusIn)
            BC_LogModelSelComboBoxEnter();
    } else if (event->type() == QEvent::Resize) {
        if (auto* body = qobject_cast<QWidget*>(watched))
            if (QWidget* group = Find<QWidget>("BC_HstGroupBox"))
                group->setFixedHeight(body->height() - 10);
    }
    return QObject::eventFilter(watched, event);
}

void TMainBoardCheckTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    using MainBoardCheckTabPage::TFixedText;
    for (const TFixedText& t : MainBoardCheckTabPage::kMainBoardTexts)
        SetControlCaption(Find<QObject>(t.Control), QString::fromUtf8(t.Text));
    for (const TFixedText& t : MainBoardCheckTabPage::kMainBoardHints)
        SetControlHint(Find<QObject>(t.Control), QString::fromUtf8(t.Text));
    if (auto* list = Find<QTreeWidget>("BC_ListView")) {
        for (int i = 0; i < 5; ++i)
            list->headerItem()->setText(i, QString::fromUtf8(MainBoardCheckTabPage::kLogColumns[i].Title));
        // The columns hold their captions in the desktop's font.
        FitHeaderSections(list->header());
    }
    const TMenuEntryLayout* clock = layout.Entry("DateTimeEntry");
    if (auto* hold = Find<QCheckBox>("BC_OpeHoldCheckBox"))
        hold->setChecked(false);
    procedure_.EnterWaiting(clock && clock->Offered);
}

// The markers, the step buttons, the mask and the group boxes show the procedure.
void TMainBoardCheckTabPage::StateChanged(const TInspectionProcedure& procedure)
{
    const int done = procedure.Steps().doneStep;
    for (int step = 1; step <= kInspectionStepCount; ++step) {
        if (auto* shape = Find<QFrame>(MainBoardCheckTabPage::Step("BC_Stp%1Shape", step)))
            shape->setStyleSheet(QString("#BC_Stp%1Shape { background: %2; border: 1px solid black; }")
                                     .arg(step)
                                     .arg(step == done ? "#00FF00" : "#FFFFFF"));
        if (QWidget* label = Find<QWidget>(MainBoardCheckTabPage::Step("BC_Stp%1Label", step)))
            label->setVisible(step == done);
        if (QWidget* button = Find<QWidget>(MainBoardCheckTabPage::Step("BC_Stp%1Button", step)))
            button->setEnabled(procedure.Buttons()[static_cast<size_t>(step - 1)]);
    }
    const bool confirmed = procedure.SerialConfirmed();
    if (QWidget* mask = Find<QWidget>("BC_OpeMaskPanel"))
        mask->setVisible(!confirmed);
    for (const char* n : {"BC_OpeGroupBox", "BC_OptGroupBox"})
        if (QWidget* w = Find<QWidget>(n))
            w->setEnabled(confirmed);
}

void TMainBoardCheckTabPage::ResetSteps()
{
    procedure_.ResetSteps();
}

void TMainBoardCheckTabPage::BC_ResetButtonClick()
{
    if (ShowMessageBox("各ステップの終了判別カラー表示を初期化しますがよろしいですか？", MainBoardCheckTabPage::kPageTitle,
                       MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        ResetSteps();
}

void TMainBoardCheckTabPage::BC_OpeHoldCheckBoxClick()
{
    if (auto* hold = Find<QCheckBox>("BC_OpeHoldCheckBox"))
        procedure_.SetHoldReleased(hold->isChecked());
}

void TMainBoardCheckTabPage::BC_BdSerialEditKeyPress()
{
    procedure_.ConfirmSerial();
}

void TMainBoardCheckTabPage::BC_StpButtonClick(int step)
{
    if (step < 1 || step > kInspectionStepCount)
        return;
    if (const auto& other = replaced_[static_cast<size_t>(step - 1)]) {
        procedure_.RunStep(*other);
        return;
    }
    void (TMainBoardCheckTabPage::*const run[])() = {
        &TMainBoardCheckTabPage::InstallMainFw, &TMainBoardCheckTabPage::SendBackupParams,
        &TMainBoardCheckTabPage::InstallDateTime, &TMainBoardCheckTabPage::InitBoardData,
        &TMainBoardCheckTabPage::InstallInspectionFw};
    (this->*run[step - 1])();
}

// Each typed character is kept as the serial rule keeps it: letters in upper
// case, no double quote and no control character.
void TMainBoardCheckTabPage::SerialEdited(const QString& text)
{
    auto* edit = Find<QLineEdit>("BC_BdSerialEdit");
    if (!edit)
        return;
    QString kept;
    int cursor = edit->cursorPosition();
    for (int i = 0; i < text.size(); ++i) {
        const QString one = MainBoardCheckTabPage::Q(FilterBoardSerial(QString(text[i]).toStdString()));
        if (one.isEmpty() && i < edit->cursorPosition())
            --cursor;
        kept += one;
    }
    if (kept != text) {
        edit->setText(kept);
        edit->setCursorPosition(std::max(0, cursor));
    }
}

std::string TMainBoardCheckTabPage::AllModelsText() const
{
    return GetMessageText(MainBoardCheckTabPage::MAIN_BC_HST_SELMODEL_ALL_CAP);
}

int TMainBoardCheckTabPage::ListInspectionLog(const std::string& choice)
{
    using MainBoardCheckTabPage::Q;
    std::vector<TInspectionLogRow> rows;
    if (!ReadInspectionLog(ChosenLogPath(check_.LogFolder(), choice, AllModelsText()), rows))
        return 1;
    auto* list = Find<QTreeWidget>("BC_ListView");
    if (!list)
        return 0;
    list->clear();
    for (const TInspectionLogRow& r : rows)
        new QTreeWidgetItem(list, {Q(r.number), Q(r.model), Q(r.serial), Q(r.completed), Q(r.version)});
    return 0;
}

bool TMainBoardCheckTabPage::AppendInspectionLog()
{
    const std::string model = check_.Functions().Host().ModelLabel();
    const std::string line = InspectionLogLine(model, SerialText(), GetLocalSystemTime(), GetAppFileVersion());
    if (!AppendInspectionLogLine(check_.LogFolder(), model, line))
        return false;
    auto* combo = Find<QComboBox>("BC_LogModelSelComboBox");
    if (combo && ListInspectionLog(combo->currentText().toStdString()) == 1)
        if (auto* list = Find<QTreeWidget>("BC_ListView"))
            list->clear();
    return true;
}

void TMainBoardCheckTabPage::BC_LogModelSelComboBoxChange()
{
    auto* combo = Find<QComboBox>("BC_LogModelSelComboBox");
    if (combo && ListInspectionLog(combo->currentText().toStdString()) == 1)
        if (auto* list = Find<QTreeWidget>("BC_ListView"))
            list->clear();
}

void TMainBoardCheckTabPage::BC_LogModelSelComboBoxEnter()
{
    auto* combo = Find<QComboBox>("BC_LogModelSelComboBox");
    if (!combo)
        return;
    const QString current = combo->currentText();
    const std::vector<std::string> items = InspectionLogChoices(
        check_.LogFolder(), check_.Functions().Settings().ModelNameList, AllModelsText());
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& item : items)
        combo->addItem(MainBoardCheckTabPage::Q(item));
    combo->setCurrentIndex(std::max(0, combo->findText(current)));
}

std::string TMainBoardCheckTabPage::SerialText() const
{
    auto* edit = Find<QLineEdit>("BC_BdSerialEdit");
    return edit ? edit->text().toStdString() : std::string();
}

void TMainBoardCheckTabPage::ClearArpCache()
{
    host_.ClearArpCache();
}

void TMainBoardCheckTabPage::WarnNoSerial()
{
    ShowMessageBox(MainBoardCheckTabPage::kNoSerialText, MainBoardCheckTabPage::kPageTitle, MB_OK | MB_ICONWARNING);
}

bool TMainBoardCheckTabPage::AskSerialConfirm(const std::string& serial)
{
    return ShowMessageBox(FormatText(MainBoardCheckTabPage::kSerialConfirmText, {serial}), MainBoardCheckTabPage::kPageTitle,
                          MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool TMainBoardCheckTabPage::AskStepStart(const std::string& title)
{
    return ShowMessageBox(GetMessageText(MSGBOX_SEQ_START_CONF), title, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void TMainBoardCheckTabPage::BeginBusy(int kind)
{
    host_.SetUiEnabled(false);
    check_.Functions().ServiceHost().BeginProcess(kind);
}

void TMainBoardCheckTabPage::EndBusy()
{
    check_.Functions().ServiceHost().EndProcess();
    host_.SetUiEnabled(true);
}

void TMainBoardCheckTabPage::ShowStepFailure(const std::string& title, const std::string& text, bool error)
{
    ShowMessageBox(text, title, MB_OK | (error ? MB_ICONERROR : MB_ICONWARNING));
}

void TMainBoardCheckTabPage::ShowStepDone(const std::string& title, const std::string& text)
{
    ShowMessageBox(text, title, MB_OK | MB_ICONINFORMATION);
}

bool TMainBoardCheckTabPage::AppendLog()
{
    return AppendInspectionLog();
}

void TMainBoardCheckTabPage::WarnLogFailed()
{
    ShowMessageBox(MainBoardCheckTabPage::kLogFailedText, MainBoardCheckTabPage::kPageTitle, MB_OK | MB_ICONWARNING);
}

void TMainBoardCheckTabPage::ClearSerial()
{
    if (auto* edit = Find<QLineEdit>("BC_BdSerialEdit"))
        edit->clear();
}
