// langtool: turns the message table into the language file resource.rcm.
//
//   langtool TABLE.tsv OUT.rcm     check the table and write the language file
//   langtool --decode FILE.rcm     print the plain text of a language file
#include "common/FileBytes.h"
#include "lang/CharSet.h"
#include "lang/MessageTable.h"
#include "lang/ResourceCodec.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

namespace {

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
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(tablePath, bytes)) {
        std::cerr << "langtool: cannot read " << tablePath << '\n';
        return 1;
    }
    TMessageTable table;
    table.Parse(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> problems = table.Errors();
    for (const auto& p : table.Check())
        problems.push_back(p);
    for (const auto& p : problems)
        std::cerr << tablePath << ": " << p << '\n';
    if (!problems.empty())
        return 1;
    if (WriteFileBytes(outPath, EncodeResourceFile(table.BuildResourceText())) != TWriteResult::Written) {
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
