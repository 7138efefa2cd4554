// One panel read and its drawing: inside the panel emulator's lock it reads
// the printer's panel frame, paints the read lamp and draws the frame, or
// counts the failure; 15 failed reads in a row blank and disable the panel.
#pragma once

#include "transport/CommWorker.h"

class TPanelEmuHost;

class PnlDtThread final : public TCommWorker {
public:
    // Starts the thread at once; the starter waits for its end.
    explicit PnlDtThread(TPanelEmuHost& host);
    ~PnlDtThread() override;

protected:
    void Execute() override;

private:
    void ReportReadOk();
    void ReportReadFailed();

    TPanelEmuHost& host_;
};
