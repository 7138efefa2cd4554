// The yardstick of bench_startup: a bare Qt main window of the size wykdesk's
// main window opens at, started the same way and reporting the same marker
// when it is on screen, then ending.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {
// The main window's size at start.
constexpr int kWidth = 1200, kHeight = 730;
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(kWidth, kHeight);
    window.show();
    QTimer::singleShot(0, &app, [&app] {
        std::printf("bare window: main window shown\n");
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
