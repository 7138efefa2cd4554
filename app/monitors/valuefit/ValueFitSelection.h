// The selection of a value box the fit draws, between the value and the
// shown text: the box's selection of its value shown over the shown text,
// its "…" standing for the characters it hides; and the pointer, mapped
// through the line the fit laid out to the value's characters, so that a
// press, a drag and a shift-press select what they sweep of the value as a
// box selects what they sweep of its own line, and a double-click the whole
// value.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QString>

#include <utility>

class QLineEdit;
class QMouseEvent;
class TValueFitLayout;

class TValueFitSelection {
public:
    // The part of the shown text that the box's selection covers: the
    // selected characters the shown text holds, and the "…" where the
    // selection takes in any of those it stands for (nothing: no selection).
    static std::pair<int, int> Shown(const QLineEdit* box, const QString& shown);
    // The value's index of a cursor of the shown text: the same index up to
    // the characters before the "…", the value's end after it.
    static int ValueIndex(int shownCursor, const QString& shown, const QString& whole);

    // Takes a mouse press, a move with the left button held or a double-click
    // on the box, given the shown text and its line (false: the box's own).
    bool Mouse(QLineEdit* box, const QMouseEvent* event, const TValueFitLayout& layout, const QString& shown);

private:
    // Where and since when a third press selects the whole value.
    QElapsedTimer tripleClick_;
    QPoint tripleClickAt_;
};
