// The text a screen reader reads of a control that shows one line the user
// reads and does not edit (a combo box's item, a value label's value, a
// lamp's state in words): the line as it stands at each question, without
// attributes; edits, selections and caret moves asked for are refused.
#pragma once

#include <QAccessibleInterface>

#include <utility>

class TReadOnlyText : public QAccessibleTextInterface {
public:
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // The line shown now.
    virtual QString Line() const = 0;
};

// A read-only text of one line (a combo box's item, a value box's value)
// that reads whole, asked for by line, word or sentence: before it and after
// it there is nothing. A character is read by itself where CharactersApart(),
// else as the whole line too; a word by itself where WordsApart() (the word
// or the blanks at a place, the caret after the line at its last word),
// else as the whole line.
class TOneLineText : public TReadOnlyText {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;

protected:
    virtual bool CharactersApart() const { return false; }
    virtual bool WordsApart() const { return false; }

private:
    // Where the word (or the blanks between words) at offset begins and ends.
    std::pair<int, int> WordAt(int offset) const;
};
