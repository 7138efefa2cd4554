#include "common/AtomicFile.h"

#include <fstream>
#include <random>
#include <system_error>

namespace {

std::filesystem::path TempPathBeside(const std::filesystem::path& path)
{
    std::random_device rd;
    return path.parent_path() / ("." + path.filename().string() + "." + std::to_string(rd()) + ".tmp");
}

}  // namespace

TWriteResult WriteFileAtomic(const std::filesystem::path& path, const std::string& data)
{
    const std::filesystem::path temp = TempPathBeside(path);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
        return TWriteResult::CannotOpen;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    std::error_code ec;
    if (!out) {
        std::filesystem::remove(temp, ec);
        return TWriteResult::WriteFailed;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return TWriteResult::WriteFailed;
    }
    return TWriteResult::Written;
}
