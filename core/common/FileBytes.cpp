#include "common/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // Block by block to the end, whatever size the file claims; the size it
    // claims only reserves the room.
    bytes.clear();
    std::error_code ec;
    if (const std::uintmax_t claimed = std::filesystem::file_size(path, ec); !ec && claimed <= bytes.max_size())
        bytes.reserve(static_cast<std::size_t>(claimed));
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        const auto* first = reinterpret_cast<const uint8_t*>(block);  // copied as bytes, not char by char
        bytes.insert(bytes.end(), first, first + in.gcount());
    }
    return !in.bad();
}

TWriteResult WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                            std::error_code* error)
{
    return WriteFileAtomic(path, std::string(bytes.begin(), bytes.end()), error);
}

TWriteResult WriteNewFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                               std::error_code* error)
{
    const auto reason = [] { return std::error_code(errno, std::generic_category()); };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error)
            *error = reason();
        return TWriteResult::CannotOpen;
    }
    std::error_code failure;
    for (size_t at = 0; at < bytes.size() && !failure;) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n > 0)
            at += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR)
            failure = n == 0 ? std::make_error_code(std::errc::io_error) : reason();
    }
    struct stat made {};
    const bool known = ::fstat(fd, &made) == 0;
    if (::close(fd) != 0 && !failure && errno != EINTR)
        failure = reason();
    if (!failure)
        return TWriteResult::Written;
    // The file this made, not one that took its name since.
    struct stat now {};
    if (known && ::lstat(path.c_str(), &now) == 0 && now.st_dev == made.st_dev && now.st_ino == made.st_ino)
        ::unlink(path.c_str());
    if (error)
        *error = failure;
    return TWriteResult::WriteFailed;
}

bool CopyFileBytes(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(source, bytes) || WriteFileBytes(target, bytes) != TWriteResult::Written)
        return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(target, ec);
    return !ec && size == bytes.size();
}
