/*
 * Builds the sample printer's status report by laying model-specific values over a base report.
 * SampleColorConfig ranks the model's ink sets by whether the panels' colour count matches the
 * monitors' and by how their slot layout fits the model, and falls back to a configuration found
 * by name. SamplePrinterReport reads the chosen configuration back from the sample's records as
 * the ink set, so the records must hold it before the report is made. From that ink set
 * SampleChipColours derives one chip colour per slot, which decides whether the slot gets a
 * cartridge or is blanked. The functions keep no state of their own between calls.
 */
#include "SamplePrinterReport.h"

#include "ListUpRecords.h"
#include "SampleHeaterSettings.h"
#include "SampleStatusReport.h"
#include "SysRptBuilder.h"

#include "common/BigEndian.h"
#include "listup/InkTables.h"
#include "listup/RecordFetch.h"
#include "listup/ValueFormat.h"
#include "listup/adjust/AdjustSeriesLines.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/SlotColumnLayout.h"
#include "settings/ModelData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// Stands in as the ink set when the records yield no four-byte colour configuration.
constexpr int32_t kNoLayoutInkSet = 0x6008;

// A code of 0 marks an empty position, so this counts the occupied ones.
int ShownSlots(const TSlotLayout& codes)
{
    return static_cast<int>(std::count_if(codes.begin(), codes.end(), [](int32_t c) { return c != 0; }));
}

// The colour configuration named after the model's ink-slot count ("8C"),
// else the table's first: of the codes of that name a colour set's (its
// number in the top byte, the colour count in the low byte: 0x01000004),
// which the adjustment's colour sets name too, before the others.
uint32_t SlotCountConfig(const std::string& name, int inkSlots)
{
    const auto table = ColorConfigTableFor(name);
    const std::string named = std::to_string(inkSlots) + "C";
    const auto isNamed = [&named](const TColorConfigRow& row) { return row.name == named; };
    const auto set = std::find_if(table.begin(), table.end(), [&](const TColorConfigRow& row) {
        return isNamed(row) && (row.code >> 24) != 0 && (row.code & 0xFF) == static_cast<uint32_t>(inkSlots);
    });
    const auto first = std::find_if(table.begin(), table.end(), isNamed);
    // With 8 slots, a row "8C" of code 0x01000008 is a set (top byte 1, low byte 8) and wins over
    // an earlier "8C" whose top byte is 0. An empty table gives 0.
    return set != table.end() ? set->code : first != table.end() ? first->code : table.empty() ? 0 : table.front().code;
}

// The heads' and the sub-tank heater's set points as the adjustment of series
// 20 to 22 lists them (AdjustSeriesLines.h): each head's voltage and
// temperature, and the sub-tank heater's, where the sample holds the record
// (a temperature of 0 lists nothing); the others as SampleStatusReport.h sets
// them.
TSampleHeads SampleHeads(const TModelData& model, const TRecordView& records)
{
    TSampleHeads heads = SampleHeadsAtRest();
    // A series code that does not start with a number reads as 0 and so keeps the heads at rest.
    const int series = std::atoi(model.SeriesCode.c_str());
    if (series < 20 || series > 22)
        return heads;
    // The clamp keeps the index below within Volts, whatever count the model's text gives.
    const int count = std::clamp(std::atoi(model.HeadChannelCount.c_str()), 0, static_cast<int>(heads.Volts.size()));
    for (int k = 1; k <= count; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // Record numbering starts at head 1, the arrays at 0. Unlike a temperature, a voltage of 0
        // is taken over.
        if (const std::optional<int32_t> volts = records.DecodeNumber(SeriesHeadVoltRecord(k), 2))
            heads.Volts[i] = static_cast<uint8_t>(*volts);
        if (const std::optional<int32_t> celsius = records.DecodeNumber(SeriesHeadTempRecord(k), 1); celsius && *celsius)
            heads.Celsius[i] = static_cast<uint8_t>(*celsius);
    }
    if (const std::optional<int32_t> celsius = records.DecodeNumber(kSeriesSubTankHeaterRecord, 1); celsius && *celsius)
        heads.SubTankCelsius = static_cast<uint8_t>(*celsius);
    return heads;
}

// The ink colour code of the smart chips (GetInkColor) of a slot code's colour, 0 for none.
int32_t ChipColour(int32_t slotCode)
{
    // GetInkColor maps a code to a name, so the reverse is found by trying the codes 1 to 255; the
    // lowest match wins. The record starts zeroed and must carry the code asked for, so one left
    // unfilled cannot match.
    const char* name = HeadColorTable(slotCode).name;
    if (slotCode == 0 || name[0] == '\0')
        return 0;
    for (int code = 1; code <= 255; ++code) {
        ink_color_data colour{};
        GetInkColor(static_cast<uint8_t>(code), colour);
        if (colour.code == code && std::strcmp(colour.name, name) == 0)
            return code;
    }
    return 0;
}

}  // namespace

// Formats a two-record parameter set with the tool's own FormatColorType, so the count follows the
// text the panels show. The first run of digits is read: in "W5C" the search skips the W and atoi
// stops at the C, giving 5.
int PanelColourCount(const std::string& name, uint32_t config)
{
    const TParamRecordList panel = {{REC_COLOR_CODE_BQ, {kSampleBqColourCode}}, {REC_COLOR_CONFIG, Be32Bytes(config)}};
    const std::string text = FormatColorType(RecordFetchOf(panel), name);
    const size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(text.c_str() + digit);
}

int MonitorColourCount(const TModelData& model, int32_t inkSet, const std::string& serial)
{
    // ApplyPrinterInkLayout changes the codes in place, so the model's own layout is kept apart to
    // tell which columns count.
    const TSlotLayout own = ModelSlotCodes(&model);
    TSlotLayout codes = own;
    ApplyPrinterInkLayout(codes, model.ModelNumber, inkSet, 0, serial);
    std::set<std::string> colours;
    for (size_t i = 0; i < codes.size(); ++i)
        if (own[i] != 0 && codes[i] != 0)
            colours.insert(HeadColorTable(codes[i]).name);
    // The set holds names, so eight slots of four colours give 4, as do different slot codes that
    // share a name.
    return static_cast<int>(colours.size());
}

uint32_t SampleColorConfig(const std::string& name, const TModelData& model, const std::string& serial)
{
    const TSlotLayout own = ModelSlotCodes(&model);
    const int count = std::atoi(model.InkSlotCount.c_str());
    const auto agrees = [&](uint32_t code) {
        const int colours = PanelColourCount(name, code);
        return colours != 0 && colours == MonitorColourCount(model, static_cast<int32_t>(code), serial);
    };
    uint32_t chosen = 0;
    // Starting below 0 lets even a layout that shows no slots (rank 0) be chosen.
    int rank = -1;
    for (int32_t code : GetInkSetCodes(model.ModelNumber)) {
        if (code == 0)
            continue;
        TSlotLayout codes = own;
        ApplyPrinterInkLayout(codes, model.ModelNumber, code, 0, serial);
        const int shown = ShownSlots(codes);
        // Agreement outweighs any fit: on an 8-slot model an agreeing set that shows 6 slots ranks
        // 1006, a disagreeing one with the model's own layout 200. The order of the tiers relies
        // on a layout having fewer than 100 slots.
        const int r = (agrees(static_cast<uint32_t>(code)) ? 1000 : 0) + (codes == own ? 200 : shown == count ? 100 : shown);
        // The strict comparison keeps the first of equally ranked sets.
        if (r > rank) {
            rank = r;
            chosen = static_cast<uint32_t>(code);
        }
    }
    if (rank >= 0)
        return chosen;
    // The layout is the model's own: named after its slot count, or after its colours where that disagrees.
    const uint32_t bySlots = SlotCountConfig(name, count);
    if (agrees(bySlots))
        return bySlots;
    // For eight slots of four colours "8C" disagrees (8 against 4), so "4C" is looked up. It is
    // tested afresh, since the monitors' count depends on the code, and bySlots stays the answer
    // if it disagrees too.
    const uint32_t byColours = SlotCountConfig(name, MonitorColourCount(model, static_cast<int32_t>(bySlots), serial));
    return agrees(byColours) ? byColours : bySlots;
}

// Empty positions stay in the result as 0, so that an index here is the slot's index in the
// report.
std::vector<int32_t> SampleChipColours(const TModelData& model, int32_t inkSet, const std::string& serial)
{
    TSlotLayout slots = ModelSlotCodes(&model);
    ApplyPrinterInkLayout(slots, model.ModelNumber, inkSet, 0, serial);
    std::vector<int32_t> colours;
    for (const int32_t slot : slots)
        colours.push_back(ChipColour(slot));
    return colours;
}

std::vector<uint8_t> SamplePrinterReport(const TModelData& model, const TRecordView& records, const std::string& serial,
                                         const TSampleFirmware& firmware, const TCivilDate& today, uint8_t inkKind)
{
    const sysrpt_binary_data& r = SysRptLayout();
    // The base report comes first, since the settings below overwrite parts of it; fields not set
    // here keep its readings.
    TSysRptBuilder report(
        SampleStatusReport(SampleHeaterSettings(model.ModelNumber, records), SampleHeads(model, records), today));
    report.SetBytes(r.main_firmware_version, ZeroFilledText(firmware.Main, 8));
    // With no second firmware to show, the eight bytes are 0xFF, the same filler as an empty
    // slot's chip, rather than an empty text.
    const std::vector<uint8_t> second =
        firmware.Shown().empty() ? std::vector<uint8_t>(8, 0xFF) : ZeroFilledText(firmware.Shown(), 8);
    report.SetBytes(r.second_firmware_version, second);
    report.SetBytes(r.second_firmware_version_block3, second);

    // The ink set is the parameter set's colour configuration.
    const int32_t inkSet = records.DecodeNumber(REC_COLOR_CONFIG, 4).value_or(kNoLayoutInkSet);
    report.Set(r.ink_set_code, static_cast<uint32_t>(inkSet));
    const std::vector<int32_t> colours = SampleChipColours(model, inkSet, serial);
    // The field is taken by reference so that sizeof sees the whole array or record; by value an
    // array would decay to a pointer and the filler would have the wrong length.
    const auto none = [](const auto& field) { return std::vector<uint8_t>(sizeof(field), 0xFF); };
    uint32_t noCards = 0;
    for (size_t k = 0; k < colours.size(); ++k) {
        // Slot k's chip is at index k + 1, while the other per-slot fields are indexed by k
        // itself.
        const chip_info_record& chip = r.chip_info[k + 1];
        const int32_t colour = colours[k];
        if (colour != 0) {
            report.Set(chip.ink_color_code, static_cast<uint32_t>(colour));
            report.Set(chip.ink_kind_code, inkKind);
            continue;
        }
        // An empty slot must lose every reading the base report may hold for it, or it would show
        // a chip or ink where the layout has none.
        report.SetBytes(chip, none(chip));
        report.SetBytes(r.chip_dates[k], none(r.chip_dates[k]));
        report.SetBytes(r.chip_usage[k], none(r.chip_usage[k]));
        report.Set(r.vrb_psc_date, k, 0xFFFFFFFF);
        report.Set(r.extended_ink_kind, k, 0xFF);
        report.Set(r.err_status, k, 0xFFFFFFFF);
        report.Set(r.sub_tank_low_flag, k, 0);
        report.Set(r.sub_tank_high_flag, k, 0);
        report.Set(r.valve_closed_flag, k, 1);
        report.Set(r.ink_pump_flag, k, 0);
        report.Set(r.cartridge_flag, k, 0);
        report.Set(r.ink_near_end_flag, k, 0xFFFFFFFF);
        // One bit per slot, slot 0 lowest: slots 2 and 5 empty give 0x24. The shift needs k below
        // 32.
        noCards |= 1u << k;
    }
    // Written after the loop even when no slot is empty, so that a full layout reports 0.
    report.Set(r.sc_card_error_slots, noCards);
    return report.Bytes();
}
