#include "listup/RecordView.h"

#include "common/BigEndian.h"
#include "common/IntegerText.h"
#include "pages/ParamFileOpen.h"

// The copied records and, per ID, the place of its first record (-1: none).
struct TRecordView::TIndexed {
    explicit TIndexed(const TParamRecordList& list) : Records(list), First(0x10000, -1)
    {
        for (size_t i = Records.size(); i-- > 0;)
            First[Records[i].ID] = static_cast<int32_t>(i);
    }
    const TParamRecord* Find(uint16_t id) const
    {
        const int32_t at = First[id];
        return at < 0 ? nullptr : &Records[static_cast<size_t>(at)];
    }

    TParamRecordList Records;
    std::vector<int32_t> First;
};

TRecordView::TRecordView(const TParamRecordList& records) : indexed_(std::make_shared<const TIndexed>(records))
{
    std::shared_ptr<const TIndexed> held = indexed_;
    fetch_ = [held](uint16_t id, size_t size, TBytes& out) {
        out.assign(size, 0);
        const TParamRecord* record = held->Find(id);
        if (!record)
            return 1;
        if (size != 0 && size != record->Data.size())
            return 2;
        out = record->Data;
        return 0;
    };
}

TRecordView::TRecordView(TRecordFetch fetch) : fetch_(std::move(fetch)) {}

TRecordView TakeRecordSnapshot(const TParamRecordList& records)
{
    return TRecordView(records);
}

bool TRecordView::FetchParam(int id, int size, TBytes& out) const
{
    if (id < 0 || id > 0xFFFF || size < 1)
        return false;
    if (indexed_) {
        const TParamRecord* record = indexed_->Find(static_cast<uint16_t>(id));
        if (!record || record->Data.size() != static_cast<size_t>(size))
            return false;
        out = record->Data;
        return true;
    }
    if (!fetch_)
        return false;
    TBytes bytes;
    if (fetch_(static_cast<uint16_t>(id), static_cast<size_t>(size), bytes) != 0 ||
        bytes.size() != static_cast<size_t>(size))
        return false;
    out = std::move(bytes);
    return true;
}

bool TRecordView::Has(int id, int size) const
{
    TBytes bytes;
    return FetchParam(id, size, bytes);
}

namespace {

constexpr int kFirmwareVersionSize = 6;  // the version text's record size

// The decimal text of the bytes; empty when the conversion refuses them.
std::string DecimalTextOf(const TBytes& bytes)
{
    std::string text;
    BytesToDecText(text, bytes);
    return text;
}

}  // namespace

std::optional<int32_t> TRecordView::DecodeNumber(int id, int size) const
{
    TBytes bytes;
    if (!FetchParam(id, size, bytes))
        return std::nullopt;
    int64_t value = 0;
    if (!TryReadInteger(DecimalTextOf(bytes), 64, value))
        value = 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

int32_t TRecordView::DecodeIntOrZero(int id, int size) const
{
    TBytes bytes;
    if (!FetchParam(id, size, bytes))
        return 0;
    int64_t value = 0;
    if (!TryReadInteger(DecimalTextOf(bytes), 32, value))
        return 0;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> TRecordView::ReadBigEndianInt(int id, int size, int byteOffset) const
{
    TBytes bytes;
    if (byteOffset < 0 || !FetchParam(id, size, bytes) || bytes.size() < static_cast<size_t>(byteOffset) + 4)
        return std::nullopt;
    return static_cast<int32_t>(ReadBe32(bytes.data() + byteOffset));
}

std::optional<std::string> TRecordView::ReadText(int id, int size) const
{
    TBytes bytes;
    if (!FetchParam(id, size, bytes))
        return std::nullopt;
    std::string text;
    BytesToText(text, bytes);
    return TextUpToNul(text);
}

std::string TRecordView::TextOrEmpty(int id, int size) const
{
    return ReadText(id, size).value_or(std::string());
}

std::optional<std::string> TRecordView::ReadHexText(int id, int size) const
{
    TBytes bytes;
    if (!FetchParam(id, size, bytes))
        return std::nullopt;
    std::string text;
    BytesToHexText(text, bytes);
    return text;
}

int TRecordView::ReadFirmwareNumber() const
{
    const std::optional<std::string> text = ReadText(REC_MAIN_FW_VERSION, kFirmwareVersionSize);
    if (!text)
        return 0;
    std::string digits = *text;
    if (digits.size() > 1)
        digits.erase(1, 1);
    if (digits.size() > 3)
        digits.erase(3, 1);
    int64_t value = 0;
    if (digits.empty() || !TryReadInteger(digits, 32, value))
        return 0;
    return static_cast<int>(value);
}
