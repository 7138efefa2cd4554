// The signals a screen reader receives over AT-SPI for the accessible events
// the program raises, as the bridge of Qt 6.4 on this desktop sends them (read
// off the bus by a listener, one event kind at a time): a focus event becomes
// "focused" 1; a selection event, "selected" with the object's selected state
// read as it is raised, 1 or 0; a state-change event of the checked state,
// "checked" with the object's checked state. A state-change event of the
// selected state reaches no listener, nor do the others recorded here. While
// a recorder lives, Qt's accessibility is on and every event is recorded.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <string>
#include <vector>

struct TAtSpiSignal {
    QPointer<QObject> Object;
    std::string Name;
    int Detail1 = 0;
};

class TAtSpiSignals {
public:
    TAtSpiSignals()
    {
        Received().clear();
        SetActive(true);
        previous_ = QAccessible::installUpdateHandler(&Record);
    }
    ~TAtSpiSignals()
    {
        QAccessible::installUpdateHandler(previous_);
        SetActive(false);
    }
    TAtSpiSignals(const TAtSpiSignals&) = delete;
    TAtSpiSignals& operator=(const TAtSpiSignals&) = delete;

    // The signals received since the last call.
    std::vector<TAtSpiSignal> Take()
    {
        std::vector<TAtSpiSignal> taken;
        taken.swap(Received());
        return taken;
    }

private:
    // As the bridge does when a screen reader starts.
    static void SetActive(bool on)
    {
        if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
            if (QPlatformAccessibility* accessibility = platform->accessibility())
                accessibility->setActive(on);
    }
    static std::vector<TAtSpiSignal>& Received()
    {
        static std::vector<TAtSpiSignal> received;
        return received;
    }
    static void Record(QAccessibleEvent* event)
    {
        QAccessibleInterface* i = event->accessibleInterface();
        if (!i)
            return;
        switch (event->type()) {
        case QAccessible::Focus:
            Received().push_back({i->object(), "focused", 1});
            break;
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
            Received().push_back({i->object(), "selected", i->state().selected ? 1 : 0});
            break;
        case QAccessible::StateChanged:
            if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
                Received().push_back({i->object(), "checked", i->state().checked ? 1 : 0});
            break;
        default:
            break;
        }
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};
