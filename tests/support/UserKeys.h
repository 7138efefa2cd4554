// Keys as a user presses them: they go to the open menu, else to the focus
// widget of the active window (the window itself when nothing in it holds
// the focus), never to a control the test picks.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

inline QWidget* KeyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

inline void PressKey(int key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(KeyTarget(), Qt::Key(key), modifiers);
    QApplication::processEvents();
}
