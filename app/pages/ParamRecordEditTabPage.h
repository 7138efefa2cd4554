// The parameter edit page (TabSheet_BPE): one parameter set, the main window's
// parameter set 1, listed record by record. The engineer clears the page,
// makes a new empty set, receives the set from the printer, opens and saves
// parameter files, edits, searches and erases records, and sends the set back.
// The page builds its controls into the sheet it is given; its tool-bar, file
// and pop-up handlers are the ones the main window binds to those controls.
#pragma once

#include "common/SystemTime.h"
#include "pages/TabPage.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;
class TNvramSizeSetDlg;
class TParamListView;
class TParamPageHost;
class TPrmRecordEditDlg;

class TParamRecordEditTabPage : public QObject, public TTabPage {
    Q_OBJECT
public:
    TParamRecordEditTabPage(TParamPageHost& host, QWidget* sheet);
    ~TParamRecordEditTabPage() override;

    // ---- the page's operations ----
    void Clear(bool receivedLayout) override;
    void New();
    void Recv() override;
    void Open(const std::string& path) override;
    void Send();
    // The receive (RunPageReceive), open, erase and clear commands of the
    // window's tool-bar handlers; Save and Save As are the page's own actions.
    bool Offers(TPageOperation operation) const override;
    std::vector<TCommandButton> CommandButtons() const override;
    void OpenButtonClick() override { BPE_FileOpenClick(); }
    // Without a printer link the set cannot be sent.
    void ModelChanged(const TFunctionMenuLayout& layout) override;
    void Erase() override;

    // ---- handlers of the page's controls ----
    // Send under the page's hold (Busy() meanwhile, receive button disabled).
    void SendButtonClick();
    void BPE_FileNewExecute();
    void BPE_FileOpenClick();
    void BPE_FileSaveExecute();
    void BPE_FileSaveAsExecute();
    // Writes the set to path: a ".csv" name as the CSV list, any other as a
    // parameter file.
    void BPE_FileSaveAsAccept(const std::string& path);
    void Add1Click();
    void PUM_Record_DelClick();
    void PUM_Record_ChkonClick() { SetCheckOfSelected(true); }
    void PUM_Record_ChkoffClick() { SetCheckOfSelected(false); }
    void PE_ListViewClick();
    void PE_ListViewColumnClick(int column);
    void CfgSelectComboBoxEnter();
    void CfgSelectCmbBoxChange();
    void SearchTgtCmbBoxChange(int entry);
    void SearchBtnClick();

    // Lists parameter set 1 with the current record formats.
    void ListParamRecords();
    // 1 enables Save, Save As, Erase and (with a link) Send; 0 disables them.
    void SetParamFileActions(int state);

    // Runs a modal dialog; tests replace it to answer the dialog.
    std::function<int(QDialog&)> RunDialog;

    // The record and NVRAM-size dialogs, made at their first use.
    TPrmRecordEditDlg& RecordDialog();
    TNvramSizeSetDlg& NvramDialog();
    TParamListView* ListView() const { return list_; }

    // ---- members ----
    std::string MsgCaption;
    std::string MsgText;
    std::string TagSuffix;
    std::string TagText;
    bool HasSaveFile = false;
    std::string FileName;
    TSystemTime RecvTime;
    uint32_t NvramSize = 0;
    bool ParamFileOpened = false;
    std::string OpenedPath;  // the file the set was opened from
    std::string SavePath;    // the file a save writes without asking

private:
    void BuildControls(QWidget* sheet);
    int Box(unsigned flags);
    void SetInfoPanelMode(bool receivedLayout);
    void ExpandInfoPanel();
    // The information panel's value of an item, its cell fitted to it.
    void SetInfo(const char* item, const std::string& text);
    void MarkPage(bool hasData);
    void FillInfoValues(const std::string& modelName, const std::string& serial, uint16_t seriesCode,
                        const std::string& mainVersion, const std::string& subVersion);
    std::vector<std::string> FormatEntries() const;
    void SelectFormatEntry(const std::string& entry);
    bool ReadSerialRecordSize(uint16_t& id, uint32_t& size);
    void ShowRowAfterEdit(const std::string& caption);
    void SetCheckOfSelected(bool checked);
    // The list has rows and a selection; otherwise the warning under MsgCaption.
    bool SelectionReady();
    // While the page holds a set: the OK/Cancel question of textId under
    // MsgCaption; true to go on.
    bool ConfirmReplace(int textId);
    void WriteParamFile(const std::string& path);
    void WriteCsvFile(const std::string& path);

    TParamPageHost& host_;
    QWidget* sheet_ = nullptr;
    TParamListView* list_ = nullptr;
    TPrmRecordEditDlg* recordDlg_ = nullptr;
    TNvramSizeSetDlg* nvramDlg_ = nullptr;
    QComboBox* cfgCombo_ = nullptr;
    QComboBox* searchTarget_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QMenu* popup_ = nullptr;
    int searchEntry_ = 0;
};
