#include "wizard/SerialEntryRules.h"

#include "models/MachineTypeRecord.h"
#include "param/BackupParamControl.h"
#include "param/ZufParamData.h"

#include <algorithm>

char WizardDestinationLetter(uint8_t code)
{
    static const char letters[] = {0, 'S', 'U', 'K', 0, 'M', 'C', 'D'};
    return code < sizeof letters ? letters[code] : 0;
}

char EntryDestinationLetter(uint8_t code)
{
    static const char letters[] = {0, 0, 'U', 'K', 'J', 'M', 'C', 'D'};
    return code < sizeof letters ? letters[code] : 0;
}

namespace {

const TMachineTypeRow* FourLetterRow()
{
    for (const TMachineTypeRow& row : MachineTypeTable())
        if (std::string(row.serialTag).size() == 4)
            return &row;
    return nullptr;
}

}  // namespace

const std::string& FourLetterSerialTag()
{
    static const std::string tag = FourLetterRow() ? FourLetterRow()->serialTag : "";
    return tag;
}

bool IsFourLetterTagBoard(uint32_t moduleId)
{
    const TMachineTypeRow* row = FourLetterRow();
    return row && (moduleId & kModuleIdMask) == (row->mainModuleId & kModuleIdMask);
}

std::vector<std::string> EntryHeaderList(uint32_t moduleId)
{
    std::vector<std::string> tags;
    if (IsFourLetterTagBoard(moduleId)) {
        tags.push_back(FourLetterSerialTag().substr(0, 3));
        return tags;
    }
    TMachineTypeRecord().ListSerialTagsByModuleId(moduleId, tags);
    return tags;
}

bool StoreSerialRecord(TZUFParamData& set, uint16_t recordId, uint32_t recordSize, const std::string& serial)
{
    auto it = std::find_if(set.Records.begin(), set.Records.end(),
                           [recordId](const TParamRecord& r) { return r.ID == recordId; });
    const size_t size = it != set.Records.end() ? it->Data.size() : recordSize;
    if (serial.size() > size)
        return false;
    std::vector<uint8_t> data(serial.begin(), serial.end());
    data.resize(size, 0);
    if (it != set.Records.end())
        it->Data = std::move(data);
    else
        set.Records.push_back({recordId, std::move(data)});
    TBackupParamControl().SetModelCodeRecord(&set, serial);
    return true;
}
