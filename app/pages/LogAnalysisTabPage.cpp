#include "pages/LogAnalysisTabPage.h"

#include "common/ClickLabel.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "mainform/FunctionMenuLayout.h"
#include "pages/ListFontChoice.h"
#include "pages/PageHost.h"
#include "ui/UserPrompt.h"

#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

// Log cards: card code, list name part, column count, the title of the
// card's count (none: the card has no count or shows it in its summary).
struct TLogCard {
    const char* Code;
    const char* List;
    int Columns;
    const char* CountTitle;
};
const TLogCard kLogCards[] = {
    {"FVU", "Fvl", 6, "LA_FvlCntTtlLabel"},  {"ICV", "Icl", 8, "LA_IclCntTtlLabel"},
    {"UCS", "Ucs", 3, "LA_UcsCntTtlLabel"},  {"PUS", "Pus", 11, nullptr},
    {"OBD", "Obd", 7, "LA_OdlCntTtlLabel"},  {"RCV", "Rcv", 6, nullptr},
    {"IKC", "Ikl", 5, "LA_IklCntTtlLabel"},  {"OPT", "Opl", 7, "LA_OplCntTtlLabel"},
    {"HDR", "Hrl", 19, "LA_HrlCntTtlLabel"}, {"WTF", "Wtf", 3, "LA_WtfCntTtlLabel"},
    {"SKC", "Skc", 5, nullptr},              {"MBR", "Mrl", 12, nullptr},
    {"IED", "Ied", 13, nullptr},             {"PRT", "Prt", 33, nullptr},
};

void ApplyColumn(QTreeWidget* list, const TColumnWidth& c)
{
    if (!list || c.Column >= list->columnCount())
        return;
    QHeaderView* header = list->header();
    header->setMinimumSectionSize(0);
    list->setColumnWidth(c.Column, c.Width);
    list->setColumnHidden(c.Column, c.Max == 1 && c.Width == 0);
}

}  // namespace

TLogAnalysisTabPage::TLogAnalysisTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "LA_", ListPageToolBar, true)
{
    auto* bar = static_cast<QHBoxLayout*>(toolBar_->layout());
    bar->insertWidget(bar->count() - 1, SheetLabel("LT_BrowseTgtTtlLabel", toolBar_));
    auto* combo = new QComboBox(toolBar_);
    combo->setObjectName("LT_BrowseTgtComboBox");
    combo->setMinimumWidth(220);
    bar->insertWidget(bar->count() - 1, combo);
    auto* cards = new QStackedWidget(sheet);
    cards->setObjectName("LA_CardPanel");
    for (const TLogCard& c : kLogCards) {
        auto* card = new QWidget;
        card->setObjectName(QString("Card_") + c.Code);
        auto* cv = new QVBoxLayout(card);
        cv->setContentsMargins(8, 4, 8, 4);
        const QString list = QString("LA_") + c.List;
        if (c.CountTitle)
            cv->addWidget(SheetLabel(c.CountTitle, card));
        if (QString(c.List) == "Pus") {
            auto* summary = new QWidget(card);
            summary->setObjectName("LA_PusSummaryPanel");
            summary->setFixedHeight(22);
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
                auto* label = new TClickLabel(QString(box) + "Label", options);
                label->setText(QString::fromUtf8(text));
                connect(label, &TClickLabel::Clicked, check, [check] { check->setChecked(!check->isChecked()); });
                oh->addWidget(check);
                oh->addWidget(label);
            }
            oh->addStretch(1);
            cv->addWidget(options);
        }
        cv->addWidget(SheetList(list + "ListView", card, c.Columns), 1);
        cv->addWidget(SheetLabel(list + "StatusBarLabel", card));
        cards->addWidget(card);
    }
    // The rows of the recovery card are shaded in groups of three.
    if (auto* rcv = cards->findChild<QTreeWidget*>("LA_RcvListView"))
        rcv->setAlternatingRowColors(false);
    layout_->addWidget(cards, 1);
    // The font choice covers the first eleven cards; the last three keep the form's font.
    std::vector<QWidget*> fontLists;
    for (const char* list : {"Fvl", "Icl", "Ucs", "Pus", "Obd", "Rcv", "Ikl", "Opl", "Hrl", "Wtf", "Skc"})
        fontLists.push_back(cards->findChild<QWidget*>(QString("LA_") + list + "ListView"));
    host.ListFonts().Register("LGA", fontLists, nullptr);
    connect(combo, &QComboBox::currentTextChanged, this, [this] { LT_BrowseTgtComboBoxChange(); });
}

void TLogAnalysisTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    FillLogBrowseTargetCombo(layout.ModelName);
    // The sub-board column of the firmware-update card follows the model's sub board.
    if (layout.FvlSubBoardColumnCaptionId != 0)
        if (auto* fvl = Find<QTreeWidget>("LA_FvlListView"); fvl && fvl->columnCount() > 5)
            fvl->headerItem()->setText(5, MessageQText(layout.FvlSubBoardColumnCaptionId));
    SetLogAnalysisLayout(layout.ModelName);
}

void TLogAnalysisTabPage::FillLogBrowseTargetCombo(const std::string& modelName)
{
    auto* combo = Find<QComboBox>("LT_BrowseTgtComboBox");
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    combo->clear();
    for (int id : LogBrowseTargets(host_.IniFile(), modelName))
        combo->addItem(MessageQText(id));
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
    const TLogAnalysisLayout layout = GetLogAnalysisLayout(modelName);
    // Each block stands alone: a fault in one is shown and the next still runs.
    auto guarded = [](const char* prefix, const std::function<void()>& block) {
        try {
            block();
        } catch (const std::exception& e) {
            ShowMessageBox(std::string(prefix) + e.what(), "", MB_OK | MB_ICONERROR);
        }
    };
    guarded("①UI更新中にエラーが発生しました: ", [&] {
        for (const TColumnWidth& c : layout.FvlColumns)
            ApplyColumn(Find<QTreeWidget>("LA_FvlListView"), c);
    });
    guarded("②UI更新中にエラーが発生しました: ", [&] {
        int x = 0;
        for (size_t g = 0; g < PusGroupDefs.size(); ++g) {
            const TPusGroupDef& def = PusGroupDefs[g];
            const bool shown = layout.PusGroupShown[g];
            for (const char* name : {def.Separator, def.Title, def.Gap, def.Count}) {
                QWidget* w = Find<QWidget>(name);
                if (!w)
                    continue;
                int width = 0;
                if (shown) {
                    if (name == def.Separator)
                        width = def.SeparatorWidth;
                    else if (name == def.Gap)
                        width = def.GapWidth;
                    else if (auto* l = qobject_cast<QLabel*>(w))
                        width = l->sizeHint().width();
                }
                w->setGeometry(x, 0, width, 22);
                w->setVisible(width > 0);
                x += width;
            }
        }
        for (const TColumnWidth& c : layout.PusColumns)
            ApplyColumn(Find<QTreeWidget>("LA_PusListView"), c);
    });
    guarded("③UI更新中にエラーが発生しました: ", [&] {
        if (auto* box = Find<QCheckBox>("LA_HrlAlzModeCheckBox")) {
            box->setChecked(false);
            box->show();
        }
        if (QWidget* label = Find<QWidget>("LA_HrlAlzModeCheckBoxLabel"))
            label->show();
        for (const TColumnWidth& c : layout.HrlColumns)
            ApplyColumn(Find<QTreeWidget>("LA_HrlListView"), c);
    });
    guarded("④UI更新中にエラーが発生しました: ", [&] {
        for (const TColumnWidth& c : layout.MrlColumns)
            ApplyColumn(Find<QTreeWidget>("LA_MrlListView"), c);
    });
}
