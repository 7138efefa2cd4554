// The date-and-time dialog of the printer clock: the engineer picks or types
// year, month, day, hour and minute; OK checks that they exist and asks once
// more before it closes with the entry. Fixed texts, no text setter.
#pragma once

#include "common/SystemTime.h"
#include "dialogs/WykDialog.h"

class QComboBox;
class QLabel;
class TPanel;

class TRtcSetDateEntryDlg : public TWykDialog {
    Q_OBJECT
public:
    explicit TRtcSetDateEntryDlg(TDialogOwner* owner);

    // The last accepted entry: year, month, weekday 0, day, hour, minute.
    TSystemTime Entered;

    QComboBox* Year_CmbBox;
    QComboBox* Month_CmbBox;
    QComboBox* Day_CmbBox;
    QComboBox* Hour_CmbBox;
    QComboBox* Min_CmbBox;

    void OK_ButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* TtlLabel;
    TPanel* BottomLinePanel;
};
