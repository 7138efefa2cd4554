/*
 * Computes a later read's status report straight from the first one, keeping no state between
 * calls: step alone sets the drift and the total ink drawn. MovedStatusReport copies the bytes
 * into a builder, shifts the readings, then draws ink slot by slot. The helpers take references
 * into SysRptLayout() only to find offsets; the values come from the builder.
 */
#include "StatusReportMotion.h"

#include "SampleStatusReport.h"
#include "SysRptBuilder.h"

#include <type_traits>

namespace {

// The second half is the first negated, so readings are back at their start every twelve steps.
constexpr int kWave[] = {0, 1, 1, 2, 1, 1, 0, -1, -1, -2, -1, -1};
constexpr int kWaveLength = static_cast<int>(std::size(kWave));
constexpr uint64_t kInkPerRead[] = {100000, 40000, 60000, 80000};  // nanolitres, by slot modulo 4

// The drift of reading k at a step: 0 at the first read; the odd readings
// half a wave behind the even ones.
int Drift(int step, size_t k)
{
    // Reducing step first keeps the sum from overflowing. At step 3 an even k gives kWave[3] = 2,
    // an odd one kWave[9] = -2.
    return kWave[(step % kWaveLength + (k % 2 ? kWaveLength / 2 : 0)) % kWaveLength];
}

constexpr uint64_t NoValue(size_t bytes)
{
    // Shifting a 64-bit value by 64 is undefined, so eight bytes take their own case; two bytes
    // give 0xFFFF.
    return bytes >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * bytes)) - 1;
}

template <typename T>
bool HasValue(const TSysRptBuilder& report, const T& field)
{
    return report.Get(field) != NoValue(sizeof(T));
}

// Adds delta to a field that holds a value.
template <typename T>
void Shift(TSysRptBuilder& report, const T& field, int64_t delta)
{
    if (delta == 0 || !HasValue(report, field))
        return;
    const uint64_t raw = report.Get(field);
    // Get returns the bytes without a sign: 0xFFFB in a signed 16-bit field must become -5 before
    // delta is added.
    const int64_t value = std::is_signed_v<T> ? static_cast<int64_t>(static_cast<T>(raw)) : static_cast<int64_t>(raw);
    report.Set(field, static_cast<uint64_t>(value + delta));
}

// A temperature and its A/D value moved together.
template <typename T, typename A>
void Drift(TSysRptBuilder& report, const T& temperature, const A& ad, int adPerDegree, int delta)
{
    if (!HasValue(report, temperature))
        return;
    Shift(report, temperature, delta);
    Shift(report, ad, int64_t{delta} * adPerDegree);
}

// The ink a cartridge of capacity holds used after `more` was drawn: the
// consumption, and how many new cartridges were put in meanwhile.
struct TInkUse {
    uint64_t Used;
    uint64_t NewCartridges;
};
// Capacity must not be 0. With capacity 1000, used 900 and more 250, the total 1150 gives 150 used
// and one new cartridge; a total of exactly 1000 gives 0 used and one new.
TInkUse DrawInk(uint64_t capacity, uint64_t used, uint64_t more)
{
    const uint64_t total = used + more;
    return total < capacity ? TInkUse{total, 0} : TInkUse{total % capacity, total / capacity};
}

void ConsumeInk(TSysRptBuilder& report, size_t slot, int step)
{
    const sysrpt_binary_data& r = SysRptLayout();
    const chip_info_record& chip = r.chip_info[slot];
    // The ink of all reads since the first, not of one: slot 1 at step 3 draws 3 * 40000 = 120000.
    const uint64_t more = kInkPerRead[slot % 4] * static_cast<uint64_t>(step);
    const size_t k = slot - 1;
    if (report.Get(chip.chip_read_flag) == 1 && HasValue(report, chip.ink_capacity) && report.Get(chip.ink_capacity) != 0 &&
        HasValue(report, chip.ink_consumption) && report.Get(chip.ink_consumption) <= report.Get(chip.ink_capacity)) {
        const uint64_t capacity = report.Get(chip.ink_capacity);
        const TInkUse use = DrawInk(capacity, report.Get(chip.ink_consumption), more);
        report.Set(chip.ink_consumption, use.Used);
        Shift(report, chip.insertion_count, static_cast<int64_t>(use.NewCartridges));
        if (HasValue(report, chip.ink_credit)) {
            // After a change the old credit belongs to the spent cartridge, so the new one is
            // worked out from the ink left.
            const uint64_t credit = use.NewCartridges ? (capacity - use.Used) / kNanolitresPerCredit
                                                      : report.Get(chip.ink_credit) - more / kNanolitresPerCredit;
            report.Set(chip.ink_credit, credit);
        }
        const uint64_t nearEnd = report.Get(r.ink_near_end_flag, k);
        if (nearEnd == 0 || nearEnd == 1)
            report.Set(r.ink_near_end_flag, k, capacity - use.Used < capacity / 10 ? 1 : 0);
    }
    // Checked against its own capacity, so it can rise even where the chip's conditions above
    // fail.
    const ink_volume_record& volume = r.ink_volume[k];
    const uint64_t capacity = report.Get(volume.capacity_nl);
    if (HasValue(report, volume.capacity_nl) && capacity != 0 && HasValue(report, volume.consumption_nl) &&
        report.Get(volume.consumption_nl) <= capacity)
        report.Set(volume.consumption_nl, DrawInk(capacity, report.Get(volume.consumption_nl), more).Used);
}

}  // namespace

std::vector<uint8_t> MovedStatusReport(const std::vector<uint8_t>& bytes, int step)
{
    if (bytes.size() != SYSRPT_SIZE || step <= 0)
        return bytes;
    const sysrpt_binary_data& r = SysRptLayout();
    TSysRptBuilder report(bytes);
    for (size_t i = 0; i < r.head_temperature.size(); ++i) {
        const int d = Drift(step, i);
        Shift(report, r.head_temperature[i], d);
        Drift(report, r.head_unit_temperature[i], r.head_unit_temperature_ad[i], kThermistorAdPerDegree, d);
        // With i + 1 a sub-tank moves against the head unit of the same index.
        Drift(report, r.subtank_temperature[i], r.subtank_temperature_ad[i], kThermistorAdPerDegree, Drift(step, i + 1));
        // Integer division turns a drift of 1 into 0, so the pressure moves only at the wave's two
        // peaks.
        Shift(report, r.negative_pressure[i], Drift(step, i) / 2);
    }
    const heater_controller_record& heaters = r.heater_controller;
    for (size_t z = 0; z < heaters.zone_readings.size(); ++z) {
        const uint64_t set = report.Get(heaters.zone_settings[z].set_print_temperature);
        if (set == 0 || set == NoValue(2))
            continue;
        const heater_zone_readings& zone = heaters.zone_readings[z];
        for (size_t n = 0; n < zone.temperature.size(); ++n)
            Drift(report, zone.temperature[n], zone.temperature_ad[n], kThermistorAdPerDegree, Drift(step, z * 4 + n));
    }
    for (size_t k = 0; k < r.airknife_temperature.size(); ++k)
        Drift(report, r.airknife_temperature[k], r.airknife_temperature_ad[k], kAirKnifeAdPerDegree, Drift(step, k));
    Shift(report, r.uv_led_temperature, Drift(step, 1));
    // Slot 0 is skipped: ConsumeInk indexes flags and volumes by slot - 1, which would wrap.
    for (size_t slot = 1; slot < r.chip_info.size(); ++slot)
        ConsumeInk(report, slot, step);
    return report.Bytes();
}
