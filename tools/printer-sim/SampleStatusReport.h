// The status report "Sys.rpt" of the sample printer and of the screenshots'
// live monitors: steady readings that move a little with the step (head,
// heater, air-knife and UV LED temperatures, ink units, smart chips in every
// slot, the third one short of ink).
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> SampleStatusReport(int step);
