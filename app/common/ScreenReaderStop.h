// Controls that show a value and that Tab passes by (a click gives a box the
// focus for copying; a lamp takes none): while a screen reader runs, Tab stops
// at them too, so that a listener reaches every value the window shows, and
// hears it with its captions. Without a screen reader the Tab chain stays as
// the form gives it. A screen reader that starts or ends while the window is
// open turns the stops on or off.
//
// Whether a screen reader runs is what the desktop tells the program (the
// start-up follows the accessibility bus's status, ui/ScreenReaderBus.h),
// not whether Qt's accessibility is on: that is on for the whole session
// wherever the desktop has an accessibility bus, also with no screen reader
// (an on-screen keyboard, say).
#pragma once

#include <functional>

class QObject;
class QWidget;

class TScreenReaderStop {
public:
    // control keeps the focus policy it has now while no screen reader runs,
    // and takes Tab too while one does.
    static void Make(QWidget* control);
    // Whether a screen reader runs.
    static bool Running();
    // A screen reader started (true) or ended: the stops and every follower
    // below follow it at once.
    static void SetRunning(bool running);
    // changed runs at each start and end of a screen reader, while owner
    // lives (for the whole run without one).
    static void Follow(QObject* owner, std::function<void(bool running)> changed);
};
