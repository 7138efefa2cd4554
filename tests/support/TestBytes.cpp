/*
 * Makes repeatable test bytes and reads or writes whole files through the common file helpers.
 */
#include "support/TestBytes.h"

#include "common/FileBytes.h"

std::vector<uint8_t> Pattern(size_t n, unsigned seed)
{
    std::vector<uint8_t> v(n);
    uint32_t x = seed * 2654435761u + 3;
    for (auto& b : v) {
        x = x * 1103515245u + 12345u;
        // Takes the top byte because the low bits of this generator repeat soon: the lowest one
        // just alternates.
        b = static_cast<uint8_t>(x >> 24);
    }
    return v;
}

std::vector<uint8_t> FormatFileBytes(const std::string& plain)
{
    std::vector<uint8_t> bytes;
    for (char c : plain)
        bytes.push_back(static_cast<uint8_t>(~static_cast<uint8_t>(c)));
    return bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    WriteFileBytes(path, bytes);
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        bytes.clear();
    return bytes;
}

std::string ReadText(const std::filesystem::path& path)
{
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}
