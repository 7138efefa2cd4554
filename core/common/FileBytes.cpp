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
    return WriteNewFileBytesAt(AT_FDCWD, path.string(), bytes, error);
}

TWriteResult WriteNewFileBytesAt(int folder, const std::string& name, const std::vector<uint8_t>& bytes,
                                 std::error_code* error, int* held)
{
    const auto reason = [] { return std::error_code(errno, std::generic_category()); };
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
    // A second descriptor keeps the file's identity its own through the
    // close, which tells of a write that could not be completed, and through
    // its removal after a failure; the caller may keep it.
    const int pin = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    const int pinReason = errno;
    if (::close(fd) != 0 && !failure && errno != EINTR)
        failure = reason();
    if (!failure && held && pin < 0)
        failure = std::error_code(pinReason, std::generic_category());
    if (!failure) {
        if (held)
            *held = pin;
        else if (pin >= 0)
            ::close(pin);
        return TWriteResult::Written;
    }
    // The file this made, not one that took its name since.
    struct stat now {};
    if (known && ::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == made.st_dev &&
        now.st_ino == made.st_ino)
        ::unlinkat(folder, name.c_str(), 0);
    if (pin >= 0)
        ::close(pin);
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
