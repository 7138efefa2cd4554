#include "support/GuiTestApp.h"
#include "app/pages/FakeParamHost.h"
#include "common/ClickLabel.h"
#include "lang/MessageText.h"
#include "pages/LogAnalysisTabPage.h"
#include "report/PicsvData.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <QCheckBox>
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

    // The captions are the core's: the text setter's, and what a builder sets.
    f.page->SetTexts();
    EXPECT_EQ(obd->model()->headerData(2, Qt::Horizontal).toString(), "#189");
    core.Lists[OBD].Columns[2].Caption = "Date";
    f.page->ShowState();
    EXPECT_EQ(obd->model()->headerData(2, Qt::Horizontal).toString(), "Date");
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

TEST(LogAnalysisTabPage, ListsShowTheCoresHiddenColumnsAndCheckBoxes)
{
    TPageFixture f;
    TLogAnalysisCore& core = f.page->Core();
    QTreeView* hrl = f.Find<QTreeView>("LA_HrlListView");
    f.page->SetLogAnalysisLayout("KX-7512");
    EXPECT_TRUE(hrl->isColumnHidden(5));
    EXPECT_FALSE(hrl->isColumnHidden(7));
    EXPECT_FALSE(f.Find<QTreeView>("LA_MrlListView")->isColumnHidden(4));
    EXPECT_FALSE(f.Find<QWidget>("LA_NplCntTtlLabel")->isVisibleTo(f.sheet.get()));
    // A builder hides nozzle rows; the list follows the core.
    core.Lists[HDR].Columns[15].Hidden = true;
    f.page->ShowState();
    EXPECT_TRUE(hrl->isColumnHidden(15));
    // The check boxes are the core's flags.
    auto* mode = f.Find<QCheckBox>("LA_HrlAlzModeCheckBox");
    mode->setChecked(true);
    f.Find<QCheckBox>("LA_HrlThsdSepCheckBox")->setChecked(true);
    EXPECT_TRUE(core.HrlAnalysisMode);
    EXPECT_TRUE(core.HrlThousandsSeparator);
    f.page->SetLogAnalysisLayout("KX-4712");
    EXPECT_FALSE(mode->isChecked());
    EXPECT_FALSE(core.HrlAnalysisMode);
    EXPECT_FALSE(hrl->isColumnHidden(5));
}
TEST(LogAnalysisTabPage, TheHeadBoxesChangeTheRowsAtTheNextListUp)
{
    TPageFixture f;
    TLogAnalysisCore& core = f.page->Core();
    TZUFIniFile& ini = f.host.IniFile();
    ini.CurrentModel = *ini.FindModel("KX-4712");  // five records of the new format, eight nozzle rows
    TParamRecordList records;
    for (uint16_t id = 700; id < 705; ++id) {
        std::vector<uint8_t> r(128, 0xFF);
        r[1] = 0;
        records.push_back({id, r});
    }
    std::vector<uint8_t>& first = records[0].Data;
    std::fill(first.begin(), first.end(), uint8_t{0});
    first[1] = 1;
    first[46] = 0x07;
    first[47] = 0xE5;
    first[48] = 3;
    first[49] = 7;
    first[52] = 0x00;  // 1234567 of ink
    first[53] = 0x12;
    first[54] = 0xD6;
    first[55] = 0x87;
    f.host.ParamSet(2).Records = records;
    core.BrowseTargets = {GetMessageText(LogCardNameId(HDR))};
    const auto listUp = [&] {
        core.Clear(false);
        core.ListUp("KX-4712", picsv_data_struct{});
        f.page->ShowState();
    };
    listUp();
    EXPECT_EQ(f.Shown("LA_HrlListView", 10), std::vector<std::string>{"1.234"});

    // Ticking changes nothing until the next list-up.
    f.Find<QCheckBox>("LA_HrlAlzModeCheckBox")->click();
    Q_EMIT f.Find<TClickLabel>("LA_HrlThsdSepCheckBoxLabel")->Clicked();
    EXPECT_TRUE(f.Find<QCheckBox>("LA_HrlThsdSepCheckBox")->isChecked());
    EXPECT_EQ(f.Shown("LA_HrlListView", 10), std::vector<std::string>{"1.234"});
    listUp();
    EXPECT_EQ(f.Shown("LA_HrlListView", 10), std::vector<std::string>{"1,234,567"});
    QTreeView* hrl = f.Find<QTreeView>("LA_HrlListView");
    EXPECT_EQ(hrl->model()->headerData(10, Qt::Horizontal).toString(), "#224");
    EXPECT_FALSE(hrl->isColumnHidden(18));

    // Clicking the label clears the box again: back to normal mode.
    Q_EMIT f.Find<TClickLabel>("LA_HrlAlzModeCheckBoxLabel")->Clicked();
    listUp();
    EXPECT_EQ(f.Shown("LA_HrlListView", 10), std::vector<std::string>{"1.234"});
    EXPECT_EQ(hrl->model()->headerData(10, Qt::Horizontal).toString(), "#223");
}
}  // namespace LogAnalysisTabPageTest
