// The log records the card builders read, at their real sizes: one row per
// record (or per run of records, Count of them Step apart), grouped by the
// card builder that reads them. A builder adds or corrects its rows under
// its own heading; its fuzz seed and the sample printer's records are
// made from them (ListUpRecords.h).
#include "ListUpRecords.h"

#include "LogCardRecords.h"
#include "SampleFills.h"
#include "UsageLogBytes.h"

#include "common/BigEndian.h"

#include <algorithm>
#include <string>

namespace {

// A full maintenance ring (2024, newest run in slot 59) of one run a day from
// 2024-01-11 to 2024-03-10, every byte non-zero.
const char* MaintenanceText()
{
    static const std::string text = [] {
        std::string t = {'\x18', '\x3B', '\x20', '\x20'};
        int month = 1, day = 11;
        for (int s = 0; s < 60; ++s) {
            t += {static_cast<char>(month), static_cast<char>(day), static_cast<char>(1 + s % 4),
                  static_cast<char>(1 + s)};
            if (++day > (month == 2 ? 29 : 31)) {
                day = 1;
                ++month;
            }
        }
        return t;
    }();
    return text.c_str();
}

// The sample printer's logs: a few entries each, from January to March 2024.

// Three updates to main firmware 1.14 (the sub-controller's and the blower's
// 1.05 where the entry has them).
TLogBytes FwUpdates(const TSampleModel&, int, int, size_t size)
{
    const size_t entry = size / 10;
    TLogBytes record = UnsetFwVupRecord(entry);
    const char* const mains[] = {"110", "112", "114"};
    for (int k = 0; k < 3; ++k) {
        std::string versions(entry - 8, '\0');
        std::copy_n(mains[k], 3, versions.begin());
        for (size_t at = 4; at + 4 <= versions.size(); at += 4)
            std::copy_n("105", 3, versions.begin() + static_cast<std::ptrdiff_t>(at));
        SetFwVupEntry(record, entry, k, versions, {0x07, 0xE8, static_cast<uint8_t>(1 + k), 12, 10, 30, 0, 0});
    }
    return record;
}

// Ink kinds by code that both the kinds' names and the products of the models
// that log ink products name: EcoSolvent (GV27RQ7), EcoSolventWash (GV27RR),
// ZOJ (KX-ZORE7).
constexpr uint8_t kEcoSolvent = 5;
constexpr uint8_t kEcoSolventWash = 6;
constexpr uint8_t kZoj = 7;

// The ink-kind switching log: the printer went from eco-solvent ink through
// its washing liquid to ZOJ ink, then empty slots.
TLogBytes InkKindSwitch(const TSampleModel&, int, int k, size_t)
{
    const uint8_t kinds[] = {kEcoSolvent, kEcoSolventWash, kZoj};
    return k < 2 ? SwitchRecord(static_cast<uint8_t>(k + 1), kinds[k], kinds[k + 1], 24, 2, static_cast<uint8_t>(5 + k),
                                9, 40)
                 : TLogBytes(8, 0);
}

// The ink switching log, after the switch to ZOJ ink: an ink change to the
// model's colour set (the colours of its ink slots), a head cleaning from the
// service mode, another ink change, then empty slots.
TLogBytes InkSwitch(const TSampleModel& model, int, int k, size_t)
{
    const int colours = std::clamp(model.InkSlots - 3, 1, 5);  // 1: 4-colour, 5: 8-colour
    const int inkChange = 0x80;
    const uint8_t operation = static_cast<uint8_t>((k == 1 ? 0 : inkChange) | colours);
    return k < 3 ? SwitchRecord(static_cast<uint8_t>(k + 1), kZoj, operation, 24, 2, static_cast<uint8_t>(7 + k), 9, 40)
                 : TLogBytes(8, 0);
}

// The used smart chips: the twelve of the status report's slots, then free entries.
TLogBytes UsedChips(const TSampleModel&, int, int, size_t size)
{
    TLogBytes record(size, 0xFF);
    for (uint32_t i = 0; i < 12; ++i)
        WriteBe32(record.data() + 4 * i, 100201 + i);
    return record;
}

// The usage logs: power, head temperature and the daily counts up to 2024-03-10 (ring index 9, full).
constexpr TUsageHeader kUsageDay = {24, 3, 10, 9, 1};

TLogBytes PowerLog(const TSampleModel&, int, int, size_t)
{
    std::vector<int> statuses;
    for (int s = 0; s < 40; ++s)
        statuses.push_back(1 + s % 3);
    return PowerRecord(kUsageDay, statuses);
}

TLogBytes MaintenanceLog(const TSampleModel&, int, int, size_t)
{
    const std::string text = MaintenanceText();
    return TLogBytes(text.begin(), text.end());
}

TLogBytes HeadTempLog(const TSampleModel&, int, int, size_t)
{
    return HeadTempRecord(kUsageDay, {3, 17}, {5, 21, 40});
}

TLogBytes DailyCounts(const TSampleModel&, int, int, size_t)
{
    return CountRecord({24, 3, 10, 4, 1}, {3, 5, 2, 8, 4, 6, 1, 7, 3, 5});
}

// Two obstacle detections, the others free.
TLogBytes Obstacles(const TSampleModel&, int, int, size_t)
{
    TLogBytes record = FreeObstacleRecord(1);
    SetObstacleSlot(record, 0, {24, 2, 14, 10, 22, 3, (5 << 4) | (1 << 3) | 1, 0});
    SetObstacleSlot(record, 1, {24, 3, 1, 15, 5, 4, (3 << 4) | 2, 0});
    return record;
}

// The third slot's chip: one error (54) and its recovery.
TLogBytes ChipRecoveries(const TSampleModel&, int, int k, size_t)
{
    TLogBytes record = UnsetRecoveryRecord();
    if (k == 2)
        SetRecoveryEntry(record, 0, RecoveryPart(2024, 2, 20, 9, 15, 54, 1), RecoveryPart(2024, 2, 20, 9, 40, 0, 0));
    return record;
}

// Power on, a print and an option change.
TLogBytes Options(const TSampleModel&, int, int, size_t)
{
    TLogBytes record = UnsetOptionRecord();
    SetOptionEntry(record, 0, OptionEntry(24, 1, 15, 8, 30, 1, {1}));
    SetOptionEntry(record, 1, OptionEntry(24, 1, 15, 9, 2, 2, {137, 0x80, 50, 241, 1}));
    SetOptionEntry(record, 2, OptionEntry(24, 2, 3, 11, 45, 4, {1}));
    return record;
}

// Two head replacements (head 1 on 2023-11-08, then head 2 on 2024-02-21, or
// head 1 again on a model of one head), the rest of the ring unset: the
// model's ink, a colour configuration of its ink slots ("4C"), and the rank
// code of the head taken out, of the model's rank code type, with its digits.
TLogBytes HeadReplacements(const TSampleModel& model, int, int k, size_t size)
{
    TLogBytes record(size, 0xFF);
    record[1] = 0;
    if (k >= 2)
        return record;
    const std::string rank = SampleRankCode(model, 8 + k);  // none of the eight slots' codes
    const uint8_t head = static_cast<uint8_t>(std::min(k, model.HeadCount - 1));
    const uint8_t colours = static_cast<uint8_t>(model.InkSlots);
    const uint8_t digits = static_cast<uint8_t>(rank.size());
    const TLogBytes entry = {head, static_cast<uint8_t>(k + 1), colours, model.InkCode, digits, 1};
    std::copy(entry.begin(), entry.end(), record.begin());
    std::fill(record.begin() + 6, record.begin() + 46, 0);
    std::copy(rank.begin(), rank.end(), record.begin() + 6);
    const TLogBytes date = k == 0 ? TLogBytes{0x07, 0xE7, 11, 8, 14, 5} : TLogBytes{0x07, 0xE8, 2, 21, 10, 40};
    std::copy(date.begin(), date.end(), record.begin() + 46);
    WriteBe32(record.data() + 52, 1250000u + 830000u * static_cast<uint32_t>(k));
    for (size_t row = 0; row < 8; ++row) {
        WriteBe32(record.data() + 56 + 8 * row, 0);
        WriteBe32(record.data() + 60 + 8 * row, 2400000u + 150000u * static_cast<uint32_t>(row));
    }
    return record;
}

// Waste-ink tank full on 2024-01-20 and 2024-03-02.
TLogBytes WasteTankFull(const TSampleModel&, int, int, size_t size)
{
    TLogBytes record(size, 0);
    const TLogBytes entries = {24, 1, 20, 24, 3, 2};
    std::copy(entries.begin(), entries.end(), record.begin());
    return record;
}

// Two soak cleanings in 2024.
TLogBytes SoakCleanings(const TSampleModel&, int, int, size_t)
{
    TLogBytes record = UnsetSoakCleaningRecord(24, 1);
    SetSoakCleaningSlot(record, 0, 2, 10, 1, 6);
    SetSoakCleaningSlot(record, 1, 3, 1, 2, 6);
    return record;
}

// One main board replacement, from the failed board's data.
TLogBytes BoardReplacements(const TSampleModel&, int, int k, size_t)
{
    if (k != 0)
        return TLogBytes(52, 0);
    TLogBytes record = BoardReplacementRecord(1, 2023, 12, 5, 13, 20, 1);
    const TLogBytes macs = {0x00, 0x26, 0x73, 0x1A, 0x2B, 0x3C};
    std::copy(macs.begin(), macs.end(), record.begin() + 8);
    std::copy(macs.begin(), macs.end(), record.begin() + 24);
    record[29] = 0x3D;
    for (size_t at : {14u, 30u, 40u})
        WriteBe32(record.data() + at, 0x10001002);
    for (size_t at : {18u, 34u, 44u})
        std::copy_n("1.14", 4, record.begin() + static_cast<std::ptrdiff_t>(at));
    return record;
}

// Two expiry warnings of slot 3's ink (capacity 220 ml).
TLogBytes InkExpiries(const TSampleModel&, int, int, size_t size)
{
    TLogBytes record(size, 0);
    for (uint32_t e = 0; e < 2 && 24 * (e + 1) <= size; ++e) {
        uint8_t* p = record.data() + 24 * e;
        WriteBe32(p, (24u << 24) | ((2u + e) << 20) | (10u << 14) | (8u << 8) | 15u);
        p[4] = static_cast<uint8_t>((2 << 4) | (1 << 2) | 1);
        p[6] = 3;
        p[7] = 24;
        WriteBe16(p + 8, 220);
        WriteBe16(p + 10, static_cast<uint16_t>(180 + 20 * e));
        WriteBe32(p + 12, 100203);
        WriteBe32(p + 16, (2023u << 20) | (5u << 16) | (14u << 11));
        WriteBe32(p + 20, (2024u << 20) | (5u << 16) | (13u << 11));
    }
    return record;
}

// Four print jobs of 2024-03-08, with ink of the model's ink slots, the rest
// of the ring unset.
TLogBytes PrintJobs(const TSampleModel& model, int, int k, size_t size)
{
    TLogBytes record(size, 0);
    if (k >= 4) {
        WriteBe32(record.data(), 0xFFFFFFFF);
        return record;
    }
    const uint32_t job = static_cast<uint32_t>(k);
    WriteBe32(record.data(), 1201 + job);
    const TLogBytes start = {0x07, 0xE8, 3, 8, static_cast<uint8_t>(9 + 2 * k), 5, 0};
    const TLogBytes end = {0x07, 0xE8, 3, 8, static_cast<uint8_t>(10 + 2 * k), 35, 20};
    std::copy(start.begin(), start.end(), record.begin() + 36);
    std::copy(end.begin(), end.end(), record.begin() + 44);
    WriteBe32(record.data() + 52, 3000 + 500 * job);
    WriteBe32(record.data() + 56, 3000 + 500 * job);
    WriteBe16(record.data() + 60, 1300);
    WriteBe16(record.data() + 62, 720);
    WriteBe16(record.data() + 64, 1440);
    WriteBe16(record.data() + 66, 20);
    const TLogBytes settings = {8, 2, 2, 2, 2, 11, 0, 0, 0, 0, 0, 30};
    std::copy(settings.begin(), settings.end(), record.begin() + 68);
    for (size_t ink = 0; ink < 8 && ink < static_cast<size_t>(model.InkSlots); ++ink)
        WriteBe32(record.data() + 80 + 4 * ink, 15000000 + 1100000 * static_cast<uint32_t>(ink) + 400000 * job);
    std::fill(record.begin() + 112, record.end(), ' ');
    std::copy_n("engineer01", 10, record.begin() + 112);
    return record;
}

}  // namespace

const std::vector<TListUpRecord>& LogListUpRecords()
{
    static const std::vector<TListUpRecord> table = {
        // The serial number, which receive and open read.
        {"frame", 5, 12, 1, 1, "XQ7C123456"},

        // ListUpFwVupLog: the firmware updates (160 or 200 bytes).
        {"ListUpFwVupLog", 480, 200, 1, 1, nullptr, FwUpdates},

        // ListUpInkConversionLog: ten switches.
        {"ListUpInkConversionLog", 740, 8, 10, 1, nullptr, InkSwitch},

        // ListUpUsedScSerialLog: the used chips (160 or 400 bytes).
        {"ListUpUsedScSerialLog", 10520, 400, 1, 1, nullptr, UsedChips},

        // ListUpPrinterUsageLog: power, maintenance, head temperature (the
        // newer records, read first, with full rings up to 2024-03-10, and the
        // older ones), prints, prints in agitation error, cleanings.
        {"ListUpPrinterUsageLog", 10700, 50, 1, 1, "\x18\x03\x0A\x09\x01", PowerLog},
        {"ListUpPrinterUsageLog", 10701, 244, 1, 1, MaintenanceText()},
        {"ListUpPrinterUsageLog", 10702, 21, 1, 1, "\x18\x03\x0A\x09\x01", HeadTempLog},
        {"ListUpPrinterUsageLog", 770, 50, 1, 1, nullptr, PowerLog},
        {"ListUpPrinterUsageLog", 771, 244, 1, 1, nullptr, MaintenanceLog},
        {"ListUpPrinterUsageLog", 772, 21, 1, 1, nullptr, HeadTempLog},
        {"ListUpPrinterUsageLog", 806, 38, 1, 1, "\x18\x03\x0A\x04\x01", DailyCounts},
        {"ListUpPrinterUsageLog", 990, 38, 1, 1, "\x18\x03\x0A\x04\x01", DailyCounts},
        {"ListUpPrinterUsageLog", 808, 38, 1, 1, "\x18\x03\x0A\x04\x01", DailyCounts},

        // ListUpObstacleDetectLog
        {"ListUpObstacleDetectLog", 805, 244, 1, 1, nullptr, Obstacles},

        // ListUpScRecoveryLog: one record per slot position.
        {"ListUpScRecoveryLog", 820, 48, 8, 1, nullptr, ChipRecoveries},

        // ListUpInkKindConversionLog
        {"ListUpInkKindConversionLog", 790, 8, 10, 1, nullptr, InkKindSwitch},

        // ListUpOptionLog: thirty entries of 11 bytes.
        {"ListUpOptionLog", 840, 330, 1, 1, nullptr, Options},

        // ListUpHeadReplacementLog: the ring of head records.
        {"ListUpHeadReplacementLog", 700, 128, 20, 1, nullptr, HeadReplacements},

        // ListUpWasteTankFullLog
        {"ListUpWasteTankFullLog", 733, 15, 1, 1, nullptr, WasteTankFull},

        // ListUpSoakCleaningLog
        {"ListUpSoakCleaningLog", 773, 44, 1, 1, nullptr, SoakCleanings},

        // ListUpMainBoardReplacementLog: the ring of five entries.
        {"ListUpMainBoardReplacementLog", 60001, 52, 5, 1, nullptr, BoardReplacements},

        // ListUpInkExpirationDateLog: entries of 24 bytes.
        {"ListUpInkExpirationDateLog", 850, 48, 1, 1, nullptr, InkExpiries},

        // ListUpPrintLog: ten print jobs.
        {"ListUpPrintLog", 470, 144, 10, 1, nullptr, PrintJobs},
    };
    return table;
}
