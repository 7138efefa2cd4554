#include "param/ZufFormatData.h"

#include "common/FileBytes.h"
#include "lang/FormatText.h"
#include "lang/ResourceCodec.h"
#include "lang/MessageText.h"
#include "param/IntText.h"
#include "ui/UserPrompt.h"

#include <algorithm>

namespace ZufFormatData {

constexpr int MSGBOX_MODEL_NAME_NOT_FOUND = 1691;
constexpr int MSGBOX_MODEL_FILE_READ_ERROR = 1692;
constexpr int TTL_MODEL_FILE_OPEN_ERROR = 1693;

const char* const kReadFailCaption = "error";
const char* const kReadFailText = "機種ファイルの読み込みに失敗しました。";

// Limits that keep a hostile file from growing without end: no real
// definition comes near them.
constexpr size_t kMaxEntries = 1u << 17;
constexpr size_t kMaxGroupDepth = 64;

std::string Trim(const std::string& s)
{
    size_t a = 0;
    size_t b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ')
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ')
        --b;
    return s.substr(a, b - a);
}

// "[" name "]" with at least one character between the brackets.
bool IsGroupHeader(const std::string& text, std::string* name = nullptr)
{
    if (text.empty() || text[0] != '[')
        return false;
    const size_t close = text.find(']');
    if (close == std::string::npos || close < 2)
        return false;
    if (name)
        *name = text.substr(1, close - 1);
    return true;
}

bool IsIgnored(const std::string& trimmed)
{
    return trimmed.empty() || trimmed[0] == '#' || trimmed[0] == '/';
}

// The UTF-8 text of the UTF-16 units from byte from on (a last odd byte is
// no unit).
std::string Utf16BytesToUtf8(const std::vector<uint8_t>& b, size_t from, bool bigEndian)
{
    std::u16string text;
    text.reserve(b.size() / 2);
    for (size_t i = from; i + 1 < b.size(); i += 2)
        text += static_cast<char16_t>(bigEndian ? (b[i] << 8) | b[i + 1] : (b[i + 1] << 8) | b[i]);
    return Utf16ToUtf8(text);
}

// The plain text of the file's bytes: a byte-order mark selects UTF-8 or
// UTF-16 (turned into UTF-8); without one the bytes are taken as they are.
std::string DecodePlainText(const std::vector<uint8_t>& plain)
{
    if (plain.size() >= 3 && plain[0] == 0xEF && plain[1] == 0xBB && plain[2] == 0xBF)
        return std::string(plain.begin() + 3, plain.end());
    if (plain.size() >= 2 && plain[0] == 0xFF && plain[1] == 0xFE)
        return Utf16BytesToUtf8(plain, 2, false);
    if (plain.size() >= 2 && plain[0] == 0xFE && plain[1] == 0xFF)
        return Utf16BytesToUtf8(plain, 2, true);
    return std::string(plain.begin(), plain.end());
}

// Lines broken at CR LF, LF or CR; a break at the very end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

}  // namespace ZufFormatData

TZUFFormatData::TZUFFormatData(const std::string& path)
{
    std::vector<uint8_t> stored;
    if (!ReadFileBytes(path, stored)) {
        ShowMessageBox(ZufFormatData::kReadFailText, ZufFormatData::kReadFailCaption, MB_OK | MB_ICONERROR);
        throw TFileReadError();
    }
    Load(stored, path);
}

TZUFFormatData::TZUFFormatData(const std::vector<uint8_t>& stored, const std::string& path)
{
    Load(stored, path);
}

void TZUFFormatData::FailLine(const TLoad& load, int lineIndex)
{
    ErrorTitle = GetMessageText(ZufFormatData::TTL_MODEL_FILE_OPEN_ERROR);
    ErrorTemplate = GetMessageText(ZufFormatData::MSGBOX_MODEL_FILE_READ_ERROR);
    ErrorText = FormatText(ErrorTemplate, {load.path, lineIndex + 1, load.lines[static_cast<size_t>(lineIndex)]});
    ShowMessageBox(ErrorText, ErrorTitle, MB_OK | MB_ICONERROR);
    throw TFileReadError();
}

void TZUFFormatData::Load(const std::vector<uint8_t>& stored, const std::string& path)
{
    std::vector<uint8_t> plain(stored.size());
    std::transform(stored.begin(), stored.end(), plain.begin(), [](uint8_t b) { return static_cast<uint8_t>(~b); });

    TLoad load;
    load.path = path;
    load.lines = ZufFormatData::SplitLines(ZufFormatData::DecodePlainText(plain));

    // Header: "config:" somewhere in line 1; the name from its eighth character.
    if (load.lines.empty() || load.lines[0].find("config:") == std::string::npos || load.lines[0].size() <= 7) {
        ErrorTitle = GetMessageText(ZufFormatData::TTL_MODEL_FILE_OPEN_ERROR);
        ErrorText = GetMessageText(ZufFormatData::MSGBOX_MODEL_NAME_NOT_FOUND);
        ShowMessageBox(ErrorText, ErrorTitle, MB_OK | MB_ICONERROR);
        throw TFileReadError();
    }
    Name = load.lines[0].substr(7);

    // Groups are found on untrimmed lines; the first header of a name counts.
    for (size_t k = 0; k < load.lines.size(); ++k) {
        std::string group;
        if (ZufFormatData::IsGroupHeader(load.lines[k], &group))
            load.groups.emplace(group, static_cast<int>(k + 1));
    }

    ReadEntries(load, 1, nullptr);
}

void TZUFFormatData::ReadEntries(TLoad& load, size_t first, const TFormat* referring)
{
    std::vector<std::string> fields;
    for (size_t k = first; k < load.lines.size(); ++k) {
        const std::string t = ZufFormatData::Trim(load.lines[k]);
        if (ZufFormatData::IsIgnored(t))
            continue;
        SplitFields(t, fields);
        if (ZufFormatData::IsGroupHeader(fields[0]))
            break;
        TFormat entry;
        if (!ReadEntry(fields, referring != nullptr, entry))
            FailLine(load, static_cast<int>(k));
        if (referring) {
            entry.ID = static_cast<uint16_t>(referring->ID + entry.ID);
            entry.Name = referring->Name + " / " + entry.Name;
        }
        if (!fields[1].empty())
            ReadGroup(load, entry, fields[1], static_cast<int>(k));
        if (Formats.size() >= ZufFormatData::kMaxEntries)
            FailLine(load, static_cast<int>(k));
        Formats.push_back(std::move(entry));
    }
}

bool TZUFFormatData::ReadEntry(const std::vector<std::string>& fields, bool inGroup, TFormat& entry)
{
    if (fields.size() < 4)
        return false;
    int32_t id = 0;
    int32_t size = 0;
    if (!TryStrToInt(fields[0], id) || !TryStrToInt(fields[2], size))
        return false;
    entry.ID = static_cast<uint16_t>(id & 0xFFFF);
    entry.Size = size;
    entry.Name = fields[3];
    entry.HasRange = 0;
    const bool comment = inGroup && fields.size() >= 5 && fields[4].find("/*") != std::string::npos;
    if (fields.size() >= 6 && !fields[4].empty() && !fields[5].empty() && !comment) {
        int32_t lo = 0;
        int32_t hi = 0;
        if (!TryStrToInt(fields[4], lo) || !TryStrToInt(fields[5], hi))
            return false;
        entry.HasRange = 1;
        entry.Min = lo;
        entry.Max = hi;
    }
    return true;
}

void TZUFFormatData::SplitFields(const std::string& line, std::vector<std::string>& fields)
{
    fields.clear();
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',' || line[i] == '\t') {
            fields.push_back(ZufFormatData::Trim(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (start < line.size())
        fields.push_back(ZufFormatData::Trim(line.substr(start)));
    // Every caller passes a trimmed, non-empty line; keep field 0 readable
    // (and field 1, the group name) whatever it holds.
    if (fields.size() < 2)
        fields.resize(2);
}

int TZUFFormatData::FindGroup(const TLoad& load, const std::string& group)
{
    const auto it = load.groups.find(group);
    return it == load.groups.end() ? -1 : it->second;
}

int TZUFFormatData::ReadGroup(TLoad& load, const TFormat& referring, const std::string& group, int referringLine)
{
    const int first = FindGroup(load, group);
    if (first < 0)
        return 0;
    // A group that refers to itself, directly or through others, has no end.
    if (std::find(load.chain.begin(), load.chain.end(), group) != load.chain.end() ||
        load.chain.size() >= ZufFormatData::kMaxGroupDepth)
        FailLine(load, referringLine);
    load.chain.push_back(group);
    ReadEntries(load, static_cast<size_t>(first), &referring);
    load.chain.pop_back();
    return 1;
}

TZUFFormatData::TFormatIter TZUFFormatData::FindFormat(int64_t id) const
{
    if (id < 0 || id > 0xFFFF)
        return Formats.end();
    return std::find_if(Formats.begin(), Formats.end(), [id](const TFormat& f) { return f.ID == id; });
}

TZUFFormatData::TFormatIter TZUFFormatData::FindFormatByHexText(const std::string& hex) const
{
    return FindFormat(static_cast<uint32_t>(StrToInt("0x" + hex)));
}
