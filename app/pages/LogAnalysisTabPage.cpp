#include "pages/LogAnalysisTabPage.h"

#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisPageOps.h"
#include "models/ListUpModel.h"
#include "pages/InfoPanelFill.h"
#include "pages/ParamPageHost.h"
#include "settings/ZufIniFile.h"
#include "mainform/FunctionMenuLayout.h"
#include "pages/ListFontChoice.h"
#include "pages/PageHost.h"
#include "ui/UserPrompt.h"

#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace LogAnalysisTabPage {

const QColor kNeutralTitle(0x50, 0x50, 0x50);
const QColor kShadedGroup(0xE6, 0xE6, 0xE6);
constexpr int kSummaryLineHeight = 22;  // a line of the usage card's summary

// A card's list: a view over the list-up item model, sorted by the core.
QTreeView* CardList(const QString& name, QWidget* parent, TListUpModel* model)
{
    auto* list = new QTreeView(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setModel(model);
    list->header()->setMinimumSectionSize(0);
    list->setColumnWidth(0, 1);
    list->header()->setSectionsClickable(true);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, QColor(240, 240, 240));
    pal.setColor(QPalette::AlternateBase, QColor(230, 230, 230));
    list->setPalette(pal);
    return list;
}

}  // namespace LogAnalysisTabPage

TLogAnalysisTabPage::TLogAnalysisTabPage(TParamPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "LA_", ListPageToolBar, true),
      paramHost_(host),
      core_(host.IniFile(), [&host](int n) -> TZUFParamData& { return host.ParamSet(n); })
{
    auto* bar = static_cast<QHBoxLayout*>(toolBar_->layout());
    QLabel* browseLabel = SheetLabel("LT_BrowseTgtTtlLabel", toolBar_);
    bar->insertWidget(bar->count() - 1, browseLabel);
    auto* combo = new QComboBox(toolBar_);
    combo->setObjectName("LT_BrowseTgtComboBox");
    TAccessibleControl::SetCaption(combo, browseLabel);
    combo->setMinimumWidth(220);
    bar->insertWidget(bar->count() - 1, combo);
    QLabel* logTitle = SheetLabel("LA_T_LogLabel", sheet, "Log List");
    layout_->addWidget(logTitle);
    auto* cards = new QStackedWidget(sheet);
    cards->setObjectName("LA_CardPanel");
    for (const TLogCardDef& c : LogCardTable()) {
        auto* card = new QWidget;
        card->setObjectName(QString("Card_") + c.Code);
        auto* cv = new QVBoxLayout(card);
        cv->setContentsMargins(8, 4, 8, 4);
        const QString list = QString("LA_") + c.List;
        if (c.CountTitle || (c.CountLabels.size() == 1)) {
            auto* counts = new QWidget(card);
            auto* ch = new QHBoxLayout(counts);
            ch->setContentsMargins(0, 0, 0, 0);
            if (c.CountTitle)
                ch->addWidget(SheetLabel(c.CountTitle, counts));
            if (c.CountLabels.size() == 1)
                ch->addWidget(SheetLabel(c.CountLabels[0], counts, "-"));
            ch->addStretch(1);
            cv->addWidget(counts);
        }
        if (QString(c.List) == "Pus") {
            auto* summary = new QWidget(card);
            summary->setObjectName("LA_PusSummaryPanel");
            summary->setFixedHeight(LogAnalysisTabPage::kSummaryLineHeight);
            summary->installEventFilter(this);  // its groups follow its width
            for (const TPusGroupDef& g : PusGroupDefs) {
                new TPanel(g.Separator, summary);
                SheetLabel(g.Title, summary, QString(g.Title).mid(3, 3));
                new TPanel(g.Gap, summary);
                SheetLabel(g.Count, summary, "-");
            }
            cv->addWidget(summary);
        }
        if (QString(c.List) == "Hrl") {
            auto* options = new QWidget(card);
            auto* oh = new QHBoxLayout(options);
            oh->setContentsMargins(0, 0, 0, 0);
            for (const auto& [box, text] : {std::pair{"LA_HrlThsdSepCheckBox", "3桁区切り"},
                                            std::pair{"LA_HrlAlzModeCheckBox", "解析モード"}}) {
                auto* check = new QCheckBox(options);
                check->setObjectName(box);
                bool TLogAnalysisCore::*flag = QString(box) == "LA_HrlAlzModeCheckBox"
                                                   ? &TLogAnalysisCore::HrlAnalysisMode
                                                   : &TLogAnalysisCore::HrlThousandsSeparator;
                connect(check, &QCheckBox::toggled, this, [this, flag](bool on) { core_.*flag = on; });
                auto* label = new TClickLabel(QString(box) + "Label", options);
                label->setText(QString::fromUtf8(text));
                connect(label, &TClickLabel::Clicked, check, [check] { check->setChecked(!check->isChecked()); });
                TAccessibleControl::SetCaption(check, label);
                oh->addWidget(check);
                oh->addWidget(label);
            }
            oh->addStretch(1);
            cv->addWidget(options);
        }
        auto* model = new TListUpModel(this);
        model->SetTable(core_.Lists[c.Card].ToTable());
        models_[c.Card] = model;
        QTreeView* view = LogAnalysisTabPage::CardList(list + "ListView", card, model);
        views_[c.Card] = view;
        TAccessibleControl::SetCaption(view, logTitle);
        if (c.SortSlot >= 0)
            connect(view->header(), &QHeaderView::sectionClicked, this,
                    [this, card = c.Card](int column) { ListViewColumnClick(card, column); });
        cv->addWidget(view, 1);
        cv->addWidget(SheetLabel(list + "StatusBarLabel", card));
        cards->addWidget(card);
    }
    // The rows of the recovery card are shaded in groups of three, one group per slot.
    if (QTreeView* rcv = views_[RCV]) {
        rcv->setAlternatingRowColors(false);
        auto* shade = new TListUpSortProxy(this);
        shade->setSourceModel(models_[RCV]);
        shade->SetCellStyle([](int, int, int shownRow, int role) {
            const bool shaded = role == Qt::BackgroundRole && (shownRow / 3) % 2 == 1;
            return shaded ? QVariant(LogAnalysisTabPage::kShadedGroup) : QVariant();
        });
        rcv->setModel(shade);
    }
    layout_->addWidget(cards, 1);
    // The font choice covers the first eleven cards; the last three keep the form's font.
    std::vector<QWidget*> fontLists;
    for (const char* list : {"Fvl", "Icl", "Ucs", "Pus", "Obd", "Rcv", "Ikl", "Opl", "Hrl", "Wtf", "Skc"})
        fontLists.push_back(cards->findChild<QWidget*>(QString("LA_") + list + "ListView"));
    host.ListFonts().Register("LGA", fontLists, nullptr);
    connect(combo, &QComboBox::currentTextChanged, this, [this] { LT_BrowseTgtComboBoxChange(); });
    ShowState();
}

bool TLogAnalysisTabPage::Offers(TPageOperation operation) const
{
    return operation == TPageOperation::Recv || operation == TPageOperation::Open ||
           operation == TPageOperation::Save || operation == TPageOperation::Clear;
}

void TLogAnalysisTabPage::Recv()
{
    if (TServiceContext* svc = paramHost_.Services())
        LogAnalysisRecv(core_, *svc);
    ShowState();
    FitColumnsToRows();
}

void TLogAnalysisTabPage::Open(const std::string& path)
{
    LogAnalysisOpen(core_, host_.IniFile(), path);
    ShowState();
    FitColumnsToRows();
}

void TLogAnalysisTabPage::Save()
{
    LogAnalysisSave(core_, host_.IniFile());
}

void TLogAnalysisTabPage::Clear(bool received)
{
    LogAnalysisClear(core_, host_.IniFile(), received);
    ShowState();
}

void TLogAnalysisTabPage::SetTexts()
{
    core_.SetColumnCaptions();
    ShowState();
}

void TLogAnalysisTabPage::ListViewColumnClick(int card, int column)
{
    core_.ListViewColumnClick(card, column);
    ShowState();
}

void TLogAnalysisTabPage::ShowState()
{
    ShowBrowseTargets();
    for (const TLogCardDef& c : LogCardTable()) {
        if (TListUpModel* model = models_[c.Card])
            model->SetTable(core_.Lists[c.Card].ToTable());
        ShowColumns(c.Card);
        for (const char* label : c.CountLabels)
            if (auto* l = Find<QLabel>(label))
                l->setText(QString::fromStdString(core_.CountLabels[label]));
        if (c.SortSlot >= 0)
            if (auto* l = Find<QLabel>(QString("LA_") + c.List + "StatusBarLabel"))
                l->setText(QString::fromStdString(core_.StatusLabels[static_cast<size_t>(c.SortSlot)]));
    }
    ShowUsageGroups();
    if (auto* box = Find<QCheckBox>("LA_HrlAlzModeCheckBox"); box && box->isChecked() != core_.HrlAnalysisMode) {
        const QSignalBlocker block(box);
        box->setChecked(core_.HrlAnalysisMode);
    }
    if (QPushButton* save = ToolButton("LA_SaveButton"))
        save->setEnabled(core_.Listed);
    const QColor colour = core_.Listed ? paramHost_.ModelColour() : LogAnalysisTabPage::kNeutralTitle;
    SetTextColour(Find<QWidget>("LA_InfoTitleLabel"), colour);
    SetTextColour(Find<QWidget>("LA_T_LogLabel"), colour);
    paramHost_.SetPageMark("LGA", core_.Listed, colour);
    ShowListInfoPanel(sheet_, "LA_", core_.Info, core_.ReceivedMode, core_.Listed);
}

void TLogAnalysisTabPage::ShowColumns(int card)
{
    const auto k = static_cast<size_t>(card);
    TListUpModel* model = models_[k];
    QTreeView* view = views_[k];
    if (!model || !view)
        return;
    const std::vector<TLogCardColumn>& columns = core_.Lists[k].Columns;
    std::vector<TShownColumn>& shown = shownColumns_[k];
    shown.resize(columns.size());
    for (size_t c = 0; c < columns.size() && static_cast<int>(c) < model->columnCount(); ++c) {
        const int column = static_cast<int>(c);
        const QString caption = QString::fromStdString(columns[c].Caption);
        if (model->headerData(column, Qt::Horizontal).toString() != caption) {
            model->setHeaderData(column, Qt::Horizontal, caption);
            // A column the layout gives no width fits its new caption.
            if (c != 0 && columns[c].Width == 0 && !columns[c].Hidden)
                view->resizeColumnToContents(column);
        }
        // Column 0 stays the one-pixel column; the others follow the core when it changed them.
        const TShownColumn next{columns[c].Hidden, columns[c].Width};
        if (c == 0 || shown[c] == next)
            continue;
        view->setColumnHidden(column, next.Hidden);
        // The layout's width, or wider where the caption needs it.
        if (!next.Hidden && next.Width > 0)
            view->setColumnWidth(column, std::max(next.Width, view->header()->sectionSizeHint(column)));
        shown[c] = next;
    }
}

void TLogAnalysisTabPage::FitColumnsToRows()
{
    for (QTreeView* view : views_) {
        if (!view || !view->model())
            continue;
        for (int column = 1; column < view->model()->columnCount(); ++column)
            if (!view->isColumnHidden(column)) {
                const int width = view->columnWidth(column);
                view->resizeColumnToContents(column);
                if (view->columnWidth(column) < width)
                    view->setColumnWidth(column, width);
            }
    }
}

void TLogAnalysisTabPage::ShowUsageGroups()
{
    using LogAnalysisTabPage::kSummaryLineHeight;
    auto* summary = Find<QWidget>("LA_PusSummaryPanel");
    if (!summary)
        return;
    // The groups stand left to right; one that would reach past the line's
    // end starts the next line, behind the first group's separator, so that
    // every count shows whole.
    int x = 0, y = 0;
    for (size_t g = 0; g < PusGroupDefs.size(); ++g) {
        const TPusGroupDef& def = PusGroupDefs[g];
        const bool groupShown = core_.PusGroupShown[g];
        std::array<int, 4> widths{};
        const std::array<const char*, 4> names = {def.Separator, def.Title, def.Gap, def.Count};
        for (size_t i = 0; i < names.size(); ++i) {
            if (!groupShown)
                continue;
            if (names[i] == def.Separator)
                widths[i] = def.SeparatorWidth;
            else if (names[i] == def.Gap)
                widths[i] = def.GapWidth;
            else if (auto* l = Find<QLabel>(names[i]))
                widths[i] = l->sizeHint().width();
        }
        const int groupWidth = widths[0] + widths[1] + widths[2] + widths[3];
        if (x > 0 && x + groupWidth > summary->width()) {
            x = 0;
            y += kSummaryLineHeight;
            widths[0] = PusGroupDefs[0].SeparatorWidth;
        }
        for (size_t i = 0; i < names.size(); ++i) {
            QWidget* w = Find<QWidget>(names[i]);
            if (!w)
                continue;
            w->setGeometry(x, y, widths[i], kSummaryLineHeight);
            w->setVisible(widths[i] > 0);
            x += widths[i];
        }
    }
    summary->setFixedHeight(y + kSummaryLineHeight);
}

bool TLogAnalysisTabPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched->objectName() == "LA_PusSummaryPanel")
        ShowUsageGroups();
    return TSheetTabPage::eventFilter(watched, event);
}

void TLogAnalysisTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    FillLogBrowseTargetCombo(layout.ModelName);
    // The sub-board column of the firmware-update card follows the model's sub board.
    if (layout.FvlSubBoardColumnCaptionId != 0 && core_.Lists[FVU].Columns.size() > 5)
        core_.Lists[FVU].Columns[5].Caption = GetMessageText(layout.FvlSubBoardColumnCaptionId);
    SetLogAnalysisLayout(layout.ModelName);
}

void TLogAnalysisTabPage::FillLogBrowseTargetCombo(const std::string& modelName)
{
    core_.FillBrowseTargets(host_.IniFile(), modelName);
    ShowBrowseTargets();
}

void TLogAnalysisTabPage::ShowBrowseTargets()
{
    auto* combo = Find<QComboBox>("LT_BrowseTgtComboBox");
    if (!combo || shownFill_ == core_.BrowseTargetsFilled)
        return;
    shownFill_ = core_.BrowseTargetsFilled;
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& name : core_.BrowseTargets)
        combo->addItem(QString::fromStdString(name));
    combo->setMaxVisibleItems(std::max(1, combo->count()));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    LT_BrowseTgtComboBoxChange();
}

void TLogAnalysisTabPage::LT_BrowseTgtComboBoxChange()
{
    auto* combo = Find<QComboBox>("LT_BrowseTgtComboBox");
    auto* cards = Find<QStackedWidget>("LA_CardPanel");
    if (!combo || !cards)
        return;
    const QString text = combo->currentText();
    for (int id = LOG_CARD_FIRST_MESSAGE; id < LOG_CARD_FIRST_MESSAGE + LOG_CARD_COUNT; ++id)
        if (text == MessageQText(id))
            if (QWidget* card = cards->findChild<QWidget*>(QString::fromStdString("Card_" + LogCardCode(id))))
                cards->setCurrentWidget(card);
}

void TLogAnalysisTabPage::SetLogAnalysisLayout(const std::string& modelName)
{
    try {
        core_.SetLogAnalysisLayout(modelName);
        if (auto* box = Find<QCheckBox>("LA_HrlAlzModeCheckBox"))
            box->show();
        if (QWidget* label = Find<QWidget>("LA_HrlAlzModeCheckBoxLabel"))
            label->show();
        ShowState();
    } catch (const std::exception& e) {
        ShowMessageBox(std::string("UI更新中にエラーが発生しました: ") + e.what(), "", MB_OK | MB_ICONERROR);
    }
}
