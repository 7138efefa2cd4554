// The records the menu-setup and user-type builders read, at their real
// sizes: one row per record (or per run of records, Count of them Step
// apart), grouped by the builder that reads them. A builder adds its rows
// under its own heading; its fuzz seed and the sample printer's records
// are made from them (ListUpRecords.h).
#include "ListUpRecords.h"
#include "SampleFills.h"
#include "SampleStatusReport.h"

#include <algorithm>
#include <string>

namespace {

// The sample printer's names of the user types, the rotary ones and the media:
// "User 1", "Rotary 1", "Media 1", ...
std::vector<uint8_t> Name(const std::string& stem, int k, size_t size)
{
    return ZeroFilledText(stem + std::to_string(k + 1), size);
}

std::vector<uint8_t> UserTypeName(const TSampleModel&, int, int k, size_t size)
{
    return Name("User ", k, size);
}

std::vector<uint8_t> RotaryName(const TSampleModel&, int, int k, size_t size)
{
    return Name("Rotary ", k, size);
}

std::vector<uint8_t> MediaName(const TSampleModel&, int, int k, size_t size)
{
    return Name(size > 7 ? "Media " : "Media", k, size);
}

// The set negative pressure in tenths of a kilopascal, as the status report
// holds it (SampleStatusReport.h).
std::vector<uint8_t> SetNegativePressure(const TSampleModel&, int, int, size_t)
{
    return {static_cast<uint8_t>(kSampleSetNegativePressure)};
}

// The sample printer's settings and counters (SampleFills.h) of the menu
// setup and the user types: a counter against the life the builder measures
// it by, a count, an ink amount.

// A number from 0 below range that differs from record to record and field to
// field, so that counters do not read as round figures.
uint64_t Spread(int id, size_t field, uint64_t range)
{
    return range == 0 ? 0 : (static_cast<uint64_t>(id) * 7919u + field * 104729u) % range;
}

// The share of its life a wearing part has used, in percent, by record; the
// fields of one record (the slots of a head, the pumps of one counter
// record) up to 3 more: lives of 61 % to 95 %.
constexpr uint64_t kUsedPercent[] = {12, 25, 8, 32, 18, 36, 5, 22};

// The counters of wearing parts in fields of Width bytes, each used by a share
// of the life its builder measures it by; record k of a row by the k-th of the
// lives (a record that another family reads by another life: the families
// with no row of their own for it read the last group's).
template <size_t Width, uint64_t... Lives>
std::vector<uint8_t> Worn(const TSampleModel&, int id, int k, size_t size)
{
    static constexpr uint64_t lives[] = {Lives...};
    const uint64_t life = lives[static_cast<size_t>(k) % sizeof...(Lives)];
    const uint64_t used = kUsedPercent[static_cast<size_t>(id + id / 1000) % std::size(kUsedPercent)];
    return Fields(size, Width, [id, life, used](size_t field) {
        return life / 100 * (used + field % 4) + Spread(id, field, life / 100);
    });
}

// A motor's total count, over the motors it has had: 1.4 lives.
template <uint64_t Life>
std::vector<uint8_t> Total(const TSampleModel&, int id, int, size_t size)
{
    return Fields(size, 0, [id](size_t) { return Life / 100 * 140 + Spread(id, 0, Life / 100); });
}

// Counts of wipings, cleanings and the like, 300 to 2,999, in fields of Width bytes.
template <size_t Width>
std::vector<uint8_t> Counted(const TSampleModel&, int id, int, size_t size)
{
    return Fields(size, Width, [id](size_t field) { return 300 + Spread(id, field, 2700); });
}

// The smart chips' amounts: Millilitres in every 8-byte field, counted in
// millionths of a millilitre.
template <uint64_t Millilitres>
std::vector<uint8_t> SmartChipInk(const TSampleModel&, int id, int, size_t size)
{
    return Fields(size, 8, [id](size_t field) { return Millilitres * 1000000 + Spread(id, field, 1000000); });
}

// The ten rotary user types keep their records at base + 10 of the runs of the
// thirty user types, and the printer holds them at the user types' sizes:
// records 10 to 19 of such a run hold the rotary kind, the others the user
// types' kind.
template <TSampleFill UserTypes, TSampleFill Rotary>
std::vector<uint8_t> WithRotary(const TSampleModel& model, int id, int k, size_t size)
{
    return k >= 10 && k < 20 ? Rotary(model, id, k - 10, size) : UserTypes(model, id, k, size);
}

// The kinds. In a run, record k is user type k + 1, roll k + 1 or head k + 1.
// The printer's address, subnet mask and gateway (192.168.1.200, 255.255.255.0,
// 192.168.1.1), and the mask and gateway alone.
constexpr TSampleFill NetworkAddress = Cycle<0xC0A801C8, 0xFFFFFF00, 0xC0A80101>;
constexpr TSampleFill MaskAndGateway = Cycle<0xFFFFFF00, 0xC0A80101>;
// Print modes whose codes start at First (the families' lists of three modes).
template <uint64_t First>
constexpr TSampleFill PrintModeFrom = Cycle<First, First + 1, First + 2>;
constexpr TSampleFill PreHeater = Cycle<35, 40, 0, 38>;  // degrees Celsius, 0 off
constexpr TSampleFill PlatenHeater = Cycle<40, 45, 42, 40>;
constexpr TSampleFill AfterHeater = Cycle<50, 45, 0, 50>;
constexpr TSampleFill IdleHeater = Cycle<30, 0, 35>;
constexpr TSampleFill MediaWidth = Cycle<1620, 1371, 1067>;      // millimetres
constexpr TSampleFill SheetLength = Cycle<1000, 2000, 1500>;     // millimetres
constexpr TSampleFill SideMargin = Cycle<5, 10, 15>;             // millimetres
constexpr TSampleFill RigidThickness = Cycle<30, 300, 50>;       // hundredths of a millimetre
constexpr TSampleFill MediaHeight = Cycle<30, 50, 20>;           // tenths of a millimetre
constexpr TSampleFill RollLengths = Cycle<50000, 30000, 45000>;  // millimetres
constexpr TSampleFill NearEnds = Cycle<5000, 3000, 2000>;        // millimetres
constexpr TSampleFill StartFeed = Cycle<50>;                     // tenths of a millimetre
constexpr TSampleFill PassWait = Cycle<10, 5, 15>;               // tenths of a second
constexpr TSampleFill StrikesAndWait = Cycle<2, 10>;  // the multi-strike count, then its wait in tenths of a second
constexpr TSampleFill InkDrySeconds = Cycle<120, 60, 180>;
constexpr TSampleFill HeatMinutes = Cycle<30, 60, 15>;    // the stand-by heat, the idle time-outs
constexpr TSampleFill CleaningMinutes = Cycle<60, 30>;    // the stand-by interval, then the printing one
constexpr TSampleFill LowSpeed = Cycle<100, 50>;          // percent, 100 off
constexpr TSampleFill HeadHeight = Cycle<1>;              // the second height of each list
// The paper-feed adjustment: the length of the pattern printed, in
// millimetres, and the length measured on it, in tenths.
constexpr TSampleFill PatternLength = Cycle<1000>;
constexpr TSampleFill MeasuredLength = Cycle<9996, 10004, 10000>;
// The rotary user types: width and circumference in millimetres, and the
// height in tenths that puts a cylinder of 100, 70 and 120 mm on the wide
// roller pitch (code 200).
constexpr TSampleFill RotaryWidth = Cycle<250, 200, 300>;
constexpr TSampleFill RotaryLength = Cycle<314, 220, 377>;
constexpr TSampleFill RotaryHeight = Cycle<1185, 829, 1404>;
// The motors the families share, by their lives.
constexpr TSampleFill CrMotor = Worn<4, 4600000>;
constexpr TSampleFill CrMotorTotal = Total<4600000>;
constexpr TSampleFill PfMotor = Worn<8, 2100000000>;
constexpr TSampleFill PfMotorTotal = Total<2100000000>;
// A head's 8-byte counters, whose largest, divided by the builder's divisor
// (180 or 400), is measured against 6,000,000,000.
constexpr TSampleFill Head = Worn<8, 180ull * 6000000000>;
constexpr TSampleFill Head400 = Worn<8, 400ull * 6000000000>;
constexpr TSampleFill Counts = Counted<4>;
// The plug slots: each byte the used part of 201.
constexpr TSampleFill PlugSlots = Worn<1, 201>;
// The user types' record 31600 + i: the air-knife heater of model codes 25 and
// 26 (in degrees, 0 off), the micro adjustment in hundredths of a percent of
// the others.
std::vector<uint8_t> AirKnifeOrMicroAdjust(const TSampleModel& model, int id, int k, size_t size)
{
    const bool airKnife = model.ModelCode == 25 || model.ModelCode == 26;
    return airKnife ? Cycle<45, 0, 50>(model, id, k, size) : Cycle<0, 3, 1, 2>(model, id, k, size);
}
// The rotary mode of model family 47 (record 30574): on with the rotary unit
// of model code 66, off on the family's other models, which have none (their
// user media names at 31950 + i lie where a rotary user type's location
// would, 31960 + i).
std::vector<uint8_t> RotaryMode(const TSampleModel& model, int id, int k, size_t size)
{
    return model.ModelCode == 66 ? Cycle<1>(model, id, k, size) : Cycle<0>(model, id, k, size);
}
// The media stiffness of series 23, whose codes start at 10 ("Soft", "Normal").
constexpr TSampleFill Stiffness23 = Cycle<10, 11>;
// The series-21 ink of the five colours after black, in picolitres.
constexpr TSampleFill SeriesInk = Cycle<320 * kPicolitres, 185 * kPicolitres, 410 * kPicolitres, 260 * kPicolitres,
                                        150 * kPicolitres>;

}  // namespace

const std::vector<TListUpRecord>& SetupListUpRecords()
{
    static const std::vector<TListUpRecord> table = {
        // The frame and the dispatch: serial number, main firmware, the
        // current user type (normal and rotary), the rotary tests, the user
        // types' names and the temperature units.
        {"frame", 5, 12, 1, 1, "XQ7C123456"},
        {"frame", 400, 6, 1, 1, "1.14"},
        {"frame", 30500, 1},
        {"frame", 30584, 1},
        {"frame", 30574, 1, 1, 1, nullptr, RotaryMode},
        {"frame", 10703, 1},
        {"frame", 31000, 11, 30, 1, nullptr, UserTypeName},
        {"frame", 35001, 1, 1, 1, nullptr, Celsius},
        {"frame", 30051, 1, 1, 1, nullptr, Celsius},

        // ListUpMenuFamily1: display and initial settings, total print, head
        // height; the menu items (spitting, media, output mode with its
        // sub-names and timer, cut, stick, heating, travel, strikes and
        // layers, slant, the cleanings and their interval records, fan,
        // network, header dump, head and nozzle selections, heater, start
        // feed, buzzer, LED, front interlace, the nozzle check); ink status;
        // heads, pumps, motors with totals, UV lamp, take-up, counts; sleep
        // cleaning; roll length and print stops.
        {"ListUpMenuFamily1", 35000, 1, 3},
        {"ListUpMenuFamily1", 35004, 1},
        {"ListUpMenuFamily1", 10590, 4},
        {"ListUpMenuFamily1", 10058, 4, 1, 1, nullptr, HeadHeight},
        {"ListUpMenuFamily1", 30501, 1},
        {"ListUpMenuFamily1", 30502, 4},
        {"ListUpMenuFamily1", 30503, 4, 1, 1, nullptr, SideMargin},
        {"ListUpMenuFamily1", 30504, 1},
        {"ListUpMenuFamily1", 30505, 4, 1, 1, nullptr, MediaWidth},
        {"ListUpMenuFamily1", 30506, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily1", 30532, 1, 4},
        {"ListUpMenuFamily1", 30618, 1},
        {"ListUpMenuFamily1", 30507, 2, 1, 1, nullptr, InkDrySeconds},
        {"ListUpMenuFamily1", 30508, 1},
        {"ListUpMenuFamily1", 30530, 1},
        {"ListUpMenuFamily1", 30509, 1},
        {"ListUpMenuFamily1", 30510, 2, 1, 1, nullptr, HeatMinutes},
        {"ListUpMenuFamily1", 30511, 1},
        {"ListUpMenuFamily1", 30512, 2, 1, 1, nullptr, Cycle<2>},  // strikes
        {"ListUpMenuFamily1", 30563, 1, 2},
        {"ListUpMenuFamily1", 30513, 2, 1, 1, nullptr, PassWait},
        {"ListUpMenuFamily1", 30514, 1},
        {"ListUpMenuFamily1", 30552, 1, 2},
        {"ListUpMenuFamily1", 30515, 2, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuFamily1", 30517, 1},
        {"ListUpMenuFamily1", 30608, 2, 1, 1, nullptr, Cycle<60>},  // cleaning intervals, minutes
        {"ListUpMenuFamily1", 30607, 2, 1, 1, nullptr, Cycle<60>},
        {"ListUpMenuFamily1", 30579, 2, 1, 1, nullptr, Cycle<60>},
        {"ListUpMenuFamily1", 30526, 1},
        {"ListUpMenuFamily1", 30525, 1},
        {"ListUpMenuFamily1", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily1", 30527, 1},
        {"ListUpMenuFamily1", 30528, 1},
        {"ListUpMenuFamily1", 30540, 1},
        {"ListUpMenuFamily1", 30539, 1},
        {"ListUpMenuFamily1", 30529, 1, 1, 1, nullptr, Cycle<0>},  // heater control Normal
        {"ListUpMenuFamily1", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily1", 30586, 1},
        {"ListUpMenuFamily1", 30550, 1},
        {"ListUpMenuFamily1", 900, 1},
        {"ListUpMenuFamily1", 30600, 1},
        {"ListUpMenuFamily1", 30594, 1},
        {"ListUpMenuFamily1", 30599, 1},
        {"ListUpMenuFamily1", 440, 4},
        {"ListUpMenuFamily1", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily1", 11004, 8, 8, 1000, nullptr, Head400},
        {"ListUpMenuFamily1", 11005, 8, 8, 1000, nullptr, Head400},
        {"ListUpMenuFamily1", 10077, 4, 2, 1, nullptr, Worn<4, 23040>},
        {"ListUpMenuFamily1", 10055, 4, 1, 1, nullptr, Worn<4, 104400>},
        {"ListUpMenuFamily1", 10070, 4, 1, 1, nullptr, Worn<4, 104400>},
        {"ListUpMenuFamily1", 660, 4},
        {"ListUpMenuFamily1", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuFamily1", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily1", 10024, 8, 1, 1, nullptr, PfMotor},
        {"ListUpMenuFamily1", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuFamily1", 10063, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily1", 10582, 4, 1, 1, nullptr, Worn<4, 7200000>},
        {"ListUpMenuFamily1", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily1", 11003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily1", 34000, 1, 2},
        {"ListUpMenuFamily1", 34003, 1},
        {"ListUpMenuFamily1", 30518, 1},
        {"ListUpMenuFamily1", 30519, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuFamily1", 30536, 4, 3, 1, nullptr, NearEnds},
        {"ListUpMenuFamily1", 30590, 1},
        {"ListUpMenuFamily1", 30606, 1},

        // ListUpMenuFamily2: units, total print, head height, cleaning mode,
        // the items' records, layers, auto cleaning, ink status, roll kind and
        // print stop, the usage counters, network, start feed, heater, nozzles,
        // white maintenance, plug counts, sleep timers, colours.
        {"ListUpMenuFamily2", 35000, 1, 5},
        {"ListUpMenuFamily2", 10590, 4},
        {"ListUpMenuFamily2", 10057, 4, 1, 1, nullptr, HeadHeight},
        {"ListUpMenuFamily2", 30100, 1},
        {"ListUpMenuFamily2", 30501, 1},
        {"ListUpMenuFamily2", 30502, 4},
        {"ListUpMenuFamily2", 30503, 4, 1, 1, nullptr, SideMargin},
        {"ListUpMenuFamily2", 30504, 1},
        {"ListUpMenuFamily2", 30505, 4, 1, 1, nullptr, MediaWidth},
        {"ListUpMenuFamily2", 30506, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily2", 30507, 2, 1, 1, nullptr, InkDrySeconds},
        {"ListUpMenuFamily2", 30508, 1},
        {"ListUpMenuFamily2", 30509, 1},
        {"ListUpMenuFamily2", 30510, 2, 1, 1, nullptr, HeatMinutes},
        {"ListUpMenuFamily2", 30511, 1},
        {"ListUpMenuFamily2", 30512, 2, 1, 1, nullptr, Cycle<2>},  // strikes
        {"ListUpMenuFamily2", 30513, 2, 1, 1, nullptr, PassWait},
        {"ListUpMenuFamily2", 30514, 1},
        {"ListUpMenuFamily2", 30515, 2, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuFamily2", 30517, 1, 2},
        {"ListUpMenuFamily2", 30519, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuFamily2", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily2", 30525, 1},
        {"ListUpMenuFamily2", 30527, 1},
        {"ListUpMenuFamily2", 30529, 1, 4, 1, nullptr, Cycle<0>},  // heater control Normal, cut pressure Low
        {"ListUpMenuFamily2", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily2", 30532, 1, 4},
        {"ListUpMenuFamily2", 30536, 4, 3, 1, nullptr, NearEnds},
        {"ListUpMenuFamily2", 30539, 1},
        {"ListUpMenuFamily2", 30550, 1},
        {"ListUpMenuFamily2", 30552, 1, 2},
        {"ListUpMenuFamily2", 30563, 1, 3},
        {"ListUpMenuFamily2", 30570, 1},
        {"ListUpMenuFamily2", 30586, 1},
        {"ListUpMenuFamily2", 30590, 1},
        {"ListUpMenuFamily2", 34000, 1, 3},
        {"ListUpMenuFamily2", 440, 4},
        {"ListUpMenuFamily2", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily2", 10064, 4},
        {"ListUpMenuFamily2", 85, 8, 1, 1, nullptr, PlugSlots},
        {"ListUpMenuFamily2", 661, 4, 2, 1, nullptr, Cycle<1, 0>},  // the second pump kind, its life 34,560
        {"ListUpMenuFamily2", 11004, 8, 4, 1000, nullptr, Head},
        {"ListUpMenuFamily2", 11005, 8, 4, 1000, nullptr, Head},
        {"ListUpMenuFamily2", 10044, 4, 2, 1, nullptr, Worn<4, 558000>},
        {"ListUpMenuFamily2", 10077, 4, 2, 1, nullptr, Worn<4, 34560>},
        {"ListUpMenuFamily2", 10023, 4, 2, 1, nullptr, CrMotor},
        {"ListUpMenuFamily2", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily2", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuFamily2", 10055, 8, 1, 1, nullptr, Worn<4, 133200>},
        {"ListUpMenuFamily2", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily2", 11003, 4, 1, 1, nullptr, Counts},

        // ListUpMenuFamily4: ink type, head height, auto cleaning, nozzle
        // area, the auto nozzle check (listed and on), sleep cleaning of both
        // ink-type variants and timers, the Setup items (Take Up, so the
        // take-up mode is read), roll 2 with its print stop on, auto scan and
        // print, head, pump and motor lives with their totals, counts.
        {"ListUpMenuFamily4", 30526, 1},
        {"ListUpMenuFamily4", 10058, 4},
        {"ListUpMenuFamily4", 30552, 1, 2},
        {"ListUpMenuFamily4", 30579, 2, 1, 1, nullptr, Cycle<60>},  // cleaning intervals, minutes
        {"ListUpMenuFamily4", 30607, 2, 1, 1, nullptr, Cycle<60>},
        {"ListUpMenuFamily4", 30516, 2, 1, 1, nullptr, Cycle<30>},
        {"ListUpMenuFamily4", 30517, 1},
        {"ListUpMenuFamily4", 30539, 1},
        {"ListUpMenuFamily4", 900, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily4", 30600, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily4", 30594, 1},
        {"ListUpMenuFamily4", 30599, 1},
        {"ListUpMenuFamily4", 34000, 1, 3},
        {"ListUpMenuFamily4", 34008, 1, 2},
        {"ListUpMenuFamily4", 30504, 1},
        {"ListUpMenuFamily4", 30505, 4, 1, 1, nullptr, MediaWidth},
        {"ListUpMenuFamily4", 30506, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily4", 30532, 1},
        {"ListUpMenuFamily4", 30507, 2, 1, 1, nullptr, InkDrySeconds},
        {"ListUpMenuFamily4", 30508, 1},
        {"ListUpMenuFamily4", 30530, 1},
        {"ListUpMenuFamily4", 30510, 2, 1, 1, nullptr, HeatMinutes},
        {"ListUpMenuFamily4", 30514, 1},
        {"ListUpMenuFamily4", 30529, 1, 1, 1, nullptr, Cycle<2>},  // heater control Normal (Fixer in family 6)
        {"ListUpMenuFamily4", 30509, 1},
        {"ListUpMenuFamily4", 30525, 1},
        {"ListUpMenuFamily4", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily4", 30527, 1},
        {"ListUpMenuFamily4", 30501, 1},
        {"ListUpMenuFamily4", 30502, 4},
        {"ListUpMenuFamily4", 30503, 4, 1, 1, nullptr, SideMargin},
        {"ListUpMenuFamily4", 30511, 1},
        {"ListUpMenuFamily4", 30512, 2, 2, 1, nullptr, StrikesAndWait},
        {"ListUpMenuFamily4", 30550, 1},
        {"ListUpMenuFamily4", 35000, 1, 5},
        {"ListUpMenuFamily4", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily4", 30586, 1},
        {"ListUpMenuFamily4", 30518, 1, 1, 1, "\x02"},
        {"ListUpMenuFamily4", 30519, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuFamily4", 30533, 1, 3, 1, "\x01"},
        {"ListUpMenuFamily4", 30536, 4, 3, 1, nullptr, NearEnds},
        {"ListUpMenuFamily4", 30590, 1},
        {"ListUpMenuFamily4", 30606, 1},
        {"ListUpMenuFamily4", 11004, 8, 4, 1000, nullptr, Head400},
        {"ListUpMenuFamily4", 11005, 8, 4, 1000, nullptr, Head400},
        {"ListUpMenuFamily4", 10077, 4, 1, 1, nullptr, Worn<4, 23040>},
        {"ListUpMenuFamily4", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuFamily4", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily4", 10024, 8, 1, 1, nullptr, PfMotor},
        {"ListUpMenuFamily4", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuFamily4", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily4", 11003, 4, 1, 1, nullptr, Counts},

        // ListUpMenuFamily6: family 2's records (ListUpMenuFamily2) and head
        // height, single head, the second pump selector, the second CPump; the
        // prevent-stick switch, which series 20 reads as its negative pressure.
        {"ListUpMenuFamily6", 10058, 4, 1, 1, nullptr, HeadHeight},
        {"ListUpMenuFamily6", 30509, 1},
        {"ListUpMenuFamily6", 30528, 1},
        {"ListUpMenuFamily6", 663, 4, 1, 1, nullptr, Cycle<0>},  // the second pump's life 34,560
        {"ListUpMenuFamily6", 10070, 4, 1, 1, nullptr, Worn<4, 104400>},
        {"ListUpMenuFamily6", 30501, 1},
        {"ListUpMenuFamily6", 30502, 4},
        {"ListUpMenuFamily6", 30506, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily6", 30507, 2, 1, 1, nullptr, InkDrySeconds},
        {"ListUpMenuFamily6", 30510, 2, 1, 1, nullptr, HeatMinutes},
        {"ListUpMenuFamily6", 30512, 2, 2, 1, nullptr, StrikesAndWait},
        {"ListUpMenuFamily6", 30515, 2, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuFamily6", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily6", 30552, 1, 2},
        {"ListUpMenuFamily6", 10044, 4, 2, 1, nullptr, Worn<4, 558000>},
        {"ListUpMenuFamily6", 10077, 4, 2, 1, nullptr, Worn<4, 34560>},
        {"ListUpMenuFamily6", 10055, 4, 1, 1, nullptr, Worn<4, 104400>},
        {"ListUpMenuFamily6", 11004, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily6", 11005, 8, 8, 1000, nullptr, Head},

        // ListUpMenuFamily9: head height; menu 1 (multi strike, pass wait,
        // head travel, header dump, spitting, auto cleaning, output mode and
        // ink dry, cut, standby heat and fan, stick, slant, feeds, nozzles,
        // the initial settings); plug counts; ink; head, pump, motor (Now and
        // Total) and tank lives; counts; sleep cleaning. Family 13 reads
        // record 30539 as one byte, so the whole image holds that size.
        {"ListUpMenuFamily9", 10057, 4, 1, 1, nullptr, HeadHeight},
        {"ListUpMenuFamily9", 30100, 1},
        {"ListUpMenuFamily9", 30512, 2, 2, 1, nullptr, StrikesAndWait},
        {"ListUpMenuFamily9", 30511, 1},
        {"ListUpMenuFamily9", 30527, 1},
        {"ListUpMenuFamily9", 30501, 1},
        {"ListUpMenuFamily9", 30502, 4},
        {"ListUpMenuFamily9", 30552, 1, 2},
        {"ListUpMenuFamily9", 30515, 2, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuFamily9", 30517, 1},
        {"ListUpMenuFamily9", 30506, 1},
        {"ListUpMenuFamily9", 30532, 1},
        {"ListUpMenuFamily9", 30507, 2, 1, 1, nullptr, InkDrySeconds},
        {"ListUpMenuFamily9", 30508, 1, 2, 22},
        {"ListUpMenuFamily9", 30510, 2, 1, 1, nullptr, HeatMinutes},
        {"ListUpMenuFamily9", 30571, 1},
        {"ListUpMenuFamily9", 30509, 1},
        {"ListUpMenuFamily9", 30514, 1},
        {"ListUpMenuFamily9", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily9", 30539, 4},
        {"ListUpMenuFamily9", 30540, 1},
        {"ListUpMenuFamily9", 35000, 1, 5},
        {"ListUpMenuFamily9", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily9", 85, 8, 1, 1, nullptr, PlugSlots},
        {"ListUpMenuFamily9", 440, 4},
        {"ListUpMenuFamily9", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily9", 11004, 8, 2, 1000, nullptr, Head400},
        {"ListUpMenuFamily9", 11005, 8, 2, 1000, nullptr, Head400},
        {"ListUpMenuFamily9", 10044, 4, 1, 1, nullptr, Worn<4, 23040>},
        // The motors count in three records each, their sums by lives of
        // 327,000,000,000 (CR) and 6,300,000,000 (PF).
        {"ListUpMenuFamily9", 10707, 8, 3, 1, nullptr, Worn<8, 109000000000>},
        {"ListUpMenuFamily9", 975, 8, 3, 2, nullptr, Total<109000000000>},
        {"ListUpMenuFamily9", 10024, 8, 1, 1, nullptr, Worn<8, 2100000000>},
        {"ListUpMenuFamily9", 10710, 8, 2, 1, nullptr, Worn<8, 2100000000>},
        {"ListUpMenuFamily9", 484, 8, 1, 1, nullptr, Total<2100000000>},
        {"ListUpMenuFamily9", 981, 8, 2, 2, nullptr, Total<2100000000>},
        {"ListUpMenuFamily9", 10017, 4, 1, 1, nullptr, Worn<4, 500000>},
        {"ListUpMenuFamily9", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily9", 11003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily9", 34000, 1, 2},

        // ListUpMenuFamily13: colour configuration; menu 1 (multi strike,
        // layers, pass wait, head travel, interlace, header dump, spitting,
        // cleaning, auto cleaning, multi layer, ink maintenance, nozzles, the
        // initial settings); UV scan; ink; head, motor, pump, lamp and tank
        // lives with their totals; counts; sleep timer.
        {"ListUpMenuFamily13", 10064, 4},
        {"ListUpMenuFamily13", 30512, 2, 2, 1, nullptr, StrikesAndWait},
        {"ListUpMenuFamily13", 30563, 1, 3},
        {"ListUpMenuFamily13", 30511, 1},
        {"ListUpMenuFamily13", 30551, 1},
        {"ListUpMenuFamily13", 30527, 1},
        {"ListUpMenuFamily13", 30501, 1},
        {"ListUpMenuFamily13", 30502, 4},
        {"ListUpMenuFamily13", 30100, 1},
        {"ListUpMenuFamily13", 30515, 2, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuFamily13", 30517, 1},
        {"ListUpMenuFamily13", 30541, 2},
        {"ListUpMenuFamily13", 30569, 1},
        {"ListUpMenuFamily13", 30587, 1},
        {"ListUpMenuFamily13", 30539, 1},
        {"ListUpMenuFamily13", 35000, 1},
        {"ListUpMenuFamily13", 35002, 1, 3},
        {"ListUpMenuFamily13", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily13", 30572, 1, 2, 1, nullptr, Cycle<2, 0>},  // UV scans, post cure off
        {"ListUpMenuFamily13", 440, 4},
        {"ListUpMenuFamily13", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily13", 11004, 8, 4, 1000, nullptr, Head},
        {"ListUpMenuFamily13", 11005, 8, 4, 1000, nullptr, Head},
        {"ListUpMenuFamily13", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuFamily13", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily13", 10024, 8, 1, 1, nullptr, PfMotor},
        {"ListUpMenuFamily13", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuFamily13", 10600, 4, 1, 1, nullptr, Worn<4, 480000000>},
        {"ListUpMenuFamily13", 10044, 4, 1, 1, nullptr, Worn<4, 352800>},
        {"ListUpMenuFamily13", 10055, 4, 1, 1, nullptr, Worn<4, 352800>},
        {"ListUpMenuFamily13", 10063, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily13", 10017, 4, 1, 1, nullptr, Worn<4, 650000>},
        {"ListUpMenuFamily13", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily13", 11003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily13", 34000, 1},

        // ListUpMenuFamily15: colour configuration; menu 1 (multi strike,
        // layers, pass wait, head travel, header dump, spitting, auto
        // cleaning, multi layer, ink maintenance, nozzles, nozzle check,
        // ionizer, the initial settings); feed adjustment; UV scan; plug
        // lives; ink; head, motor, pump, lamp and dust-cover lives with their
        // totals; counts; sleep cleaning.
        {"ListUpMenuFamily15", 10064, 4},
        {"ListUpMenuFamily15", 30512, 2, 1, 1, nullptr, Cycle<2>},  // strikes
        {"ListUpMenuFamily15", 30563, 1, 3},
        {"ListUpMenuFamily15", 750, 2, 1, 1, nullptr, PassWait},
        {"ListUpMenuFamily15", 30511, 1},
        {"ListUpMenuFamily15", 30527, 1},
        {"ListUpMenuFamily15", 30501, 1},
        {"ListUpMenuFamily15", 30502, 4},
        {"ListUpMenuFamily15", 30552, 1},
        {"ListUpMenuFamily15", 30515, 2, 1, 1, nullptr, Cycle<60>},  // minutes
        {"ListUpMenuFamily15", 30517, 1},
        {"ListUpMenuFamily15", 30541, 2},
        {"ListUpMenuFamily15", 30569, 1},
        {"ListUpMenuFamily15", 30587, 1},
        {"ListUpMenuFamily15", 30539, 1},
        {"ListUpMenuFamily15", 30600, 1},
        {"ListUpMenuFamily15", 30594, 1},
        {"ListUpMenuFamily15", 30599, 1},
        {"ListUpMenuFamily15", 30611, 1},
        {"ListUpMenuFamily15", 35000, 1},
        {"ListUpMenuFamily15", 35002, 1, 3},
        {"ListUpMenuFamily15", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily15", 31200, 2, 1, 1, nullptr, MeasuredLength},
        {"ListUpMenuFamily15", 31150, 2, 1, 1, nullptr, PatternLength},
        {"ListUpMenuFamily15", 31250, 2},
        {"ListUpMenuFamily15", 30572, 1, 1, 1, nullptr, Cycle<2>},  // UV scans
        {"ListUpMenuFamily15", 85, 8, 1, 1, nullptr, PlugSlots},
        {"ListUpMenuFamily15", 440, 4},
        {"ListUpMenuFamily15", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily15", 11004, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily15", 11005, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily15", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuFamily15", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily15", 10024, 8, 1, 1, nullptr, Worn<8, 7400000000>},
        {"ListUpMenuFamily15", 484, 8, 1, 1, nullptr, Total<7400000000>},
        {"ListUpMenuFamily15", 10602, 4, 1, 1, nullptr, Worn<4, 5000000>},
        {"ListUpMenuFamily15", 10600, 4, 1, 1, nullptr, Worn<4, 5000000>},
        {"ListUpMenuFamily15", 10077, 4, 2, 1, nullptr, Worn<4, 352800>},
        {"ListUpMenuFamily15", 10093, 24, 1, 1, nullptr, Worn<4, 352800>},
        {"ListUpMenuFamily15", 10063, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily15", 10067, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily15", 10706, 16, 1, 1, nullptr, Worn<4, 40000000>},
        {"ListUpMenuFamily15", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily15", 12001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily15", 11003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily15", 12003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily15", 34000, 1, 2},

        // ListUpMenuFamily16: colour configuration, head height; the
        // Advanced Settings (margin, media, output mode and page gap, start
        // feed, interlace, multi strike, layers, pass wait, head travel, cut
        // and pressure, slant check, spitting, auto cleaning, maintenance,
        // head select, nozzles, nozzle check), the initial settings; plug
        // lives; ink; head, motor, pump and lamp lives with their totals;
        // counts; roll, length, print stop, near end; auto scan and print;
        // agitation's print stop; sleep cleaning.
        {"ListUpMenuFamily16", 10064, 4},
        {"ListUpMenuFamily16", 10058, 4, 1, 1, nullptr, HeadHeight},
        {"ListUpMenuFamily16", 30503, 4, 1, 1, nullptr, SideMargin},
        {"ListUpMenuFamily16", 30504, 1},
        {"ListUpMenuFamily16", 30505, 4, 1, 1, nullptr, MediaWidth},
        {"ListUpMenuFamily16", 30506, 1},
        {"ListUpMenuFamily16", 30532, 1},
        {"ListUpMenuFamily16", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily16", 30550, 1},
        {"ListUpMenuFamily16", 30512, 2, 1, 1, nullptr, Cycle<2>},  // strikes
        {"ListUpMenuFamily16", 30563, 1, 3},
        {"ListUpMenuFamily16", 750, 2, 1, 1, nullptr, PassWait},
        {"ListUpMenuFamily16", 30511, 1},
        {"ListUpMenuFamily16", 30508, 1},
        {"ListUpMenuFamily16", 30530, 1},
        {"ListUpMenuFamily16", 30514, 1},
        {"ListUpMenuFamily16", 30501, 1},
        {"ListUpMenuFamily16", 30502, 4},
        {"ListUpMenuFamily16", 30552, 1},
        {"ListUpMenuFamily16", 30515, 2, 1, 1, nullptr, Cycle<60>},  // minutes
        {"ListUpMenuFamily16", 30517, 1},
        {"ListUpMenuFamily16", 30541, 2},
        {"ListUpMenuFamily16", 30570, 1},
        {"ListUpMenuFamily16", 30543, 1},
        {"ListUpMenuFamily16", 30528, 1},
        {"ListUpMenuFamily16", 30539, 1},
        {"ListUpMenuFamily16", 900, 4, 1, 1, "\x01"},
        {"ListUpMenuFamily16", 30600, 1},
        {"ListUpMenuFamily16", 30594, 1},
        {"ListUpMenuFamily16", 30599, 1},
        {"ListUpMenuFamily16", 30527, 1},
        {"ListUpMenuFamily16", 35000, 1},
        {"ListUpMenuFamily16", 35002, 1, 3},
        {"ListUpMenuFamily16", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily16", 85, 8, 1, 1, nullptr, PlugSlots},
        {"ListUpMenuFamily16", 440, 4},
        {"ListUpMenuFamily16", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily16", 11004, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily16", 11005, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily16", 10023, 4, 2, 1, nullptr, CrMotor},
        {"ListUpMenuFamily16", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily16", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuFamily16", 10077, 4, 2, 1, nullptr, Worn<4, 352800>},
        {"ListUpMenuFamily16", 10093, 24, 1, 1, nullptr, Worn<4, 352800>},
        {"ListUpMenuFamily16", 10063, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily16", 10067, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily16", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily16", 12001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily16", 11003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily16", 12003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily16", 30518, 1, 1, 1, "\x02"},
        {"ListUpMenuFamily16", 30519, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuFamily16", 30533, 1, 3},
        {"ListUpMenuFamily16", 30536, 4, 3, 1, nullptr, NearEnds},
        {"ListUpMenuFamily16", 30590, 1},
        {"ListUpMenuFamily16", 30606, 1},
        {"ListUpMenuFamily16", 30616, 1},
        {"ListUpMenuFamily16", 34000, 1, 2},

        // ListUpMenuFamily30: cleaning mode, the items' records, media set,
        // auto cleaning, ink status, roll kind and lengths, the usage
        // counters, network, language, ink set and types, sleep timer.
        {"ListUpMenuFamily30", 30052, 1},
        {"ListUpMenuFamily30", 30531, 1},
        {"ListUpMenuFamily30", 30527, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily30", 30529, 4},
        {"ListUpMenuFamily30", 30510, 4, 1, 1, nullptr, SideMargin},
        {"ListUpMenuFamily30", 30533, 1},
        {"ListUpMenuFamily30", 30534, 1},
        {"ListUpMenuFamily30", 30522, 1},
        {"ListUpMenuFamily30", 30523, 4, 1, 1, nullptr, MediaWidth},
        {"ListUpMenuFamily30", 30520, 1},
        {"ListUpMenuFamily30", 30503, 1},
        {"ListUpMenuFamily30", 30505, 1},
        {"ListUpMenuFamily30", 30506, 2, 2, 1, nullptr, StrikesAndWait},
        {"ListUpMenuFamily30", 30524, 1},
        {"ListUpMenuFamily30", 34004, 1},
        {"ListUpMenuFamily30", 34006, 2, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuFamily30", 10530, 200, 1, 1, nullptr, SmartChipInk<2400>},
        {"ListUpMenuFamily30", 30516, 1},
        {"ListUpMenuFamily30", 33000, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuFamily30", 11004, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily30", 11005, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily30", 10044, 4, 2, 1, nullptr, Worn<4, 1116000>},
        {"ListUpMenuFamily30", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuFamily30", 10024, 8, 1, 1, nullptr, PfMotor},
        {"ListUpMenuFamily30", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily30", 11003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily30", 30517, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily30", 30050, 1, 2, 1, nullptr, Cycle<1, 0>},  // English, Celsius
        {"ListUpMenuFamily30", 33500, 1, 5},
        {"ListUpMenuFamily30", 34500, 1},

        // ListUpMenuFamily41: origin and positions, cleaning types, power-on
        // cleaning, interlace, obstacle check, maintenance kind and colour
        // maintenance, the pump kind and short-life pump, the second CPump.
        {"ListUpMenuFamily41", 30502, 1},
        {"ListUpMenuFamily41", 30503, 1, 1, 1, nullptr, SideMargin},
        {"ListUpMenuFamily41", 30512, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily41", 30559, 4, 2},
        {"ListUpMenuFamily41", 30561, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily41", 30551, 1},
        {"ListUpMenuFamily41", 30553, 1},
        {"ListUpMenuFamily41", 30554, 1, 3},
        {"ListUpMenuFamily41", 30542, 1, 2},
        {"ListUpMenuFamily41", 30526, 1},
        {"ListUpMenuFamily41", 97, 4},
        {"ListUpMenuFamily41", 10086, 1},
        {"ListUpMenuFamily41", 10078, 4, 1, 1, nullptr, Worn<4, 28800>},
        {"ListUpMenuFamily41", 10070, 4, 1, 1, nullptr, Worn<4, 42120>},
        {"ListUpMenuFamily41", 10055, 4, 1, 1, nullptr, Worn<4, 42120>},

        // ListUpMenuFamily46: white layer (97), layers, accumulated printing,
        // white maintenance, the CPump kind, the UV LED, plug counts.
        {"ListUpMenuFamily46", 97, 4},
        {"ListUpMenuFamily46", 30563, 1, 4},
        {"ListUpMenuFamily46", 30541, 2},
        {"ListUpMenuFamily46", 10079, 4},
        {"ListUpMenuFamily46", 10063, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily46", 85, 8, 1, 1, nullptr, PlugSlots},

        // ListUpMenuFamily47: head height, cleaning mode, machine type; the
        // advanced settings (a roll with its length and print stop), initial
        // settings and addresses.
        {"ListUpMenuFamily47", 10057, 4, 1, 1, nullptr, HeadHeight},
        {"ListUpMenuFamily47", 30100, 1},
        {"ListUpMenuFamily47", 10064, 4},
        {"ListUpMenuFamily47", 30501, 1},
        {"ListUpMenuFamily47", 30502, 4},
        {"ListUpMenuFamily47", 30506, 1},
        {"ListUpMenuFamily47", 30507, 2, 1, 1, nullptr, InkDrySeconds},
        {"ListUpMenuFamily47", 30508, 1, 2},
        {"ListUpMenuFamily47", 30510, 2, 1, 1, nullptr, HeatMinutes},
        {"ListUpMenuFamily47", 30511, 1},
        {"ListUpMenuFamily47", 30512, 2, 2, 1, nullptr, StrikesAndWait},
        {"ListUpMenuFamily47", 30514, 1},
        {"ListUpMenuFamily47", 30515, 2, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuFamily47", 30517, 1},
        {"ListUpMenuFamily47", 30518, 1, 1, 1, "\x02"},
        {"ListUpMenuFamily47", 30519, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuFamily47", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily47", 30526, 1, 1, 1, "\x09"},
        {"ListUpMenuFamily47", 30527, 1},
        {"ListUpMenuFamily47", 30530, 1},
        {"ListUpMenuFamily47", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily47", 30532, 1, 4},
        {"ListUpMenuFamily47", 30539, 4},
        {"ListUpMenuFamily47", 30541, 2},
        {"ListUpMenuFamily47", 30543, 1},
        {"ListUpMenuFamily47", 30550, 1, 2},
        {"ListUpMenuFamily47", 30555, 1},
        {"ListUpMenuFamily47", 30563, 1, 3},
        {"ListUpMenuFamily47", 30568, 1, 4},
        {"ListUpMenuFamily47", 30575, 1},
        {"ListUpMenuFamily47", 30617, 1},
        {"ListUpMenuFamily47", 35000, 1},
        {"ListUpMenuFamily47", 35002, 1, 3},
        // Its maintenance, printer status and option entries: plug counts, UV
        // scans, smart chip, head counters, pumps and motors, counts, sleep.
        {"ListUpMenuFamily47", 85, 8, 1, 1, nullptr, PlugSlots},
        {"ListUpMenuFamily47", 440, 4},
        {"ListUpMenuFamily47", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily47", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuFamily47", 10017, 4, 1, 1, nullptr, Worn<4, 500000>},
        {"ListUpMenuFamily47", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuFamily47", 10024, 8, 1, 1, nullptr, PfMotor},
        {"ListUpMenuFamily47", 10044, 4, 1, 1, nullptr, Worn<4, 1080000>},
        {"ListUpMenuFamily47", 10055, 8, 1, 1, nullptr, Worn<4, 42120>},
        {"ListUpMenuFamily47", 10063, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily47", 10077, 4, 3},
        {"ListUpMenuFamily47", 10086, 1},
        {"ListUpMenuFamily47", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily47", 10600, 4, 1, 1, nullptr, Worn<4, 480000000>},
        {"ListUpMenuFamily47", 11001, 4, 2, 2, nullptr, Counts},
        {"ListUpMenuFamily47", 11004, 8, 4, 1000, nullptr, Head},
        {"ListUpMenuFamily47", 11005, 8, 4, 1000, nullptr, Head},
        {"ListUpMenuFamily47", 30572, 1, 2, 1, nullptr, Cycle<2, 0>},  // UV scans, post cure off
        {"ListUpMenuFamily47", 30616, 1},
        {"ListUpMenuFamily47", 34000, 1, 2, 2},

        // ListUpMenuFamily60: head height, cleaning mode, machine type; the
        // setup items (take-up or output mode, origin and positions, cut,
        // layers, nozzle, accumulated printing, roll and lengths); the ink
        // status and life times (smart chip, head counters of both heads,
        // pumps, motors, CPumps and their kind, UV lamps and their kind,
        // counts); the later items, initial settings and plug counts.
        {"ListUpMenuFamily60", 10058, 4, 1, 1, nullptr, HeadHeight},
        {"ListUpMenuFamily60", 30100, 1},
        {"ListUpMenuFamily60", 10064, 4},
        {"ListUpMenuFamily60", 30503, 1, 1, 1, nullptr, SideMargin},
        {"ListUpMenuFamily60", 30506, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily60", 30532, 1},
        {"ListUpMenuFamily60", 30561, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily60", 30559, 4, 2},
        {"ListUpMenuFamily60", 30508, 1},
        {"ListUpMenuFamily60", 30530, 1},
        {"ListUpMenuFamily60", 30511, 1},
        {"ListUpMenuFamily60", 30512, 1, 1, 1, nullptr, Cycle<2>},  // strikes
        {"ListUpMenuFamily60", 30563, 1, 3},
        {"ListUpMenuFamily60", 30514, 1},
        {"ListUpMenuFamily60", 30528, 1},
        {"ListUpMenuFamily60", 30540, 1},
        {"ListUpMenuFamily60", 30541, 2},
        {"ListUpMenuFamily60", 30518, 1, 1, 1, "\x02"},
        {"ListUpMenuFamily60", 30519, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuFamily60", 30550, 1},
        {"ListUpMenuFamily60", 440, 4},
        {"ListUpMenuFamily60", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily60", 11004, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily60", 11005, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuFamily60", 10077, 4, 2, 1, nullptr, Worn<4, 18000>},
        {"ListUpMenuFamily60", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuFamily60", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily60", 10024, 8, 1, 1, nullptr, PfMotor},
        {"ListUpMenuFamily60", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuFamily60", 10079, 4},
        {"ListUpMenuFamily60", 10055, 4, 1, 1, nullptr, Worn<4, 104400>},
        {"ListUpMenuFamily60", 10070, 4, 1, 1, nullptr, Worn<4, 104400>},
        {"ListUpMenuFamily60", 10085, 4, 1, 1, nullptr, Cycle<1>},  // UV lamps of kind B
        {"ListUpMenuFamily60", 10063, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily60", 10067, 4, 1, 1, nullptr, Worn<4, 54000000>},
        {"ListUpMenuFamily60", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily60", 11003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuFamily60", 30527, 1},
        {"ListUpMenuFamily60", 30525, 1},
        {"ListUpMenuFamily60", 30570, 1},
        {"ListUpMenuFamily60", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily60", 30501, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily60", 30502, 4},
        {"ListUpMenuFamily60", 30526, 1, 1, 1, "\x02"},
        {"ListUpMenuFamily60", 30543, 1},
        {"ListUpMenuFamily60", 30602, 1},
        {"ListUpMenuFamily60", 35000, 1},
        {"ListUpMenuFamily60", 35002, 1},
        {"ListUpMenuFamily60", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily60", 35004, 1},
        {"ListUpMenuFamily60", 85, 8, 1, 1, nullptr, PlugSlots},

        // ListUpMenuFamily64: head height, cleaning mode; the setup items
        // (media, roll with lengths, print stops and near ends, start feed,
        // output mode and ink-dry timer, cut, strike, fan, heating, print
        // head and nozzle, spitting); maintenance and sleep timer; initial
        // settings; the remaining ink, four heads' records, the pumps'
        // record, motors and the wiping and cleaning counts.
        {"ListUpMenuFamily64", 10058, 4, 1, 1, nullptr, HeadHeight},
        {"ListUpMenuFamily64", 30100, 1},
        {"ListUpMenuFamily64", 30504, 1},
        {"ListUpMenuFamily64", 30505, 4, 1, 1, nullptr, MediaWidth},
        {"ListUpMenuFamily64", 30518, 1, 1, 1, "\x02"},
        {"ListUpMenuFamily64", 30519, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuFamily64", 30533, 1, 3, 1, "\x01"},
        {"ListUpMenuFamily64", 30536, 4, 3, 1, nullptr, NearEnds},
        {"ListUpMenuFamily64", 30531, 4, 1, 1, nullptr, StartFeed},
        {"ListUpMenuFamily64", 30503, 4, 1, 1, nullptr, SideMargin},
        {"ListUpMenuFamily64", 30509, 1},
        {"ListUpMenuFamily64", 30514, 1},
        {"ListUpMenuFamily64", 30506, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily64", 30532, 1},
        {"ListUpMenuFamily64", 30507, 2, 1, 1, nullptr, InkDrySeconds},
        {"ListUpMenuFamily64", 30508, 1},
        {"ListUpMenuFamily64", 30530, 1},
        {"ListUpMenuFamily64", 30511, 1},
        {"ListUpMenuFamily64", 30512, 2, 1, 1, nullptr, Cycle<2>},  // strikes
        {"ListUpMenuFamily64", 30513, 2, 1, 1, nullptr, PassWait},
        {"ListUpMenuFamily64", 30525, 1},
        {"ListUpMenuFamily64", 30510, 2, 1, 1, nullptr, HeatMinutes},
        {"ListUpMenuFamily64", 30528, 1},
        {"ListUpMenuFamily64", 30540, 1},
        {"ListUpMenuFamily64", 30501, 1, 1, 1, "\x01"},
        {"ListUpMenuFamily64", 30502, 4},
        {"ListUpMenuFamily64", 30550, 1},
        {"ListUpMenuFamily64", 30515, 2, 2, 1, nullptr, Cycle<24, 8>},  // minutes here, hours in families 41 and 46
        {"ListUpMenuFamily64", 30517, 1},
        {"ListUpMenuFamily64", 34000, 1},
        {"ListUpMenuFamily64", 35000, 1, 3},
        {"ListUpMenuFamily64", 30527, 1},
        {"ListUpMenuFamily64", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuFamily64", 440, 4},
        {"ListUpMenuFamily64", 10530, 72, 1, 1, nullptr, SmartChipInk<7000>},
        {"ListUpMenuFamily64", 19000, 64, 4, 1, nullptr, Head},
        {"ListUpMenuFamily64", 10044, 16, 1, 1, nullptr, Worn<4, 1116000>},
        {"ListUpMenuFamily64", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuFamily64", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuFamily64", 10024, 8, 1, 1, nullptr, PfMotor},
        {"ListUpMenuFamily64", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuFamily64", 10075, 16, 2, 1, nullptr, Counts},

        // ListUpMenuDefault: cleaning mode, the items, the auto cleaning,
        // smart chips, roll lengths, network, sleep timer, then the life
        // counters (the head slots of both banks, up to the eighteen pairs of
        // six slots of six heads; pumps, motors, counts).
        {"ListUpMenuDefault", 30052, 1},
        {"ListUpMenuDefault", 30531, 1},
        {"ListUpMenuDefault", 30527, 1},
        {"ListUpMenuDefault", 30529, 4},
        {"ListUpMenuDefault", 30510, 4, 1, 1, nullptr, SideMargin},
        {"ListUpMenuDefault", 30522, 1},
        {"ListUpMenuDefault", 30523, 4, 1, 1, nullptr, MediaWidth},
        {"ListUpMenuDefault", 30520, 1, 2},
        {"ListUpMenuDefault", 30503, 1, 3},
        {"ListUpMenuDefault", 30509, 1},
        {"ListUpMenuDefault", 30506, 2, 2, 1, nullptr, StrikesAndWait},
        {"ListUpMenuDefault", 30524, 1},
        {"ListUpMenuDefault", 30532, 1},
        {"ListUpMenuDefault", 30534, 1},
        {"ListUpMenuDefault", 30533, 2, 1, 1, nullptr, Cycle<3>},  // media preheats
        {"ListUpMenuDefault", 30535, 2, 1, 1, nullptr, Cycle<30>},  // heater preheat, seconds
        {"ListUpMenuDefault", 30536, 2},
        {"ListUpMenuDefault", 54, 4},
        {"ListUpMenuDefault", 34004, 1},
        {"ListUpMenuDefault", 34006, 2, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuDefault", 440, 4},
        {"ListUpMenuDefault", 10530, 72, 1, 1, nullptr, SmartChipInk<3000>},
        {"ListUpMenuDefault", 30516, 1},
        {"ListUpMenuDefault", 33000, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuDefault", 30517, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuDefault", 34500, 1},
        {"ListUpMenuDefault", 1004, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuDefault", 1005, 8, 8, 1000, nullptr, Head},
        {"ListUpMenuDefault", 11004, 8, 18, 1000, nullptr, Head},
        {"ListUpMenuDefault", 11005, 8, 18, 1000, nullptr, Head},
        // 10045 is also the pump that families 41 and 46 read, by a life of 1,080,000.
        {"ListUpMenuDefault", 10044, 4, 2, 1, nullptr, Worn<4, 60060000, 1080000>},
        {"ListUpMenuDefault", 10051, 4, 2, 1, nullptr, Worn<4, 400000000>},
        {"ListUpMenuDefault", 10023, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuDefault", 10024, 8, 1, 1, nullptr, PfMotor},
        {"ListUpMenuDefault", 482, 8, 1, 1, nullptr, CrMotorTotal},
        {"ListUpMenuDefault", 484, 8, 1, 1, nullptr, PfMotorTotal},
        {"ListUpMenuDefault", 1001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuDefault", 1003, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuDefault", 11001, 4, 1, 1, nullptr, Counts},
        {"ListUpMenuDefault", 11003, 4, 1, 1, nullptr, Counts},

        // ListUpMenuSeries20: origin, current user type, the print modes'
        // records (print modes 0 to 7), command, layout, function, roll set,
        // interface, network, file and utility settings (the negative pressure
        // the status report's), ink amounts (record
        // 400 is the frame's firmware text here; the black ink of series 21 at 8
        // bytes the sample printer holds besides: SecondSizeRecords.cpp), motor
        // and head lives.
        {"ListUpMenuSeries20", 36907, 4, 2, 1, nullptr, Cycle<10, 5>},  // origin, millimetres
        {"ListUpMenuSeries20", 32000, 1},
        {"ListUpMenuSeries20", 36000, 1, 1, 1, "\x01"},
        {"ListUpMenuSeries20", 36030, 1, 8},
        {"ListUpMenuSeries20", 36040, 1, 8},
        {"ListUpMenuSeries20", 36050, 1, 8},
        {"ListUpMenuSeries20", 36060, 1, 8},
        {"ListUpMenuSeries20", 36070, 1, 8},
        {"ListUpMenuSeries20", 36090, 1, 8},
        {"ListUpMenuSeries20", 36100, 1, 8, 1, nullptr, Cycle<10>},  // repeat interval, tenths of a second
        {"ListUpMenuSeries20", 36110, 1, 8},
        {"ListUpMenuSeries20", 36506, 1},
        {"ListUpMenuSeries20", 36507, 2, 1, 1, nullptr, Cycle<30>},  // online timer, seconds
        {"ListUpMenuSeries20", 36814, 1, 2, 1, nullptr, Cycle<1, 5>},  // joint on, its margin 5 mm
        {"ListUpMenuSeries20", 36901, 1},
        {"ListUpMenuSeries20", 36905, 1},
        {"ListUpMenuSeries20", 36200, 1},
        {"ListUpMenuSeries20", 36211, 4, 3, 1, nullptr, RollLengths},
        {"ListUpMenuSeries20", 30300, 1},
        {"ListUpMenuSeries20", 30400, 4, 1, 1, nullptr, NetworkAddress},
        {"ListUpMenuSeries20", 30402, 4, 2, 1, nullptr, MaskAndGateway},
        {"ListUpMenuSeries20", 30500, 1},
        {"ListUpMenuSeries20", 30504, 1, 2},
        {"ListUpMenuSeries20", 30507, 1, 3},
        // Paper slant on and flushing left; family 46 reads 30512 as its strikes.
        {"ListUpMenuSeries20", 30512, 1, 2, 1, nullptr, Cycle<1>},
        {"ListUpMenuSeries20", 30516, 1},
        {"ListUpMenuSeries20", 30509, 1, 1, 1, nullptr, SetNegativePressure},
        {"ListUpMenuSeries20", 401, 8, 5, 1, nullptr, SeriesInk},
        {"ListUpMenuSeries20", 10019, 4, 2, 1, nullptr, CrMotor},
        {"ListUpMenuSeries20", 10023, 4, 2, 1, nullptr, Worn<4, 4600000, 2100000000>},
        {"ListUpMenuSeries20", 10027, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuSeries20", 10029, 4, 1, 1, nullptr, CrMotor},
        {"ListUpMenuSeries20", 10504, 8, 5, 1, nullptr, Head},
        {"ListUpMenuSeries20", 11004, 8, 5, 1, nullptr, Head},
        {"ListUpMenuSeries20", 11504, 8, 5, 1, nullptr, Head},
        {"ListUpMenuSeries20", 12004, 8, 5, 1, nullptr, Head},
        {"ListUpMenuSeries20", 12504, 8, 5, 1, nullptr, Head},
        {"ListUpMenuSeries20", 13004, 8, 5, 1, nullptr, Head},

        // ListUpMenuSeries23: panel, media, command, pen and layout settings;
        // function, network and utility settings.
        {"ListUpMenuSeries23", 30500, 1, 1, 1, "\x2D"},
        {"ListUpMenuSeries23", 30101, 1, 3},
        {"ListUpMenuSeries23", 30504, 1},
        {"ListUpMenuSeries23", 30505, 4, 1, 1, nullptr, MediaWidth},
        {"ListUpMenuSeries23", 42800, 1},
        {"ListUpMenuSeries23", 42810, 4, 1, 1, nullptr, Cycle<5>},  // millimetres
        {"ListUpMenuSeries23", 42820, 1},
        {"ListUpMenuSeries23", 42840, 4, 1, 1, nullptr, Cycle<10>},  // millimetres
        {"ListUpMenuSeries23", 43000, 1, 6},
        {"ListUpMenuSeries23", 43006, 2, 1, 1, nullptr, Cycle<30>},  // seconds
        {"ListUpMenuSeries23", 43007, 1, 2},
        {"ListUpMenuSeries23", 43100, 1},
        {"ListUpMenuSeries23", 43110, 1},
        {"ListUpMenuSeries23", 43120, 1, 16},
        {"ListUpMenuSeries23", 43140, 2, 16},
        {"ListUpMenuSeries23", 43160, 2, 16},
        {"ListUpMenuSeries23", 43300, 1, 4},
        {"ListUpMenuSeries23", 43304, 2, 1, 1, nullptr, Cycle<30>},  // seconds
        {"ListUpMenuSeries23", 43400, 4, 1, 1, "\x42\xC7\xE6\x66"},
        {"ListUpMenuSeries23", 43401, 1, 2},
        {"ListUpMenuSeries23", 30522, 4, 3, 1, nullptr, NetworkAddress},
        {"ListUpMenuSeries23", 43500, 2},
        {"ListUpMenuSeries23", 43600, 1, 3},
        {"ListUpMenuSeries23", 43603, 4, 1, 1, nullptr, Cycle<50>},  // millimetres
        {"ListUpMenuSeries23", 30515, 4, 2, 1, nullptr, CleaningMinutes},
        {"ListUpMenuSeries23", 30552, 1, 2},
        {"ListUpMenuSeries23", 30517, 1, 1, 1, "\x01"},
        {"ListUpMenuSeries23", 43604, 1, 6},
        {"ListUpMenuSeries23", 30501, 1},
        {"ListUpMenuSeries23", 30502, 4},
        {"ListUpMenuSeries23", 30555, 1},
        {"ListUpMenuSeries23", 35000, 1},

        // ListUpUserTypeSeries20: sixteen user types; the media cut, the
        // ink-dry timer's code (2) and mode, the timers, settings and heaters.
        {"ListUpUserTypeSeries20", 37000, 7, 16, 1, nullptr, MediaName},
        {"ListUpUserTypeSeries20", 36811, 1},
        {"ListUpUserTypeSeries20", 36000, 1, 1, 1, "\x02"},
        {"ListUpUserTypeSeries20", 36042, 1},
        {"ListUpUserTypeSeries20", 34000, 2, 16, 1, nullptr, InkDrySeconds},
        {"ListUpUserTypeSeries20", 34050, 2, 16, 1, nullptr, InkDrySeconds},
        {"ListUpUserTypeSeries20", 32450, 4, 16},
        {"ListUpUserTypeSeries20", 32500, 1, 16},
        {"ListUpUserTypeSeries20", 32550, 1, 16},
        {"ListUpUserTypeSeries20", 32650, 1, 16, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeSeries20", 32700, 1, 16, 1, nullptr, AfterHeater},
        {"ListUpUserTypeSeries20", 32750, 1, 16},
        {"ListUpUserTypeSeries20", 32800, 1, 16, 1, nullptr, IdleHeater},
        {"ListUpUserTypeSeries20", 32825, 1, 16, 1, nullptr, IdleHeater},
        {"ListUpUserTypeSeries20", 32850, 1, 16, 1, nullptr, HeatMinutes},
        {"ListUpUserTypeSeries20", 32875, 1, 16, 1, nullptr, HeatMinutes},
        {"ListUpUserTypeSeries20", 32950, 1, 16},

        // ListUpUserTypeFamily30: head select, print mode, initial adjustment,
        // the micro adjustments of the four print-mode groups, fan, drop size, head.
        {"ListUpUserTypeFamily30", 30535, 1, 1, 1, "\x03"},
        {"ListUpUserTypeFamily30", 31700, 1, 30},
        {"ListUpUserTypeFamily30", 31500, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily30", 31550, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily30", 32000, 2, 30},
        {"ListUpUserTypeFamily30", 32050, 2, 30},
        {"ListUpUserTypeFamily30", 32100, 2, 30},
        {"ListUpUserTypeFamily30", 32150, 2, 30},
        {"ListUpUserTypeFamily30", 31350, 1, 30},
        {"ListUpUserTypeFamily30", 31750, 1, 30},
        {"ListUpUserTypeFamily30", 31800, 1, 30},

        // ListUpUserTypeFamily2: print mode and effect, initial and micro
        // adjustment, the three heaters, fan and thickness.
        {"ListUpUserTypeFamily2", 31050, 1, 30},
        {"ListUpUserTypeFamily2", 31100, 1, 30},
        {"ListUpUserTypeFamily2", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily2", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily2", 31250, 2, 30},
        {"ListUpUserTypeFamily2", 31300, 2, 30, 1, nullptr, PreHeater},
        {"ListUpUserTypeFamily2", 31350, 2, 30, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeFamily2", 31400, 2, 30, 1, nullptr, AfterHeater},
        {"ListUpUserTypeFamily2", 31450, 1, 30},
        {"ListUpUserTypeFamily2", 31500, 2, 30, 1, nullptr, Thickness},

        // ListUpUserTypeFamily6: the records of family 2.
        {"ListUpUserTypeFamily6", 31050, 1, 30},
        {"ListUpUserTypeFamily6", 31100, 1, 30},
        {"ListUpUserTypeFamily6", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily6", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily6", 31250, 2, 30},
        {"ListUpUserTypeFamily6", 31300, 2, 30, 1, nullptr, PreHeater},
        {"ListUpUserTypeFamily6", 31350, 2, 30, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeFamily6", 31400, 2, 30, 1, nullptr, AfterHeater},
        {"ListUpUserTypeFamily6", 31450, 1, 30},
        {"ListUpUserTypeFamily6", 31500, 2, 30, 1, nullptr, Thickness},

        // ListUpUserTypeFamily41: colours, print mode and effect, adjustments,
        // fan, thickness and its adjustment, media initial, width, pass wait,
        // rigid or roll, edges and the added Y layer.
        {"ListUpUserTypeFamily41", 97, 4},
        {"ListUpUserTypeFamily41", 31050, 1, 30},
        {"ListUpUserTypeFamily41", 31100, 1, 30},
        {"ListUpUserTypeFamily41", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily41", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily41", 31250, 2, 30},
        {"ListUpUserTypeFamily41", 31450, 1, 30},
        {"ListUpUserTypeFamily41", 31500, 4, 30, 1, nullptr, RigidThickness},
        {"ListUpUserTypeFamily41", 31550, 4, 30},
        {"ListUpUserTypeFamily41", 31600, 1, 30},
        {"ListUpUserTypeFamily41", 31650, 1, 30},
        {"ListUpUserTypeFamily41", 31700, 4, 30, 1, nullptr, MediaWidth},
        {"ListUpUserTypeFamily41", 31750, 1, 30, 1, nullptr, PassWait},
        {"ListUpUserTypeFamily41", 31800, 1, 30},
        {"ListUpUserTypeFamily41", 31850, 1, 30},
        {"ListUpUserTypeFamily41", 32350, 1, 30},

        // ListUpUserTypeFamily47: print mode and effect, adjustments, fan,
        // thickness, PG offset, media check, size, locations, origin, detailed
        // set, low speed, side margin, edges, height, obstacle, media end.
        {"ListUpUserTypeFamily47", 31050, 1, 30, 1, nullptr, PrintModeFrom<100>},
        {"ListUpUserTypeFamily47", 31100, 1, 30},
        {"ListUpUserTypeFamily47", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily47", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily47", 31250, 2, 30},
        {"ListUpUserTypeFamily47", 31350, 2, 30, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeFamily47", 31450, 1, 30},
        {"ListUpUserTypeFamily47", 31500, 2, 30, 1, nullptr, Thickness},
        {"ListUpUserTypeFamily47", 31550, 4, 30},
        {"ListUpUserTypeFamily47", 31650, 1, 30},
        {"ListUpUserTypeFamily47", 31700, 4, 30, 1, nullptr, WithRotary<MediaWidth, RotaryWidth>},
        {"ListUpUserTypeFamily47", 31850, 4, 30, 1, nullptr, WithRotary<SheetLength, RotaryLength>},
        {"ListUpUserTypeFamily47", 31900, 4, 30},
        {"ListUpUserTypeFamily47", 31950, 4, 30},
        {"ListUpUserTypeFamily47", 32000, 4, 30},
        {"ListUpUserTypeFamily47", 32050, 4, 30},
        {"ListUpUserTypeFamily47", 32100, 1, 30},
        {"ListUpUserTypeFamily47", 32150, 1, 30},
        {"ListUpUserTypeFamily47", 32200, 2, 30, 1, nullptr, LowSpeed},
        {"ListUpUserTypeFamily47", 32250, 4, 30, 1, nullptr, SideMargin},
        {"ListUpUserTypeFamily47", 32300, 1, 30},
        {"ListUpUserTypeFamily47", 32400, 1, 30},
        {"ListUpUserTypeFamily47", 32450, 2, 30, 1, nullptr, WithRotary<MediaHeight, RotaryHeight>},
        {"ListUpUserTypeFamily47", 32500, 1, 30},
        {"ListUpUserTypeFamily47", 32700, 1, 30},

        // ListUpUserTypeFamily47Rotary: the ten rotary user types at base + 10.
        {"ListUpUserTypeFamily47Rotary", 31010, 11, 10, 1, nullptr, RotaryName},
        {"ListUpUserTypeFamily47Rotary", 31260, 2, 10},
        {"ListUpUserTypeFamily47Rotary", 31710, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 31860, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 31910, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 31960, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 32010, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 32060, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 32110, 1, 10},
        {"ListUpUserTypeFamily47Rotary", 32160, 1, 10},
        {"ListUpUserTypeFamily47Rotary", 32210, 2, 10},
        {"ListUpUserTypeFamily47Rotary", 32310, 1, 10},
        {"ListUpUserTypeFamily47Rotary", 32460, 2, 10},
        {"ListUpUserTypeFamily47Rotary", 32610, 1, 10, 1, nullptr, Cycle<200>},  // the wide roller pitch
        {"ListUpUserTypeFamily47Rotary", 32660, 1, 10, 1, nullptr, PrintModeFrom<200>},

        // ListUpUserTypeFamily60: family 41's first records, then thickness
        // and its adjustment, media initial, width, pass wait, rigid or roll,
        // low speed, edges and the added Y layer (colours: record 10064). Model
        // codes 68 and 71 read the thickness at 2 bytes, which the sample
        // printer holds besides: SecondSizeRecords.cpp.
        {"ListUpUserTypeFamily60", 31050, 1, 30},
        {"ListUpUserTypeFamily60", 31100, 1, 30},
        {"ListUpUserTypeFamily60", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily60", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily60", 31250, 2, 30},
        {"ListUpUserTypeFamily60", 31450, 1, 30},
        {"ListUpUserTypeFamily60", 31500, 4, 30, 1, nullptr, RigidThickness},
        {"ListUpUserTypeFamily60", 31550, 4, 30},
        {"ListUpUserTypeFamily60", 31600, 1, 30},
        {"ListUpUserTypeFamily60", 31650, 1, 30},
        {"ListUpUserTypeFamily60", 31700, 4, 30, 1, nullptr, MediaWidth},
        {"ListUpUserTypeFamily60", 31750, 1, 30, 1, nullptr, PassWait},
        {"ListUpUserTypeFamily60", 31800, 1, 30},
        {"ListUpUserTypeFamily60", 32200, 2, 30, 1, nullptr, LowSpeed},
        {"ListUpUserTypeFamily60", 32300, 1, 30},
        {"ListUpUserTypeFamily60", 32350, 1, 30},
        {"ListUpUserTypeFamily60", 10064, 4},

        // ListUpUserTypeFamily64: print mode and effect, adjustments, upper and
        // lower heater, fan and thickness.
        {"ListUpUserTypeFamily64", 31050, 1, 30},
        {"ListUpUserTypeFamily64", 31100, 1, 30},
        {"ListUpUserTypeFamily64", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily64", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily64", 31250, 2, 30},
        {"ListUpUserTypeFamily64", 31300, 2, 30, 1, nullptr, PreHeater},
        {"ListUpUserTypeFamily64", 31350, 2, 30, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeFamily64", 31450, 1, 30},
        {"ListUpUserTypeFamily64", 31500, 2, 30, 1, nullptr, Thickness},

        // ListUpUserTypeFamily13: print mode and effect, adjustments, fan,
        // PG offset, size, origin, detailed set, low speed, edges, height,
        // obstacle detection and check mode.
        {"ListUpUserTypeFamily13", 31050, 1, 30, 1, nullptr, PrintModeFrom<100>},
        {"ListUpUserTypeFamily13", 31100, 1, 30},
        {"ListUpUserTypeFamily13", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily13", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily13", 31250, 2, 30},
        {"ListUpUserTypeFamily13", 31450, 1, 30},
        {"ListUpUserTypeFamily13", 31550, 4, 30},
        {"ListUpUserTypeFamily13", 31700, 4, 30, 1, nullptr, WithRotary<MediaWidth, RotaryWidth>},
        {"ListUpUserTypeFamily13", 31850, 4, 30, 1, nullptr, WithRotary<SheetLength, RotaryLength>},
        {"ListUpUserTypeFamily13", 32000, 4, 30},
        {"ListUpUserTypeFamily13", 32050, 4, 30},
        {"ListUpUserTypeFamily13", 32150, 1, 30},
        {"ListUpUserTypeFamily13", 32200, 2, 30, 1, nullptr, LowSpeed},
        {"ListUpUserTypeFamily13", 32300, 1, 30},
        {"ListUpUserTypeFamily13", 32400, 1, 30},
        {"ListUpUserTypeFamily13", 32450, 2, 30, 1, nullptr, WithRotary<MediaHeight, RotaryHeight>},
        {"ListUpUserTypeFamily13", 32500, 1, 30},
        {"ListUpUserTypeFamily13", 32700, 1, 30},

        // ListUpUserTypeFamily13Rotary: the ten rotary user types at base + 10.
        {"ListUpUserTypeFamily13Rotary", 31010, 11, 10, 1, nullptr, RotaryName},
        {"ListUpUserTypeFamily13Rotary", 31260, 2, 10},
        {"ListUpUserTypeFamily13Rotary", 31710, 4, 10},
        {"ListUpUserTypeFamily13Rotary", 31860, 4, 10},
        {"ListUpUserTypeFamily13Rotary", 32010, 4, 10},
        {"ListUpUserTypeFamily13Rotary", 32060, 4, 10},
        {"ListUpUserTypeFamily13Rotary", 32160, 1, 10},
        {"ListUpUserTypeFamily13Rotary", 32210, 2, 10},
        {"ListUpUserTypeFamily13Rotary", 32310, 1, 10},
        {"ListUpUserTypeFamily13Rotary", 32460, 2, 10},
        {"ListUpUserTypeFamily13Rotary", 32610, 1, 10, 1, nullptr, Cycle<200>},  // the wide roller pitch
        {"ListUpUserTypeFamily13Rotary", 32660, 1, 10, 1, nullptr, PrintModeFrom<200>},

        // ListUpUserTypeFamily15: print mode and effect, PG offset, size,
        // origin, detailed set, low speed, height, obstacle detection and the
        // height's confirmation.
        {"ListUpUserTypeFamily15", 31050, 1, 30, 1, nullptr, PrintModeFrom<16>},
        {"ListUpUserTypeFamily15", 31100, 1, 30},
        {"ListUpUserTypeFamily15", 31550, 4, 30},
        {"ListUpUserTypeFamily15", 31700, 4, 30, 1, nullptr, MediaWidth},
        {"ListUpUserTypeFamily15", 31850, 4, 30, 1, nullptr, SheetLength},
        {"ListUpUserTypeFamily15", 32000, 4, 30},
        {"ListUpUserTypeFamily15", 32050, 4, 30},
        {"ListUpUserTypeFamily15", 32150, 1, 30},
        {"ListUpUserTypeFamily15", 32200, 2, 30, 1, nullptr, LowSpeed},
        {"ListUpUserTypeFamily15", 32400, 1, 30},
        {"ListUpUserTypeFamily15", 32450, 2, 30, 1, nullptr, MediaHeight},
        {"ListUpUserTypeFamily15", 32500, 1, 30},
        {"ListUpUserTypeFamily15", 32900, 1, 30},

        // ListUpUserTypeFamily16: print mode and effect, adjustments, fan, thickness.
        {"ListUpUserTypeFamily16", 31050, 1, 30, 1, nullptr, PrintModeFrom<16>},
        {"ListUpUserTypeFamily16", 31100, 1, 30},
        {"ListUpUserTypeFamily16", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily16", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily16", 31250, 2, 30},
        {"ListUpUserTypeFamily16", 31450, 1, 30},
        {"ListUpUserTypeFamily16", 31500, 2, 30, 1, nullptr, Thickness},

        // ListUpUserTypeFamily1: print mode and effect, adjustments, the three
        // heaters, fan and thickness (the serial is the frame's).
        {"ListUpUserTypeFamily1", 31050, 1, 30},
        {"ListUpUserTypeFamily1", 31100, 1, 30},
        {"ListUpUserTypeFamily1", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily1", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily1", 31250, 2, 30},
        {"ListUpUserTypeFamily1", 31300, 2, 30, 1, nullptr, PreHeater},
        {"ListUpUserTypeFamily1", 31350, 2, 30, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeFamily1", 31400, 2, 30, 1, nullptr, AfterHeater},
        {"ListUpUserTypeFamily1", 31450, 1, 30},
        {"ListUpUserTypeFamily1", 31500, 2, 30, 1, nullptr, Thickness},

        // ListUpUserTypeFamily9: print mode and effect, adjustments, heater, fan,
        // thickness, media check, width, origin, side margin, cut position and cutter.
        {"ListUpUserTypeFamily9", 31050, 1, 30, 1, nullptr, PrintModeFrom<16>},
        {"ListUpUserTypeFamily9", 31100, 1, 30},
        {"ListUpUserTypeFamily9", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily9", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily9", 31250, 2, 30},
        {"ListUpUserTypeFamily9", 31350, 2, 30, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeFamily9", 31450, 1, 30},
        {"ListUpUserTypeFamily9", 31500, 2, 30, 1, nullptr, Thickness},
        {"ListUpUserTypeFamily9", 31650, 1, 30},
        {"ListUpUserTypeFamily9", 31700, 4, 30, 1, nullptr, MediaWidth},
        {"ListUpUserTypeFamily9", 32000, 4, 30},
        {"ListUpUserTypeFamily9", 32050, 4, 30},
        {"ListUpUserTypeFamily9", 32100, 1, 30},
        {"ListUpUserTypeFamily9", 32250, 4, 30, 1, nullptr, SideMargin},
        {"ListUpUserTypeFamily9", 32450, 2, 30},
        {"ListUpUserTypeFamily9", 32500, 2, 30},
        {"ListUpUserTypeFamily9", 32550, 2, 30, 1, nullptr, Cycle<80, 120, 100>},  // cut force, gf
        {"ListUpUserTypeFamily9", 32600, 1, 30, 1, nullptr, Cycle<50, 30>},  // cut speed, mm/s
        {"ListUpUserTypeFamily9", 32650, 1, 30, 1, nullptr, Cycle<25>},  // cut offset, hundredths of a millimetre
        {"ListUpUserTypeFamily9", 32700, 1, 30, 1, nullptr, Cycle<0, 35>},  // cool-down wait off or on

        // ListUpUserTypeFamily4: adjustments, the three heaters, fan, print mode,
        // effect and thickness.
        {"ListUpUserTypeFamily4", 31050, 1, 30, 1, nullptr, PrintModeFrom<16>},
        {"ListUpUserTypeFamily4", 31100, 1, 30, 1, nullptr, Cycle<0, 13>},  // the effects with a name
        {"ListUpUserTypeFamily4", 31150, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeFamily4", 31200, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeFamily4", 31250, 2, 30},
        {"ListUpUserTypeFamily4", 31300, 2, 30, 1, nullptr, PreHeater},
        {"ListUpUserTypeFamily4", 31350, 2, 30, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeFamily4", 31400, 2, 30, 1, nullptr, AfterHeater},
        {"ListUpUserTypeFamily4", 31450, 1, 30},
        {"ListUpUserTypeFamily4", 31500, 2, 30, 1, nullptr, Thickness},

        // ListUpUserTypeSeries23: the offsets' records, then the ten media types
        // at every offset the records can take: condition, resolution, direction,
        // effect, ink capacity, stiffness, dry time, roll cut, cut method and
        // the paper-feed adjustments.
        {"ListUpUserTypeSeries23", 30101, 1, 1},
        {"ListUpUserTypeSeries23", 30102, 1, 1},
        {"ListUpUserTypeSeries23", 40200, 1, 100},
        {"ListUpUserTypeSeries23", 40400, 1, 100},
        {"ListUpUserTypeSeries23", 40600, 1, 100},
        {"ListUpUserTypeSeries23", 31100, 1, 10},
        {"ListUpUserTypeSeries23", 41400, 9, 230, 1, nullptr, Each<1, 0, 100, 90, 90, 100>},  // K, C, M, Y in percent
        {"ListUpUserTypeSeries23", 31450, 1, 10, 1, nullptr, Stiffness23},
        {"ListUpUserTypeSeries23", 41800, 2, 230, 1, nullptr, InkDrySeconds},
        {"ListUpUserTypeSeries23", 40000, 1, 10},
        {"ListUpUserTypeSeries23", 40020, 1, 10},
        {"ListUpUserTypeSeries23", 31150, 2, 10, 1, nullptr, PatternLength},
        {"ListUpUserTypeSeries23", 31200, 2, 10, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeSeries23", 42200, 2, 10},

        // ListUpUserTypeDefault: name, print mode, adjustments, the micro
        // adjustments of the print-mode groups, heaters, stand-by heat, air knife,
        // fan and the thickness with its adjustment (31000 to 31100 are the
        // frame's names here; model code 24 reads the adjustment at 1 byte, which
        // the sample printer holds besides: SecondSizeRecords.cpp).
        {"ListUpUserTypeDefault", 31950, 11, 30, 1, nullptr, MediaName},
        {"ListUpUserTypeDefault", 31700, 1, 30},
        {"ListUpUserTypeDefault", 31500, 2, 30, 1, nullptr, PatternLength},
        {"ListUpUserTypeDefault", 31550, 2, 30, 1, nullptr, MeasuredLength},
        {"ListUpUserTypeDefault", 31600, 2, 30, 1, nullptr, AirKnifeOrMicroAdjust},
        {"ListUpUserTypeDefault", 32000, 2, 30},
        {"ListUpUserTypeDefault", 32050, 2, 30},
        {"ListUpUserTypeDefault", 32100, 2, 30},
        {"ListUpUserTypeDefault", 32150, 2, 30},
        {"ListUpUserTypeDefault", 31000, 2, 30, 1, nullptr, PreHeater},
        {"ListUpUserTypeDefault", 31050, 2, 30, 1, nullptr, PlatenHeater},
        {"ListUpUserTypeDefault", 31100, 2, 30, 1, nullptr, AfterHeater},
        {"ListUpUserTypeDefault", 31300, 2, 30, 1, nullptr, HeatMinutes},
        {"ListUpUserTypeDefault", 31350, 1, 30},
        {"ListUpUserTypeDefault", 32250, 4, 30},
        {"ListUpUserTypeDefault", 32300, 4, 30, 1, nullptr, RigidThickness},
    };
    return table;
}
