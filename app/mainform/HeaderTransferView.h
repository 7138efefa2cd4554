// The main window's header progress strip as the transfers see it: the status
// lamp (ProcessShape), the processing label, the firmware progress bar and the
// cancel control (CommCancelLabel), which cancels the running job.
#pragma once

#include "transport/TransferContext.h"

#include <functional>

class QWidget;

class THeaderTransferView final : public TTransferView {
public:
    // form: the main window whose header holds the strip; cancel runs when
    // the cancel control is clicked.
    THeaderTransferView(QWidget& form, std::function<void()> cancel);

    void ShowStatus(const std::string& text) override;
    void SetProcessLamp(uint32_t color) override;
    void SetHeaderWidths(int statusPanel, int processLabel) override;
    void SetProgressBarWidth(int pixels) override;

private:
    QWidget& form_;
};
