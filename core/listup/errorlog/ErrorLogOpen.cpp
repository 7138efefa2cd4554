/*
 * Opens a file for the error history: finds its kind from the extension, gets the raw log out of
 * it, checks the log and its model, and only then hands the image on in target.History. A bare log
 * file is the log itself; a report or package goes through TTolvLinkage and also supplies the
 * listing info, the serial and the parameter set. Both paths meet again at the size check, where
 * the log is a four-byte module ID followed by the image that CheckErrorLogHeader reads.
 */
#include "listup/errorlog/ErrorLogOpen.h"

#include "common/BigEndian.h"
#include "common/PcHelpers.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/FixedTexts.h"
#include "listup/errorlog/ErrorLogListUp.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "pages/ParamFileOpen.h"
#include "param/ZufParamData.h"
#include "report/TolvLinkage.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <filesystem>
#include <utility>

namespace ErrorLogOpen {

struct TKindRow {
    const char* Extension;
    TErrorLogFileKind Kind;
    TParamFileKind ReportKind;  // how the report readers name it
    int ReaderFailed;           // the box when the reader refuses it
};
// The bare log goes through no report reader, so its ReaderFailed of 0 is never shown.
const TKindRow kKinds[] = {
    {".hst", TErrorLogFileKind::ErrorLog, TParamFileKind::Raw, 0},
    {".csv", TErrorLogFileKind::Csv, TParamFileKind::Csv, MSGBOX_ERLG_FILEOPEN_CSVFILE_NG},
    {".pie", TErrorLogFileKind::Pie, TParamFileKind::Pie, MSGBOX_ERLG_FILEOPEN_PIEFILE_NG},
    {".rdi", TErrorLogFileKind::Rdi, TParamFileKind::Rdi, MSGBOX_ERLG_FILEOPEN_RDIFILE_NG},
};

// Returns null for a kind without a row, which is Unsupported; OpenErrorLogFile turns that kind
// away before it dereferences the result.
const TKindRow* KindRowOf(TErrorLogFileKind kind)
{
    for (const TKindRow& row : kKinds)
        if (row.Kind == kind)
            return &row;
    return nullptr;
}

// Models shown with their twin's name, or as their series.
const std::pair<const char*, const char*> kDisplayNames[] = {
    {"KX-7529", "KX-7529 / 7529D"},     {"KX-5812", "KX-5812 / 5812J"}, {"KX-7533BQ", "KX-7533BQ / 8533BQ"},
    {"KX-4731R", "KX-4731R / 4731RC"},  {"OQ-8368ZR", "OQ Series"},     {"CZ-8319CG", "CZ Series"},
    {"GV-787R", "GV-787R / 786R"},
};

// The module ID and the error-log header.
constexpr size_t kShortestLog = 8;

// Reads a report or package whole: the reader's result (1 read).
int ReadErrorLogReport(TErrorLogFileKind kind, const std::string& path, const std::vector<uint8_t>& bytes,
                       picsv_data_struct& report, rdihd_data_struct& header)
{
    TTolvLinkage reader;
    switch (kind) {
    case TErrorLogFileKind::Csv: return reader.ReadReport(path, report);
    case TErrorLogFileKind::Pie: return reader.ReadPieFile(report, bytes);
    default: return reader.ReadRdiFile(header, report, bytes);
    }
}

}  // namespace ErrorLogOpen

TErrorLogFileKind ErrorLogFileKindOf(const std::string& path)
{
    // Takes the text from the last dot on and compares it exactly: "a.b.pie" gives ".pie", while
    // ".PIE" or a path with no dot is Unsupported.
    const size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot);
    for (const ErrorLogOpen::TKindRow& row : ErrorLogOpen::kKinds)
        if (extension == row.Extension)
            return row.Kind;
    return TErrorLogFileKind::Unsupported;
}

// A name without an entry comes back unchanged. The result is for showing; OpenErrorLogFile passes
// the plain name to the model check.
std::string ErrorLogDisplayName(const std::string& modelName)
{
    for (const auto& [name, shown] : ErrorLogOpen::kDisplayNames)
        if (modelName == name)
            return shown;
    return modelName;
}

bool ErrorLogModelRefused(int selectedModelNumber, const std::string& selectedModelName, TErrorLogFileKind kind,
                          uint32_t moduleId, const std::string& fileModelName)
{
    if (kind != TErrorLogFileKind::ErrorLog)
        return FileModelRefused(selectedModelNumber, selectedModelName, fileModelName);
    // With no known model selected there is nothing to compare a bare log with, so it is accepted.
    if (selectedModelNumber == kModelNumberUnknown || selectedModelNumber == kModelNumberDisconnect)
        return false;
    // Only the bits of the file's ID inside kModuleIdMask are compared, so IDs that differ in the
    // other bits count as the same model.
    return (moduleId & kModuleIdMask) != TMachineTypeRecord().GetModuleIdByName(selectedModelName);
}

TListInfoTexts ErrorLogFileInfo(const std::string& modelName, const std::string& path)
{
    const std::string none = kTextUnsupported;
    TListInfoTexts info;
    // These fields are not filled from a bare log, so each shows the unsupported text; the model
    // name still appears, in brackets after the serial.
    info.CreDate = info.AppVer = info.TotalPrint = info.FirmVer = info.OpeTime = info.ActTag = none;
    info.Serial = FormatText("%s (%s)", {none, ErrorLogDisplayName(modelName)});
    info.ColorType = info.FpgaDigaVer = FormatText("%s / %s", {none, none});
    info.FilePath = path;
    return info;
}

bool OpenErrorLogFile(const std::string& path, const std::string& caption, TErrorLogOpenTarget target,
                      TErrorLogOpened& opened)
{
    using ErrorLogOpen::TKindRow;
    using ErrorLogOpen::KindRowOf;
    using ErrorLogOpen::ReadErrorLogReport;
    using ErrorLogOpen::kShortestLog;
    const auto box = [&caption](const std::string& text, unsigned flags) { ShowMessageBox(text, caption, flags); };
    TZUFIniFile& settings = target.Settings;
    settings.ErlbOpenDirPath = std::filesystem::path(path).parent_path().string();

    const TErrorLogFileKind kind = ErrorLogFileKindOf(path);
    if (kind == TErrorLogFileKind::Unsupported) {
        box(GetMessageText(MSGBOX_NOT_SUPPORT_FILE), MB_OK | MB_ICONWARNING);
        return false;
    }
    // The plain report is read by its path; the others whole, first.
    std::vector<uint8_t> bytes;
    if (kind != TErrorLogFileKind::Csv && !ReadFileOrWarn(path, bytes, caption))
        return false;

    std::vector<uint8_t> log;
    std::string modelName;
    if (kind == TErrorLogFileKind::ErrorLog) {
        log = std::move(bytes);
    } else {
        const TKindRow& row = *KindRowOf(kind);
        picsv_data_struct report;
        rdihd_data_struct header;
        const int result = ReadErrorLogReport(kind, path, bytes, report, header);
        // Only 1 means the file was read; another result goes into the box text as a number.
        if (result != 1) {
            box(FormatText(GetMessageText(row.ReaderFailed), {result}), MB_OK | MB_ICONERROR);
            return false;
        }
        TListFileOrigin origin;
        origin.Kind = row.ReportKind;
        TListedData data;
        std::vector<uint8_t> image;
        TakeReportOrigin(report, kind == TErrorLogFileKind::Rdi ? &header : nullptr, origin, data, image);
        // The order matters: the serial gives the model name, and the model name gives the series
        // code.
        data.ModelName = TMachineTypeRecord().GetNameBySerial(data.Serial, 1);
        data.SeriesCode = TPrinterInfoRecord().GetSeriesCode(data.ModelName);

        TZUFParamData& set = target.ParamSet;
        set.Image = std::move(image);
        // Taken from set.Image, because the local image has just been moved from.
        set.ImageSize = static_cast<uint32_t>(set.Image.size());
        const TModelData& current = settings.CurrentModel;
        if (!set.Parse({settings.CurrentModelName, current.OsMagic, current.InitMark, current.SystemName}))
            return false;
        data.Texts = ListDataTexts(set, data.ModelName);
        FillListInfo(opened.Info, data);
        FillOpenedInfo(opened.Info, origin, path);
        opened.SerialNo = data.Serial;
        modelName = data.ModelName;
        log = std::move(report.errlog.image);
    }

    // The log is checked whole before anything else is said of it: a file
    // that holds no error log is never "of another model", and nothing the
    // window holds changes until the file is accepted.
    if (log.size() < kShortestLog) {
        box(GetMessageText(MSGBOX_MAGIC_NUM_UNJUST), MB_OK | MB_ICONERROR);
        return false;
    }
    // Drops the module ID so that the header starts at index 0. The shortest log of 8 bytes leaves
    // 4, just enough for the magic and the version; such an image has no body and lists no rows.
    std::vector<uint8_t> image(log.begin() + 4, log.end());
    // opened.Version is written even when the header is refused, so it counts only after a return
    // of true.
    switch (CheckErrorLogHeader(image, opened.Version)) {
    case TErrorLogHeader::BadMagic: box(GetMessageText(MSGBOX_MAGIC_NUM_UNJUST), MB_OK | MB_ICONERROR); return false;
    case TErrorLogHeader::BadVersion: box(GetMessageText(MSGBOX_DATA_VER_UNJUST), MB_OK | MB_ICONERROR); return false;
    case TErrorLogHeader::Valid: break;
    }
    const uint32_t moduleId = ReadBe32(log.data());
    // A report already has its name from the serial and its info filled in above; a bare log gets
    // its name from the module ID only here.
    if (kind == TErrorLogFileKind::ErrorLog) {
        modelName = TMachineTypeRecord().GetNameByModuleId(moduleId, 1);
        opened.Info = ErrorLogFileInfo(modelName, path);
    }
    if (ErrorLogModelRefused(settings.CurrentModel.ModelNumber, settings.CurrentModelName, kind, moduleId,
                             modelName)) {
        box(GetMessageText(MSGBOX_ERLG_FILEOPEN_FILEMDL_DIF), MB_OK | MB_ICONWARNING);
        return false;
    }
    // Moved only here, past the last refusal, so a refused file leaves the previous history in
    // place.
    target.History = std::move(image);
    opened.ModelName = modelName;
    return true;
}
