#include "common/AtomicFile.h"

#include <cerrno>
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

TWriteResult WriteFileAtomic(const std::filesystem::path& path, const std::string& data, std::error_code* error)
{
    const auto fail = [error](TWriteResult result, std::error_code reason) {
        if (error)
            *error = reason ? reason : std::make_error_code(std::errc::io_error);
        return result;
    };
    const std::filesystem::path temp = TempPathBeside(path);
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
        return fail(TWriteResult::CannotOpen, std::error_code(errno, std::generic_category()));
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    std::error_code ec;
    if (!out) {
        const std::error_code reason(errno, std::generic_category());
        std::filesystem::remove(temp, ec);
        return fail(TWriteResult::WriteFailed, reason);
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        const std::error_code reason = ec;
        std::filesystem::remove(temp, ec);
        return fail(TWriteResult::WriteFailed, reason);
    }
    return TWriteResult::Written;
}
