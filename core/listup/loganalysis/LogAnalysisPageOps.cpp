/*
 * Carries the page through its four operations: clear, receive, open and save. Receive and open
 * both fill parameter set 2, put the source details in the information panel and end in ListData,
 * which runs the cards. Clearing is handed to the transfer and open helpers as a callback, so it
 * happens inside those calls and before the panel is filled. Save only reads the listed cards,
 * apart from the stamp time, caption, model name and language it sets on the page first.
 */
#include "listup/loganalysis/LogAnalysisPageOps.h"

#include "common/AtomicFile.h"
#include "lang/MessageText.h"
#include "listup/GenericModelCode.h"
#include "models/MachineTypeRecord.h"
#include "pages/ParamCsv.h"
#include "report/PicsvData.h"
#include "services/ServiceContext.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

const char* const kLogExportFilter = "Log analysis text file(*.txt)|*.txt|Log analysis csv file(*.csv)|*.csv";
const char* const kLogExportTitle = "ログ解析結果の保存";

namespace LogAnalysisPageOps {

constexpr int TAB_LOG_ANALYSIS = 7;  // the tab flag of this page: offered when 1

// Receive and open share this one set of messages, so a change here affects both.
TListPageMessages PageMessages()
{
    TListPageMessages page{MAIN_TAB_LOG_ANALYSIS_CAP,
                           TAB_LOG_ANALYSIS,
                           {MSGBOX_LGAL_FILEOPEN_CSVFILE_NG, MSGBOX_LGAL_FILEOPEN_PIEFILE_NG,
                            MSGBOX_LGAL_FILEOPEN_RDIFILE_NG},
                           MSGBOX_LGAL_FILEOPEN_FILEMDL_DIF};
    page.TransferRefused = MSGBOX_RFN_NONSPT_ERR;
    page.CheckModelCode = false;
    return page;
}

const char* const kInfoTitle = "Information";

// The panel, the layout of a generic selection and the list-up, once the data is known.
void ListData(TLogAnalysisCore& page, const TZUFIniFile& settings, const TListedData& data,
              const picsv_data_struct& report)
{
    // Under a generic selection the layout must follow the model found in the data. With a
    // specific model selected, the layout already set for it stays.
    if (IsGenericModelCode(settings.CurrentModel.ModelNumber))
        page.SetLogAnalysisLayout(data.ModelName);
    // Panel and serial are set only now because clearing the page empties both.
    FillListInfo(page.Info, data);
    page.SerialNo = data.Serial;
    page.ListUp(data.ModelName, report);
}

void WriteTitle(std::string& out, TLogExportFormat format)
{
    if (format == LOG_EXPORT_TEXT)
        out += "****************\n* Log Analysis *\n****************\n\n";
    else if (format == LOG_EXPORT_CSV)
        out += "Log Analysis\n\n";
}

// The items depend on ReceivedMode, which the last clear set, so a received and an opened listing
// can show different lines.
void WriteInformation(const TLogAnalysisCore& page, std::string& out, TLogExportFormat format)
{
    if (format != LOG_EXPORT_TEXT && format != LOG_EXPORT_CSV)
        return;
    out += GetMessageText(1) + kInfoTitle + GetMessageText(2) + "\n";
    for (const TListInfoItem& item : ListInfoItems(page.Info, page.ReceivedMode))
        out += (format == LOG_EXPORT_TEXT ? ListInfoLine(item) : CsvCell(item.Title) + "," + CsvCell(item.Value)) +
               "\n";
    out += format == LOG_EXPORT_TEXT ? "\n\n" : "\n";
}

}  // namespace LogAnalysisPageOps

void LogAnalysisClear(TLogAnalysisCore& page, const TZUFIniFile& settings, bool received)
{
    page.Clear(received);
    // Offers the cards of the selected model; opening a file replaces them later if the file names
    // its own model.
    page.FillBrowseTargets(settings, settings.CurrentModelName);
}

void LogAnalysisRecv(TLogAnalysisCore& page, TServiceContext& svc)
{
    page.MsgTitle = GetMessageText(MAIN_TAB_LOG_ANALYSIS_CAP);
    const TListPageMessages messages = LogAnalysisPageOps::PageMessages();
    std::optional<TProcessNotice> notice;
    TListedData data;
    if (!ReceiveListParamSet(messages, svc, page.ParamSet2(), TListTransferBox::Page,
                             [&] { LogAnalysisClear(page, svc.Settings, true); }, notice, data))
        return;
    // Dereferences the optional directly, which relies on a successful receive having filled it.
    // Ending the notice here also takes it off before ListUp shows its result box.
    notice->End();
    if (!ModelOffersPage(messages, svc.Settings, data.ModelName))
        return;
    data.Texts = ListDataTexts(page.ParamSet2(), data.ModelName);
    page.StampTime = page.Clock();
    FillReceivedInfo(page.Info, page.StampTime);
    // The empty report has no temporary-backup image, so the head-replacement card reads set 2
    // here.
    LogAnalysisPageOps::ListData(page, svc.Settings, data, picsv_data_struct{});
}

void LogAnalysisOpen(TLogAnalysisCore& page, TZUFIniFile& settings, const std::string& path)
{
    page.MsgTitle = GetMessageText(MAIN_TAB_LOG_ANALYSIS_CAP);
    TListFileOrigin origin;
    TListedData data;
    const bool read = OpenListParamSet(LogAnalysisPageOps::PageMessages(), settings, page.ParamSet2(), path,
                                       &TZUFIniFile::LAPrmPath, [&] { LogAnalysisClear(page, settings, false); },
                                       origin, data, &page.ParamSet4());
    // Once the file's model is known the selector offers its cards, also when the file is refused.
    if (!data.ModelName.empty())
        page.FillBrowseTargets(settings, data.ModelName);
    // Leaves the cards as the open helper left them, with no list-up and no result box.
    if (!read)
        return;
    FillOpenedInfo(page.Info, origin, path);
    picsv_data_struct report;
    // Only the image is passed on: if it is not empty, ListUp switches the head-replacement card
    // to set 4, which the open call above was given to fill.
    report.tmpprm.image = origin.TempImage;
    LogAnalysisPageOps::ListData(page, settings, data, report);
}

std::string LogAnalysisSaveText(const TLogAnalysisCore& page, TLogExportFormat format)
{
    // The three bytes are the UTF-8 byte-order mark and must stay first in the file, so the later
    // writers append to this string.
    std::string out = "\xEF\xBB\xBF";
    LogAnalysisPageOps::WriteTitle(out, format);
    LogAnalysisPageOps::WriteInformation(page, out, format);
    page.WriteCards(out, format);
    return out;
}

std::string LogAnalysisSaveName(const std::string& serial, const TSystemTime& time)
{
    return ListFileStem("LGA", serial, time);
}

bool LogAnalysisSave(TLogAnalysisCore& page, TZUFIniFile& settings)
{
    page.MsgTitle = GetMessageText(MAIN_TAB_LOG_ANALYSIS_CAP);
    // The same stamp goes into the proposed file name below, replacing the time of the receive.
    page.StampTime = page.Clock();
    // Model name and language must be on the page before SaveListText, because the text is built
    // from the page inside that call.
    page.ExportModelName = TMachineTypeRecord().GetNameBySerial(page.SerialNo, 1);
    page.LanguageName = settings.Language;
    // Text is the starting choice. The save structure holds a pointer to this variable and the
    // callback a reference, so a format stored during the dialog is the one the text is built in.
    int format = LOG_EXPORT_TEXT;
    TListSave save{MAIN_TAB_LOG_ANALYSIS_CAP,
                   MAIN_TAB_LOG_ANALYSIS_CAP,
                   0,
                   kLogExportFilter,
                   LogAnalysisSaveName(page.SerialNo, page.StampTime),
                   &settings.LARsvPath,
                   MSGBOX_LGIF_TXTSAVE_FIN,
                   MSGBOX_LIST_SAVE_NG};
    save.FixedTitle = kLogExportTitle;
    save.Format = &format;
    save.SavedSecond = MSGBOX_LGIF_CSVSAVE_FIN;
    // The text is generated only once a path is known, and any write result other than Written is
    // reported as failure.
    return SaveListText(save, [&](const std::string& path) {
        return WriteFileAtomic(path, LogAnalysisSaveText(page, format)) == TWriteResult::Written;
    });
}
