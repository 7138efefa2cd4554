// Reads the system's font list on a second thread while the main window is
// being built: the first text the window measures would otherwise wait for
// the font configuration to be loaded and every installed font to be listed.
// Qt's font database guards itself, so the window's first measurement simply
// waits for the list if it is not complete yet. The thread starts on another
// processor than the one building the window, where the process may use more
// than one: started beside it, it would take turns with the window's build.
// The thread ends before the object does.
#pragma once

#include <pthread.h>

class TFontWarmUp {
public:
    // Needs the application object: the font database belongs to its platform.
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

private:
    pthread_t thread_{};
    bool started_ = false;
};
