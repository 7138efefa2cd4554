// The records the adjustment builders read, at their real sizes: one row per
// record (or per run of records, Count of them Step apart), grouped by the
// builder that reads them. A builder adds its rows under its own heading; its
// fuzz seed and the sample printer's records are made from them
// (ListUpRecords.h).
#include "ListUpRecords.h"
#include "SampleFills.h"

#include "common/BigEndian.h"

#include <algorithm>

namespace {

// The sample printer's values where small numbers are not what a printer holds.

// Head slot k's rank code, of the model's rank code type.
std::vector<uint8_t> HeadRank(const TSampleModel& model, int, int k, size_t size)
{
    return ZeroFilledText(SampleRankCode(model, k), size);
}

// Head voltages in tenths of a volt, 20.5 V to 23.9 V, in every 4-byte field.
std::vector<uint8_t> TenthVolts(const TSampleModel&, int id, int, size_t size)
{
    std::vector<uint8_t> data(size, 0);
    for (size_t at = 0; at + 4 <= size; at += 4)
        WriteBe32(data.data() + at, 205 + static_cast<uint32_t>(id * 7 + id / 1000 * 3) % 35);
    return data;
}

// Head voltages in volts, 22 V to 25 V (2 bytes).
std::vector<uint8_t> WholeVolts(const TSampleModel&, int, int k, size_t)
{
    return {0, static_cast<uint8_t>(22 + k % 4)};
}

// Head temperatures, 35 to 39 (degrees in the unit of record 30051).
std::vector<uint8_t> HeadTemperature(const TSampleModel&, int, int k, size_t)
{
    return {static_cast<uint8_t>(35 + k % 5)};
}

// The settings by kind, as a printer that is set up holds them (SampleFills.h).
// The servo gains of a speed: wc (4 bytes), gp and gi (hexadecimal), glpf and
// scale, at base, base + 1, base + 2, base + 4 and base + 5 in the families'
// sets, one after another in the series'.
constexpr TSampleFill ServoWc = Cycle<200>;
constexpr TSampleFill ServoGp = Cycle<0xA0>;
constexpr TSampleFill ServoGi = Cycle<0x78>;
constexpr TSampleFill ServoLowPass = Cycle<80>;
constexpr TSampleFill ServoScale = Cycle<40>;
constexpr TSampleFill ServoGains = Cycle<0xA0, 0x78, 80, 40>;
// Record 272 of the models of no family: the paper-gap adjustment in tenths of
// a millimetre on model codes 24 to 26, the fast speed's servo wc on the others.
std::vector<uint8_t> PaperGapOrServoWc(const TSampleModel& model, int id, int k, size_t size)
{
    const bool paperGap = model.ModelCode >= 24 && model.ModelCode <= 26;
    return paperGap ? Cycle<1>(model, id, k, size) : ServoWc(model, id, k, size);
}
// Options: the periodic cleaning "Auto", the cap sequence "TypeB", the PG
// parameters "TypeA" (0 is the builder's "unknown").
constexpr TSampleFill PeriodicClean = Cycle<1>;
constexpr TSampleFill CapSequence = Cycle<1>;
constexpr TSampleFill PgParamType = Cycle<1>;
// The contour cutter's calibration, words of the low and the high side: the
// ratios in percent, the forces in hundredths of a newton, the currents in mA.
constexpr TSampleFill CutterCalibration = Each<2, 50, 80, 120, 250, 350, 520, 0, 0>;
// The colour sensor's DPM and ADV readings of red, green and blue.
constexpr TSampleFill ColourSensor = Each<1, 128, 131, 125, 200, 196, 204>;
// The blower's heater and fan duties in percent.
constexpr TSampleFill BlowerHeatDuty = Cycle<60>;
constexpr TSampleFill BlowerFanDuty = Cycle<40>;

}  // namespace

const std::vector<TListUpRecord>& AdjustListUpRecords()
{
    static const std::vector<TListUpRecord> table = {
        // The frame and its line kinds: serial number, main firmware, speed
        // records, VR and gain, maintenance unit, eccentricity, head ranks.
        {"frame", 5, 12, 1, 1, "XQ7C123456"},
        {"frame", 400, 6, 1, 1, "1.14"},
        {"frame", 80, 4},
        {"frame", 81, 4},
        {"frame", 83, 4},
        {"frame", 86, 4},
        {"frame", 159, 4},
        {"frame", 289, 8},
        {"frame", 10, kHeadRankSize, 8, 1, nullptr, HeadRank},

        // ListUpDefault: machine type, PG, VR and gain; margins, cap sequence, CR motor; servo
        // gains (wc 4 bytes, gp, gi, glpf and scale 2 bytes) of the bases 200 to 230 and 272,
        // 278; head voltages and alignment records per column (base + 1000 x column).
        {"ListUpDefault", 54, 4},
        {"ListUpDefault", 272, 4, 1, 1, nullptr, PaperGapOrServoWc},
        {"ListUpDefault", 81, 4, 2},
        {"ListUpDefault", 18, 4, 3},
        {"ListUpDefault", 22, 4},
        {"ListUpDefault", 79, 4, 1, 1, nullptr, CapSequence},
        {"ListUpDefault", 87, 4},
        {"ListUpDefault", 90, 4},
        {"ListUpDefault", 200, 4, 6, 6, nullptr, ServoWc},
        {"ListUpDefault", 201, 2, 6, 6, nullptr, ServoGp},
        {"ListUpDefault", 202, 2, 6, 6, nullptr, ServoGi},
        {"ListUpDefault", 204, 2, 6, 6, nullptr, ServoLowPass},
        {"ListUpDefault", 205, 2, 6, 6, nullptr, ServoScale},
        {"ListUpDefault", 278, 4, 1, 1, nullptr, ServoWc},
        {"ListUpDefault", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpDefault", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpDefault", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpDefault", 277, 2, 2, 6, nullptr, ServoScale},
        {"ListUpDefault", 1500, 4, 16, 1, nullptr, TenthVolts},
        {"ListUpDefault", 2500, 4, 16, 1, nullptr, TenthVolts},
        {"ListUpDefault", 3500, 4, 16, 1, nullptr, TenthVolts},
        {"ListUpDefault", 4500, 4, 16, 1, nullptr, TenthVolts},
        {"ListUpDefault", 1000, 4, 146},
        {"ListUpDefault", 2000, 4, 146},
        {"ListUpDefault", 3000, 4, 146},
        {"ListUpDefault", 4000, 4, 146},
        {"ListUpDefault", 5000, 4, 146},
        {"ListUpDefault", 6000, 4, 146},
        {"ListUpDefault", 7000, 4, 146},
        {"ListUpDefault", 8000, 4, 146},

        // ListUpFamily1: UniD layout, CR position, margins, modes, head-voltage offsets (8 bytes),
        // PF acceleration; servo gains of the bases 200 to 290 (wc 4 bytes, gp, gi, glpf and scale
        // 2 bytes); the UniD, Adj1 and BiD records of each column (base + 1000 x column, H2 up to
        // 4000 above), then the offset bytes over them: H1 bytes at group + 36, BiD offsets at
        // group + 32 per head (codes 1 and 10: group + 24).
        {"ListUpFamily1", 97, 4},
        {"ListUpFamily1", 79, 4},
        {"ListUpFamily1", 19, 4, 2},
        {"ListUpFamily1", 22, 4},
        {"ListUpFamily1", 89, 4},
        {"ListUpFamily1", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily1", 521, 1},
        {"ListUpFamily1", 631, 4},
        {"ListUpFamily1", 634, 1},
        {"ListUpFamily1", 939, 8},
        {"ListUpFamily1", 942, 8, 3},
        {"ListUpFamily1", 200, 4, 16, 6, nullptr, ServoWc},
        {"ListUpFamily1", 201, 2, 16, 6, nullptr, ServoGp},
        {"ListUpFamily1", 202, 2, 16, 6, nullptr, ServoGi},
        {"ListUpFamily1", 204, 2, 16, 6, nullptr, ServoLowPass},
        {"ListUpFamily1", 205, 2, 16, 6, nullptr, ServoScale},
        {"ListUpFamily1", 1000, 4, 144}, {"ListUpFamily1", 1450, 4, 294},
        {"ListUpFamily1", 2000, 4, 144}, {"ListUpFamily1", 2450, 4, 294},
        {"ListUpFamily1", 3000, 4, 144}, {"ListUpFamily1", 3450, 4, 294},
        {"ListUpFamily1", 4000, 4, 144}, {"ListUpFamily1", 4450, 4, 294},
        {"ListUpFamily1", 5000, 4, 144}, {"ListUpFamily1", 5450, 4, 294},
        {"ListUpFamily1", 6000, 4, 144}, {"ListUpFamily1", 6450, 4, 294},
        {"ListUpFamily1", 7000, 4, 144}, {"ListUpFamily1", 7450, 4, 294},
        {"ListUpFamily1", 8000, 4, 144}, {"ListUpFamily1", 8450, 4, 294},
        {"ListUpFamily1", 1032, 1, 8}, {"ListUpFamily1", 1132, 1, 8}, {"ListUpFamily1", 1482, 1, 8},
        {"ListUpFamily1", 1532, 1, 8}, {"ListUpFamily1", 1632, 1, 8}, {"ListUpFamily1", 1732, 1, 8},
        {"ListUpFamily1", 2032, 1, 4}, {"ListUpFamily1", 2132, 1, 4}, {"ListUpFamily1", 2482, 1, 4},
        {"ListUpFamily1", 2532, 1, 4}, {"ListUpFamily1", 2632, 1, 4}, {"ListUpFamily1", 2732, 1, 4},
        {"ListUpFamily1", 1024, 1, 3}, {"ListUpFamily1", 1124, 1, 3}, {"ListUpFamily1", 1474, 1, 3},
        {"ListUpFamily1", 1524, 1, 3}, {"ListUpFamily1", 1624, 1, 3}, {"ListUpFamily1", 1724, 1, 3},

        // ListUpFamily2: margins, modes, the servo sets 320, 240, 460 and 400; the UniD and BiD
        // blocks of each column (BiD values at block + 20), the BiD offset bytes at block + 30.
        {"ListUpFamily2", 19, 4, 2},
        {"ListUpFamily2", 22, 4},
        {"ListUpFamily2", 89, 4},
        {"ListUpFamily2", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily2", 122, 4},
        {"ListUpFamily2", 521, 1},
        {"ListUpFamily2", 200, 4, 4, 6, nullptr, ServoWc},
        {"ListUpFamily2", 248, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily2", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily2", 201, 2, 4, 6, nullptr, ServoGp},
        {"ListUpFamily2", 202, 2, 4, 6, nullptr, ServoGi},
        {"ListUpFamily2", 204, 2, 4, 6, nullptr, ServoLowPass},
        {"ListUpFamily2", 205, 2, 4, 6, nullptr, ServoScale},
        {"ListUpFamily2", 249, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily2", 250, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily2", 252, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily2", 253, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily2", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily2", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily2", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily2", 277, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily2", 1000, 4, 106},
        {"ListUpFamily2", 1200, 4, 56},
        {"ListUpFamily2", 1500, 4, 56},
        {"ListUpFamily2", 1650, 4, 106},
        {"ListUpFamily2", 2000, 4, 106},
        {"ListUpFamily2", 2200, 4, 56},
        {"ListUpFamily2", 2500, 4, 56},
        {"ListUpFamily2", 2650, 4, 106},
        {"ListUpFamily2", 3000, 4, 106},
        {"ListUpFamily2", 3200, 4, 56},
        {"ListUpFamily2", 3500, 4, 56},
        {"ListUpFamily2", 3650, 4, 106},
        {"ListUpFamily2", 4000, 4, 106},
        {"ListUpFamily2", 4200, 4, 56},
        {"ListUpFamily2", 4500, 4, 56},
        {"ListUpFamily2", 4650, 4, 106},
        {"ListUpFamily2", 1030, 1, 3},
        {"ListUpFamily2", 1080, 1, 3},
        {"ListUpFamily2", 1130, 1, 3},
        {"ListUpFamily2", 1530, 1, 3},
        {"ListUpFamily2", 1580, 1, 3},
        {"ListUpFamily2", 1730, 1, 3},

        // ListUpFamily6: margins, modes; servo gains of the bases 200, 206, 248, 254 (wc 4 bytes,
        // gp, gi, glpf and scale 2 bytes); alignment records of both heads from x000 and x500, x = 1
        // to 8 (4 bytes); then the offset bytes of the UniD and BiD lines over them.
        {"ListUpFamily6", 19, 4, 2},
        {"ListUpFamily6", 22, 4},
        {"ListUpFamily6", 89, 4},
        {"ListUpFamily6", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily6", 521, 1},
        {"ListUpFamily6", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily6", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily6", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily6", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily6", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily6", 248, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily6", 249, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily6", 250, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily6", 252, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily6", 253, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily6", 1000, 4, 133},
        {"ListUpFamily6", 1500, 4, 233},
        {"ListUpFamily6", 2000, 4, 133},
        {"ListUpFamily6", 2500, 4, 233},
        {"ListUpFamily6", 3000, 4, 133},
        {"ListUpFamily6", 3500, 4, 233},
        {"ListUpFamily6", 4000, 4, 133},
        {"ListUpFamily6", 4500, 4, 233},
        {"ListUpFamily6", 5000, 4, 133},
        {"ListUpFamily6", 5500, 4, 233},
        {"ListUpFamily6", 6000, 4, 133},
        {"ListUpFamily6", 6500, 4, 233},
        {"ListUpFamily6", 7000, 4, 133},
        {"ListUpFamily6", 7500, 4, 233},
        {"ListUpFamily6", 8000, 4, 133},
        {"ListUpFamily6", 8500, 4, 233},
        {"ListUpFamily6", 1024, 1, 6},
        {"ListUpFamily6", 1074, 1, 6},
        {"ListUpFamily6", 1124, 1, 6},
        {"ListUpFamily6", 1524, 1, 6},
        {"ListUpFamily6", 1574, 1, 6},
        {"ListUpFamily6", 1724, 1, 6},
        {"ListUpFamily6", 2024, 1, 3},
        {"ListUpFamily6", 2074, 1, 3},
        {"ListUpFamily6", 2124, 1, 3},
        {"ListUpFamily6", 2524, 1, 3},
        {"ListUpFamily6", 2574, 1, 3},
        {"ListUpFamily6", 2724, 1, 3},

        // ListUpFamily9: margins, contour cutter calibration (16 bytes), cutter, cut length, colour
        // sensor (6 bytes) and its position, settings, head voltage offsets (2 bytes), PF
        // acceleration; the servo sets 200, 224 and 272; the UniD and BiD records of both groups.
        {"ListUpFamily9", 19, 4, 2},
        {"ListUpFamily9", 22, 4},
        {"ListUpFamily9", 860, 16, 1, 1, nullptr, CutterCalibration},
        {"ListUpFamily9", 168, 4, 2},
        {"ListUpFamily9", 176, 4},
        {"ListUpFamily9", 165, 6, 1, 1, nullptr, ColourSensor},
        {"ListUpFamily9", 166, 4, 2},
        {"ListUpFamily9", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily9", 89, 4},
        {"ListUpFamily9", 939, 2},
        {"ListUpFamily9", 942, 2, 3},
        {"ListUpFamily9", 634, 1},
        {"ListUpFamily9", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily9", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily9", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily9", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily9", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily9", 224, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily9", 225, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily9", 226, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily9", 228, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily9", 229, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily9", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily9", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily9", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily9", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily9", 277, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily9", 1000, 4, 722},
        {"ListUpFamily9", 2000, 4, 705},

        // ListUpFamily13: margins, LED pointer, periodic clean, UV system, nozzle check and blower
        // duties; servo gains of the bases 200, 206, 212, 218, 272, 278 (wc 4 bytes, gp, gi, glpf
        // and scale 2 bytes); the UniD records of the mode groups per head group (1000 apart) with
        // the BiD values at group + 20.
        {"ListUpFamily13", 19, 4, 2},
        {"ListUpFamily13", 22, 4},
        {"ListUpFamily13", 291, 4, 2},
        {"ListUpFamily13", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily13", 30566, 1},
        {"ListUpFamily13", 89, 4},
        {"ListUpFamily13", 149, 4, 1, 1, nullptr, BlowerHeatDuty},
        {"ListUpFamily13", 148, 1, 1, 1, nullptr, BlowerFanDuty},
        {"ListUpFamily13", 200, 4, 4, 6, nullptr, ServoWc},
        {"ListUpFamily13", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily13", 201, 2, 4, 6, nullptr, ServoGp},
        {"ListUpFamily13", 202, 2, 4, 6, nullptr, ServoGi},
        {"ListUpFamily13", 204, 2, 4, 6, nullptr, ServoLowPass},
        {"ListUpFamily13", 205, 2, 4, 6, nullptr, ServoScale},
        {"ListUpFamily13", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily13", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily13", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily13", 277, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily13", 1000, 4, 272}, {"ListUpFamily13", 1650, 4, 22},
        {"ListUpFamily13", 2000, 4, 272}, {"ListUpFamily13", 2650, 4, 22},
        {"ListUpFamily13", 3000, 4, 272}, {"ListUpFamily13", 3650, 4, 22},
        {"ListUpFamily13", 4000, 4, 272}, {"ListUpFamily13", 4650, 4, 22},

        // ListUpFamily15: paper gap, margins, LED pointer, PF and CR (2 bytes), settings; the servo
        // sets 200 and 272; the UniD and BiD records of the groups 1000 to 1230 and 1600 to 1630
        // of each column pair (H2 4000 above H1).
        {"ListUpFamily15", 951, 4, 4},
        {"ListUpFamily15", 19, 4},
        {"ListUpFamily15", 22, 4},
        {"ListUpFamily15", 291, 4, 2},
        {"ListUpFamily15", 192, 2, 2},
        {"ListUpFamily15", 992, 2, 2},
        {"ListUpFamily15", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily15", 989, 4},
        {"ListUpFamily15", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily15", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily15", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily15", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily15", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily15", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily15", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily15", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily15", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily15", 277, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily15", 1000, 4, 231},
        {"ListUpFamily15", 1600, 4, 31},
        {"ListUpFamily15", 2000, 4, 231},
        {"ListUpFamily15", 2600, 4, 31},
        {"ListUpFamily15", 3000, 4, 231},
        {"ListUpFamily15", 3600, 4, 31},
        {"ListUpFamily15", 4000, 4, 231},
        {"ListUpFamily15", 4600, 4, 31},
        {"ListUpFamily15", 5000, 4, 231},
        {"ListUpFamily15", 5600, 4, 31},
        {"ListUpFamily15", 6000, 4, 231},
        {"ListUpFamily15", 6600, 4, 31},
        {"ListUpFamily15", 7000, 4, 231},
        {"ListUpFamily15", 7600, 4, 31},
        {"ListUpFamily15", 8000, 4, 231},
        {"ListUpFamily15", 8600, 4, 31},

        // ListUpFamily16: margins, settings, PF acceleration (1 byte); the servo sets 200 and 272;
        // the UniD and BiD records of the groups 1000 to 1232 and 1600 to 1632 of each column
        // pair (H2 4000 above H1); then the offset bytes of the UniD and BiD lines over them.
        {"ListUpFamily16", 19, 4, 2},
        {"ListUpFamily16", 22, 4},
        {"ListUpFamily16", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily16", 989, 4},
        {"ListUpFamily16", 634, 1},
        {"ListUpFamily16", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily16", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily16", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily16", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily16", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily16", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily16", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily16", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily16", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily16", 277, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily16", 1000, 4, 233},
        {"ListUpFamily16", 1600, 4, 33},
        {"ListUpFamily16", 2000, 4, 233},
        {"ListUpFamily16", 2600, 4, 33},
        {"ListUpFamily16", 3000, 4, 233},
        {"ListUpFamily16", 3600, 4, 33},
        {"ListUpFamily16", 4000, 4, 233},
        {"ListUpFamily16", 4600, 4, 33},
        {"ListUpFamily16", 5000, 4, 233},
        {"ListUpFamily16", 5600, 4, 33},
        {"ListUpFamily16", 6000, 4, 233},
        {"ListUpFamily16", 6600, 4, 33},
        {"ListUpFamily16", 7000, 4, 233},
        {"ListUpFamily16", 7600, 4, 33},
        {"ListUpFamily16", 8000, 4, 233},
        {"ListUpFamily16", 8600, 4, 33},
        {"ListUpFamily16", 1027, 1, 3},
        {"ListUpFamily16", 1177, 1, 3},
        {"ListUpFamily16", 1227, 1, 3},
        {"ListUpFamily16", 1627, 1, 3},
        {"ListUpFamily16", 1024, 1, 3},
        {"ListUpFamily16", 1174, 1, 3},
        {"ListUpFamily16", 1224, 1, 3},
        {"ListUpFamily16", 1624, 1, 3},
        {"ListUpFamily16", 2024, 1, 3},
        {"ListUpFamily16", 2174, 1, 3},
        {"ListUpFamily16", 2224, 1, 3},
        {"ListUpFamily16", 2624, 1, 3},

        // ListUpFamily17: colour configuration, margins, settings, head voltage offsets (8 bytes),
        // flushing position; the servo sets 200 and 248; the UniD and BiD records of 320 VSD1
        // (H2 4000 above H1), then their offset bytes.
        {"ListUpFamily17", 97, 4},
        {"ListUpFamily17", 19, 4, 2},
        {"ListUpFamily17", 22, 4},
        {"ListUpFamily17", 89, 4},
        {"ListUpFamily17", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily17", 939, 8, 2},
        {"ListUpFamily17", 942, 8},
        {"ListUpFamily17", 870, 4},
        {"ListUpFamily17", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily17", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily17", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily17", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily17", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily17", 248, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily17", 249, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily17", 250, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily17", 252, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily17", 253, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily17", 1100, 4, 43},
        {"ListUpFamily17", 2100, 4, 43},
        {"ListUpFamily17", 3100, 4, 7},
        {"ListUpFamily17", 4100, 4, 7},
        {"ListUpFamily17", 5100, 4, 7},
        {"ListUpFamily17", 6100, 4, 7},
        {"ListUpFamily17", 7100, 4, 7},
        {"ListUpFamily17", 8100, 4, 7},
        {"ListUpFamily17", 1136, 1, 3},
        {"ListUpFamily17", 1132, 1, 3},
        {"ListUpFamily17", 2132, 1, 3},

        // ListUpFamily41: PG, VR and gain, margins, LED pointer, colour sets, pump and wiper; the
        // servo sets 240, 320 and 400; the UniD and BiD blocks of each column.
        {"ListUpFamily41", 287, 4},
        {"ListUpFamily41", 87, 4, 2},
        {"ListUpFamily41", 18, 4, 2},
        {"ListUpFamily41", 22, 4},
        {"ListUpFamily41", 291, 4, 2},
        {"ListUpFamily41", 97, 4, 1, 1, nullptr, Cycle<0>},  // four colours, as the four ink slots
        {"ListUpFamily41", 10064, 4},
        {"ListUpFamily41", 10079, 4},
        {"ListUpFamily41", 10084, 4},
        {"ListUpFamily41", 200, 4, 4, 6, nullptr, ServoWc},
        {"ListUpFamily41", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily41", 201, 2, 4, 6, nullptr, ServoGp},
        {"ListUpFamily41", 202, 2, 4, 6, nullptr, ServoGi},
        {"ListUpFamily41", 204, 2, 4, 6, nullptr, ServoLowPass},
        {"ListUpFamily41", 205, 2, 4, 6, nullptr, ServoScale},
        {"ListUpFamily41", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily41", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily41", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily41", 277, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily41", 1000, 4, 273},
        {"ListUpFamily41", 1600, 4, 323},
        {"ListUpFamily41", 2000, 4, 273},
        {"ListUpFamily41", 2600, 4, 323},
        {"ListUpFamily41", 3000, 4, 273},
        {"ListUpFamily41", 3600, 4, 323},
        {"ListUpFamily41", 4000, 4, 273},
        {"ListUpFamily41", 4600, 4, 323},

        // ListUpFamily60: the UniD, Ccw and BiD records of the mode groups 1000 to 1250 and 1600
        // (per column pair 1000 apart, H2 4000 above H1); paper gap, margins, LED pointer, the
        // settings of firmware 1.02 on, the maintenance settings and the servo gains of 320 and 400.
        {"ListUpFamily60", 1000, 4, 283},
        {"ListUpFamily60", 1600, 4, 33},
        {"ListUpFamily60", 2000, 4, 283},
        {"ListUpFamily60", 2600, 4, 33},
        {"ListUpFamily60", 3000, 4, 283},
        {"ListUpFamily60", 3600, 4, 33},
        {"ListUpFamily60", 4000, 4, 283},
        {"ListUpFamily60", 4600, 4, 33},
        {"ListUpFamily60", 5000, 4, 283},
        {"ListUpFamily60", 5600, 4, 33},
        {"ListUpFamily60", 6000, 4, 283},
        {"ListUpFamily60", 6600, 4, 33},
        {"ListUpFamily60", 7000, 4, 283},
        {"ListUpFamily60", 7600, 4, 33},
        {"ListUpFamily60", 8000, 4, 283},
        {"ListUpFamily60", 8600, 4, 33},
        {"ListUpFamily60", 287, 4, 2},
        {"ListUpFamily60", 18, 4, 2},
        {"ListUpFamily60", 22, 4},
        {"ListUpFamily60", 291, 4, 2},
        {"ListUpFamily60", 113, 4, 1, 1, nullptr, PgParamType},
        {"ListUpFamily60", 10079, 4},
        {"ListUpFamily60", 89, 4},
        {"ListUpFamily60", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily60", 510, 4},
        {"ListUpFamily60", 521, 1},
        {"ListUpFamily60", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily60", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily60", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily60", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily60", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily60", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily60", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily60", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily60", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily60", 277, 2, 2, 6, nullptr, ServoScale},

        // ListUpFamily64: margins, maintenance settings; servo gains of the bases 200, 206, 248, 254;
        // the UniD, Ccw and BiD records of the four heads' blocks from 40000 (4000 each, column
        // pairs 1000 apart): mode groups from x000 and x500.
        {"ListUpFamily64", 19, 4, 2},
        {"ListUpFamily64", 22, 4},
        {"ListUpFamily64", 89, 4},
        {"ListUpFamily64", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily64", 521, 1},
        {"ListUpFamily64", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily64", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily64", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily64", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily64", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily64", 248, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily64", 249, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily64", 250, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily64", 252, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily64", 253, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily64", 40000, 4, 133}, {"ListUpFamily64", 40500, 4, 233},
        {"ListUpFamily64", 41000, 4, 133}, {"ListUpFamily64", 41500, 4, 233},
        {"ListUpFamily64", 42000, 4, 133}, {"ListUpFamily64", 42500, 4, 233},
        {"ListUpFamily64", 43000, 4, 133}, {"ListUpFamily64", 43500, 4, 233},
        {"ListUpFamily64", 44000, 4, 133}, {"ListUpFamily64", 44500, 4, 233},
        {"ListUpFamily64", 45000, 4, 133}, {"ListUpFamily64", 45500, 4, 233},
        {"ListUpFamily64", 46000, 4, 133}, {"ListUpFamily64", 46500, 4, 233},
        {"ListUpFamily64", 47000, 4, 133}, {"ListUpFamily64", 47500, 4, 233},
        {"ListUpFamily64", 48000, 4, 133}, {"ListUpFamily64", 48500, 4, 233},
        {"ListUpFamily64", 49000, 4, 133}, {"ListUpFamily64", 49500, 4, 233},
        {"ListUpFamily64", 50000, 4, 133}, {"ListUpFamily64", 50500, 4, 233},
        {"ListUpFamily64", 51000, 4, 133}, {"ListUpFamily64", 51500, 4, 233},
        {"ListUpFamily64", 52000, 4, 133}, {"ListUpFamily64", 52500, 4, 233},
        {"ListUpFamily64", 53000, 4, 133}, {"ListUpFamily64", 53500, 4, 233},
        {"ListUpFamily64", 54000, 4, 133}, {"ListUpFamily64", 54500, 4, 233},
        {"ListUpFamily64", 55000, 4, 133}, {"ListUpFamily64", 55500, 4, 233},

        // ListUpFamily68: as family 60 with the rows -#1- and -#2- (2 apart); margins, the
        // maintenance settings and the servo gains of 320 and 400.
        {"ListUpFamily68", 1000, 4, 285},
        {"ListUpFamily68", 1600, 4, 35},
        {"ListUpFamily68", 2000, 4, 285},
        {"ListUpFamily68", 2600, 4, 35},
        {"ListUpFamily68", 3000, 4, 285},
        {"ListUpFamily68", 3600, 4, 35},
        {"ListUpFamily68", 4000, 4, 285},
        {"ListUpFamily68", 4600, 4, 35},
        {"ListUpFamily68", 5000, 4, 285},
        {"ListUpFamily68", 5600, 4, 35},
        {"ListUpFamily68", 6000, 4, 285},
        {"ListUpFamily68", 6600, 4, 35},
        {"ListUpFamily68", 7000, 4, 285},
        {"ListUpFamily68", 7600, 4, 35},
        {"ListUpFamily68", 8000, 4, 285},
        {"ListUpFamily68", 8600, 4, 35},
        {"ListUpFamily68", 19, 4, 2},
        {"ListUpFamily68", 22, 4},
        {"ListUpFamily68", 89, 4},
        {"ListUpFamily68", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily68", 510, 4},
        {"ListUpFamily68", 521, 1},
        {"ListUpFamily68", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily68", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily68", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily68", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily68", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily68", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily68", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily68", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily68", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily68", 277, 2, 2, 6, nullptr, ServoScale},

        // ListUpFamily86: margins, modes; the servo sets 200 and 272; the UniD, BiD and Ccw
        // records of the groups 1000 to 1117 of each column pair (H2 4000 above H1); then the
        // offset bytes of the BiD lines over them.
        {"ListUpFamily86", 19, 4, 2},
        {"ListUpFamily86", 22, 4},
        {"ListUpFamily86", 89, 4},
        {"ListUpFamily86", 100, 4, 1, 1, nullptr, PeriodicClean},
        {"ListUpFamily86", 521, 1},
        {"ListUpFamily86", 200, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily86", 201, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily86", 202, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily86", 204, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily86", 205, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily86", 272, 4, 2, 6, nullptr, ServoWc},
        {"ListUpFamily86", 273, 2, 2, 6, nullptr, ServoGp},
        {"ListUpFamily86", 274, 2, 2, 6, nullptr, ServoGi},
        {"ListUpFamily86", 276, 2, 2, 6, nullptr, ServoLowPass},
        {"ListUpFamily86", 277, 2, 2, 6, nullptr, ServoScale},
        {"ListUpFamily86", 1000, 4, 118},
        {"ListUpFamily86", 2000, 4, 118},
        {"ListUpFamily86", 3000, 4, 118},
        {"ListUpFamily86", 4000, 4, 118},
        {"ListUpFamily86", 5000, 4, 118},
        {"ListUpFamily86", 6000, 4, 118},
        {"ListUpFamily86", 7000, 4, 118},
        {"ListUpFamily86", 8000, 4, 118},
        {"ListUpFamily86", 1024, 1, 3},
        {"ListUpFamily86", 1074, 1, 3},
        {"ListUpFamily86", 1124, 1, 3},
        {"ListUpFamily86", 2024, 1, 3},
        {"ListUpFamily86", 2074, 1, 3},
        {"ListUpFamily86", 2124, 1, 3},

        // ListUpSeries20: the temperature unit.
        {"ListUpSeries20", 30051, 1, 1, 1, nullptr, Celsius},
        // Head voltages and temperatures, BiD groups (2 bytes, per head 500 apart), UniD head pairs,
        // lengths, switches, servo groups (wc 4 bytes, gp to scale 2 bytes), print settings. Series
        // 22 reads these too.
        {"ListUpSeries20", 10, 2, 6, 1, nullptr, WholeVolts},
        {"ListUpSeries20", 37, 1, 7, 1, nullptr, HeadTemperature},
        {"ListUpSeries20", 505, 2, 6, 500}, {"ListUpSeries20", 506, 2, 6, 500}, {"ListUpSeries20", 507, 2, 6, 500},
        {"ListUpSeries20", 508, 2, 6, 500}, {"ListUpSeries20", 509, 2, 6, 500}, {"ListUpSeries20", 555, 2, 6, 500},
        {"ListUpSeries20", 556, 2, 6, 500}, {"ListUpSeries20", 557, 2, 6, 500}, {"ListUpSeries20", 558, 2, 6, 500},
        {"ListUpSeries20", 559, 2, 6, 500}, {"ListUpSeries20", 605, 2, 6, 500}, {"ListUpSeries20", 606, 2, 6, 500},
        {"ListUpSeries20", 607, 2, 6, 500}, {"ListUpSeries20", 608, 2, 6, 500}, {"ListUpSeries20", 609, 2, 6, 500},
        {"ListUpSeries20", 655, 2, 6, 500}, {"ListUpSeries20", 656, 2, 6, 500}, {"ListUpSeries20", 657, 2, 6, 500},
        {"ListUpSeries20", 658, 2, 6, 500}, {"ListUpSeries20", 659, 2, 6, 500},
        {"ListUpSeries20", 1000, 4, 5, 500}, {"ListUpSeries20", 1050, 4, 5, 500},
        {"ListUpSeries20", 1100, 4, 5, 500}, {"ListUpSeries20", 1150, 4, 5, 500},
        {"ListUpSeries20", 27, 4}, {"ListUpSeries20", 29, 4},
        {"ListUpSeries20", 95, 1, 2},
        // The servo groups: Qlty-Cw, Qlty-Ccw, Spd-Cw and Spd-Ccw (wc, then gp to scale), the idle
        // and Np groups (5 apart).
        {"ListUpSeries20", 84, 4, 1, 1, nullptr, ServoWc}, {"ListUpSeries20", 85, 2, 4, 1, nullptr, ServoGains},
        {"ListUpSeries20", 89, 4, 1, 1, nullptr, ServoWc}, {"ListUpSeries20", 90, 2, 4, 1, nullptr, ServoGains},
        {"ListUpSeries20", 103, 4, 1, 1, nullptr, ServoWc}, {"ListUpSeries20", 104, 2, 4, 1, nullptr, ServoGains},
        {"ListUpSeries20", 108, 4, 1, 1, nullptr, ServoWc}, {"ListUpSeries20", 109, 2, 4, 1, nullptr, ServoGains},
        {"ListUpSeries20", 350, 4, 5, 5, nullptr, ServoWc}, {"ListUpSeries20", 351, 2, 5, 5, nullptr, ServoGp},
        {"ListUpSeries20", 352, 2, 5, 5, nullptr, ServoGi}, {"ListUpSeries20", 353, 2, 5, 5, nullptr, ServoLowPass},
        {"ListUpSeries20", 354, 2, 5, 5, nullptr, ServoScale},
        {"ListUpSeries20", 131, 1, 2}, {"ListUpSeries20", 133, 4}, {"ListUpSeries20", 134, 2},
        {"ListUpSeries20", 137, 1},

        // ListUpSeries22: besides the records of series 20, the heads 7 to 12 of the voltages and
        // temperatures, the right-pass BiD groups and the head pitches.
        {"ListUpSeries22", 30051, 1, 1, 1, nullptr, Celsius},
        {"ListUpSeries22", 16, 2, 6, 1, nullptr, WholeVolts},
        {"ListUpSeries22", 44, 1, 6, 1, nullptr, HeadTemperature},
        {"ListUpSeries22", 525, 2, 6, 500}, {"ListUpSeries22", 526, 2, 6, 500}, {"ListUpSeries22", 527, 2, 6, 500},
        {"ListUpSeries22", 528, 2, 6, 500}, {"ListUpSeries22", 529, 2, 6, 500}, {"ListUpSeries22", 575, 2, 6, 500},
        {"ListUpSeries22", 576, 2, 6, 500}, {"ListUpSeries22", 577, 2, 6, 500}, {"ListUpSeries22", 578, 2, 6, 500},
        {"ListUpSeries22", 579, 2, 6, 500}, {"ListUpSeries22", 625, 2, 6, 500}, {"ListUpSeries22", 626, 2, 6, 500},
        {"ListUpSeries22", 627, 2, 6, 500}, {"ListUpSeries22", 628, 2, 6, 500}, {"ListUpSeries22", 629, 2, 6, 500},
        {"ListUpSeries22", 675, 2, 6, 500}, {"ListUpSeries22", 676, 2, 6, 500}, {"ListUpSeries22", 677, 2, 6, 500},
        {"ListUpSeries22", 678, 2, 6, 500}, {"ListUpSeries22", 679, 2, 6, 500},
        {"ListUpSeries22", 97, 2, 6},
        {"ListUpSeries22", 113, 2, 18},

        // ListUpSeries23: the alignment table (B to H, 1000 apart), the BiD line, the lengths.
        {"ListUpSeries23", 21003, 4, 158}, {"ListUpSeries23", 22000, 4, 161}, {"ListUpSeries23", 23000, 4, 161},
        {"ListUpSeries23", 24000, 4, 161},
        {"ListUpSeries23", 21220, 4, 2}, {"ListUpSeries23", 21320, 4, 2}, {"ListUpSeries23", 21370, 4, 2},
        {"ListUpSeries23", 18, 4, 3}, {"ListUpSeries23", 22, 4}, {"ListUpSeries23", 24, 4},
    };
    return table;
}
