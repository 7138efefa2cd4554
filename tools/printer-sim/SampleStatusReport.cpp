#include "SampleStatusReport.h"

#include "SysRptBuilder.h"

#include <cstddef>

std::vector<uint8_t> SampleStatusReport(int step)
{
    const sysrpt_binary_data& r = SysRptLayout();
    TSysRptBuilder report;
    for (size_t i = 0; i < r.head_temperature.size(); ++i) {
        report.Set(r.head_temperature, i, 30 + (step + int(i)) % 8);
        report.Set(r.head_unit_temperature, i, 32 + (step + int(i)) % 6);
        report.Set(r.head_unit_set_temperature, i, 35);
        report.Set(r.head_unit_temperature_ad, i, 1800 + step);
        report.Set(r.head_unit_voltage, i, 24);
    }
    for (const heater_zone_readings& zone : r.heater_controller.zone_readings)
        for (size_t n = 0; n < zone.temperature.size(); ++n)
            report.Set(zone.temperature, n, 38 + n * 3 + step % 4);
    report.Set(r.airknife_temperature, 0, 170 + step % 10);
    report.Set(r.airknife_temperature, 1, 175 + step % 7);
    report.Set(r.uv_led_temperature, 40 + step % 5);
    // Smart chips: every slot read, the third one short of ink.
    for (size_t slot = 1; slot < r.chip_info.size(); ++slot) {
        const chip_info_record& chip = r.chip_info[slot];
        report.Set(chip.chip_read_flag, slot == 4 ? 0 : 1);
        report.Set(chip.ink_color_code, slot % 6 + 1);
        report.Set(chip.ink_type_code, 6);
        report.Set(chip.ink_kind_code, 24);
        report.Set(chip.ink_capacity, 220000000);
        report.Set(chip.ink_consumption, 12000000 * slot + 100000 * step);
        report.Set(chip.company_code, 1);
        report.Set(chip.chip_serial_number, 100200 + slot);
        report.Set(chip.insertion_count, 2);
        report.Set(chip.ink_empty_flag, slot == 3 ? 1 : 0);
        report.Set(chip.ink_credit, 90000 - 1000 * slot - step);
        const size_t k = slot - 1;
        report.Set(r.err_status, k, slot == 3 ? 54 : 0);
        report.Set(r.extended_ink_kind, k, 'A');
        report.Set(r.vrb_psc_date, k, (1 << 28) | (2024 << 16) | (5 << 8) | 14);
        report.Set(r.chip_dates[k].words, 7, (2024 << 20) | (5 << 16) | (14 << 11));
        report.Set(r.chip_dates[k].words, 1, (2026 << 20) | (5 << 16) | (13 << 11));
        report.Set(r.chip_usage[k].fca_capacity, 300);
        report.SetBytes(r.chip_usage[k].consumption_stage_marks, {'O', 'R', 0, 0, 0});
        report.SetBytes(r.chip_usage[k].state_code, {0xFF, 0xFF, 0xFF});
        report.Set(r.chip_usage[k].state_flag, 0xFF);
    }
    // Ink units and sensors.
    for (size_t n = 0; n < r.sub_tank_low_flag.size(); ++n) {
        const int on = (step + int(n)) % 3 == 0 ? 1 : 0;
        report.Set(r.sub_tank_low_flag, n, 1);
        report.Set(r.sub_tank_high_flag, n, on);
        report.Set(r.valve_closed_flag, n, (int(n) + step) % 4 == 0 ? 0 : 1);
        report.Set(r.ink_pump_flag, n, on);
        report.Set(r.cartridge_flag, n, n == 5 ? 0 : 1);
        report.Set(r.ink_near_end_flag, n, n == 2 ? 1 : 0);
    }
    report.Set(r.sc_card_error_slots, 0x4);
    report.Set(r.ink_set_code, 0x6008);
    report.Set(r.subtank_temperature, 0, 30 + step % 3);
    report.Set(r.set_subtank_temperature, 0, 32);
    report.Set(r.subtank_temperature_ad, 0, 1900 + step);
    report.Set(r.negative_pressure, 0, static_cast<uint8_t>(-25 - step % 3));
    report.Set(r.set_negative_pressure, 0, static_cast<uint8_t>(-25));
    report.Set(r.maintenance_cover_r_open_flag, 1);
    report.Set(r.pf_origin_sensor_flag, 0xFFFFFFFF);
    return report.Bytes();
}
