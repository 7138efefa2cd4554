// What the pointer does on a control: a drag (a press, a move with the
// button held, a release) and a double-click at mid-height, and a rest that
// brings up the control's tooltip. A box that draws a text in a font and
// margins as another box draws its line, so that a gesture on it selects
// what the same gesture selects of what the other box draws, as a line edit
// maps the pointer through its own line; its selection of a shown text ("…"
// at the end standing for the characters it hides) taken back to the value
// it shows.
#pragma once

#include "support/DrawnInk.h"
#include "support/GuiTestApp.h"

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMargins>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <utility>

// A hidden box beside a box that draws a text in a font and text margins as
// that box draws its line: aligned as it is, taking no focus as it does, and
// painted once, so that its line is scrolled as it shows.
inline std::unique_ptr<QLineEdit> ShownLineProbe(QLineEdit* box, const QString& text, const QFont& font,
                                                 const QMargins& margins)
{
    std::unique_ptr<QLineEdit> probe(static_cast<QLineEdit*>(DrawingProbe(box, text, box->width(), font).release()));
    probe->setAlignment(box->alignment());
    probe->setTextMargins(margins);
    probe->setFocusPolicy(box->focusPolicy());
    ControlPicture(probe.get());
    return probe;
}

// A drag of the left button across a control at mid-height from one x to
// another, pressed with the modifiers (Shift: extending the selection).
inline void DragAcross(QWidget* w, int from, int to, Qt::KeyboardModifiers modifiers = {})
{
    const int y = w->height() / 2;
    QTest::mousePress(w, Qt::LeftButton, modifiers, QPoint(from, y));
    QTest::mouseMove(w, QPoint(to, y));
    QTest::mouseRelease(w, Qt::LeftButton, modifiers, QPoint(to, y));
}

// A double-click of the left button on a control, as the pointer gives it:
// a press and a release, a second press, the double-click and the release.
inline void DoubleClickAt(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// The same at mid-height.
inline void DoubleClickAt(QWidget* w, int x)
{
    DoubleClickAt(w, QPoint(x, w->height() / 2));
}

// The selection of a box drawing a shown text, as the selection of the value
// it shows: the same characters up to those before a "…", the value's end
// for a cursor after it; {-1, -1} for none.
inline std::pair<int, int> ValueSelectionOf(const QLineEdit* probe, const QString& whole)
{
    if (!probe->hasSelectedText())
        return {-1, -1};
    const QString shown = probe->text();
    const auto inValue = [&](int index) {
        return shown.size() == whole.size() || index < shown.size() ? index : int(whole.size());
    };
    return {inValue(probe->selectionStart()), inValue(probe->selectionEnd())};
}

// A box's selection as a pair, {-1, -1} for none.
inline std::pair<int, int> SelectionOf(const QLineEdit* box)
{
    if (!box->hasSelectedText())
        return {-1, -1};
    return {box->selectionStart(), box->selectionEnd()};
}

// The pointer resting on a control's middle: its tooltip event.
inline void RestPointerOn(QWidget* w)
{
    const QPoint at = w->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &rest);
}

// Hides the tooltip that shows, and waits until it is gone.
inline bool HideTooltip()
{
    QToolTip::hideText();
    return WaitProcessingEvents([] { return !QToolTip::isVisible(); });
}
