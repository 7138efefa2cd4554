// The log records the card builders read, at their real sizes: one row per
// record (or per run of records, Count of them Step apart), grouped by the
// card builder that reads them. A builder adds or corrects its rows under
// its own heading; its fuzz seed and the sample printer's records are
// made from them (ListUpRecords.h).
#include "ListUpRecords.h"

#include "LogCardRecords.h"
#include "SampleFills.h"
#include "SampleHistory.h"
#include "SampleStatusReport.h"
#include "UsageLogBytes.h"

#include "common/BigEndian.h"

#include <algorithm>
#include <string>

namespace {

using namespace SampleHistory;

// The benchmarks' maintenance ring: full (2024, newest run in slot 59), one run
// a day from 2024-01-11 to 2024-03-10, every byte non-zero.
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

// The sample printer's logs: a few entries each, on its history (SampleHistory.h).

// A day and time as the logs of a 2-byte year store them: year (high byte
// first), month, day, hour, minute.
TLogBytes LongDate(const TCivilDate& today, const TSampleMoment& at)
{
    const TCivilDate day = at.Day(today);
    return {static_cast<uint8_t>(day.Year >> 8), static_cast<uint8_t>(day.Year), static_cast<uint8_t>(day.Month),
            static_cast<uint8_t>(day.Day), static_cast<uint8_t>(at.Hour), static_cast<uint8_t>(at.Minute)};
}

// A day and time as the logs of a 1-byte year store them: year - 2000, month,
// day, hour, minute.
TLogBytes ShortDate(const TCivilDate& today, const TSampleMoment& at)
{
    const TCivilDate day = at.Day(today);
    return {at.Year2000(today), static_cast<uint8_t>(day.Month), static_cast<uint8_t>(day.Day),
            static_cast<uint8_t>(at.Hour), static_cast<uint8_t>(at.Minute)};
}

// A 4-byte version field of the firmware update log: the version's digits
// ("1.14": "114"), four blanks for none.
std::string VersionField(const std::string& version)
{
    std::string digits;
    for (const char c : version)
        if (c != '.')
            digits += c;
    return version.empty() ? std::string(4, ' ') : (digits + std::string(4, '\0')).substr(0, 4);
}

// Three updates of the main firmware, 1.10, 1.12, then the version the
// printer runs (1.14), each with the sub-controller's and the RX210 board's
// versions it runs where the entry has them, on the days of kFirmwareUpdates.
TLogBytes FwUpdates(const TSampleModel& model, int, int, size_t size)
{
    const size_t entry = size / 10;
    TLogBytes record = UnsetFwVupRecord(entry);
    const std::string mains[] = {"1.10", "1.12", model.MainVersion};
    for (int k = 0; k < 3; ++k) {
        std::string versions = VersionField(mains[k]) + VersionField(model.SubVersion);
        if (entry == 20)
            versions += VersionField(model.BoardVersion);
        TLogBytes date = LongDate(model.Today, kFirmwareUpdates[static_cast<size_t>(k)]);
        date.insert(date.end(), {0, 0});
        SetFwVupEntry(record, entry, k, versions, date);
    }
    return record;
}

// Ink kinds by code, the names of both the kinds and the products of the
// models that log ink products: EcoSolvent (GV27RQ7), EcoSolventWash (GV27RR);
// the printer's ink now is its chips' kind (SamplePrinter.cpp), which those
// models log as the product of their information panels' ink code (ZORE's
// KX-ZORE7, RB48).
constexpr uint8_t kEcoSolvent = 5;
constexpr uint8_t kEcoSolventWash = 6;

// One entry of a switching log, k days after the first.
TLogBytes SwitchEntry(const TSampleModel& model, int k, uint8_t code1, uint8_t code2, const TSampleMoment& first)
{
    const TSampleMoment at{first.DaysBefore - k, first.Hour, first.Minute};
    const TLogBytes date = ShortDate(model.Today, at);
    return SwitchRecord(static_cast<uint8_t>(k + 1), code1, code2, date[0], date[1], date[2], date[3], date[4]);
}

// The ink-kind switching log: the printer went from eco-solvent ink through
// its washing liquid to the ink of its chips, one a day, then empty slots.
TLogBytes InkKindSwitch(const TSampleModel& model, int, int k, size_t)
{
    const uint8_t kinds[] = {kEcoSolvent, kEcoSolventWash, model.InkProducts ? model.InkCode : model.ChipInkKind};
    return k < 2 ? SwitchEntry(model, k, kinds[k], kinds[k + 1], kFirstInkKindSwitch) : TLogBytes(8, 0);
}

// The ink switching log, after the switch to the chips' ink: an ink change to
// the printer's colour configuration (the count its information panel names),
// a head cleaning from the service mode, another ink change, then empty slots.
TLogBytes InkSwitch(const TSampleModel& model, int, int k, size_t)
{
    const int colours = std::clamp(model.Colours - 3, 1, 5);  // 1: 4-colour, 5: 8-colour
    const int inkChange = 0x80;
    const uint8_t operation = static_cast<uint8_t>((k == 1 ? 0 : inkChange) | colours);
    return k < 3 ? SwitchEntry(model, k, model.ChipInkKind, operation, kFirstInkSwitch) : TLogBytes(8, 0);
}

// The smart chip that slot 3 held before the chip its status report names,
// and which the ink expiration log names.
constexpr uint32_t kExpiredChip = kSampleChipSerialBase - 100 + 3;
constexpr size_t kExpiredSlot = 3;

// The used smart chips: the one that slot 3 held before, the twelve of the
// status report's slots, then free entries.
TLogBytes UsedChips(const TSampleModel&, int, int, size_t size)
{
    TLogBytes record(size, 0xFF);
    WriteBe32(record.data(), kExpiredChip);
    for (uint32_t i = 0; i < 12; ++i)
        WriteBe32(record.data() + 4 * (i + 1), kSampleChipSerialBase + 1 + i);
    return record;
}

// The usage logs' header: the printer's date, the last day of the ring, then
// the ring index and the wrap flag.
TUsageHeader UsageDay(const TSampleModel& model, uint8_t index)
{
    const TCivilDate& d = model.Today;
    return {static_cast<uint8_t>(d.Year - 2000), static_cast<uint8_t>(d.Month), static_cast<uint8_t>(d.Day), index, 1};
}

// The usage logs: the day's power status (SamplePowerOn), its head
// temperature's rises and its counts, up to the printer's date, the newest
// day in ring slot 9 or 4 of a full ring, slot index - n holding the day n
// days before it.
TLogBytes PowerLog(const TSampleModel& model, int, int, size_t)
{
    constexpr int kIndex = 9, kDays = 180;
    std::vector<int> statuses;
    for (int s = 0; s < kDays; ++s)
        statuses.push_back(SamplePowerOn((kIndex - s + kDays) % kDays));
    return PowerRecord(UsageDay(model, kIndex), statuses);
}

// A full maintenance ring, newest run in slot 59: one run on each day the
// printer was on, up to its date, every byte non-zero.
TLogBytes MaintenanceLog(const TSampleModel& model, int, int, size_t)
{
    std::vector<int> days;  // so many days before the printer's date, newest first
    for (int d = 0; static_cast<int>(days.size()) < kMaintenanceRuns; ++d)
        if (SamplePowerOn(d) != kPowerOff)
            days.push_back(d);
    std::vector<std::array<uint8_t, 4>> runs;
    for (int s = 0; s < kMaintenanceRuns; ++s) {
        const TCivilDate day = model.Today.AddDays(-days[static_cast<size_t>(kMaintenanceRuns - 1 - s)]);
        runs.push_back({static_cast<uint8_t>(day.Month), static_cast<uint8_t>(day.Day), static_cast<uint8_t>(1 + s % 4),
                        static_cast<uint8_t>(1 + s)});
    }
    TLogBytes record = MaintenanceRecord(static_cast<uint8_t>(model.Today.Year - 2000), kMaintenanceRuns - 1, runs);
    record[2] = record[3] = 0x20;
    return record;
}

TLogBytes HeadTempLog(const TSampleModel& model, int, int, size_t)
{
    constexpr int kIndex = 9, kDays = 64;
    const auto positions = [](const auto& days) {
        std::vector<int> at;
        for (const int d : days)
            at.push_back((kIndex - d + kDays) % kDays);
        return at;
    };
    return HeadTempRecord(UsageDay(model, kIndex), positions(kHeadTempRisesOutside), positions(kHeadTempRisesPrinting));
}

// A count log of the day's counts.
TLogBytes DailyCountLog(const TSampleModel& model, int (*count)(int daysBefore))
{
    constexpr int kIndex = 4;
    std::vector<uint8_t> counts;
    for (int s = 0; s < kCountDays; ++s)
        counts.push_back(static_cast<uint8_t>(count((kIndex - s + kCountDays) % kCountDays)));
    return CountRecord(UsageDay(model, kIndex), counts);
}

TLogBytes PrintCounts(const TSampleModel& model, int, int, size_t)
{
    return DailyCountLog(model, SamplePrintsOn);
}

// No print while the ink's agitation failed.
TLogBytes AgitationErrorPrintCounts(const TSampleModel& model, int, int, size_t)
{
    return DailyCountLog(model, [](int) { return 0; });
}

TLogBytes CleaningCounts(const TSampleModel& model, int, int, size_t)
{
    return DailyCountLog(model, SampleCleaningsOn);
}

// Two obstacle detections, the others free.
TLogBytes Obstacles(const TSampleModel& model, int, int, size_t)
{
    TLogBytes record = FreeObstacleRecord(1);
    const uint8_t details[2][3] = {{3, (5 << 4) | (1 << 3) | 1, 0}, {4, (3 << 4) | 2, 0}};
    for (size_t k = 0; k < 2; ++k) {
        TLogBytes slot = ShortDate(model.Today, kObstacles[k]);
        slot.insert(slot.end(), std::begin(details[k]), std::end(details[k]));
        SetObstacleSlot(record, static_cast<int>(k), slot);
    }
    return record;
}

// Slot 3's earlier chip (the one the ink expiration log names): its ink end
// (error 54) and its recovery.
TLogBytes ChipRecoveries(const TSampleModel& model, int, int k, size_t)
{
    TLogBytes record = UnsetRecoveryRecord();
    if (k == 2) {
        TLogBytes empty = LongDate(model.Today, kExpiredChipEmpty), recovered = LongDate(model.Today, kExpiredChipRecovered);
        empty.insert(empty.end(), {54, 1});
        recovered.insert(recovered.end(), {0, 0});
        SetRecoveryEntry(record, 0, empty, recovered);
    }
    return record;
}

// Power on, a print and an option change.
TLogBytes Options(const TSampleModel& model, int, int, size_t)
{
    TLogBytes record = UnsetOptionRecord();
    const uint8_t actions[] = {1, 2, 4};
    const TLogBytes details[] = {{1}, {137, 0x80, 50, 241, 1}, {1}};
    for (size_t k = 0; k < kOptions.size(); ++k) {
        const TLogBytes at = ShortDate(model.Today, kOptions[k]);
        SetOptionEntry(record, static_cast<int>(k), OptionEntry(at[0], at[1], at[2], at[3], at[4], actions[k], details[k]));
    }
    return record;
}

// The head slot of head h (from 0): the slot of the model's h-th fitted head,
// whose rank record the adjustment lists as the head's rank.
int HeadSlot(const TSampleModel& model, int h)
{
    for (int slot = 0, fitted = 0; slot < 8; ++slot)
        if ((model.HeadMask >> slot & 1) && fitted++ == h)
            return slot;
    return h;
}

// Two head replacements (head 1, the first entry of the logs, then head 2, or
// head 1 again on a model of one head), the rest of the ring unset: the
// model's ink, the printer's colour configuration ("4C") and the rank code,
// with its digits, of the head put in, of the model's rank code type: a
// head's last replacement put in the head the printer holds, whose rank its
// head-rank record holds (AdjustListUpRecords.cpp), one replaced again later
// a head of another rank.
TLogBytes HeadReplacements(const TSampleModel& model, int, int k, size_t size)
{
    TLogBytes record(size, 0xFF);
    record[1] = 0;
    if (k >= 2)
        return record;
    const int head = std::min(k, model.HeadCount - 1);
    const bool replacedAgain = k == 0 && model.HeadCount == 1;
    const std::string rank = SampleRankCode(model, replacedAgain ? 8 : HeadSlot(model, head));  // 8: no slot's code
    const uint8_t colours = static_cast<uint8_t>(model.Colours);
    const uint8_t digits = static_cast<uint8_t>(rank.size());
    const TLogBytes entry = {static_cast<uint8_t>(head), static_cast<uint8_t>(k + 1), colours, model.InkCode, digits, 1};
    std::copy(entry.begin(), entry.end(), record.begin());
    std::fill(record.begin() + 6, record.begin() + 46, 0);
    std::copy(rank.begin(), rank.end(), record.begin() + 6);
    const TLogBytes date = LongDate(model.Today, k == 0 ? kFirstHeadReplaced : kSecondHeadReplaced);
    std::copy(date.begin(), date.end(), record.begin() + 46);
    WriteBe32(record.data() + 52, 1250000u + 830000u * static_cast<uint32_t>(k));
    for (size_t row = 0; row < 8; ++row) {
        WriteBe32(record.data() + 56 + 8 * row, 0);
        WriteBe32(record.data() + 60 + 8 * row, 2400000u + 150000u * static_cast<uint32_t>(row));
    }
    return record;
}

// The waste-ink tank full twice (year - 2000, month, day each).
TLogBytes WasteTankFull(const TSampleModel& model, int, int, size_t size)
{
    TLogBytes record(size, 0);
    for (size_t k = 0; k < kWasteTankFull.size(); ++k) {
        const TLogBytes at = ShortDate(model.Today, kWasteTankFull[k]);
        std::copy_n(at.begin(), 3, record.begin() + static_cast<std::ptrdiff_t>(3 * k));
    }
    return record;
}

// Two soak cleanings, the header's year the newer one's.
TLogBytes SoakCleanings(const TSampleModel& model, int, int, size_t)
{
    TLogBytes record = UnsetSoakCleaningRecord(kSoakCleanings[1].Year2000(model.Today), 1);
    for (size_t k = 0; k < kSoakCleanings.size(); ++k) {
        const TCivilDate day = kSoakCleanings[k].Day(model.Today);
        SetSoakCleaningSlot(record, static_cast<int>(k), static_cast<uint8_t>(day.Month), static_cast<uint8_t>(day.Day),
                            static_cast<uint8_t>(1 + k), 6);
    }
    return record;
}

// One main board replacement, from the failed board's data, before the
// firmware updates: a board of the model in place of the failed one, its main
// firmware installed again at the version the failed board ran (the
// replacement board came with an older one), the board the printer holds (its
// module ID and MAC address, BoardDependent).
TLogBytes BoardReplacements(const TSampleModel& model, int, int k, size_t)
{
    if (k != 0)
        return TLogBytes(52, 0);
    const TCivilDate day = kBoardReplaced.Day(model.Today);
    TLogBytes record =
        BoardReplacementRecord(1, static_cast<uint16_t>(day.Year), static_cast<uint8_t>(day.Month),
                               static_cast<uint8_t>(day.Day), static_cast<uint8_t>(kBoardReplaced.Hour),
                               static_cast<uint8_t>(kBoardReplaced.Minute), 1);
    const TLogBytes failedMac = {0x00, 0x26, 0x73, 0x1A, 0x2B, 0x3C};
    std::copy(failedMac.begin(), failedMac.end(), record.begin() + 8);
    std::copy_n(model.BoardId.begin(), std::min<size_t>(model.BoardId.size(), 6), record.begin() + 24);
    for (size_t at : {14u, 30u, 40u})
        WriteBe32(record.data() + at, model.ModuleId);
    for (const auto& [at, version] : {std::pair<size_t, const char*>{18, "1.08"}, {34, "1.02"}, {44, "1.08"}})
        std::copy_n(version, 4, record.begin() + static_cast<std::ptrdiff_t>(at));
    return record;
}

// Slot 3's earlier chip (capacity 220 ml, the ink of the chips' kind and of
// the slot's colour), found twice past its use-by date (kExpiryFound).
TLogBytes InkExpiries(const TSampleModel& model, int, int, size_t size)
{
    TLogBytes record(size, 0);
    const int32_t colour = kExpiredSlot <= model.ChipColours.size() ? model.ChipColours[kExpiredSlot - 1] : 0;
    for (uint32_t e = 0; e < 2 && 24 * (e + 1) <= size; ++e) {
        uint8_t* p = record.data() + 24 * e;
        const TLogBytes found = ShortDate(model.Today, kExpiryFound[e]);
        WriteBe32(p, uint32_t{found[0]} << 24 | uint32_t{found[1]} << 20 | uint32_t{found[2]} << 14 |
                         uint32_t{found[3]} << 8 | found[4]);
        p[4] = static_cast<uint8_t>(((kExpiredSlot - 1) << 4) | (1 << 2) | 1);
        p[6] = static_cast<uint8_t>(colour);
        p[7] = model.ChipInkKind;
        WriteBe16(p + 8, static_cast<uint16_t>(kSampleChipCapacity / 1000000));
        WriteBe16(p + 10, static_cast<uint16_t>(180 + 20 * e));
        WriteBe32(p + 12, kExpiredChip);
        WriteBe32(p + 16, ChipDateWord(kExpiredChipMade.Day(model.Today)));
        WriteBe32(p + 20, ChipDateWord(kExpiredChipUseBy.Day(model.Today)));
    }
    return record;
}

// The last ten print jobs (kPrintDays), with ink of the model's ink slots.
// The ring has gone round: its first four records hold the four newest jobs,
// the other six the older ones.
TLogBytes PrintJobs(const TSampleModel& model, int, int k, size_t size)
{
    TLogBytes record(size, 0);
    constexpr int kNewest = 4;
    int job = (k + kPrintJobs - kNewest) % kPrintJobs;  // from the oldest
    const uint32_t count = kFirstPrintCount + static_cast<uint32_t>(job);
    const TSamplePrintDay* day = kPrintDays.data();
    while (job >= day->Jobs)
        job -= (day++)->Jobs;
    const TSampleMoment start{day->DaysBefore, kFirstPrintJob.Hour + 2 * job, kFirstPrintJob.Minute};
    const TSampleMoment end{day->DaysBefore, start.Hour + 1, start.Minute + 30};
    // The lengths and the ink grow with the record.
    const uint32_t n = static_cast<uint32_t>(k);
    WriteBe32(record.data(), count);
    TLogBytes startDate = LongDate(model.Today, start), endDate = LongDate(model.Today, end);
    startDate.push_back(0);
    endDate.push_back(20);
    std::copy(startDate.begin(), startDate.end(), record.begin() + 36);
    std::copy(endDate.begin(), endDate.end(), record.begin() + 44);
    WriteBe32(record.data() + 52, 3000 + 500 * n);
    WriteBe32(record.data() + 56, 3000 + 500 * n);
    WriteBe16(record.data() + 60, 1300);
    WriteBe16(record.data() + 62, 720);
    WriteBe16(record.data() + 64, 1440);
    WriteBe16(record.data() + 66, 20);
    const TLogBytes settings = {8, 2, 2, 2, 2, 11, 0, 0, 0, 0, 0, 30};
    std::copy(settings.begin(), settings.end(), record.begin() + 68);
    for (size_t ink = 0; ink < 8 && ink < static_cast<size_t>(model.InkSlots); ++ink)
        WriteBe32(record.data() + 80 + 4 * ink, 15000000 + 1100000 * static_cast<uint32_t>(ink) + 400000 * n);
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
        // newer records, read first, with full rings up to the printer's date, and the
        // older ones), prints, prints in agitation error, cleanings.
        {"ListUpPrinterUsageLog", 10700, 50, 1, 1, "\x18\x03\x0A\x09\x01", PowerLog},
        {"ListUpPrinterUsageLog", 10701, 244, 1, 1, MaintenanceText(), MaintenanceLog},
        {"ListUpPrinterUsageLog", 10702, 21, 1, 1, "\x18\x03\x0A\x09\x01", HeadTempLog},
        {"ListUpPrinterUsageLog", 770, 50, 1, 1, nullptr, PowerLog},
        {"ListUpPrinterUsageLog", 771, 244, 1, 1, nullptr, MaintenanceLog},
        {"ListUpPrinterUsageLog", 772, 21, 1, 1, nullptr, HeadTempLog},
        {"ListUpPrinterUsageLog", 806, 38, 1, 1, "\x18\x03\x0A\x04\x01", PrintCounts},
        {"ListUpPrinterUsageLog", 990, 38, 1, 1, "\x18\x03\x0A\x04\x01", AgitationErrorPrintCounts},
        {"ListUpPrinterUsageLog", 808, 38, 1, 1, "\x18\x03\x0A\x04\x01", CleaningCounts},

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
