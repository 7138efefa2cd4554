#include "common/FileBytes.h"

#include <fstream>
#include <iterator>
#include <string>

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
