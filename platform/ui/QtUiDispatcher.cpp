#include "ui/QtUiDispatcher.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

void TQtUiDispatcher::RunOnUi(const std::function<void()>& fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}

void TQtUiDispatcher::PumpUntil(const std::function<bool()>& done)
{
    // Off the UI thread (a worker's transfer) there is no window work to
    // service: only wait.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        while (!done())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return;
    }
    while (!done()) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
