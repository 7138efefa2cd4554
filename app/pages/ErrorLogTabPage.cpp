/*
 * Fills the error-history list from the linked printer or from a saved file, and writes the list
 * on show out as text. Both sources end in the same steps: Clear resets the page, ShowInfo fills
 * the information panel, and ListAndMark parses the host's error-history buffer into the model and
 * then colours the titles and the tab. The view reads the model through a sort proxy, so a header
 * click reorders rows without touching the parsed table, and Save writes them in the order on
 * show. The boxes share MsgCaption and MsgText, so an operation sets both before it calls Box.
 */
#include "pages/ErrorLogTabPage.h"

#include "common/AccessibleControl.h"
#include "common/AtomicFile.h"
#include "common/PcHelpers.h"
#include "common/SafeName.h"
#include "functions/FunctionNames.h"
#include "settings/ZufIniFile.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionMessages.h"
#include "lang/CharSet.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/DateText.h"
#include "listup/ValueFormat.h"
#include "listup/errorlog/ErrorLogListUp.h"
#include "listup/errorlog/ErrorLogOpen.h"
#include "listup/errorlog/ErrorLogSort.h"
#include "listup/errorlog/ErrorLogText.h"
#include "mainform/FirmwareVersionText.h"
#include "mainform/GuiControl.h"
#include "models/ListUpModel.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "pages/ErrorLogPageHost.h"
#include "pages/ListFontChoice.h"
#include "services/PrinterAccess.h"
#include "services/ServiceMessages.h"
#include "transport/CommJob.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstdio>
#include <filesystem>

namespace {

// Numbers handed to GetMessageText, so a changed value picks a different text.
enum : int {
    GP_COLON_CAP = 0,
    GP_LBLBKT_CAP = 1,
    GP_RBLBKT_CAP = 2,
    MAIN_LGAL_TXSV_COMNT_SEC_WORD = 391,
    MSGBOX_ERLG_SAVE_FIN = 1271,
    MAIN_TAB_ERROR_LOG_CAP = 127,
    MSGBOX_REPORT_RECV_FIN = 1630,
};

// The operation tag of the backup after a receive.
const char* const kReceiveActionTag = "WYK_AC_003";
// The save dialog (SaveErrorLogDlg): its title and filter are fixed.
const char* const kSaveTitle = "障害履歴の保存";
const char* const kSaveFilter = "Error log text file(*.txt)|*.txt";
const char* const kSaveExt = "txt";
// The information lines of the saved file, in order; the file path only after an open.
const char* const kInfoItems[] = {"FilePath", "CreDate", "AppVer", "ActTag", "Serial",
                                  "FpgaDigaVer", "FirmVer", "ColorType", "TotalPrint", "OpeTime"};
// The titles carry this grey from construction, and again after Clear, until ListAndMark succeeds;
// a list that broke off while being read therefore keeps it.
const QColor kNoDataColour(0x50, 0x50, 0x50);
// The information panel's title label.
const char* const kInfoTitle = "EL_InfoTitleLabel";
// Column widths: row number, date, time, code, information; the error text fills the rest.
const int kColumnWidths[] = {40, 100, 80, 80, 80};
constexpr int kErrorTextMinWidth = 180;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

TErrorLogTabPage::TErrorLogTabPage(TErrorLogPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "EL_", ListPageToolBar, true), host_(host)
{
    QLabel* listTitle = SheetLabel("EL_ErrListTtlLabel", sheet, "Error Log List");
    layout_->addWidget(listTitle);
    model_ = new TListUpModel(this);
    // The empty table already brings the columns, so the header has its sections before the first
    // log is listed.
    model_->SetTable(TListUpTable(ErrorLogColumns()));
    proxy_ = new TListUpSortProxy(this);
    proxy_->setSourceModel(model_);
    list_ = new QTreeView(sheet);
    list_->setObjectName("EL_ListView");
    TAccessibleControl::SetCaption(list_, listTitle);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setModel(proxy_);
    QPalette pal = list_->palette();
    pal.setColor(QPalette::AlternateBase, QColor(0xE6, 0xE6, 0xE6));
    list_->setPalette(pal);
    // This has to follow setModel: a header ignores widths for sections it does not have yet.
    for (int c = 0; c < 5; ++c) {
        list_->setColumnWidth(c, kColumnWidths[c]);
    }
    list_->header()->setMinimumSectionSize(40);
    list_->header()->setStretchLastSection(true);
    // The five fixed columns take 40 + 100 + 80 + 80 + 80 = 380 pixels; with 180 for the error
    // text the list never gets narrower than 560.
    list_->setMinimumWidth(kColumnWidths[0] + kColumnWidths[1] + kColumnWidths[2] + kColumnWidths[3] +
                           kColumnWidths[4] + kErrorTextMinWidth);
    // The header emits sectionClicked only when its sections are clickable. The view's own sorting
    // stays off because ColumnClick also has to offer the log's own order, not just ascending and
    // descending.
    list_->header()->setSectionsClickable(true);
    connect(list_->header(), &QHeaderView::sectionClicked, this, &TErrorLogTabPage::ColumnClick);
    layout_->addWidget(list_, 1);
    host.ListFonts().Register("ELR", {list_}, list_);
    layout_->addWidget(SheetLabel("EL_StatusBarLabel", sheet));
    hold_.SetButton(ToolButton("EL_RecvButton"));
    SetTitleColour(kNoDataColour);
    if (QPushButton* save = ToolButton("EL_SaveButton"))
        save->setEnabled(false);
}

bool TErrorLogTabPage::Offers(TPageOperation operation) const
{
    return operation == TPageOperation::Recv || operation == TPageOperation::Open ||
           operation == TPageOperation::Clear || operation == TPageOperation::Save;
}

// Shows MsgText under MsgCaption as they stand at the call and returns the button pressed.
int TErrorLogTabPage::Box(unsigned flags)
{
    return ShowMessageBox(MsgText, MsgCaption, flags);
}

void TErrorLogTabPage::SetInfo(const char* item, const std::string& text)
{
    TGuiControl(sheet_).SetInfoValue(Find<QWidget>("EL_InfoPanel"), item, Q(text));
}

void TErrorLogTabPage::SetTitleColour(const QColor& colour)
{
    for (const char* name : {kInfoTitle, "EL_ErrListTtlLabel"})
        if (auto* label = Find<QLabel>(name))
            SetFontColour(label, colour);
}

// Empties the page but leaves the host's error-history buffer alone; Open relies on this, since
// the buffer already holds the new file when it calls Clear. The sort mode and column also
// survive, so the next list comes up in the order last chosen. SerialNo is emptied, so ShowInfo
// has to run afterwards.
void TErrorLogTabPage::Clear(bool received)
{
    if (QPushButton* save = ToolButton("EL_SaveButton"))
        save->setEnabled(false);
    SetTitleColour(kNoDataColour);
    host_.SetTabMark(false, kNoDataColour);
    const TGuiControl gui(sheet_);
    QWidget* panel = Find<QWidget>("EL_InfoPanel");
    gui.SetInfoPanelMode(panel, received);
    gui.ClearInfoPanel(panel);
    model_->ClearRows();
    SerialNo.clear();
}

void TErrorLogTabPage::ApplySort()
{
    // Column -1 makes the proxy drop its sorting and return to the source model's row order, which
    // is the order of the log.
    if (SortMode == kErrorLogOrder)
        proxy_->sort(-1);
    else
        proxy_->sort(SortColumn, SortMode == kErrorLogDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TErrorLogTabPage::ColumnClick(int column)
{
    // The click rule updates SortMode, SortColumn and LastSortColumn in place, so ApplySort and
    // the status text below already see the new state.
    ErrorLogColumnClick(SortMode, SortColumn, LastSortColumn, column);
    ApplySort();
    const QString text = MessageQText(ErrorLogSortMessage(SortMode));
    if (auto* label = Find<QLabel>("EL_StatusBarLabel"))
        label->setText(SortMode == kErrorLogOrder ? text
                                                  : proxy_->headerData(column, Qt::Horizontal).toString() + text);
}

bool TErrorLogTabPage::ListUp(const std::string& modelName, int version)
{
    // Enabled before parsing, so the rows of a log that breaks off can still be saved.
    if (QPushButton* save = ToolButton("EL_SaveButton"))
        save->setEnabled(Offers(TPageOperation::Save));
    TListUpTable table(ErrorLogColumns());
    const TErrorLogEnd end =
        ListUpErrorLog(host_.ErrorHistoryBuffer(), version, modelName, MessageColumn == JapaneseColumn, table);
    // The table is handed over even when parsing stopped early, which keeps the rows read so far
    // on show; only the return value tells the caller that the log was incomplete.
    model_->SetTable(std::move(table));
    ApplySort();
    return end == TErrorLogEnd::Complete;
}

void TErrorLogTabPage::Recv()
{
    TPrinterAccess& printer = host_.Printer();
    MsgCaption = GetMessageText(MAIN_TAB_ERROR_LOG_CAP);
    printer.SetShowTransferErrors(true);
    MsgText = GetMessageText(MSGBOX_SEQ_START_CONF);
    if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // Both checks run before Clear, so a refusal here, like a cancelled confirmation, leaves the
    // previous list on show.
    if (printer.CheckPrinterModel() == 1)
        return;
    if (host_.CheckPrinterSerial() == 1)
        return;
    // The names follow the model of the linked printer, which the model check
    // may have accepted for another selected model.
    const std::string modelName = TMachineTypeRecord().GetNameByModuleId(printer.PrinterModuleId(), 1);
    const uint16_t seriesCode = TPrinterInfoRecord().GetSeriesCode(modelName);
    // Read only after CheckPrinterSerial has passed, since that check is what keeps the number.
    const std::string serial = host_.PrinterSerial();
    // From here on the old list is gone: a failed transfer or a bad header leaves the page empty.
    Clear(true);

    // The processing notice stays open until the lists are read, so the
    // window stays busy between the transfers.
    TProcessNotice notice(printer, kProcessDownload);
    // Ends the processing notice before the box opens, so the two are not up together.
    auto fail = [&](int messageId) {
        notice.End();
        MsgText = GetMessageText(messageId);
        Box(MB_OK | MB_ICONERROR);
    };
    std::string mainVersion, subVersion;
    // Asked while the printer object still has its transfer errors switched on, so the page adds
    // no box of its own.
    if (printer.GetFirmwareVersions(mainVersion, subVersion) == 1)
        return;
    // The log's own failure boxes are the page's.
    printer.SetShowTransferErrors(false);
    int result = printer.TransferFile("errlog.hst", COMM_STEXT_TFTP_HIDL_CAP, CJ_LAN_HISTORY_GET);
    if (result != TR_DONE) {
        notice.End();
        ShowTransferFailure(MAIN_TAB_ERROR_LOG_CAP, result);
        return;
    }
    int version = 0;
    // The header is checked before the second transfer, so an unusable log ends the receive early.
    // The version found here later tells ListUp how to read the entries.
    switch (CheckErrorLogHeader(host_.ErrorHistoryBuffer(), version)) {
    case TErrorLogHeader::BadMagic: fail(MSGBOX_MAGIC_NUM_UNJUST); return;
    case TErrorLogHeader::BadVersion: fail(MSGBOX_DATA_VER_UNJUST); return;
    case TErrorLogHeader::Valid: break;
    }
    // The parameters supply the panel's texts, such as operating time, colour type and total print
    // area; the log rows do not depend on them.
    result = printer.TransferFile("param.prm", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET);
    if (result != TR_DONE) {
        notice.End();
        ShowTransferFailure(MAIN_TAB_ERROR_LOG_CAP, result);
        return;
    }
    // The records fetched below come from this parse, so it has to succeed first.
    if (!host_.ParseWorkParamSet())
        return;
    const TRecordFetch fetch = RecordFetchOf(host_.WorkParamRecords());
    TListedData data{serial, modelName, mainVersion, subVersion, seriesCode, {}};
    // The texts are matched by position, not by name, so their order has to stay in step with what
    // FillListInfo reads.
    data.Texts = {FormatOperatingTime(fetch),        FormatFpgaVersion(fetch),
                  FormatDigaVersion(fetch),          FormatColorType(fetch, modelName),
                  FormatInkType(fetch, modelName),   FormatTotalPrintArea(fetch)};
    notice.End();

    StampTime = GetLocalSystemTime();
    TListInfoTexts info;
    FillListInfo(info, data);
    FillReceivedInfo(info, StampTime);
    ShowInfo(info, serial);
    if (!ListAndMark(modelName, version))
        return;

    // Reached only with a completely read log. A failed backup puts a warning in place of the
    // finished message, but the received list stays on show.
    if (!host_.RunAutoBackup(kReceiveActionTag)) {
        SubText = GetMessageText(MSGBOX_PINFOBU_BKUP_FAIL);
        MsgText = WithFileFailure(FormatText(SubText, {kReceiveActionTag}), printer.LastFileFailure());
        Box(MB_OK | MB_ICONWARNING);
    } else {
        MsgText = GetMessageText(MSGBOX_REPORT_RECV_FIN);
        Box(MB_OK | MB_ICONINFORMATION);
    }
}

void TErrorLogTabPage::ShowInfo(const TListInfoTexts& info, const std::string& serial)
{
    SetInfo("CreDate", info.CreDate);
    SetInfo("AppVer", info.AppVer);
    SetInfo("Serial", info.Serial);
    // The serial number is also kept outside the panel, because DefaultSaveName builds the file
    // name from it.
    SerialNo = serial;
    SetInfo("ColorType", info.ColorType);
    SetInfo("TotalPrint", info.TotalPrint);
    SetInfo("FirmVer", info.FirmVer);
    SetInfo("OpeTime", info.OpeTime);
    SetInfo("ActTag", info.ActTag);
    SetInfo("FpgaDigaVer", info.FpgaDigaVer);
    SetInfo("FilePath", info.FilePath);
    TGuiControl(sheet_).ExpandInfoPanel(Find<QWidget>("EL_InfoPanel"));
}

bool TErrorLogTabPage::ListAndMark(const std::string& modelName, int version)
{
    if (!ListUp(modelName, version)) {
        // An entry cut off or dated impossibly: the rows before it stay, the
        // closing steps do not run.
        MsgText = GetMessageText(MSGBOX_MAGIC_NUM_UNJUST);
        Box(MB_OK | MB_ICONERROR);
        return false;
    }
    // Only a complete list gets the model's colour and the tab mark.
    const QColor colour = host_.ModelColour();
    SetTitleColour(colour);
    host_.SetTabMark(true, colour);
    return true;
}

void TErrorLogTabPage::Open(const std::string& path)
{
    MsgCaption = GetMessageText(MAIN_TAB_ERROR_LOG_CAP);
    // A refused file leaves the list on show as it was.
    TErrorLogOpened opened;
    // The open works directly on the host's settings, parameter set and history buffer, and
    // returns the texts for the panel in opened.
    if (!OpenErrorLogFile(path, MsgCaption, {host_.IniFile(), host_.WorkParamSet(), host_.ErrorHistoryBuffer()},
                          opened))
        return;
    Clear(false);
    ActTagText = opened.Info.ActTag;
    ShowInfo(opened.Info, opened.SerialNo);
    if (!ListAndMark(opened.ModelName, opened.Version))
        return;
    MsgText = GetMessageText(MSGBOX_LIST_UP_FIN);
    Box(MB_OK | MB_ICONINFORMATION);
}

std::string TErrorLogTabPage::DefaultSaveName() const
{
    char stamp[32];
    // Month, day, hour and minute are padded to two digits, so month 3, day 7 at 9:05 ends in
    // 0307-0905 and names sort by time.
    std::snprintf(stamp, sizeof stamp, "%d%02d%02d-%02d%02d", StampTime.year, StampTime.month, StampTime.day,
                  StampTime.hour, StampTime.minute);
    return "ERL_" + MakeSafeName(TrimSerialTail(SerialNo)) + "_" + stamp;
}

// Takes captions and values from the labels on the sheet, so the file says what the page shows.
// For the item Serial the caption comes from EL_T_SerialLabel and the value from EL_SerialLabel; a
// label that does not exist gives an empty text.
std::string TErrorLogTabPage::SaveText() const
{
    auto caption = [this](const QString& name) {
        auto* label = Find<QLabel>(name);
        return label ? label->text().toStdString() : std::string();
    };
    TErrorLogTextParts parts;
    parts.open = GetMessageText(GP_LBLBKT_CAP);
    parts.close = GetMessageText(GP_RBLBKT_CAP);
    parts.infoTitle = caption(kInfoTitle);
    const auto* pathPanel = Find<QWidget>("EL_FilePathPanel");
    for (const char* item : kInfoItems) {
        // isHidden tells whether the panel itself was hidden; isVisible would also be false
        // whenever a parent is not on show, and would drop the path then.
        if (std::string(item) == "FilePath" && !(pathPanel && !pathPanel->isHidden()))
            continue;
        parts.info.push_back({caption(QString("EL_T_%1Label").arg(item)), caption(QString("EL_%1Label").arg(item))});
    }
    parts.listTitle = caption("EL_ErrListTtlLabel");
    for (int c = 0; c < model_->columnCount(); ++c)
        parts.columns.push_back(model_->headerData(c, Qt::Horizontal).toString().toStdString());
    parts.legendTitle = GetMessageText(MAIN_LGAL_TXSV_COMNT_SEC_WORD);
    parts.legendSeparator = GetMessageText(GP_COLON_CAP);
    // The table stays in log order; ShownOrder supplies the sorted sequence in which its rows are
    // written.
    return BuildErrorLogText(parts, model_->Table(), proxy_->ShownOrder());
}

void TErrorLogTabPage::Save()
{
    namespace fs = std::filesystem;
    MsgCaption = GetMessageText(MAIN_TAB_ERROR_LOG_CAP);
    // Taken afresh, so the proposed name carries the time of saving, not that of the receive.
    StampTime = GetLocalSystemTime();
    TZUFIniFile& settings = host_.IniFile();
    std::error_code ec;
    // The dialog starts in the last used folder only if it still exists. With the error code
    // passed, an unreachable path counts as no folder instead of throwing.
    const std::string start =
        !settings.HSPass.empty() && fs::is_directory(settings.HSPass, ec) ? settings.HSPass : std::string();
    // Goes into the dialog as the proposed name and comes back as the chosen path.
    std::string path = DefaultSaveName();
    if (!AskSaveFile(kSaveTitle, kSaveFilter, path, start, kSaveExt) || path.empty())
        return;
    if (fs::exists(path, ec)) {
        MsgText = GetMessageText(MSGBOX_OVERWRITE_CONF);
        if (Box(MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    // Any result but Written is reported as a failure, and the remembered folder then stays
    // unchanged.
    if (WriteFileAtomic(path, SaveText()) != TWriteResult::Written) {
        MsgText = FormatText(kFileWriteError, {path});
        Box(MB_OK | MB_ICONERROR);
        return;
    }
    settings.HSPass = fs::path(path).parent_path().string();
    MsgText = GetMessageText(MSGBOX_ERLG_SAVE_FIN);
    Box(MB_OK | MB_ICONINFORMATION);
}
