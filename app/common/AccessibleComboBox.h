// What a screen reader reads of a combo box that shows a choice (one the user
// does not type in): its caption (the label whose buddy it is, else the name
// a caption gives it) and its current item, on focus and again when the item
// changes. The desktop's screen reader takes a combo box's item from a text
// it holds, which Qt's own combo box does not offer, so the item is offered
// as the box's one line of text, read where the caret moves; the caption
// stays apart from it (neither name nor description hides the item).
#pragma once

#include "common/ReadOnlyText.h"

#include <QAccessibleWidget>

class QComboBox;

class TAccessibleComboBox final : public QAccessibleWidget, public TOneLineText {
public:
    // An interface for a combo box that shows a choice; none for one the user
    // types in (Qt reads its edit box).
    static QAccessibleInterface* Make(QObject* object);

    explicit TAccessibleComboBox(QComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The current item as one line of text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    int cursorPosition() const override;
    using TOneLineText::text;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

private:
    QString Line() const override;
    QComboBox* Box() const;
    int caret_ = 0;
};
