#include "common/AccessibleEvents.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <map>
#include <set>
#include <utility>

namespace AccessibleEvents {

// How long a notice waits before it shows anew, past the burst of events
// that the start of a work sends.
constexpr int kNoticeDelayMs = 1500;

// The handler the filter passes on to (none: the platform's bridge).
QAccessible::UpdateHandler& Next()
{
    static QAccessible::UpdateHandler next = nullptr;
    return next;
}

using TKey = std::pair<const QObject*, int>;  // an object, or one of its items

// The name each object was last told by.
std::map<TKey, QString>& Told()
{
    static std::map<TKey, QString> told;
    return told;
}

// Controls a listener may have met: shown when an event of theirs went on.
std::set<const QObject*>& Seen()
{
    static std::set<const QObject*> seen;
    return seen;
}

// Controls whose text is the value their name tells, with the text last told.
std::map<const QObject*, QString>& TextByName()
{
    static std::map<const QObject*, QString> texts;
    return texts;
}

// Controls whose name changed while they were not shown.
std::set<QWidget*>& Stale()
{
    static std::set<QWidget*> stale;
    return stale;
}

// The notices.
std::set<const QObject*>& Notices()
{
    static std::set<const QObject*> notices;
    return notices;
}

// Controls whose text and caret go untold now, as often as they were quieted.
std::multiset<const QObject*>& Quiet()
{
    static std::multiset<const QObject*> quiet;
    return quiet;
}

// The control the last focus told went to.
QPointer<QObject>& FocusTold()
{
    static QPointer<QObject> focus;
    return focus;
}

void PassOn(QAccessibleEvent* event)
{
    if (QAccessible::UpdateHandler next = Next()) {
        next(event);
        return;
    }
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bridge = platform->accessibility())
            bridge->notifyAccessibilityUpdate(event);
}

// Forgets an object once it is gone.
void Watch(const QObject* object)
{
    static std::set<const QObject*> watched;
    if (!object || !watched.insert(object).second)
        return;
    QObject::connect(object, &QObject::destroyed, [object] {
        watched.erase(object);
        Notices().erase(object);
        Seen().erase(object);
        TextByName().erase(object);
        Stale().erase(static_cast<QWidget*>(const_cast<QObject*>(object)));
        for (auto it = Told().lower_bound({object, -1}); it != Told().end() && it->first.first == object;)
            it = Told().erase(it);
    });
}

bool IsText(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
        return true;
    default:
        return false;
    }
}

// What the content of a control is told by: hidden, it tells nothing (nor is
// it focused, nor are its items chosen: a hidden tab bar's tabs).
bool IsContent(const QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::VisibleDataChanged:
    case QAccessible::Focus:
    case QAccessible::ActiveDescendantChanged:
        return true;
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
        // A control's own selection (a page tab whose page went hidden with
        // its row) is its state, which a listener keeps.
        return event->child() >= 0;
    default:
        return IsText(event->type());
    }
}

void Filter(QAccessibleEvent* event);

// Tells the names that changed under a control while it was hidden, once it
// shows.
void TellStaleNames(QWidget* shown)
{
    std::vector<QWidget*> now;
    for (QWidget* w : Stale())
        if ((w == shown || shown->isAncestorOf(w)) && w->isVisible())
            now.push_back(w);
    for (QWidget* w : now) {
        Stale().erase(w);
        QAccessibleEvent named(w, QAccessible::NameChanged);
        Filter(&named);
    }
}

void Filter(QAccessibleEvent* event)
{
    if (!QAccessible::isActive()) {
        PassOn(event);
        return;
    }
    QObject* object = event->object();
    auto* widget = qobject_cast<QWidget*>(object);
    const QAccessible::Event type = event->type();
    if (widget && IsContent(event) && !widget->isVisible()) {
        // A listener that met it keeps its name: it hears the new one when
        // the control shows again.
        if (type == QAccessible::NameChanged && Seen().count(widget))
            Stale().insert(widget);
        return;
    }
    if (widget && !Seen().count(widget) && widget->isVisible()) {
        Watch(widget);
        Seen().insert(widget);
    }
    // A text box's selection is told while the box holds the focus told. The
    // selection it clears as it loses the focus, and the whole text it
    // selects as Tab brings the focus in, before that focus is told, are told
    // by the focus, which tells the box with its selection: a screen reader
    // that heard them apart (a "Text unselected", the new text selected,
    // each with the whole window presented to it again) fell behind a user
    // who tabs at a user's pace, and its answers to the keys came late.
    if (type == QAccessible::TextSelectionChanged && qobject_cast<QLineEdit*>(widget) &&
        (!widget->hasFocus() || FocusTold() != widget))
        return;
    if (type == QAccessible::Focus)
        FocusTold() = object;
    // A value written by a poll is told by its name, and as a text only
    // under the focus, where a screen reader speaks it.
    if (object && IsText(type) && Quiet().count(object)) {
        if (!(widget && widget->hasFocus()) || TextByName().count(object) || type != QAccessible::TextUpdated)
            return;
        // Its new text, which comes selected, told as put in place of the
        // old: told removed, the old would be heard as a selection deleted.
        QAccessibleTextInsertEvent put(widget, 0, static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
        PassOn(&put);
        return;
    }
    if (type == QAccessible::NameChanged && object) {
        QAccessibleInterface* i = event->accessibleInterface();
        const QString name = i ? i->text(QAccessible::Name) : QString();
        const TKey key{object, event->child()};
        const auto told = Told().find(key);
        if (told != Told().end() && told->second == name)
            return;  // renamed to itself
        Watch(object);
        Told()[key] = name;
        if (widget)
            Stale().erase(widget);
    }
    PassOn(event);
    if (type == QAccessible::ObjectShow && widget && !Stale().empty())
        TellStaleNames(widget);
    // A value told by its name is told as a new text under the focus too: a
    // screen reader speaks the text a focused text takes, not its new name.
    if (type == QAccessible::NameChanged && widget && TextByName().count(widget))
        if (QAccessibleTextInterface* text = event->accessibleInterface()->textInterface()) {
            QString& told = TextByName()[widget];
            const QString now = text->text(0, text->characterCount());
            if (widget->hasFocus() && now != told && !now.isEmpty()) {
                QAccessibleTextInsertEvent put(widget, 0, now);
                PassOn(&put);
            }
            told = now;
        }
    // A notice's new text is announced: a screen reader speaks a notification
    // as it shows. The work it names starts with a burst of the window's own
    // events (its controls disabled), which a screen reader passes by
    // unread: the notice shows once the burst has gone by, where it still
    // tells the same text.
    if (type == QAccessible::NameChanged && widget && Notices().count(widget))
        if (const QString text = event->accessibleInterface()->text(QAccessible::Name); !text.isEmpty())
            QTimer::singleShot(kNoticeDelayMs, widget, [widget, text] {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widget);
                if (!QAccessible::isActive() || !widget->isVisible() || !i || i->text(QAccessible::Name) != text)
                    return;
                QAccessibleEvent shown(widget, QAccessible::ObjectShow);
                PassOn(&shown);
            });
}

}  // namespace AccessibleEvents

void TAccessibleEvents::Install()
{
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&AccessibleEvents::Filter);
    if (before != &AccessibleEvents::Filter)
        AccessibleEvents::Next() = before;
}

void TAccessibleEvents::TellTextByName(const QObject* control)
{
    AccessibleEvents::Watch(control);
    AccessibleEvents::TextByName().emplace(control, QString());
}

void TAccessibleEvents::Announce(const QObject* control)
{
    AccessibleEvents::Watch(control);
    AccessibleEvents::Notices().insert(control);
}

TAccessibleEvents::TQuiet::TQuiet(const QObject* control) : control_(control)
{
    AccessibleEvents::Quiet().insert(control);
}

TAccessibleEvents::TQuiet::~TQuiet()
{
    auto& quiet = AccessibleEvents::Quiet();
    if (const auto it = quiet.find(control_); it != quiet.end())
        quiet.erase(it);
}
