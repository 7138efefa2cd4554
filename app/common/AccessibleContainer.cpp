#include "common/AccessibleContainer.h"

#include <QAccessible>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

QAccessibleInterface* TAccessibleContainer::Make(QObject* object)
{
    if (auto* stack = qobject_cast<QStackedWidget*>(object); stack && stack->accessibleName().isEmpty())
        return new TAccessibleContainer(stack);
    if (auto* tabs = qobject_cast<QTabWidget*>(object))
        return new TAccessibleContainer(tabs);
    return nullptr;
}

TAccessibleContainer::TAccessibleContainer(QWidget* container) : QAccessibleWidget(container) {}

QAccessible::Role TAccessibleContainer::role() const
{
    // A stack that names nothing holds pages only; a tab widget is what Qt
    // makes it.
    if (qobject_cast<QStackedWidget*>(widget()) && widget()->accessibleName().isEmpty())
        return QAccessible::Client;
    return QAccessibleWidget::role();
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
