// The records the adjustment builders read, for the benchmark's image and the
// fuzz seeds (../BenchImage.h).
#pragma once

#include "../BenchImage.h"

#include <vector>

const std::vector<TBenchRecord>& AdjustBenchRecords();
