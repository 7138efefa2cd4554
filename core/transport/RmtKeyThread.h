// One key send: inside the panel emulator's lock it sends the key buffer to
// the printer and paints the write lamp white, then green or red.
#pragma once

#include "transport/CommWorker.h"

class TRemoteKeySender;

class RmtKeyThread final : public TCommWorker {
public:
    // Starts the thread at once; the starter waits for its end.
    explicit RmtKeyThread(TRemoteKeySender& host);
    ~RmtKeyThread() override;

protected:
    void Execute() override;

private:
    void ClearWriteLamp();
    void ReportWriteOk();
    void ReportWriteFailed();

    TRemoteKeySender& host_;
};
