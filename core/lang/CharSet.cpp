#include "lang/CharSet.h"

#include "common/FileBytes.h"
#include "common/ProgramFolder.h"
#include "lang/MessageKeyTable.h"
#include "lang/ResourceCodec.h"
#include "ui/UserPrompt.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace CharSet {

#define WYK_LATIN_FONTS {"MS Sans Serif", "Courier", "DotumChe", "MS Sans Serif", "MS Sans Serif", "MS Sans Serif", "MS Sans Serif"}

}  // namespace CharSet

const TLangCharsetRecord lang_charset_record[] = {
    {1041, 128, 1, {"MS P Gothic", "MS Gothic", "MS Gothic", "Yu Gothic UI", "Yu Gothic UI Semibold", "Yu Gothic UI", "Yu Gothic UI Semibold"}},
    {1033, 0, 2, {"MS Sans Serif", "Consolas", "DotumChe", "Yu Gothic UI", "Yu Gothic UI Semibold", "Yu Gothic UI", "Yu Gothic UI Semibold"}},
    {1042, 129, 3, {"Dotum", "GulimChe", "DotumChe", "Meiryo UI", "Meiryo UI", "Meiryo UI", "Malgun Gothic"}},
    {2052, 134, 4, {"MS Sans Serif", "MS Gothic", "DotumChe", "Meiryo UI", "Meiryo UI", "Meiryo UI", "Meiryo UI"}},
    {1031, 238, 5, WYK_LATIN_FONTS},
    {1028, 136, 6, WYK_LATIN_FONTS},
    {1036, 238, 7, WYK_LATIN_FONTS},
    {1049, 204, 8, WYK_LATIN_FONTS},
    {2066, 130, 9, WYK_LATIN_FONTS},
    {1066, 163, 10, WYK_LATIN_FONTS},
    {1037, 177, 11, WYK_LATIN_FONTS},
    {1054, 222, 12, WYK_LATIN_FONTS},
    {1066, 162, 13, WYK_LATIN_FONTS},
    {1025, 178, 14, WYK_LATIN_FONTS},
    {0, 0, 0, {}},
};

#undef WYK_LATIN_FONTS

namespace CharSet {

struct TLanguageName {
    int32_t localeId;
    const char* name;
};

// The four selectable languages.
constexpr TLanguageName kLanguages[] = {
    {1033, "English"},
    {1041, "Japanese"},
    {1042, "Korean"},
    {2052, "Chinese"},
};

// The blanks and control characters that trimming removes.
bool IsTrimmed(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trim(const std::string& s)
{
    size_t b = 0;
    size_t e = s.size();
    while (b < e && IsTrimmed(s[b]))
        ++b;
    while (e > b && IsTrimmed(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to)
{
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
}

}  // namespace CharSet

TCharSet::TCharSet(const std::string& languageName)
{
    Build(languageName, ProgramFolder() / ResourceFileName);
}

TCharSet::TCharSet(const std::string& languageName, const std::filesystem::path& path)
{
    Build(languageName, path);
}

void TCharSet::Build(const std::string& languageName, const std::filesystem::path& path)
{
    Lines = SharedResourceLines(path);
    loaded_ = Lines != nullptr;
    if (!loaded_) {
        Lines = std::make_shared<const TLineList>();
        ShowMessageBox("The file format of resource is wrong.", "error", MB_OK | MB_ICONERROR);
        return;
    }
    LanguageName = languageName;
    ResolveLanguage();
    Charset = static_cast<uint8_t>(CurrentRow.Charset);
    Column = CurrentRow.Column;
    for (size_t i = 0; i < Fonts.size(); ++i)
        Fonts[i] = CurrentRow.Fonts[i] ? CurrentRow.Fonts[i] : "";
}

void TCharSet::ResolveLanguage()
{
    int32_t locale = 0;
    if (LanguageName.empty())
        locale = UserDefaultLocaleId();
    for (const auto& l : CharSet::kLanguages)
        if (LanguageName == l.name)
            locale = l.localeId;
    const char* name = nullptr;
    for (const auto& l : CharSet::kLanguages)
        if (locale == l.localeId)
            name = l.name;
    if (!name) {
        locale = 1033;
        name = "English";
    }
    LanguageName = name;
    CurrentRow = lang_charset_record[1];
    for (const TLangCharsetRecord* r = lang_charset_record; r->LocaleId != 0; ++r) {
        if (r->LocaleId == locale) {
            CurrentRow = *r;
            break;
        }
    }
}

namespace CharSet {

// The language file as last read: which file (path, size, modification time)
// and its lines (null when it could not be read or decoded).
struct TSharedResourceFile {
    std::filesystem::path Path;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type Time;
    std::shared_ptr<const TLineList> Lines;
};

std::mutex resourceMutex;
TResourceFileReader resourceReader;
std::optional<TSharedResourceFile> sharedResource;

std::shared_ptr<const TLineList> ReadResourceLines(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    const bool read = resourceReader ? resourceReader(path, bytes) : ReadFileBytes(path, bytes);
    auto lines = std::make_shared<TLineList>();
    if (!read || !TCharSet::LoadResourceData(bytes.data(), bytes.size(), *lines))
        return nullptr;
    return lines;
}

}  // namespace CharSet

void SetResourceFileReader(TResourceFileReader reader)
{
    const std::lock_guard<std::mutex> lock(CharSet::resourceMutex);
    CharSet::resourceReader = std::move(reader);
    CharSet::sharedResource.reset();
}

std::shared_ptr<const TLineList> TCharSet::SharedResourceLines(const std::filesystem::path& path)
{
    std::error_code ec;
    const std::filesystem::directory_entry entry(path, ec);
    const std::uintmax_t size = ec ? 0 : entry.file_size(ec);
    const std::filesystem::file_time_type time = ec ? std::filesystem::file_time_type() : entry.last_write_time(ec);
    const std::lock_guard<std::mutex> lock(CharSet::resourceMutex);
    if (ec)
        return CharSet::ReadResourceLines(path);  // no file to tell apart: read and keep nothing
    if (!CharSet::sharedResource || CharSet::sharedResource->Path != path || CharSet::sharedResource->Size != size ||
        CharSet::sharedResource->Time != time)
        CharSet::sharedResource = CharSet::TSharedResourceFile{path, size, time, CharSet::ReadResourceLines(path)};
    return CharSet::sharedResource->Lines;
}

bool TCharSet::LoadResourceFile(const std::filesystem::path& path, TLineList& lines)
{
    const std::shared_ptr<const TLineList> shared = SharedResourceLines(path);
    if (!shared)
        return false;
    lines.insert(lines.end(), shared->begin(), shared->end());
    return true;
}

bool TCharSet::LoadResourceData(const uint8_t* data, size_t size, TLineList& lines)
{
    // The plain bytes are the stored ones reversed and complemented
    // (FlipResourceBytes), with two zero bytes after them: plain byte i is
    // ~data[size - 1 - i], and 0 from i = size on.
    if (size < 2)
        return false;
    const unsigned mark = static_cast<uint8_t>(~data[size - 1]) | (static_cast<uint8_t>(~data[size - 2]) << 8);
    if (mark != 0xFEFF && mark != 0xFFFE)
        return false;
    // A big-endian file (FE FF) is read with its byte order swapped.
    const bool bigEndian = mark == 0xFFFE;
    // The code units after the mark; an odd last byte makes a unit with a
    // zero byte after it. Plain byte p onwards, eight at a time, are the eight
    // stored bytes that end at data[size - 1 - p], reversed and complemented.
    const size_t unitCount = (size - 1) / 2;
    const size_t pairedUnits = (size - 2) / 2;
    const std::unique_ptr<char16_t[]> units(new char16_t[unitCount]);
    char16_t* const unit = units.get();
    size_t k = 0;
    if (std::endian::native == std::endian::little && !bigEndian) {
        for (; 2 * k + 10 <= size; k += 4) {
            std::uint64_t block;
            std::memcpy(&block, data + size - 10 - 2 * k, sizeof block);
            block = ~__builtin_bswap64(block);
            std::memcpy(unit + k, &block, sizeof block);
        }
    }
    const auto join = [bigEndian](unsigned first, unsigned second) {
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : first | (second << 8));
    };
    for (; k < pairedUnits; ++k) {
        const uint8_t* pair = data + size - 4 - 2 * k;  // plain bytes 2 + 2k and 3 + 2k
        unit[k] = join(static_cast<uint8_t>(~pair[1]), static_cast<uint8_t>(~pair[0]));
    }
    if (pairedUnits < unitCount)
        unit[pairedUnits] = join(static_cast<uint8_t>(~data[0]), 0);
    // The text ends at the first zero unit. Lines end at a carriage return;
    // the one character after it (the line feed of CR LF) goes with it. What
    // follows the last one is the last line. Each line is written as UTF-8 in
    // one scratch room and kept at its length.
    std::string scratch;
    const auto keep = [&lines, &scratch](const char16_t* first, const char16_t* last) {
        const std::u16string_view text(first, static_cast<size_t>(last - first));
        if (scratch.size() < text.size() * 3)
            scratch.resize(text.size() * 3);
        lines.emplace_back(scratch.data(), static_cast<size_t>(PutUtf16AsUtf8(scratch.data(), text) - scratch.data()));
    };
    const char16_t* const end = unit + unitCount;
    const char16_t* line = unit;
    const char16_t* q = unit;
    for (; q != end && *q != 0; ++q) {
        if (*q != u'\r')
            continue;
        keep(line, q);
        if (q + 1 != end && q[1] != 0)
            ++q;
        line = q + 1;
    }
    keep(line, q);
    return true;
}

void TCharSet::GetMessageKey(int id, std::string& key)
{
    // The table's rows by ID, read once: the first row of an ID wins, and no
    // row after the last one (MessageKeyLastId) is looked at.
    static const std::unordered_map<int, const char*> keys = [] {
        std::unordered_map<int, const char*> table;
        for (size_t i = 0; i < message_key_count; ++i) {
            const TMessageKeyRecord& r = message_key_record[i];
            table.emplace(r.ID, r.Key);
            if (r.ID == MessageKeyLastId)
                break;
        }
        return table;
    }();
    const auto it = keys.find(id);
    key = it != keys.end() ? it->second : MarkerNoKey;
}

std::string TCharSet::GetText(const TLineList& lines, int id, int column)
{
    std::string text;
    GetText(lines, id, text, column);
    return text;
}

std::string TCharSet::LineKey(const std::string& line)
{
    const size_t p = line.find(';');
    return p == std::string::npos ? std::string() : CharSet::Trim(line.substr(0, p));
}

void TCharSet::GetText(const TLineList& lines, int id, std::string& text, int column)
{
    std::string key;
    GetMessageKey(id, key);
    if (key == MarkerNoKey) {
        text = MarkerNoKey;
        return;
    }
    std::string result;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line.find("//") != std::string::npos)
            continue;
        if (LineKey(line) != key) {
            result = MarkerNoEntry;
            continue;
        }
        GetEntryText(lines, i, text, column);
        return;
    }
    text = result;
}

void TCharSet::GetEntryText(const TLineList& lines, size_t first, std::string& text, int column)
{
    // Read the entry's quoted texts up to the wanted column, going on to the
    // next lines while a line holds no further text.
    const size_t count = lines.size();
    std::string rest = lines[first].substr(lines[first].find(';') + 1);
    size_t used = 1;
    for (int k = 1;;) {
        if (rest.find("\";") == std::string::npos) {
            if (first + used >= count) {
                text = MarkerCutOff;
                return;
            }
            rest = lines[first + used];
            ++used;
            continue;
        }
        const size_t semi = rest.find(';');
        const std::string piece = CharSet::Trim(rest.substr(0, semi));
        rest.erase(0, semi + 1);
        if (piece.empty() || piece.front() != '"' || piece.back() != '"') {
            text = MarkerNotQuoted;
            return;
        }
        if (k != column) {
            ++k;
            continue;
        }
        text = piece.size() >= 2 ? piece.substr(1, piece.size() - 2) : std::string();
        CharSet::ReplaceAll(text, "\\n", "\n");
        CharSet::ReplaceAll(text, "\\r", "\r");
        return;
    }
}

int32_t UserDefaultLocaleId()
{
    struct TPosixLocale {
        const char* prefix;
        int32_t localeId;
    };
    static constexpr TPosixLocale kLocales[] = {
        {"ja", 1041}, {"en", 1033}, {"ko", 1042}, {"zh_TW", 1028}, {"zh", 2052}, {"de", 1031}, {"fr", 1036},
        {"ru", 1049}, {"he", 1037}, {"th", 1054}, {"ar", 1025}, {"tr", 1055}, {"vi", 1066}, {"lt", 1063},
    };
    const char* value = nullptr;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = std::getenv(var);
        if (value && *value)
            break;
    }
    if (!value || !*value)
        return 1033;
    for (const auto& l : kLocales)
        if (std::strncmp(value, l.prefix, std::strlen(l.prefix)) == 0)
            return l.localeId;
    return 1033;
}
