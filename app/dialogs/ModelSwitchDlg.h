// The model-conversion progress dialog: the serial numbers before and after the
// conversion, seven steps with their descriptions, and the Start and Exit
// buttons that the model conversion drives. Its caption is the model-conversion
// menu entry's caption without its accelerator mark "(&C)".
#pragma once

#include "dialogs/WykDialog.h"

#include <array>

class QLabel;
class QPushButton;

class TModelSwitchDlg : public TWykDialog {
    Q_OBJECT
public:
    static constexpr int kStepCount = 7;

    explicit TModelSwitchDlg(TDialogOwner* owner);

    // The main window's menu caption less its first "(&C)".
    static QString CaptionFromMenu(const QString& menuCaption);

    void SetModelSwitchDlgTexts();

    QLabel* BeforeSerialNoLabel = nullptr;
    QLabel* AfterSerialNoLabel = nullptr;
    std::array<QLabel*, kStepCount> StepTtlLabels{};
    std::array<QLabel*, kStepCount> StepLabels{};
    QPushButton* StartButton = nullptr;
    QPushButton* ExitButton = nullptr;

protected:
    void SetTexts() override { SetModelSwitchDlgTexts(); }
};
