// The status report "Sys.rpt" of a working printer at rest between two reads,
// the ground of the sample printer's report (SamplePrinterReport.h) and of the
// screenshots' live monitors: heads, heaters and sub-tank at their set
// temperatures (the heaters at the set points given, with their A/D values, a
// heater that is off at the room's temperature), the heaters warmed up and
// printing, air knives, UV LED, the ink units with every cartridge in, and a
// read smart chip in every slot (K, C, M, Y, Lc, Lm, O, G, W, Lk, V, MT in
// slot order), the third one near its end. StatusReportMotion.h moves it from
// read to read.
#pragma once

#include "SampleHeaterSettings.h"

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

std::vector<uint8_t> SampleStatusReport(const TSampleHeaterZones& heaters = kSampleFirstUserTypeHeaters);
