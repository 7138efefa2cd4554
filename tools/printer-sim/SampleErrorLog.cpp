#include "SampleErrorLog.h"

#include "ErrorLogBuilder.h"
#include "SampleHistory.h"

#include "listup/errorlog/ErrorNameTables.h"

#include <algorithm>

namespace {

// The size of the printer's error history, as the erase leaves it.
constexpr size_t kHistorySize = 1024;

// Errors every table names (motors, sensors, the controller) and their
// additional information, over the last year of use (SampleHistory::kErrors).
constexpr uint16_t kErrors[][2] = {{65, 0x0002}, {130, 0x0000}, {72, 0x0011}, {196, 0x0000},
                                   {66, 0x0001}, {16, 0x0000},  {131, 0x0003}, {97, 0x0000}};
static_assert(std::size(kErrors) == SampleHistory::kErrors.size());

}  // namespace

std::vector<uint8_t> SampleErrorLog(const std::string& model, const TCivilDate& today)
{
    // A model without a table names every error "unknown", as the tool does
    // for any printer of it; the others log only codes their table names.
    const TErrorNameTable* table = ErrorNameTableOf(model);
    std::vector<TErrorLogEntry> entries;
    for (size_t k = 0; k < std::size(kErrors); ++k) {
        const TErrorLogEntry e{kErrors[k][0], kErrors[k][1], PackLogDate(today, SampleHistory::kErrors[k])};
        if (!table || std::any_of(table->Rows.begin(), table->Rows.end(),
                                  [&e](const TErrorNameRow& row) { return row.Code == e.Code; }))
            entries.push_back(e);
    }
    std::vector<uint8_t> image = ErrorLogV2(entries, false);
    image.resize(kHistorySize, 0xFF);
    return image;
}
