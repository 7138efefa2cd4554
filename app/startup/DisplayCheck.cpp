#include "startup/DisplayCheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace DisplayCheck {

// A message held while the application object is made.
struct THeld {
    QtMsgType Type;
    std::string Category, File, Function;
    int Line;
    QString Text;
};

QtMessageHandler g_previous = nullptr;
std::vector<THeld> g_held;

bool StartsWith(const QString& text, const char* head)
{
    return text.startsWith(QLatin1String(head));
}

void Pass(const THeld& m)
{
    const QMessageLogContext context(m.File.empty() ? nullptr : m.File.c_str(), m.Line,
                                     m.Function.empty() ? nullptr : m.Function.c_str(), m.Category.c_str());
    if (g_previous)
        g_previous(m.Type, context, m.Text);
    else
        std::fprintf(stderr, "%s\n", m.Text.toLocal8Bit().constData());
}

void PassHeld()
{
    for (const THeld& m : g_held)
        Pass(m);
    g_held.clear();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const char* category = context.category ? context.category : "";
    THeld m{type, category, context.file ? context.file : "", context.function ? context.function : "",
            context.line, text};
    if (type != QtFatalMsg) {
        if (std::strncmp(category, "qt.qpa.", 7) == 0)
            g_held.push_back(std::move(m));
        else
            Pass(m);
        return;
    }
    // The platform's failure: did it fail to open its display?
    bool x11 = false, wayland = false;
    for (const THeld& h : g_held) {
        x11 = x11 || (h.Category == "qt.qpa.xcb" && StartsWith(h.Text, "could not connect to display"));
        wayland = wayland ||
                  (h.Category.rfind("qt.qpa.wayland", 0) == 0 && StartsWith(h.Text, "Failed to create wl_display"));
    }
    if (text.contains(QLatin1String("no Qt platform plugin could be initialized")) && (x11 || wayland)) {
        const std::string line =
            TDisplayCheck::NoDisplayLine(!x11, std::getenv(!x11 ? "WAYLAND_DISPLAY" : "DISPLAY")) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        // The application object is half made: end without running its destructors.
        std::_Exit(1);
    }
    PassHeld();
    Pass(m);
}

}  // namespace DisplayCheck

TDisplayCheck::TDisplayCheck()
{
    DisplayCheck::g_previous = qInstallMessageHandler(DisplayCheck::Hold);
}

TDisplayCheck::~TDisplayCheck()
{
    qInstallMessageHandler(DisplayCheck::g_previous);
    DisplayCheck::PassHeld();
    DisplayCheck::g_previous = nullptr;
}

std::string TDisplayCheck::NoDisplayLine(bool wayland, const char* display)
{
    const std::string variable = wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
    const std::string what = !display || !*display ? "no display (" + variable + " is not set)"
                                                   : "cannot open the display " + std::string(display) + " that " +
                                                         variable + " names";
    return "wykdesk: " + what + ": start wykdesk in a desktop session";
}
