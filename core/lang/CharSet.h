// The language object: reads the language file resource.rcm and knows the
// current language's font charset, text column and seven font names. Also the
// built-in language table and the text lookup by message ID.
#pragma once

#include "common/ProgramFolder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One row of the language table. Font slot 1 is the language's fixed-pitch font.
struct TLangCharsetRecord {
    int32_t LocaleId = 0;  // Windows locale ID; 0 ends the table
    int32_t Charset = 0;   // Windows font-charset code
    int32_t Column = 0;    // text column in resource.rcm (1 = Japanese, 2 = English, ...)
    std::array<const char*, 7> Fonts{};
};

// 14 language rows and the end row (locale ID 0).
extern const TLangCharsetRecord lang_charset_record[];

// Lines of the language file, UTF-8.
using TLineList = std::vector<std::string>;

// Texts a lookup yields in place of a text it cannot find.
inline constexpr const char* MarkerNoKey = "[ 000 ]";        // the ID has no key
inline constexpr const char* MarkerNoEntry = "[ 001 ]";      // no entry carries the key
inline constexpr const char* MarkerCutOff = "[ 002 ]";       // the file ends before the column
inline constexpr const char* MarkerNotQuoted = "[ 003 ]";    // a text is not in double quotes

// The text column of Japanese; code whose output follows the language tests it.
inline constexpr int32_t JapaneseColumn = 1;

class TCharSet {
public:
    // Reads resource.rcm in the program's resource folder for the language name (the empty
    // name means the user's own language). A file that cannot be read shows
    // "The file format of resource is wrong." and leaves row, charset, column
    // and fonts unset.
    explicit TCharSet(const std::string& languageName);
    // The same with the language file at path.
    TCharSet(const std::string& languageName, const std::filesystem::path& path);

    // Maps LanguageName to one of the four selectable languages (others become
    // English), rewrites the name and copies that language's table row.
    void ResolveLanguage();

    // Reads and unscrambles the file at path and appends its lines to lines.
    // False (lines unchanged) when the file cannot be read or has no byte-order mark.
    static bool LoadResourceFile(const std::filesystem::path& path, TLineList& lines);
    // The lines of the file at path, read and decoded once: later calls for
    // the same unchanged file (same size and modification time) share them.
    // Null when the file cannot be read or has no byte-order mark.
    static std::shared_ptr<const TLineList> SharedResourceLines(const std::filesystem::path& path);
    // The same on stored bytes already in memory.
    static bool LoadResourceData(const uint8_t* data, size_t size, TLineList& lines);

    // Key name of a message ID, or "[ 000 ]".
    static void GetMessageKey(int id, std::string& key);
    // Text of the ID's entry in column (1 to 14), or a result marker.
    static void GetText(const TLineList& lines, int id, std::string& text, int column);
    static std::string GetText(const TLineList& lines, int id, int column);
    // The texts of the entry that starts at lines[first] (a line that carries
    // the key): the text in column, or "[ 002 ]" / "[ 003 ]".
    static void GetEntryText(const TLineList& lines, size_t first, std::string& text, int column);
    // The key of an entry line: the trimmed text before its first semicolon
    // (empty without one).
    static std::string LineKey(const std::string& line);

    // True when the language file was read at construction.
    bool Loaded() const { return loaded_; }

    TLangCharsetRecord CurrentRow;            // copy of the resolved language row
    std::shared_ptr<const TLineList> Lines;   // the file's lines; handed on by LoadMessageGlobals
    uint8_t Charset = 0;
    int32_t Column = 0;
    std::array<std::string, 7> Fonts;         // font slots 0 to 6
    std::string LanguageName;                 // "English", "Japanese", "Korean" or "Chinese" once resolved

private:
    void Build(const std::string& languageName, const std::filesystem::path& path);
    bool loaded_ = false;
};

// How the language file's bytes are read (a counting reader in tests); null
// restores the plain file read. Setting one forgets the lines read so far.
using TResourceFileReader = std::function<bool(const std::filesystem::path&, std::vector<uint8_t>&)>;
void SetResourceFileReader(TResourceFileReader reader);

// The locale ID of the user's own language, from the POSIX locale variables
// (LC_ALL, LC_MESSAGES, LANG): ja 1041, en 1033, ko 1042, zh 2052, others by
// their usual Windows IDs; 1033 when none is set.
int32_t UserDefaultLocaleId();
