// The signals a screen reader receives over AT-SPI for the accessible events
// the program raises, as the bridge of Qt 6.4 on this desktop sends them (read
// off the bus by a listener, one event kind at a time): a focus event becomes
// "focused" 1; a selection event, "selected" with the object's selected state
// read as it is raised, 1 or 0; a state-change event of the checked state,
// "checked" with the object's checked state; a name change,
// "property-change:accessible-name"; a description change,
// "property-change:accessible-description"; a value change,
// "property-change:accessible-value"; a text update, "text-changed:delete" of
// the text it removes and "text-changed:insert" of the text it puts, each
// only where there is such a text; a text inserted or removed, the one of
// them; a caret move, "text-caret-moved"; a text selection,
// "text-selection-changed"; an object shown or hidden, "showing" 1 or 0. A
// state-change event of the selected state reaches no listener, nor do the
// others recorded here. While a recorder lives, Qt's accessibility is on, a
// screen reader runs (it is the listener), the program's filter of what the
// bridge is told stands before it (TAccessibleEvents), and every event that
// passes it is recorded.
#pragma once

#include "common/AccessibleEvents.h"
#include "common/ScreenReaderStop.h"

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
    // The control that raised it: the object, or the list, table or tab bar
    // whose item it is (whose Object is none), with the item's index.
    QPointer<QObject> Source;
    int Child = -1;
};

class TAtSpiSignals {
public:
    TAtSpiSignals()
    {
        Received().clear();
        SetActive(true);
        TScreenReaderStop::SetRunning(true);
        previous_ = QAccessible::installUpdateHandler(&Record);
        TAccessibleEvents::Install();
    }
    ~TAtSpiSignals()
    {
        QAccessible::installUpdateHandler(previous_);
        TScreenReaderStop::SetRunning(false);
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
        QObject* o = i->object();
        auto add = [&](const char* name, int detail1 = 0) {
            Received().push_back({o, name, detail1, event->object(), event->child()});
        };
        switch (event->type()) {
        case QAccessible::Focus:
            add("focused", 1);
            break;
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
            add("selected", i->state().selected ? 1 : 0);
            break;
        case QAccessible::StateChanged:
            if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
                add("checked", i->state().checked ? 1 : 0);
            break;
        case QAccessible::NameChanged:
            add("property-change:accessible-name");
            break;
        case QAccessible::DescriptionChanged:
            add("property-change:accessible-description");
            break;
        case QAccessible::ValueChanged:
            add("property-change:accessible-value");
            break;
        case QAccessible::TextUpdated: {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            if (!update->textRemoved().isEmpty())
                add("text-changed:delete");
            if (!update->textInserted().isEmpty())
                add("text-changed:insert");
            break;
        }
        case QAccessible::TextInserted:
            add("text-changed:insert");
            break;
        case QAccessible::TextRemoved:
            add("text-changed:delete");
            break;
        case QAccessible::TextCaretMoved:
            add("text-caret-moved");
            break;
        case QAccessible::TextSelectionChanged:
            add("text-selection-changed");
            break;
        case QAccessible::ObjectShow:
            add("showing", 1);
            break;
        case QAccessible::ObjectHide:
            add("showing", 0);
            break;
        default:
            break;
        }
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};
