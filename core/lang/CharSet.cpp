#include "lang/CharSet.h"

#include "common/FileBytes.h"
#include "common/ProgramFolder.h"
#include "lang/MessageKeyTable.h"
#include "lang/ResourceCodec.h"
#include "ui/UserPrompt.h"

#include <cstdlib>
#include <cstring>

namespace {

#define WYK_LATIN_FONTS {"MS Sans Serif", "Courier", "DotumChe", "MS Sans Serif", "MS Sans Serif", "MS Sans Serif", "MS Sans Serif"}

}  // namespace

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

namespace {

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

}  // namespace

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
    Lines = std::make_shared<TLineList>();
    loaded_ = LoadResourceFile(path, *Lines);
    if (!loaded_) {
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
    for (const auto& l : kLanguages)
        if (LanguageName == l.name)
            locale = l.localeId;
    const char* name = nullptr;
    for (const auto& l : kLanguages)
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

bool TCharSet::LoadResourceFile(const std::filesystem::path& path, TLineList& lines)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    return LoadResourceData(bytes.data(), bytes.size(), lines);
}

bool TCharSet::LoadResourceData(const uint8_t* data, size_t size, TLineList& lines)
{
    std::vector<uint8_t> plain(data, data + size);
    FlipResourceBytes(plain);
    plain.push_back(0);
    plain.push_back(0);
    const unsigned mark = plain[0] | (plain[1] << 8);
    if (mark != 0xFEFF && mark != 0xFFFE)
        return false;
    // A big-endian file (FE FF) is read with its byte order swapped.
    const bool bigEndian = mark == 0xFFFE;
    std::u16string text;
    for (size_t i = 2; i + 1 < plain.size(); i += 2) {
        const char16_t u = bigEndian ? static_cast<char16_t>((plain[i] << 8) | plain[i + 1])
                                     : static_cast<char16_t>(plain[i] | (plain[i + 1] << 8));
        if (u == 0)
            break;
        text += u;
    }
    // Lines end at a carriage return; the one character after it (the line
    // feed of CR LF) goes with it. What follows the last one is the last line.
    size_t start = 0;
    for (size_t cr = text.find(u'\r'); cr != std::u16string::npos; cr = text.find(u'\r', start)) {
        lines.push_back(Utf16ToUtf8(text.substr(start, cr - start)));
        start = std::min(cr + 2, text.size());
    }
    lines.push_back(Utf16ToUtf8(text.substr(start)));
    return true;
}

void TCharSet::GetMessageKey(int id, std::string& key)
{
    for (size_t i = 0; i < message_key_count; ++i) {
        const TMessageKeyRecord& r = message_key_record[i];
        if (r.ID == id) {
            key = r.Key;
            return;
        }
        if (r.ID == MessageKeyLastId)
            break;
    }
    key = MarkerNoKey;
}

std::string TCharSet::GetText(const TLineList& lines, int id, int column)
{
    std::string text;
    GetText(lines, id, text, column);
    return text;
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
    const size_t count = lines.size();
    for (size_t i = 0; i < count; ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line.find("//") != std::string::npos)
            continue;
        const size_t p = line.find(';');
        if (p == std::string::npos || Trim(line.substr(0, p)) != key) {
            result = MarkerNoEntry;
            continue;
        }
        // The key's entry: read its quoted texts up to the wanted column, going
        // on to the next lines while a line holds no further text.
        std::string rest = line.substr(p + 1);
        size_t used = 1;
        for (int k = 1;;) {
            if (rest.find("\";") == std::string::npos) {
                if (i + used >= count) {
                    text = MarkerCutOff;
                    return;
                }
                rest = lines[i + used];
                ++used;
                continue;
            }
            const size_t semi = rest.find(';');
            const std::string piece = Trim(rest.substr(0, semi));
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
            ReplaceAll(text, "\\n", "\n");
            ReplaceAll(text, "\\r", "\r");
            return;
        }
    }
    text = result;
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
