// The speed-ripple block "speed.rpl" of the sample printer (SamplePrinter.h):
// the printer's firmware version, model and serial number, the servo gains of
// both print priorities and turning directions, and the last measurement, in
// which the carriage ran at its set speed with a ripple of a few per mille,
// forward in the first result and back in the second, on a day before the
// printer's date today (SampleHistory.h).
#pragma once

#include "functions/CivilDate.h"

#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> SampleSpeedRipple(const std::string& model, const std::string& serial,
                                       const std::string& firmware, const TCivilDate& today);
