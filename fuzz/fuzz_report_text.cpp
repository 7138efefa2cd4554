// Printer-information reports of any text: read, or refused with one of the
// reader's codes, never a crash and never a read outside the text.
#include "report/TolvLinkage.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TTolvLinkage report;
    picsv_data_struct read;
    const int result = report.ReadReportText(std::string(reinterpret_cast<const char*>(data), size), read);
    if (result != 1 && result != -2 && result != -3)
        std::abort();
    return 0;
}
