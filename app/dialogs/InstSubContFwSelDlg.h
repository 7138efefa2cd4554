// The install-target selection: with the unknown model selected, the engineer
// picks which sub-controller firmware the RX210 entry installs (motor/LED
// controller, LED controller or blower heater). A frameless dialog that dims
// the main window while it is open; its texts are its own and do not follow the
// language. It keeps its selection from one showing to the next.
#pragma once

#include "dialogs/WykDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class TPanel;

class TInstSubContFwSelDlg : public TWykDialog {
    Q_OBJECT
public:
    // Modal results: OK and Cancel; any other way of closing gives neither.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    explicit TInstSubContFwSelDlg(TDialogOwner* owner);

    // The chosen entry (kSubContFwSelItems), -1 while none is chosen.
    int ItemIndex() const;

    void OkButtonClick();
    void CancelButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TPanel* framePanel_ = nullptr;
    TPanel* bottomLinePanel_ = nullptr;
    TPanel* basePanel_ = nullptr;
    QLabel* ttlLabel_ = nullptr;
    QComboBox* combo_ = nullptr;
};
