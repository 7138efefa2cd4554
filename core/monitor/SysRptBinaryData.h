// The monitoring record: the decoded image of one status report "Sys.rpt".
// It is as long as the report and every field lies at the place of its report
// bytes, so a field's report offset is also its offset in the record. Numbers
// are held in the PC's byte order; the report stores them big-endian.
//
// A field whose report bytes are all 0xFF has no value: 255, 65535 or
// 0xFFFFFFFF in an unsigned field, -1 in a signed one, eight 0xFF bytes in a
// version text. A flag holds 1, 0 or -1 (the report held neither 1 nor 0).
// Per-slot arrays hold slot 1 in element 0, except chip_info, whose element n
// is slot n; bit sets hold slot 1 in bit 0.
//
// Members named reserved_* stand for report bytes that decoding steps over;
// decoding never writes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// What the printer read from the smart chip of one cartridge (128 report bytes).
struct chip_info_record {
    int32_t chip_read_flag{};               // flag: 1 read, 0 not read
    int32_t ink_color_code{};
    int32_t ink_type_code{};                // 6: a chip that carries production and expiry dates
    int32_t ink_kind_code{};
    uint32_t ink_capacity{};                // nanolitres
    uint32_t ink_consumption{};             // nanolitres
    int32_t company_code{};
    int32_t chip_serial_number{};
    int32_t insertion_count{};
    int32_t ink_empty_flag{};               // flag
    int32_t chip_format_code{};             // 0 and 1 are the known formats
    std::array<int32_t, 6> chip_value_group{};
    std::array<int32_t, 6> chip_values{};
    std::array<uint8_t, 16> chip_raw_bytes_1{};
    std::array<uint8_t, 16> chip_raw_bytes_2{};
    int32_t ink_credit{};

    bool operator==(const chip_info_record&) const = default;
};

// Four thermistors of one heater zone (16 report bytes).
struct heater_zone_readings {
    std::array<uint16_t, 4> temperature{};      // degrees Celsius
    std::array<uint16_t, 4> temperature_ad{};

    bool operator==(const heater_zone_readings&) const = default;
};

// Set points of one heater zone (12 report bytes).
struct heater_zone_settings {
    uint16_t set_print_temperature{};
    uint16_t set_print_temperature_ad{};
    uint16_t set_standby_temperature{};
    uint16_t set_standby_temperature_ad{};
    uint16_t standby_timeout{};                 // minutes
    uint16_t spare_value{};

    bool operator==(const heater_zone_settings&) const = default;
};

// The media heaters (120 report bytes). Zones in order: pre-heater, platen
// heater, a third zone no view shows, after-heater.
struct heater_controller_record {
    std::array<heater_zone_readings, 4> zone_readings{};
    std::array<heater_zone_settings, 4> zone_settings{};
    int32_t warm_up_complete_flag{};            // flag
    int32_t printing_flag{};                    // flag

    bool operator==(const heater_controller_record&) const = default;
};

// Ink capacity and consumption of one cartridge, nanolitres (16 report bytes).
struct ink_volume_record {
    uint64_t capacity_nl{};
    uint64_t consumption_nl{};

    bool operator==(const ink_volume_record&) const = default;
};

// Usage data of one smart chip (16 report bytes).
struct chip_usage_record {
    uint16_t fca_capacity{};
    std::array<uint8_t, 5> consumption_stage_marks{};   // stage k marked by the k-th letter of "ORVIK"
    std::array<uint8_t, 5> reserved_bytes{};
    std::array<uint8_t, 3> state_code{};
    uint8_t state_flag{};

    bool operator==(const chip_usage_record&) const = default;
};

// Dates of one smart chip (48 report bytes). Word 1 is the ink expiry date and
// word 7 the production date, both packed dates (SysRptWords.h).
struct chip_date_record {
    uint64_t wide_value{};
    std::array<int32_t, 8> words{};
    std::array<uint8_t, 8> reserved_28{};

    bool operator==(const chip_date_record&) const = default;
};

struct sysrpt_binary_data {
    // Block 0: ink-unit flags, smart chips, heaters, firmware versions.
    std::array<int32_t, 12> sub_tank_low_flag{};
    std::array<int32_t, 12> sub_tank_high_flag{};
    std::array<int32_t, 12> valve_closed_flag{};            // 1 closed, 0 open
    std::array<int32_t, 12> cartridge_flag{};
    std::array<int32_t, 12> ink_near_end_flag{};
    std::array<chip_info_record, 13> chip_info{};           // element n: ink slot n (0: a leading record)
    heater_controller_record heater_controller{};
    std::array<uint8_t, 8> main_firmware_version{};         // text of up to 8 characters
    std::array<uint8_t, 8> second_firmware_version{};
    uint8_t reserved_byte{};
    std::array<uint8_t, 12> extended_ink_kind{};            // one character code
    std::array<uint8_t, 3> reserved_805{};
    std::array<int32_t, 12> vrb_psc_date{};                 // dated word (SysRptWords.h)
    std::array<uint8_t, 8> reserved_838{};
    std::array<ink_volume_record, 12> ink_volume{};
    std::array<chip_usage_record, 12> chip_usage{};
    int32_t blower_status{};                                // state word (SysRptWords.h)
    std::array<uint8_t, 4> reserved_9c4{};
    std::array<chip_date_record, 12> chip_dates{};
    std::array<uint8_t, 0x1000 - 0xC08> reserved_c08{};

    // Blocks 1 and 2, kept as the report holds them.
    std::array<uint8_t, 0x1000> raw_block1{};
    std::array<uint8_t, 0x1000> raw_block2{};

    // Block 3: temperatures, head voltages, negative pressure (16 slots each).
    std::array<uint8_t, 16> head_temperature{};
    std::array<uint8_t, 16> values8_3010{};
    std::array<uint8_t, 16> subtank_temperature{};
    std::array<uint16_t, 16> subtank_temperature_ad{};
    std::array<uint8_t, 16> set_subtank_temperature{};
    std::array<uint16_t, 16> set_subtank_temperature_ad{};
    std::array<uint8_t, 16> head_unit_temperature{};
    std::array<uint16_t, 16> head_unit_temperature_ad{};
    std::array<uint8_t, 16> head_unit_set_temperature{};
    std::array<uint16_t, 16> head_unit_set_temperature_ad{};
    std::array<uint8_t, 16> head_unit_voltage{};
    std::array<int8_t, 16> negative_pressure{};             // tenths of a kilopascal

    // Block 3: ink-unit flags, air knives and kept values.
    std::array<int8_t, 16> set_negative_pressure{};
    std::array<int32_t, 16> ink_float_sensor_flag{};
    std::array<int32_t, 16> ink_pump_flag{};
    std::array<uint16_t, 2> airknife_temperature{};
    std::array<int32_t, 2> airknife_temperature_ad{};
    std::array<uint16_t, 2> set_airknife_temperature{};
    std::array<int32_t, 2> set_airknife_temperature_ad{};
    std::array<uint8_t, 8> reserved_31a8{};
    std::array<uint8_t, 32> raw_bytes_31b0{};
    uint64_t value64_31d0{};
    int32_t value32_31d8{};
    int32_t value32_31dc{};
    std::array<uint64_t, 12> values64_31e0{};
    std::array<uint64_t, 12> values64_3240{};

    // Block 3: error status, card bits, second firmware version, sensor flags.
    int32_t value32_32a0{};
    std::array<int32_t, 12> err_status{};
    std::array<uint8_t, 96> reserved_32d4{};
    uint32_t sc_card_error_slots{};                         // bit set: a card fault
    int32_t value32_3338{};
    int32_t value32_333c{};
    std::array<uint8_t, 68> reserved_3340{};
    std::array<uint8_t, 8> second_firmware_version_block3{};
    int32_t state_flag_338c{};
    int32_t state_flag_3390{};
    int32_t ink_set_code{};
    int32_t state_flag_3398{};
    int32_t pf_origin_sensor_flag{};

    // Block 3: cover flags, UV LED temperature, ink-slot marks.
    int32_t state_flag_33a0{};
    int32_t cover_open_flag{};
    int32_t maintenance_cover_l_open_flag{};
    int32_t maintenance_cover_r_open_flag{};
    int32_t state_flag_33b0{};
    int32_t state_flag_33b4{};
    std::array<int32_t, 2> state_flags_33b8{};
    int32_t value32_33c0{};
    std::array<uint8_t, 224> reserved_33c4{};
    int32_t uv_led_temperature{};
    std::array<uint8_t, 40> reserved_34a8{};
    std::array<int32_t, 12> rcv_status{};
    uint32_t ink_expiry_warning_slots{};                    // bit set
    uint32_t ink_expiry_alert_slots{};                      // bit set
    std::array<uint8_t, 0x4000 - 0x3508> reserved_3508{};

    bool operator==(const sysrpt_binary_data&) const = default;
};

// Bytes of a status report.
constexpr size_t SYSRPT_SIZE = 0x4000;

static_assert(sizeof(chip_info_record) == 128);
static_assert(offsetof(chip_info_record, chip_raw_bytes_1) == 0x5C);
static_assert(offsetof(chip_info_record, ink_credit) == 0x7C);
static_assert(sizeof(heater_zone_readings) == 16);
static_assert(sizeof(heater_zone_settings) == 12);
static_assert(sizeof(heater_controller_record) == 120);
static_assert(offsetof(heater_controller_record, zone_settings) == 0x40);
static_assert(offsetof(heater_controller_record, warm_up_complete_flag) == 0x70);
static_assert(sizeof(ink_volume_record) == 16);
static_assert(sizeof(chip_usage_record) == 16);
static_assert(offsetof(chip_usage_record, state_code) == 12);
static_assert(sizeof(chip_date_record) == 48);
static_assert(offsetof(chip_date_record, reserved_28) == 40);

static_assert(sizeof(sysrpt_binary_data) == SYSRPT_SIZE);
static_assert(std::is_trivially_copyable_v<sysrpt_binary_data>);
static_assert(offsetof(sysrpt_binary_data, sub_tank_high_flag) == 0x030);
static_assert(offsetof(sysrpt_binary_data, valve_closed_flag) == 0x060);
static_assert(offsetof(sysrpt_binary_data, cartridge_flag) == 0x090);
static_assert(offsetof(sysrpt_binary_data, ink_near_end_flag) == 0x0C0);
static_assert(offsetof(sysrpt_binary_data, chip_info) == 0x0F0);
static_assert(offsetof(sysrpt_binary_data, heater_controller) == 0x770);
static_assert(offsetof(sysrpt_binary_data, main_firmware_version) == 0x7E8);
static_assert(offsetof(sysrpt_binary_data, second_firmware_version) == 0x7F0);
static_assert(offsetof(sysrpt_binary_data, reserved_byte) == 0x7F8);
static_assert(offsetof(sysrpt_binary_data, extended_ink_kind) == 0x7F9);
static_assert(offsetof(sysrpt_binary_data, reserved_805) == 0x805);
static_assert(offsetof(sysrpt_binary_data, vrb_psc_date) == 0x808);
static_assert(offsetof(sysrpt_binary_data, reserved_838) == 0x838);
static_assert(offsetof(sysrpt_binary_data, ink_volume) == 0x840);
static_assert(offsetof(sysrpt_binary_data, chip_usage) == 0x900);
static_assert(offsetof(sysrpt_binary_data, blower_status) == 0x9C0);
static_assert(offsetof(sysrpt_binary_data, reserved_9c4) == 0x9C4);
static_assert(offsetof(sysrpt_binary_data, chip_dates) == 0x9C8);
static_assert(offsetof(sysrpt_binary_data, reserved_c08) == 0xC08);
static_assert(offsetof(sysrpt_binary_data, raw_block1) == 0x1000);
static_assert(offsetof(sysrpt_binary_data, raw_block2) == 0x2000);
static_assert(offsetof(sysrpt_binary_data, head_temperature) == 0x3000);
static_assert(offsetof(sysrpt_binary_data, values8_3010) == 0x3010);
static_assert(offsetof(sysrpt_binary_data, subtank_temperature) == 0x3020);
static_assert(offsetof(sysrpt_binary_data, subtank_temperature_ad) == 0x3030);
static_assert(offsetof(sysrpt_binary_data, set_subtank_temperature) == 0x3050);
static_assert(offsetof(sysrpt_binary_data, set_subtank_temperature_ad) == 0x3060);
static_assert(offsetof(sysrpt_binary_data, head_unit_temperature) == 0x3080);
static_assert(offsetof(sysrpt_binary_data, head_unit_temperature_ad) == 0x3090);
static_assert(offsetof(sysrpt_binary_data, head_unit_set_temperature) == 0x30B0);
static_assert(offsetof(sysrpt_binary_data, head_unit_set_temperature_ad) == 0x30C0);
static_assert(offsetof(sysrpt_binary_data, head_unit_voltage) == 0x30E0);
static_assert(offsetof(sysrpt_binary_data, negative_pressure) == 0x30F0);
static_assert(offsetof(sysrpt_binary_data, set_negative_pressure) == 0x3100);
static_assert(offsetof(sysrpt_binary_data, ink_float_sensor_flag) == 0x3110);
static_assert(offsetof(sysrpt_binary_data, ink_pump_flag) == 0x3150);
static_assert(offsetof(sysrpt_binary_data, airknife_temperature) == 0x3190);
static_assert(offsetof(sysrpt_binary_data, airknife_temperature_ad) == 0x3194);
static_assert(offsetof(sysrpt_binary_data, set_airknife_temperature) == 0x319C);
static_assert(offsetof(sysrpt_binary_data, set_airknife_temperature_ad) == 0x31A0);
static_assert(offsetof(sysrpt_binary_data, reserved_31a8) == 0x31A8);
static_assert(offsetof(sysrpt_binary_data, raw_bytes_31b0) == 0x31B0);
static_assert(offsetof(sysrpt_binary_data, value64_31d0) == 0x31D0);
static_assert(offsetof(sysrpt_binary_data, value32_31d8) == 0x31D8);
static_assert(offsetof(sysrpt_binary_data, value32_31dc) == 0x31DC);
static_assert(offsetof(sysrpt_binary_data, values64_31e0) == 0x31E0);
static_assert(offsetof(sysrpt_binary_data, values64_3240) == 0x3240);
static_assert(offsetof(sysrpt_binary_data, value32_32a0) == 0x32A0);
static_assert(offsetof(sysrpt_binary_data, err_status) == 0x32A4);
static_assert(offsetof(sysrpt_binary_data, reserved_32d4) == 0x32D4);
static_assert(offsetof(sysrpt_binary_data, sc_card_error_slots) == 0x3334);
static_assert(offsetof(sysrpt_binary_data, value32_3338) == 0x3338);
static_assert(offsetof(sysrpt_binary_data, value32_333c) == 0x333C);
static_assert(offsetof(sysrpt_binary_data, reserved_3340) == 0x3340);
static_assert(offsetof(sysrpt_binary_data, second_firmware_version_block3) == 0x3384);
static_assert(offsetof(sysrpt_binary_data, state_flag_338c) == 0x338C);
static_assert(offsetof(sysrpt_binary_data, state_flag_3390) == 0x3390);
static_assert(offsetof(sysrpt_binary_data, ink_set_code) == 0x3394);
static_assert(offsetof(sysrpt_binary_data, state_flag_3398) == 0x3398);
static_assert(offsetof(sysrpt_binary_data, pf_origin_sensor_flag) == 0x339C);
static_assert(offsetof(sysrpt_binary_data, state_flag_33a0) == 0x33A0);
static_assert(offsetof(sysrpt_binary_data, cover_open_flag) == 0x33A4);
static_assert(offsetof(sysrpt_binary_data, maintenance_cover_l_open_flag) == 0x33A8);
static_assert(offsetof(sysrpt_binary_data, maintenance_cover_r_open_flag) == 0x33AC);
static_assert(offsetof(sysrpt_binary_data, state_flag_33b0) == 0x33B0);
static_assert(offsetof(sysrpt_binary_data, state_flag_33b4) == 0x33B4);
static_assert(offsetof(sysrpt_binary_data, state_flags_33b8) == 0x33B8);
static_assert(offsetof(sysrpt_binary_data, value32_33c0) == 0x33C0);
static_assert(offsetof(sysrpt_binary_data, reserved_33c4) == 0x33C4);
static_assert(offsetof(sysrpt_binary_data, uv_led_temperature) == 0x34A4);
static_assert(offsetof(sysrpt_binary_data, reserved_34a8) == 0x34A8);
static_assert(offsetof(sysrpt_binary_data, rcv_status) == 0x34D0);
static_assert(offsetof(sysrpt_binary_data, ink_expiry_warning_slots) == 0x3500);
static_assert(offsetof(sysrpt_binary_data, ink_expiry_alert_slots) == 0x3504);
static_assert(offsetof(sysrpt_binary_data, reserved_3508) == 0x3508);
