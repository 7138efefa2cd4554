/*
 * Holds an flock lock through the open descriptor fd_, which is set only once the lock is won, so
 * Release and the destructor do nothing after a failed Acquire.
 */
#include "process/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TSingleInstance::TSingleInstance(const QString& lockPath) : path_(lockPath) {}

TSingleInstance::~TSingleInstance()
{
    Release();
}

QString TSingleInstance::DefaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + "/wykdesk.lock";
}

TSingleInstance::TResult TSingleInstance::Acquire()
{
    // Opening the file again would conflict with this object's own lock, so a repeated call
    // answers from fd_.
    if (fd_ >= 0)
        return Acquired;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? AlreadyRunning : Unavailable;
    }
    fd_ = fd;
    return Acquired;
}

void TSingleInstance::Release()
{
    if (fd_ < 0)
        return;
    ::close(fd_);  // closing the file gives up the lock
    fd_ = -1;
}
