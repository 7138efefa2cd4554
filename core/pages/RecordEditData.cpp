#include "pages/RecordEditData.h"

#include "mainform/ParamRecordRows.h"
#include "param/Format.h"
#include "param/IntText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace {

// Characters of a signed decimal for 0 to 8 bytes.
constexpr std::array<int, 9> DecimalWidths = {12, 4, 6, 9, 11, 14, 16, 18, 21};

}  // namespace

int DataMaxLength(int notation, int size)
{
    switch (notation) {
    case NOTATION_HEX: return 2 * size;
    case NOTATION_DEC: return DecimalWidths[static_cast<size_t>(std::clamp(size, 0, DEC_NOTATION_MAX_BYTES))];
    default: return size;
    }
}

bool DataTextFits(int notation, const std::string& text, int size)
{
    switch (notation) {
    case NOTATION_HEX: return static_cast<int>(text.size()) == 2 * size;
    case NOTATION_DEC: return size >= 1 && size <= DEC_NOTATION_MAX_BYTES;
    default: return static_cast<int>(text.size()) <= size;
    }
}

bool RenderData(int notation, const TBytes& data, std::string& out)
{
    switch (notation) {
    case NOTATION_HEX: return BytesToHexText(out, data);
    case NOTATION_DEC: return BytesToDecText(out, data);
    default: {
        std::string text;
        if (!BytesToText(text, data))
            return false;
        out = TextUpToNul(text);
        return true;
    }
    }
}

void ParseData(int notation, const std::string& text, TBytes& data)
{
    const int n = static_cast<int>(data.size());
    TBytes work = data;
    switch (notation) {
    case NOTATION_HEX: HexTextToBytes(work.begin(), text, n); break;
    case NOTATION_DEC: DecTextToBytes(work.begin(), text, n); break;
    default: TextToBytes(work.begin(), text, n); break;
    }
    data = std::move(work);
}

void ResizeRightAligned(TBytes& data, size_t size)
{
    if (size >= data.size())
        data.insert(data.begin(), size - data.size(), 0);
    else
        data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(data.size() - size));
}

uint16_t HexIdText(const std::string& text)
{
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        throw std::invalid_argument("not a hexadecimal record ID: " + text);
    return static_cast<uint16_t>(std::stoul(text, nullptr, 16));
}

int DecIdText(const std::string& text, uint16_t& id)
{
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return 2;
    uint32_t v = 0;
    for (char c : text) {
        v = v * 10 + static_cast<uint32_t>(c - '0');
        if (v > 0xFFFF)
            return 1;
    }
    id = static_cast<uint16_t>(v);
    return 0;
}

bool ValueOutsideRange(const TBytes& data, const TFormat& format)
{
    return GetRangeState(data, format) == TRangeState::Outside;
}
