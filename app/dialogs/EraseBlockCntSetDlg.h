// The erase-count dialog of the boot-code erase: the number of boot blocks to
// erase, 0 to 71, typed anew at every showing. Fixed texts, no text setter.
#pragma once

#include "dialogs/WykDialog.h"

#include <cstdint>

class QLabel;
class QLineEdit;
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
    QLabel* TtlLabel;
    TPanel* BottomLinePanel;
};
