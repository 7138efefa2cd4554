/*
 * Builds the bytes of one status report from heater set points, head set points and a date. The
 * layout names the fields, the builder takes a value for each, and its bytes are returned at the
 * end. Temperatures are written beside their A/D values, both worked out from the same number, so
 * the two cannot disagree. Nothing here is random, so the same arguments give the same readings.
 */
#include "SampleStatusReport.h"

#include "SampleHistory.h"
#include "SysRptBuilder.h"

#include <cstddef>

namespace {

constexpr int kAirKnifeCelsius = 175;
// Stands in for the reading of a heater whose print set point is 0.
constexpr int kAmbientCelsius = 24;

}  // namespace

std::vector<uint8_t> SampleStatusReport(const TSampleHeaterZones& heaters, const TSampleHeads& heads,
                                        const TCivilDate& today)
{
    const sysrpt_binary_data& r = SysRptLayout();
    TSysRptBuilder report;
    // The set points come in arrays of 16, so the layout may have no more heads than that.
    for (size_t i = 0; i < r.head_temperature.size(); ++i) {
        const int set = heads.Celsius[i];
        // The remainder spreads the heads around the set point: at 35 they read 34, 35, 36, then
        // 34 again.
        const int head = set - 1 + int(i % 3);
        report.Set(r.head_temperature, i, head);
        report.Set(r.head_unit_temperature, i, head);
        report.Set(r.head_unit_temperature_ad, i, ThermistorAd(head));
        report.Set(r.head_unit_set_temperature, i, set);
        report.Set(r.head_unit_set_temperature_ad, i, ThermistorAd(set));
        report.Set(r.head_unit_voltage, i, heads.Volts[i]);
    }
    for (size_t z = 0; z < heaters.size(); ++z) {
        const TSampleHeaterZone& heater = heaters[z];
        const heater_zone_readings& zone = r.heater_controller.zone_readings[z];
        for (size_t n = 0; n < zone.temperature.size(); ++n) {
            // A print set point of 0 means off: the zone then reads 24 and 25 in turn, not 0.
            const int celsius = heater.Print ? heater.Print : kAmbientCelsius + int(n % 2);
            report.Set(zone.temperature, n, celsius);
            report.Set(zone.temperature_ad, n, ThermistorAd(celsius));
        }
        const heater_zone_settings& set = r.heater_controller.zone_settings[z];
        report.Set(set.set_print_temperature, heater.Print);
        // Off is written as A/D 0, because ThermistorAd(0) would give 3600, the value of a real 0
        // degrees.
        report.Set(set.set_print_temperature_ad, heater.Print ? ThermistorAd(heater.Print) : 0);
        report.Set(set.set_standby_temperature, heater.Standby);
        report.Set(set.set_standby_temperature_ad, heater.Standby ? ThermistorAd(heater.Standby) : 0);
        report.Set(set.standby_timeout, heater.Timeout);
    }
    report.Set(r.heater_controller.warm_up_complete_flag, 1);
    report.Set(r.heater_controller.printing_flag, 1);
    for (size_t k = 0; k < r.airknife_temperature.size(); ++k) {
        // Two sensors straddle the set point, at 174 and 176.
        const int celsius = kAirKnifeCelsius - 1 + 2 * int(k);
        report.Set(r.airknife_temperature, k, celsius);
        report.Set(r.airknife_temperature_ad, k, AirKnifeAd(celsius));
    }
    report.Set(r.set_airknife_temperature, 0, kAirKnifeCelsius);
    report.Set(r.set_airknife_temperature_ad, 0, AirKnifeAd(kAirKnifeCelsius));
    report.Set(r.uv_led_temperature, 40);
    report.Set(r.blower_status, 0x00040000);  // warm-up complete, no error
    // Smart chips: every slot read, the third one near its end, each written
    // by a card writer on the day it was made and inside its use-by date.
    const TCivilDate made = SampleHistory::kChipsMade.Day(today);
    const TCivilDate useBy = made.AddDays(SampleHistory::kChipShelfDays);
    // Slots count from 1 and entry 0 is not set; the per-slot arrays further down count from 0,
    // hence k.
    for (size_t slot = 1; slot < r.chip_info.size(); ++slot) {
        const chip_info_record& chip = r.chip_info[slot];
        // Slot 3 has 15,000,000 nl left, which makes 6,000 credits; slot 1 has used 12,000,000 and
        // keeps 83,200. The use must stay within the capacity, since the credit below is an
        // unsigned difference.
        const uint32_t used = slot == 3 ? kSampleChipCapacity - 15000000 : 12000000 * uint32_t(slot);
        report.Set(chip.chip_read_flag, 1);
        report.Set(chip.ink_color_code, slot);
        report.Set(chip.ink_type_code, 6);
        report.Set(chip.ink_kind_code, kSampleChipInkKind);
        report.Set(chip.ink_capacity, kSampleChipCapacity);
        report.Set(chip.ink_consumption, used);
        report.Set(chip.company_code, 1);
        report.Set(chip.chip_serial_number, kSampleChipSerialBase + slot);
        report.Set(chip.insertion_count, 2);
        report.Set(chip.ink_empty_flag, 0);
        report.Set(chip.ink_credit, (kSampleChipCapacity - used) / kNanolitresPerCredit);
        const size_t k = slot - 1;
        report.Set(r.err_status, k, 0);
        report.Set(r.extended_ink_kind, k, 'A');
        // Year, month and day sit in separate bit fields under a flag at bit 28: 5 March 2024
        // gives 0x17E80305.
        report.Set(r.vrb_psc_date, k, (1 << 28) | (made.Year << 16) | (made.Month << 8) | made.Day);
        report.Set(r.chip_dates[k].words, 7, SampleHistory::ChipDateWord(made));
        report.Set(r.chip_dates[k].words, 1, SampleHistory::ChipDateWord(useBy));
        report.Set(r.chip_usage[k].fca_capacity, 300);
        report.SetBytes(r.chip_usage[k].consumption_stage_marks, {'O', 'R', 0, 0, 0});
        report.SetBytes(r.chip_usage[k].state_code, {0xFF, 0xFF, 0xFF});
        report.Set(r.chip_usage[k].state_flag, 0xFF);
    }
    // Ink units and sensors: every cartridge in, every sub-tank above its low
    // mark and some at their high mark.
    for (size_t n = 0; n < r.sub_tank_low_flag.size(); ++n) {
        const int full = n % 3 == 0 ? 1 : 0;
        report.Set(r.sub_tank_low_flag, n, 1);
        report.Set(r.sub_tank_high_flag, n, full);
        report.Set(r.valve_closed_flag, n, n % 4 == 1 ? 0 : 1);
        report.Set(r.ink_pump_flag, n, full);
        report.Set(r.cartridge_flag, n, 1);
        // Index 2 is chip slot 3, so this flag agrees with the nearly used-up chip.
        report.Set(r.ink_near_end_flag, n, n == 2 ? 1 : 0);
    }
    report.Set(r.ink_set_code, 0x6008);
    const int subTank = heads.SubTankCelsius;
    // The sub-tank reads two degrees under its set point, 30 against 32 by default.
    report.Set(r.subtank_temperature, 0, subTank - 2);
    report.Set(r.set_subtank_temperature, 0, subTank);
    report.Set(r.subtank_temperature_ad, 0, ThermistorAd(subTank - 2));
    report.Set(r.set_subtank_temperature_ad, 0, ThermistorAd(subTank));
    // The cast keeps -25 as the single byte 0xE7, without sign bits above it.
    report.Set(r.negative_pressure, 0, static_cast<uint8_t>(kSampleSetNegativePressure));
    report.Set(r.set_negative_pressure, 0, static_cast<uint8_t>(kSampleSetNegativePressure));
    report.Set(r.pf_origin_sensor_flag, 0xFFFFFFFF);
    return report.Bytes();
}
