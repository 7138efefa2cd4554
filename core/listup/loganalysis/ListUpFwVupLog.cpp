#include "listup/loganalysis/ListUpFwVupLog.h"

#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "models/MachineTypeRecord.h"

#include <algorithm>

namespace ListUpFwVupLogLocal {

constexpr uint16_t kFwVupRecord = 480;
constexpr int kEntries = 10;
constexpr int kDateBytes = 8;
// The date field of an entry never written: 2013-01-01 00:00:00, reserved byte 0.
constexpr uint8_t kUnsetDate[kDateBytes] = {0x07, 0xDD, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00};

// An entry is unset when its versions are all blanks and its date is the unset date.
bool IsUnsetEntry(const uint8_t* entry, size_t size)
{
    const size_t versionBytes = size - kDateBytes;
    return std::all_of(entry, entry + versionBytes, [](uint8_t b) { return b == 0x20; }) &&
           std::equal(entry + versionBytes, entry + size, kUnsetDate);
}

// A 4-byte version field: its text up to the first zero byte with a "." after
// the first character ("1234" -> "1.234"); four blanks stay four blanks, four
// "-" give the empty text, and a field with a non-zero byte behind a zero byte
// (refused with the conversion box) an empty cell.
std::string VersionText(const uint8_t* field)
{
    const TBytes bytes(field, field + 4);
    if (AllBytesEqual(bytes, '-'))
        return {};
    std::string text;
    if (!BytesToText(text, bytes))
        return {};
    text = TextUpToNul(text);
    if (!AllBytesEqual(bytes, 0x20) && !text.empty())
        text.insert(1, ".");
    return text;
}

}  // namespace ListUpFwVupLogLocal

int ListUpFwVupLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records, bool)
{
    using ListUpFwVupLogLocal::kFwVupRecord;
    using ListUpFwVupLogLocal::kEntries;
    using ListUpFwVupLogLocal::IsUnsetEntry;
    using ListUpFwVupLogLocal::kDateBytes;
    using ListUpFwVupLogLocal::VersionText;
    TBytes record;
    if (records.Fetch()(kFwVupRecord, 0, record) != 0)
        return 1;
    if (record.size() != 160 && record.size() != 200)
        return 2;
    const size_t entrySize = record.size() / kEntries;
    const auto entryAt = [&record, entrySize](int k) { return record.data() + static_cast<size_t>(k) * entrySize; };
    bool anySet = false;
    for (int k = 0; k < kEntries; ++k)
        anySet = anySet || !IsUnsetEntry(entryAt(k), entrySize);
    if (!anySet)
        return 3;

    // The H-cnt column for models with a sub-controller, the blower column for
    // those with an RX210 board; the model "-" shows both.
    const TMachineTypeRecord machines;
    uint32_t sub1 = 0, sub2 = 0;
    machines.GetSubCtrlModuleIds(modelName, sub1, sub2);
    const bool anyModel = modelName == "-";
    const bool showHcnt = anyModel || sub1 != 0 || sub2 != 0;
    const bool showBlower = entrySize == 20 && (anyModel || machines.GetRx210ModuleId(modelName) != 0);

    TLogCardList& list = page.Lists[FVU];
    list.Clear();
    unsigned number = 1;
    for (int k = 0; k < kEntries; ++k) {
        const uint8_t* e = entryAt(k);
        if (IsUnsetEntry(e, entrySize))
            continue;
        const uint8_t* date = e + entrySize - kDateBytes;
        const std::string main = VersionText(e);
        const std::string hcnt = VersionText(e + 4);
        const std::string blower = entrySize == 20 ? VersionText(e + 8) : std::string();
        TLogCardRow row;
        row.SubItems = {std::to_string(number++),
                        page.LogDateTimeText((date[0] << 8) | date[1], date[2], date[3], date[4], date[5], date[6]),
                        main, showHcnt ? hcnt : std::string(), showBlower ? blower : std::string()};
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(FVU);
    page.CountLabels["LA_FvlCntLabel"] = std::to_string(list.Rows.size()) + GetMessageText(300);
    return 0;
}
