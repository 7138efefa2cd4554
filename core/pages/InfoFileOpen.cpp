#include "pages/InfoFileOpen.h"

#include "common/BigEndian.h"
#include "common/FileBytes.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/ActionTag.h"
#include "listup/DateText.h"
#include "listup/RecordFetch.h"
#include "listup/ValueFormat.h"
#include "mainform/FirmwareVersionText.h"
#include "models/GuiControlRecord.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "monitor/MonitoredModelName.h"
#include "monitor/SysRptDecoder.h"
#include "pages/ParamFileOpen.h"
#include "pages/StoredInfoData.h"
#include "param/ZufParamData.h"
#include "report/ReportText.h"
#include "report/TolvLinkage.h"
#include "services/SerialChecks.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <cstdio>
#include <filesystem>

namespace InfoFileOpen {

const char* const kUnsupported = "unsupported";

// The boxes of one open, all under the page's caption; each ends the open.
class TOpenBoxes {
public:
    explicit TOpenBoxes(int captionId) : caption_(GetMessageText(captionId)) {}

    bool Stop(int id, unsigned icon) const { return Show(GetMessageText(id), icon); }
    bool StopWithCode(int id, int code, unsigned icon) const
    {
        return Show(FormatText(GetMessageText(id), {code}), icon);
    }
    bool Show(const std::string& text, unsigned icon) const
    {
        ShowMessageBox(text, caption_, MB_OK | icon);
        return false;
    }

private:
    std::string caption_;
};

// The boxes of a package open and the size its page's part must have.
struct TPackageKind {
    int Format;        // the package or its header is not sound (with the code)
    int PartNone;      // no part of the page
    int PartSize;      // the part has another size
    int ModelDiffers;  // the package belongs to another model
    int ReportBad;     // the report cannot be read (with the code)
    bool MonitoringPart;
};
const TPackageKind kMonitoringPackage = {MSGBOX_MONI_FILEOPEN_RDIFMT_NG,    MSGBOX_MONI_FILEOPEN_RDIMONI_NONE,
                                         MSGBOX_MONI_FILEOPEN_RDIMISZ_NG,   MSGBOX_MONI_FILEOPEN_FILEMDL_DIF,
                                         MSGBOX_MONI_FILEOPEN_RDIFILE_NG,   true};
const TPackageKind kPanelPackage = {MSGBOX_PNLI_FILEOPEN_RDIFMT_NG,   MSGBOX_PNLI_FILEOPEN_RDIPNLI_NONE,
                                    MSGBOX_PNLI_FILEOPEN_RDIPISZ_NG,  MSGBOX_PNLI_FILEOPEN_FILEMDL_DIF,
                                    MSGBOX_PNLI_FILEOPEN_RDIFILE_NG,  false};

bool PartSizeFits(const TPackageKind& kind, size_t size)
{
    if (kind.MonitoringPart)
        return size == kMonitoringBlockBytes;
    return size == kStoredGen1PanelBytes || size == kStoredGen2PanelBytes;
}

bool NoModelSelected(const TZUFIniFile& ini)
{
    const int number = ini.CurrentModel.ModelNumber;
    return number == kModelNumberUnknown || number == kModelNumberDisconnect;
}

bool ModelAccepted(const TZUFIniFile& ini, const std::string& modelName)
{
    return !FileModelRefused(ini.CurrentModel.ModelNumber, ini.CurrentModelName, modelName);
}

// The header of a file that begins with one: its first 64 bytes only, so that
// no field is read from the data after it. False when a field runs past them.
bool ReadFileHeader(TTolvLinkage& report, const std::vector<uint8_t>& bytes, TOpenedFileTexts& texts)
{
    if (bytes.size() < kRdiHeaderSize)
        return false;
    rdihd_data_struct header;
    if (report.ReadPartHeader(header, std::vector<uint8_t>(bytes.begin(), bytes.begin() + kRdiHeaderSize)) != 1)
        return false;
    TakeHeaderTexts(header, texts);
    return true;
}

// A package up to its report: split, the page's part present and of its
// size, the header read, the model checked and the report read.
bool OpenPackage(TTolvLinkage& report, const TZUFIniFile& ini, const std::vector<uint8_t>& bytes,
                 const TPackageKind& kind, const TOpenBoxes& boxes, std::vector<uint8_t>& part,
                 TOpenedFileTexts& texts, picsv_data_struct& pie)
{
    std::vector<uint8_t> header, reportPart, panel, event, monitoring;
    const int split = report.SplitRdiPackage(header, reportPart, panel, event, monitoring, bytes);
    if (split != 1)
        return boxes.StopWithCode(kind.Format, split, MB_ICONERROR);
    part = kind.MonitoringPart ? std::move(monitoring) : std::move(panel);
    if (part.empty())
        return boxes.Stop(kind.PartNone, MB_ICONWARNING);
    if (!PartSizeFits(kind, part.size()))
        return boxes.Stop(kind.PartSize, MB_ICONERROR);
    rdihd_data_struct head;
    const int read = report.ReadPartHeader(head, header);
    if (read != 1)
        return boxes.StopWithCode(kind.Format, read, MB_ICONERROR);
    TakeHeaderTexts(head, texts);
    if (!ModelAccepted(ini, texts.ModelName))
        return boxes.Stop(kind.ModelDiffers, MB_ICONWARNING);
    const int pieResult = report.ReadPieFile(pie, std::move(reportPart));
    if (pieResult != 1)
        return boxes.StopWithCode(kind.ReportBad, pieResult, MB_ICONERROR);
    TakeReportTexts(pie, texts);
    texts.HasReport = true;
    return true;
}

// The report's parameter image becomes parameter set 2; false after the
// parser's own box.
bool ParsePackageParams(TInfoOpenHost& host, const picsv_data_struct& pie, TOpenedFileTexts& texts)
{
    TZUFParamData& set = host.WorkParamSet();
    set.Image = pie.bkupprm.image;
    if (!set.Parse())
        return false;
    TakeRecordTexts(set.Records, texts);
    return true;
}

// The folder goes to the page's setting, then the file is read whole.
bool ReadOpenedFile(TZUFIniFile& ini, std::string TZUFIniFile::*folder, const std::string& path,
                    const TOpenBoxes& boxes, std::vector<uint8_t>& bytes)
{
    ini.*folder = std::filesystem::path(path).parent_path().string();
    if (ReadFileBytes(path, bytes))
        return true;
    return boxes.Show(FormatText(kFileReadError, {path}), MB_ICONERROR);
}

std::string PayloadDateText(const TMonitoringPayload& p)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d/%02d/%02d %02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute);
    return text;
}

}  // namespace InfoFileOpen

std::string FileExtensionOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

void TakeHeaderTexts(const rdihd_data_struct& header, TOpenedFileTexts& texts)
{
    texts.HasHeader = true;
    texts.CreationDate = RdiCreateTimeText(header);
    texts.CreatorName = RdiCreatorLabel(header.creator);
    texts.CreatorVersion = header.tool_version;
    texts.Serial = header.serial_no;
    texts.ModelName = TMachineTypeRecord().GetNameBySerial(header.serial_no, 1);
    texts.SeriesCode = TPrinterInfoRecord().GetSeriesCode(texts.ModelName);
    texts.MainVersion = header.main_fw_version;
    texts.SubVersion = header.hcnt_fw_version;
}

void TakeReportTexts(const picsv_data_struct& report, TOpenedFileTexts& texts)
{
    texts.Account = report.header.account;
    texts.ActionTag = report.header.action_tag;
    texts.InstVersion = report.prtinfo.inst_fw_version;
}

void TakeRecordTexts(const TParamRecordList& records, TOpenedFileTexts& texts)
{
    const TRecordFetch fetch = RecordFetchOf(records);
    texts.OpeTime = FormatOperatingTime(fetch);
    texts.Fpga = FormatFpgaVersion(fetch);
    texts.Diga = FormatDigaVersion(fetch);
    texts.InkColour = FormatColorType(fetch, texts.ModelName);
    texts.InkType = FormatInkType(fetch, texts.ModelName);
    texts.TotalPrint = FormatTotalPrintArea(fetch);
}

bool InfoTabOffered(const TZUFIniFile& ini, const std::string& modelName, int tabFlag)
{
    if (modelName.empty() || modelName == "-" || tabFlag < 0 || tabFlag > kTabEntries)
        return false;
    const TModelData* model = ini.FindModel(modelName);
    if (!model || model->ModelNumber < 0 || model->ModelNumber > UINT8_MAX)
        return false;
    TTabFlags flags{};
    if (TGuiControlRecord().GetTabFlags(static_cast<uint8_t>(model->ModelNumber), flags) != 0)
        return false;
    return flags[static_cast<size_t>(tabFlag)] == 1;
}

uint32_t MachineTypeValueOf(const TParamRecordList& records)
{
    std::vector<uint8_t> value;
    if (GetParamRecord(kMachineTypeRecordId, 4, value, records) != 0)
        return 0;
    return ReadBe32(value.data());
}

bool UsesMachineTypeValue(const std::string& modelName)
{
    return modelName == "KX-7529" || modelName == "KX-7529D";
}

TInfoPanelRows OpenedInfoRows(const TOpenedFileTexts& t, const std::string& path)
{
    TInfoPanelRows rows;
    rows.CreDate = FormatDateTimeText(ParseDateTimeText(t.CreationDate));
    if (t.HasHeader) {
        // The header's texts are 8-bit printer texts; the rows are UTF-8.
        rows.AppVer = FormatText("%s (%s)", {PrinterTextToUtf8(t.CreatorVersion), t.CreatorName});
        rows.Serial = FormatText("%s (%s)", {PrinterTextToUtf8(t.Serial), t.ModelName});
        rows.FirmVer =
            GetFirmwareVersionText(t.SeriesCode, PrinterTextToUtf8(t.MainVersion), PrinterTextToUtf8(t.SubVersion));
    } else {
        rows.AppVer = InfoFileOpen::kUnsupported;
        rows.Serial = FormatText("%s (%s)", {InfoFileOpen::kUnsupported, InfoFileOpen::kUnsupported});
        rows.FirmVer = InfoFileOpen::kUnsupported;
    }
    if (t.HasReport) {
        rows.ColorType = FormatText("%s / %s", {t.InkColour, t.InkType});
        rows.TotalPrint = t.TotalPrint;
        rows.OpeTime = t.OpeTime;
        rows.ActTag = ActionTagRowText(t.ActionTag, t.InstVersion, t.Account);
        rows.FpgaDigaVer = FormatText("%s / %s", {t.Fpga, t.Diga});
    } else {
        rows.ColorType = FormatText("%s / %s", {InfoFileOpen::kUnsupported, InfoFileOpen::kUnsupported});
        rows.TotalPrint = InfoFileOpen::kUnsupported;
        rows.OpeTime = InfoFileOpen::kUnsupported;
        rows.ActTag = InfoFileOpen::kUnsupported;
        rows.FpgaDigaVer = FormatText("%s / %s", {InfoFileOpen::kUnsupported, InfoFileOpen::kUnsupported});
    }
    rows.FilePath = path;
    return rows;
}

bool OpenMonitoringFile(TMonitoringOpenHost& host, TTolvLinkage& report, const std::string& path,
                        TInfoPanelRows& rows)
{
    std::vector<uint8_t> bytes;
    if (!InfoFileOpen::ReadOpenedFile(host.IniFile(), &TZUFIniFile::MNFilePath, path,
                                      InfoFileOpen::TOpenBoxes(MAIN_TAB_MONI_INFO_CAP), bytes))
        return false;
    return OpenMonitoringBytes(host, report, path, bytes, rows);
}

bool OpenMonitoringBytes(TMonitoringOpenHost& host, TTolvLinkage& report, const std::string& path,
                         const std::vector<uint8_t>& bytes, TInfoPanelRows& rows)
{
    const InfoFileOpen::TOpenBoxes boxes(MAIN_TAB_MONI_INFO_CAP);
    const TZUFIniFile& ini = host.IniFile();
    const std::string ext = FileExtensionOf(path);
    TOpenedFileTexts texts;
    std::vector<uint8_t> block;
    if (ext == ".mnt") {
        if (InfoFileOpen::NoModelSelected(ini))
            return boxes.Stop(MSGBOX_MONI_FILEOPEN_MNTMDL_UKWN, MB_ICONWARNING);
        if (bytes.size() != kMonitoringBlockBytes)
            return boxes.Stop(MSGBOX_MONI_FILEOPEN_MNTSZ_NG, MB_ICONERROR);
        block = bytes;
        texts.ModelName = ini.CurrentModelName;
        if (UsesMachineTypeValue(texts.ModelName))
            host.SetMachineTypeValue(0);
    } else if (ext == ".msr") {
        if (bytes.size() != kMsrFileBytes)
            return boxes.Stop(MSGBOX_MONI_FILEOPEN_MSRSZ_NG, MB_ICONERROR);
        if (report.CheckPartImage(bytes) != 1 || !InfoFileOpen::ReadFileHeader(report, bytes, texts))
            return boxes.Stop(MSGBOX_MONI_FILEOPEN_MSRFMT_NG, MB_ICONERROR);
        if (!InfoFileOpen::ModelAccepted(ini, texts.ModelName))
            return boxes.Stop(MSGBOX_MONI_FILEOPEN_MSRMDL_DIF, MB_ICONWARNING);
        host.SetPrinterSerial(texts.Serial);
        host.SetMonitoringMenu(texts.ModelName, static_cast<int>(texts.SeriesCode));
        block.assign(bytes.begin() + kRdiHeaderSize, bytes.end());
        if (UsesMachineTypeValue(texts.ModelName))
            host.SetMachineTypeValue(0);
    } else if (ext == ".rdi") {
        picsv_data_struct pie;
        if (!InfoFileOpen::OpenPackage(report, ini, bytes, InfoFileOpen::kMonitoringPackage, boxes, block, texts, pie))
            return false;
        host.SetPrinterSerial(texts.Serial);
        if (!InfoFileOpen::ParsePackageParams(host, pie, texts))
            return false;
        if (UsesMachineTypeValue(texts.ModelName))
            host.SetMachineTypeValue(MachineTypeValueOf(host.WorkParamSet().Records));
        host.SetMonitoringMenu(texts.ModelName, static_cast<int>(texts.SeriesCode));
    } else {
        return boxes.Stop(MSGBOX_NOT_SUPPORT_FILE, MB_ICONWARNING);
    }

    TMonitoringPayload payload;
    if (UnwrapMonitoringBlock(block, payload) != STORED_OK)
        return boxes.Stop(MSGBOX_MONI_FILEOPEN_MONIFMT_NG, MB_ICONWARNING);
    if (texts.HasHeader && !InfoTabOffered(ini, texts.ModelName, TAB_MONITORING_INFO))
        return boxes.Stop(MSGBOX_UNSUPPORT_MACHINE_MONINFO, MB_ICONWARNING);
    if (!texts.HasHeader)
        texts.CreationDate = InfoFileOpen::PayloadDateText(payload);
    DecodeSysRpt(host.MonitoringRecord(), payload.Report);
    host.SetMonitorModelName(MonitoredModelName(ini.CurrentModel.ModelNumber, ini.CurrentModelName, texts.ModelName));
    rows = OpenedInfoRows(texts, path);
    return true;
}

bool OpenPanelFile(TInfoOpenHost& host, TTolvLinkage& report, const std::string& path, TInfoPanelRows& rows,
                   std::vector<uint8_t>& frame)
{
    std::vector<uint8_t> bytes;
    if (!InfoFileOpen::ReadOpenedFile(host.IniFile(), &TZUFIniFile::PNFilePath, path,
                                      InfoFileOpen::TOpenBoxes(MAIN_TAB_PANEL_INFO_CAP), bytes))
        return false;
    return OpenPanelBytes(host, report, path, bytes, rows, frame);
}

bool OpenPanelBytes(TInfoOpenHost& host, TTolvLinkage& report, const std::string& path,
                    const std::vector<uint8_t>& bytes, TInfoPanelRows& rows, std::vector<uint8_t>& frame)
{
    const InfoFileOpen::TOpenBoxes boxes(MAIN_TAB_PANEL_INFO_CAP);
    const TZUFIniFile& ini = host.IniFile();
    const std::string ext = FileExtensionOf(path);
    TOpenedFileTexts texts;
    std::vector<uint8_t> stored;
    if (ext == ".pnl") {
        if (bytes.size() != kPnlGen1FileBytes && bytes.size() != kPnlGen2FileBytes)
            return boxes.Stop(MSGBOX_PNLI_FILEOPEN_PNLSZ_NG, MB_ICONERROR);
        if (report.CheckPartImage(bytes) != 1 || !InfoFileOpen::ReadFileHeader(report, bytes, texts))
            return boxes.Stop(MSGBOX_PNLI_FILEOPEN_PNLFMT_NG, MB_ICONERROR);
        if (!InfoFileOpen::ModelAccepted(ini, texts.ModelName))
            return boxes.Stop(MSGBOX_PNLI_FILEOPEN_PNLMDL_DIF, MB_ICONWARNING);
        stored.assign(bytes.begin() + kRdiHeaderSize, bytes.end());
    } else if (ext == ".rdi") {
        picsv_data_struct pie;
        if (!InfoFileOpen::OpenPackage(report, ini, bytes, InfoFileOpen::kPanelPackage, boxes, stored, texts, pie)
            || !InfoFileOpen::ParsePackageParams(host, pie, texts))
            return false;
    } else {
        return boxes.Stop(MSGBOX_NOT_SUPPORT_FILE, MB_ICONWARNING);
    }

    std::vector<uint8_t> restored;
    if (UnwrapStoredPanelData(stored, restored) != STORED_OK)
        return boxes.Stop(MSGBOX_PNLI_FILEOPEN_PNLIFMT_NG, MB_ICONWARNING);
    if (!InfoTabOffered(ini, texts.ModelName, TAB_PANEL_INFO))
        return boxes.Stop(MSGBOX_UNSUPPORT_MACHINE_PNLINFO, MB_ICONWARNING);
    rows = OpenedInfoRows(texts, path);
    frame = std::move(restored);
    return true;
}
