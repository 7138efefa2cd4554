#include "common/AccessibleEvents.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWidget>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <map>
#include <set>
#include <utility>

namespace AccessibleEvents {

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

// Controls whose name changed while they were not shown.
std::set<QWidget*>& Stale()
{
    static std::set<QWidget*> stale;
    return stale;
}

// Controls whose text and caret go untold now, as often as they were quieted.
std::multiset<const QObject*>& Quiet()
{
    static std::multiset<const QObject*> quiet;
    return quiet;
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

// What the content of a control is told by: hidden, it tells nothing.
bool IsContent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::VisibleDataChanged:
        return true;
    default:
        return IsText(type);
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
    if (widget && IsContent(type) && !widget->isVisible()) {
        if (type == QAccessible::NameChanged) {
            Watch(widget);
            Stale().insert(widget);
        }
        return;
    }
    if (object && IsText(type) && Quiet().count(object))
        return;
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
}

}  // namespace AccessibleEvents

void TAccessibleEvents::Install()
{
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&AccessibleEvents::Filter);
    if (before != &AccessibleEvents::Filter)
        AccessibleEvents::Next() = before;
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
