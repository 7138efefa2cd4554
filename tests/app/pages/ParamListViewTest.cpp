// The parameter list: header clicks, the colours that follow the rows, check
// marks, the captions of the text table and the size line.
#include "common/TextTable.h"
#include "pages/ParamListView.h"
#include "param/ZufParamData.h"
#include "support/GuiTestApp.h"
#include "support/MessageIds.h"

#include <QColor>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace ParamListViewTest {

std::vector<std::string> Captions(const TParamListView& list)
{
    std::vector<std::string> ids;
    for (int i = 0; i < list.RowCount(); ++i)
        ids.push_back(list.Row(i).IdHex);
    return ids;
}

QColor Background(const TParamListView& list, int row, int column = 0)
{
    return list.model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
}

TEST(ParamListView, HeaderClicksCycleAscendingDescendingNatural)
{
    GuiTestApp();
    TMessageIds ids;
    TParamListView list;
    TZUFParamData set;
    set.ImageSize = 4096;
    set.Records = {{0x20, {1, 2}}, {0x5, {1}}, {0x100, {1, 2, 3}}, {0x10, {}}};
    list.ListParamRecords(set, nullptr, {}, {});
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"0005", "0010", "0020", "0100"}));  // stored state: ID up

    struct Click {
        int column;
        int state;
        std::vector<std::string> shown;
    } clicks[] = {
        {0, 1, {"0100", "0020", "0010", "0005"}},
        {0, 2, {"0020", "0005", "0100", "0010"}},  // natural: the set's order
        {0, 0, {"0005", "0010", "0020", "0100"}},
        {3, 0, {"0010", "0005", "0020", "0100"}},  // size as a number
        {3, 1, {"0100", "0020", "0005", "0010"}},
        {5, 1, {"0100", "0020", "0005", "0010"}},  // columns past the size do nothing
        {1, 0, {"0005", "0010", "0020", "0100"}},
    };
    for (const Click& c : clicks) {
        list.header()->sectionClicked(c.column);
        EXPECT_EQ(list.SortState, c.state) << "column " << c.column;
        EXPECT_EQ(Captions(list), c.shown) << "column " << c.column;
    }
    EXPECT_EQ(list.SortStatusText().toStdString(), "ID[DEC]" + TMessageIds::Text(118));
}

TEST(ParamListView, ColoursAndChecksFollowTheRows)
{
    GuiTestApp();
    TParamListView list;
    TZUFParamData set;
    set.ImageSize = 4096;
    set.Records = {{0x20, {1, 2}}, {0x5, {1}}, {0x10, {}}};
    list.ListParamRecords(set, nullptr, {}, {});
    list.SetRowChecked(list.RowOf("0020"), true);
    list.SetMatches({"0010"}, {"0005"});

    // Exact and partial marks colour their rows; the others alternate.
    EXPECT_EQ(Background(list, list.RowOf("0005")), QColor(0xF0, 0xE6, 0x8C));
    EXPECT_EQ(Background(list, list.RowOf("0010"), 4), QColor(0xC8, 0xF7, 0xC5));
    EXPECT_EQ(Background(list, list.RowOf("0020")), QColor(0xE8, 0xE8, 0xE8));  // third shown row: even
    list.ColumnClick(0);  // descending
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"0020", "0010", "0005"}));
    EXPECT_EQ(Background(list, 0), QColor(0xE8, 0xE8, 0xE8));
    EXPECT_EQ(Background(list, 2), QColor(0xF0, 0xE6, 0x8C));
    EXPECT_TRUE(list.IsRowChecked(0));
    EXPECT_FALSE(list.IsRowChecked(1));

    list.SelectRow(2);
    list.SelectRow(0);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 2}));
    list.ShowRowAtTop(1);
    EXPECT_EQ(list.CurrentRow(), 1);
    EXPECT_EQ(list.CellText(1, 1), "16");
    EXPECT_EQ(list.CellText(1, 3), "0");

    list.ClearRows();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_TRUE(list.ExactMatchIds().empty());
    EXPECT_EQ(list.ColumnCount(), 8);
}

TEST(ParamListView, TextTableCaptionsStayAcrossListings)
{
    GuiTestApp();
    TMessageIds ids;
    QWidget root;
    auto* list = new TParamListView(&root);
    EXPECT_EQ(list->model()->headerData(7, Qt::Horizontal).toString(), QString::fromUtf8("保護対象"));
    ApplyColumnRows(&root, {{"PE_ListView", {{106}, {107}}}});
    TZUFParamData set;
    set.ImageSize = 4096;
    set.Records = {{0x5, {1}}};
    list->ListParamRecords(set, nullptr, {}, {});
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString().toStdString(), TMessageIds::Text(106));
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString().toStdString(), TMessageIds::Text(107));
    EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("説明"));
}

// The size line counts the header and every record as stored, and the rows listed.
TEST(ParamListView, SizeLineCountsTheRecordsListed)
{
    GuiTestApp();
    TParamListView list;
    TZUFParamData set;
    set.ImageSize = 4096;
    // Stored sizes 6, 5, 7, 4 and, past 127 data bytes, 205.
    set.Records = {{0x20, {1, 2}}, {0x5, {1}}, {0x100, {1, 2, 3}}, {0x10, {}}, {0x30, std::vector<uint8_t>(200, 7)}};
    list.ListParamRecords(set, nullptr, {}, {});
    EXPECT_EQ(list.SizeText(), " 739 / 4096 bytes (5 records)");
    set.Records.clear();
    list.ListParamRecords(set, nullptr, {}, {});
    EXPECT_EQ(list.SizeText(), " 512 / 4096 bytes (0 records)");
}
}  // namespace ParamListViewTest
