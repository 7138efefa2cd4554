#include "common/TabThroughTable.h"

#include <QHeaderView>
#include <QKeyEvent>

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

void TTabThroughTable::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // The window's next or previous stop, as Tab past the last cell goes.
        QWidget::focusNextPrevChild(!back);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
