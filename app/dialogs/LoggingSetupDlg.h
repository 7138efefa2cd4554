// The temperature-logging setup: folder of the log files, duration in hours and
// interval in seconds of one logging kind. OK stores them and prepares the
// logging dialog of that kind for a run of the new length.
#pragma once

#include "config/LoggingSetupRules.h"
#include "dialogs/WykDialog.h"

#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;

class TDialogOwner;
class TSettingsDialogHost;

class TLoggingSetupDlg : public TWykDialog {
    Q_OBJECT
public:
    TLoggingSetupDlg(TDialogOwner* owner, TSettingsDialogHost& host);

    std::uint32_t LoggingMode = 0;  // set by the logging dialog before showing

    // Prepares the logging dialog of a kind: kind, the current model's head
    // count (kinds 0 and 1 choose the 1-2 or 3-12 head dialog by it) and the
    // run. Wired by the logging dialogs.
    std::function<void(std::uint32_t kind, int headCount, const TLoggingRun& run)> OnPrepareLogging;

    void OkButtonClick();
    void CancelButtonClick();
    void BrowseButtonClick();
    void SetLoggingTimeEditExit();

protected:
    void SetTexts() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSettingsDialogHost& host_;
    void FormShow();
    QLineEdit* folder_ = nullptr;
    QLineEdit* hours_ = nullptr;
    QComboBox* interval_ = nullptr;
};

void SetLoggingSetupDlgTexts(TLoggingSetupDlg* dlg);
