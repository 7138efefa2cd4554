// Whether a screen reader runs, as the desktop's accessibility bus tells it:
// the property ScreenReaderEnabled of org.a11y.Status on the bus's launcher
// (org.a11y.Bus, /org/a11y/bus) on a D-Bus session bus, followed as the
// desktop's screen reader starts and ends (PropertiesChanged), as the
// launcher comes and goes (gone, no screen reader runs), and read once at
// the start. Every answer is waited for on the event loop, never in a
// blocking call.
#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

class TScreenReaderBus final : public QObject {
    Q_OBJECT
public:
    // told runs with each new status (first once the bus has answered); a
    // connection that is not connected tells nothing.
    TScreenReaderBus(const QDBusConnection& bus, std::function<void(bool)> told);
    ~TScreenReaderBus() override;

    // The status as last told (false before the first answer).
    bool Enabled() const { return enabled_; }

private:
    void Ask();
    void Tell(bool enabled);
    void Answered(QDBusPendingCallWatcher* call);
    Q_SLOT void PropertiesChanged(const QDBusMessage& message);

    QDBusConnection bus_;
    std::function<void(bool)> told_;
    QDBusServiceWatcher* launcher_ = nullptr;
    bool enabled_ = false;
    bool toldOnce_ = false;
};
