// The status report "Sys.rpt" of a working printer at rest between two reads,
// the ground of the sample printer's report (SamplePrinterReport.h) and of the
// screenshots' live monitors: heads, heaters and sub-tank at their set
// temperatures (the heads at the voltages and temperatures given, each within
// a degree of its set point, the heaters at the set points given, with their
// A/D values, a heater that is off at the room's temperature), the heaters warmed up and
// printing, air knives, UV LED, the ink units with every cartridge in, and a
// read smart chip in every slot (K, C, M, Y, Lc, Lm, O, G, W, Lk, V, MT in
// slot order), the third one near its end, every chip made on the day of its
// history (SampleHistory.h) before the printer's date today and used by two
// years after. StatusReportMotion.h moves it from read to read.
#pragma once

#include "SampleDay.h"
#include "SampleHeaterSettings.h"

#include <array>
#include <cstdint>
#include <vector>

// The A/D value of a thermistor at a temperature (heads, heaters, sub-tank):
// it falls as the temperature rises.
constexpr int kThermistorAdPerDegree = -30;
constexpr uint16_t ThermistorAd(int celsius)
{
    return static_cast<uint16_t>(3600 + kThermistorAdPerDegree * celsius);
}
// The air knives' sensors rise with the temperature.
constexpr int kAirKnifeAdPerDegree = 8;
constexpr uint32_t AirKnifeAd(int celsius)
{
    return static_cast<uint32_t>(400 + kAirKnifeAdPerDegree * celsius);
}
// The ink credit of a cartridge: one for every 2.5 microlitres left in it.
constexpr uint32_t kNanolitresPerCredit = 2500;
// The smart chip of slot k (from 1): serial number kSampleChipSerialBase + k,
// ink of the kind kSampleChipInkKind (ZORE), of kSampleChipCapacity nanolitres.
constexpr uint32_t kSampleChipSerialBase = 100200;
constexpr uint8_t kSampleChipInkKind = 24;
constexpr uint32_t kSampleChipCapacity = 220000000;
// The set point of the ink's negative pressure, in tenths of a kilopascal.
constexpr int8_t kSampleSetNegativePressure = -25;

// The set points of the print heads, in head order, and of the sub-tank
// heater: each head's voltage (volts) and temperature (degrees Celsius).
struct TSampleHeads {
    std::array<uint8_t, 16> Volts{};
    std::array<uint8_t, 16> Celsius{};
    uint8_t SubTankCelsius = 0;
};

// Every head at 24 V and 35 C, the sub-tank at 32 C.
constexpr TSampleHeads SampleHeadsAtRest()
{
    TSampleHeads heads;
    heads.Volts.fill(24);
    heads.Celsius.fill(35);
    heads.SubTankCelsius = 32;
    return heads;
}

std::vector<uint8_t> SampleStatusReport(const TSampleHeaterZones& heaters = kSampleFirstUserTypeHeaters,
                                        const TSampleHeads& heads = SampleHeadsAtRest(),
                                        const TCivilDate& today = kFixedSampleDay);
