// The set points of the media heaters in the status report of the sample
// printer (SamplePrinter.h), as a printer of the model is set up: the
// printing temperature, the stand-by temperature and the stand-by time-out of
// each heater zone come from the records that the model's user-type lines
// name (UserTypeTables.h), read at the current user type's place in the
// sample's records, each line setting the zone its table gives it
// (TUserTypeLine::Zone):
// - a heater line (V::Heater, V::SignedHeater) of a zone (pre, platen,
//   after; not the air knife) holds its printing temperature, a second heater
//   line of the zone its stand-by temperature;
// - any other line of a zone holds that zone's stand-by time-out, a line of
//   every zone (the user type's stand-by heat time) every zone's;
// - a zone without one waits the menu setup's stand-by heating time, where
//   the model's records hold it.
//
// A zone for which the model's records hold no heater is off (0 C), unless
// the model's setup holds no heater temperature at all: then its heaters are
// set as the sample's first user type is (kSampleFirstUserTypeHeaters). A
// heater without a stand-by temperature of its own stands by at 30 C (or at
// its printing temperature when that is lower), and one without a time-out
// waits 30 min.
#pragma once

#include "listup/RecordView.h"
#include "listup/setup/UserTypeLineWriter.h"

#include <array>
#include <cstdint>
#include <vector>

struct TSampleHeaterZone {
    uint16_t Print = 0;    // degrees Celsius, 0 off
    uint16_t Standby = 0;
    uint16_t Timeout = 0;  // minutes
};

// Zones in the report's order: pre, platen, the third zone (always off), after.
using TSampleHeaterZones = std::array<TSampleHeaterZone, 4>;

// The heaters of the sample's first user type: pre 35, platen 40, after 50 C,
// each standing by at 30 C after 30 min.
inline constexpr TSampleHeaterZones kSampleFirstUserTypeHeaters = {
    {{35, 30, 30}, {40, 30, 30}, {0, 0, 0}, {50, 30, 30}}};

TSampleHeaterZones SampleHeaterSettings(int modelCode, const TRecordView& records);

// The lines of the model's user-type tables whose records set the report's
// heaters: those of a zone (pre, platen, after) or of every zone, in the
// tables' order and whatever gates the builder opens for the model. A line
// the builder leaves out finds no record in the sample, whose records are
// those its listings read.
std::vector<const TUserTypeLine*> SampleHeaterLines(int modelCode);
