// The extra stops follow the desktop's screen reader itself: the
// accessibility bus's status (org.a11y.Status, ScreenReaderEnabled, on the
// bus launcher org.a11y.Bus) on a D-Bus bus of the test's own, as a screen
// reader starts and ends and as the launcher goes, while a dialog is open and
// Qt's accessibility stays on throughout.
#include "support/GuiTestApp.h"
#include "support/TempDir.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/ScreenReaderStop.h"
#include "monitors/MonitorControls.h"
#include "ui/ScreenReaderBus.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace ScreenReaderBusTest {

// The bus launcher's status, as the desktop's accessibility service keeps it:
// answers Get of ScreenReaderEnabled and tells each change.
class TStatus final : public QDBusVirtualObject {
public:
    explicit TStatus(QDBusConnection bus) : bus_(bus) {}

    void Set(bool enabled)
    {
        enabled_ = enabled;
        QDBusMessage changed =
            QDBusMessage::createSignal("/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged");
        changed << QString("org.a11y.Status") << QVariantMap{{"ScreenReaderEnabled", enabled}} << QStringList();
        bus_.send(changed);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != "org.freedesktop.DBus.Properties" || message.member() != "Get" ||
            message.arguments().value(1).toString() != "ScreenReaderEnabled")
            return false;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(enabled_))));
        return true;
    }

private:
    QDBusConnection bus_;
    bool enabled_ = false;
};

// A D-Bus bus of the test's own (dbus-daemon), ended with the fixture.
struct TPrivateBus {
    TPrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            return;
        process.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1",
                               "--address=unix:dir=" + QString::fromStdString(dir.Path().string())});
        if (!process.waitForStarted() || !process.waitForReadyRead(20000))
            return;
        address = QString::fromUtf8(process.readLine()).trimmed();
    }
    ~TPrivateBus()
    {
        process.terminate();
        process.waitForFinished();
    }
    TTempDir dir;
    QProcess process;
    QString address;
};

void SetQtAccessibility(bool on)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
}

TEST(ScreenReaderBus, TheStopsFollowTheBusStatusOnAndOffWhileADialogIsOpen)
{
    GuiTestApp();
    TPrivateBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "no dbus-daemon to run a D-Bus bus of the test's own (package dbus-daemon)";
    QDBusConnection launcher = QDBusConnection::connectToBus(bus.address, "wyk-test-launcher");
    QDBusConnection program = QDBusConnection::connectToBus(bus.address, "wyk-test-program");
    ASSERT_TRUE(launcher.isConnected() && program.isConnected());
    auto status = std::make_unique<TStatus>(launcher);
    ASSERT_TRUE(launcher.registerVirtualObject("/org/a11y/bus", status.get()));
    ASSERT_TRUE(launcher.registerService("org.a11y.Bus"));

    SetQtAccessibility(true);  // the bridge on, as the program keeps it for the session
    QDialog dlg;
    QLineEdit* box = MonitorValueEdit("Box", &dlg, {0, 0, 40, 20});
    auto* caption = new QLabel("Head temp.", &dlg);
    TAccessibleControl::SetValueCaptions(box, {caption});
    box->setText("33");
    auto* lamp = new TPanel("Lamp", &dlg);
    MonitorLamp(lamp, {caption}, kFlagLampWords);
    dlg.show();
    std::optional<bool> told;
    const TScreenReaderBus follower(program, [&told](bool on) {
        told = on;
        TScreenReaderStop::SetRunning(on);
    });
    auto stops = [&] { return box->focusPolicy() == Qt::StrongFocus && lamp->focusPolicy() == Qt::TabFocus; };
    auto noStops = [&] { return box->focusPolicy() == Qt::ClickFocus && lamp->focusPolicy() == Qt::NoFocus; };
    auto name = [&] { return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).toStdString(); };

    ASSERT_TRUE(WaitProcessingEvents([&] { return told.has_value(); }));
    EXPECT_FALSE(*told);  // the desktop's accessibility on, no screen reader
    EXPECT_TRUE(noStops());
    // A screen reader starts.
    status->Set(true);
    EXPECT_TRUE(WaitProcessingEvents(stops));
    EXPECT_EQ(name(), "Head temp., 33");
    // It ends.
    status->Set(false);
    EXPECT_TRUE(WaitProcessingEvents(noStops));
    EXPECT_EQ(name(), "Head temp.");
    // Another starts; then the bus's launcher itself ends.
    status->Set(true);
    EXPECT_TRUE(WaitProcessingEvents(stops));
    launcher.unregisterService("org.a11y.Bus");
    EXPECT_TRUE(WaitProcessingEvents(noStops));
    // A new launcher whose screen reader runs already.
    launcher.registerService("org.a11y.Bus");
    EXPECT_TRUE(WaitProcessingEvents(stops));
    EXPECT_TRUE(QAccessible::isActive());  // Qt's switch never moved

    launcher.unregisterObject("/org/a11y/bus");
    TScreenReaderStop::SetRunning(false);
    SetQtAccessibility(false);
    QDBusConnection::disconnectFromBus("wyk-test-launcher");
    QDBusConnection::disconnectFromBus("wyk-test-program");
}

}  // namespace ScreenReaderBusTest
