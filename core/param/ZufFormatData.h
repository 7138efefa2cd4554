// A record-format definition: for each parameter record of a printer model its
// ID, size, name and allowed range, loaded from a record-format file (.cfg).
//
// A .cfg file stores every byte complemented. Its plain text (UTF-8 or UTF-16
// with a byte-order mark, else 8-bit) is:
//   config:<name>
//   <id>,<group>,<size>,<name>[,<min>,<max>]      entry lines ("#", "/" comment)
//   [<group>]                                      groups of entry lines whose
//   <relative id>,<group>,<size>,<name>[,...]      IDs add to the referring
//                                                  entry's ID
// Fields are split at "," and tab. The children of an entry stand before it.
// The file is decoded in memory; nothing is written beside it.
#pragma once

#include "param/Format.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// Raised by a failed load after its error box; what() is "FileReadError".
class TFileReadError : public std::runtime_error {
public:
    TFileReadError() : std::runtime_error("FileReadError") {}
};

class TZUFFormatData {
public:
    using TFormatIter = std::vector<TFormat>::const_iterator;

    // An empty definition.
    TZUFFormatData() = default;
    // Loads the record-format file at path; shows an error box and throws
    // TFileReadError when it cannot be read or is malformed.
    explicit TZUFFormatData(const std::string& path);
    // Loads from the file's stored (complemented) bytes; path only names the
    // file in messages.
    TZUFFormatData(const std::vector<uint8_t>& stored, const std::string& path);

    // First entry with the ID, or Formats.end(); an ID above 65535 never matches.
    TFormatIter FindFormat(int64_t id) const;
    // As FindFormat for "0x" + hex read as an integer; non-hex text throws
    // std::invalid_argument.
    TFormatIter FindFormatByHexText(const std::string& hex) const;

    std::string Name;
    std::string ErrorTitle;
    std::string ErrorText;
    std::string ErrorTemplate;
    std::vector<TFormat> Formats;

private:
    struct TLoad {
        std::string path;
        std::vector<std::string> lines;
        std::unordered_map<std::string, int> groups;  // name -> index of the line after its header
        std::vector<std::string> chain;               // groups being expanded
    };

    void Load(const std::vector<uint8_t>& stored, const std::string& path);
    [[noreturn]] void FailLine(const TLoad& load, int lineIndex);
    // Reads the entry lines from line `first` up to the next group header;
    // with a referring entry they are that entry's children.
    void ReadEntries(TLoad& load, size_t first, const TFormat* referring);
    // Reads one entry line's fields into entry; false when the line is malformed.
    static bool ReadEntry(const std::vector<std::string>& fields, bool inGroup, TFormat& entry);
    static void SplitFields(const std::string& line, std::vector<std::string>& fields);
    static int FindGroup(const TLoad& load, const std::string& group);
    int ReadGroup(TLoad& load, const TFormat& referring, const std::string& group, int referringLine);
};
