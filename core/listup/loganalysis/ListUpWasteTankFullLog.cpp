/*
 * Copies the dates of the record's leading used entries into the WTF list, then has the page sort
 * them and sets the count label. Codes 1 to 3 return before the list is cleared.
 */
#include "listup/loganalysis/ListUpWasteTankFullLog.h"

#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"

namespace ListUpWasteTankFullLogLocal {

constexpr uint16_t kWasteTankRecord = 733;
constexpr size_t kEntries = 5;
constexpr size_t kEntrySize = 3;

}  // namespace ListUpWasteTankFullLogLocal

int ListUpWasteTankFullLog(TLogCardFrame& page, const std::string&, const TRecordView& records, bool)
{
    using ListUpWasteTankFullLogLocal::kWasteTankRecord;
    using ListUpWasteTankFullLogLocal::kEntries;
    using ListUpWasteTankFullLogLocal::kEntrySize;
    TBytes record;
    if (records.Fetch()(kWasteTankRecord, 0, record) != 0)
        return 1;
    if (record.size() != kEntries * kEntrySize)
        return 2;
    // Past this test the loop below adds at least one row.
    if (record[0] == 0)
        return 3;

    // Entries in record order up to the first unset one (year byte 0). The
    // year byte is signed: 128 to 255 are the years 1872 to 1999.
    TLogCardList& list = page.Lists[WTF];
    list.Clear();
    for (size_t i = 0; i < kEntries; ++i) {
        const uint8_t* e = record.data() + i * kEntrySize;
        if (e[0] == 0)
            break;
        TLogCardRow row;
        // Data repeats the row's number as an integer, 1 to 5, beside the text in SubItems.
        row.Data = static_cast<int64_t>(list.Rows.size()) + 1;
        row.SubItems = {std::to_string(i + 1), page.LogDateText(2000 + static_cast<int8_t>(e[0]), e[1], e[2])};
        list.Rows.push_back(std::move(row));
    }
    // Runs after the rows are in place; the date is the second sub-item, which is column 2 to the
    // sort.
    page.SortWasteTankByDate();
    page.CountLabels["LA_WtfCntLabel"] = std::to_string(list.Rows.size()) + GetMessageText(315);
    return 0;
}
