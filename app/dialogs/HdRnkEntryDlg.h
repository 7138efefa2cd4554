// The head rank entry dialog: one row per print head with the rank code the
// printer holds; the engineer types a code, enters it field by field or scans
// the head's QR code, and Entry registers the codes into parameter set 2.
#pragma once

#include "dialogs/WykDialog.h"

class TDialogOwner;

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPanel;
class THdRnkInputDlg;
class THeadRankDialogHost;

class THdRnkEntryDlg : public TWykDialog {
    Q_OBJECT
public:
    THdRnkEntryDlg(TDialogOwner* owner, THeadRankDialogHost& host);
    ~THdRnkEntryDlg() override;

    static constexpr int kRows = 8;
    // Set by the caller before the showing: the rank length of this registration.
    int RankLength = 0;
    int RankCodeType = 0;
    int ScanTimeIndex = 0;
    std::string HandOverRank;
    std::vector<uint8_t> ScanData;
    std::array<QLineEdit*, kRows> RankEdits{};
    std::array<QLabel*, kRows> RankLabels{};
    std::array<QWidget*, kRows> RankPanels{};
    std::array<QPushButton*, kRows> RankInputButtons{};
    std::array<std::string, kRows> ReceivedRanks;
    // Read-only edits beside the rows, behind the frame at the right edge:
    // emptied at every showing, never in the tab order.
    std::array<QLineEdit*, kRows> RankFullEdits{};
    QComboBox* ComboBox1;
    QPushButton* EntryButton;
    QPushButton* CancelButton;
    QPushButton* UndoButton;
    THdRnkInputDlg* InputDialog() const { return inputDlg_; }

    // The row texts in head order (what the head-rank log records).
    std::vector<std::string> RowTexts() const;

    void EntryButtonClick();
    void CancelButtonClick();
    void UndoButtonClick();
    void HdRnkEditDblClick(int row);
    void HeadRankEditEnter(int row);
    void RnkInput_BitBtnClick(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetRowReceived(int row, const std::string& text);
    void SetRowEdited(int row, const std::string& text);

    THeadRankDialogHost& host_;
    THdRnkInputDlg* inputDlg_;
    QLabel* TtlLabel;
    QGroupBox* GroupBox2;
    QLabel* HRE_GB_ModelLabel;
    QLabel* RankFigTtlLabel;
    QLabel* RankFigLabel;
    QGroupBox* GroupBox1;
    QPlainTextEdit* Memo1;
    QLineEdit* ProductDateEdit1;
    QPlainTextEdit* Memo2;
    TPanel* BottomLinePanel;
};

void SetHdRnkEntryDlgTexts(THdRnkEntryDlg* dlg);
