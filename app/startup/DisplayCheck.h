// A start without a display: Qt's platform plugin cannot open one, and Qt
// aborts saying that reinstalling the program may help. While it lives (from
// before the application object to just after it), a TDisplayCheck holds the
// messages of Qt's platform plugins; when the platform fails because no
// display answers (none is named, or the one DISPLAY or WAYLAND_DISPLAY names
// does not answer), the program says so in one line on standard error and
// ends with 1. Any other failure goes on as Qt reports it, the held messages
// first, and at its end the check hands them on to the handler it found.
#pragma once

#include <string>

class TDisplayCheck {
public:
    TDisplayCheck();
    ~TDisplayCheck();
    TDisplayCheck(const TDisplayCheck&) = delete;
    TDisplayCheck& operator=(const TDisplayCheck&) = delete;

    // The one line for a platform that could not open its display, from
    // what the platform said (Qt's message) and the display the environment
    // names: Wayland's where the Wayland platform failed, else X11's.
    static std::string NoDisplayLine(bool wayland, const char* display);
};
