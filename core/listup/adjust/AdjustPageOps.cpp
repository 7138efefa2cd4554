#include "listup/adjust/AdjustPageOps.h"

#include "common/FileBytes.h"
#include "common/AtomicFile.h"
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
#include "pages/ParamFileOpen.h"
#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceContext.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "transport/CommJob.h"
#include "ui/UserPrompt.h"

#include <filesystem>

const TAdjustInfoRow kAdjustInfoRows[10] = {
    {"ActTag", "WYK Action Tag", &TAdjustInfoTexts::ActTag},
    {"AppVer", "Application Ver.", &TAdjustInfoTexts::AppVer},
    {"CreDate", "Creation Date", &TAdjustInfoTexts::CreDate},
    {"FilePath", "File Path", &TAdjustInfoTexts::FilePath},
    {"FpgaDigaVer", "FPGA / DIGA Ver.", &TAdjustInfoTexts::FpgaDigaVer},
    {"FirmVer", "Firmware Ver.", &TAdjustInfoTexts::FirmVer},
    {"OpeTime", "Operation Time", &TAdjustInfoTexts::OpeTime},
    {"Serial", "Serial No.", &TAdjustInfoTexts::Serial},
    {"ColorType", "Ink Color / Type", &TAdjustInfoTexts::ColorType},
    {"TotalPrint", "Total Print Area", &TAdjustInfoTexts::TotalPrint},
};

const char* AdjustDateTitle(bool receivedMode)
{
    return receivedMode ? "Receive Date" : "Creation Date";
}

namespace {

constexpr int PROGRESS_PARAM_GET = 530;  // "receiving the parameters"
const char* const kActionTagUnsupported = kTextUnsupported;
constexpr int TAB_ADJUST_PARAM = 6;  // the tab flag of this page: offered when 1

int Box(int messageId, unsigned flags)
{
    return ShowMessageBox(GetMessageText(messageId), GetMessageText(MAIN_TAB_ADJST_PRM_CAP), flags);
}

void BoxText(const std::string& text, unsigned flags)
{
    ShowMessageBox(text, GetMessageText(MAIN_TAB_ADJST_PRM_CAP), flags);
}

// Ends the processing notice on every path.
class TProcessNotice {
public:
    TProcessNotice(TServiceHost& host, int kind) : host_(host) { host_.BeginProcess(kind); }
    ~TProcessNotice() { End(); }
    TProcessNotice(const TProcessNotice&) = delete;
    TProcessNotice& operator=(const TProcessNotice&) = delete;
    void End()
    {
        if (open_)
            host_.EndProcess();
        open_ = false;
    }

private:
    TServiceHost& host_;
    bool open_ = true;
};

// The serial-number record of the current model: false after message 1307.
bool SerialRecordOfCurrentModel(const TZUFIniFile& settings, uint16_t& id, uint32_t& size)
{
    id = static_cast<uint16_t>(ModelNumberText(settings.CurrentModel.SerialRecordId));
    size = ModelNumberText(settings.CurrentModel.SerialRecordSize);
    if (id != 0 && size != 0)
        return true;
    Box(MSGBOX_MACHINE_TYPE_LOST, MB_OK | MB_ICONWARNING);
    return false;
}

// The model the data's serial names must offer this page: false after message 1309.
// The model map is only looked up, never added to.
bool ModelOffersPage(const TZUFIniFile& settings, const std::string& modelName)
{
    const TModelData* model = modelName.empty() || modelName == "-" ? nullptr : settings.FindModel(modelName);
    TTabFlags flags{};
    if (!model || model->ModelNumber < 0 || model->ModelNumber > 255 ||
        TGuiControlRecord().GetTabFlags(static_cast<uint8_t>(model->ModelNumber), flags) != 0 ||
        flags[TAB_ADJUST_PARAM] != 1) {
        Box(MSGBOX_UNSUPPORT_MACHINE_PRM, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

struct TDataTexts {
    std::string OpeTime, Fpga, Diga, ColorType, InkType, TotalPrint;
};

TDataTexts DataTexts(const TParamRecordList& records, const std::string& modelName)
{
    const TRecordFetch fetch = RecordFetchOf(records);
    return {FormatOperatingTime(fetch), FormatFpgaVersion(fetch), FormatDigaVersion(fetch),
            FormatColorType(fetch, modelName), FormatInkType(fetch, modelName), FormatTotalPrintArea(fetch)};
}

// The rows both receive and open fill alike.
void FillCommonInfo(TAdjustParamCore& page, const TDataTexts& texts, const std::string& serial,
                    const std::string& modelName, unsigned seriesCode, const std::string& mainVersion,
                    const std::string& subVersion)
{
    TAdjustInfoTexts& info = page.Info;
    info.Serial = FormatText("%s (%s)", {serial, modelName});
    page.SerialNumber = serial;
    info.ColorType = FormatText("%s / %s", {texts.ColorType, texts.InkType});
    info.TotalPrint = texts.TotalPrint;
    info.FirmVer = GetFirmwareVersionText(seriesCode, mainVersion, subVersion);
    info.OpeTime = texts.OpeTime;
    info.FpgaDigaVer = FormatText("%s / %s", {texts.Fpga, texts.Diga});
}

}  // namespace

void AdjustClear(TAdjustParamCore& page, bool receivedMode)
{
    page.ReceivedMode = receivedMode;
    page.Info = TAdjustInfoTexts{};
    page.Memo.Clear();
    page.Listed = false;
    page.SerialNumber.clear();
}

void AdjustRecv(TAdjustParamCore& page, TServiceContext& svc)
{
    if (Box(MSGBOX_SEQ_START_CONF, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (CheckPrinterModel(svc) == 1 || CheckPrinterSerial(svc) == 1)
        return;
    uint16_t serialId = 0;
    uint32_t serialSize = 0;
    if (!SerialRecordOfCurrentModel(page.Settings(), serialId, serialSize))
        return;
    if (CheckPidModelCode(svc, svc.SelectedModelCodeRecord()) == 1)
        return;

    AdjustClear(page, true);
    TProcessNotice notice(svc.Host(), PROCESS_DOWNLOAD);
    std::string mainVersion, subVersion;
    if (GetFirmwareVersions(svc, mainVersion, subVersion, true) == 1)
        return;
    if (svc.QuietTransfer("param.prm", PROGRESS_PARAM_GET, CJ_LAN_WORK_PARAM_GET) != TR_DONE) {
        notice.End();
        Box(MSGBOX_PACK_COMM_ERR, MB_OK | MB_ICONERROR);
        return;
    }
    TZUFParamData& set = page.ParamSet2();
    if (!set.Parse(svc.SelectedModelTexts()))
        return;
    TBytes serialBytes;
    if (GetRecordFromList(set.Records, serialId, serialSize, serialBytes) != 0) {
        Box(MSGBOX_SERIAL_NO_NOT_FOUND, MB_OK | MB_ICONWARNING);
        return;
    }
    std::string serial;
    BytesToText(serial, serialBytes);
    serial = TextUpToNul(serial);
    const std::string modelName = TMachineTypeRecord().GetNameBySerial(serial, 1);
    page.ModelName = modelName;
    const uint16_t seriesCode = TPrinterInfoRecord().GetSeriesCode(modelName);
    if (!ModelOffersPage(page.Settings(), modelName))
        return;
    const TDataTexts texts = DataTexts(set.Records, modelName);

    if (!page.ListUp(page, seriesCode, ADJUST_MODE_RECEIVED))
        return;
    page.ListTime = page.Clock();
    TAdjustInfoTexts& info = page.Info;
    info.CreDate = FormatDateTimeText(page.ListTime);
    info.AppVer = FormatText("%s (WYK)", {GetAppFileVersion()});
    FillCommonInfo(page, texts, serial, modelName, seriesCode, mainVersion, subVersion);
    info.ActTag = kActionTagUnsupported;
    info.FilePath = "-";
    page.Listed = true;
    notice.End();
    Box(MSGBOX_AJST_PARAM_DL_FIN, MB_OK | MB_ICONINFORMATION);
}

namespace {

// What a report or package tells about its data.
struct TFileOrigin {
    std::string DateText, Creator, CreatorVersion, Serial, MainVersion, SubVersion;
    std::string Account, ActionTag = kActionTagUnsupported, InstallVersion;
    TBytes Image;
};

void TakeReportTexts(const picsv_data_struct& report, TFileOrigin& origin)
{
    origin.Account = report.header.account;
    origin.ActionTag = report.header.action_tag;
    origin.InstallVersion = report.prtinfo.inst_fw_version;
    origin.Image = report.bkupprm.image;
}

// Reads a report or package from its bytes: the reader's result (1 read).
int ReadReportOrigin(TParamFileKind kind, const TBytes& bytes, TFileOrigin& origin)
{
    TTolvLinkage reader;
    picsv_data_struct report;
    if (kind == TParamFileKind::Rdi) {
        rdihd_data_struct header;
        const int result = reader.ReadRdiFile(header, report, bytes);
        if (result != 1)
            return result;
        TakeReportTexts(report, origin);
        origin.DateText = RdiCreateTimeText(header);
        origin.Creator = RdiCreatorLabel(header.creator);
        origin.CreatorVersion = header.tool_version;
        origin.Serial = header.serial_no;
        origin.MainVersion = header.main_fw_version;
        origin.SubVersion = header.hcnt_fw_version;
        return 1;
    }
    const int result = kind == TParamFileKind::Pie ? reader.ReadPieFile(report, bytes)
                                                   : reader.ReadReportText(std::string(bytes.begin(), bytes.end()), report);
    if (result != 1)
        return result;
    TakeReportTexts(report, origin);
    origin.DateText = report.header.file_generate_date;
    origin.Creator = report.header.support_tool;
    origin.CreatorVersion = report.header.support_tool_version;
    origin.Serial = report.prtinfo.serial_number;
    origin.MainVersion = report.prtinfo.main_fw_version;
    origin.SubVersion = report.prtinfo.hcnt_fw_version;
    return 1;
}

int ReportErrorMessage(TParamFileKind kind)
{
    return kind == TParamFileKind::Csv   ? MSGBOX_AJST_FILEOPEN_CSVFILE_NG
           : kind == TParamFileKind::Pie ? MSGBOX_AJST_FILEOPEN_PIEFILE_NG
                                         : MSGBOX_AJST_FILEOPEN_RDIFILE_NG;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void AdjustOpen(TAdjustParamCore& page, const std::string& path)
{
    TZUFIniFile& settings = page.Settings();
    uint16_t serialId = 0;
    uint32_t serialSize = 0;
    if (!SerialRecordOfCurrentModel(settings, serialId, serialSize))
        return;
    AdjustClear(page, false);
    settings.AjpbOpenDirPath = std::filesystem::path(path).parent_path().string();

    // The kind by the extension, exactly as written; raw images only as ".prm".
    TParamFileKind kind = ParamFileKindOf(path);
    if (kind == TParamFileKind::Raw && !EndsWith(path, ".prm"))
        kind = TParamFileKind::Unsupported;
    if (kind == TParamFileKind::Unsupported) {
        Box(MSGBOX_NOT_SUPPORT_FILE, MB_OK | MB_ICONWARNING);
        return;
    }
    TBytes bytes;
    if (!ReadFileBytes(path, bytes)) {
        BoxText(FormatText("Cannot open file \"%s\".", {path}), MB_OK | MB_ICONERROR);
        return;
    }

    TFileOrigin origin;
    std::string modelName;
    uint16_t seriesCode = 0;
    if (kind != TParamFileKind::Raw) {
        const int result = ReadReportOrigin(kind, bytes, origin);
        if (result != 1) {
            BoxText(FormatText(GetMessageText(ReportErrorMessage(kind)), {result}), MB_OK | MB_ICONERROR);
            return;
        }
        modelName = TMachineTypeRecord().GetNameBySerial(origin.Serial, 1);
        seriesCode = TPrinterInfoRecord().GetSeriesCode(modelName);
        bytes = std::move(origin.Image);
    }
    TZUFParamData& set = page.ParamSet2();
    set.Image = std::move(bytes);
    set.ImageSize = static_cast<uint32_t>(set.Image.size());
    const TModelData& current = settings.CurrentModel;
    if (!set.Parse({settings.CurrentModelName, current.OsMagic, current.InitMark, current.SystemName}))
        return;
    if (kind == TParamFileKind::Raw) {
        const TParamFileIdentity identity = ReadRawFileIdentity(set.Records, serialId, serialSize);
        if (identity.SerialResult != 0) {
            Box(MSGBOX_SERIAL_NO_NOT_FOUND, MB_OK | MB_ICONWARNING);
            return;
        }
        origin.Serial = identity.Serial;
        origin.MainVersion = identity.MainVersion;
        origin.SubVersion = identity.SubVersion;
        modelName = identity.ModelName;
        seriesCode = identity.SeriesCode;
    }
    if (!ModelOffersPage(settings, modelName))
        return;
    if (FileModelRefused(settings.CurrentModel.ModelNumber, settings.CurrentModelName, modelName)) {
        Box(MSGBOX_AJST_FILEOPEN_FILEMDL_DIF, MB_OK | MB_ICONWARNING);
        return;
    }
    const TDataTexts texts = DataTexts(set.Records, modelName);
    page.ModelName = modelName;
    if (!page.ListUp(page, seriesCode, ADJUST_MODE_OPENED))
        return;

    TAdjustInfoTexts& info = page.Info;
    const bool report = kind != TParamFileKind::Raw;
    info.CreDate = !report                    ? std::string(kTextUnsupported)
                   : origin.DateText.empty() ? std::string(kTextUnknown)
                                             : FormatDateTimeText(ParseDateTimeText(origin.DateText));
    info.AppVer = report ? FormatText("%s (%s)", {origin.CreatorVersion, origin.Creator})
                         : std::string(kTextUnsupported);
    FillCommonInfo(page, texts, origin.Serial, modelName, seriesCode, origin.MainVersion, origin.SubVersion);
    info.ActTag = ActionTagRowText(origin.ActionTag, origin.InstallVersion, origin.Account);
    info.FilePath = path;
    page.Listed = true;
    Box(MSGBOX_LIST_UP_FIN, MB_OK | MB_ICONINFORMATION);
}

std::string AdjustSaveName(const std::string& serial, const TSystemTime& t)
{
    return "ADJ_" + MakeSafeName(serial) + "_" +
           FormatText("%d%02d%02d-%02d%02d", {int{t.year}, int{t.month}, int{t.day}, int{t.hour}, int{t.minute}}) +
           ".txt";
}

std::string AdjustSaveText(const TAdjustParamCore& page)
{
    std::string text = "\xEF\xBB\xBF";
    const auto line = [&text](const std::string& l) { text += l + "\r\n"; };
    line("*********************");
    line("* Adjust Parameters *");
    line("*********************");
    line("");
    line("<Information>");
    const auto row = [&](const std::string& name) {
        for (const TAdjustInfoRow& r : kAdjustInfoRows)
            if (name == r.Name)
                line(FormatText("%-18s: %s", {name == "CreDate" ? AdjustDateTitle(page.ReceivedMode) : r.Title,
                                              page.Info.*r.Value}));
    };
    if (!page.ReceivedMode)
        row("FilePath");
    for (const char* name :
         {"CreDate", "AppVer", "ActTag", "Serial", "FpgaDigaVer", "FirmVer", "ColorType", "TotalPrint", "OpeTime"})
        row(name);
    line("");
    line("<Param List>");
    for (const std::string& l : page.Memo.Lines())
        line(l);
    return text;
}

bool AdjustSave(TAdjustParamCore& page)
{
    page.ListTime = page.Clock();
    TZUFIniFile& settings = page.Settings();
    std::error_code ec;
    const std::string initialDir =
        !settings.ASPass.empty() && std::filesystem::is_directory(settings.ASPass, ec) ? settings.ASPass : std::string();
    std::string path = AdjustSaveName(page.SerialNumber, page.ListTime);
    if (!AskSaveFile(GetMessageText(DLOG_TTL_ADJST_SAVE), "Adjust param list text file(*.txt)|*.txt", path, initialDir,
                     "txt"))
        return false;
    if (std::filesystem::exists(path, ec) &&
        Box(MSGBOX_OVERWRITE_CONF, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (WriteFileAtomic(path, AdjustSaveText(page)) != TWriteResult::Written) {
        Box(MSGBOX_LIST_SAVE_NG, MB_OK | MB_ICONERROR);
        return false;
    }
    settings.ASPass = std::filesystem::path(path).parent_path().string();
    Box(MSGBOX_ADPM_SAVE_FIN, MB_OK | MB_ICONINFORMATION);
    return true;
}
