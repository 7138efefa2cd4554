#include "SampleHeaterSettings.h"

#include "listup/setup/MenuSetupSeries20.h"
#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupItemTable.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using V = TUserTypeValue;

constexpr uint16_t kStandbyCelsius = 30;
constexpr uint16_t kStandbyMinutes = 30;
// The menu setup's "Standby Heating" in minutes, on the models whose menu has one.
constexpr int kStandbyHeatingRecord = 30510;
constexpr int kStandbyHeatingSize = 2;

// A record of a user-type line: user type i's is Base + i.
struct TSetting {
    int Base = 0;  // 0: none
    int Size = 0;
    bool Signed = false;
};

struct TZoneSettings {
    TSetting Print, Standby, Timeout;
};

// The report's zone of a line's heater (pre, platen, after), -1 for none.
int ReportZoneOf(THeaterZone zone)
{
    switch (zone) {
    case THeaterZone::Pre:
        return 0;
    case THeaterZone::Platen:
        return 1;
    case THeaterZone::After:
        return 3;
    case THeaterZone::None:
    case THeaterZone::AirKnife:
    case THeaterZone::Every:
        break;
    }
    return -1;
}

// The heater records that the model's user-type lines name, by zone.
std::array<TZoneSettings, 4> HeaterRecordsOf(int modelCode)
{
    std::array<TZoneSettings, 4> zones{};
    std::optional<TSetting> everyZone;
    for (const TUserTypeLine* line : SampleHeaterLines(modelCode)) {
        const TSetting setting{line->Base, line->Size, line->Value == V::SignedHeater || line->Value == V::Minutes};
        const int zone = ReportZoneOf(line->Zone);
        if (line->Zone == THeaterZone::Every)
            everyZone = setting;
        if (zone < 0)
            continue;
        TZoneSettings& z = zones[static_cast<size_t>(zone)];
        if (line->Value == V::Heater || line->Value == V::SignedHeater)
            (z.Print.Base == 0 ? z.Print : z.Standby) = setting;
        else
            z.Timeout = setting;
    }
    for (TZoneSettings& z : zones)
        if (z.Timeout.Base == 0 && everyZone)
            z.Timeout = *everyZone;
    return zones;
}

// The record of the current user type: setup item 0's, on series 20 to 22
// the one their menu lists.
TSetting CurrentUserTypeRecord(int modelCode)
{
    if (UserTypeRowOf(modelCode, false).Builder == ListUpUserTypeSeries20)
        return {kSeries20UserTypeRecord, 1};
    uint32_t id = 0, size = 0;
    std::string label;
    if (!GetSetupItem(0, id, size, label))
        return {};
    return {static_cast<int>(id), static_cast<int>(size)};
}

std::optional<uint16_t> ReadValue(const TRecordView& records, int id, int size, bool isSigned)
{
    TBytes bytes;
    if (id <= 0 || !records.FetchParam(id, size, bytes))
        return std::nullopt;
    int64_t value = 0;
    for (uint8_t b : bytes)
        value = (value << 8) | b;
    const int bits = 8 * size;
    if (isSigned && bits < 64 && (value >> (bits - 1)) != 0)
        value -= int64_t{1} << bits;  // a negative setting reads as off
    return static_cast<uint16_t>(std::max<int64_t>(value, 0));
}

}  // namespace

std::vector<const TUserTypeLine*> SampleHeaterLines(int modelCode)
{
    std::vector<const TUserTypeLine*> lines;
    const TUserTypeRow row = UserTypeRowOf(modelCode, false);
    if (!row.Tables)
        return lines;
    for (const std::span<const TUserTypeLine> table : row.Tables())
        for (const TUserTypeLine& line : table)
            if (line.Base > 0 && !line.RecordOf && line.Zone != THeaterZone::None &&
                line.Zone != THeaterZone::AirKnife)
                lines.push_back(&line);
    return lines;
}

TSampleHeaterZones SampleHeaterSettings(int modelCode, const TRecordView& records)
{
    const std::array<TZoneSettings, 4> settings = HeaterRecordsOf(modelCode);
    const TSetting current = CurrentUserTypeRecord(modelCode);
    const int userType = ReadValue(records, current.Base, current.Size, false).value_or(0);
    const auto at = [&](const TSetting& s) {
        return ReadValue(records, s.Base == 0 ? 0 : s.Base + userType, s.Size, s.Signed);
    };
    const auto menuTimeout = ReadValue(records, kStandbyHeatingRecord, kStandbyHeatingSize, false);

    TSampleHeaterZones zones{};
    bool anyHeater = false;
    for (size_t z = 0; z < zones.size(); ++z) {
        const TZoneSettings& s = settings[z];
        const auto print = at(s.Print);
        if (!print)
            continue;
        anyHeater = true;
        TSampleHeaterZone& zone = zones[z];
        zone.Print = *print;
        zone.Standby = at(s.Standby).value_or(std::min(*print, kStandbyCelsius));
        zone.Timeout = (s.Timeout.Base ? at(s.Timeout) : menuTimeout).value_or(kStandbyMinutes);
    }
    if (anyHeater)
        return zones;
    TSampleHeaterZones first = kSampleFirstUserTypeHeaters;
    for (TSampleHeaterZone& zone : first)
        if (zone.Print != 0 && menuTimeout)
            zone.Timeout = *menuTimeout;
    return first;
}
