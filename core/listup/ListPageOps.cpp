#include "listup/ListPageOps.h"

#include "common/AtomicFile.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "common/SafeName.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/ActionTag.h"
#include "listup/DateText.h"
#include "listup/FixedTexts.h"
#include "listup/RecordFetch.h"
#include "listup/ValueFormat.h"
#include "mainform/FirmwareVersionText.h"
#include "models/GuiControlRecord.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "param/ZufParamData.h"
#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceContext.h"
#include "services/ServiceHost.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "transport/CommJob.h"
#include "ui/UserPrompt.h"

#include <filesystem>
#include <stdexcept>

const TListInfoRow kListInfoRows[10] = {
    {"ActTag", "WYK Action Tag", &TListInfoTexts::ActTag},
    {"AppVer", "Application Ver.", &TListInfoTexts::AppVer},
    {"CreDate", "Creation Date", &TListInfoTexts::CreDate},
    {"FilePath", "File Path", &TListInfoTexts::FilePath},
    {"FpgaDigaVer", "FPGA / DIGA Ver.", &TListInfoTexts::FpgaDigaVer},
    {"FirmVer", "Firmware Ver.", &TListInfoTexts::FirmVer},
    {"OpeTime", "Operation Time", &TListInfoTexts::OpeTime},
    {"Serial", "Serial No.", &TListInfoTexts::Serial},
    {"ColorType", "Ink Color / Type", &TListInfoTexts::ColorType},
    {"TotalPrint", "Total Print Area", &TListInfoTexts::TotalPrint},
};

const char* ListDateTitle(bool receivedMode)
{
    return receivedMode ? "Receive Date" : "Creation Date";
}

std::vector<TListInfoItem> ListInfoItems(const TListInfoTexts& info, bool receivedMode)
{
    std::vector<TListInfoItem> items;
    const auto row = [&](const std::string& name) {
        for (const TListInfoRow& r : kListInfoRows)
            if (name == r.Name)
                items.push_back({name == "CreDate" ? ListDateTitle(receivedMode) : r.Title, info.*r.Value});
    };
    if (!receivedMode)
        row("FilePath");
    for (const char* name :
         {"CreDate", "AppVer", "ActTag", "Serial", "FpgaDigaVer", "FirmVer", "ColorType", "TotalPrint", "OpeTime"})
        row(name);
    return items;
}

std::string ListInfoLine(const TListInfoItem& item)
{
    return FormatText("%-18s: %s", {item.Title, item.Value});
}

std::string ListFileStem(const std::string& prefix, const std::string& serial, const TSystemTime& t)
{
    return prefix + "_" + MakeSafeName(serial) + "_" +
           FormatText("%d%02d%02d-%02d%02d", {int{t.year}, int{t.month}, int{t.day}, int{t.hour}, int{t.minute}});
}

std::string ListFileName(const std::string& prefix, const std::string& serial, const TSystemTime& t)
{
    return ListFileStem(prefix, serial, t) + ".txt";
}

int ListPageBox(const TListPageMessages& page, int messageId, unsigned flags)
{
    return ShowMessageBox(GetMessageText(messageId), GetMessageText(page.Caption), flags);
}

bool SerialRecordOfCurrentModel(const TListPageMessages& page, const TZUFIniFile& settings, uint16_t& id,
                                uint32_t& size)
{
    id = static_cast<uint16_t>(ModelNumberText(settings.CurrentModel.SerialRecordId));
    size = ModelNumberText(settings.CurrentModel.SerialRecordSize);
    if (id != 0 && size != 0)
        return true;
    ListPageBox(page, MSGBOX_MACHINE_TYPE_LOST, MB_OK | MB_ICONWARNING);
    return false;
}

bool ModelOffersPage(const TListPageMessages& page, const TZUFIniFile& settings, const std::string& modelName)
{
    const TModelData* model = modelName.empty() || modelName == "-" ? nullptr : settings.FindModel(modelName);
    TTabFlags flags{};
    if (!model || model->ModelNumber < 0 || model->ModelNumber > 255 ||
        TGuiControlRecord().GetTabFlags(static_cast<uint8_t>(model->ModelNumber), flags) != 0 ||
        flags[page.TabFlag] != 1) {
        ListPageBox(page, MSGBOX_UNSUPPORT_MACHINE_PRM, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

TListDataTexts ListDataTexts(const TZUFParamData& set, const std::string& modelName)
{
    const TRecordFetch fetch = RecordFetchOf(set.Records);
    return {FormatOperatingTime(fetch), FormatFpgaVersion(fetch), FormatDigaVersion(fetch),
            FormatColorType(fetch, modelName), FormatInkType(fetch, modelName), FormatTotalPrintArea(fetch)};
}

namespace ListPageOps {

constexpr int PROGRESS_PARAM_GET = 530;  // "receiving the parameters"

// The model a serial number names and the model's series.
void IdentifyBySerial(TListedData& data)
{
    data.ModelName = TMachineTypeRecord().GetNameBySerial(data.Serial, 1);
    data.SeriesCode = TPrinterInfoRecord().GetSeriesCode(data.ModelName);
}

}  // namespace ListPageOps

bool ReceiveListParamSet(const TListPageMessages& page, TServiceContext& svc, TZUFParamData& set,
                         TListTransferBox transferBox, const std::function<void()>& clear,
                         std::optional<TProcessNotice>& notice, TListedData& data)
{
    using ListPageOps::PROGRESS_PARAM_GET;
    using ListPageOps::IdentifyBySerial;
    if (ListPageBox(page, MSGBOX_SEQ_START_CONF, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    if (CheckPrinterModel(svc) == 1 || CheckPrinterSerial(svc) == 1)
        return false;
    uint16_t serialId = 0;
    uint32_t serialSize = 0;
    if (!SerialRecordOfCurrentModel(page, svc.Settings, serialId, serialSize))
        return false;
    if (page.CheckModelCode && CheckPidModelCode(svc, svc.SelectedModelCodeRecord()) == 1)
        return false;

    clear();
    notice.emplace(svc.Host(), PROCESS_DOWNLOAD);
    if (GetFirmwareVersions(svc, data.MainVersion, data.SubVersion, true) == 1)
        return false;
    int result = TR_FAILED;
    if (transferBox == TListTransferBox::Page) {
        result = svc.QuietTransfer("param.prm", PROGRESS_PARAM_GET, CJ_LAN_WORK_PARAM_GET);
    } else {
        svc.Comm.ShowTransferErrors = 1;
        result = svc.TransferFile("param.prm", PROGRESS_PARAM_GET, CJ_LAN_WORK_PARAM_GET);
    }
    if (result != TR_DONE) {
        notice->End();
        if (transferBox == TListTransferBox::Page)
            ListPageBox(page, result == TR_REFUSED && page.TransferRefused ? page.TransferRefused : MSGBOX_PACK_COMM_ERR,
                        MB_OK | MB_ICONERROR);
        return false;
    }
    if (!set.Parse(svc.SelectedModelTexts()))
        return false;
    TBytes serialBytes;
    if (GetRecordFromList(set.Records, serialId, serialSize, serialBytes) != 0) {
        ListPageBox(page, MSGBOX_SERIAL_NO_NOT_FOUND, MB_OK | MB_ICONWARNING);
        return false;
    }
    BytesToText(data.Serial, serialBytes);
    data.Serial = TextUpToNul(data.Serial);
    IdentifyBySerial(data);
    return true;
}

void TakeReportOrigin(const picsv_data_struct& report, const rdihd_data_struct* header, TListFileOrigin& origin,
                      TListedData& data, TBytes& image)
{
    origin.Account = report.header.account;
    origin.ActionTag = report.header.action_tag;
    origin.InstallVersion = report.prtinfo.inst_fw_version;
    origin.TempImage = report.tmpprm.image;
    image = report.bkupprm.image;
    if (header) {
        origin.DateText = RdiCreateTimeText(*header);
        origin.Creator = RdiCreatorLabel(header->creator);
        origin.CreatorVersion = header->tool_version;
        data.Serial = header->serial_no;
        data.MainVersion = header->main_fw_version;
        data.SubVersion = header->hcnt_fw_version;
        return;
    }
    origin.DateText = report.header.file_generate_date;
    origin.Creator = report.header.support_tool;
    origin.CreatorVersion = report.header.support_tool_version;
    data.Serial = report.prtinfo.serial_number;
    data.MainVersion = report.prtinfo.main_fw_version;
    data.SubVersion = report.prtinfo.hcnt_fw_version;
}

namespace ListPageOps {

// Reads a report or package from its bytes: the reader's result (1 read).
int ReadReportOrigin(const TBytes& bytes, TListFileOrigin& origin, TListedData& data, TBytes& image)
{
    TTolvLinkage reader;
    picsv_data_struct report;
    if (origin.Kind == TParamFileKind::Rdi) {
        rdihd_data_struct header;
        const int result = reader.ReadRdiFile(header, report, bytes);
        if (result == 1)
            TakeReportOrigin(report, &header, origin, data, image);
        return result;
    }
    const int result = origin.Kind == TParamFileKind::Pie
                           ? reader.ReadPieFile(report, bytes)
                           : reader.ReadReportText(std::string(bytes.begin(), bytes.end()), report);
    if (result == 1)
        TakeReportOrigin(report, nullptr, origin, data, image);
    return result;
}

int ReaderFailedMessage(const TListPageMessages& page, TParamFileKind kind)
{
    return kind == TParamFileKind::Csv ? page.ReaderFailed[0]
           : kind == TParamFileKind::Pie ? page.ReaderFailed[1]
                                         : page.ReaderFailed[2];
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void BoxText(const TListPageMessages& page, const std::string& text, unsigned flags)
{
    ShowMessageBox(text, GetMessageText(page.Caption), flags);
}

}  // namespace ListPageOps

bool OpenListParamSet(const TListPageMessages& page, TZUFIniFile& settings, TZUFParamData& set,
                      const std::string& path, std::string TZUFIniFile::*folder, const std::function<void()>& clear,
                      TListFileOrigin& origin, TListedData& data, TZUFParamData* tempSet)
{
    using ListPageOps::EndsWith;
    using ListPageOps::BoxText;
    using ListPageOps::ReadReportOrigin;
    using ListPageOps::ReaderFailedMessage;
    using ListPageOps::IdentifyBySerial;
    uint16_t serialId = 0;
    uint32_t serialSize = 0;
    if (!SerialRecordOfCurrentModel(page, settings, serialId, serialSize))
        return false;
    clear();
    settings.*folder = std::filesystem::path(path).parent_path().string();

    origin = TListFileOrigin{};
    origin.Account = origin.ActionTag = kTextUnsupported;
    data = TListedData{};
    // The kind by the extension, exactly as written; raw images only as ".prm".
    origin.Kind = ParamFileKindOf(path);
    if (origin.Kind == TParamFileKind::Raw && !EndsWith(path, ".prm"))
        origin.Kind = TParamFileKind::Unsupported;
    if (origin.Kind == TParamFileKind::Unsupported) {
        ListPageBox(page, MSGBOX_NOT_SUPPORT_FILE, MB_OK | MB_ICONWARNING);
        return false;
    }
    TBytes bytes;
    if (!ReadFileBytes(path, bytes)) {
        BoxText(page, FormatText("Cannot open file \"%s\".", {path}), MB_OK | MB_ICONERROR);
        return false;
    }

    if (origin.Kind != TParamFileKind::Raw) {
        TBytes image;
        const int result = ReadReportOrigin(bytes, origin, data, image);
        if (result != 1) {
            BoxText(page, FormatText(GetMessageText(ReaderFailedMessage(page, origin.Kind)), {result}),
                    MB_OK | MB_ICONERROR);
            return false;
        }
        IdentifyBySerial(data);
        bytes = std::move(image);
    }
    set.Image = std::move(bytes);
    set.ImageSize = static_cast<uint32_t>(set.Image.size());
    const TModelData& current = settings.CurrentModel;
    const TZUFParamData::TModelTexts texts{settings.CurrentModelName, current.OsMagic, current.InitMark,
                                           current.SystemName};
    if (!set.Parse(texts))
        return false;
    if (tempSet && !origin.TempImage.empty()) {
        tempSet->Image = origin.TempImage;
        tempSet->ImageSize = static_cast<uint32_t>(tempSet->Image.size());
        if (!tempSet->Parse(texts))
            return false;
    }
    if (origin.Kind == TParamFileKind::Raw) {
        const TParamFileIdentity identity = ReadRawFileIdentity(set.Records, serialId, serialSize);
        if (identity.SerialResult != 0) {
            ListPageBox(page, MSGBOX_SERIAL_NO_NOT_FOUND, MB_OK | MB_ICONWARNING);
            return false;
        }
        data.Serial = identity.Serial;
        data.MainVersion = identity.MainVersion;
        data.SubVersion = identity.SubVersion;
        data.ModelName = identity.ModelName;
        data.SeriesCode = identity.SeriesCode;
    }
    if (!ModelOffersPage(page, settings, data.ModelName))
        return false;
    if (FileModelRefused(settings.CurrentModel.ModelNumber, settings.CurrentModelName, data.ModelName)) {
        ListPageBox(page, page.FileModelDiffers, MB_OK | MB_ICONWARNING);
        return false;
    }
    data.Texts = ListDataTexts(set, data.ModelName);
    return true;
}

void FillListInfo(TListInfoTexts& info, const TListedData& data)
{
    info.Serial = FormatText("%s (%s)", {data.Serial, data.ModelName});
    info.ColorType = FormatText("%s / %s", {data.Texts.ColorType, data.Texts.InkType});
    info.TotalPrint = data.Texts.TotalPrint;
    info.FirmVer = GetFirmwareVersionText(data.SeriesCode, data.MainVersion, data.SubVersion);
    info.OpeTime = data.Texts.OpeTime;
    info.FpgaDigaVer = FormatText("%s / %s", {data.Texts.Fpga, data.Texts.Diga});
}

void FillReceivedInfo(TListInfoTexts& info, const TSystemTime& listTime)
{
    info.CreDate = FormatDateTimeText(listTime);
    info.AppVer = FormatText("%s (WYK)", {GetAppFileVersion()});
    info.ActTag = kTextUnsupported;
    info.FilePath = "-";
}

std::string OpenedDateText(const std::string& dateText)
{
    if (dateText.empty())
        return kTextUnknown;
    try {
        return FormatDateTimeText(ParseDateTimeText(dateText));
    } catch (const std::logic_error&) {
        // Not a date: the file's own text is not shown.
        return kTextUnknown;
    }
}

void FillOpenedInfo(TListInfoTexts& info, const TListFileOrigin& origin, const std::string& path)
{
    const bool report = origin.Kind != TParamFileKind::Raw;
    info.CreDate = report ? OpenedDateText(origin.DateText) : std::string(kTextUnsupported);
    info.AppVer = report ? FormatText("%s (%s)", {origin.CreatorVersion, origin.Creator})
                         : std::string(kTextUnsupported);
    info.ActTag = ActionTagRowText(origin.ActionTag, origin.InstallVersion, origin.Account);
    info.FilePath = path;
}

bool SaveListText(const TListSave& save, const std::function<bool(const std::string& path)>& write)
{
    std::error_code ec;
    const std::string initialDir = save.Folder && !save.Folder->empty() && std::filesystem::is_directory(*save.Folder, ec)
                                       ? *save.Folder
                                       : std::string();
    std::string path = save.ProposedName;
    if (!AskSaveFile(save.DialogTitle ? GetMessageText(save.DialogTitle) : std::string(save.FixedTitle), save.Filter,
                     path, initialDir, "txt", save.Format))
        return false;
    if (std::filesystem::exists(path, ec) &&
        ShowMessageBox(GetMessageText(MSGBOX_OVERWRITE_CONF), GetMessageText(save.OverwriteCaption),
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (!write(path)) {
        ShowMessageBox(GetMessageText(save.Failed), GetMessageText(save.Caption), MB_OK | MB_ICONERROR);
        return false;
    }
    if (save.Folder)
        *save.Folder = std::filesystem::path(path).parent_path().string();
    const int saved = save.SavedSecond && save.Format && *save.Format == 2 ? save.SavedSecond : save.Saved;
    ShowMessageBox(GetMessageText(saved), GetMessageText(save.Caption), MB_OK | MB_ICONINFORMATION);
    return true;
}
