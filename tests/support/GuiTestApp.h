// The application object of the GUI tests (offscreen), made once per test
// program, with the user's folders redirected to the Qt test locations and the
// program's queued UI dispatcher installed, so that workers hand their UI steps
// to the GUI thread and waits service them, as in the program.
#pragma once

#include "ui/QtUiDispatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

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
// after timeoutMs (generous, for a loaded machine).
inline bool WaitProcessingEvents(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
