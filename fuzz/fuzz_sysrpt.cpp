// Status reports of any length and content: decoded or refused, never a crash.
// Inputs whose first byte is odd are padded to a full report so that every
// field is decoded. A refused report leaves the record as it was; a decoded
// one gives the same record twice and never touches the reserved bytes.
#include "monitor/SysRptDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool ReservedUntouched(const sysrpt_binary_data& record, uint8_t marker)
{
    auto all = [marker](const auto& bytes) {
        return std::all_of(bytes.begin(), bytes.end(), [marker](uint8_t b) { return b == marker; });
    };
    return all(record.reserved_805) && all(record.reserved_838) && all(record.reserved_9c4) &&
           all(record.reserved_c08) && all(record.reserved_31a8) && all(record.reserved_32d4) &&
           all(record.reserved_3340) && all(record.reserved_33c4) && all(record.reserved_34a8) &&
           all(record.reserved_3508) &&
           std::all_of(record.chip_dates.begin(), record.chip_dates.end(),
                       [&all](const chip_date_record& d) { return all(d.reserved_28); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> report(data, data + size);
    if (size > 0 && (data[0] & 1))
        report.resize(std::max(report.size(), SYSRPT_SIZE), 0xFF);

    constexpr uint8_t marker = 0x5A;
    static sysrpt_binary_data record;
    std::memset(static_cast<void*>(&record), marker, sizeof record);
    const sysrpt_binary_data before = record;
    const int32_t result = DecodeSysRpt(record, report);
    if (report.size() < SYSRPT_DECODED_SIZE) {
        if (result != 1 || !(record == before))
            std::abort();
        return 0;
    }
    if (result != 0 || !ReservedUntouched(record, marker))
        std::abort();
    const sysrpt_binary_data first = record;
    if (DecodeSysRpt(record, report) != 0 || !(record == first))
        std::abort();
    return 0;
}
