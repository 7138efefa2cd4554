#include "common/PcHelpers.h"

#include "common/AtomicFile.h"
#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/SafeName.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace PcHelpers {

// The folder of an XDG variable (absolute paths only), else home + fallback;
// created when missing; "" when neither gives a folder.
std::string XdgFolder(const char* variable, const char* homeFallback)
{
    std::filesystem::path folder;
    const char* value = std::getenv(variable);
    if (value && *value && std::filesystem::path(value).is_absolute()) {
        folder = value;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            return "";
        folder = std::filesystem::path(home) / homeFallback;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec))
        return "";
    std::string text = folder.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A decimal text as a number; 0 when it is not one.
long DecimalOrZero(const std::string& text)
{
    try {
        size_t used = 0;
        const long v = std::stol(text, &used, 10);
        return used == text.size() ? v : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace PcHelpers

std::string GetAppFileVersion()
{
#ifdef WYK_VERSION
    return WYK_VERSION;
#else
    return "";
#endif
}

void SplitModuleIdVariant(uint32_t moduleId, uint8_t& high, uint8_t& low)
{
    high = static_cast<uint8_t>((moduleId >> 24) & 15);
    low = static_cast<uint8_t>((moduleId >> 20) & 15);
}

bool SelectFolder(const std::string& caption, std::string& folder)
{
    std::error_code ec;
    std::string chosen = folder.empty() || !std::filesystem::is_directory(folder, ec) ? std::string() : folder;
    if (!AskFolder(caption, chosen, chosen))
        return false;
    folder = chosen;
    return true;
}

std::string GetAppDataFolder()
{
    return PcHelpers::XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string GetLocalAppDataFolder()
{
    return PcHelpers::XdgFolder("XDG_CACHE_HOME", ".cache");
}

bool MakeFolder(const std::filesystem::path& folder, bool ownerOnly, std::error_code& error)
{
    error.clear();
    if (std::filesystem::is_directory(folder, error))
        return true;
    // The missing levels, from the top down.
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p, error); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (!std::filesystem::create_directory(*it, error) && error)
            return false;
        if (ownerOnly) {
            std::filesystem::permissions(*it, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, error);
            if (error)
                return false;
        }
    }
    if (std::filesystem::is_directory(folder, error))
        return true;
    if (!error)
        error = std::make_error_code(std::errc::not_a_directory);
    return false;
}

std::string FileFailureText(const std::filesystem::path& path, const std::error_code& error)
{
    return FormatText(kFileWriteError, {path.string()}) + "\n" + error.message();
}

std::string WithFileFailure(const std::string& text, const std::string& fileFailure)
{
    return fileFailure.empty() ? text : text + "\n\n" + fileFailure;
}

void ListFilesByExtension(std::vector<std::string>& names, const std::string& folder, const std::string& extension)
{
    names.clear();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return;
    const std::string wanted = "." + PcHelpers::Lower(extension);
    for (const std::filesystem::directory_entry& entry : it) {
        std::error_code fec;
        if (!entry.is_regular_file(fec))
            continue;
        const std::string name = entry.path().filename().string();
        if (extension.empty() || PcHelpers::Lower(entry.path().extension().string()) == wanted)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
}

bool FileExistsOrWarn(const std::string& path)
{
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec))
        return true;
    ShowMessageBox(FormatText(GetMessageText(MSGBOX_MODEL_FILE_NOT_OPEN), {path}), "", MB_OK | MB_ICONWARNING);
    return false;
}

bool ReadFileOrWarn(const std::string& path, std::vector<uint8_t>& bytes, const std::string& caption)
{
    if (ReadFileBytes(path, bytes))
        return true;
    ShowMessageBox(FormatText(kFileReadError, {path}), caption, MB_OK | MB_ICONERROR);
    return false;
}

int WriteHeadRankLog(const THeadRankLogInput& input)
{
    const TSystemTime t = input.time ? *input.time : GetLocalSystemTime();
    const std::filesystem::path folder = std::filesystem::path(input.logFolder) / "HeadRankLog";
    std::error_code ec;
    if (input.logFolder.empty() || (!std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directory(folder, ec)))
        return -1;
    const std::string serial = TextUpToNul(input.serialNumber);
    std::filesystem::path file;
    if (!MakeSafePathInFolder(folder, serial, ".hrlm", file))
        return -1;

    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    std::string line = stamp;
    line += ",";
    line += input.versionCaption.size() > 8 ? input.versionCaption.substr(8) : std::string();
    line += ",";
    line += input.modelLabel;
    line += ",";
    line += serial;
    const long positions = PcHelpers::DecimalOrZero(input.headCountText);
    const long mask = PcHelpers::DecimalOrZero(input.headMaskText);
    for (long i = 0; i < positions && i < 31; ++i) {
        if ((mask >> i) & 1) {
            line += ",";
            if (static_cast<size_t>(i) < input.rankTexts.size())
                line += input.rankTexts[static_cast<size_t>(i)];
        }
    }
    line += "\n";
    return static_cast<int>(WriteFileAtomic(file, line));
}
