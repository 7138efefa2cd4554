#include "monitor/SysRptDecoder.h"

#include "common/BigEndian.h"

#include <algorithm>
#include <type_traits>

namespace {

// Reads the report from a running cursor. The caller has checked that the
// report holds every byte read.
class TReportReader {
public:
    TReportReader(const std::vector<uint8_t>& report, size_t& cursor) : report_(report), cursor_(cursor) {}

    // A number of sizeof(T) bytes, most significant first, as T.
    template <typename T>
    void Field(T& out)
    {
        static_assert(std::is_integral_v<T>);
        out = static_cast<T>(Number(sizeof(T)));
    }

    template <typename T, size_t N>
    void Fields(std::array<T, N>& out)
    {
        for (T& element : out)
            Field(element);
    }

    // Four bytes by the flag rule.
    void Flag(int32_t& out) { out = FlagValue(static_cast<uint32_t>(Number(4))); }

    template <size_t N>
    void Flags(std::array<int32_t, N>& out)
    {
        for (int32_t& element : out)
            Flag(element);
    }

    // The bytes as they stand.
    template <size_t N>
    void Raw(std::array<uint8_t, N>& out)
    {
        std::copy_n(report_.begin() + static_cast<std::ptrdiff_t>(cursor_), N, out.begin());
        cursor_ += N;
    }

    // Bytes the record keeps no field for.
    void Skip(size_t count) { cursor_ += count; }

private:
    uint64_t Number(size_t byteCount)
    {
        const uint64_t value = ReadBigEndian(report_.data() + cursor_, byteCount);
        cursor_ += byteCount;
        return value;
    }

    const std::vector<uint8_t>& report_;
    size_t& cursor_;
};

bool Holds(const std::vector<uint8_t>& report, size_t cursor, size_t byteCount)
{
    return cursor <= report.size() && report.size() - cursor >= byteCount;
}

}  // namespace

int32_t FlagValue(uint32_t value)
{
    if (value == 1)
        return 1;
    if (value == 0)
        return 0;
    return -1;
}

bool DecodeWordField(size_t byteCount, uint16_t& out, const std::vector<uint8_t>& report, size_t& cursor)
{
    if (byteCount < 1 || byteCount > 8 || !Holds(report, cursor, byteCount))
        return false;
    out = static_cast<uint16_t>(ReadBigEndian(report.data() + cursor, byteCount));
    cursor += byteCount;
    return true;
}

bool DecodeChipInfoRecord(chip_info_record& out, const std::vector<uint8_t>& report, size_t& cursor)
{
    if (!Holds(report, cursor, sizeof(chip_info_record)))
        return false;
    TReportReader in(report, cursor);
    in.Flag(out.chip_read_flag);
    in.Field(out.ink_color_code);
    in.Field(out.ink_type_code);
    in.Field(out.ink_kind_code);
    in.Field(out.ink_capacity);
    in.Field(out.ink_consumption);
    in.Field(out.company_code);
    in.Field(out.chip_serial_number);
    in.Field(out.insertion_count);
    in.Flag(out.ink_empty_flag);
    in.Field(out.chip_format_code);
    in.Fields(out.chip_value_group);
    in.Fields(out.chip_values);
    in.Raw(out.chip_raw_bytes_1);
    in.Raw(out.chip_raw_bytes_2);
    in.Field(out.ink_credit);
    return true;
}

bool DecodeHeaterControllerRecord(heater_controller_record& out, const std::vector<uint8_t>& report, size_t& cursor)
{
    if (!Holds(report, cursor, sizeof(heater_controller_record)))
        return false;
    for (heater_zone_readings& zone : out.zone_readings) {
        for (uint16_t& value : zone.temperature)
            DecodeWordField(2, value, report, cursor);
        for (uint16_t& value : zone.temperature_ad)
            DecodeWordField(2, value, report, cursor);
    }
    for (heater_zone_settings& zone : out.zone_settings) {
        for (uint16_t* value : {&zone.set_print_temperature, &zone.set_print_temperature_ad,
                                &zone.set_standby_temperature, &zone.set_standby_temperature_ad,
                                &zone.standby_timeout, &zone.spare_value})
            DecodeWordField(2, *value, report, cursor);
    }
    TReportReader in(report, cursor);
    in.Flag(out.warm_up_complete_flag);
    in.Flag(out.printing_flag);
    return true;
}

bool DecodeFirmwareVersions(sysrpt_binary_data& record, const std::vector<uint8_t>& report, size_t& cursor)
{
    if (!Holds(report, cursor, record.main_firmware_version.size() + record.second_firmware_version.size()))
        return false;
    TReportReader in(report, cursor);
    in.Raw(record.main_firmware_version);
    in.Raw(record.second_firmware_version);
    return true;
}

bool DecodeSysRptBlock0(sysrpt_binary_data& record, const std::vector<uint8_t>& report)
{
    if (report.size() < SYSRPT_BLOCK0_DECODED_SIZE)
        return false;
    size_t cursor = 0;
    TReportReader in(report, cursor);
    in.Flags(record.sub_tank_low_flag);
    in.Flags(record.sub_tank_high_flag);
    in.Flags(record.valve_closed_flag);
    in.Flags(record.cartridge_flag);
    in.Flags(record.ink_near_end_flag);
    for (chip_info_record& chip : record.chip_info) {
        if (!DecodeChipInfoRecord(chip, report, cursor))
            return false;
    }
    if (!DecodeHeaterControllerRecord(record.heater_controller, report, cursor))
        return false;
    if (!DecodeFirmwareVersions(record, report, cursor))
        return false;
    in.Field(record.reserved_byte);
    in.Raw(record.extended_ink_kind);
    in.Skip(record.reserved_805.size());
    in.Fields(record.vrb_psc_date);
    in.Skip(record.reserved_838.size());
    for (ink_volume_record& volume : record.ink_volume) {
        in.Field(volume.capacity_nl);
        in.Field(volume.consumption_nl);
    }
    for (chip_usage_record& usage : record.chip_usage) {
        in.Field(usage.fca_capacity);
        in.Raw(usage.consumption_stage_marks);
        in.Raw(usage.reserved_bytes);
        in.Raw(usage.state_code);
        in.Field(usage.state_flag);
    }
    in.Field(record.blower_status);
    in.Skip(record.reserved_9c4.size());
    for (chip_date_record& dates : record.chip_dates) {
        in.Field(dates.wide_value);
        in.Fields(dates.words);
        in.Skip(dates.reserved_28.size());
    }
    return true;
}

bool DecodeSysRptBlock3(sysrpt_binary_data& record, const std::vector<uint8_t>& report)
{
    if (report.size() < SYSRPT_DECODED_SIZE)
        return false;
    size_t cursor = offsetof(sysrpt_binary_data, head_temperature);
    TReportReader in(report, cursor);

    // Temperatures, head voltages and negative pressure.
    in.Fields(record.head_temperature);
    in.Fields(record.values8_3010);
    in.Fields(record.subtank_temperature);
    in.Fields(record.subtank_temperature_ad);
    in.Fields(record.set_subtank_temperature);
    in.Fields(record.set_subtank_temperature_ad);
    in.Fields(record.head_unit_temperature);
    in.Fields(record.head_unit_temperature_ad);
    in.Fields(record.head_unit_set_temperature);
    in.Fields(record.head_unit_set_temperature_ad);
    in.Fields(record.head_unit_voltage);
    in.Fields(record.negative_pressure);

    // Ink-unit flags, air knives and kept values.
    in.Fields(record.set_negative_pressure);
    in.Flags(record.ink_float_sensor_flag);
    in.Flags(record.ink_pump_flag);
    in.Fields(record.airknife_temperature);
    in.Fields(record.airknife_temperature_ad);
    in.Fields(record.set_airknife_temperature);
    in.Fields(record.set_airknife_temperature_ad);
    in.Skip(record.reserved_31a8.size());
    in.Raw(record.raw_bytes_31b0);
    in.Field(record.value64_31d0);
    in.Field(record.value32_31d8);
    in.Field(record.value32_31dc);
    in.Fields(record.values64_31e0);
    in.Fields(record.values64_3240);

    // Error status, card bits, second firmware version and sensor flags. The
    // ink set code keeps every bit: from 0x80000000 up it reads as negative.
    in.Field(record.value32_32a0);
    in.Fields(record.err_status);
    in.Skip(record.reserved_32d4.size());
    in.Field(record.sc_card_error_slots);
    in.Field(record.value32_3338);
    in.Field(record.value32_333c);
    in.Skip(record.reserved_3340.size());
    in.Raw(record.second_firmware_version_block3);
    in.Flag(record.state_flag_338c);
    in.Flag(record.state_flag_3390);
    in.Field(record.ink_set_code);
    in.Flag(record.state_flag_3398);
    in.Flag(record.pf_origin_sensor_flag);

    // Cover flags, UV LED temperature and ink-slot marks.
    in.Flag(record.state_flag_33a0);
    in.Flag(record.cover_open_flag);
    in.Flag(record.maintenance_cover_l_open_flag);
    in.Flag(record.maintenance_cover_r_open_flag);
    in.Flag(record.state_flag_33b0);
    in.Flag(record.state_flag_33b4);
    in.Flags(record.state_flags_33b8);
    in.Field(record.value32_33c0);
    in.Skip(record.reserved_33c4.size());
    in.Field(record.uv_led_temperature);
    in.Skip(record.reserved_34a8.size());
    in.Fields(record.rcv_status);
    in.Field(record.ink_expiry_warning_slots);
    in.Field(record.ink_expiry_alert_slots);
    return true;
}

int32_t DecodeSysRpt(sysrpt_binary_data& record, const std::vector<uint8_t>& report)
{
    if (report.size() < SYSRPT_DECODED_SIZE)
        return 1;
    if (!DecodeSysRptBlock0(record, report))
        return 1;
    const auto block1 = report.begin() + offsetof(sysrpt_binary_data, raw_block1);
    std::copy_n(block1, record.raw_block1.size(), record.raw_block1.begin());
    const auto block2 = report.begin() + offsetof(sysrpt_binary_data, raw_block2);
    std::copy_n(block2, record.raw_block2.size(), record.raw_block2.begin());
    return DecodeSysRptBlock3(record, report) ? 0 : 1;
}
