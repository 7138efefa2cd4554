// Remote-diagnosis packages of any bytes: split, header and whole read give
// one of their result codes, never a crash and never a read outside the
// bytes. Inputs whose first byte is odd get a right length and byte sum
// first, so that the cutting is reached.
#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::vector<uint8_t> bytes(data + 1, data + size);
    if ((data[0] & 1) != 0 && bytes.size() >= kRdiHeaderSize) {
        for (size_t i = 0; i < 4; ++i)
            bytes[kRdiLengthOffset + i] = static_cast<uint8_t>(bytes.size() >> (8 * i));
        bytes[kRdiSumOffset] = RdiByteSum(bytes);
    }
    TTolvLinkage report;
    std::vector<uint8_t> header, part, panel, event, monitoring;
    const int split = report.SplitRdiPackage(header, part, panel, event, monitoring, bytes);
    if (split != 1 && split != -1 && split != -3)
        std::abort();
    rdihd_data_struct hd;
    const int head = report.ReadPartHeader(hd, bytes);
    if (head != 1 && head != -1)
        std::abort();
    picsv_data_struct read;
    const int whole = report.ReadRdiFile(hd, read, bytes);
    if (whole < -3 || whole > 1 || whole == 0)
        std::abort();
    return 0;
}
