#include "common/ScreenReaderStop.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace ScreenReaderStop {

// Each control made a stop, with the focus policy it has without a screen
// reader.
std::map<QWidget*, Qt::FocusPolicy>& Stops()
{
    static std::map<QWidget*, Qt::FocusPolicy> stops;
    return stops;
}

bool& RunningNow()
{
    static bool running = false;
    return running;
}

struct TFollower {
    QPointer<QObject> Owner;
    bool Owned = false;  // else for the whole run
    std::function<void(bool)> Changed;

    bool Gone() const { return Owned && !Owner; }
};

std::vector<TFollower>& Followers()
{
    static std::vector<TFollower> followers;
    return followers;
}

// The policy a stop takes: its own, or while a screen reader runs, Tab
// too (a control a click focuses), or Tab alone (one that takes no focus).
Qt::FocusPolicy Applied(Qt::FocusPolicy own, bool running)
{
    return !running ? own : own == Qt::NoFocus ? Qt::TabFocus : Qt::StrongFocus;
}

void Apply(QWidget* control, Qt::FocusPolicy own, bool running) { control->setFocusPolicy(Applied(own, running)); }

}  // namespace ScreenReaderStop

void TScreenReaderStop::Make(QWidget* control)
{
    using namespace ScreenReaderStop;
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

bool TScreenReaderStop::Running() { return ScreenReaderStop::RunningNow(); }

void TScreenReaderStop::SetRunning(bool running)
{
    using namespace ScreenReaderStop;
    if (RunningNow() == running)
        return;
    RunningNow() = running;
    for (const auto& [control, own] : Stops())
        Apply(control, own, running);
    std::vector<TFollower>& followers = Followers();
    followers.erase(std::remove_if(followers.begin(), followers.end(), [](const TFollower& f) { return f.Gone(); }),
                    followers.end());
    const std::vector<TFollower> now = followers;  // a follower may add others
    for (const TFollower& f : now)
        if (!f.Gone())
            f.Changed(running);
}

void TScreenReaderStop::Follow(QObject* owner, std::function<void(bool running)> changed)
{
    ScreenReaderStop::Followers().push_back({owner, owner != nullptr, std::move(changed)});
}
