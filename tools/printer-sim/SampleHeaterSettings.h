// The set points of the media heaters in the status report of the sample
// printer (SamplePrinter.h), as a printer of the model is set up: the
// printing temperature, the stand-by temperature and the stand-by time-out of
// each heater zone come from the setup records its own setup listing shows
// (the current user type's heaters and stand-by heat, the menu's stand-by
// heating time, the idle heat and time-outs of the PROM printers), read from
// the sample's records.
//
// A zone for which the model's records hold no heater is off (0 C), unless
// the model's setup holds no heater temperature at all: then its heaters are
// set as the sample's first user type is (pre 35, platen 40, after 50 C).
// A heater without a stand-by temperature of its own stands by at 30 C (or
// at its printing temperature when that is lower), and one without a time-out
// record waits 30 min.
#pragma once

#include "listup/RecordView.h"

#include <array>
#include <cstdint>

struct TSampleHeaterZone {
    uint16_t Print = 0;    // degrees Celsius, 0 off
    uint16_t Standby = 0;
    uint16_t Timeout = 0;  // minutes
};

// Zones in the report's order: pre, platen, the third zone (always off), after.
using TSampleHeaterZones = std::array<TSampleHeaterZone, 4>;

TSampleHeaterZones SampleHeaterSettings(int modelCode, const TRecordView& records);
