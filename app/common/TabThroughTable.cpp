#include "common/TabThroughTable.h"

#include <QHeaderView>

#include <utility>

TTabThroughTable::TTabThroughTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}

QModelIndex TTabThroughTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    const QModelIndex from = currentIndex();
    if ((action != MoveNext && action != MovePrevious) || !from.isValid() || !to.isValid())
        return to;
    // Cells in the order Tab walks them: row by row as they stand on screen.
    auto place = [this](const QModelIndex& cell) {
        return std::pair{verticalHeader()->visualIndex(cell.row()), horizontalHeader()->visualIndex(cell.column())};
    };
    const bool onward = action == MoveNext ? place(from) < place(to) : place(to) < place(from);
    // No cell further that way: the move leaves the table.
    return onward ? to : QModelIndex();
}
