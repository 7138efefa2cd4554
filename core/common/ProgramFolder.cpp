#include "common/ProgramFolder.h"

#include <mutex>

// WYK_INSTALLED_DATA_FROM_PROGRAM and WYK_INSTALLED_LIBRARIES_FROM_PROGRAM, the
// installed folders relative to the installed program's folder, come from the
// install rules (cmake/WykInstallDirs.cmake).

namespace ProgramFolderLocal {

std::mutex g_mutex;
std::filesystem::path g_folder;

// Whether the program runs from an installed tree: no language file beside
// it, and one in the installed data folder.
bool Installed(const std::filesystem::path& program)
{
    std::error_code ec;
    if (std::filesystem::exists(program / ResourceFileName, ec))
        return false;
    return std::filesystem::exists(program / WYK_INSTALLED_DATA_FROM_PROGRAM / ResourceFileName, ec);
}

std::filesystem::path Installed(const std::filesystem::path& program, const char* relative)
{
    return (program / relative).lexically_normal();
}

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

std::filesystem::path ResourceFolder()
{
    const std::filesystem::path program = ProgramFolder();
    return ProgramFolderLocal::Installed(program)
               ? ProgramFolderLocal::Installed(program, WYK_INSTALLED_DATA_FROM_PROGRAM)
               : program;
}

std::filesystem::path LibraryFolder()
{
    const std::filesystem::path program = ProgramFolder();
    return ProgramFolderLocal::Installed(program)
               ? ProgramFolderLocal::Installed(program, WYK_INSTALLED_LIBRARIES_FROM_PROGRAM)
               : program;
}
