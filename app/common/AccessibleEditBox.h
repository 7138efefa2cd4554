// What a screen reader reads of a text box that is no value box (one the
// user types in, or a read-only one that shows a file's folder, an old
// serial number): its name, its text as one line read by character, word or
// the whole line, its caret and selection, and its edits, as Qt's own
// interface of a line edit offers them. Qt 6.4's own text of a line edit,
// asked for a word or a sentence at the caret after the text, does not
// return (the tool stopped answering: Ctrl+Right to the end of a box froze
// it under Orca), and it gives the text without its last character there.
#pragma once

#include "common/ReadOnlyText.h"

#include <QAccessibleWidget>

class QLineEdit;

class TAccessibleEditBox final : public QAccessibleWidget,
                                 public TOneLineText,
                                 public QAccessibleEditableTextInterface {
public:
    // An interface for a text box that is no value box and no control drawn
    // by the window; none for any other control.
    static QAccessibleInterface* Make(QObject* object);

    explicit TAccessibleEditBox(QLineEdit* box);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    using TOneLineText::text;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    // The line as the box shows it (a hidden entry's as its marks).
    QString Line() const override;
    bool CharactersApart() const override { return true; }
    bool WordsApart() const override { return true; }
    QLineEdit* Box() const;
    // Puts text in the box where its validator takes it.
    void Edit(QString text);
};
