// The application object of the GUI tests (offscreen), made once per test
// program, with the user's folders redirected to the Qt test locations and the
// program's queued UI dispatcher installed, so that workers hand their UI steps
// to the GUI thread and waits service them, as in the program. Its screens: a
// desktop of 1920 x 1200 and, to its right, a small one of 640 x 480
// (kSmallScreen), on which the tests put windows that must stay inside it.
// WYK_TEST_PLATFORM names another platform (xcb, for a test that needs X11's
// primary selection, run under an X server of its own).
#pragma once

#include "ui/QtUiDispatcher.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRect>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

#include <functional>

inline const QRect kSmallScreen(1920, 0, 640, 480);

inline QApplication& GuiTestApp()
{
    static int argc = 1;
    static char name[] = "wyk_app_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        const QString screens = QDir::temp().filePath(QString("wyk_test_screens_%1.json").arg(getpid()));
        QFile file(screens);
        if (file.open(QIODevice::WriteOnly))
            file.write(QString("{\"screens\": [{\"name\": \"desktop\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                               "\"height\": 1200}, {\"name\": \"small\", \"x\": %1, \"y\": %2, \"width\": %3, "
                               "\"height\": %4}]}")
                           .arg(kSmallScreen.x())
                           .arg(kSmallScreen.y())
                           .arg(kSmallScreen.width())
                           .arg(kSmallScreen.height())
                           .toUtf8());
        file.close();
        const QByteArray platform = qgetenv("WYK_TEST_PLATFORM");
        qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? ("offscreen:configfile=" + screens).toUtf8() : platform);
        QStandardPaths::setTestModeEnabled(true);
        auto* a = new QApplication(argc, argv);
        QFile::remove(screens);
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
