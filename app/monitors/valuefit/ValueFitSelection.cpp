#include "monitors/valuefit/ValueFitSelection.h"

#include "monitors/valuefit/ValueFitLayout.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace ValueFitSelection {

// Moves the box's cursor to a position of its value, as a box moves it
// where the pointer takes it: with mark, selecting from the selection's
// anchor (the end the cursor is not at, else the cursor) to it.
void MoveCursor(QLineEdit* box, int position, bool mark)
{
    int anchor = position;
    if (mark) {
        anchor = box->cursorPosition();
        if (box->hasSelectedText()) {
            if (anchor == box->selectionStart())
                anchor = box->selectionEnd();
            else if (anchor == box->selectionEnd())
                anchor = box->selectionStart();
        }
    }
    box->setSelection(anchor, position - anchor);
}

}  // namespace ValueFitSelection

std::pair<int, int> TValueFitSelection::Shown(const QLineEdit* box, const QString& shown)
{
    if (!box->hasSelectedText())
        return {0, 0};
    const int start = box->selectionStart();
    const int end = box->selectionEnd();
    if (shown.size() == box->displayText().size())
        return {start, end};
    const int kept = int(shown.size()) - 1;  // the characters before the "…"
    return {std::min(start, kept), end > kept ? int(shown.size()) : end};
}

int TValueFitSelection::ValueIndex(int shownCursor, const QString& shown, const QString& whole)
{
    if (shown.size() == whole.size())
        return shownCursor;
    const int kept = int(shown.size()) - 1;
    return shownCursor <= kept ? shownCursor : int(whole.size());
}

bool TValueFitSelection::Mouse(QLineEdit* box, const QMouseEvent* event, const TValueFitLayout& layout,
                               const QString& shown)
{
    using ValueFitSelection::MoveCursor;
    const QPoint at = event->position().toPoint();
    // The value's position under the pointer.
    const auto position = [&] { return ValueIndex(layout.CursorAt(at.x()), shown, box->displayText()); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::RightButton)
            return false;  // the box's context menu
        // A third press where a double-click was keeps the whole value.
        if (tripleClick_.isValid() && tripleClick_.elapsed() < QApplication::doubleClickInterval() &&
            (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
            box->selectAll();
            return true;
        }
        MoveCursor(box, position(), event->modifiers() & Qt::ShiftModifier);
        return true;
    case QEvent::MouseMove:
        if (!(event->buttons() & Qt::LeftButton))
            return false;
        MoveCursor(box, position(), true);
        return true;
    case QEvent::MouseButtonDblClick:
        if (event->button() != Qt::LeftButton)
            return false;
        box->selectAll();
        tripleClick_.start();
        tripleClickAt_ = at;
        return true;
    default:
        return false;
    }
}
