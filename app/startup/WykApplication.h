// The application object: shows an exception that escapes an event handler in
// the standard exception box and goes on with the event loop.
#pragma once

#include <QApplication>

class TWykApplication : public QApplication {
public:
    TWykApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The standard exception box: the exception's text, or an empty text for an
// exception of an unknown kind.
void ShowException(const std::exception_ptr& error);
