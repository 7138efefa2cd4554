// What the desktop's accessibility bridge is told of the window, so that a
// screen reader keeps up with a window that changes every few seconds (a
// polling monitor): each event Qt raises passes here first, and only what a
// listener can see changed goes on.
//   - A control not shown tells nothing of its content (its name, value,
//     text, caret or selection, its items' selection, its focus: a hidden
//     tab bar tells no tab selected); a name it took meanwhile is told when
//     it shows again, where a listener may have met it before.
//   - A name told again unchanged is not told.
//   - A value box's own text and caret, while a poll writes it (TQuiet), are
//     not told: its name tells the new value, in one event. Under the focus
//     a screen reader speaks a new text that comes selected, not a new name
//     (the name-change signal of Qt's bridge carries no name), so a focused
//     value tells its new text too, as put in place of the old (told
//     removed, the old would be heard as "selection deleted"); one whose
//     text is no control's own (TellTextByName: a value label, a lamp) is
//     told so from its new name.
//   - A notice (Announce) that takes a new name while it shows is told shown
//     anew, on which a screen reader announces it: once the burst of events
//     that comes with the start of a work has gone by, if it tells the same
//     text then.
// Events of showing and hiding, focus, states and the tree's shape always go
// on.
#pragma once

class QObject;

class TAccessibleEvents {
public:
    // Puts the filter before the handler Qt has now (the bridge, where none
    // is installed); again after another was installed, before that one.
    static void Install();

    // control's text is the value its name ends with; a new name of it under
    // the focus is told as a change of its text too.
    static void TellTextByName(const QObject* control);
    // control is a notice: each new name it takes while it shows is
    // announced.
    static void Announce(const QObject* control);

    // While one lives, the text changes, caret moves and text selections of
    // control go untold.
    class TQuiet {
    public:
        explicit TQuiet(const QObject* control);
        ~TQuiet();
        TQuiet(const TQuiet&) = delete;
        TQuiet& operator=(const TQuiet&) = delete;

    private:
        const QObject* control_;
    };
};
