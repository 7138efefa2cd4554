#include "functions/PendingPackageCheck.h"

#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "common/SafeName.h"
#include "functions/FunctionMessages.h"
#include "functions/FunctionNames.h"

#include <filesystem>

namespace {

constexpr size_t kUnnamedPackageLength = 24;
constexpr int kMaxCollisionNumber = 99;

bool OldEnough(const std::filesystem::path& path, std::chrono::seconds minimumAge)
{
    std::error_code ec;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, ec);
    if (ec)
        return false;
    return std::filesystem::file_time_type::clock::now() - written >= minimumAge;
}

// A free name in the folder: name itself, else name with "-2", "-3", ...
// before its extension; empty when none is free.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& stem, const std::string& extension)
{
    std::error_code ec;
    for (int n = 1; n <= kMaxCollisionNumber; ++n) {
        const std::filesystem::path candidate = folder / (n == 1 ? stem + extension : stem + "-" + std::to_string(n) + extension);
        if (!std::filesystem::exists(candidate, ec) && !ec)
            return candidate;
    }
    return {};
}

bool GiveSerialName(const std::filesystem::path& folder, const std::string& name, const TRdiSerialReader& readSerial,
                    std::chrono::seconds minimumAge)
{
    const std::filesystem::path path = folder / name;
    if (!OldEnough(path, minimumAge))
        return false;
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    std::string serial;
    if (!readSerial(path.string(), bytes, serial))
        return false;
    const std::string safe = MakeSafeName(TrimSerialTail(TextUpToNul(serial)));
    if (safe.empty())
        return false;
    const std::filesystem::path stemmed(safe + name);
    const std::filesystem::path target = FreeName(folder, stemmed.stem().string(), stemmed.extension().string());
    if (target.empty() || !IsInsideFolder(target, folder))
        return false;
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    return !ec;
}

}  // namespace

bool IsUnnamedPackage(const std::string& name)
{
    return name.size() == kUnnamedPackageLength && name.front() == '_';
}

TPendingPackageState CheckPendingPackages(const std::string& backupFolder, const TRdiSerialReader& readSerial,
                                          std::chrono::seconds minimumAge)
{
    TPendingPackageState state;
    std::vector<std::string> names;
    ListFilesByExtension(names, backupFolder, "rdi");
    state.Count = static_cast<int>(names.size());
    if (names.empty()) {
        state.HintMessageId = MAIN_HINT_BTN_PRNINF_UPLD;
        return state;
    }
    if (readSerial) {
        for (const std::string& name : names)
            if (IsUnnamedPackage(name) && GiveSerialName(backupFolder, name, readSerial, minimumAge))
                ++state.Renamed;
    }
    state.PanelVisible = true;
    state.HintMessageId = MAIN_HINT_BTN_PRNINF_NUPLD;
    return state;
}
