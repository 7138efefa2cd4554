/*
 * Lets Return and Enter click tool buttons, and push buttons without autoDefault, through one
 * event filter owned by the root.
 */
#include "common/EnterPress.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

void TEnterPress::Install(QWidget* root)
{
    TEnterPress* filter = root->findChild<TEnterPress*>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new TEnterPress(root);
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        auto* push = qobject_cast<QPushButton*>(button);
        if (!(push && !push->autoDefault()) && !qobject_cast<QToolButton*>(button))
            continue;
        // A button keeps its first filter, so calling Install again, even on an enclosing root,
        // only picks up the buttons not yet marked.
        if (button->property("EnterPress").toBool())
            continue;
        button->setProperty("EnterPress", true);
        button->installEventFilter(filter);
    }
}

bool TEnterPress::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // One press for a key held down.
    if (!key->isAutoRepeat())
        static_cast<QAbstractButton*>(watched)->click();
    // The key is consumed, repeats included, so it does not go on to a dialog's default button.
    return true;
}
