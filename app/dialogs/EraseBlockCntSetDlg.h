// The erase-count dialog of the boot-code erase: the number of boot blocks to
// erase, 0 to 71, typed anew at every showing. Fixed texts, no text setter;
// its memo as high and as wide as its rows need in the font it is drawn in,
// at the least its designed size, the dialog growing with it.
#pragma once

#include "dialogs/WykDialog.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPanel;

class TEraseBlockCntSetDlg : public TWykDialog {
    Q_OBJECT
public:
    explicit TEraseBlockCntSetDlg(TDialogOwner* owner);

    // The last accepted count.
    int32_t EraseBlockCount = 0;

    QLineEdit* ErsBlockValEdit;
    void OkButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The memo sized from its text, what lies below it and the dialog with it.
    void LayOut();

    QLabel* TtlLabel;
    QPlainTextEdit* Memo;
    QLabel* Label1;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    TPanel* BottomLinePanel;
};
