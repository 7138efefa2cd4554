#include "pages/ParamCompare.h"

#include "lang/FormatText.h"
#include "mainform/ParamRecordRows.h"
#include "param/ZufFormatData.h"

#include <algorithm>

TCompareListing BuildCompareListing(const TParamRecordList& records, const TZUFFormatData* formats)
{
    TCompareListing listing;
    listing.Rows.reserve(records.size());
    for (const TParamRecord& record : records) {
        TCompareRow row;
        row.IdHex = FormatText("%04X", {static_cast<unsigned>(record.ID)});
        row.IdDec = FormatText("%d", {static_cast<int>(record.ID)});
        if (!formats) {
            row.Name = "unknown";
        } else {
            const auto it = formats->FindFormat(record.ID);
            row.Name = it != formats->Formats.end() ? it->Name : "-";
        }
        row.Size = FormatText("%d", {static_cast<int>(record.Data.size())});
        for (uint8_t b : record.Data)
            row.Data += FormatText("%02X", {static_cast<unsigned>(b)});
        listing.RecordBytes += StoredRecordSize(record.Data.size());
        listing.Rows.push_back(std::move(row));
    }
    std::stable_sort(listing.Rows.begin(), listing.Rows.end(),
                     [](const TCompareRow& a, const TCompareRow& b) { return a.IdHex < b.IdHex; });
    return listing;
}

TCompareCounts CompareParamRows(std::vector<TCompareRow>& side1, std::vector<TCompareRow>& side2)
{
    TCompareCounts counts;
    size_t i = 0;
    size_t j = 0;
    while (i < side1.size() && j < side2.size()) {
        TCompareRow& a = side1[i];
        TCompareRow& b = side2[j];
        if (a.IdHex == b.IdHex) {
            const char* mark = CMP_MARK_EQUAL;
            if (a.Size != b.Size) {
                mark = CMP_MARK_SIZE;
                ++counts.Size;
            } else if (a.Data != b.Data) {
                mark = CMP_MARK_DATA;
                ++counts.Data;
            }
            a.Mark = b.Mark = mark;
            ++i;
            ++j;
        } else if (a.IdHex < b.IdHex) {
            a.Mark = CMP_MARK_ONLY_HERE;
            ++counts.Only1;
            ++i;
        } else {
            b.Mark = CMP_MARK_ONLY_HERE;
            ++counts.Only2;
            ++j;
        }
    }
    for (; i < side1.size(); ++i) {
        side1[i].Mark = CMP_MARK_ONLY_HERE;
        ++counts.Only1;
    }
    for (; j < side2.size(); ++j) {
        side2[j].Mark = CMP_MARK_ONLY_HERE;
        ++counts.Only2;
    }
    return counts;
}
