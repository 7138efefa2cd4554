// The main window's side of the head rank dialogs: makes the digit-count and
// entry dialogs at their first use, answers what they ask of the window and sets the side menu's
// head-rank hooks to them.
#pragma once

#include "common/FormOnDemand.h"
#include "dialogs/HeadRankDialogHost.h"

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

    THeadRankDigitSelDlg& DigitDialog();
    THdRnkEntryDlg& EntryDialog();
    // Writes the head-rank log from the entry dialog's rows: 0 written.
    int WriteLog();

private:
    TMainForm& main_;
    TServiceFunctionMenu& menu_;
    TFormOnDemand<THeadRankDigitSelDlg> digitDlg_;
    TFormOnDemand<THdRnkEntryDlg> entryDlg_;
};
