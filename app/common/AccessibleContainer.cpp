#include "common/AccessibleContainer.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"

#include <QAccessible>
#include <QFrame>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

QAccessibleInterface* TAccessibleContainer::Make(QObject* object)
{
    if (auto* stack = qobject_cast<QStackedWidget*>(object); stack && stack->accessibleName().isEmpty())
        return new TAccessibleContainer(stack);
    if (auto* tabs = qobject_cast<QTabWidget*>(object))
        return new TAccessibleContainer(tabs);
    // A panel that a control of its own reads (a lamp, a drawn tab) is that
    // control.
    if (auto* panel = qobject_cast<TPanel*>(object); panel && !TAccessibleControl::Registered(panel))
        return new TAccessibleContainer(panel);
    // So is a plain frame (a line, a bevel, a group of others).
    if (object && object->metaObject() == &QFrame::staticMetaObject &&
        !TAccessibleControl::Registered(object))
        return new TAccessibleContainer(static_cast<QFrame*>(object));
    return nullptr;
}

TAccessibleContainer::TAccessibleContainer(QWidget* container) : QAccessibleWidget(container) {}

QAccessible::Role TAccessibleContainer::role() const
{
    // A stack that names nothing holds pages only; a tab widget is what Qt
    // makes it.
    if (qobject_cast<QStackedWidget*>(widget()) && widget()->accessibleName().isEmpty())
        return QAccessible::Client;
    // A panel is a filler that holds others, or the text it paints.
    if (auto* panel = qobject_cast<TPanel*>(widget()))
        return !panel->Caption().trimmed().isEmpty() ? QAccessible::StaticText
               : panel->accessibleName().isEmpty()   ? QAccessible::Client
                                                     : QAccessible::Grouping;
    if (widget()->metaObject() == &QFrame::staticMetaObject) {
        const QFrame::Shape shape = static_cast<QFrame*>(widget())->frameShape();
        return shape == QFrame::HLine || shape == QFrame::VLine ? QAccessible::Separator
               : widget()->accessibleName().isEmpty()           ? QAccessible::Client
                                                                : QAccessible::Grouping;
    }
    return QAccessibleWidget::role();
}

QString TAccessibleContainer::text(QAccessible::Text t) const
{
    auto* panel = qobject_cast<TPanel*>(widget());
    if (t == QAccessible::Name && panel && panel->accessibleName().isEmpty())
        return panel->Caption().trimmed();
    return QAccessibleWidget::text(t);
}

QList<QWidget*> TAccessibleContainer::Offered() const
{
    QList<QWidget*> offered;
    for (QObject* o : widget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        // A tab bar its tab widget hides is not on screen at all.
        if (auto* bar = qobject_cast<QTabBar*>(w); bar && bar->isHidden())
            continue;
        offered << w;
    }
    return offered;
}

int TAccessibleContainer::childCount() const { return int(Offered().size()); }

QAccessibleInterface* TAccessibleContainer::child(int index) const
{
    const QList<QWidget*> offered = Offered();
    return index >= 0 && index < offered.size() ? QAccessible::queryAccessibleInterface(offered[index]) : nullptr;
}

int TAccessibleContainer::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? int(Offered().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}
