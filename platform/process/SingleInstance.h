// Keeps a second copy of the program from running for the same user: an
// advisory lock on a file in the user's runtime folder, held for the life of
// the process and released by the system when the process ends (a lock left
// by a crashed copy is taken over). The lock is the system's own (flock), so
// taking it writes nothing and waits for no disk.
#pragma once

#include <QString>

class TSingleInstance {
public:
    enum TResult {
        Acquired,       // this is the only copy
        AlreadyRunning, // another copy of this user holds the lock
        Unavailable,    // the lock file cannot be made: go on without the guard
    };

    explicit TSingleInstance(const QString& lockPath = DefaultPath());
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // The lock file in the current user's runtime folder.
    static QString DefaultPath();

    TResult Acquire();
    void Release();

private:
    QString path_;
    int fd_ = -1;  // the open lock file while the lock is held
};
