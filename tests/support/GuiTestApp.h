// The application object of the GUI tests (offscreen), made once per test
// program, with the user's folders redirected to the Qt test locations and the
// program's queued UI dispatcher installed, so that workers hand their UI steps
// to the GUI thread and waits service them, as in the program.
#pragma once

#include "ui/QtUiDispatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

inline QApplication& GuiTestApp()
{
    static int argc = 1;
    static char name[] = "wyk_app_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        auto* a = new QApplication(argc, argv);
        QApplication::setApplicationName("wykdesk");
        static TQtUiDispatcher dispatcher;
        SetUiDispatcher(&dispatcher);
        return a;
    }();
    return *app;
}

// Runs the GUI's events until done() holds; false when it still does not
// after timeoutMs (generous, for a loaded machine). Between events the thread
// sleeps in the event loop; a short tick wakes it to look again at a state
// another thread changes without posting an event, so the wait leaves the
// processor to the threads and processes it waits for.
inline bool WaitProcessingEvents(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(2);
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}
