#include "mainform/ParamRecordRows.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "lang/FormatText.h"
#include "param/IntText.h"
#include "param/ZufFormatData.h"
#include "settings/ModelData.h"

#include <algorithm>

namespace {

constexpr size_t kMaxRangeShownBytes = 16;
constexpr size_t kMaxRangeCheckedBytes = 8;

int TextToIntOrZero(const std::string& text)
{
    int32_t v = 0;
    return TryStrToInt(text, v) ? v : 0;
}


bool Contains(const std::vector<uint16_t>& ids, uint16_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::string TParamRecordListing::SizeText() const
{
    // One record is "record", as any other count is "records".
    const char* format = Rows.size() == 1 ? " %d / %d bytes (%d record)" : " %d / %d bytes (%d records)";
    return FormatText(format, {UsedBytes, ImageSize, static_cast<int>(Rows.size())});
}

int StoredRecordSize(size_t dataSize)
{
    return static_cast<int>(dataSize) + (dataSize <= 127 ? 4 : 5);
}

std::string LimitText(int64_t limit, size_t dataSize)
{
    const std::string all = FormatText("%016llX", {static_cast<unsigned long long>(limit)});
    const size_t keep = dataSize > kMaxRangeCheckedBytes ? all.size() : dataSize * 2;
    return all.substr(all.size() - keep);
}

TRangeState GetRangeState(const std::vector<uint8_t>& data, const TFormat& format)
{
    if (format.HasRange == 0 || data.empty() || data.size() > kMaxRangeCheckedBytes)
        return TRangeState::None;
    const uint64_t raw = ReadBigEndian(data);
    const size_t width = data.size();
    const int64_t value = SignExtend(raw, width);
    const int64_t lower = SignExtend(static_cast<uint64_t>(format.Min), width);
    const int64_t upper = SignExtend(static_cast<uint64_t>(format.Max), width);
    return lower <= value && value <= upper ? TRangeState::Inside : TRangeState::Outside;
}

std::string ListingSerialText(const TParamRecordList& records, const TModelData& model)
{
    const int id = TextToIntOrZero(model.SerialRecordId);
    const int size = TextToIntOrZero(model.SerialRecordSize);
    std::vector<uint8_t> bytes;
    std::string serial;
    if (id >= 0 && id <= 0xFFFF && size >= 0 &&
        GetParamRecord(static_cast<uint16_t>(id), static_cast<uint32_t>(size), bytes, records) == 0)
        BytesToText(serial, bytes);
    return TextUpToNul(serial);
}

TParamRecordListing BuildParamRecordListing(const TParamRecordList& records, uint32_t imageSize,
                                            const TZUFFormatData* formats, const std::vector<uint16_t>& backupIds,
                                            const std::vector<uint16_t>& commonIds)
{
    TParamRecordListing listing;
    listing.ImageSize = imageSize;
    int n = 0;
    for (const TParamRecord& record : records) {
        TParamRecordRow row;
        row.DataValue = n++;
        row.IdHex = FormatText("%04X", {static_cast<unsigned>(record.ID)});
        row.IdDec = FormatText("%d", {static_cast<int>(record.ID)});
        const TFormat* format = nullptr;
        if (formats) {
            const auto it = formats->FindFormat(record.ID);
            if (it != formats->Formats.end())
                format = &*it;
        }
        if (format)
            row.Name = format->Name;
        const size_t size = record.Data.size();
        row.Size = FormatText("%d", {static_cast<int>(size)});
        listing.UsedBytes += StoredRecordSize(size);
        for (uint8_t b : record.Data)
            row.Data += FormatText("%02X", {static_cast<unsigned>(b)});
        if (format && format->HasRange != 0 && size <= kMaxRangeShownBytes) {
            row.Lower = LimitText(format->Min, size);
            row.Upper = LimitText(format->Max, size);
            row.Range = GetRangeState(record.Data, *format);
        }
        if (Contains(backupIds, record.ID)) {
            row.HasBackupCell = true;
            row.Backup = Contains(commonIds, record.ID) ? "●" : "○";
        }
        listing.Rows.push_back(std::move(row));
    }
    return listing;
}

TListUpTable ParamRecordTable(const std::vector<TParamRecordRow>& rows)
{
    TListUpTable table({{-1, TCompareKind::Text},
                        {-1, TCompareKind::Unsigned},
                        {-1, TCompareKind::Text},
                        {-1, TCompareKind::Unsigned},
                        {-1, TCompareKind::Text},
                        {-1, TCompareKind::Text},
                        {-1, TCompareKind::Text},
                        {-1, TCompareKind::Text}});
    for (const TParamRecordRow& row : rows)
        table.AddRow({row.IdHex, row.IdDec, row.Name, row.Size, row.Data, row.Lower, row.Upper, row.Backup});
    return table;
}
