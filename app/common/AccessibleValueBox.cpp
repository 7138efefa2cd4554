/*
 * Presents a read-only line edit to assistive technology as text read from the box at each call,
 * so a new value needs no update here. Make decides which boxes get this interface; interface_cast
 * hands out its text side, which answers from the box's text, caret and selection.
 */
#include "common/AccessibleValueBox.h"

#include "common/AccessibleControl.h"

#include <QLineEdit>

#include <algorithm>

QAccessibleInterface* TAccessibleValueBox::Make(QObject* object)
{
    auto* box = qobject_cast<QLineEdit*>(object);
    return box && box->isReadOnly() && TAccessibleControl::IsValueBox(box) ? new TAccessibleValueBox(box) : nullptr;
}

TAccessibleValueBox::TAccessibleValueBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* TAccessibleValueBox::Box() const { return static_cast<QLineEdit*>(widget()); }

QString TAccessibleValueBox::Line() const { return Box()->text(); }

QString TAccessibleValueBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Box()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State TAccessibleValueBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.selectableText = true;
    return s;
}

void* TAccessibleValueBox::interface_cast(QAccessible::InterfaceType t)
{
    // The text interface is a second base, so the pointer must be adjusted to it before it becomes
    // a void*; the base class does not offer it.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TAccessibleValueBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The box has at most one selection, at index 0; for another index, or with nothing selected,
    // both offsets stay 0.
    if (selectionIndex == 0 && Box()->hasSelectedText()) {
        *startOffset = Box()->selectionStart();
        *endOffset = Box()->selectionEnd();
    }
}

int TAccessibleValueBox::selectionCount() const { return Box()->hasSelectedText() ? 1 : 0; }

int TAccessibleValueBox::cursorPosition() const { return std::min(Box()->cursorPosition(), characterCount()); }

QRect TAccessibleValueBox::characterRect(int) const { return rect(); }

int TAccessibleValueBox::offsetAtPoint(const QPoint&) const { return 0; }
