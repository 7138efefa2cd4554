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

#include <QAccessibleWidget>

#include <functional>

class QLabel;

class TAccessibleControl final : public QAccessibleWidget {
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
    // A label that a click or Space and Enter press: a button, named by its
    // accessible name where one is set, else by its text, else by its hint.
    static void MakeButton(QWidget* control, std::function<void()> press);
    // Tells a screen reader that the tab's selection may have changed.
    static void SelectionChanged(QWidget* control);

    explicit TAccessibleControl(QWidget* control);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
