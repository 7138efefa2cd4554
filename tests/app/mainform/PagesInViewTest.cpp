// Every page of the main window lies whole in view at the window's opening
// size: in each language, for every model, each page the model's tabs offer
// shows as its tab shows it, and every control the page shows by name lies
// whole in the page's visible body, as the page stands unscrolled (no
// parent, and no scroll box's view, cuts any of it off), no scroll box of
// the page shows a scroll bar, and the window keeps its size. The focus
// holders of a tab row's faces, shown in a holder of 1 px that no one sees
// (a "DmyBtnToolBar"), are not looked at. Every push button's caption fits
// the room its style gives it. The log-analysis page shows each card the
// model offers, its count lines holding the widest counts. The values of the information
// panels, and the path that may scroll there, are held by
// InfoPanelValuesTest. The waveform page then shares out its height, at the
// opening size and in a larger window, five parts to the waveform chart and
// two to each flag chart, each of which shows its axis labels.
#include "support/DrawnOver.h"
#include "support/PageInView.h"
#include "support/SimMainWindow.h"

#include "support/ShownCaption.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCards.h"
#include "mainform/FunctionMenuLayout.h"
#include "models/PrinterInfoRecord.h"
#include "pages/LogAnalysisTabPage.h"

#include <QAbstractScrollArea>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace PagesInViewTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

// What the page that shows does wrong, each with the models it does it for.
class TPageJudge {
public:
    void Page(QWidget* sheet, const std::string& code, const std::string& model)
    {
        for (const std::string& fault : PageOutOfView(sheet))
            Fault(code + " " + fault, model);
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            if (!button->isVisible() || button->text().isEmpty() || InFocusHolder(button, sheet))
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (button->autoDefault() || button->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QString caption = WithoutMnemonic(button->text());
            const int need = button->fontMetrics().horizontalAdvance(caption);
            if (need > room.width())
                Fault(code + " " + button->objectName().toStdString() + " \"" + caption.toStdString() + "\" needs " +
                          std::to_string(need) + " px, has " + std::to_string(room.width()),
                      model);
        }
    }
    void Fault(const std::string& what, const std::string& model) { faults[what].push_back(model); }

    std::map<std::string, std::vector<std::string>> faults;
};

// The widest count a card's count label shows: the largest count in the
// widest of the count texts of the language.
std::string WidestCount()
{
    std::string widest;
    for (int id = 300; id <= 317; ++id) {
        const std::string unit = GetMessageText(id);
        const std::string text = unit.find("%d") != std::string::npos ? FormatText(unit, {2147483647})
                                                                      : "2147483647" + unit;
        if (QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(text)) >
            QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(widest)))
            widest = text;
    }
    return widest;
}

// Each card the log-analysis page offers shown in turn, every count label
// holding the widest count, then the page as it was.
void EachLogCard(TMainForm& form, QWidget* sheet, const std::function<void(const std::string&)>& look)
{
    auto* page = dynamic_cast<TLogAnalysisTabPage*>(form.Page("LGA"));
    auto* cards = sheet->findChild<QComboBox*>("LT_BrowseTgtComboBox");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(cards, nullptr);
    TLogAnalysisCore& core = page->Core();
    const std::map<std::string, std::string> before = core.CountLabels;
    const std::string widest = WidestCount();
    for (const TLogCardDef& card : LogCardTable())
        for (const char* label : card.CountLabels)
            core.CountLabels[label] = widest;
    page->ShowState();
    const int shown = cards->currentIndex();
    for (int i = 0; i < cards->count(); ++i) {
        cards->setCurrentIndex(i);
        QApplication::processEvents();
        look(cards->itemText(i).toStdString());
    }
    cards->setCurrentIndex(shown);
    core.CountLabels = before;
    page->ShowState();
}

class PagesInView : public ::testing::TestWithParam<const char*> {};

TEST_P(PagesInView, EveryControlOfEveryPageLiesWholeInItsBodyForEveryModel)
{
    const QSize opening(1200, 730);
    TSimMainWindow window("KX-4712", GetParam());
    // The window lays itself out but is not painted: only places are looked at.
    window.form->setUpdatesEnabled(false);
    ASSERT_EQ(window.form->size(), opening);
    TPageJudge judge;
    int pages = 0;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        window.form->SelectModel(row.modelName);
        const TFunctionMenuLayout& layout = window.form->MenuLayout();
        if (!layout.TabArea)
            continue;
        for (const std::vector<TTabLayout>* tabs : {&layout.PageTabs, &layout.ParamTabs})
            for (const TTabLayout& tab : *tabs) {
                const std::string code = tab.Def->Code;
                if (!tab.Shown || code == "PRM")  // the parameter pages' sheet: its pages are shown
                    continue;
                QWidget* sheet = window.ShowPage(code);
                ASSERT_NE(sheet, nullptr) << code;
                if (code == "LGA")
                    EachLogCard(*window.form, sheet, [&](const std::string& card) {
                        judge.Page(sheet, code + " " + card, row.modelName);
                    });
                else
                    judge.Page(sheet, code, row.modelName);
                if (window.form->size() != opening)
                    judge.Fault(code + " makes the window " + RectText(window.form->rect()).toStdString(),
                                row.modelName);
                ++pages;
            }
    }
    EXPECT_GT(pages, 0);
    for (const auto& [fault, models] : judge.faults)
        ADD_FAILURE() << fault << " (" << models.size() << " models: " << models.front() << "...)";
}

INSTANTIATE_TEST_SUITE_P(Languages, PagesInView, ::testing::ValuesIn(kLanguages));

// The waveform page at the window's opening size and larger: the grid keeps
// its designed height, with its own horizontal scroll bar, at the foot of
// the sheet; the five charts share the height that the tool bar, the
// selector row and the grid leave, each taller in the larger window.
TEST(WavePageInView, TheChartsShareTheHeightLeftAndGrowWithTheWindow)
{
    const char* const charts[] = {"WE_Wave_Chart", "WE_LAT_Chart", "WE_NCHG_Chart", "WE_CH_Chart", "WE_DTS_Chart"};
    TSimMainWindow window("IWL-7593HG", "English");
    QWidget* sheet = window.ShowPage("DWE");
    auto find = [sheet](const char* name) { return sheet->findChild<QWidget*>(name); };
    auto top = [sheet](const QWidget* w) { return w->mapTo(sheet, QPoint(0, 0)).y(); };
    auto* grid = sheet->findChild<QAbstractScrollArea*>("WE_StringGrid");
    ASSERT_NE(grid, nullptr);
    std::vector<int> opening;
    for (const QSize& size : {QSize(1200, 730), QSize(1600, 1000)}) {
        SCOPED_TRACE(RectText(QRect(QPoint(), size)).toStdString());
        window.form->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(window.form->size(), size);
        EXPECT_EQ(find("WE_EditPanel")->width(), sheet->width());
        EXPECT_EQ(find("WE_EditPanel")->height(), sheet->height());
        EXPECT_EQ(grid->height(), 149);
        EXPECT_EQ(top(grid) + grid->height(), sheet->height());
        EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
        QWidget* selectors = find("WE_SelectorPanel");
        int y = top(selectors) + selectors->height();
        for (size_t i = 0; i < std::size(charts); ++i) {
            QWidget* chart = find(charts[i]);
            EXPECT_EQ(top(chart), y) << charts[i];
            y += chart->height();
            if (opening.size() < std::size(charts))
                opening.push_back(chart->height());
            else
                EXPECT_GT(chart->height(), opening[i]) << charts[i];
        }
        EXPECT_EQ(y, top(grid));
    }
}

// The texts a chart shows: its title and axis labels that are drawn.
QStringList ChartTexts(QChartView* view)
{
    QStringList shown;
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            shown << text->toPlainText();
    return shown;
}

// At the window's opening size the five charts share their height five parts
// to the waveform chart and two to each flag chart, and each flag chart shows
// both labels of its axis, -1 and 2.
TEST(WavePageInView, TheFlagChartsShowTheirAxisLabelsAtTheOpeningSize)
{
    const char* const flags[] = {"WE_LAT_Chart", "WE_NCHG_Chart", "WE_CH_Chart", "WE_DTS_Chart"};
    TSimMainWindow window("IWL-7593HG", "English");
    QWidget* sheet = window.ShowPage("DWE");
    ASSERT_EQ(window.form->size(), QSize(1200, 730));
    auto* wave = sheet->findChild<QChartView*>("WE_Wave_Chart");
    ASSERT_NE(wave, nullptr);
    for (const char* name : flags) {
        SCOPED_TRACE(name);
        auto* flag = sheet->findChild<QChartView*>(name);
        ASSERT_NE(flag, nullptr);
        // Five parts to two, to the pixel the layout rounds to.
        EXPECT_NEAR(wave->height() * 2, flag->height() * 5, 5) << wave->height() << " to " << flag->height();
        const QStringList shown = ChartTexts(flag);
        for (const char* label : {"-1", "2"})
            EXPECT_TRUE(shown.contains(label)) << "no axis label " << label << " in " << flag->height()
                                               << " px: " << shown.join(", ").toStdString();
    }
}

}  // namespace PagesInViewTest
