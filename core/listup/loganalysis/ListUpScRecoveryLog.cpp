#include "listup/loganalysis/ListUpScRecoveryLog.h"

#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/FixedTexts.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "settings/ZufIniFile.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ListUpScRecoveryLogLocal {

constexpr uint16_t kFirstRecord = 820;
constexpr int kPositions = 8;
constexpr size_t kRecordSize = 48;
constexpr int kEntries = 3;
constexpr size_t kRecoveryPart = 24;
// The first entry of a slot never written: 2020-01-01 00:00, error 0, count 0.
constexpr uint8_t kUnsetEntry[8] = {0x07, 0xE4, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00};

struct sc_recovery_logdata {
    uint8_t cartridge_no = 0;
    uint8_t entry_no = 0;
    std::string occurrence_text;
    uint8_t occurrence_unset = 0;
    uint8_t error_code = 0;
    uint8_t recovery_count = 0;
    std::string recovery_text;
    uint8_t recovery_unset = 0;
};

// A date at p: year (2 bytes), month, day, hour, minute. Unset is 2020-01-01 00:00.
std::string DateAt(const TLogCardFrame& page, const uint8_t* p, uint8_t& unset)
{
    const int year = (p[0] << 8) | p[1];
    unset = year == 2020 && p[2] == 1 && p[3] == 1 && p[4] == 0 && p[5] == 0;
    return page.LogDateTimeText(year, p[2], p[3], p[4], p[5]);
}

// The slot's entries are a ring of three: it starts after the first drop of
// the recovery count, an unwritten entry (count 0) ending the search.
int RingStart(const std::array<sc_recovery_logdata, kEntries>& e)
{
    const uint8_t c0 = e[0].recovery_count, c1 = e[1].recovery_count, c2 = e[2].recovery_count;
    if (c1 == 0)
        return 0;
    if (c1 < c0)
        return 1;
    if (c2 == 0)
        return 0;
    return c2 < c1 ? 2 : 0;
}

// Positions 1 to 8 of the model's ink-slot layout that hold a slot. A model
// the settings do not know has none; characters a layout lacks, and those from
// the first one that is no slot code on, count as no slot.
std::vector<int> PresentPositions(const TModelData* model)
{
    std::vector<int> present;
    if (!model)
        return present;
    std::string code = model->InkSlotColors;
    code.resize(std::max<size_t>(code.size(), 12), '0');
    TSlotLayout layout{};
    ParseSlotLayoutCode(layout, code);
    for (int p = 1; p <= kPositions; ++p)
        if (layout[static_cast<size_t>(p - 1)] != 0)
            present.push_back(p);
    return present;
}

std::string CartridgeCaption(uint8_t supplyKind)
{
    switch (supplyKind) {
    case 1:
        return GetMessageText(194);
    case 3:
    case 5:
        return GetMessageText(195);
    default:
        return kTextUnknown;
    }
}

}  // namespace ListUpScRecoveryLogLocal

int ListUpScRecoveryLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records, bool)
{
    using ListUpScRecoveryLogLocal::PresentPositions;
    using ListUpScRecoveryLogLocal::kFirstRecord;
    using ListUpScRecoveryLogLocal::kRecordSize;
    using ListUpScRecoveryLogLocal::kUnsetEntry;
    using ListUpScRecoveryLogLocal::sc_recovery_logdata;
    using ListUpScRecoveryLogLocal::kEntries;
    using ListUpScRecoveryLogLocal::kRecoveryPart;
    using ListUpScRecoveryLogLocal::DateAt;
    using ListUpScRecoveryLogLocal::RingStart;
    using ListUpScRecoveryLogLocal::CartridgeCaption;
    const TModelData* model = page.Settings().FindModel(modelName);
    const std::vector<int> present = PresentPositions(model);
    std::vector<TBytes> raw(present.size());
    bool hasLog = false;
    for (size_t s = 0; s < present.size(); ++s) {
        if (records.Fetch()(static_cast<uint16_t>(kFirstRecord + present[s] - 1), 0, raw[s]) != 0)
            return 1;
        if (raw[s].size() != kRecordSize)
            return 2;
        hasLog = hasLog || !std::equal(std::begin(kUnsetEntry), std::end(kUnsetEntry), raw[s].begin());
    }
    if (!hasLog)
        return 3;

    std::vector<sc_recovery_logdata> shown;
    for (size_t s = 0; s < present.size(); ++s) {
        std::array<sc_recovery_logdata, kEntries> entries;
        for (int k = 0; k < kEntries; ++k) {
            const uint8_t* occurrence = raw[s].data() + 8 * k;
            const uint8_t* recovery = occurrence + kRecoveryPart;
            sc_recovery_logdata& e = entries[static_cast<size_t>(k)];
            e.cartridge_no = static_cast<uint8_t>(s + 1);
            e.entry_no = static_cast<uint8_t>(k + 1);
            e.occurrence_text = DateAt(page, occurrence, e.occurrence_unset);
            e.error_code = occurrence[6];
            e.recovery_count = occurrence[7];
            e.recovery_text = DateAt(page, recovery, e.recovery_unset);
        }
        const int start = RingStart(entries);
        for (int i = 0; i < kEntries; ++i)
            shown.push_back(entries[static_cast<size_t>((start + i) % kEntries)]);
    }

    TLogCardList& list = page.Lists[RCV];
    list.Clear();
    list.Columns[1].Caption = CartridgeCaption(model->InkSupplyType);  // a slot was present: the model is known
    int64_t number = 1;
    for (const sc_recovery_logdata& e : shown) {
        const bool occurred = !e.occurrence_unset;
        TLogCardRow row;
        row.Data = number++;
        row.SubItems = {std::to_string(e.cartridge_no),
                        occurred ? std::to_string(e.recovery_count) : std::string(),
                        occurred ? std::to_string(e.error_code) : std::string(),
                        occurred ? e.occurrence_text : std::string(),
                        e.recovery_unset ? std::string() : e.recovery_text};
        list.Rows.push_back(std::move(row));
    }
    return 0;
}
