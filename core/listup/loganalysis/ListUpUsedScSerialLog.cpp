/*
 * Turns the record's four-byte entries into numbered rows of the UCS list. The exits with codes 1
 * to 3 come before the list is touched, so a failed run leaves its rows as they were.
 */
#include "listup/loganalysis/ListUpUsedScSerialLog.h"

#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"

namespace ListUpUsedScSerialLogLocal {

constexpr uint16_t kSerialRecord = 10520;
constexpr size_t kEntrySize = 4;

}  // namespace ListUpUsedScSerialLogLocal

int ListUpUsedScSerialLog(TLogCardFrame& page, const std::string&, const TRecordView& records, bool)
{
    using ListUpUsedScSerialLogLocal::kSerialRecord;
    using ListUpUsedScSerialLogLocal::kEntrySize;
    TBytes record;
    if (records.Fetch()(kSerialRecord, 0, record) != 0)
        return 1;
    if (record.size() != 160 && record.size() != 400)
        return 2;
    // The size test above keeps an empty record from reaching this check.
    if (AllBytesEqual(record, 0xFF))
        return 3;

    TLogCardList& list = page.Lists[UCS];
    list.Clear();
    unsigned number = 1;
    // Both accepted sizes divide by four, giving 40 or 100 entries.
    for (size_t at = 0; at + kEntrySize <= record.size(); at += kEntrySize) {
        const TBytes entry(record.begin() + static_cast<ptrdiff_t>(at),
                           record.begin() + static_cast<ptrdiff_t>(at + kEntrySize));
        if (AllBytesEqual(entry, 0xFF))
            continue;
        std::string serial;
        BytesToDecText(serial, entry);
        // Only used entries advance the number: with entries 0 and 2 used and 1 free, the rows are
        // numbered 1 and 2.
        list.Rows.push_back({"", {std::to_string(number++), serial}, 0});
    }
    page.AlphaSort(UCS);
    page.CountLabels["LA_UcsCntLabel"] = std::to_string(list.Rows.size()) + GetMessageText(302);
    return 0;
}
