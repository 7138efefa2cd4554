#include "SampleErrorLog.h"

#include "ErrorLogBuilder.h"

#include "listup/errorlog/ErrorNameTables.h"

#include <algorithm>

namespace {

// The size of the printer's error history, as the erase leaves it.
constexpr size_t kHistorySize = 1024;

// Errors every table names (motors, sensors, the controller), over a year of use.
const TErrorLogEntry kEntries[] = {
    {65, 0x0002, PackLogDate(25, 2, 11, 9, 42)},  {130, 0x0000, PackLogDate(25, 4, 3, 14, 18)},
    {72, 0x0011, PackLogDate(25, 5, 27, 11, 5)},  {196, 0x0000, PackLogDate(25, 7, 15, 16, 51)},
    {66, 0x0001, PackLogDate(25, 9, 8, 8, 37)},   {16, 0x0000, PackLogDate(25, 10, 21, 13, 24)},
    {131, 0x0003, PackLogDate(25, 11, 30, 10, 9)}, {97, 0x0000, PackLogDate(26, 1, 12, 15, 46)},
};

}  // namespace

std::vector<uint8_t> SampleErrorLog(const std::string& model)
{
    // A model without a table names every error "unknown", as the tool does
    // for any printer of it; the others log only codes their table names.
    const TErrorNameTable* table = ErrorNameTableOf(model);
    std::vector<TErrorLogEntry> entries;
    for (const TErrorLogEntry& e : kEntries)
        if (!table || std::any_of(table->Rows.begin(), table->Rows.end(),
                                  [&e](const TErrorNameRow& row) { return row.Code == e.Code; }))
            entries.push_back(e);
    std::vector<uint8_t> image = ErrorLogV2(entries, false);
    image.resize(kHistorySize, 0xFF);
    return image;
}
