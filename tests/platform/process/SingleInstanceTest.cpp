#include "process/SingleInstance.h"
#include "support/TempDir.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

namespace SingleInstanceTest {

TEST(SingleInstance, LockIsPerUserAndReleasedWithItsHolder)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        EXPECT_TRUE(TSingleInstance::DefaultPath().startsWith(runtime));
    }

    TTempDir dir;
    const QString path = QString::fromStdString((dir / "nested" / "wykdesk.lock").string());
    {
        TSingleInstance first(path);
        EXPECT_EQ(first.Acquire(), TSingleInstance::Acquired);
        TSingleInstance second(path);
        EXPECT_EQ(second.Acquire(), TSingleInstance::AlreadyRunning);
    }
    TSingleInstance again(path);
    EXPECT_EQ(again.Acquire(), TSingleInstance::Acquired);
    // A folder that cannot hold the lock lets the program go on without the guard.
    TSingleInstance nowhere("/proc/wykdesk-no-such-folder/wykdesk.lock");
    EXPECT_EQ(nowhere.Acquire(), TSingleInstance::Unavailable);
}

}  // namespace SingleInstanceTest
