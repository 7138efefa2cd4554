// What one key send (RmtKeyThread) works with: the lock that keeps it apart
// from a panel read, the send of the key buffer and the write lamp. The panel
// emulator's host (TPanelEmuHost) implements it.
#pragma once

#include <cstdint>
#include <mutex>

class TRemoteKeySender {
public:
    virtual ~TRemoteKeySender() = default;

    // The lock around one panel read or one key send.
    virtual std::mutex& Lock() = 0;
    // One send of the key buffer, waited for: 0 sent, 1 otherwise. Called by
    // the key thread inside the lock.
    virtual int PutRemoteKey() = 0;
    // The write lamp's colour (PanelEmuColours.h), called on the UI thread.
    virtual void SetWriteLamp(uint32_t colour) = 0;
};
