#include "listup/loganalysis/ListUpMainBoardReplacementLog.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/FixedTexts.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "listup/loganalysis/LogSlotRecords.h"
#include "report/ReportText.h"

#include <array>
#include <cstdio>

namespace ListUpMainBoardReplacementLogLocal {

constexpr uint16_t kFirstRecord = 60001;
constexpr int kEntries = 5;
constexpr size_t kRecordSize = 52;
constexpr size_t kMacSize = 6;
constexpr size_t kVersionSize = 6;

// One board as the entry names it: MAC address, module ID, firmware version.
struct TBoardFields {
    size_t Mac;
    size_t ModuleId;
    size_t Version;
};
constexpr TBoardFields kFailedBoard{8, 14, 18};
constexpr TBoardFields kSubstituteBoard{24, 30, 34};
constexpr size_t kInstalledModuleId = 40;
constexpr size_t kInstalledVersion = 44;

struct main_board_replacement_logdata {
    uint8_t number = 0;  // 0: the entry holds nothing
    std::string date_text;
    uint8_t pattern = 0;
    std::string failed_mac;
    std::string failed_version;
    std::string failed_module_id;
    std::string substitute_mac;
    std::string substitute_module_id;
    std::string substitute_version;
    std::string installed_module_id;
    std::string installed_version;
};

// "00:1A:2B:3C:4D:5E"; empty for an address of zero bytes.
std::string MacText(const TBytes& r, size_t at)
{
    const TBytes mac(r.begin() + static_cast<std::ptrdiff_t>(at),
                     r.begin() + static_cast<std::ptrdiff_t>(at + kMacSize));
    if (AllBytesEqual(mac, 0))
        return {};
    std::string text;
    char part[4];
    for (size_t k = 0; k < kMacSize; ++k) {
        std::snprintf(part, sizeof part, k ? ":%02X" : "%02X", mac[k]);
        text += part;
    }
    return text;
}

// "0x0000002A"; empty for the ID 0.
std::string ModuleIdText(const TBytes& r, size_t at)
{
    const uint32_t id = ReadBe32(r.data() + at);
    if (id == 0)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(id));
    return text;
}

// The six version characters as they stand (blanks kept), up to a zero byte,
// which ends a text in the list as in the system's own.
std::string VersionText(const TBytes& r, size_t at)
{
    return PrinterTextToUtf8(TextUpToNul(std::string(r.begin() + static_cast<std::ptrdiff_t>(at),
                                                     r.begin() + static_cast<std::ptrdiff_t>(at + kVersionSize))));
}

main_board_replacement_logdata Decode(const TLogCardFrame& page, const TBytes& r)
{
    main_board_replacement_logdata e;
    e.number = r[0];
    e.date_text = page.LogDateTimeText(ReadBe16(r.data() + 1), r[3], r[4], r[5], r[6]);
    e.pattern = r[7];
    e.failed_mac = MacText(r, kFailedBoard.Mac);
    e.failed_module_id = ModuleIdText(r, kFailedBoard.ModuleId);
    e.failed_version = VersionText(r, kFailedBoard.Version);
    e.substitute_mac = MacText(r, kSubstituteBoard.Mac);
    e.substitute_module_id = ModuleIdText(r, kSubstituteBoard.ModuleId);
    e.substitute_version = VersionText(r, kSubstituteBoard.Version);
    e.installed_module_id = ModuleIdText(r, kInstalledModuleId);
    e.installed_version = VersionText(r, kInstalledVersion);
    return e;
}

std::string PatternText(uint8_t pattern)
{
    return pattern >= 1 && pattern <= 3 ? GetMessageText(381 + pattern) : std::string(kTextUnknown);
}

}  // namespace ListUpMainBoardReplacementLogLocal

int ListUpMainBoardReplacementLog(TLogCardFrame& page, const std::string&, const TRecordView& records, bool)
{
    using ListUpMainBoardReplacementLogLocal::kFirstRecord;
    using ListUpMainBoardReplacementLogLocal::kEntries;
    using ListUpMainBoardReplacementLogLocal::kRecordSize;
    using ListUpMainBoardReplacementLogLocal::main_board_replacement_logdata;
    using ListUpMainBoardReplacementLogLocal::Decode;
    using ListUpMainBoardReplacementLogLocal::PatternText;
    std::vector<TBytes> raw;
    if (const int result = FetchLogSlotRecords(records, kFirstRecord, kEntries, kRecordSize, raw))
        return result;

    std::array<main_board_replacement_logdata, kEntries> stored;
    for (size_t i = 0; i < kEntries; ++i)
        if (!AllBytesEqual(raw[i], 0))
            stored[i] = Decode(page, raw[i]);

    // A full ring is read from its oldest entry; fewer entries from record
    // 60001 up to the first empty one.
    std::array<main_board_replacement_logdata, kEntries> shown;
    for (int k = 0, idx = OldestRingSlot(raw); k < kEntries; ++k) {
        if (stored[static_cast<size_t>(k)].number != 0)
            shown[static_cast<size_t>(k)] = stored[static_cast<size_t>(idx++)];
        if (idx == kEntries)
            idx = 0;
    }

    TLogCardList& list = page.Lists[MBR];
    list.Clear();
    for (const main_board_replacement_logdata& e : shown) {
        if (e.number == 0)
            break;
        const std::string cells[] = {std::to_string(e.number), e.date_text,         PatternText(e.pattern),
                                     e.failed_mac,              e.failed_module_id,  e.failed_version,
                                     e.substitute_mac,          e.substitute_module_id, e.substitute_version,
                                     e.installed_module_id,     e.installed_version};
        TLogCardRow row;
        row.Data = static_cast<int64_t>(list.Rows.size()) + 1;
        for (size_t k = 0; k < std::size(cells); ++k) {
            const bool hidden = k + 1 < list.Columns.size() && list.Columns[k + 1].Hidden;
            row.SubItems.push_back(hidden ? std::string() : cells[k]);
        }
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(MBR);
    page.CountLabels["LA_MrlCntLabel"] = std::to_string(list.Rows.size()) + GetMessageText(317);
    return 0;
}
