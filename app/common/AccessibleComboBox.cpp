/*
 * Presents a non-editable combo box to a screen reader both as a control and as a read-only line
 * of text. Make picks the boxes this applies to, and the answers are read from the box when asked
 * for. The caret is the one value kept here: a change of the current index moves it and announces
 * the move, upon which the reader can fetch the new line.
 */
#include "common/AccessibleComboBox.h"

#include <QAccessible>
#include <QComboBox>
#include <QPointer>

#include <algorithm>

QAccessibleInterface* TAccessibleComboBox::Make(QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    // A null object or one of another type fails the cast and gets no interface, which leaves it
    // to the other factories.
    return box && !box->isEditable() ? new TAccessibleComboBox(box) : nullptr;
}

TAccessibleComboBox::TAccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox)
{
    // A new item is read as the line the caret moves to: the caret steps
    // between the item's first two places, so that every change moves it.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, box] {
        if (!QAccessible::isActive())
            return;
        // From 0 the caret goes to 1, from 1 back to 0; with an empty item it goes to 0, the only
        // place there is.
        caret_ = caret_ == 0 && characterCount() > 0 ? 1 : 0;
        QAccessibleTextCursorEvent moved(box, caret_);
        QAccessible::updateAccessibility(&moved);
    });
}

QComboBox* TAccessibleComboBox::Box() const { return static_cast<QComboBox*>(widget()); }

QString TAccessibleComboBox::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // The caption a name gives it (one without a buddy), else its item;
        // with no item chosen, the caption of the label it is the buddy of.
        if (!Box()->accessibleName().isEmpty())
            return Box()->accessibleName();
        if (!Box()->currentText().isEmpty())
            return Box()->currentText();
        const auto labels = relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    case QAccessible::Value:
        return Box()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::Role TAccessibleComboBox::role() const { return QAccessible::ComboBox; }

QAccessible::State TAccessibleComboBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Box()->view() && Box()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
}

QStringList TAccessibleComboBox::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TAccessibleComboBox::doAction(const QString& actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        Box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void* TAccessibleComboBox::interface_cast(QAccessible::InterfaceType t)
{
    // The cast matters: the result travels as a void pointer, and the text interface is a second
    // base that lies at another address than the object's first one.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TAccessibleComboBox::selection(int, int* startOffset, int* endOffset) const { *startOffset = *endOffset = 0; }

QString TAccessibleComboBox::Line() const { return Box()->currentText(); }

// caret_ can still be 1 when the item has become empty, since it is not moved while accessibility
// is inactive; the limit then gives 0.
int TAccessibleComboBox::cursorPosition() const { return std::min(caret_, characterCount()); }

// The whole box for any offset, as single characters are not told apart by place.
QRect TAccessibleComboBox::characterRect(int) const { return rect(); }

int TAccessibleComboBox::offsetAtPoint(const QPoint&) const { return 0; }

