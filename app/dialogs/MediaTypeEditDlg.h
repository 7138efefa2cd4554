// The user media name editor: reads the printer's user media names (or user
// type names) one parameter record at a time, shows them in the group of
// fields for the model's number of names, lets the engineer overtype them or
// fill in default names, and writes the changed names back record by record,
// each read back and checked.
#pragma once

#include "dialogs/WykDialog.h"

class TDialogOwner;

#include <QColor>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QFrame;
class TMediaTypeEditHost;
class TProcessNotice;
struct TMediaNameGroup;

class TMediaTypeEditDlg final : public TWykDialog {
    Q_OBJECT
public:
    TMediaTypeEditDlg(TMediaTypeEditHost& host, TDialogOwner* owner);

    QFrame* FramePanel;
    QFrame* BasePanel;
    QLabel* TtlLabel;
    std::array<QGroupBox*, 5> GroupBoxes{};
    std::array<QLabel*, 5> GroupBoxLabels{};
    QPlainTextEdit* Memo2;
    QPushButton* GetPrmButton;
    QPushButton* UpdateButton;
    QPushButton* DefaultButton;
    QPushButton* CancelButton;
    QPushButton* EntryButton;
    QFrame* BottomLinePanel;

    std::array<QLineEdit*, 79> NameEdits{};
    uint32_t FirstRecordId = 0;
    int ModelNameCount = 0;
    int NameCount = 0;
    uint16_t RecordId = 0;
    std::string LanguageName;
    std::vector<uint8_t> ReceivedImage;
    uint8_t RotaryFlag = 0;

    void GetPrmButtonClick();
    void DefaultButtonClick();
    void UpdateButtonClick();
    void CancelButtonClick();
    // The key filter of a name field: false discards the character.
    bool Edit1KeyPress(QLineEdit* edit, char32_t c);
    void Edit1Exit(QLineEdit* edit);
    void SetEditEnabled(bool enabled);
    bool ShowReceivedNames();
    void SetMediaTypeEditDlgTexts();

    // A field's changed mark and colour.
    static int Tag(const QLineEdit* edit);
    static QColor FieldColour(const QLineEdit* edit);

protected:
    void showEvent(QShowEvent* event) override;
    void FormClosing(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormClose();
    const TMediaNameGroup* Group() const;
    QLineEdit* Field(int i) const;
    int Kind() const;
    uint16_t FirstNameId() const;
    // The endings of a failed read or write: the notice ended, the dialog
    // usable again.
    void ReadFailure(TProcessNotice& notice, int textId);
    void ReadFailureEnding(TProcessNotice& notice);
    void UpdateFailureEnding(TProcessNotice& notice);
    bool ReadLanguageFlag(int captionId);
    // Whether every name is one its field's rule takes; false after the box
    // that says so, the first other name selected.
    bool NamesHeld();
    bool ApplyNamesToRecords();
    // The writes of the changed names; ends the update's notice before its
    // last box.
    void WriteNames(TProcessNotice& notice);

    TMediaTypeEditHost& host_;
    bool running_ = false;
    bool closed_ = true;
};
