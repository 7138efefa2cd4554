// The discharge waveforms of the sample printer (SamplePrinter.h): the
// printer files "WaveInfo.HHNNWW" that the waveform editor fetches, one for
// each head the editor lists (at most four) of the printer's heads, each of
// its two nozzle rows and each of the seven wave types. Each is a drive
// pulse from the bias voltage up to the wave type's level and back, with the
// latch, charge and channel flags of its phases.
#pragma once

#include "SamplePrinter.h"

#include <vector>

std::vector<TSampleFile> SampleWaveforms(int headCount);
