// What a key press types into a text field, as a line edit takes it: its
// printable text, unless Ctrl (alone or with Shift) is held, which makes the
// key a shortcut. Tab, Shift+Tab, Escape, Enter, Backspace, the arrows and
// the shortcuts (Ctrl+C, Ctrl+A, Ctrl+V, ...) type nothing, so a field's key
// rule, which rules the characters typed, leaves them to the field and its
// window.
#pragma once

#include <QString>

class QKeyEvent;

QString TypedText(const QKeyEvent* key);

// The same, with Enter as the carriage return (13) it types, for a rule that
// drops or passes Enter itself.
QString TypedTextOrEnter(const QKeyEvent* key);
