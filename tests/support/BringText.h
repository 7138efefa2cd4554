// Text brought into the focused field as a user brings it besides typing:
// the clipboard's text pasted by Ctrl+V, Shift+Insert or the context menu's
// Paste, text dragged from elsewhere and dropped after the field's text, the
// primary selection middle-clicked there (X11 only), or text an input
// method commits.
#pragma once

#include "support/GuiTestApp.h"
#include "support/ShownCaption.h"
#include "support/UserKeys.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

enum class TWay { CtrlV, ShiftInsert, MenuPaste, Drop, MiddleClick, InputMethod };

inline const char* WayName(TWay way)
{
    switch (way) {
    case TWay::CtrlV: return "Ctrl+V";
    case TWay::ShiftInsert: return "Shift+Insert";
    case TWay::MenuPaste: return "context menu Paste";
    case TWay::Drop: return "drop";
    case TWay::MiddleClick: return "middle-click";
    case TWay::InputMethod: return "input method commit";
    }
    return "";
}

// The point of a field after its text, where a drop or a middle-click puts
// what it brings.
inline QPoint AfterText(QLineEdit* edit)
{
    return QPoint(edit->width() - 4, edit->height() / 2);
}

// Brings text into the focused field: a paste and a commit replace its
// selection, a drop and a middle-click put the text at the field's end.
inline void Bring(QLineEdit* edit, TWay way, const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    switch (way) {
    case TWay::CtrlV:
        clipboard->setText(text);
        PressKey(Qt::Key_V, Qt::ControlModifier);
        return;
    case TWay::ShiftInsert:
        clipboard->setText(text);
        PressKey(Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case TWay::MenuPaste: {
        clipboard->setText(text);
        // A right press sends the field the event a window sends it.
        const QPoint at = edit->rect().center();
        QContextMenuEvent rightPress(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &rightPress);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (WithoutMnemonic(a->text()).startsWith("Paste"))
                paste = a;
        ASSERT_NE(paste, nullptr);
        if (paste->isEnabled())
            paste->trigger();
        menu->close();
        QApplication::processEvents();
        return;
    }
    case TWay::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at = AfterText(edit);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &move);
        if (move.isAccepted()) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &drop);
        }
        QApplication::processEvents();
        return;
    }
    case TWay::MiddleClick:
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, AfterText(edit));
        QApplication::processEvents();
        return;
    case TWay::InputMethod: {
        // What an input method sends the field it composes in when the user
        // commits the composed text.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : edit, &commit);
        QApplication::processEvents();
        return;
    }
    }
}
