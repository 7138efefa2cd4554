// The main window at the desktop's font sizes of 9, 10 and 11 pt, handed to
// the program through the platform theme as a desktop hands them: in each
// language, at the window's opening size, every page of one model of each
// page set lies whole in view as it does at the default (every control the
// page shows by name whole in the page's visible body, no scroll bar in a
// scroll box of the page, the window at its opening size), every tab of both
// tab rows lies whole in the tab area with room for its caption between its
// corner pictures, and the waveform page's flag charts show both labels of
// their axes.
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

#include <string>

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

class DesktopFont : public ::testing::TestWithParam<int> {};

TEST_P(DesktopFont, EveryPageAndTabLiesWholeInViewAtTheOpeningSize)
{
    if (!GuiTestAppUnderDesktop("light", GetParam()))
        GTEST_SKIP() << "the application was made before the desktop's theme could be given to it";
    TWykStyle::Install();  // as the program does, before any window
    ASSERT_EQ(QFontInfo(QApplication::font()).pointSize(), GetParam());
    SetProgramFolder(WYK_BIN_DIR);
    TWhereFaults faults;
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
        const QSize opening = form.size();
        EXPECT_EQ(opening, QSize(1200, 730));
        // The window lays itself out but is not painted: only places are looked at.
        form.setUpdatesEnabled(false);
        ForEachPageOfEachPageSet(form, [&](const std::string& model, const std::string& page, QWidget* sheet) {
            if (!sheet)
                return;
            const std::string where = std::string(language) + " " + model;
            for (const std::string& fault : PageOutOfView(sheet))
                faults[page + " " + fault].insert(where);
            TabsInView(form, where, faults);
            if (page == "DWE")
                FlagAxesShown(sheet, where, faults);
            if (form.size() != opening)
                faults[page + " makes the window " + RectText(form.rect()).toStdString()].insert(where);
            ++pages;
        });
    }
    EXPECT_GT(pages, 0);
    ReportWhereFaults(faults);
}

INSTANTIATE_TEST_SUITE_P(Points, DesktopFont, ::testing::Values(9, 10, 11));

}  // namespace DesktopFontTest
