// The key filter of every serial-number field (the wizard's serial page and
// the serial entry dialog): the keyboard rule of core/wizard/SerialKeyFilter
// on a line edit or an editable combo box. Enter runs OnEnter when set and
// goes no further; cutting and pasting are off, and so is the context menu of
// a field the user types in. Tab, Shift+Tab, Escape, Copy and Select All work
// as on any field.
#pragma once

#include "wizard/SerialKeyFilter.h"

#include <QObject>

#include <functional>

class QWidget;

class TSerialEditFilter : public QObject {
    Q_OBJECT
public:
    TSerialEditFilter(QObject* parent, TSerialFieldKind kind, int maxLength);

    // Installs the filter on a line edit, or on the edit of an editable combo
    // box (a typed character then clears the list choice).
    void Attach(QWidget* field);

    std::function<void()> OnEnter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSerialFieldKind kind_;
    int maxLength_;
};
