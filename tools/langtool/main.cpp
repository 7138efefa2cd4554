// langtool: turns the message table into the language file resource.rcm.
//
//   langtool TABLE.tsv OUT.rcm     check the table and write the language file
//   langtool --decode FILE.rcm     print the plain text of a language file
#include "lang/CharSet.h"
#include "lang/MessageTable.h"
#include "lang/ResourceCodec.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

bool ReadFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes the bytes to a temporary file beside path and renames it over path.
bool WriteFileWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path tmp = path.string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec)
        std::filesystem::remove(tmp, ec);
    return !ec;
}

int Decode(const std::string& path)
{
    TLineList lines;
    if (!TCharSet::LoadResourceFile(path, lines)) {
        std::cerr << "langtool: " << path << " is not a language file\n";
        return 1;
    }
    for (const auto& l : lines)
        std::cout << l << '\n';
    return 0;
}

int Build(const std::string& tablePath, const std::string& outPath)
{
    std::string text;
    if (!ReadFile(tablePath, text)) {
        std::cerr << "langtool: cannot read " << tablePath << '\n';
        return 1;
    }
    TMessageTable table;
    table.Parse(text);
    std::vector<std::string> problems = table.Errors();
    for (const auto& p : table.Check())
        problems.push_back(p);
    for (const auto& p : problems)
        std::cerr << tablePath << ": " << p << '\n';
    if (!problems.empty())
        return 1;
    if (!WriteFileWhole(outPath, EncodeResourceFile(table.BuildResourceText()))) {
        std::cerr << "langtool: cannot write " << outPath << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--decode")
        return Decode(argv[2]);
    if (argc == 3)
        return Build(argv[1], argv[2]);
    std::cerr << "usage: langtool TABLE.tsv OUT.rcm | langtool --decode FILE.rcm\n";
    return 2;
}
