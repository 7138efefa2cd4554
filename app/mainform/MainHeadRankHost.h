// The main window's side of the head rank dialogs: makes the digit-count and
// entry dialogs, answers what they ask of the window and sets the side menu's
// head-rank hooks to them.
#pragma once

#include "dialogs/HeadRankDialogHost.h"

#include <memory>

class TMainForm;
class TServiceFunctionMenu;
class THeadRankDigitSelDlg;
class THdRnkEntryDlg;

class TMainHeadRankHost final : public THeadRankDialogHost {
public:
    TMainHeadRankHost(TMainForm& main, TServiceFunctionMenu& menu);
    ~TMainHeadRankHost() override;

    TFunctionContext& Functions() override;
    QColor ModelColour() override;
    void ShowScanCountdown(bool shown) override;
    int RunQrScan(int timeoutMs, int codeType, int rankLength, std::vector<uint8_t>& scan) override;

    THeadRankDigitSelDlg& DigitDialog() { return *digitDlg_; }
    THdRnkEntryDlg& EntryDialog() { return *entryDlg_; }
    // Writes the head-rank log from the entry dialog's rows: 0 written.
    int WriteLog();

private:
    TMainForm& main_;
    TServiceFunctionMenu& menu_;
    std::unique_ptr<THeadRankDigitSelDlg> digitDlg_;
    std::unique_ptr<THdRnkEntryDlg> entryDlg_;
};
