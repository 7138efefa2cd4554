// A table that Tab and Shift+Tab walk cell by cell, as a table does, and
// leave past its last cell and before its first for the window's next and
// previous control, where a table takes them round to its other end, so that
// the rest of the window stays in reach. A cell's editor that Tab closes at
// either end leaves the focus on the table. Ctrl+Tab and Ctrl+Shift+Tab leave
// the table at once, as they leave any control that takes Tab for itself.
#pragma once

#include <QTableWidget>

class TTabThroughTable final : public QTableWidget {
    Q_OBJECT
public:
    TTabThroughTable(int rows, int columns, QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
};
