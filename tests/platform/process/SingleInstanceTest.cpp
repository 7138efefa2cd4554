#include "process/SingleInstance.h"
#include "support/TempDir.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

TEST(SingleInstance, ALockHeldByAProcessThatEndedWithoutReleasingItIsTakenOver)
{
    TTempDir dir;
    const QString path = QString::fromStdString((dir / "wykdesk.lock").string());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and ends at once, as a crashed copy would: no release.
        TSingleInstance held(path);
        _exit(held.Acquire() == TSingleInstance::Acquired ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    TSingleInstance next(path);
    EXPECT_EQ(next.Acquire(), TSingleInstance::Acquired);
}

}  // namespace SingleInstanceTest
