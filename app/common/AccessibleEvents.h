// What the desktop's accessibility bridge is told of the window, so that a
// screen reader keeps up with a window that changes every few seconds (a
// polling monitor): each event Qt raises passes here first, and only what a
// listener can see changed goes on.
//   - A control not shown tells nothing of its content (its name, value,
//     text, caret or selection); a name it took meanwhile is told when it
//     shows again.
//   - A name told again unchanged is not told.
//   - A value box's own text and caret, while a poll writes it (TQuiet), are
//     not told: its name tells the new value, in one event.
// Events of showing and hiding, focus, states and the tree's shape always go
// on.
#pragma once

class QObject;

class TAccessibleEvents {
public:
    // Puts the filter before the handler Qt has now (the bridge, where none
    // is installed); again after another was installed, before that one.
    static void Install();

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
