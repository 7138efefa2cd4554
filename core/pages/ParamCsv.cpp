#include "pages/ParamCsv.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "lang/FormatText.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace ParamCsv {

constexpr const char* CRLF = "\r\n";

struct TIdRange {
    uint16_t first;
    uint16_t last;
};

// Records whose value reads as a signed number.
constexpr std::array<TIdRange, 5> SignedIds = {{
    {97, 102}, {113, 130}, {250, 321}, {500, 4189}, {30509, 30509},
}};

bool IsSignedId(uint16_t id)
{
    for (const TIdRange& r : SignedIds)
        if (id >= r.first && id <= r.last)
            return true;
    return false;
}

int64_t SignedBigEndian(const std::vector<uint8_t>& data)
{
    const unsigned bits = static_cast<unsigned>(data.size() * 8);
    const uint64_t raw = ReadBigEndian(data);
    if (bits >= 64)
        return static_cast<int64_t>(raw);
    const uint64_t sign = uint64_t{1} << (bits - 1);
    return static_cast<int64_t>((raw ^ sign) - sign);
}

std::vector<uint8_t> HexToBytes(const std::string& hex)
{
    if (hex.size() % 2 != 0)
        throw std::invalid_argument("odd hexadecimal data: " + hex);
    std::vector<uint8_t> bytes(hex.size() / 2);
    if (!bytes.empty())
        HexTextToBytes(bytes.begin(), hex, static_cast<int>(bytes.size()));
    return bytes;
}

uint16_t CaptionToId(const std::string& caption)
{
    size_t used = 0;
    const unsigned long v = std::stoul(caption, &used, 16);
    if (used != caption.size() || v > 0xFFFF)
        throw std::invalid_argument("not a record ID: " + caption);
    return static_cast<uint16_t>(v);
}

}  // namespace ParamCsv

std::string CsvValueText(uint16_t id, const std::vector<uint8_t>& data)
{
    const size_t size = data.size();
    if (size == 0)
        return {};
    if (id == 5) {
        std::string text;
        for (uint8_t b : data) {
            if (b == 0)
                break;
            text += static_cast<char>(b);
        }
        return text;
    }
    if (id >= 52 && id <= 54) {
        if (size != 4)
            return {};
        const float f = std::bit_cast<float>(static_cast<uint32_t>(ReadBigEndian(data)));
        return FormatText("%.15g", {static_cast<double>(f)});
    }
    if (ParamCsv::IsSignedId(id)) {
        if (size != 1 && size != 2 && size != 4 && size != 8)
            return {};
        return std::to_string(ParamCsv::SignedBigEndian(data));
    }
    if (size > 8)
        return {};
    return std::to_string(ReadBigEndian(data));
}

std::string CsvCell(const std::string& cell)
{
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string BuildParamCsv(const TParamCsvTitles& titles, const std::vector<TParamCsvRow>& rows)
{
    std::string out = titles.Version + ParamCsv::CRLF + titles.Model + ParamCsv::CRLF + titles.Other;
    for (const TParamCsvRow& row : rows) {
        const uint16_t id = ParamCsv::CaptionToId(row.IdHex);
        const std::vector<uint8_t> data = ParamCsv::HexToBytes(row.Data);
        out += std::to_string(id);
        out += ',';
        out += CsvCell(row.Size);
        out += ",0x";
        out += row.Data;
        out += ',';
        out += CsvCell(CsvValueText(id, data));
        out += ',';
        out += CsvCell(row.Name);
        out += ParamCsv::CRLF;
    }
    return out;
}

TWriteResult WriteParamCsv(const std::string& path, const TParamCsvTitles& titles,
                           const std::vector<TParamCsvRow>& rows)
{
    return WriteFileAtomic(path, BuildParamCsv(titles, rows));
}
