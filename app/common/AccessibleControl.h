// What a screen reader reads of the controls the window draws itself: a tab
// whose face is a panel over a button without text, a side-menu entry made the
// same way, and a label that a click or a key presses. Qt names a push button
// by its text and a label by its text as static text; these carry their name
// in a caption label of their own, or press like a button, so an accessible
// interface of their own gives them the name the user sees, read as it stands
// at each question (a language or a model change renames them), and the role
// of what they do: a page tab with the shown one selected, or a button that
// its Press action presses.
#pragma once

#include "common/ReadOnlyText.h"

#include <QAccessibleWidget>

#include <functional>
#include <vector>

class QLabel;

class TAccessibleControl final : public QAccessibleWidget, public TReadOnlyText {
public:
    // Makes Qt ask this class for the controls registered below. Installed
    // once, by the first window that registers one.
    static void Install();

    // control's name is caption's text as it shows (blanks and the access
    // key's mark left out); press: what its Press action does.
    static void NameByCaption(QWidget* control, QLabel* caption, std::function<void()> press);
    // The same for a page tab of a drawn tab row; shown: its page is the one
    // the row shows.
    static void MakePageTab(QWidget* control, QLabel* caption, std::function<void()> press,
                            std::function<bool()> shown);
    // A page of a page stack read as a section named by its heading and
    // then the texts of its steps that show, line by line: a screen reader
    // entering it reads them before the control the focus went to. Each step
    // is told as a label of the section, so that the reader reads it once,
    // whole, however few blanks divide its words (a reader passes by short
    // texts that label nothing, and a Japanese text has no blanks).
    static void MakeSection(QWidget* page, QLabel* heading, const std::vector<QLabel*>& steps);
    // A display drawn of many labels (the panel's LCD): read as one text,
    // what text returns at each question, its labels not read apart.
    static void MakeReadout(QWidget* control, std::function<QString()> text);
    // A label drawn on a registered control's face (a side-menu entry's
    // "JB" badge): its text is read after the control's caption while it shows.
    static void AddBadge(QWidget* control, QLabel* badge);
    // A text the window shows of the work it does (the header's processing
    // text): a notification, which a screen reader announces whenever it
    // takes a new text while it shows, wherever the focus is.
    static void MakeNotice(QLabel* label);
    // A label that a click or Space and Enter press: a button, named by its
    // accessible name where one is set, else by its text, else by its hint.
    static void MakeButton(QWidget* control, std::function<void()> press);
    // Tells a screen reader that a page tab's page was shown (shown) or
    // hidden: its selection as the desktop's bridge delivers it, by a
    // selection event, and its checked state, on which a screen reader reads
    // the tab under the focus again, so that a page chosen by Enter is heard.
    static void PageShown(QWidget* control, bool shown);

    // The label that names control on screen, as a buddy in a form's design:
    // a label beside it (of the same parent) becomes its buddy, which Qt reads
    // for an edit box, a memo, a combo box or a chart; NameByCaptions names the
    // others by the label's text.
    static void SetCaption(QWidget* control, QLabel* caption);
    // The captions a value box or label is read with (its row's, its
    // column's; labels, a group box by its title, a radio button by its
    // text): a box is named by them
    // and keeps its value as its text; a label is read as them and its value,
    // whatever it holds then. Any other control is named by them, with no
    // buddy (a label has one: the others it names, or a control it names
    // beside its buddy, take them so).
    static void SetValueCaptions(QWidget* value, const std::vector<QWidget*>& captions);
    // A control that shows a value it draws (a lamp's state by its colour):
    // read as its captions and then the value read gives, whatever it is
    // then.
    static void SetReadValue(QWidget* value, const std::vector<QWidget*>& captions, std::function<QString()> read);
    // A caption that shows no text where the model gives it none (a heater
    // row's title): the values it names are heard with heard in its place,
    // so that they are told apart. An empty heard hears its text again.
    static void HearCaptionAs(QLabel* caption, const QString& heard);
    // A value box that is one part of a value its captions name (the header,
    // the letter or the number of a serial number): read with the part's own
    // name after the captions. Set before SetValueCaptions.
    static void SetPartName(QWidget* value, std::function<QString()> part);
    // Names the controls under root that Qt reads no caption for, by the
    // caption they show: a list, tree or table and a button or check box
    // without a text of its own, by their caption set above, else their
    // buddy, else the title of the group box they stand in; any other
    // control by a caption set above that stands apart from it. A name set
    // otherwise stays. Run whenever the captions change (the texts of a
    // form, a language, a model).
    static void NameByCaptions(QWidget* root);
    // Whether object is one of the controls registered above.
    static bool Registered(const QObject* object);
    // Whether a value box is named by its captions and its value now (while
    // a screen reader runs), so that its new name tells a new value.
    static bool NamedWithValue(const QWidget* box);
    // Whether a read-only box shows a value its captions name (its text is
    // read by TAccessibleValueBox).
    static bool IsValueBox(const QWidget* box);

    explicit TAccessibleControl(QWidget* control);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // A value label's or lamp's text: its value as heard, read-only, whose
    // change a screen reader speaks under the focus (TAccessibleEvents tells
    // it), and reads where the window shows it. Under the focus the whole
    // value is selected, as a value box's is when Tab reaches it: a screen
    // reader speaks a new text that comes selected.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    int cursorPosition() const override { return 0; }
    using TReadOnlyText::text;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

private:
    // The value heard, for a value label or lamp; empty for any other.
    QString Line() const override;
    bool IsValue() const;
};
