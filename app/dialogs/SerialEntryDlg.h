// The serial number entry dialog of the side menu's serial-number function:
// it shows the printer's old serial number and takes the new one as header,
// destination letter and number. Entry checks the entry and puts it where the
// opener takes it from: the serial-number and model-code records of parameter
// set 2, or for the five-model family the function context's NewSerialText.
// The dialog sends nothing to the printer.
#pragma once

#include "dialogs/WykDialog.h"

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TFunctionContext;
class TPanel;
class TSerialEditFilter;
struct TSerialEntryForm;

class TSerialEntryDlg : public TWykDialog {
    Q_OBJECT
public:
    TSerialEntryDlg(TDialogOwner* owner, TFunctionContext& functions);

    // Runs the dialog for an opener: the old serial, the offered headers and
    // the enabled state come from form; on Entry the new fields go back into
    // it and the result is true.
    bool Run(TSerialEntryForm& form);

    void EntryButtonClick();
    void NewSerialModelCmbBoxSelect(int index);
    // The three new fields joined.
    std::string SerialText() const;

    QLineEdit* OldSerialModelEdit;
    QLineEdit* OldSerialDestEdit;
    QLineEdit* OldSerialNumEdit;
    QComboBox* NewSerialModelCmbBox;
    QLineEdit* NewSerialDestEdit;
    QLineEdit* NewSerialNumEdit;
    QPushButton* EntryButton;
    QPushButton* CancelButton;
    QLabel* ShdCmtLabel;
    QWidget* OP_OldSnoPanel;
    QWidget* OP_CenterSpcPanel;
    QWidget* OP_NewSnoPanel;

protected:
    void showEvent(QShowEvent* event) override;
    void SetTexts() override;

private:
    bool Family() const;
    bool FourLetterBoard() const;
    void FormShow();
    void EntryError(int textId);

    TFunctionContext& fn_;
    TSerialEditFilter* headerFilter_ = nullptr;
    std::vector<std::string> offeredTags_;
    QLabel* TtlLabel;
    TPanel* BottomLinePanel;
    QWidget* Shape1;
};

void SetSerialEntryDlgTexts(TSerialEntryDlg* dlg);
