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

TWriteResult WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    return WriteFileAtomic(path, std::string(bytes.begin(), bytes.end()));
}
