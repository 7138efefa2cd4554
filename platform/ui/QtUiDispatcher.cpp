#include "ui/QtUiDispatcher.h"

#include <QCoreApplication>
#include <QThread>

void TQtUiDispatcher::RunOnUi(const std::function<void()>& fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}
