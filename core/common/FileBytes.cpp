#include "common/FileBytes.h"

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

bool CopyFileBytes(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(source, bytes) || WriteFileBytes(target, bytes) != TWriteResult::Written)
        return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(target, ec);
    return !ec && size == bytes.size();
}
