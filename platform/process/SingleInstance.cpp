#include "process/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

TSingleInstance::TSingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath))
{
    // The lock lives as long as the process; never treat it as stale by age.
    lock_->setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::DefaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + "/wykdesk.lock";
}

TSingleInstance::TResult TSingleInstance::Acquire()
{
    QDir().mkpath(QFileInfo(lock_->fileName()).absolutePath());
    if (lock_->tryLock(0))
        return Acquired;
    return lock_->error() == QLockFile::LockFailedError ? AlreadyRunning : Unavailable;
}

void TSingleInstance::Release()
{
    lock_->unlock();
}
