// The application object that widget tests need: one for the whole test
// program, made on first use.
#pragma once

#include <QApplication>

inline QApplication& TestApp()
{
    static int argc = 1;
    static char name[] = "wyk_app_tests";
    static char* argv[] = {name, nullptr};
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    static QApplication app(argc, argv);
    QApplication::setApplicationName("wykdesk");
    return app;
}
