#include "pages/ParamFileOpen.h"

#include "common/ByteConv.h"
#include "lang/FormatText.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"

#include <filesystem>
#include <system_error>

namespace {

std::string ExtensionOf(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The record's text, or keep when the set has no record of that size.
void ReadVersionText(const TParamRecordList& records, uint16_t id, std::string& text)
{
    TBytes bytes;
    if (GetParamRecord(id, 6, bytes, records) != 0)
        return;
    std::string read;
    if (BytesToText(read, bytes))
        text = TextUpToNul(read);
}

}  // namespace

TParamFileKind ParamFileKindOf(const std::string& path)
{
    const std::string ext = ExtensionOf(path);
    if (ext == ".bin" || ext == ".prm")
        return TParamFileKind::Raw;
    if (ext == ".csv")
        return TParamFileKind::Csv;
    if (ext == ".pie")
        return TParamFileKind::Pie;
    if (ext == ".rdi")
        return TParamFileKind::Rdi;
    return TParamFileKind::Unsupported;
}

TParamFileIdentity ReadRawFileIdentity(const TParamRecordList& records, uint16_t serialId, uint32_t serialSize)
{
    TParamFileIdentity id;
    TBytes bytes;
    id.SerialResult = GetParamRecord(serialId, serialSize, bytes, records);
    if (id.SerialResult == 0) {
        std::string serial;
        if (BytesToText(serial, bytes))
            id.Serial = TextUpToNul(serial);
        id.ModelName = TMachineTypeRecord().GetNameBySerial(id.Serial, 1);
        id.SeriesCode = TPrinterInfoRecord().GetSeriesCode(id.ModelName);
    }
    if (id.SeriesCode >= 20 && id.SeriesCode <= 22) {
        id.MainVersion = "unsupported";
        TBytes major;
        id.SubVersion = GetParamRecord(REC_SUB_FW_MAJOR, 1, major, records) == 0
                            ? FormatText("%d.00", {static_cast<int>(major[0])})
                            : std::string("unknown");
    } else {
        ReadVersionText(records, REC_MAIN_FW_VERSION, id.MainVersion);
        ReadVersionText(records, REC_SUB_FW_VERSION, id.SubVersion);
        ReadVersionText(records, REC_SUB_FW_VERSION_2, id.SubVersion);
    }
    return id;
}

bool FileModelRefused(int selectedModelNumber, const std::string& selectedModelName,
                      const std::string& fileModelName)
{
    if (selectedModelNumber == kModelNumberUnknown || selectedModelNumber == kModelNumberDisconnect)
        return false;
    return selectedModelName != fileModelName;
}

std::vector<std::string> ListFormatFileEntries(const std::string& folder)
{
    std::vector<std::string> entries;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return entries;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder, ec)) {
        if (!e.is_regular_file(ec))
            continue;
        const std::string name = e.path().filename().string();
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".cfg") != 0)
            continue;
        if (name == "WYK.cfg" || name == "VWE.cfg" || name == "ZQH.cfg")
            continue;
        entries.push_back(name.substr(0, name.size() - 4));
    }
    return entries;
}

std::string FormatFilePath(const std::string& folder, const std::string& entry)
{
    return (std::filesystem::path(folder) / (entry + ".cfg")).string();
}

std::vector<size_t> MatchingFormatEntries(const std::string& fileName, const std::vector<std::string>& entries)
{
    std::vector<size_t> matches;
    const TMachineTypeRecord machines;
    for (size_t n = entries.size(); n-- > 0;) {
        const std::string& entry = entries[n];
        if (entry == "-")
            continue;
        const std::string tag = machines.GetSerialTagByName(entry);
        const bool byTag = !tag.empty() && fileName.find(tag) != std::string::npos;
        if (byTag || fileName.find(entry) != std::string::npos)
            matches.push_back(n);
    }
    return matches;
}

std::string StripLeadingEntry(const std::string& fileName, const std::vector<std::string>& entries)
{
    for (const std::string& entry : entries)
        if (fileName.compare(0, entry.size(), entry) == 0)
            return fileName.substr(entry.size());
    return fileName;
}

std::string ProposedSaveName(const TParamSaveState& state, const std::string& saveAsFolder,
                             const std::string& modelName)
{
    if (state.FileOpened)
        return (std::filesystem::path(state.OpenedPath).parent_path() / state.FileName).string();
    return (std::filesystem::path(saveAsFolder) / (modelName + state.FileName)).string();
}

TParamSavePlan PlanParamSave(const TParamSaveState& state, const std::string& saveAsFolder,
                             const std::string& modelName)
{
    TParamSavePlan plan;
    if (state.FileOpened && state.SavePath == state.OpenedPath && ExtensionOf(state.OpenedPath) != ".prm") {
        plan.Action = TSaveAction::RefuseNotPrm;
        return plan;
    }
    if (state.HasSaveFile && !state.SavePath.empty()) {
        plan.Action = TSaveAction::WriteNow;
        plan.Path = state.SavePath;
        return plan;
    }
    plan.Action = TSaveAction::AskName;
    plan.Path = ProposedSaveName(state, saveAsFolder, modelName);
    return plan;
}
