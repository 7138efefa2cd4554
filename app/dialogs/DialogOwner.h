// What a dialog asks of the window it belongs to: the window to stand on, the
// current model's colour for its title and bottom line, and the dimming of
// that window while a small dialog is open. The main window implements it and
// every page host hands it out; tests fake it.
#pragma once

#include <QColor>

class QWidget;

class TDialogOwner {
public:
    virtual ~TDialogOwner() = default;
    // The window the dialog is centred on and parented to (none: a top-level dialog).
    virtual QWidget* DialogParent() = 0;
    // The current model's colour.
    virtual QColor ModelColour() = 0;
    // Greys the model-colour strip and makes the window translucent while a
    // small dialog is shown; false restores both.
    virtual void DimForDialog(bool dim) = 0;
};
