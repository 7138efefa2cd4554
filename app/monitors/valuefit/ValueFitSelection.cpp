/*
 * Translates between the value a control holds and the shorter text that may be shown of it, in
 * both directions. For a paint, Shown turns the control's selection into a range of the shown
 * text; for the pointer, Mouse takes the cursor the layout finds and turns it with ValueIndex into
 * a position of the value. The selection itself stays in the control; kept here are just a label's
 * anchor and the place and time of the last double-click, from which TripleClick knows a third
 * press.
 */
#include "monitors/valuefit/ValueFitSelection.h"

#include "monitors/valuefit/ValueFitLayout.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace ValueFitSelection {

// Moves the box's cursor to a position of its value, as a box moves it
// where the pointer takes it: with mark, selecting from the selection's
// anchor (the end the cursor is not at, else the cursor) to it.
void MoveCursor(QLineEdit* box, int position, bool mark)
{
    // Without mark the anchor is the position itself, so the selection below has length 0 and the
    // cursor just moves.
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
    // The length may be negative, which leaves the cursor at the lower end: anchor 5 and position
    // 2 give setSelection(5, -3), characters 2 to 4 with the cursor at 2.
    box->setSelection(anchor, position - anchor);
}

// The part of the shown text that a selection of the value from start to
// end covers.
std::pair<int, int> ShownPart(int start, int end, qsizetype valueSize, const QString& shown)
{
    if (end <= start)
        return {0, 0};
    // Equal lengths are taken as the value shown whole, whose positions carry over unchanged.
    if (shown.size() == valueSize)
        return {start, end};
    const int kept = int(shown.size()) - 1;  // the characters before the "…"
    // For ten characters shown as "ABCD…", kept is 4: a selection from 2 to 7 gives {2, 5}, one
    // from 6 to 8 gives {4, 5}, the "…" alone, and one from 1 to 4 stays {1, 4}.
    return {std::min(start, kept), end > kept ? int(shown.size()) : end};
}

}  // namespace ValueFitSelection

std::pair<int, int> TValueFitSelection::Shown(const QLineEdit* box, const QString& shown)
{
    if (!box->hasSelectedText())
        return {0, 0};
    return ValueFitSelection::ShownPart(box->selectionStart(), box->selectionEnd(), box->displayText().size(), shown);
}

std::pair<int, int> TValueFitSelection::Shown(const QLabel* label, const QString& shown)
{
    if (!label->hasSelectedText())
        return {0, 0};
    const int start = label->selectionStart();
    // A label tells the start and the text of its selection, so the end is worked out from the
    // two.
    return ValueFitSelection::ShownPart(start, start + int(label->selectedText().size()), label->text().size(), shown);
}

bool TValueFitSelection::TripleClick(const QPoint& at) const
{
    // The timer is invalid until the first double-click, so a press before that is no third one;
    // after it, the press must be both soon enough and near enough.
    return tripleClick_.isValid() && tripleClick_.elapsed() < QApplication::doubleClickInterval() &&
           (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance();
}

void TValueFitSelection::DoubleClicked(const QPoint& at)
{
    tripleClick_.start();
    tripleClickAt_ = at;
}

int TValueFitSelection::ValueIndex(int shownCursor, const QString& shown, const QString& whole)
{
    if (shown.size() == whole.size())
        return shownCursor;
    const int kept = int(shown.size()) - 1;
    // With "ABCD…" for ten characters, cursors 0 to 4 stay as they are and cursor 5, behind the
    // "…", becomes 10.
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
        if (TripleClick(at)) {
            box->selectAll();
            return true;
        }
        MoveCursor(box, position(), event->modifiers() & Qt::ShiftModifier);
        return true;
    case QEvent::MouseMove:
        if (!(event->buttons() & Qt::LeftButton))
            return false;
        // The anchor of a drag is read back from the box's own selection by MoveCursor, so a box
        // needs no anchor kept here.
        MoveCursor(box, position(), true);
        return true;
    case QEvent::MouseButtonDblClick:
        if (event->button() != Qt::LeftButton)
            return false;
        box->selectAll();
        // The third press arrives as a plain press, which would drop the selection just made;
        // noting the place and time lets TripleClick catch it.
        DoubleClicked(at);
        return true;
    default:
        return false;
    }
}

bool TValueFitSelection::Mouse(QLabel* label, const QMouseEvent* event, const TValueFitLayout& layout,
                               const QString& shown)
{
    const QPoint at = event->position().toPoint();
    const int position = ValueIndex(layout.CursorAt(at.x()), shown, label->text());
    // A label takes a start and a length, which loses the direction of the sweep; that is why
    // labelAnchor_ is kept apart.
    const auto select = [label](int from, int to) { label->setSelection(std::min(from, to), std::abs(to - from)); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            return false;  // the label's context menu
        if (TripleClick(at)) {
            select(0, int(label->text().size()));
            return true;
        }
        // A shift-press extends the selection from the end it did not end at.
        if ((event->modifiers() & Qt::ShiftModifier) && label->hasSelectedText()) {
            const int start = label->selectionStart();
            const int end = start + int(label->selectedText().size());
            // The selection may have been made otherwise than by the pointer, as by Select All; an
            // anchor at neither of its ends is replaced by its start. With 2 to 6 selected and the
            // anchor at 6, a shift-press at 9 selects 6 to 9.
            if (labelAnchor_ != start && labelAnchor_ != end)
                labelAnchor_ = start;
        } else {
            labelAnchor_ = position;
        }
        select(labelAnchor_, position);
        return true;
    case QEvent::MouseMove:
        if (!(event->buttons() & Qt::LeftButton))
            return false;
        select(labelAnchor_, position);
        return true;
    case QEvent::MouseButtonDblClick:
        if (event->button() != Qt::LeftButton)
            return false;
        select(0, int(label->text().size()));
        DoubleClicked(at);
        return true;
    default:
        return false;
    }
}

void TValueFitSelection::ContextMenu(QLabel* label, const QPoint& globalAt)
{
    // The captions and keys of a line edit's menu, in its translations.
    const auto caption = [](const char* text, QKeySequence::StandardKey key) {
        // The tab character makes the menu set the key apart from the caption, in a column of its
        // own.
        return QCoreApplication::translate("QLineEdit", text) + QLatin1Char('\t') +
               QKeySequence(key).toString(QKeySequence::NativeText);
    };
    auto* menu = new QMenu(label);
    // popup returns at once while the menu is still open, so the menu lives on the heap and
    // deletes itself when it closes, or goes with the label, its parent.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(caption("&Copy", QKeySequence::Copy), label, [label] {
        QApplication::clipboard()->setText(label->selectedText());
    });
    copy->setEnabled(label->hasSelectedText());
    menu->addSeparator();
    QAction* all = menu->addAction(caption("Select All", QKeySequence::SelectAll), label,
                                   [label] { label->setSelection(0, int(label->text().size())); });
    all->setEnabled(!label->text().isEmpty());
    menu->popup(globalAt);
}
