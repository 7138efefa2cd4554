// A status report as a working printer sends it read after read: the report
// of the first read moved by the number of reads since (step), the same bytes
// for the same step, so that tests can hold what each read brings.
// - Temperatures drift by up to two degrees about their first reading, in a
//   wave of twelve reads, half of them rising while the others fall, and their
//   A/D values move with them: heads, head units, sub-tanks, the heaters that
//   are on (an off heater stays at its ambient reading), air knives, UV LED;
//   the negative pressure drifts by a tenth of a kilopascal.
// - Every read smart chip consumes ink, 40 to 100 microlitres a read by its
//   slot: its consumption rises and its ink credit falls; a chip that runs
//   out is taken for a new cartridge (its consumption starts again, its
//   insertion counter counts it), and the slot's near-end flag tells whether
//   less than a tenth of the ink is left. The 64-bit amounts rise alike.
// Fields without a value (all bytes 0xFF) and everything else stay as they
// are; a report that is not a full status report is served unchanged.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> MovedStatusReport(const std::vector<uint8_t>& report, int step);
