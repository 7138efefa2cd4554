#include "ui/ScreenReaderBus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>

namespace ScreenReaderBus {

const char* const kService = "org.a11y.Bus";
const char* const kPath = "/org/a11y/bus";
const char* const kStatus = "org.a11y.Status";
const char* const kProperty = "ScreenReaderEnabled";
const char* const kProperties = "org.freedesktop.DBus.Properties";

}  // namespace ScreenReaderBus

TScreenReaderBus::TScreenReaderBus(const QDBusConnection& bus, std::function<void(bool)> told)
    : bus_(bus), told_(std::move(told))
{
    using namespace ScreenReaderBus;
    if (!bus_.isConnected())
        return;
    // The launcher's signal, whoever owns its name now.
    bus_.connect(QString(), kPath, kProperties, "PropertiesChanged", this, SLOT(PropertiesChanged(QDBusMessage)));
    launcher_ = new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(launcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                if (owner.isEmpty())
                    Tell(false);  // the bus's launcher has ended
                else
                    Ask();
            });
    Ask();
}

TScreenReaderBus::~TScreenReaderBus() = default;

void TScreenReaderBus::Ask()
{
    using namespace ScreenReaderBus;
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties, "Get");
    get << QString(kStatus) << QString(kProperty);
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &TScreenReaderBus::Answered);
}

void TScreenReaderBus::Answered(QDBusPendingCallWatcher* call)
{
    const QDBusPendingReply<QDBusVariant> reply = *call;
    call->deleteLater();
    // No launcher on the bus: no screen reader can read the program.
    Tell(!reply.isError() && reply.value().variant().toBool());
}

void TScreenReaderBus::PropertiesChanged(const QDBusMessage& message)
{
    using namespace ScreenReaderBus;
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2 || args[0].toString() != kStatus)
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(args[1]);
    if (const auto found = changed.find(kProperty); found != changed.end())
        Tell(found->toBool());
    else
        Ask();  // another property, or this one told changed without its value
}

void TScreenReaderBus::Tell(bool enabled)
{
    if (toldOnce_ && enabled == enabled_)
        return;
    toldOnce_ = true;
    enabled_ = enabled;
    if (told_)
        told_(enabled);
}
