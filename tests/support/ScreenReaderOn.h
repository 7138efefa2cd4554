// A screen reader running, as the desktop tells the program when one starts:
// while this lives Qt's accessibility bridge is on (QAccessible::isActive()),
// the program has been told that a screen reader runs (as the accessibility
// bus's status tells it, TScreenReaderStop::SetRunning), and every
// accessibility event the program sends is kept for the test to look at
// (instead of going to a bridge). When it goes, the screen reader ends.
#pragma once

#include "common/ScreenReaderStop.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

struct TScreenReaderOn {
    struct THeard {
        QPointer<QObject> Object;
        QAccessible::Event Type;
    };

    TScreenReaderOn()
    {
        Events().clear();
        QAccessible::installUpdateHandler(&Keep);
        Platform()->setActive(true);
        TScreenReaderStop::SetRunning(true);
    }
    ~TScreenReaderOn()
    {
        TScreenReaderStop::SetRunning(false);
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        Events().clear();
    }
    TScreenReaderOn(const TScreenReaderOn&) = delete;
    TScreenReaderOn& operator=(const TScreenReaderOn&) = delete;

    // Forgets the events kept so far.
    void Clear() { Events().clear(); }
    // Whether an event of one of the types was sent for the object since
    // the last Clear.
    bool Heard(const QObject* object, std::initializer_list<QAccessible::Event> types) const
    {
        for (const THeard& e : Events())
            for (QAccessible::Event type : types)
                if (e.Object == object && e.Type == type)
                    return true;
        return false;
    }

private:
    static QPlatformAccessibility* Platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
    static std::vector<THeard>& Events()
    {
        static std::vector<THeard> events;
        return events;
    }
    static void Keep(QAccessibleEvent* event) { Events().push_back({event->object(), event->type()}); }
};
