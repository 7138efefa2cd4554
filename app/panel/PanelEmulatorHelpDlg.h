// The panel emulator's help: a title and one read-only scrolling text, shown
// modeless beside the emulator.
#pragma once

#include "dialogs/WykDialog.h"

class TDialogOwner;

class QLabel;
class QPlainTextEdit;

class TPanelEmulatorHelpDlg : public TWykDialog {
    Q_OBJECT
public:
    explicit TPanelEmulatorHelpDlg(TDialogOwner* mainForm, QWidget* parent = nullptr);

    // Shows the help beside the emulator (10 pixels right of it), or only
    // raises it when it is open.
    void ShowBeside(const QWidget* emulator);

    QLabel* TtlLabel = nullptr;
    QPlainTextEdit* Memo = nullptr;
};

void SetPanelEmulatorHelpDlgTexts(TPanelEmulatorHelpDlg& dlg);
