// The digit-count choice of the head-rank registration: 40 or 24 digits, with
// the count the printer holds now. OK stays disabled until one is chosen.
#pragma once

#include "dialogs/WykDialog.h"

class TDialogOwner;

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TPanel;
class THeadRankDialogHost;

class THeadRankDigitSelDlg : public TWykDialog {
    Q_OBJECT
public:
    THeadRankDigitSelDlg(TDialogOwner* owner, THeadRankDialogHost& host);

    // In: the printer's digit count (record 650, 0 for none). Out on OK: 24 or 40.
    int RegisteredRankDigits = 0;
    int SelectedRankDigits = 0;

    QRadioButton* Digit40_RadioButton;
    QRadioButton* Digit24_RadioButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPlainTextEdit* Memo1;

    void OkButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateOk();

    THeadRankDialogHost& host_;
    QLabel* TtlLabel;
    TPanel* BottomLinePanel;
};

void SetHeadRankDigitSelDlgTexts(THeadRankDigitSelDlg* dlg);
