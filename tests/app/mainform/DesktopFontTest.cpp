// The main window at the desktop's font sizes of 9, 10 and 11 pt, handed to
// the program through the platform theme as a desktop hands them: in each
// language, at the window's opening size, every page of one model of each
// page set lies whole in view as it does at the default (every control the
// page shows by name whole in the page's visible body, no scroll bar in a
// scroll box of the page, the window at its opening size), every tab of both
// tab rows lies whole in the tab area with room for its caption between its
// corner pictures, the header's lines lie apart, and the waveform page's flag
// charts show both labels of their axes. At 14 pt what cannot grow scrolls: every control can be
// scrolled to.
#include "support/DesktopScheme.h"
#include "support/DrawnOver.h"
#include "support/PageInView.h"
#include "support/EveryPage.h"
#include "support/ScriptedPrompt.h"
#include "support/WhereFaults.h"

#include "common/ProgramFolder.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "startup/WykStyle.h"

#include <QChartView>
#include <QFontInfo>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace DesktopFontTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};
constexpr int kTabCorners = 24;  // the shown tab's corner pictures inside its edges

void TabsInView(TMainForm& form, const std::string& where, TWhereFaults& faults)
{
    const auto* area = form.findChild<QWidget*>("TabPagePanel");
    for (const char* prefix : {"PC1_TS_", "PC1_PR_TS_"})
        for (auto* label : form.findChildren<QLabel*>(QRegularExpression(QString("^") + prefix + "[A-Z]+_DummyLabel$"))) {
            QWidget* face = label->parentWidget();
            if (!face->isVisibleTo(&form) || !face->parentWidget()->isVisibleTo(&form))
                continue;
            const QRect inArea(face->mapTo(area, QPoint(0, 0)), face->size());
            if (!area->rect().contains(inArea))
                faults[face->objectName().toStdString() + ", " + RectText(inArea).toStdString() +
                       " of the tab area, lies outside it"]
                    .insert(where);
            const int need = label->fontMetrics().horizontalAdvance(label->text()) + kTabCorners;
            if (need > face->width())
                faults[face->objectName().toStdString() + " \"" + label->text().toStdString() + "\" needs " +
                       std::to_string(need) + " px, has " + std::to_string(face->width())]
                    .insert(where);
        }
}

void FlagAxesShown(QWidget* sheet, const std::string& where, TWhereFaults& faults)
{
    for (const char* name : {"WE_LAT_Chart", "WE_NCHG_Chart", "WE_CH_Chart", "WE_DTS_Chart"}) {
        auto* chart = sheet->findChild<QChartView*>(name);
        if (!chart)
            continue;
        QStringList shown;
        for (QGraphicsItem* item : chart->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                shown << text->toPlainText();
        for (const char* label : {"-1", "2"})
            if (!shown.contains(label))
                faults[std::string(name) + " shows no axis label " + label + " in " + std::to_string(chart->height()) +
                       " px"]
                    .insert(where);
    }
}

// Whether the header's lines (serial number, firmware, address) lie clear of each other.
void HeaderLinesApart(TMainForm& form, const std::string& where, TWhereFaults& faults)
{
    std::vector<std::pair<QString, QRect>> texts;
    for (QLabel* label : form.findChild<QWidget*>("MainHeaderInfoPanel")->findChildren<QLabel*>()) {
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()),
                                                             label->text());
        texts.emplace_back(label->objectName(), text.translated(label->mapTo(&form, QPoint(0, 0))));
    }
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b)
            if (texts[a].second.intersects(texts[b].second))
                faults[texts[a].first.toStdString() + " lies over " + texts[b].first.toStdString()].insert(where);
}

// Under the desktop's font of the size given, in each language, the main
// window at its opening size with each page of one model of each page set
// shown in turn, laid out but not painted (only places are looked at):
// shown(form, where, page, sheet), which notes the faults it finds; they are
// reported at the end. False when the application was made before the
// desktop's theme could be given to it.
bool EachPageUnderTheDesktopFont(
    int points, TWhereFaults& faults,
    const std::function<void(TMainForm&, const std::string&, const std::string&, QWidget*)>& shown)
{
    if (!GuiTestAppUnderDesktop("light", points))
        return false;
    TWykStyle::Install();  // as the program does, before any window
    EXPECT_EQ(QFontInfo(QApplication::font()).pointSize(), points);
    SetProgramFolder(WYK_BIN_DIR);
    int pages = 0;
    for (const char* language : kLanguages) {
        TScriptedPrompt prompt;
        TMemorySettingsStore store;
        {
            TZUFIniFile ini(store);  // stored when it goes
            ini.Language = language;
        }
        TMainForm form(nullptr, &store);
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(form.size(), QSize(1200, 730));
        form.setUpdatesEnabled(false);
        ForEachPageOfEachPageSet(form, [&](const std::string& model, const std::string& page, QWidget* sheet) {
            shown(form, std::string(language) + " " + model, page, sheet);
            ++pages;
        });
    }
    EXPECT_GT(pages, 0);
    ReportWhereFaults(faults);
    return true;
}

class DesktopFont : public ::testing::TestWithParam<int> {};

TEST_P(DesktopFont, EveryPageAndTabLiesWholeInViewAtTheOpeningSize)
{
    TWhereFaults faults;
    const bool made = EachPageUnderTheDesktopFont(
        GetParam(), faults, [&](TMainForm& form, const std::string& where, const std::string& page, QWidget* sheet) {
            if (!sheet)
                return;
            for (const std::string& fault : PageOutOfView(sheet))
                faults[page + " " + fault].insert(where);
            TabsInView(form, where, faults);
            HeaderLinesApart(form, where, faults);
            if (page == "DWE")
                FlagAxesShown(sheet, where, faults);
            if (form.size() != QSize(1200, 730))
                faults[page + " makes the window " + RectText(form.rect()).toStdString()].insert(where);
        });
    if (!made)
        GTEST_SKIP() << "the application was made before the desktop's theme could be given to it";
}

INSTANTIATE_TEST_SUITE_P(Points, DesktopFont, ::testing::Values(9, 10, 11));

// Whether every control the window shows by name can be scrolled to: no
// parent but a scroll box's view cuts any of it off.
void ControlsReached(TMainForm& form, const std::string& where, TWhereFaults& faults)
{
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (!w->isVisible() || name.isEmpty() || name.startsWith("qt_") || InFocusHolder(w, &form) ||
            w->window() != &form)
            continue;
        const QRect shown = ShownPart(w, w->rect());
        if (shown != w->rect())
            faults[name.toStdString() + " (in " + ControlName(w->parentWidget()).toStdString() + "), " +
                   RectText(QRect(w->mapTo(&form, QPoint(0, 0)), w->size())).toStdString() +
                   " of the window, cannot be scrolled to whole: shows " + RectText(shown).toStdString()]
                .insert(where);
    }
}

// At 14 pt the window at its opening size cannot hold every page whole: in
// each language, what cannot grow scrolls, so that every control of every
// page of one model of each page set, of the side menu and of the header can
// be scrolled to whole, every tab lies whole in the tab area with its caption,
// and the header's lines stay apart.
class DesktopFontScrolls : public ::testing::TestWithParam<int> {};

TEST_P(DesktopFontScrolls, EveryControlOfEveryPageCanBeScrolledTo)
{
    TWhereFaults faults;
    const bool made = EachPageUnderTheDesktopFont(
        GetParam(), faults, [&](TMainForm& form, const std::string& where, const std::string& page, QWidget* sheet) {
            ControlsReached(form, where + " " + page, faults);
            HeaderLinesApart(form, where + " " + page, faults);
            if (sheet)
                TabsInView(form, where + " " + page, faults);
        });
    if (!made)
        GTEST_SKIP() << "the application was made before the desktop's theme could be given to it";
}

INSTANTIATE_TEST_SUITE_P(Points, DesktopFontScrolls, ::testing::Values(14));

}  // namespace DesktopFontTest
