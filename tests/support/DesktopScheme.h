// A desktop's colour scheme and font as a desktop hands them to the program:
// through Qt's platform theme, here the tests' theme plugin
// (tools/desktop-scheme), which the GUI test application loads when it is
// made under it. The schemes: "dark", "contrast" (high contrast, white on
// black) and "light" (Qt's own light default). The scheme then changes as a
// desktop changes it while the program runs: the theme answers the new one
// and Qt hears that the theme changed.
#pragma once

#include "support/GuiTestApp.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QPalette>

// Whether the application's platform theme is the tests' desktop theme: it
// answers the high-contrast scheme when asked for it.
inline bool DesktopThemeLoaded()
{
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (!theme)
        return false;
    const QByteArray before = qgetenv("WYK_DESKTOP_SCHEME");
    qputenv("WYK_DESKTOP_SCHEME", "contrast");
    const QPalette* palette = theme->palette();
    const bool ours = palette && palette->color(QPalette::Window) == QColor(Qt::black) &&
                      palette->color(QPalette::WindowText) == QColor(Qt::white);
    qputenv("WYK_DESKTOP_SCHEME", before);
    return ours;
}

// The GUI test application made under the desktop's scheme and font size
// (points; 0: the theme's 9 pt); false when the application was made before,
// without the theme (a test program running more than one test).
inline bool GuiTestAppUnderDesktop(const char* scheme, int fontPoints = 0)
{
    if (!QCoreApplication::instance()) {
        const QByteArray path = qgetenv("QT_PLUGIN_PATH");
        qputenv("QT_PLUGIN_PATH", WYK_BINARY_DIR "/plugins" + (path.isEmpty() ? QByteArray() : ":" + path));
        qputenv("QT_QPA_PLATFORMTHEME", "wyk-desktop-scheme");
        qputenv("WYK_DESKTOP_SCHEME", scheme);
        if (fontPoints > 0)
            qputenv("WYK_DESKTOP_FONT", QByteArray::number(fontPoints));
    }
    GuiTestApp();
    return DesktopThemeLoaded();
}

// The desktop changes its scheme while the program runs.
inline void SwitchDesktopScheme(const char* scheme)
{
    if (qgetenv("WYK_DESKTOP_SCHEME") == scheme)
        return;
    qputenv("WYK_DESKTOP_SCHEME", scheme);
    QWindowSystemInterface::handleThemeChange(nullptr);
    QWindowSystemInterface::flushWindowSystemEvents();
    QApplication::processEvents();
}
