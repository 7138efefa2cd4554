// The NVRAM size dialog: the size in bytes of the image of a new, empty
// parameter set, chosen from two presets or typed freely. Frameless; it dims
// the main window while it is shown. Its texts are fixed.
#pragma once

#include "dialogs/WykDialog.h"

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class TNvramSizeSetDlg : public TWykDialog {
    Q_OBJECT
public:
    explicit TNvramSizeSetDlg(TDialogOwner* owner = nullptr);

    // Where OK writes the chosen size (the edit page's NvramSize).
    uint32_t* SizeTarget = nullptr;

    void OkButtonClick();

    QRadioButton* ExistingRadioButton = nullptr;
    QComboBox* NvramSizeComboBox = nullptr;
    QRadioButton* VoluntarilyRadioButton = nullptr;
    QLineEdit* NvramSizeEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
