#include "common/ProgramFolder.h"

#include <mutex>

namespace ProgramFolderLocal {

std::mutex g_mutex;
std::filesystem::path g_folder;

}  // namespace ProgramFolderLocal

std::filesystem::path ProgramFolder()
{
    std::lock_guard lock(ProgramFolderLocal::g_mutex);
    if (ProgramFolderLocal::g_folder.empty()) {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        ProgramFolderLocal::g_folder = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    }
    return ProgramFolderLocal::g_folder;
}

void SetProgramFolder(const std::filesystem::path& folder)
{
    std::lock_guard lock(ProgramFolderLocal::g_mutex);
    ProgramFolderLocal::g_folder = folder;
}
