#include "SampleHeaterSettings.h"

#include "listup/setup/SetupBuilderTable.h"

#include <algorithm>
#include <optional>

namespace {

constexpr size_t kZones = 4;
constexpr uint16_t kStandbyCelsius = 30;
constexpr uint16_t kStandbyMinutes = 30;
constexpr TSampleHeaterZones kFirstUserType = {{{35, 30, 30}, {40, 30, 30}, {0, 0, 0}, {50, 30, 30}}};

// The records of one zone: IDs of the first user type (0: none), read at the
// current user type's place.
struct THeaterZoneRecords {
    uint16_t Print = 0;
    uint16_t Standby = 0;
    uint16_t Timeout = 0;
};

// The heater records of the models whose user types the builder of one model code lists.
struct THeaterRecords {
    int FamilyCode;
    uint16_t CurrentUserType;  // the record of the current user type's index (1 byte)
    int Size;                  // bytes of each user type's record
    bool Signed;               // 1-byte records hold signed numbers
    uint16_t MenuTimeout;      // the stand-by heating time of the menu (2 bytes), 0 for none
    std::array<THeaterZoneRecords, kZones> Zones;
};

// The series-20 printers have no pre-heater, the others name their third heater
// "Dryer" or "After", the family of code 64 its two "Upper" and "Lower", and
// the families of codes 9 and 47 keep one heater.
const THeaterRecords kHeaterRecords[] = {
    {0, 30500, 2, false, 0, {{{31000, 0, 31300}, {31050, 0, 31300}, {}, {31100, 0, 31300}}}},
    {1, 30500, 2, false, 30510, {{{31300}, {31350}, {}, {31400}}}},
    {2, 30500, 2, false, 30510, {{{31300}, {31350}, {}, {31400}}}},
    {4, 30500, 2, false, 30510, {{{31300}, {31350}, {}, {31400}}}},
    {6, 30500, 2, false, 30510, {{{31300}, {31350}, {}, {31400}}}},
    {64, 30500, 2, false, 30510, {{{31300}, {31350}, {}, {}}}},
    {9, 30500, 2, false, 30510, {{{}, {31350}, {}, {}}}},
    {47, 30500, 2, false, 30510, {{{}, {31350}, {}, {}}}},
    {41, 30500, 2, false, 30510, {}},
    {90, 32000, 1, true, 0, {{{}, {32650, 32825, 32875}, {}, {32700, 32800, 32850}}}},
};

const THeaterRecords* HeaterRecordsOf(int modelCode)
{
    const TUserTypeBuilder builder = UserTypeRowOf(modelCode, false).Builder;
    const auto row = std::find_if(std::begin(kHeaterRecords), std::end(kHeaterRecords), [builder](const THeaterRecords& r) {
        return UserTypeRowOf(r.FamilyCode, false).Builder == builder;
    });
    return row != std::end(kHeaterRecords) ? &*row : nullptr;
}

std::optional<uint16_t> ReadValue(const TRecordView& records, int id, int size, bool isSigned)
{
    TBytes bytes;
    if (id <= 0 || !records.FetchParam(id, size, bytes))
        return std::nullopt;
    int64_t value = 0;
    for (uint8_t b : bytes)
        value = (value << 8) | b;
    if (isSigned && size == 1)
        value = static_cast<int8_t>(value);  // a negative setting reads as off
    return static_cast<uint16_t>(std::max<int64_t>(value, 0));
}

}  // namespace

TSampleHeaterZones SampleHeaterSettings(int modelCode, const TRecordView& records)
{
    const THeaterRecords* table = HeaterRecordsOf(modelCode);
    if (!table)
        return kFirstUserType;
    const int userType = ReadValue(records, table->CurrentUserType, 1, false).value_or(0);
    const auto at = [&](uint16_t base) {
        return ReadValue(records, base == 0 ? 0 : base + userType, table->Size, table->Signed);
    };
    const auto menuTimeout = ReadValue(records, table->MenuTimeout, 2, false);

    TSampleHeaterZones zones{};
    bool anyHeater = false;
    for (size_t z = 0; z < kZones; ++z) {
        const THeaterZoneRecords& r = table->Zones[z];
        const auto print = at(r.Print);
        if (!print)
            continue;
        anyHeater = true;
        TSampleHeaterZone& zone = zones[z];
        zone.Print = *print;
        zone.Standby = at(r.Standby).value_or(std::min(*print, kStandbyCelsius));
        zone.Timeout = (r.Timeout ? at(r.Timeout) : menuTimeout).value_or(kStandbyMinutes);
    }
    if (anyHeater)
        return zones;
    TSampleHeaterZones first = kFirstUserType;
    for (TSampleHeaterZone& zone : first)
        if (zone.Print != 0 && menuTimeout)
            zone.Timeout = *menuTimeout;
    return first;
}
