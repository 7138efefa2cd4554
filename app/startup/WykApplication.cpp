#include "startup/WykApplication.h"

#include "startup/WykStyle.h"
#include "ui/UserPrompt.h"

#include <exception>

TWykApplication::TWykApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    TWykStyle::Install();
}

bool TWykApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

void ShowException(const std::exception_ptr& error)
{
    std::string text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
    }
    ShowMessageBox(text, "wykdesk", MB_OK | MB_ICONERROR);
}
