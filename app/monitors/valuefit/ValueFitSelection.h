// The selection of a value box or value label the fit draws, between the
// value and the shown text: the control's selection of its value shown over
// the shown text, its "…" standing for the characters it hides; and the
// pointer, mapped through the line the fit laid out to the value's
// characters, so that a press, a drag and a shift-press select what they
// sweep of the value as a box selects what they sweep of its own line, and a
// double-click the whole value. A label's selection is its text's, which
// its Copy and Select All (its keys and its context menu) work on.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QString>

#include <utility>

class QLabel;
class QLineEdit;
class QMouseEvent;
class TValueFitLayout;

class TValueFitSelection {
public:
    // The part of the shown text that the box's selection covers: the
    // selected characters the shown text holds, and the "…" where the
    // selection takes in any of those it stands for (nothing: no selection).
    static std::pair<int, int> Shown(const QLineEdit* box, const QString& shown);
    static std::pair<int, int> Shown(const QLabel* label, const QString& shown);
    // The value's index of a cursor of the shown text: the same index up to
    // the characters before the "…", the value's end after it.
    static int ValueIndex(int shownCursor, const QString& shown, const QString& whole);

    // Takes a mouse press, a move with the left button held or a double-click
    // on the box, given the shown text and its line (false: the box's own).
    bool Mouse(QLineEdit* box, const QMouseEvent* event, const TValueFitLayout& layout, const QString& shown);
    // The same on a label.
    bool Mouse(QLabel* label, const QMouseEvent* event, const TValueFitLayout& layout, const QString& shown);
    // A label's context menu, as a read-only line edit's: Copy (of what is
    // selected) and Select All.
    static void ContextMenu(QLabel* label, const QPoint& globalAt);

private:
    // Whether a press is the third of a triple click, at a double-click's place.
    bool TripleClick(const QPoint& at) const;
    void DoubleClicked(const QPoint& at);

    int labelAnchor_ = 0;  // where a label's selection by the pointer began
    // Where and since when a third press selects the whole value.
    QElapsedTimer tripleClick_;
    QPoint tripleClickAt_;
};
