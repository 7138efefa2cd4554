// At the main window's designed width both tab rows hold every caption whole,
// for every model (each model shows its own set of tabs) and in every language.
#include "support/GuiTestApp.h"

#include "lang/MessageText.h"
#include "mainform/MainForm.h"
#include "models/PrinterInfoRecord.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace TabCaptionFitTest {

constexpr int kDesignedWidth = 1200;  // the window's size as it first opens
constexpr int kDesignedHeight = 730;

// Both tab rows of every model at the designed width, in the language named
// (empty: the user's own language), whose texts stand in the language file's
// column (0: not looked at).
void CheckTabRowsOfEveryModel(const std::string& language, int column = 0)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    if (!language.empty()) {
        TZUFIniFile ini(store);  // stored when it goes
        ini.Language = language;
    }
    TMainForm form(nullptr, &store);
    if (column) {
        EXPECT_EQ(MessageColumn, column);
    }
    form.show();
    QApplication::processEvents();
    QWidget* area = form.findChild<QWidget*>("TabPagePanel");
    ASSERT_NE(area, nullptr);
    int rowsChecked = 0;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        SCOPED_TRACE(row.modelName);
        form.SelectModel(row.modelName);
        const TFunctionMenuLayout& layout = form.MenuLayout();
        if (!layout.TabArea)
            continue;
        form.resize(kDesignedWidth, kDesignedHeight);
        QApplication::processEvents();
        struct TRow {
            const std::vector<TTabLayout>& tabs;
            const char* prefix;
        };
        for (const TRow& r : {TRow{layout.PageTabs, "PC1_TS_"}, TRow{layout.ParamTabs, "PC1_PR_TS_"}}) {
            for (const TTabLayout& t : r.tabs) {
                if (!t.Shown)
                    continue;
                const QString key = QString::fromLatin1(r.prefix) + t.Def->Code + "_";
                auto* face = form.findChild<QWidget*>(key + "DummyPanel");
                auto* label = form.findChild<QLabel*>(key + "DummyLabel");
                ASSERT_TRUE(face && label) << key.toStdString();
                const int right = face->mapTo(area, QPoint(face->width(), 0)).x();
                EXPECT_LE(right, area->width())
                    << label->text().toStdString() << " ends at " << right << " of " << area->width();
                EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()))
                    << label->text().toStdString();
            }
            ++rowsChecked;
        }
    }
    EXPECT_GT(rowsChecked, 0);
}

TEST(TabCaptionFit, BothTabRowsHoldEveryCaptionWholeForEveryModel)
{
    CheckTabRowsOfEveryModel({});
}

TEST(TabCaptionFit, BothTabRowsHoldEveryCaptionWholeInEveryLanguage)
{
    struct TLanguage {
        const char* name;
        int column;  // its text column in the language file
    };
    for (const TLanguage& language : {TLanguage{"English", 2}, {"Japanese", 1}, {"Korean", 3}, {"Chinese", 4}}) {
        SCOPED_TRACE(language.name);
        CheckTabRowsOfEveryModel(language.name, language.column);
    }
}

}  // namespace TabCaptionFitTest
