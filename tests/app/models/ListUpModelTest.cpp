// The list-up model and its sort proxy behind a list view.
#include "models/ListUpModel.h"

#include "support/GuiTestApp.h"
#include "support/MessageIds.h"

#include <QColor>
#include <QTreeView>
#include <gtest/gtest.h>

namespace ListUpModelTest {

// Puts a four-column table behind the list-up model, its sort proxy and a tree view, and checks
// order, CSV text, captions, check boxes and cell styles. The model keeps the rows as they were
// added and the proxy only rearranges them, so each row has two numbers: its table row, 0 to 3
// here, and its shown row. TableRow() and ShownRow() translate between them.
struct ListFixture {
    ListFixture()
    {
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        TListUpTable table({{20, TCompareKind::Text}, {21, TCompareKind::Unsigned}, {22, TCompareKind::Signed},
                            {23, TCompareKind::Date}});
        // The rows hold empty cells, two equal names, a number too large for 64 bits, and dates
        // with and without leading zeros, which a plain text comparison would put in the wrong
        // order.
        table.AddRow({"b", "12345", "-1", "2024/05/01 10:00"});
        table.AddRow({"a", "4294967294", "", "2023/1/2"});
        table.AddRow({"C", "", "-300", ""});
        table.AddRow({"a", "123456789012345678901234567890", "25", "2024/5/1 9:00"});
        model.SetTable(std::move(table));
    }
    std::vector<std::string> Shown(int column) const
    {
        std::vector<std::string> cells;
        for (int r = 0; r < proxy.rowCount(); ++r)
            cells.push_back(proxy.index(r, column).data().toString().toStdString());
        return cells;
    }

    // Members are built in this order: the application before the view, which needs it, and the
    // view last, so that it is destroyed before its proxy and model.
    QApplication& app = GuiTestApp();
    TMessageIds ids{{{20, "Name"}, {21, "Count"}, {22, "Offset"}, {23, "Date"}}};
    TListUpModel model;
    TListUpSortProxy proxy;
    QTreeView view;
};

TEST(ListUpModel, SortsByTheColumnsKindAndReturnsToTheTablesOrder)
{
    ListFixture f;
    struct Case {
        int column;
        Qt::SortOrder order;
        // Table rows from top to bottom. Column 1 ascending gives row 2 (empty), 0 (12345), 1
        // (4294967294) and 3 (thirty digits).
        std::vector<size_t> shown;
    } cases[] = {
        {1, Qt::AscendingOrder, {2, 0, 1, 3}},   // empty first, then by value past 64 bits
        {1, Qt::DescendingOrder, {3, 1, 0, 2}},
        {2, Qt::AscendingOrder, {1, 2, 0, 3}},   // empty, -300, -1, 25
        {3, Qt::AscendingOrder, {2, 1, 3, 0}},   // 9:00 before 10:00 on the same day
        {0, Qt::AscendingOrder, {1, 3, 0, 2}},   // case ignored; the two "a" keep the table's order
        {0, Qt::DescendingOrder, {2, 0, 1, 3}},  // ... in both directions
        {-1, Qt::AscendingOrder, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        f.proxy.sort(c.column, c.order);
        EXPECT_EQ(f.proxy.ShownOrder(), c.shown) << "column " << c.column << " order " << c.order;
        for (size_t shown = 0; shown < c.shown.size(); ++shown) {
            // The two lookups undo each other: with {2, 0, 1, 3} shown, TableRow(0) is 2 and
            // ShownRow(2) is 0.
            EXPECT_EQ(f.proxy.TableRow(int(shown)), int(c.shown[shown]));
            EXPECT_EQ(f.proxy.ShownRow(int(c.shown[shown])), int(shown));
        }
    }
    // With four rows the last valid number is 3; a row outside the range gives -1.
    EXPECT_EQ(f.proxy.TableRow(4), -1);
    EXPECT_EQ(f.proxy.ShownRow(-1), -1);
}

TEST(ListUpModel, CsvFollowsTheShownOrder)
{
    ListFixture f;
    f.proxy.sort(1, Qt::DescendingOrder);
    // The order passed is {3, 1, 0, 2}. Empty cells stay as empty fields, so every line keeps its
    // three commas.
    EXPECT_EQ(BuildListUpCsv(f.model.Table(), f.proxy.ShownOrder()),
              "Name,Count,Offset,Date\r\n"
              "a,123456789012345678901234567890,25,2024/5/1 9:00\r\n"
              "a,4294967294,,2023/1/2\r\n"
              "b,12345,-1,2024/05/01 10:00\r\n"
              "C,,-300,\r\n");
}

TEST(ListUpModel, CaptionsChecksAndCellLook)
{
    ListFixture f;
    EXPECT_EQ(f.proxy.headerData(1, Qt::Horizontal).toString(), "Count");
    EXPECT_TRUE(f.proxy.setHeaderData(1, Qt::Horizontal, "Total"));
    EXPECT_EQ(f.view.model()->headerData(1, Qt::Horizontal).toString(), "Total");
    // The numeric column is aligned right; the text column gives no alignment, which leaves the
    // view its default.
    EXPECT_EQ(f.proxy.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(f.proxy.index(0, 0).data(Qt::TextAlignmentRole).isValid());

    // Check boxes in the first column, kept with the table row whatever the order.
    EXPECT_FALSE(f.proxy.index(0, 0).data(Qt::CheckStateRole).isValid());
    f.model.SetCheckable(true);
    // The order becomes 2, 0, 1, 3, so shown row 1 is table row 0 and a check stored by shown row
    // would be noticed.
    f.proxy.sort(1, Qt::AscendingOrder);
    EXPECT_TRUE(f.proxy.setData(f.proxy.index(1, 0), Qt::Checked, Qt::CheckStateRole));  // table row 0
    EXPECT_TRUE(f.model.IsChecked(0));
    EXPECT_FALSE(f.model.IsChecked(1));
    EXPECT_TRUE(f.proxy.flags(f.proxy.index(1, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(f.proxy.flags(f.proxy.index(1, 1)) & Qt::ItemIsUserCheckable);
    // Column -1 restores the table's order, and the check is now found at shown row 0.
    f.proxy.sort(-1);
    EXPECT_EQ(f.proxy.index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);

    // The style hook sees the table row and the shown place.
    f.proxy.sort(1, Qt::DescendingOrder);
    f.proxy.SetCellStyle([](int tableRow, int, int shownRow, int role) -> QVariant {
        // An invalid value leaves the role to the model, which is why the cell's text still reads
        // -300 below.
        if (role != Qt::BackgroundRole)
            return {};
        return QColor(tableRow * 10, shownRow * 10, 0);
    });
    // Descending order is 3, 1, 0, 2: shown row 0 is table row 3, giving (30, 0, 0), and shown row
    // 3 is table row 2, giving (20, 30, 0).
    EXPECT_EQ(f.proxy.index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(30, 0, 0));
    EXPECT_EQ(f.proxy.index(3, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(20, 30, 0));
    EXPECT_EQ(f.proxy.index(3, 2).data().toString(), "-300");

    // Clearing keeps the columns and their captions.
    f.model.ClearRows();
    EXPECT_EQ(f.proxy.rowCount(), 0);
    EXPECT_EQ(f.proxy.columnCount(), 4);
    // Row 0 was checked above, so its check must go with the rows.
    EXPECT_FALSE(f.model.IsChecked(0));
    EXPECT_EQ(f.proxy.headerData(1, Qt::Horizontal).toString(), "Total");

    // A table of the same columns keeps the captions; other columns read theirs.
    f.model.SetTable(TListUpTable(f.model.Table().Columns()));
    EXPECT_EQ(f.proxy.headerData(1, Qt::Horizontal).toString(), "Total");
    // Column 21 now reads "Count" from its ID again, not the "Total" set by hand, and ID -1 gives
    // an empty caption.
    f.model.SetTable(TListUpTable({{21, TCompareKind::Unsigned}, {-1}}));
    EXPECT_EQ(f.proxy.headerData(0, Qt::Horizontal).toString(), "Count");
    EXPECT_EQ(f.proxy.headerData(1, Qt::Horizontal).toString(), "");
}

}  // namespace ListUpModelTest
