/*
 * Shows the setup lists on two stacked cards and mirrors the state of one TSetupInfoCore onto the
 * widgets. Receiving, opening, clearing and the one-step export each run an operation on that core
 * and then redraw through ShowState, while saving changes nothing on screen. The methods reach the
 * controls by object name, so the names given in the constructor must match the ones looked up
 * later. The target entries in targets_ tie the combo box's rows to the core's user-type listing
 * and are replaced whenever the combo is refilled.
 */
#include "pages/SetupInfoTabPage.h"

#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/MemoText.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "listup/setup/SetupPageOps.h"
#include "mainform/FunctionMenuLayout.h"
#include "pages/ListFontChoice.h"
#include "pages/ParamPageHost.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace SetupInfoTabPage {

const QColor kSetupRow(0xF0, 0xF0, 0xF0);
constexpr int kSubTabExtra = 28;  // room beside a sub-tab's caption
// Colour of the titles and the tab mark while nothing is listed; with data they take the host's
// model colour.
const QColor kNeutralTitle(0x50, 0x50, 0x50);

}  // namespace SetupInfoTabPage

// The closing ShowState call creates the core, so the host must already be able to supply
// parameter set 2 and the ini file. It also has to come last, because it looks up the controls
// built above it.
TSetupInfoTabPage::TSetupInfoTabPage(TParamPageHost& host, QWidget* sheet, std::uint8_t& rotaryUserTypeFlag)
    : TSheetTabPage(host, sheet, "SU_", ListPageToolBar, true), paramHost_(host),
      rotaryUserTypeFlag_(rotaryUserTypeFlag), panel_(sheet)
{
    // The base class has already filled the bar with its buttons, so index 0 puts the title to
    // their left.
    if (toolBar_)
        if (auto* bar = qobject_cast<QHBoxLayout*>(toolBar_->layout()))
            bar->insertWidget(0, SheetLabel("SU_SubTtlLabel", toolBar_, "Setup Info"));
    auto* row = new TPanel("PRPC_SU_CD_BasePanel", sheet, SetupInfoTabPage::kSetupRow);
    row->setFixedHeight(28);
    // This 1 by 1 parent clips the push buttons made below, leaving them present under their names
    // but practically unseen. What the user sees of a sub-tab is its panel and label.
    auto* toolBar = new QWidget(row);
    toolBar->setObjectName("PRPC_SU_CD_DmyBtnToolBar");
    toolBar->setGeometry(0, 0, 1, 1);
    // Never shown: its font is what LineUpSubTabs measures the captions with.
    SheetLabel("PRPC_SU_TabWidthGgLabel", row)->hide();
    for (const char* code : {"CNT", "UTP"}) {
        const QString key = QString("PRPC_SU_CD_") + code + "_";
        auto* button = SheetButton(key + "DummyButton", toolBar, {});
        button->setFlat(true);
        auto* face = new TPanel(key + "DummyPanel", row, SetupInfoTabPage::kSetupRow);
        // A provisional size; LineUpSubTabs sets the real position and width once the captions are
        // known.
        face->setGeometry(0, 0, 100, 28);
        auto* label = new TClickLabel(key + "DummyLabel", face);
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        // Comparing with a std::string compares the text rather than the pointers. The second
        // caption depends on the model and stays empty until FillListUpTargetCombo sets it.
        label->setText(code == std::string("CNT") ? MessageQText(507) : QString());
        new TPanel(key + "BtmPanel", face, QColor(0xD0, 0xD0, 0xD0));
    }
    layout_->addWidget(row);
    auto* cards = new QStackedWidget(sheet);
    cards->setObjectName("SU_CardPanel");
    auto* cnt = new QWidget;
    cnt->setObjectName("Card_CNT");
    auto* cv = new QVBoxLayout(cnt);
    auto* setupMemo = new QPlainTextEdit(cnt);
    setupMemo->setObjectName("SetupMemo");
    MakeReadOnlyMemo(setupMemo);
    setupMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    cv->addWidget(setupMemo);
    auto* utp = new QWidget;
    utp->setObjectName("Card_UTP");
    auto* uv = new QVBoxLayout(utp);
    auto* targetRow = new QHBoxLayout;
    QLabel* targetLabel = SheetLabel("UT_ListUpTgtTtlLabel", utp);
    targetRow->addWidget(targetLabel);
    auto* target = new QComboBox(utp);
    target->setObjectName("UT_ListUpTgtComboBox");
    TAccessibleControl::SetCaption(target, targetLabel);
    targetRow->addWidget(target);
    // The activated signal comes only from a user's choice, so clearing and refilling the combo in
    // code does not list the user types again.
    connect(target, &QComboBox::activated, this, &TSetupInfoTabPage::ListUpTargetPicked);
    targetRow->addStretch(1);
    uv->addLayout(targetRow);
    auto* userMemo = new QPlainTextEdit(utp);
    userMemo->setObjectName("UserTypeMemo");
    MakeReadOnlyMemo(userMemo);
    userMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    uv->addWidget(userMemo, 1);
    // The cards were made without a parent; the stack takes ownership of them here, and the first
    // one added becomes the current card.
    cards->addWidget(cnt);
    cards->addWidget(utp);
    // Each card's list is named by its card's tab.
    TAccessibleControl::SetCaption(setupMemo, row->findChild<QLabel*>("PRPC_SU_CD_CNT_DummyLabel"));
    TAccessibleControl::SetCaption(userMemo, row->findChild<QLabel*>("PRPC_SU_CD_UTP_DummyLabel"));
    layout_->addWidget(cards, 1);
    host.ListFonts().Register("SIR", {setupMemo, userMemo}, setupMemo);
    ShowState();
}

TSetupInfoTabPage::~TSetupInfoTabPage() = default;

// Makes the core on the first call and returns the same object afterwards, so its lists and flags
// last as long as the page.
TSetupInfoCore& TSetupInfoTabPage::Core()
{
    if (!core_) {
        core_ = std::make_unique<TSetupInfoCore>(host_.IniFile(), paramHost_.ParamSet(2), rotaryUserTypeFlag_);
        // Lets the core have the target combo refilled without knowing the widgets. Capturing this
        // is sound because the page owns the core.
        core_->FillTargets = [this](int seriesCode, const std::string& modelName, bool rotary) {
            FillListUpTargetCombo(seriesCode, modelName, rotary);
        };
    }
    return *core_;
}

// Replaces the whole text of both memos, one core line per text line, and puts the cursor back at
// the top. A memo that is not found is skipped.
void TSetupInfoTabPage::ShowLists()
{
    const auto show = [this](const char* name, const TSetupLineSink& lines) {
        auto* memo = Find<QPlainTextEdit>(name);
        if (!memo)
            return;
        QStringList text;
        for (const std::string& line : lines.Lines())
            text << QString::fromStdString(line);
        memo->setPlainText(text.join('\n'));
        memo->moveCursor(QTextCursor::Start);
    };
    show("SetupMemo", Core().SetupMemo);
    show("UserTypeMemo", Core().UserTypeMemo);
}

// The row number k is also the index into targets_.Entries, since the combo gets one row per entry
// in the same order. Only the lists are redrawn, as the rest of the page state is not affected.
void TSetupInfoTabPage::ListUpTargetPicked(int k)
{
    Core().ListUpUserTypeTarget(targets_, k);
    ShowLists();
}

void TSetupInfoTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    // The settings card first, its sub-tab drawn selected.
    if (auto* face = Find<TPanel>("PRPC_SU_CD_CNT_DummyPanel"))
        face->SetColour(QColor(0xD0, 0xD0, 0xD0));
    if (auto* label = Find<QWidget>("PRPC_SU_CD_CNT_DummyLabel"))
        SetFontColour(label, QColor(0x30, 0x30, 0x30));
    if (auto* cards = Find<QStackedWidget>("SU_CardPanel"))
        if (QWidget* card = cards->findChild<QWidget*>("Card_CNT"))
            cards->setCurrentWidget(card);
    // Starts with the non-rotary targets; the core can ask for another choice later through its
    // FillTargets callback.
    FillListUpTargetCombo(layout.SeriesCode, layout.ModelName, false);
}

// Stores the targets before touching any widget, so targets_ is up to date even when the combo is
// not found.
void TSetupInfoTabPage::FillListUpTargetCombo(int seriesCode, const std::string& modelName, bool rotary)
{
    targets_ = GetListUpTargets(host_.IniFile(), seriesCode, modelName, rotary);
    const TListUpTargets& targets = targets_;
    if (auto* label = Find<QLabel>("PRPC_SU_CD_UTP_DummyLabel"))
        label->setText(MessageQText(targets.SubTabCaptionId));
    // Must follow the caption change, because the tab widths are measured from the label texts.
    LineUpSubTabs();
    auto* combo = Find<QComboBox>("UT_ListUpTgtComboBox");
    if (!combo)
        return;
    combo->clear();
    combo->setFixedWidth(targets.Width);
    for (const TListUpTarget& t : targets.Entries)
        combo->addItem(QString::fromStdString(t.Text()));
    // The row limit follows the number of entries: 12 entries give 12, and an empty list still
    // gives 1.
    combo->setMaxVisibleItems(std::max(1, combo->count()));
}

// Each tab starts where the one before it ended. With captions 60 and 90 pixels wide, the widths
// are 88 and 118, so the second tab starts at 88. In a face 28 high the label takes 27 and the
// bottom line the last pixel row. A tab whose panel or label is missing takes no room.
void TSetupInfoTabPage::LineUpSubTabs()
{
    // The settings card's tab at 0, the user-definition tab right after it.
    auto* gauge = Find<QLabel>("PRPC_SU_TabWidthGgLabel");
    int x = 0;
    for (const char* code : {"CNT", "UTP"}) {
        const QString key = QString("PRPC_SU_CD_") + code + "_";
        auto* face = Find<QWidget>(key + "DummyPanel");
        auto* label = Find<QLabel>(key + "DummyLabel");
        if (!face || !label)
            continue;
        const int width = QFontMetrics(gauge ? gauge->font() : label->font()).horizontalAdvance(label->text()) +
                          SetupInfoTabPage::kSubTabExtra;
        face->setGeometry(x, 0, width, face->height());
        label->setGeometry(0, 0, width, face->height() - 1);
        if (auto* bottom = Find<QWidget>(key + "BtmPanel"))
            bottom->setGeometry(0, face->height() - 1, width, 1);
        x += width;
    }
}

bool TSetupInfoTabPage::Offers(TPageOperation operation) const
{
    return operation == TPageOperation::Recv || operation == TPageOperation::Open ||
           operation == TPageOperation::Save || operation == TPageOperation::Clear;
}

// Without a service context nothing is received, and the page just redraws what the core already
// holds.
void TSetupInfoTabPage::Recv()
{
    if (TServiceContext* svc = paramHost_.Services())
        SetupRecv(Core(), *svc);
    ShowState();
}

void TSetupInfoTabPage::Open(const std::string& path)
{
    SetupOpen(Core(), path);
    ShowState();
}

void TSetupInfoTabPage::Save()
{
    SetupSave(Core());
}

void TSetupInfoTabPage::Clear(bool panelFlag)
{
    SetupClear(Core(), panelFlag);
    ShowState();
}

void TSetupInfoTabPage::GetSetupInfo()
{
    // The leading :: is needed: inside the class the plain name means this method, which would
    // hide the free function.
    if (TServiceContext* svc = paramHost_.Services())
        ::GetSetupInfo(Core(), *svc);
    ShowState();
}

// Safe to repeat at any time, as it derives everything shown from the core and changes none of the
// core's lists or flags itself.
void TSetupInfoTabPage::ShowState()
{
    TSetupInfoCore& core = Core();
    ShowLists();
    if (QPushButton* save = ToolButton("SU_SaveButton"))
        save->setEnabled(core.Listed);
    if (auto* combo = Find<QComboBox>("UT_ListUpTgtComboBox"))
        combo->setEnabled(core.Listed);
    const QColor colour = core.Listed ? paramHost_.ModelColour() : SetupInfoTabPage::kNeutralTitle;
    for (const char* name : {"SU_InfoTitleLabel", "SU_SubTtlLabel"})
        if (auto* label = Find<QLabel>(name))
            SetFontColour(label, colour);
    paramHost_.SetPageMark("SIR", core.Listed, colour);

    QWidget* panel = Find<QWidget>("SU_InfoPanel");
    if (!panel)
        return;
    panel_.SetInfoPanelMode(panel, core.ReceivedMode);
    // Old values are cleared before the new ones are written; the other way round would wipe them.
    panel_.ClearInfoPanel(panel);
    if (auto* title = Find<QLabel>("SU_T_CreDateLabel"))
        title->setText(QString::fromUtf8(ListDateTitle(core.ReceivedMode)));
    // After the one-step export the panel shows the lists' texts while the page stays cleared.
    for (const TListInfoRow& row : kListInfoRows)
        panel_.SetInfoValue(panel, row.Name, QString::fromStdString(core.Info.*row.Value));
    // A page without listed data keeps its panel unexpanded, even though the values above were
    // filled in.
    if (!core.Listed)
        return;
    panel_.ExpandInfoPanel(panel);
}
