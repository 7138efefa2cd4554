// The one QApplication of the GUI test executable, created on first use.
#pragma once

#include <QApplication>

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "wyk_app_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}
