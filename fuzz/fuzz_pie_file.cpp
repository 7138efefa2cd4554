// Scrambled report files of any bytes: read (1) or refused (-1), never a
// crash, and nothing written to disk.
#include "report/TolvLinkage.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TTolvLinkage report;
    picsv_data_struct read;
    const int result = report.ReadPieFile(read, std::vector<uint8_t>(data, data + size));
    if (result != 1 && result != -1)
        std::abort();
    return 0;
}
