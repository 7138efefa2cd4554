// Manual input of one head's rank code in fields of eight characters; Input
// hands the joined code back when it has the registration's rank length.
#pragma once

#include "dialogs/WykDialog.h"

class TDialogOwner;

#include <QColor>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class TPanel;

class THdRnkInputDlg : public TWykDialog {
    Q_OBJECT
public:
    // owner: the entry dialog, dimmed while this one is open.
    THdRnkInputDlg(TDialogOwner* dialogOwner, QWidget* owner, TPanel* ownerBottomLine);

    // In: the row's code (or empty) and the rank length; out on Input: the code.
    std::string HandOverRank;
    int RankLength = 0;

    static constexpr int kFields = 5;
    std::array<QWidget*, kFields> FieldPanels{};
    std::array<QLabel*, kFields> FieldLabels{};
    std::array<QLineEdit*, kFields> FieldEdits{};
    QPushButton* InputButton;
    QPushButton* CancelButton;
    int ExpectedLength = 0;

    void InputButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* owner_;
    TPanel* ownerBottomLine_;
    QColor ownerColour_;
    QWidget* ButtonPanel;
    TPanel* BottomLinePanel;
};

void SetHdRnkInputDlgTexts(THdRnkInputDlg* dlg);
