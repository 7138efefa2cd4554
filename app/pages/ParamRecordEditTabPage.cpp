#include "pages/ParamRecordEditTabPage.h"

#include "common/AccessibleControl.h"
#include "report/ReportParamImage.h"
#include "common/AtomicFile.h"
#include "common/ByteConv.h"
#include "common/NamedWidget.h"
#include "common/PcHelpers.h"
#include "common/FieldValidator.h"
#include "dialogs/NvramSizeSetDlg.h"
#include "dialogs/PrmRecordEditDlg.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/DateText.h"
#include "listup/RecordFetch.h"
#include "listup/ValueFormat.h"
#include "mainform/GuiControl.h"
#include "mainform/FirmwareVersionText.h"
#include "mainform/FunctionMenuLayout.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "pages/ParamCsv.h"
#include "pages/ParamFileOpen.h"
#include "pages/ParamListView.h"
#include "pages/ParamPageHost.h"
#include "pages/RecordSearch.h"
#include "param/BackupIdTables.h"
#include "param/IntText.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"
#include "services/PrinterAccess.h"
#include "ui/BusyState.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace ParamRecordEditTabPage {

enum : int {
    MAIN_STSBAR_DATASZ_TXT = 113,
    MAIN_TAB_BKUP_PRM_CAP = 120,
    MAIN_TAB_BKUP_PRM_EDIT_CAP = 133,
    MSGBOX_DATA_RECORD_SELECT_ERASE_CONF = 1210,
    MSGBOX_DISP_DATA_CLR_CONF = 1216,
    MSGBOX_MODEL_DATA_CHANGE_CONF = 1219,
    MSGBOX_NEW_PRMLIST_MAKE = 1220,
    MSGBOX_PARAM_FILE_OPEN = 1221,
    MSGBOX_ZUF_PARAM_RECV_CONF = 1222,
    MSGBOX_ZUF_PARAM_SEND_CONF = 1223,
    MSGBOX_DATA_DELETE_FIN = 1251,
    MSGBOX_PRM_RECV_FIN = 1254,
    MSGBOX_PRM_SEND_FIN = 1255,
    MSGBOX_LIST_UP_FIN = 1263,
    MSGBOX_DATA_RECORD_NONE = 1293,
    MSGBOX_CHECK_DATA_RECORD_NONE = 1294,
    MSGBOX_MODEL_DATA_FILE_NOT_OPEN = 1295,
    MSGBOX_PACK_COMM_ERR = 1301,
    MSGBOX_RFN_NONSPT_ERR = 1302,
    MSGBOX_MACHINE_TYPE_LOST = 1307,
    MSGBOX_SERIAL_NO_NOT_FOUND = 1316,
    MSGBOX_PRMEDIT_BASE_PARAM_NONE = 1317,
    TTL_DATA_RECORD_CONF = 1357,
    TTL_DATA_RECORD_ERASE_CONF = 1358,
    TTL_MODEL_DATA_CHANGE_CONF = 1359,
    TTL_NEW_PRMLIST_MAKE = 1361,
    TTL_PARAM_FILE_OPEN = 1362,
    TTL_PRM_SEND_CONF = 1369,
    TTL_DISP_DATA_CLR_CONF = 1386,
    TTL_MODEL_DATA_OPEN_ERROR = 1392,
    TTL_PACK_COMM_ERROR = 1395,
    FILEDLG_DEFPRM_FILE_NAME = 1401,
};

constexpr int PROCESS_DOWNLOAD = 0;
constexpr int PROCESS_UPLOAD = 1;

const QColor NoDataColour(0x50, 0x50, 0x50);

const char* const NoSelectionText = "データレコードが選択されていません。";
const char* const DeleteSelectedText = "選択されているデータレコードを削除しますが、よろしいですか？";
const char* const NotPrmText =
    "開いたファイルがprmファイルではない為、保存する場合は新規に名前を付けて保存してください。\n\n【補足】\n"
    "名前を付けて保存する場合、フォーマット及び拡張子はprmファイルとして保存されます。";
const char* const SavedText = "パラメータのファイル保存が完了しました。";
const char* const OpenFilter =
    "Target files (*.bin *.prm *.csv *.pie *.rdi);;Parameter files (*.bin *.prm);;"
    "Printer info. and error log csv files (*.csv);;Printer info. and error log files (*.pie);;"
    "Remote diagnosis info. files (*.rdi)";
const char* const SaveFilter = "Parameter file (*.prm);;CSV file (*.csv)";

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string Msg(int id)
{
    return GetMessageText(id);
}

int ToIntOrZero(const std::string& text)
{
    int32_t v = 0;
    return TryStrToInt(text, v) ? v : 0;
}

std::vector<uint16_t> ExpandRanges(std::span<const TIdRange> ranges)
{
    std::vector<uint16_t> ids;
    for (const TIdRange& r : ranges)
        for (uint32_t id = r.first; id <= r.last; ++id)
            ids.push_back(static_cast<uint16_t>(id));
    return ids;
}

// The search box's rule by the search target; Enter runs the search.
class TSearchKeys final : public QObject {
public:
    TSearchKeys(TParamRecordEditTabPage& page, const int& entry) : QObject(&page), page_(page), entry_(entry) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->objectName() == "CfgSelectCmbBox") {
            page_.CfgSelectComboBoxEnter();
            return false;
        }
        if (event->type() != QEvent::KeyPress || watched->objectName() != "PrmRecordSearchBox")
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            page_.SearchBtnClick();
            return true;
        }
        return false;
    }

    // The search word's rule by the search target, however the word comes in.
    bool WordAllowed(std::string& word) const
    {
        const TSearchTarget* target = GetSearchTarget(entry_);
        if (!target || target->Filter == TSearchKeyFilter::None)
            return true;
        return FilterKeyText(target->Filter == TSearchKeyFilter::Hex ? FilterHexKey : FilterDecimalKey, word);
    }

private:
    TParamRecordEditTabPage& page_;
    const int& entry_;
};

// Loads a record-format file into the definition in use, so that the
// parameter sets listing with it keep a valid definition; an empty slot gets
// a new one. A file that cannot be read throws and leaves the definition as it was.
void LoadFormatData(std::unique_ptr<TZUFFormatData>& slot, const std::string& path)
{
    TZUFFormatData loaded(path);
    if (slot)
        *slot = std::move(loaded);
    else
        slot = std::make_unique<TZUFFormatData>(std::move(loaded));
}

}  // namespace ParamRecordEditTabPage

TParamRecordEditTabPage::TParamRecordEditTabPage(TParamPageHost& host, QWidget* sheet)
    : QObject(sheet), host_(host), sheet_(sheet)
{
    RunDialog = [](QDialog& d) { return d.exec(); };
    BuildControls(sheet);
    Clear(true);
    SetParamFileActions(0);
}

TParamRecordEditTabPage::~TParamRecordEditTabPage() = default;

TPrmRecordEditDlg& TParamRecordEditTabPage::RecordDialog()
{
    if (!recordDlg_)
        recordDlg_ = new TPrmRecordEditDlg(&host_);
    return *recordDlg_;
}

TNvramSizeSetDlg& TParamRecordEditTabPage::NvramDialog()
{
    if (!nvramDlg_) {
        nvramDlg_ = new TNvramSizeSetDlg(&host_);
        nvramDlg_->SizeTarget = &NvramSize;
    }
    return *nvramDlg_;
}

void TParamRecordEditTabPage::BuildControls(QWidget* sheet)
{
    auto* v = new QVBoxLayout(sheet);
    v->setContentsMargins(8, 4, 8, 0);
    v->setSpacing(4);

    auto* bar = Named<QWidget>("BP_ToolBar", sheet);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(0, 0, 0, 0);
    struct TButton {
        const char* name;
        const char* text;
        void (TParamRecordEditTabPage::*click)();
    };
    const TButton buttons[] = {
        {"NewButton", "&New", &TParamRecordEditTabPage::BPE_FileNewExecute},
        {"OpenButton", "&Open", nullptr},
        {"SaveButton", "Save", &TParamRecordEditTabPage::BPE_FileSaveExecute},
        {"SaveAsButton", "Save As", &TParamRecordEditTabPage::BPE_FileSaveAsExecute},
        {"RecvButton", "&Receive", nullptr},
        {"SendButton", "Send", &TParamRecordEditTabPage::SendButtonClick},
        {"EraseButton", "&Erase", nullptr},
        {"BP_ClearButton", "&Clear", nullptr},
        {"BP_SetFontButton", "Font", nullptr},
    };
    for (const TButton& b : buttons) {
        auto* button = Named<QToolButton>(b.name, bar);
        button->setText(b.text);
        if (b.click)
            connect(button, &QToolButton::clicked, this, b.click);
        bl->addWidget(button);
    }
    bar->findChild<QToolButton*>("BP_SetFontButton")->hide();
    bar->findChild<QToolButton*>("EraseButton")->setEnabled(false);
    hold_.SetButton(bar->findChild<QToolButton*>("RecvButton"));
    bl->addStretch(1);
    v->addWidget(bar);

    // The information panel, as every page's: it opens, closes and widens itself.
    TGuiControl::BuildInfoPanel(sheet, "BP_");
    auto* subTitle = Named<QLabel>("BP_SubTtlLabel", sheet);
    subTitle->setText("Parameters List");
    v->addWidget(subTitle);

    auto* search = Named<QWidget>("PE_SearchPanel", sheet);
    auto* sh = new QHBoxLayout(search);
    sh->setContentsMargins(0, 0, 0, 0);
    auto* cfgLabel = Named<QLabel>("ModelTgtLabel", search);
    cfgLabel->setText(QString::fromUtf8("説明対象："));
    sh->addWidget(cfgLabel);
    cfgCombo_ = Named<QComboBox>("CfgSelectCmbBox", search);
    cfgCombo_->setMinimumWidth(180);
    sh->addWidget(cfgCombo_);
    sh->addSpacing(16);
    auto* tgtLabel = Named<QLabel>("SearchTgtLabel", search);
    tgtLabel->setText(QString::fromUtf8("検索対象："));
    sh->addWidget(tgtLabel);
    searchTarget_ = Named<QComboBox>("SearchTgtCmbBox", search);
    for (int c = 0; c < 5; ++c)
        searchTarget_->addItem(QString::fromUtf8(TParamListView::ColumnCaptions[c]));
    searchTarget_->setCurrentIndex(0);
    sh->addWidget(searchTarget_);
    auto* wordLabel = Named<QLabel>("SearchWdLabel", search);
    wordLabel->setText(QString::fromUtf8("検索ワード："));
    sh->addWidget(wordLabel);
    searchBox_ = Named<QLineEdit>("PrmRecordSearchBox", search);
    searchBox_->setMaxLength(4);
    searchBox_->setMaximumWidth(160);
    sh->addWidget(searchBox_);
    sh->addStretch(1);
    v->addWidget(search);

    list_ = new TParamListView(sheet);
    v->addWidget(list_, 1);
    // What names each control on screen, for a screen reader.
    TAccessibleControl::SetCaption(cfgCombo_, cfgLabel);
    TAccessibleControl::SetCaption(searchTarget_, tgtLabel);
    TAccessibleControl::SetCaption(searchBox_, wordLabel);
    TAccessibleControl::SetCaption(list_, subTitle);

    auto* status = Named<QWidget>("PE_StatusBar", sheet);
    auto* st = new QHBoxLayout(status);
    st->setContentsMargins(0, 2, 0, 4);
    for (const char* n : {"PE_COM_StatusBarPanel", "PE_SRT_StatusBarPanel", "PE_DSZ_StatusBarPanel"}) {
        auto* l = Named<QLabel>(n, status);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(140);
        st->addWidget(l);
    }
    st->addStretch(1);
    v->addWidget(status);

    popup_ = Named<QMenu>("PopupMenu1", sheet);
    struct TItem {
        const char* name;
        const char* text;
        void (TParamRecordEditTabPage::*click)();
    };
    const TItem items[] = {
        {"PUM_Record_Add", "追加(&A)", &TParamRecordEditTabPage::Add1Click},
        {"PUM_Record_Del", "削除(&D)", &TParamRecordEditTabPage::PUM_Record_DelClick},
        {nullptr, nullptr, nullptr},
        {"PUM_Record_Chkon", "チェックを付ける(&T)", &TParamRecordEditTabPage::PUM_Record_ChkonClick},
        {"PUM_Record_Chkoff", "チェックを外す(&F)", &TParamRecordEditTabPage::PUM_Record_ChkoffClick},
    };
    for (const TItem& i : items) {
        if (!i.name) {
            popup_->addSeparator();
            continue;
        }
        QAction* a = popup_->addAction(QString::fromUtf8(i.text));
        a->setObjectName(i.name);
        connect(a, &QAction::triggered, this, i.click);
    }

    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup_->popup(list_->viewport()->mapToGlobal(p)); });
    connect(list_, &TParamListView::RowActivated, this, [this] { PE_ListViewClick(); });
    connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int) {
        list_->parentWidget()->findChild<QLabel*>("PE_SRT_StatusBarPanel")->setText(list_->SortStatusText());
    });
    connect(cfgCombo_, &QComboBox::activated, this, [this] { CfgSelectCmbBoxChange(); });
    connect(searchTarget_, &QComboBox::activated, this, &TParamRecordEditTabPage::SearchTgtCmbBoxChange);
    auto* keys = new ParamRecordEditTabPage::TSearchKeys(*this, searchEntry_);
    searchBox_->installEventFilter(keys);
    new TFieldValidator(searchBox_, [keys](std::string& word) { return keys->WordAllowed(word); });
    cfgCombo_->installEventFilter(keys);
    list_->parentWidget()->findChild<QLabel*>("PE_SRT_StatusBarPanel")->setText(list_->SortStatusText());
}

int TParamRecordEditTabPage::Box(unsigned flags)
{
    return ShowMessageBox(MsgText, MsgCaption, flags);
}

void TParamRecordEditTabPage::SetInfoPanelMode(bool receivedLayout)
{
    const TGuiControl gui(sheet_);
    QWidget* panel = sheet_->findChild<QWidget*>("BP_InfoPanel");
    gui.ClearInfoPanel(panel);
    gui.SetInfoPanelMode(panel, receivedLayout);
}

void TParamRecordEditTabPage::ExpandInfoPanel()
{
    TGuiControl(sheet_).ExpandInfoPanel(sheet_->findChild<QWidget*>("BP_InfoPanel"));
}

void TParamRecordEditTabPage::SetInfo(const char* item, const std::string& text)
{
    TGuiControl(sheet_).SetInfoValue(sheet_->findChild<QWidget*>("BP_InfoPanel"), item,
                                     ParamRecordEditTabPage::Q(text));
}

void TParamRecordEditTabPage::MarkPage(bool hasData)
{
    const QColor colour = hasData ? host_.ModelColour() : ParamRecordEditTabPage::NoDataColour;
    host_.SetPageMark("BPE", hasData, colour);
}

void TParamRecordEditTabPage::SetParamFileActions(int state)
{
    const bool on = state == 1;
    for (const char* n : {"SaveButton", "SaveAsButton", "EraseButton"})
        sheet_->findChild<QToolButton*>(n)->setEnabled(on);
    sheet_->findChild<QToolButton*>("SendButton")->setEnabled(on && host_.LinkSet());
}

void TParamRecordEditTabPage::ListParamRecords()
{
    using ParamRecordEditTabPage::ExpandRanges, ParamRecordEditTabPage::MAIN_STSBAR_DATASZ_TXT,
          ParamRecordEditTabPage::Msg, ParamRecordEditTabPage::Q;
    TZUFParamData& set = host_.ParamSet(1);
    const std::string serial = ListingSerialText(set.Records, host_.IniFile().CurrentModel);
    const std::string model = serial.empty() ? std::string() : TMachineTypeRecord().GetNameBySerial(serial, 1);
    const std::vector<uint16_t> common = ExpandRanges(CommonBackupIdRanges());
    std::vector<uint16_t> backup = common;
    const std::vector<uint16_t> family =
        ExpandRanges(FamilyBackupIdRanges(TPrinterInfoRecord().GetBackupCategory(model)));
    backup.insert(backup.end(), family.begin(), family.end());
    list_->ListParamRecords(set, host_.FormatData().get(), backup, common);
    sheet_->findChild<QLabel*>("PE_DSZ_StatusBarPanel")->setText(Q(Msg(MAIN_STSBAR_DATASZ_TXT) + list_->SizeText()));
    sheet_->findChild<QLabel*>("PE_SRT_StatusBarPanel")->setText(list_->SortStatusText());
}

void TParamRecordEditTabPage::Clear(bool receivedLayout)
{
    for (const char* n : {"BP_InfoTitleLabel", "BP_SubTtlLabel"})
        sheet_->findChild<QLabel*>(n)->setStyleSheet(
            QString("color: %1;").arg(ParamRecordEditTabPage::NoDataColour.name()));
    MarkPage(false);
    SetInfoPanelMode(receivedLayout);
    list_->ClearRows();
    sheet_->findChild<QLabel*>("PE_DSZ_StatusBarPanel")
        ->setText(ParamRecordEditTabPage::Q(ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::MAIN_STSBAR_DATASZ_TXT)));
    TZUFParamData& set = host_.ParamSet(1);
    set.Image.clear();
    set.Records.clear();
    set.ImageSize = 0;
    for (const char* n : {"SaveButton", "SaveAsButton", "SendButton"})
        sheet_->findChild<QToolButton*>(n)->setEnabled(false);
    FileName.clear();
}

bool TParamRecordEditTabPage::ReadSerialRecordSize(uint16_t& id, uint32_t& size)
{
    const TModelData& model = host_.IniFile().CurrentModel;
    const int i = ParamRecordEditTabPage::ToIntOrZero(model.SerialRecordId);
    const int s = ParamRecordEditTabPage::ToIntOrZero(model.SerialRecordSize);
    if (i <= 0 || i > 0xFFFF || s <= 0) {
        MsgText = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::MSGBOX_MACHINE_TYPE_LOST);
        Box(MB_OK | MB_ICONWARNING);
        return false;
    }
    id = static_cast<uint16_t>(i);
    size = static_cast<uint32_t>(s);
    return true;
}

void TParamRecordEditTabPage::FillInfoValues(const std::string& modelName, const std::string& serial,
                                             uint16_t seriesCode, const std::string& mainVersion,
                                             const std::string& subVersion)
{
    const TRecordFetch fetch = RecordFetchOf(host_.ParamSet(1).Records);
    SetInfo("Serial", FormatText("%s (%s)", {serial, modelName}));
    SetInfo("ColorType",
            FormatText("%s / %s", {FormatColorType(fetch, modelName), FormatInkType(fetch, modelName)}));
    SetInfo("TotalPrint", FormatTotalPrintArea(fetch));
    SetInfo("FirmVer", GetFirmwareVersionText(seriesCode, mainVersion, subVersion));
    SetInfo("OpeTime", FormatOperatingTime(fetch));
    SetInfo("FpgaDigaVer", FormatText("%s / %s", {FormatFpgaVersion(fetch), FormatDigaVersion(fetch)}));
}

bool TParamRecordEditTabPage::ConfirmReplace(int textId)
{
    if (FileName.empty())
        return true;
    MsgText = ParamRecordEditTabPage::Msg(textId);
    return Box(MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void TParamRecordEditTabPage::New()
{
    if (Busy())
        return;
    MsgCaption = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::TTL_NEW_PRMLIST_MAKE);
    if (!ConfirmReplace(ParamRecordEditTabPage::MSGBOX_NEW_PRMLIST_MAKE))
        return;
    if (RunDialog(NvramDialog()) != QDialog::Accepted)
        return;
    TZUFParamData& set = host_.ParamSet(1);
    set.InitHeader(NvramSize);
    ListParamRecords();
    SetParamFileActions(1);
    FileName = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::FILEDLG_DEFPRM_FILE_NAME);
    ParamFileOpened = false;
    HasSaveFile = false;
    OpenedPath.clear();
    SavePath.clear();
    MarkPage(true);
}

void TParamRecordEditTabPage::Recv()
{
    using ParamRecordEditTabPage::FILEDLG_DEFPRM_FILE_NAME, ParamRecordEditTabPage::MAIN_TAB_BKUP_PRM_EDIT_CAP,
          ParamRecordEditTabPage::MSGBOX_PACK_COMM_ERR, ParamRecordEditTabPage::MSGBOX_PRM_RECV_FIN,
          ParamRecordEditTabPage::MSGBOX_SERIAL_NO_NOT_FOUND, ParamRecordEditTabPage::MSGBOX_ZUF_PARAM_RECV_CONF,
          ParamRecordEditTabPage::Msg, ParamRecordEditTabPage::PROCESS_DOWNLOAD, ParamRecordEditTabPage::ToIntOrZero;
    MsgCaption = Msg(MAIN_TAB_BKUP_PRM_EDIT_CAP);
    uint16_t serialId = 0;
    uint32_t serialSize = 0;
    if (!ReadSerialRecordSize(serialId, serialSize))
        return;
    uint16_t seriesCode = static_cast<uint16_t>(ToIntOrZero(host_.IniFile().CurrentModel.SeriesCode));
    if (!ConfirmReplace(MSGBOX_ZUF_PARAM_RECV_CONF))
        return;
    if (host_.Printer().CheckPrinterModel() == 1)
        return;
    Clear(true);
    // From here until the set is listed the transfer owns parameter set 1:
    // the page's hold refuses every other command and the window stays busy.
    TProcessNotice notice(host_.Printer(), PROCESS_DOWNLOAD);
    std::string mainVersion, subVersion;
    const int versions = host_.Printer().GetFirmwareVersions(mainVersion, subVersion);
    if (versions == 1)
        return;
    TZUFParamData& set = host_.ParamSet(1);
    host_.Printer().SetShowTransferErrors(false);
    if (host_.Printer().TransferFile("param.prm", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_PARAM_GET) != 0) {
        notice.End();
        MsgText = Msg(MSGBOX_PACK_COMM_ERR);
        Box(MB_OK | MB_ICONERROR);
        return;
    }
    if (!set.Parse())
        return;
    TBytes bytes;
    std::string serial, modelName;
    if (GetParamRecord(serialId, serialSize, bytes, set.Records) != 0) {
        MsgText = Msg(MSGBOX_SERIAL_NO_NOT_FOUND);
        Box(MB_OK | MB_ICONWARNING);
    } else {
        std::string text;
        if (BytesToText(text, bytes))
            serial = TextUpToNul(text);
        modelName = TMachineTypeRecord().GetNameBySerial(serial, 1);
        if (modelName != "-")
            seriesCode = TPrinterInfoRecord().GetSeriesCode(modelName);
    }
    // The header shows what was just read of the linked printer.
    host_.Printer().ShowPrinterHeader(serial, mainVersion);
    ListParamRecords();
    SetParamFileActions(1);
    RecvTime = GetLocalSystemTime();
    SetInfo("CreDate", FormatDateTimeText(RecvTime));
    SetInfo("AppVer", FormatText("%s (WYK)", {GetAppFileVersion()}));
    FillInfoValues(modelName, serial, seriesCode, mainVersion, subVersion);
    SetInfo("ActTag", "unsupported");
    SetInfo("FilePath", "-");
    ExpandInfoPanel();
    FileName = Msg(FILEDLG_DEFPRM_FILE_NAME);
    HasSaveFile = false;
    ParamFileOpened = false;
    OpenedPath.clear();
    SavePath.clear();
    sheet_->findChild<QToolButton*>("SaveButton")->setEnabled(false);
    sheet_->findChild<QToolButton*>("SaveAsButton")->setEnabled(true);
    for (const char* n : {"BP_InfoTitleLabel", "BP_SubTtlLabel"})
        sheet_->findChild<QLabel*>(n)->setStyleSheet(QString("color: %1;").arg(host_.ModelColour().name()));
    MarkPage(true);
    notice.End();
    MsgText = Msg(MSGBOX_PRM_RECV_FIN);
    Box(MB_OK | MB_ICONINFORMATION);
}

std::vector<std::string> TParamRecordEditTabPage::FormatEntries() const
{
    std::vector<std::string> entries;
    for (int i = 0; i < cfgCombo_->count(); ++i)
        entries.push_back(cfgCombo_->itemText(i).toStdString());
    return entries;
}

void TParamRecordEditTabPage::SelectFormatEntry(const std::string& entry)
{
    cfgCombo_->setCurrentIndex(cfgCombo_->findText(ParamRecordEditTabPage::Q(entry), Qt::MatchExactly));
}

void TParamRecordEditTabPage::Open(const std::string& path)
{
    using ParamRecordEditTabPage::LoadFormatData, ParamRecordEditTabPage::MAIN_TAB_BKUP_PRM_EDIT_CAP,
          ParamRecordEditTabPage::MSGBOX_LIST_UP_FIN, ParamRecordEditTabPage::MSGBOX_MODEL_DATA_FILE_NOT_OPEN,
          ParamRecordEditTabPage::MSGBOX_SERIAL_NO_NOT_FOUND, ParamRecordEditTabPage::Msg;
    if (Busy())
        return;
    MsgCaption = Msg(MAIN_TAB_BKUP_PRM_EDIT_CAP);
    uint16_t serialId = 0;
    uint32_t serialSize = 0;
    if (!ReadSerialRecordSize(serialId, serialSize))
        return;
    Clear(false);
    TZUFIniFile& ini = host_.IniFile();
    ini.PRPass = fs::path(path).parent_path().string();
    TZUFParamData& set = host_.ParamSet(1);
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            ShowMessageBox(FormatText("Cannot open file \"%s\".", {path}), MsgCaption, MB_OK | MB_ICONERROR);
            return;
        }
        set.Image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        set.ImageSize = static_cast<uint32_t>(set.Image.size());
    }
    set.ExtraText.clear();
    const TParamFileKind kind = ParamFileKindOf(path);
    if (kind == TParamFileKind::Unsupported) {
        MsgText = Msg(MSGBOX_NOT_SUPPORT_FILE);
        Box(MB_OK | MB_ICONWARNING);
        return;
    }
    if (kind != TParamFileKind::Raw) {
        // A report (alone or in a package) gives its backed-up parameter image.
        const int result = kind == TParamFileKind::Rdi ? ReadPackageParamImage(set.Image)
                                                       : ReadReportParamImage(kind == TParamFileKind::Pie, set.Image);
        if (result != 1) {
            const int id = kind == TParamFileKind::Csv   ? MSGBOX_PRED_FILEOPEN_CSVFILE_NG
                           : kind == TParamFileKind::Pie ? MSGBOX_PRED_FILEOPEN_PIEFILE_NG
                                                         : MSGBOX_PRED_FILEOPEN_RDIFILE_NG;
            MsgText = FormatText(Msg(id), {result});
            Box(MB_OK | MB_ICONERROR);
            return;
        }
        set.ImageSize = static_cast<uint32_t>(set.Image.size());
    }
    if (!set.Parse())
        return;
    const TParamFileIdentity identity = ReadRawFileIdentity(set.Records, serialId, serialSize);
    if (identity.SerialResult != 0) {
        MsgText = Msg(MSGBOX_SERIAL_NO_NOT_FOUND);
        Box(MB_OK | MB_ICONWARNING);
    }
    if (FileModelRefused(ini.CurrentModel.ModelNumber, ini.CurrentModelName, identity.ModelName)) {
        MsgText = Msg(MSGBOX_PRED_FILEOPEN_FILEMDL_DIF);
        Box(MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string fileName = fs::path(path).filename().string();
    CfgSelectComboBoxEnter();
    const std::vector<std::string> entries = FormatEntries();
    for (size_t n : MatchingFormatEntries(fileName, entries)) {
        cfgCombo_->setCurrentIndex(static_cast<int>(n));
        const std::string cfg = FormatFilePath(ini.CFGPass, entries[n]);
        if (!fs::exists(cfg)) {
            MsgText = Msg(MSGBOX_MODEL_DATA_FILE_NOT_OPEN);
            Box(MB_OK | MB_ICONERROR);
            SelectFormatEntry(ini.CurrentModelName);
            return;
        }
        try {
            LoadFormatData(host_.FormatData(), cfg);
        } catch (const TFileReadError&) {
            continue;  // the loader has shown its error; the definition in use stays
        }
        ListParamRecords();
        list_->setFocus();
    }
    ListParamRecords();
    list_->setFocus();
    SetParamFileActions(1);
    FileName = StripLeadingEntry(fileName, entries);
    SetInfo("CreDate", "unsupported");
    SetInfo("AppVer", "unsupported");
    FillInfoValues(identity.ModelName, identity.Serial, identity.SeriesCode, identity.MainVersion,
                   identity.SubVersion);
    TagText = "unsupported";
    TagSuffix.clear();
    SetInfo("ActTag", TagText);
    SetInfo("FilePath", path);
    ExpandInfoPanel();
    HasSaveFile = true;
    ParamFileOpened = true;
    OpenedPath = path;
    SavePath = path;
    sheet_->findChild<QToolButton*>("SaveButton")->setEnabled(true);
    sheet_->findChild<QToolButton*>("SaveAsButton")->setEnabled(true);
    for (const char* n : {"BP_InfoTitleLabel", "BP_SubTtlLabel"})
        sheet_->findChild<QLabel*>(n)->setStyleSheet(QString("color: %1;").arg(host_.ModelColour().name()));
    MarkPage(true);
    MsgText = Msg(MSGBOX_LIST_UP_FIN);
    Box(MB_OK | MB_ICONINFORMATION);
}

void TParamRecordEditTabPage::Send()
{
    using ParamRecordEditTabPage::MSGBOX_PACK_COMM_ERR, ParamRecordEditTabPage::MSGBOX_PRM_SEND_FIN,
          ParamRecordEditTabPage::MSGBOX_RFN_NONSPT_ERR, ParamRecordEditTabPage::MSGBOX_ZUF_PARAM_SEND_CONF,
          ParamRecordEditTabPage::Msg, ParamRecordEditTabPage::PROCESS_UPLOAD,
          ParamRecordEditTabPage::TTL_PACK_COMM_ERROR, ParamRecordEditTabPage::TTL_PRM_SEND_CONF;
    if (Busy())
        return;
    host_.Printer().ClearArpCache();
    MsgCaption = Msg(TTL_PRM_SEND_CONF);
    MsgText = Msg(MSGBOX_ZUF_PARAM_SEND_CONF);
    if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (host_.Printer().RequireOpeMode("BM") == 1)
        return;
    if (host_.Printer().CheckPrinterModel() == 1)
        return;
    const TReceiveHold::TScope hold(hold_);
    // Ended on every way out: the list's rows may not make an image.
    TProcessNotice notice(host_.Printer(), PROCESS_UPLOAD);
    if (host_.Printer().OpenWriteSession()) {
        MsgCaption = Msg(TTL_PACK_COMM_ERROR);
        MsgText = Msg(MSGBOX_PACK_COMM_ERR);
        Box(MB_OK | MB_ICONERROR);
        return;
    }
    std::vector<TZUFParamData::TEditRow> rows;
    for (int i = 0; i < list_->RowCount(); ++i)
        rows.push_back({list_->Row(i).IdHex, list_->Row(i).Data});
    if (!host_.ParamSet(1).BuildImageFromEditList(rows))
        return;
    host_.Printer().SetShowTransferErrors(false);
    const int result = host_.Printer().TransferFile("param.prm", COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_PARAM_PUT);
    notice.End();
    MsgCaption = Msg(TTL_PRM_SEND_CONF);
    switch (result) {
    case 0:
        MsgText = Msg(MSGBOX_PRM_SEND_FIN);
        Box(MB_OK | MB_ICONINFORMATION);
        break;
    case 2:
        MsgText = Msg(MSGBOX_RFN_NONSPT_ERR);
        Box(MB_OK | MB_ICONERROR);
        break;
    default:
        MsgText = Msg(MSGBOX_PACK_COMM_ERR);
        Box(MB_OK | MB_ICONERROR);
        break;
    }
}

void TParamRecordEditTabPage::Erase()
{
    using ParamRecordEditTabPage::MSGBOX_CHECK_DATA_RECORD_NONE, ParamRecordEditTabPage::MSGBOX_DATA_DELETE_FIN,
          ParamRecordEditTabPage::MSGBOX_DATA_RECORD_NONE, ParamRecordEditTabPage::MSGBOX_DATA_RECORD_SELECT_ERASE_CONF,
          ParamRecordEditTabPage::Msg, ParamRecordEditTabPage::TTL_DATA_RECORD_CONF,
          ParamRecordEditTabPage::TTL_DATA_RECORD_ERASE_CONF;
    if (Busy())
        return;
    if (list_->RowCount() == 0) {
        MsgCaption = Msg(TTL_DATA_RECORD_CONF);
        MsgText = Msg(MSGBOX_DATA_RECORD_NONE);
        Box(MB_OK | MB_ICONWARNING);
        return;
    }
    MsgCaption = Msg(TTL_DATA_RECORD_ERASE_CONF);
    MsgText.clear();
    for (int id = MSGBOX_DATA_RECORD_SELECT_ERASE_CONF; id <= MSGBOX_DATA_RECORD_SELECT_ERASE_CONF + 3; ++id)
        MsgText += Msg(id);
    const int answer = Box(MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer != IDYES && answer != IDNO)
        return;
    const Qt::CheckState chosen = answer == IDYES ? Qt::Checked : Qt::Unchecked;
    TZUFParamData& set = host_.ParamSet(1);
    bool matched = false;
    for (int i = 0; i < list_->RowCount(); ++i) {
        if (list_->IsRowChecked(i) != (chosen == Qt::Checked))
            continue;
        matched = true;
        const auto it = set.FindRecordByHexText(list_->Row(i).IdHex);
        if (it != set.Records.end())
            set.Records.erase(it);
    }
    if (answer == IDYES && !matched) {
        MsgCaption = Msg(TTL_DATA_RECORD_CONF);
        MsgText = Msg(MSGBOX_CHECK_DATA_RECORD_NONE);
        Box(MB_OK | MB_ICONWARNING);
        return;
    }
    ListParamRecords();
    MsgText = Msg(MSGBOX_DATA_DELETE_FIN);
    Box(MB_OK | MB_ICONWARNING);
}

void TParamRecordEditTabPage::SendButtonClick()
{
    // The send holds the page, its receive button included; a close or a
    // cancel meanwhile ends all of it.
    const TWorkScope work;
    Send();
}

bool TParamRecordEditTabPage::Offers(TPageOperation operation) const
{
    return operation != TPageOperation::Save;
}

void TParamRecordEditTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    if (!layout.ReceiveEnabled)
        sheet_->findChild<QToolButton*>("SendButton")->setEnabled(false);
}

std::vector<TTabPage::TCommandButton> TParamRecordEditTabPage::CommandButtons() const
{
    auto button = [this](const char* name) { return sheet_->findChild<QToolButton*>(name); };
    return {{button("OpenButton"), TPageOperation::Open},
            {button("RecvButton"), TPageOperation::Recv},
            {button("EraseButton"), TPageOperation::Erase},
            {button("BP_ClearButton"), TPageOperation::Clear}};
}

void TParamRecordEditTabPage::BPE_FileNewExecute()
{
    New();
}

void TParamRecordEditTabPage::BPE_FileOpenClick()
{
    if (Busy())
        return;
    MsgCaption = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::TTL_PARAM_FILE_OPEN);
    if (!ConfirmReplace(ParamRecordEditTabPage::MSGBOX_PARAM_FILE_OPEN))
        return;
    std::error_code ec;
    const std::string& folder = host_.IniFile().PRPass;
    const std::string start = !folder.empty() && fs::is_directory(folder, ec) ? folder : std::string();
    std::string path;
    if (AskOpenFile("", ParamRecordEditTabPage::OpenFilter, path, start))
        Open(path);
}

void TParamRecordEditTabPage::BPE_FileSaveExecute()
{
    if (Busy())
        return;
    const TParamSaveState state{ParamFileOpened, HasSaveFile, OpenedPath, SavePath, FileName};
    const TParamSavePlan plan = PlanParamSave(state, host_.IniFile().PSPass, host_.IniFile().FileName);
    switch (plan.Action) {
    case TSaveAction::RefuseNotPrm:
        MsgCaption = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::MAIN_TAB_BKUP_PRM_CAP);
        MsgText = ParamRecordEditTabPage::NotPrmText;
        Box(MB_OK | MB_ICONWARNING);
        return;
    case TSaveAction::WriteNow: BPE_FileSaveAsAccept(plan.Path); return;
    case TSaveAction::AskName: break;
    }
    std::string path = plan.Path;
    if (AskSaveFile("", ParamRecordEditTabPage::SaveFilter, path, fs::path(plan.Path).parent_path().string(), "prm"))
        BPE_FileSaveAsAccept(path);
}

void TParamRecordEditTabPage::BPE_FileSaveAsExecute()
{
    if (Busy())
        return;
    const TParamSaveState state{ParamFileOpened, HasSaveFile, OpenedPath, SavePath, FileName};
    std::error_code ec;
    const std::string& folder = host_.IniFile().PSPass;
    const std::string start = !folder.empty() && fs::is_directory(folder, ec) ? folder : std::string();
    std::string path = ProposedSaveName(state, folder, host_.IniFile().FileName);
    if (AskSaveFile("", ParamRecordEditTabPage::SaveFilter, path, start, "prm"))
        BPE_FileSaveAsAccept(path);
}

void TParamRecordEditTabPage::BPE_FileSaveAsAccept(const std::string& path)
{
    if (Busy())
        return;
    host_.IniFile().PSPass = fs::path(path).parent_path().string();
    MsgCaption = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::MAIN_TAB_BKUP_PRM_EDIT_CAP);
    const std::string ext = fs::path(path).extension().string();
    if (ext == ".csv" || ext == ".CSV")
        WriteCsvFile(path);
    else
        WriteParamFile(path);
}

void TParamRecordEditTabPage::WriteParamFile(const std::string& path)
{
    std::vector<TZUFParamData::TEditRow> rows;
    for (int i = 0; i < list_->RowCount(); ++i)
        rows.push_back({list_->Row(i).IdHex, list_->Row(i).Data});
    TZUFParamData& set = host_.ParamSet(1);
    if (!set.BuildImageFromEditList(rows))
        return;
    if (WriteFileAtomic(path, std::string(set.Image.begin(), set.Image.end())) != TWriteResult::Written) {
        MsgText = FormatText("The file could not be written:\n%s", {path});
        Box(MB_OK | MB_ICONERROR);
        return;
    }
    HasSaveFile = true;
    SavePath = path;
    MsgText = ParamRecordEditTabPage::SavedText;
    Box(MB_OK | MB_ICONINFORMATION);
}

void TParamRecordEditTabPage::WriteCsvFile(const std::string& path)
{
    std::vector<TParamCsvRow> rows;
    for (int i = 0; i < list_->RowCount(); ++i) {
        const TParamRecordRow& r = list_->Row(i);
        rows.push_back({r.IdHex, r.Size, r.Data, r.Name});
    }
    using ParamRecordEditTabPage::Msg;
    const TParamCsvTitles titles{Msg(CSV_TITLE_VERSION) + host_.ParamSet(1).ExtraText,
                                 Msg(CSV_TITLE_MODEL) + host_.IniFile().FileName, Msg(CSV_TITLE_OTHER)};
    TWriteResult result = TWriteResult::WriteFailed;
    try {
        result = WriteParamCsv(path, titles, rows);
    } catch (const std::exception&) {
        result = TWriteResult::WriteFailed;
    }
    if (result != TWriteResult::Written) {
        MsgText = FormatText("The file could not be written:\n%s", {path});
        Box(MB_OK | MB_ICONERROR);
        return;
    }
    MsgText = ParamRecordEditTabPage::SavedText;
    Box(MB_OK | MB_ICONINFORMATION);
}

void TParamRecordEditTabPage::ShowRowAfterEdit(const std::string& caption)
{
    const int row = list_->RowOf(caption);
    if (row >= 0)
        list_->ShowRowAtTop(row);
}

void TParamRecordEditTabPage::Add1Click()
{
    if (Busy())
        return;
    if (FileName.empty()) {
        MsgCaption = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::MAIN_TAB_BKUP_PRM_EDIT_CAP);
        MsgText = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::MSGBOX_PRMEDIT_BASE_PARAM_NONE);
        Box(MB_OK | MB_ICONWARNING);
        return;
    }
    TPrmRecordEditDlg& dialog = RecordDialog();
    dialog.EditMode = 1;
    dialog.SetTarget(&host_.ParamSet(1), host_.FormatData().get(), "");
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    ListParamRecords();
    ShowRowAfterEdit(dialog.EditedRecordIdText);
}

void TParamRecordEditTabPage::PE_ListViewClick()
{
    const int current = list_->CurrentRow();
    if (Busy() || current < 0 || list_->SelectedRows().empty())
        return;
    TPrmRecordEditDlg& dialog = RecordDialog();
    dialog.EditMode = 0;
    dialog.SetTarget(&host_.ParamSet(1), host_.FormatData().get(), list_->Row(current).IdHex);
    const int result = RunDialog(dialog);
    if (result == QDialog::Accepted) {
        ListParamRecords();
        ShowRowAfterEdit(dialog.EditedRecordIdText);
    } else if (result == mrNo) {
        const int count = list_->RowCount();
        int k = count - 1;
        for (int i = 0; i + 1 < count; ++i)
            if (list_->Row(i).IdHex == dialog.EditedRecordIdText) {
                k = i;
                break;
            }
        ListParamRecords();
        if (k <= 0) {
            if (list_->RowCount() > 0)
                list_->SelectRow(0);
        } else {
            list_->ShowRowAtTop(k - 1);
        }
    }
}

void TParamRecordEditTabPage::PE_ListViewColumnClick(int column)
{
    list_->ColumnClick(column);
    sheet_->findChild<QLabel*>("PE_SRT_StatusBarPanel")->setText(list_->SortStatusText());
}

bool TParamRecordEditTabPage::SelectionReady()
{
    if (list_->RowCount() == 0) {
        MsgText = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::MSGBOX_DATA_RECORD_NONE);
        Box(MB_OK | MB_ICONWARNING);
        return false;
    }
    if (list_->SelectedRows().empty()) {
        MsgText = ParamRecordEditTabPage::NoSelectionText;
        Box(MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void TParamRecordEditTabPage::PUM_Record_DelClick()
{
    if (Busy())
        return;
    MsgCaption = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::TTL_DATA_RECORD_ERASE_CONF);
    if (!SelectionReady())
        return;
    MsgText = ParamRecordEditTabPage::DeleteSelectedText;
    if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    TZUFParamData& set = host_.ParamSet(1);
    for (int i = 0; i < list_->RowCount(); ++i) {
        if (!list_->IsRowSelected(i))
            continue;
        const auto it = set.FindRecordByHexText(list_->Row(i).IdHex);
        if (it != set.Records.end())
            set.Records.erase(it);
    }
    ListParamRecords();
    MsgText = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::MSGBOX_DATA_DELETE_FIN);
    Box(MB_OK | MB_ICONWARNING);
}

void TParamRecordEditTabPage::SetCheckOfSelected(bool checked)
{
    MsgCaption = ParamRecordEditTabPage::Msg(ParamRecordEditTabPage::TTL_DATA_RECORD_CONF);
    if (!SelectionReady())
        return;
    for (int row : list_->SelectedRows())
        list_->SetRowChecked(row, checked);
}

void TParamRecordEditTabPage::CfgSelectComboBoxEnter()
{
    const QString current = cfgCombo_->currentText();
    cfgCombo_->clear();
    for (const std::string& entry : ListFormatFileEntries(host_.IniFile().CFGPass))
        cfgCombo_->addItem(ParamRecordEditTabPage::Q(entry));
    cfgCombo_->setCurrentIndex(cfgCombo_->findText(current, Qt::MatchExactly));
}

void TParamRecordEditTabPage::CfgSelectCmbBoxChange()
{
    using ParamRecordEditTabPage::LoadFormatData, ParamRecordEditTabPage::MSGBOX_MODEL_DATA_CHANGE_CONF,
          ParamRecordEditTabPage::MSGBOX_MODEL_DATA_FILE_NOT_OPEN, ParamRecordEditTabPage::Msg,
          ParamRecordEditTabPage::TTL_MODEL_DATA_CHANGE_CONF, ParamRecordEditTabPage::TTL_MODEL_DATA_OPEN_ERROR;
    if (Busy())
        return;
    MsgCaption = Msg(TTL_MODEL_DATA_CHANGE_CONF);
    MsgText = Msg(MSGBOX_MODEL_DATA_CHANGE_CONF);
    if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    TZUFIniFile& ini = host_.IniFile();
    const std::string path = FormatFilePath(ini.CFGPass, cfgCombo_->currentText().toStdString());
    if (!fs::exists(path)) {
        MsgCaption = Msg(TTL_MODEL_DATA_OPEN_ERROR);
        MsgText = Msg(MSGBOX_MODEL_DATA_FILE_NOT_OPEN);
        Box(MB_OK | MB_ICONERROR);
        SelectFormatEntry(ini.CurrentModelName);
        return;
    }
    try {
        LoadFormatData(host_.FormatData(), path);
    } catch (const TFileReadError&) {
        SelectFormatEntry(ini.CurrentModelName);
        return;
    }
    if (list_->RowCount() > 0)
        ListParamRecords();
    list_->setFocus();
}

void TParamRecordEditTabPage::SearchTgtCmbBoxChange(int entry)
{
    searchBox_->clear();
    const TSearchTarget* target = GetSearchTarget(entry);
    if (!target)
        return;
    searchEntry_ = entry;
    searchBox_->setMaxLength(target->MaxLength > 0 ? target->MaxLength : 32767);
}

void TParamRecordEditTabPage::SearchBtnClick()
{
    const std::string word = searchBox_->text().toStdString();
    MsgCaption = ParamRecordEditTabPage::Msg(TTL_ID_SERCH);
    if (word.empty()) {
        MsgText = ParamRecordEditTabPage::Msg(MSGBOX_SEARCH_WORD_NOT_INPUT);
        Box(MB_OK | MB_ICONWARNING);
        return;
    }
    const TSearchTarget* target = GetSearchTarget(searchEntry_);
    const int column = target ? target->Column : 0;
    std::vector<TSearchRow> rows;
    for (int i = 0; i < list_->RowCount(); ++i)
        rows.push_back({list_->Row(i).IdHex, list_->CellText(i, column).toStdString()});
    TSearchResult result = SearchRecordRows(rows, word);
    list_->SetMatches(result.ExactIds, result.PartialIds);
    if (result.ShowRow < 0) {
        MsgText = ParamRecordEditTabPage::Msg(MSGBOX_DATA_ID_NOT_FOUND);
        Box(MB_OK | MB_ICONINFORMATION);
        return;
    }
    list_->ShowRowAtTop(result.ShowRow);
    MsgText = FormatText(SEARCH_RESULT_TEXT, {result.ExactCount, result.PartialCount});
    Box(MB_OK | MB_ICONINFORMATION);
}
