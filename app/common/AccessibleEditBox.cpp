/*
 * Gives a screen reader the text interface of a line edit: its text, caret, selection, character
 * positions and editing. Make decides which boxes get it; interface_cast then hands out the text
 * and editable-text sides of the same object. Reading goes through Line(), which masks hidden
 * input, while setText and the insert, delete and replace calls build a whole new text from the
 * box and pass it to Edit. No text is kept here, so each answer reflects the box at that moment.
 */
#include "common/AccessibleEditBox.h"

#include "common/AccessibleControl.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

QAccessibleInterface* TAccessibleEditBox::Make(QObject* object)
{
    auto* box = qobject_cast<QLineEdit*>(object);
    // Null is returned for an object that is no line edit, for a read-only box that shows a
    // captioned value, and for a registered control. A read-only box that is no value box is still
    // taken.
    if (!box || (box->isReadOnly() && TAccessibleControl::IsValueBox(box)) || TAccessibleControl::Registered(box))
        return nullptr;
    return new TAccessibleEditBox(box);
}

TAccessibleEditBox::TAccessibleEditBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a QLineEdit.
QLineEdit* TAccessibleEditBox::Box() const { return static_cast<QLineEdit*>(widget()); }

QString TAccessibleEditBox::Line() const
{
    switch (Box()->echoMode()) {
    case QLineEdit::Normal: return Box()->text();
    case QLineEdit::NoEcho: return {};
    // Both password modes give one star per character, so "abc" reads "***" and offsets still
    // match the box's own.
    default: return QString(Box()->text().size(), QLatin1Char('*'));
    }
}

QString TAccessibleEditBox::text(QAccessible::Text t) const
{
    QString s = t == QAccessible::Value ? Line() : QString();
    if (s.isEmpty())
        s = QAccessibleWidget::text(t);
    // The placeholder serves as description only where the base class gives none.
    if (s.isEmpty() && t == QAccessible::Description)
        s = Box()->placeholderText();
    return s;
}

void TAccessibleEditBox::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    Edit(text);
}

// Taken by value because a validator may alter the text it checks; the altered text is what gets
// set.
void TAccessibleEditBox::Edit(QString text)
{
    if (Box()->isReadOnly())
        return;
    if (const QValidator* validator = Box()->validator()) {
        int at = 0;
        // Intermediate is refused as well as Invalid, so a half-complete entry leaves the box
        // unchanged.
        if (validator->validate(text, at) != QValidator::Acceptable)
            return;
    }
    Box()->setText(text);
}

QAccessible::State TAccessibleEditBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (Box()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    s.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

void* TAccessibleEditBox::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TAccessibleEditBox::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TAccessibleEditBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Box()->deselect();
}

void TAccessibleEditBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The end offset is exclusive and Qt wants a length: 2 to 5 selects three characters, 2, 3 and
    // 4.
    if (selectionIndex == 0)
        Box()->setSelection(startOffset, endOffset - startOffset);
}

void TAccessibleEditBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Box()->hasSelectedText()) {
        *startOffset = Box()->selectionStart();
        *endOffset = Box()->selectionEnd();
    }
}

int TAccessibleEditBox::selectionCount() const { return Box()->hasSelectedText() ? 1 : 0; }

int TAccessibleEditBox::cursorPosition() const { return std::min(Box()->cursorPosition(), characterCount()); }

void TAccessibleEditBox::setCursorPosition(int position) { Box()->setCursorPosition(position); }

void TAccessibleEditBox::scrollToSubstring(int, int endIndex) { Box()->setCursorPosition(endIndex); }

QRect TAccessibleEditBox::characterRect(int offset) const
{
    // Where the character stands in the box's line (unscrolled), on screen.
    const QString line = Line();
    if (offset < 0 || offset >= line.size())
        return {};
    const QFontMetrics metrics(Box()->font());
    const QRect room = Box()->contentsRect().marginsRemoved(Box()->textMargins());
    const int x = room.x() + metrics.horizontalAdvance(line.left(offset));
    // Centred vertically: a room 30 high with a 16 high font puts the glyph 7 below its top.
    const QRect glyph(x, room.y() + (room.height() - metrics.height()) / 2, metrics.horizontalAdvance(line.at(offset)),
                      metrics.height());
    return QRect(Box()->mapToGlobal(glyph.topLeft()), glyph.size());
}

int TAccessibleEditBox::offsetAtPoint(const QPoint& point) const
{
    return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
}

void TAccessibleEditBox::deleteText(int startOffset, int endOffset)
{
    // Works on the real text, not Line(), so mask stars are never written back. Deleting 2 to 5
    // from "abcdef" leaves "abf".
    Edit(Box()->text().remove(startOffset, endOffset - startOffset));
}

void TAccessibleEditBox::insertText(int offset, const QString& text) { Edit(Box()->text().insert(offset, text)); }

void TAccessibleEditBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    Edit(Box()->text().replace(startOffset, endOffset - startOffset, text));
}
