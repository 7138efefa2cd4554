/*
 * Checks the system report decoder against a second description of the record kept here.
 * FieldTable lists each decoded field by offset, element width, count and rule, and
 * ReservedStretches lists the bytes between them. ExpectedImage turns a report into the record
 * bytes those rows call for, and the tests compare that image with what DecodeSysRpt wrote.
 * Further tests pin single values, report lengths, cursor movement and the places other monitors
 * read. Report and record share one set of offsets, so a single number addresses both.
 */
#include "monitor/SysRptDecoder.h"

#include "SysRptBuilder.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace SysRptDecoderTest {

// ExpectedImage reverses big-endian report bytes and copies an int32_t straight into the image.
// Both steps give the in-memory form of a number only where the low byte comes first, so on
// another byte order the build stops here.
static_assert(std::endian::native == std::endian::little, "the expected records are built for a little-endian PC");

// Serves as a map of the record: the tests pass its members to SysRptOffset and take their sizes,
// and do not use their values. A field has to be passed on by reference, because a copy would no
// longer lie inside the layout.
const sysrpt_binary_data& L = SysRptLayout();

// ---------------------------------------------------------------------------
// Every field of the record, written up apart from the decoder: where it lies,
// how wide one element is, how many elements it has and how it is decoded.

enum class TRule { Number, Flag, Raw };

// Such a row covers width * count bytes from offset on. The same offset is used in the report and
// in the record.
struct TFieldRow {
    size_t offset;
    size_t width;
    size_t count;
    // Number reverses the bytes of each element, Flag reads four bytes and maps them to 1, 0 or
    // -1, and Raw copies the bytes as they are.
    TRule rule;
};

// Handles a single value: its own size is the element width and the count is 1.
template <typename T>
TFieldRow Row(const T& field, TRule rule = TRule::Number)
{
    return {SysRptOffset(field), sizeof(T), 1, rule};
}

// Overload resolution prefers this form for a std::array because it is the more specialised one.
// It keeps the element width apart from the count: sub_tank_low_flag takes 48 bytes and becomes
// offset 0, width 4, count 12. Through the form above it would be one 48-byte element, and
// ExpectedImage would treat it as a single value.
template <typename T, size_t N>
TFieldRow Row(const std::array<T, N>& field, TRule rule = TRule::Number)
{
    return {SysRptOffset(field), sizeof(T), N, rule};
}

// The table is built anew on each call. A field added to the decoder needs a row here, and a
// stretch that starts to be decoded must leave ReservedStretches, or the coverage test fails.
std::vector<TFieldRow> FieldTable()
{
    const TRule Flag = TRule::Flag;
    const TRule Raw = TRule::Raw;
    std::vector<TFieldRow> rows = {
        Row(L.sub_tank_low_flag, Flag), Row(L.sub_tank_high_flag, Flag), Row(L.valve_closed_flag, Flag),
        Row(L.cartridge_flag, Flag), Row(L.ink_near_end_flag, Flag),
    };
    // The array has 13 records of 128 bytes, from 0x00F0 up to 0x076F. The loop variable is a
    // reference so that the rows get offsets within L and not those of a local copy.
    for (const chip_info_record& chip : L.chip_info) {
        rows.insert(rows.end(), {
            Row(chip.chip_read_flag, Flag), Row(chip.ink_color_code), Row(chip.ink_type_code),
            Row(chip.ink_kind_code), Row(chip.ink_capacity), Row(chip.ink_consumption), Row(chip.company_code),
            Row(chip.chip_serial_number), Row(chip.insertion_count), Row(chip.ink_empty_flag, Flag),
            Row(chip.chip_format_code), Row(chip.chip_value_group), Row(chip.chip_values),
            Row(chip.chip_raw_bytes_1, Raw), Row(chip.chip_raw_bytes_2, Raw), Row(chip.ink_credit),
        });
    }
    // Readings for all zones come first and settings for all zones follow, so these are two loops
    // and not one: four zones of 16 bytes from 0x770, then four of 12 bytes from 0x7B0.
    for (const heater_zone_readings& zone : L.heater_controller.zone_readings)
        rows.insert(rows.end(), {Row(zone.temperature), Row(zone.temperature_ad)});
    for (const heater_zone_settings& zone : L.heater_controller.zone_settings) {
        rows.insert(rows.end(), {
            Row(zone.set_print_temperature), Row(zone.set_print_temperature_ad), Row(zone.set_standby_temperature),
            Row(zone.set_standby_temperature_ad), Row(zone.standby_timeout), Row(zone.spare_value),
        });
    }
    // reserved_byte has a row in spite of its name, since the decoder copies it into the record.
    // The byte counts as decoded and is absent from ReservedStretches.
    rows.insert(rows.end(), {
        Row(L.heater_controller.warm_up_complete_flag, Flag), Row(L.heater_controller.printing_flag, Flag),
        Row(L.main_firmware_version, Raw), Row(L.second_firmware_version, Raw), Row(L.reserved_byte, Raw),
        Row(L.extended_ink_kind, Raw), Row(L.vrb_psc_date),
    });
    for (const ink_volume_record& volume : L.ink_volume)
        rows.insert(rows.end(), {Row(volume.capacity_nl), Row(volume.consumption_nl)});
    // state_flag is one byte wide and therefore Raw, because the Flag rule reads four bytes.
    // reserved_bytes is copied too and so needs a row here.
    for (const chip_usage_record& usage : L.chip_usage) {
        rows.insert(rows.end(), {
            Row(usage.fca_capacity), Row(usage.consumption_stage_marks, Raw), Row(usage.reserved_bytes, Raw),
            Row(usage.state_code, Raw), Row(usage.state_flag, Raw),
        });
    }
    rows.push_back(Row(L.blower_status));
    // These rows take the first 40 bytes of a 48-byte record: the 8-byte wide_value, then eight
    // 4-byte words. The remaining 8 bytes are listed in ReservedStretches.
    for (const chip_date_record& dates : L.chip_dates)
        rows.insert(rows.end(), {Row(dates.wide_value), Row(dates.words)});
    // The two raw blocks fill 0x1000 to 0x2FFF, and the fields from 0x3000 on follow them. Members
    // with a hexadecimal number in their name are decoded like the rest, so leaving one out would
    // show up as a gap in the coverage test.
    rows.insert(rows.end(), {
        Row(L.raw_block1, Raw), Row(L.raw_block2, Raw),
        Row(L.head_temperature), Row(L.values8_3010), Row(L.subtank_temperature), Row(L.subtank_temperature_ad),
        Row(L.set_subtank_temperature), Row(L.set_subtank_temperature_ad), Row(L.head_unit_temperature),
        Row(L.head_unit_temperature_ad), Row(L.head_unit_set_temperature), Row(L.head_unit_set_temperature_ad),
        Row(L.head_unit_voltage), Row(L.negative_pressure),
        Row(L.set_negative_pressure), Row(L.ink_float_sensor_flag, Flag), Row(L.ink_pump_flag, Flag),
        Row(L.airknife_temperature), Row(L.airknife_temperature_ad), Row(L.set_airknife_temperature),
        Row(L.set_airknife_temperature_ad), Row(L.raw_bytes_31b0, Raw), Row(L.value64_31d0), Row(L.value32_31d8),
        Row(L.value32_31dc), Row(L.values64_31e0), Row(L.values64_3240),
        Row(L.value32_32a0), Row(L.err_status), Row(L.sc_card_error_slots), Row(L.value32_3338),
        Row(L.value32_333c), Row(L.second_firmware_version_block3, Raw), Row(L.state_flag_338c, Flag),
        Row(L.state_flag_3390, Flag), Row(L.ink_set_code), Row(L.state_flag_3398, Flag),
        Row(L.pf_origin_sensor_flag, Flag),
        Row(L.state_flag_33a0, Flag), Row(L.cover_open_flag, Flag), Row(L.maintenance_cover_l_open_flag, Flag),
        Row(L.maintenance_cover_r_open_flag, Flag), Row(L.state_flag_33b0, Flag), Row(L.state_flag_33b4, Flag),
        Row(L.state_flags_33b8, Flag), Row(L.value32_33c0), Row(L.uv_led_temperature), Row(L.rcv_status),
        Row(L.ink_expiry_warning_slots), Row(L.ink_expiry_alert_slots),
    });
    return rows;
}

// Report stretches that decoding steps over, first and last byte.
struct TStretch {
    size_t first;
    // This byte still belongs to the stretch, so loops over it run with <=.
    size_t last;
};

// The offsets are written as plain numbers and not taken from L. A member that moves in the layout
// therefore collides with this list in the coverage test instead of shifting along with it.
std::vector<TStretch> ReservedStretches()
{
    std::vector<TStretch> stretches = {
        {0x805, 0x807}, {0x838, 0x83F}, {0x9C4, 0x9C7}, {0xC08, 0xFFF}, {0x31A8, 0x31AF}, {0x32D4, 0x3333},
        {0x3340, 0x3383}, {0x33C4, 0x34A3}, {0x34A8, 0x34CF}, {0x3508, 0x3FFF},
    };
    // Adds the unused tail of each date record. Slot 0 gives 0x9F0 to 0x9F7, and slot 11 gives
    // 0xC00 to 0xC07, which ends right where the stretch at 0xC08 begins.
    for (size_t slot = 0; slot < 12; ++slot) {
        const size_t dateRecord = 0x9C8 + 48 * slot;
        stretches.push_back({dateRecord + 40, dateRecord + 47});
    }
    return stretches;
}

// The whole 32-bit value decides, not its lowest byte or its being nonzero: 2 and 0x01000000 both
// give -1.
int32_t ExpectedFlag(uint32_t value)
{
    return value == 1 ? 1 : value == 0 ? 0 : -1;
}

// The record image that decoding the report into a zero record must give,
// worked out from the field table.
std::vector<uint8_t> ExpectedImage(const std::vector<uint8_t>& report)
{
    // Bytes that no row touches stay zero, which matches the zeroed record that Decoded starts
    // from.
    std::vector<uint8_t> image(SYSRPT_SIZE, 0);
    for (const TFieldRow& row : FieldTable()) {
        for (size_t i = 0; i < row.count; ++i) {
            // Elements lie back to back, so element 11 of a 4-byte array at 0x0030 starts at
            // 0x0030 + 44 = 0x005C.
            const size_t at = row.offset + i * row.width;
            if (row.rule == TRule::Raw) {
                std::copy_n(report.begin() + at, row.width, image.begin() + at);
            } else if (row.rule == TRule::Flag) {
                // Puts the value together with the first report byte as the highest. The index
                // runs to at + 3 whatever row.width says, so a Flag row must have 4-byte elements.
                const uint32_t value = (uint32_t{report[at]} << 24) | (uint32_t{report[at + 1]} << 16) |
                                       (uint32_t{report[at + 2]} << 8) | report[at + 3];
                const int32_t flag = ExpectedFlag(value);
                // A value of -1 becomes four 0xFF bytes in the image.
                std::memcpy(image.data() + at, &flag, 4);
            } else {
                // Reverses the bytes within one element: the report bytes 01 2C become 2C 01,
                // which the PC reads as 0x012C = 300. A one-byte element comes out unchanged.
                for (size_t b = 0; b < row.width; ++b)
                    image[at + b] = report[at + row.width - 1 - b];
            }
        }
    }
    return image;
}

// Copies the record byte for byte, reserved members included, so that bytes outside the named
// fields can be compared as well. An index in the image is also an offset in the record.
std::vector<uint8_t> ImageOf(const sysrpt_binary_data& record)
{
    std::vector<uint8_t> image(sizeof record);
    std::memcpy(image.data(), &record, sizeof record);
    return image;
}

// Where two images first differ, for a readable failure.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // Compares up to the shorter length and stops at the first mismatch. An empty string means
    // equal, and a difference in length alone is reported at the end.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            char text[64];
            std::snprintf(text, sizeof text, "record byte 0x%04zX: %02X, expected %02X", i, a[i], b[i]);
            return text;
        }
    }
    return a.size() == b.size() ? "" : "sizes differ";
}

// Decodes into a zeroed record, so results from different reports can be compared without
// leftovers. EXPECT_EQ is used because the ASSERT macros need a function that returns void; after
// a failed decode the test goes on with the record as it stands.
sysrpt_binary_data Decoded(const std::vector<uint8_t>& report)
{
    sysrpt_binary_data record{};
    EXPECT_EQ(DecodeSysRpt(record, report), 0);
    return record;
}

// The field table and the reserved stretches together take every report byte
// exactly once: neither list has a gap or an overlap.
TEST(SysRptDecoder, FieldsAndReservedStretchesCoverTheReportOnce)
{
    // Counts how often each byte is claimed. A count of 0 is a gap and 2 or more is an overlap,
    // while at() throws if a row or stretch runs past the end of the report.
    std::vector<int> uses(SYSRPT_SIZE, 0);
    for (const TFieldRow& row : FieldTable()) {
        for (size_t i = 0; i < row.width * row.count; ++i)
            ++uses.at(row.offset + i);
    }
    for (const TStretch& stretch : ReservedStretches()) {
        for (size_t i = stretch.first; i <= stretch.last; ++i)
            ++uses.at(i);
    }
    for (size_t i = 0; i < SYSRPT_SIZE; ++i)
        ASSERT_EQ(uses[i], 1) << "report byte 0x" << std::hex << i;
}

// Every field holds the big-endian value of its report bytes (flags 1, 0 or
// -1, raw bytes unchanged), and reserved members stay as they were.
TEST(SysRptDecoder, EveryFieldDecodesFromItsReportBytes)
{
    // The two uniform reports fix the outcomes for 0 and for all bits set, but they read the same
    // in either byte order and at any offset. Finding a swapped or misplaced field is left to the
    // others.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> reports = {
        {"all zero", std::vector<uint8_t>(SYSRPT_SIZE, 0x00)},
        {"all 0xFF", std::vector<uint8_t>(SYSRPT_SIZE, 0xFF)},
        {"pattern 1", Pattern(SYSRPT_SIZE, 1)},
        {"pattern 2", Pattern(SYSRPT_SIZE, 2)},
    };
    for (const auto& [name, report] : reports) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FirstDifference(ImageOf(Decoded(report)), ExpectedImage(report)), "");
    }
}

// The same 0xFF bytes give -1 in a signed field and the largest value in an unsigned one, so these
// checks also fix the signedness of the members: ink_credit is -1 while ink_capacity is
// 0xFFFFFFFF. Several checks use the last array element, such as chip_info[12] and ink_volume[11].
TEST(SysRptDecoder, AllZeroAndAllFfReportsGiveTheirNoValueMarks)
{
    const sysrpt_binary_data zero = Decoded(std::vector<uint8_t>(SYSRPT_SIZE, 0x00));
    EXPECT_EQ(zero.cover_open_flag, 0);
    EXPECT_EQ(zero.chip_info[1].chip_read_flag, 0);
    EXPECT_EQ(zero.ink_set_code, 0);

    const sysrpt_binary_data ff = Decoded(std::vector<uint8_t>(SYSRPT_SIZE, 0xFF));
    EXPECT_EQ(ff.sub_tank_low_flag[0], -1);
    EXPECT_EQ(ff.heater_controller.printing_flag, -1);
    EXPECT_EQ(ff.chip_info[12].ink_credit, -1);
    EXPECT_EQ(ff.chip_info[12].ink_capacity, 0xFFFFFFFFu);
    EXPECT_EQ(ff.heater_controller.zone_readings[0].temperature[0], 0xFFFF);
    EXPECT_EQ(ff.head_temperature[15], 255);
    EXPECT_EQ(ff.negative_pressure[0], -1);
    EXPECT_EQ(ff.ink_volume[11].consumption_nl, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(ff.ink_set_code, -1);
    EXPECT_EQ(ff.uv_led_temperature, -1);
    EXPECT_EQ(ff.ink_expiry_alert_slots, 0xFFFFFFFFu);
}

// Worked examples: report bytes at a field's place and the value it then holds
// (64-bit values compared as their bit pattern).
TEST(SysRptDecoder, WorkedExamples)
{
    using TGet = std::function<int64_t(const sysrpt_binary_data&)>;
    struct TCase {
        const char* name;
        size_t offset;
        std::vector<uint8_t> bytes;
        TGet get;
        // The getter widens to 64 bits, so signedness matters: 0xFFFFFFFF in a signed 32-bit
        // member arrives as -1, in an unsigned one as 4294967295. For unsigned 64-bit members the
        // getter casts, and all bits set also gives -1.
        int64_t expected;
    };
    // The cases sit on the edges of each type. The signed byte E7 is 231 - 256 = -25, with 80 and
    // 7F as its limits -128 and 127. The flag bytes 01 00 00 00 must give -1, which a decoder
    // reading them in the wrong order would take for 1. In ink_set_code, 00 00 10 04 is 0x1004 =
    // 4100.
    const TCase cases[] = {
        {"flag 1", SysRptOffset(L.sub_tank_low_flag[0]), {0, 0, 0, 1}, [](auto& r) { return r.sub_tank_low_flag[0]; }, 1},
        {"flag 0", SysRptOffset(L.cartridge_flag[11]), {0, 0, 0, 0}, [](auto& r) { return r.cartridge_flag[11]; }, 0},
        {"flag 2", SysRptOffset(L.cover_open_flag), {0, 0, 0, 2}, [](auto& r) { return r.cover_open_flag; }, -1},
        {"flag high byte", SysRptOffset(L.chip_info[1].chip_read_flag), {1, 0, 0, 0},
         [](auto& r) { return r.chip_info[1].chip_read_flag; }, -1},
        {"flag FF", SysRptOffset(L.ink_pump_flag[0]), {0xFF, 0xFF, 0xFF, 0xFF}, [](auto& r) { return r.ink_pump_flag[0]; }, -1},
        {"flag 1 second of a pair", SysRptOffset(L.state_flags_33b8[1]), {0, 0, 0, 1},
         [](auto& r) { return r.state_flags_33b8[1]; }, 1},
        {"vrb_psc_date", 0x808, {0x17, 0xE5, 0x0C, 0x1F}, [](auto& r) { return r.vrb_psc_date[0]; }, 0x17E50C1F},
        {"expiry word", 0x9D4, {0x7E, 0x5C, 0xF8, 0x00}, [](auto& r) { return r.chip_dates[0].words[1]; }, 0x7E5CF800},
        {"blower_status", 0x9C0, {0x00, 0x04, 0x02, 0x09}, [](auto& r) { return r.blower_status; }, 0x00040209},
        {"no blower", 0x9C0, {0xFF, 0xFF, 0xFF, 0xFF}, [](auto& r) { return r.blower_status; }, -1},
        {"capacity_nl 200 ml", 0x840, {0, 0, 0, 0, 0x0B, 0xEB, 0xC2, 0x00},
         [](auto& r) { return static_cast<int64_t>(r.ink_volume[0].capacity_nl); }, 200'000'000},
        {"ink_capacity", SysRptOffset(L.chip_info[1].ink_capacity), {0x05, 0xF5, 0xE1, 0x01},
         [](auto& r) { return r.chip_info[1].ink_capacity; }, 100'000'001},
        {"pre-heater temperature", 0x770, {0x00, 0x19},
         [](auto& r) { return r.heater_controller.zone_readings[0].temperature[0]; }, 25},
        {"subtank_temperature_ad", 0x3030, {0x01, 0x2C}, [](auto& r) { return r.subtank_temperature_ad[0]; }, 300},
        {"head_unit_temperature_ad", 0x3090, {0xFF, 0xFF}, [](auto& r) { return r.head_unit_temperature_ad[0]; }, 65535},
        {"negative_pressure", 0x30F0, {0xE7}, [](auto& r) { return r.negative_pressure[0]; }, -25},
        {"negative_pressure low", 0x30F0, {0x80}, [](auto& r) { return r.negative_pressure[0]; }, -128},
        {"negative_pressure high", 0x30F0, {0x7F}, [](auto& r) { return r.negative_pressure[0]; }, 127},
        {"set_negative_pressure", 0x3100, {0xE7}, [](auto& r) { return r.set_negative_pressure[0]; }, -25},
        {"airknife_temperature", 0x3190, {0x00, 0xBD}, [](auto& r) { return r.airknife_temperature[0]; }, 189},
        {"value64_31d0", 0x31D0, {1, 2, 3, 4, 5, 6, 7, 8},
         [](auto& r) { return static_cast<int64_t>(r.value64_31d0); }, 0x0102030405060708},
        {"value64_31d0 all set", 0x31D0, std::vector<uint8_t>(8, 0xFF),
         [](auto& r) { return static_cast<int64_t>(r.value64_31d0); }, -1},
        {"values64_3240", 0x3240, {0, 0, 0, 0, 0, 0, 1, 0},
         [](auto& r) { return static_cast<int64_t>(r.values64_3240[0]); }, 256},
        {"err_status slot 12", 0x32D0, {0, 0, 0, 0x33}, [](auto& r) { return r.err_status[11]; }, 51},
        {"sc_card_error_slots", 0x3334, {0, 0, 0, 5}, [](auto& r) { return r.sc_card_error_slots; }, 5},
        {"ink_set_code", 0x3394, {0x00, 0x00, 0x10, 0x04}, [](auto& r) { return r.ink_set_code; }, 4100},
        {"ink_set_code top", 0x3394, {0x7F, 0xFF, 0xFF, 0xFF}, [](auto& r) { return r.ink_set_code; }, 2147483647},
        {"ink_set_code none", 0x3394, {0xFF, 0xFF, 0xFF, 0xFF}, [](auto& r) { return r.ink_set_code; }, -1},
        {"ink_set_code top bit", 0x3394, {0x80, 0x00, 0x00, 0x00}, [](auto& r) { return r.ink_set_code; },
         std::numeric_limits<int32_t>::min()},
        {"ink_set_code FFFFFFFE", 0x3394, {0xFF, 0xFF, 0xFF, 0xFE}, [](auto& r) { return r.ink_set_code; }, -2},
        {"uv_led_temperature", 0x34A4, {0, 0, 0, 0x19}, [](auto& r) { return r.uv_led_temperature; }, 25},
        {"rcv_status slot 2", 0x34D4, {0, 0, 0, 2}, [](auto& r) { return r.rcv_status[1]; }, 2},
        {"ink_expiry_warning_slots", 0x3500, {0, 0, 0, 5}, [](auto& r) { return r.ink_expiry_warning_slots; }, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lays the bytes of the case over a pattern report, so the neighbouring fields hold
        // pattern data while the field under test holds known bytes.
        const std::vector<uint8_t> report = TSysRptBuilder(Pattern(SYSRPT_SIZE, 7)).PutBytes(c.offset, c.bytes).Bytes();
        EXPECT_EQ(c.get(Decoded(report)), c.expected);
    }
}

// An ink set code with its top bit set is kept as its signed value and the
// fields after it are decoded as usual.
TEST(SysRptDecoder, InkSetCodeWithTopBitDecodesTheFieldsAfterIt)
{
    TSysRptBuilder builder;
    // The fields set after the code lie at 0x339C, 0x33AC, 0x34FC and 0x3504, spread up to the
    // last decoded field. Decoding that broke off at the unusual code would miss them.
    builder.Set(L.ink_set_code, 0x80000000)
        .Set(L.pf_origin_sensor_flag, 1)
        .Set(L.maintenance_cover_r_open_flag, 1)
        .Set(L.rcv_status, 11, 2)
        .Set(L.ink_expiry_alert_slots, 0x800);
    sysrpt_binary_data record{};
    // 7 is not a value that flag decoding can give, so finding 1 afterwards proves that the field
    // was written.
    record.pf_origin_sensor_flag = 7;
    ASSERT_EQ(DecodeSysRpt(record, builder.Bytes()), 0);
    EXPECT_EQ(record.ink_set_code, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(record.pf_origin_sensor_flag, 1);
    EXPECT_EQ(record.maintenance_cover_r_open_flag, 1);
    EXPECT_EQ(record.rcv_status[11], 2);
    EXPECT_EQ(record.ink_expiry_alert_slots, 0x800u);
}

TEST(SysRptDecoder, ReservedStretchesDoNotChangeTheRecord)
{
    const std::vector<uint8_t> report = Pattern(SYSRPT_SIZE, 3);
    const sysrpt_binary_data before = Decoded(report);
    // Inverts one stretch at a time, which changes every byte in it whatever the pattern held
    // there. The trace shows the first byte of the stretch that leaked into the record.
    for (const TStretch& stretch : ReservedStretches()) {
        SCOPED_TRACE(stretch.first);
        std::vector<uint8_t> changed = report;
        for (size_t i = stretch.first; i <= stretch.last; ++i)
            changed[i] = static_cast<uint8_t>(~changed[i]);
        EXPECT_TRUE(Decoded(changed) == before);
    }
}

// Reserved members keep what the record held: decoding never writes them.
TEST(SysRptDecoder, ReservedMembersKeepTheirBytes)
{
    sysrpt_binary_data record;
    // The report is all zero, so a reserved byte that was copied or cleared would turn from 0xA5
    // to 0. With a zeroed record such a write would go unnoticed.
    std::memset(static_cast<void*>(&record), 0xA5, sizeof record);
    ASSERT_EQ(DecodeSysRpt(record, std::vector<uint8_t>(SYSRPT_SIZE, 0)), 0);
    const std::vector<uint8_t> image = ImageOf(record);
    for (const TStretch& stretch : ReservedStretches()) {
        for (size_t i = stretch.first; i <= stretch.last; ++i)
            ASSERT_EQ(image[i], 0xA5) << "record byte 0x" << std::hex << i;
    }
    EXPECT_EQ(record.reserved_byte, 0);  // a kept byte, not a reserved stretch
}

TEST(SysRptDecoder, DecodingTwiceGivesTheSameRecord)
{
    const std::vector<uint8_t> report = Pattern(SYSRPT_SIZE, 4);
    sysrpt_binary_data record{};
    // Fills the record from a different report first. The final comparison with a fresh decode
    // then shows that nothing of the earlier content survives in the compared record.
    ASSERT_EQ(DecodeSysRpt(record, Pattern(SYSRPT_SIZE, 5)), 0);
    ASSERT_EQ(DecodeSysRpt(record, report), 0);
    const sysrpt_binary_data first = record;
    ASSERT_EQ(DecodeSysRpt(record, report), 0);
    EXPECT_TRUE(record == first);
    EXPECT_TRUE(record == Decoded(report));
}

// A report too short for the decoded range is refused whole; a longer one
// decodes like its decoded range.
TEST(SysRptDecoder, ReportLength)
{
    // The record starts out with values from another report, so a refused report that had already
    // overwritten some fields would be noticed.
    const std::vector<uint8_t> previousReport = Pattern(SYSRPT_SIZE, 8);
    const std::vector<uint8_t> full = Pattern(2 * SYSRPT_SIZE, 9);
    // The lengths lie around the ends of decoded areas. 0x7E7 cuts the last byte of printing_flag,
    // 0xC07 that of the last date record and 0x3507 that of ink_expiry_alert_slots. 0x3000 stops
    // just before head_temperature, and 0x3FFF to 0x4001 surround the full report size.
    const size_t sizes[] = {0, 1, 0x7E7, 0xC07, 0xC08, 0x3000, 0x3507, 0x3508, 0x3FFF, 0x4000, 0x4001, 0x8000};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> report(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        sysrpt_binary_data record = Decoded(previousReport);
        const sysrpt_binary_data previous = record;
        if (size < SYSRPT_DECODED_SIZE) {
            EXPECT_EQ(DecodeSysRpt(record, report), 1);
            EXPECT_TRUE(record == previous);
        } else {
            std::vector<uint8_t> whole = report;
            // Brings the report to full size either way: 0x8000 bytes are cut to 0x4000, and
            // 0x3508 bytes get 0xAF8 filler bytes. The filler falls into the last reserved
            // stretch, so it must not affect the result.
            whole.resize(SYSRPT_SIZE, 0xEE);
            EXPECT_EQ(DecodeSysRpt(record, report), 0);
            EXPECT_TRUE(record == Decoded(whole));
        }
    }
}

// The record decoders refuse bytes past the report's end, leaving the record
// part and the cursor alone, and otherwise move the cursor past their bytes.
TEST(SysRptDecoder, RecordDecodersAndTheirCursor)
{
    const std::vector<uint8_t> report = Pattern(0x100, 6);
    struct TCase {
        const char* name;
        // How far the cursor has to move on success. For the word cases this is the field's width
        // in the report, which may be 8 although the target holds 16 bits.
        size_t bytes;
        // The lambdas hold references to the report and to the targets declared below, so they are
        // valid within this test body.
        std::function<bool(size_t&)> decode;
    };
    chip_info_record chip{};
    heater_controller_record heater{};
    sysrpt_binary_data versions{};
    uint16_t word = 0;
    const TCase cases[] = {
        {"chip record", 128, [&](size_t& c) { return DecodeChipInfoRecord(chip, report, c); }},
        {"heater record", 120, [&](size_t& c) { return DecodeHeaterControllerRecord(heater, report, c); }},
        {"firmware versions", 16, [&](size_t& c) { return DecodeFirmwareVersions(versions, report, c); }},
        {"word of 2", 2, [&](size_t& c) { return DecodeWordField(2, word, report, c); }},
        {"word of 8", 8, [&](size_t& c) { return DecodeWordField(8, word, report, c); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With 256 report bytes the chip record starts at 128 and ends exactly at the end, which
        // must succeed. Starting at 129 it lacks one byte and must fail with the cursor still at
        // 129.
        size_t cursor = report.size() - c.bytes;
        EXPECT_TRUE(c.decode(cursor));
        EXPECT_EQ(cursor, report.size());
        cursor = report.size() - c.bytes + 1;
        EXPECT_FALSE(c.decode(cursor));
        EXPECT_EQ(cursor, report.size() - c.bytes + 1);
        // A cursor already past the end is a case of its own: in size_t, 256 - 257 wraps to a huge
        // number, so a check based on the bytes remaining would let it through.
        cursor = report.size() + 1;
        EXPECT_FALSE(c.decode(cursor));
    }
    size_t cursor = 0;
    // Widths 0 and 9 are refused although the report has plenty of bytes, so the refusal comes
    // from the width and not from the length.
    EXPECT_FALSE(DecodeWordField(0, word, report, cursor));
    EXPECT_FALSE(DecodeWordField(9, word, report, cursor));
    EXPECT_EQ(cursor, 0u);

    sysrpt_binary_data record{};
    // Both reports are one byte short and filled with 0xFF, so any partial write would show
    // against the zero record. With that one byte added, block 0 is accepted.
    EXPECT_FALSE(DecodeSysRptBlock0(record, std::vector<uint8_t>(SYSRPT_BLOCK0_DECODED_SIZE - 1, 0xFF)));
    EXPECT_FALSE(DecodeSysRptBlock3(record, std::vector<uint8_t>(SYSRPT_DECODED_SIZE - 1, 0xFF)));
    EXPECT_TRUE(record == sysrpt_binary_data{});
    EXPECT_TRUE(DecodeSysRptBlock0(record, std::vector<uint8_t>(SYSRPT_BLOCK0_DECODED_SIZE, 0xFF)));
    EXPECT_EQ(record.ink_volume[11].capacity_nl, std::numeric_limits<uint64_t>::max());
}

// The monitors of other areas were written against the same record under names
// of their own and by byte offset; each of those places must hold the field
// named here, with the same width.
TEST(SysRptDecoder, OtherNamesOfTheRecordLieAtTheirOffsets)
{
    struct TPlace {
        const char* theirName;
        size_t offset;
        size_t width;
        size_t ourOffset;
        size_t ourWidth;
    };
    // sizeof field covers the whole member, so an array compares with its full extent, such as 48
    // bytes for twelve 4-byte flags, and a single element with its own width.
    auto at = [](const char* name, size_t offset, size_t width, const auto& field) {
        return TPlace{name, offset, width, SysRptOffset(field), sizeof field};
    };
    const auto& heater = L.heater_controller;
    // Slots count from 1. Slot n is index n - 1 in most arrays but index n in chip_info: slot 12
    // at 0x0170 + 128 * 11 = 0x06F0 is chip_info[12]. Some bytes appear more than once, such as
    // those at 0x3000, because several monitors read them under different names.
    const TPlace places[] = {
        // Temperature, heater and head-voltage monitors.
        at("pre_tmst_temp", 0x770, 8, heater.zone_readings[0].temperature),
        at("pre_tmst_ad", 0x778, 8, heater.zone_readings[0].temperature_ad),
        at("pla_tmst_temp", 0x780, 8, heater.zone_readings[1].temperature),
        at("pla_tmst_ad", 0x788, 8, heater.zone_readings[1].temperature_ad),
        at("aft_tmst_temp", 0x7A0, 8, heater.zone_readings[3].temperature),
        at("aft_tmst_ad", 0x7A8, 8, heater.zone_readings[3].temperature_ad),
        at("pre_prt_temp", 0x7B0, 2, heater.zone_settings[0].set_print_temperature),
        at("pre_stb_timeout", 0x7B8, 2, heater.zone_settings[0].standby_timeout),
        at("pla_prt_temp", 0x7BC, 2, heater.zone_settings[1].set_print_temperature),
        at("pla_stb_ad", 0x7C2, 2, heater.zone_settings[1].set_standby_temperature_ad),
        at("aft_prt_temp", 0x7D4, 2, heater.zone_settings[3].set_print_temperature),
        at("aft_stb_timeout", 0x7DC, 2, heater.zone_settings[3].standby_timeout),
        at("heat_complete_flag", 0x7E0, 4, heater.warm_up_complete_flag),
        at("printing_flag", 0x7E4, 4, heater.printing_flag),
        at("blower_status", 0x9C0, 4, L.blower_status),
        at("head_temp", 0x3000, 16, L.head_temperature),
        at("head_temp_c", 0x3080, 16, L.head_unit_temperature),
        at("head_temp_ad", 0x3090, 32, L.head_unit_temperature_ad),
        at("set_head_temp_c", 0x30B0, 16, L.head_unit_set_temperature),
        at("head_voltage", 0x30E0, 16, L.head_unit_voltage),
        at("airknife_temp", 0x3190, 4, L.airknife_temperature),
        at("airknife_ad", 0x3194, 8, L.airknife_temperature_ad),
        at("airknife_set_temp", 0x319C, 2, L.set_airknife_temperature[0]),
        at("airknife_set_ad", 0x31A0, 4, L.set_airknife_temperature_ad[0]),
        at("uv_led_temp", 0x34A4, 4, L.uv_led_temperature),
        // Smart-chip, ink-credit, ink-system and sensor monitors, by offset (slots 1 and 12).
        at("sub-tank low, unit 1", 0x0000, 4, L.sub_tank_low_flag[0]),
        at("sub-tank high, unit 12", 0x0030 + 44, 4, L.sub_tank_high_flag[11]),
        at("valve, unit 1", 0x0060, 4, L.valve_closed_flag[0]),
        at("cartridge, slot 12", 0x0090 + 44, 4, L.cartridge_flag[11]),
        at("near end, slot 1", 0x00C0, 4, L.ink_near_end_flag[0]),
        at("smart-chip record, slot 1", 0x0170, 128, L.chip_info[1]),
        at("smart-chip record, slot 12", 0x0170 + 128 * 11, 128, L.chip_info[12]),
        at("chip read result", 0x0170 + 0x00, 4, L.chip_info[1].chip_read_flag),
        at("ink colour code", 0x0170 + 0x04, 4, L.chip_info[1].ink_color_code),
        at("ink type code", 0x0170 + 0x08, 4, L.chip_info[1].ink_type_code),
        at("ink kind code", 0x0170 + 0x0C, 4, L.chip_info[1].ink_kind_code),
        at("ink capacity", 0x0170 + 0x10, 4, L.chip_info[1].ink_capacity),
        at("ink consumption", 0x0170 + 0x14, 4, L.chip_info[1].ink_consumption),
        at("company code", 0x0170 + 0x18, 4, L.chip_info[1].company_code),
        at("chip serial number", 0x0170 + 0x1C, 4, L.chip_info[1].chip_serial_number),
        at("insertion counter", 0x0170 + 0x20, 4, L.chip_info[1].insertion_count),
        at("ink-end flag", 0x0170 + 0x24, 4, L.chip_info[1].ink_empty_flag),
        at("chip data format", 0x0170 + 0x28, 4, L.chip_info[1].chip_format_code),
        at("ink credit", 0x0170 + 0x7C, 4, L.chip_info[1].ink_credit),
        at("extended ink kind, slot 12", 0x07F9 + 11, 1, L.extended_ink_kind[11]),
        at("chip write-date word, slot 1", 0x0808, 4, L.vrb_psc_date[0]),
        at("wide capacity, slot 12", 0x0840 + 16 * 11, 8, L.ink_volume[11].capacity_nl),
        at("wide consumption, slot 1", 0x0848, 8, L.ink_volume[0].consumption_nl),
        at("FCA capacity, slot 1", 0x0900, 2, L.chip_usage[0].fca_capacity),
        at("consumption-step marks, slot 1", 0x0902, 5, L.chip_usage[0].consumption_stage_marks),
        at("chip lock state, slot 12", 0x090C + 16 * 11, 3, L.chip_usage[11].state_code),
        at("tamper flag, slot 1", 0x090F, 1, L.chip_usage[0].state_flag),
        at("expiration-date word, slot 1", 0x09D4, 4, L.chip_dates[0].words[1]),
        at("production-date word, slot 12", 0x09EC + 48 * 11, 4, L.chip_dates[11].words[7]),
        at("head 4 temperature", 0x3000 + 3, 1, L.head_temperature[3]),
        at("sub-tank temperature", 0x3020, 1, L.subtank_temperature[0]),
        at("sub-tank temperature A/D", 0x3030, 2, L.subtank_temperature_ad[0]),
        at("set sub-tank temperature", 0x3050, 1, L.set_subtank_temperature[0]),
        at("negative pressure", 0x30F0, 1, L.negative_pressure[0]),
        at("set negative pressure", 0x3100, 1, L.set_negative_pressure[0]),
        at("ink float sensor, unit 12", 0x3110 + 44, 4, L.ink_float_sensor_flag[11]),
        at("ink pump, unit 1", 0x3150, 4, L.ink_pump_flag[0]),
        at("chip error status, slot 12", 0x32A4 + 44, 4, L.err_status[11]),
        at("S/C card states", 0x3334, 4, L.sc_card_error_slots),
        at("ink-kind code", 0x3394, 4, L.ink_set_code),
        at("PF origin sensor", 0x339C, 4, L.pf_origin_sensor_flag),
        at("cover", 0x33A4, 4, L.cover_open_flag),
        at("left maintenance cover", 0x33A8, 4, L.maintenance_cover_l_open_flag),
        at("right maintenance cover", 0x33AC, 4, L.maintenance_cover_r_open_flag),
        at("slot status lamp, slot 12", 0x34D0 + 44, 4, L.rcv_status[11]),
        at("expiry marked yellow", 0x3500, 4, L.ink_expiry_warning_slots),
        at("expiry marked red", 0x3504, 4, L.ink_expiry_alert_slots),
        // Paired sub-tank ink-system monitor.
        at("sub_tank_l", 0x000, 48, L.sub_tank_low_flag),
        at("sub_tank_h", 0x030, 48, L.sub_tank_high_flag),
        at("valve_state", 0x060, 48, L.valve_closed_flag),
        at("cartridge_state", 0x090, 48, L.cartridge_flag),
        at("near_end_state", 0x0C0, 48, L.ink_near_end_flag),
        at("head_temp", 0x3000, 16, L.head_temperature),
        at("sc_card_bits", 0x3334, 4, L.sc_card_error_slots),
        at("color_config", 0x3394, 4, L.ink_set_code),
    };
    // Checks offset and width separately, because a member can start at the right place and still
    // have changed its element type or count.
    for (const TPlace& place : places) {
        SCOPED_TRACE(place.theirName);
        EXPECT_EQ(place.ourOffset, place.offset);
        EXPECT_EQ(place.ourWidth, place.width);
    }
}

}  // namespace SysRptDecoderTest
