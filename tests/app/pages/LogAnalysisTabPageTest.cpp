#include "support/GuiTestApp.h"
#include "app/pages/FakeParamHost.h"
#include "pages/LogAnalysisTabPage.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace LogAnalysisTabPageTest {

struct TPageFixture {
    TPageFixture() : sheet(new QWidget), page(new TLogAnalysisTabPage(host, sheet.get())) {}
    bool app = (GuiTestApp(), true);  // before any widget
    TScriptedPrompt prompt;
    TMessageIds ids;
    TFakeParamHost host{"KX-4712"};
    std::unique_ptr<QWidget> sheet;
    TLogAnalysisTabPage* page;  // owned by the sheet
    template <typename T>
    T* Find(const char* name) { return sheet->findChild<T*>(name); }
    std::vector<std::string> Shown(const char* list, int column)
    {
        std::vector<std::string> cells;
        QAbstractItemModel* m = Find<QTreeView>(list)->model();
        for (int r = 0; r < m->rowCount(); ++r)
            cells.push_back(m->index(r, column).data().toString().toStdString());
        return cells;
    }
};

TEST(LogAnalysisTabPage, ShowsSortsAndClearsTheCardLists)
{
    TPageFixture f;
    QTreeView* obd = f.Find<QTreeView>("LA_ObdListView");
    ASSERT_NE(obd, nullptr);
    EXPECT_EQ(obd->model()->columnCount(), 7);
    EXPECT_EQ(obd->columnWidth(0), 1);
    EXPECT_FALSE(f.Find<QPushButton>("LA_SaveButton")->isEnabled());

    TLogAnalysisCore& core = f.page->Core();
    core.Lists[OBD].Rows = {{"", {"1", "2024/05/02"}, 0}, {"", {"2", "2024/05/01"}, 0}, {"", {"10", "x"}, 0}};
    core.CountLabels["LA_OdlCntLabel"] = "3";
    core.Listed = true;
    f.page->ShowState();
    EXPECT_EQ(f.Shown("LA_ObdListView", 1), (std::vector<std::string>{"1", "2", "10"}));
    EXPECT_EQ(f.Find<QLabel>("LA_OdlCntLabel")->text(), "3");
    EXPECT_TRUE(f.Find<QPushButton>("LA_SaveButton")->isEnabled());
    EXPECT_TRUE(f.host.Marks["LGA"]);

    obd->model()->setHeaderData(2, Qt::Horizontal, "Date");
    obd->header()->sectionClicked(2);
    EXPECT_EQ(f.Shown("LA_ObdListView", 2), (std::vector<std::string>{"2024/05/01", "2024/05/02", "x"}));
    EXPECT_EQ(f.Find<QLabel>("LA_ObdStatusBarLabel")->text(), "Date#118");
    obd->header()->sectionClicked(2);
    EXPECT_EQ(f.Find<QLabel>("LA_ObdStatusBarLabel")->text(), "Date#119");
    EXPECT_EQ(f.Shown("LA_ObdListView", 1), (std::vector<std::string>{"10", "1", "2"}));

    f.page->Clear(true);
    EXPECT_EQ(obd->model()->rowCount(), 0);
    EXPECT_EQ(f.Find<QLabel>("LA_OdlCntLabel")->text(), "-");
    EXPECT_EQ(f.Find<QLabel>("LA_ObdStatusBarLabel")->text(), "Date#119");
    EXPECT_FALSE(f.Find<QPushButton>("LA_SaveButton")->isEnabled());
    EXPECT_FALSE(f.host.Marks["LGA"]);
}

}  // namespace LogAnalysisTabPageTest
