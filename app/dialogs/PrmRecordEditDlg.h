// The record edit dialog: adds one record to the edit page's parameter set, or
// changes or deletes one, with the ID in hexadecimal and decimal, the size, and
// the data in hexadecimal, decimal or text notation. The dialog writes straight
// into the set; its result and EditedRecordIdText tell the caller what changed.
#pragma once

#include "dialogs/WykDialog.h"
#include "param/ParamRecord.h"

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZUFFormatData;
class TZUFParamData;

// The result of a delete (a change or an add closes with QDialog::Accepted).
constexpr int mrNo = 7;

class TPrmRecordEditDlg : public TWykDialog {
    Q_OBJECT
public:
    explicit TPrmRecordEditDlg(TDialogOwner* owner = nullptr);

    // Before each showing: the set it edits, the record-format definition (may
    // be null) and, in change mode, the selected row's caption.
    void SetTarget(TZUFParamData* set, const TZUFFormatData* formats, const std::string& selectedCaption);

    int EditMode = 1;  // 1 add, 0 change
    TParamRecord WorkRecord;
    int RecordPos = -1;        // position of the changed record; -1 the list's end
    int DisplayMode = 0;       // 0 hexadecimal, 1 decimal, 2 text
    std::string EditedRecordIdText;

    // Handlers, public so that tests drive them as the engineer would.
    void FormShow();
    void IDEditExit();
    void IDdecEditExit();
    void SizeEditExit();
    void DataEditExit();
    void SwitchNotation(int notation);
    void AdRnwButtonClick();
    void DelButtonClick();

    QLineEdit* IDEdit = nullptr;
    QLineEdit* IDdecEdit = nullptr;
    QLineEdit* SizeEdit = nullptr;
    QLineEdit* DataEdit = nullptr;
    QLineEdit* CommentEdit = nullptr;
    QRadioButton* IdHexRadioButton = nullptr;
    QRadioButton* IdDecRadioButton = nullptr;
    QRadioButton* RadioBtn[3] = {};
    QPushButton* AdRnwButton = nullptr;
    QPushButton* DelButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void SetTexts() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The key filter whose characters the data field takes in its notation;
    // none in the text notation.
    using TKeyFilter = char (*)(char);
    TKeyFilter DataKeyFilter() const;
    // Whether the ID in use, the size and the data are as their rules hold
    // them; false after the conversion box of the first one that is not.
    bool FieldsHeld() const;
    void SetDataEnabled(bool enabled);
    void SetIdEditsByRadio();
    std::string FormatName(uint16_t id) const;
    void ShowId(uint16_t id);
    // Looks the entered ID up in the set; false (nothing found) leaves pos -1.
    bool FindEnteredRecord(int& pos, uint16_t& id) const;
    bool RequiredFieldsFilled() const;
    // The required fields' check and the lookup of the entered ID; false after
    // the box of an empty field or of an ID that is no number.
    bool LookUpEnteredRecord(int& pos, bool& found) const;
    void CheckNotation(int notation);

    TZUFParamData* set_ = nullptr;
    const TZUFFormatData* formats_ = nullptr;
    std::string selectedCaption_;
};

// The dialog's language texts (message IDs and fonts), set at every showing.
void SetPrmRecordEditDlgTexts(TPrmRecordEditDlg* dialog);
