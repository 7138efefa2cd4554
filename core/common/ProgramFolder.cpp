#include "common/ProgramFolder.h"

#include <mutex>

namespace {

std::mutex g_mutex;
std::filesystem::path g_folder;

}  // namespace

std::filesystem::path ProgramFolder()
{
    std::lock_guard lock(g_mutex);
    if (g_folder.empty()) {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        g_folder = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    }
    return g_folder;
}

void SetProgramFolder(const std::filesystem::path& folder)
{
    std::lock_guard lock(g_mutex);
    g_folder = folder;
}
