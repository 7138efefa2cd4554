// What a screen reader reads of a read-only box that shows a value (one named
// by its captions): its whole value as its one line of text, whatever part
// of it is asked for by line, word or sentence, and each character by
// itself. Qt 6.4's own text of a line edit, asked for a word or a sentence
// at the caret (the end of the value, where a read-only box keeps it), does
// not return, and before a sentence it gives a place before the text; Orca
// read through it a box's value without its last character ("3" for "35",
// "255 selected" for "2550").
#pragma once

#include "common/ReadOnlyText.h"

#include <QAccessibleWidget>

class QLineEdit;

class TAccessibleValueBox final : public QAccessibleWidget, public TOneLineText {
public:
    // An interface for a read-only value box; none for any other control.
    static QAccessibleInterface* Make(QObject* object);

    explicit TAccessibleValueBox(QLineEdit* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    int cursorPosition() const override;
    using TOneLineText::text;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

private:
    QString Line() const override;
    bool CharactersApart() const override { return true; }
    QLineEdit* Box() const;
};
