// Controls that show a value and that Tab passes by (a click gives a box the
// focus for copying; a lamp takes none): while a screen reader runs, Tab stops
// at them too, so that a listener reaches every value the window shows, and
// hears it with its captions. Without a screen reader the Tab chain stays as
// the form gives it. A screen reader that starts or ends while the window is
// open turns the stops on or off.
#pragma once

class QWidget;

class TScreenReaderStop {
public:
    // control keeps the focus policy it has now while no screen reader runs,
    // and takes Tab too while one does.
    static void Make(QWidget* control);
    // Whether a screen reader runs.
    static bool Running();
};
