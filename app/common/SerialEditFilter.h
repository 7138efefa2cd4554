// The key filter of every serial-number field (the wizard's serial page and
// the serial entry dialog): the keyboard rule of core/wizard/SerialKeyFilter
// on a line edit or an editable combo box, whose text a TFieldValidator
// with the rule's SerialTextAllowed rules however it comes in. Enter runs
// OnEnter when set and goes no further; Backspace, Delete, Ctrl+X and the other keys that delete do
// nothing. Tab, Shift+Tab, Escape, Copy, Select All, Paste and the context
// menu work as on any field: what a paste brings in is the validator's.
#pragma once

#include "wizard/SerialKeyFilter.h"

#include <QObject>

#include <functional>

class QWidget;

class TSerialEditFilter : public QObject {
    Q_OBJECT
public:
    TSerialEditFilter(QObject* parent, TSerialFieldKind kind, int maxLength);

    // Installs the filter and the validator on a line edit, or on the edit of
    // an editable combo box (a typed character then clears the list choice,
    // and the header may be shorter than its limit).
    void Attach(QWidget* field);

    std::function<void()> OnEnter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSerialFieldKind kind_;
    int maxLength_;
};
