#include "common/AccessibleControl.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

#include <map>

namespace AccessibleControl {

struct TControl {
    QAccessible::Role Role = QAccessible::Button;
    QPointer<QLabel> Caption;
    std::function<void()> Press;
    std::function<bool()> Shown;
};

std::map<const QObject*, TControl>& Controls()
{
    static std::map<const QObject*, TControl> controls;
    return controls;
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || Controls().count(object) == 0)
        return nullptr;
    return new TAccessibleControl(widget);
}

void Register(QWidget* control, TControl entry)
{
    TAccessibleControl::Install();
    if (Controls().count(control) == 0)
        QObject::connect(control, &QObject::destroyed, [control] { Controls().erase(control); });
    Controls()[control] = std::move(entry);
    // An interface Qt made for the control before (a name set on it asks for
    // one) gives way to this one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<TAccessibleControl*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// A caption as the user reads it: without the blanks around it and without
// the mark of its access key ("&&" stays one "&").
QString ReadText(const QString& caption)
{
    QString text = caption.trimmed();
    static const QRegularExpression mark("&(.)");
    return text.replace(mark, "\\1");
}

}  // namespace AccessibleControl

void TAccessibleControl::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleControl::Factory);
        return true;
    }();
    (void)installed;
}

void TAccessibleControl::NameByCaption(QWidget* control, QLabel* caption, std::function<void()> press)
{
    AccessibleControl::Register(control, {QAccessible::Button, caption, std::move(press), {}});
}

void TAccessibleControl::MakePageTab(QWidget* control, QLabel* caption, std::function<void()> press,
                                     std::function<bool()> shown)
{
    AccessibleControl::Register(control, {QAccessible::PageTab, caption, std::move(press), std::move(shown)});
}

void TAccessibleControl::MakeButton(QWidget* control, std::function<void()> press)
{
    AccessibleControl::Register(control, {QAccessible::Button, nullptr, std::move(press), {}});
}

void TAccessibleControl::SelectionChanged(QWidget* control)
{
    if (!QAccessible::isActive() || AccessibleControl::Controls().count(control) == 0)
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

TAccessibleControl::TAccessibleControl(QWidget* control) : QAccessibleWidget(control) {}

QString TAccessibleControl::text(QAccessible::Text t) const
{
    using AccessibleControl::ReadText;
    const auto found = AccessibleControl::Controls().find(object());
    if (found == AccessibleControl::Controls().end())
        return QAccessibleWidget::text(t);
    const AccessibleControl::TControl& c = found->second;
    QWidget* w = widget();
    // The hint is the control's, else its caption's (a side-menu entry's).
    const QString hint = ReadText(!w->toolTip().isEmpty() || !c.Caption ? w->toolTip() : c.Caption->toolTip());
    switch (t) {
    case QAccessible::Name: {
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        if (c.Caption)
            return ReadText(c.Caption->text());
        if (auto* label = qobject_cast<QLabel*>(w); label && !ReadText(label->text()).isEmpty())
            return ReadText(label->text());
        return hint;
    }
    case QAccessible::Description:
        // The hint, where it is not already the name.
        return text(QAccessible::Name) == hint ? QString() : hint;
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::Role TAccessibleControl::role() const
{
    const auto found = AccessibleControl::Controls().find(object());
    return found == AccessibleControl::Controls().end() ? QAccessibleWidget::role() : found->second.Role;
}

QAccessible::State TAccessibleControl::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const auto found = AccessibleControl::Controls().find(object());
    if (found != AccessibleControl::Controls().end() && found->second.Shown) {
        s.selectable = true;
        s.selected = found->second.Shown();
    }
    return s;
}

QStringList TAccessibleControl::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TAccessibleControl::doAction(const QString& actionName)
{
    const auto found = AccessibleControl::Controls().find(object());
    if (actionName == pressAction() && found != AccessibleControl::Controls().end() && found->second.Press &&
        widget()->isEnabled()) {
        found->second.Press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
