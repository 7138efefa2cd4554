#include "common/ScreenReaderStop.h"

#include <QAccessible>
#include <QObject>
#include <QWidget>

#include <map>

namespace ScreenReaderStop {

// Each control made a stop, with the focus policy it has without a screen
// reader.
std::map<QWidget*, Qt::FocusPolicy>& Stops()
{
    static std::map<QWidget*, Qt::FocusPolicy> stops;
    return stops;
}

// The policy a stop takes: its own, or while a screen reader runs, Tab
// too (a control a click focuses), or Tab alone (one that takes no focus).
Qt::FocusPolicy Applied(Qt::FocusPolicy own, bool running)
{
    return !running ? own : own == Qt::NoFocus ? Qt::TabFocus : Qt::StrongFocus;
}

void Apply(QWidget* control, Qt::FocusPolicy own, bool running) { control->setFocusPolicy(Applied(own, running)); }

// Follows a screen reader starting and ending.
class TObserver final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        for (const auto& [control, own] : Stops())
            Apply(control, own, active);
    }
};

}  // namespace ScreenReaderStop

void TScreenReaderStop::Make(QWidget* control)
{
    using namespace ScreenReaderStop;
    static const bool observing = [] {
        QAccessible::installActivationObserver(new TObserver);
        return true;
    }();
    (void)observing;
    const Qt::FocusPolicy now = control->focusPolicy();
    const auto made = Stops().find(control);
    Qt::FocusPolicy own = now;
    if (made != Stops().end() && now == Applied(made->second, Running())) {
        own = made->second;  // made before, and as it was made
    } else if ((now & Qt::TabFocus) == Qt::TabFocus) {
        if (made != Stops().end())
            Stops().erase(made);
        return;  // Tab stops at it anyway, as its form made it
    }
    if (made == Stops().end())
        QObject::connect(control, &QObject::destroyed, [control] { Stops().erase(control); });
    Stops()[control] = own;
    Apply(control, own, Running());
}

bool TScreenReaderStop::Running() { return QAccessible::isActive(); }
