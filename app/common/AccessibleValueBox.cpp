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
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TAccessibleValueBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Box()->hasSelectedText()) {
        *startOffset = Box()->selectionStart();
        *endOffset = Box()->selectionEnd();
    }
}

int TAccessibleValueBox::selectionCount() const { return Box()->hasSelectedText() ? 1 : 0; }

int TAccessibleValueBox::cursorPosition() const { return std::min(Box()->cursorPosition(), characterCount()); }

QString TAccessibleValueBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    // Before a character, the one before it; before the value, nothing.
    const int size = characterCount();
    offset = std::clamp(offset, 0, size);
    if (boundaryType == QAccessible::CharBoundary && offset > 0) {
        *startOffset = offset - 1;
        *endOffset = offset;
        return text(offset - 1, offset);
    }
    *startOffset = *endOffset = 0;
    return {};
}

QString TAccessibleValueBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    // After a character, the next one; after the value, nothing.
    const int size = characterCount();
    offset = std::clamp(offset, 0, size);
    if (boundaryType == QAccessible::CharBoundary && offset + 1 < size) {
        *startOffset = offset + 1;
        *endOffset = offset + 2;
        return text(offset + 1, offset + 2);
    }
    *startOffset = *endOffset = size;
    return {};
}

QString TAccessibleValueBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    const int size = characterCount();
    offset = std::clamp(offset, 0, size);
    if (boundaryType == QAccessible::CharBoundary) {
        // The caret after the value stands on no character.
        *startOffset = offset;
        *endOffset = std::min(offset + 1, size);
        return text(*startOffset, *endOffset);
    }
    // The value is one word, one sentence, one line: the whole text.
    *startOffset = 0;
    *endOffset = size;
    return Line();
}

QRect TAccessibleValueBox::characterRect(int) const { return rect(); }

int TAccessibleValueBox::offsetAtPoint(const QPoint&) const { return 0; }
