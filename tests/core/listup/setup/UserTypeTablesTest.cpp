// The tables the builder table hands out with each user-type builder
// (UserTypeTables.h): every line of a heater's temperature or time names the
// heater it sets in the table itself, so that a reader of the records (the
// sample printer's status report) never guesses it from a label. Each
// line's zone is held to the heater that its labels name to the reader, in
// both languages: a pre and platen heater swapped, or a stand-by heat time
// that sets no zone or one alone, fail.
#include "listup/setup/SetupBuilderTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace UserTypeTablesTest {

using V = TUserTypeValue;

// The words by which the listings name a heater: its zone in the heater
// monitor's captions (Pre, Platen or Pla, After or Dry; Upper and Lower where
// the series calls the pre and platen heaters so), the air knife, and the
// stand-by heat time, which sets every zone.
struct TZoneWord {
    std::string_view Word;
    THeaterZone Zone;
};
const TZoneWord kZoneWords[] = {
    {"Standby", THeaterZone::Every},
    {"AirKnife", THeaterZone::AirKnife},
    {"Pre", THeaterZone::Pre},
    {"Upper", THeaterZone::Pre},
    {"プリ", THeaterZone::Pre},
    {"Platen", THeaterZone::Platen},
    {"Pla.", THeaterZone::Platen},
    {"Lower", THeaterZone::Platen},
    {"プラテン", THeaterZone::Platen},
    {"After", THeaterZone::After},
    {"Dryer", THeaterZone::After},
    {"Drier", THeaterZone::After},
    {"アフター", THeaterZone::After},
};

// Whether a label names a heater: a heater, heat or dryer.
bool NamesAHeater(std::string_view label)
{
    for (const std::string_view word : {"Heat", "heat", "Dryer", "Drier", "ヒータ"})
        if (label.find(word) != std::string_view::npos)
            return true;
    return false;
}

// The zone that a line showing a value names by its label: that of its zone
// word, and a heater that names no zone is the model's one heater, under the
// platen. A line of a label alone, or of no heater, names none.
THeaterZone ZoneNamedBy(const TUserTypeLine& line, const char* label)
{
    if (line.Value == V::None || !label || !NamesAHeater(label))
        return THeaterZone::None;
    for (const TZoneWord& w : kZoneWords)
        if (std::string_view(label).find(w.Word) != std::string_view::npos)
            return w.Zone;
    return THeaterZone::Platen;
}

// A zone as a failure names it.
const char* ZoneName(THeaterZone zone)
{
    switch (zone) {
    case THeaterZone::None:
        return "none";
    case THeaterZone::Pre:
        return "pre";
    case THeaterZone::Platen:
        return "platen";
    case THeaterZone::After:
        return "after";
    case THeaterZone::AirKnife:
        return "air knife";
    case THeaterZone::Every:
        return "every zone";
    }
    return "?";
}

TEST(UserTypeTables, EveryHeaterLineOfEveryTableNamesItsHeater)
{
    constexpr int kLastModelCode = 255;
    std::set<const TUserTypeLine*> held;  // each line once, at the first model code whose table has it
    std::set<THeaterZone> named;
    for (int code = 0; code <= kLastModelCode; ++code)
        for (const bool rotary : {false, true}) {
            const TUserTypeRow row = UserTypeRowOf(code, rotary);
            if (!row.Tables)
                continue;
            for (const std::span<const TUserTypeLine> table : row.Tables())
                for (const TUserTypeLine& line : table) {
                    if (!held.insert(&line).second)
                        continue;
                    const std::string where = "model code " + std::to_string(code) + (rotary ? " rotary" : "") + ": ";
                    const char* label = line.Label ? line.Label : "";
                    named.insert(line.Zone);
                    if (line.Value == V::Heater || line.Value == V::SignedHeater || line.Value == V::Minutes) {
                        EXPECT_NE(line.Zone, THeaterZone::None) << where << label;
                    }
                    EXPECT_STREQ(ZoneName(line.Zone), ZoneName(ZoneNamedBy(line, line.Label))) << where << label;
                    if (line.JapaneseLabel) {
                        EXPECT_STREQ(ZoneName(line.Zone), ZoneName(ZoneNamedBy(line, line.JapaneseLabel)))
                            << where << line.JapaneseLabel;
                    }
                }
        }
    // The tables name every zone, so none of the rules above holds of nothing.
    for (const THeaterZone zone :
         {THeaterZone::Pre, THeaterZone::Platen, THeaterZone::After, THeaterZone::AirKnife, THeaterZone::Every})
        EXPECT_EQ(named.count(zone), 1u) << "no line names the zone: " << ZoneName(zone);
}

}  // namespace UserTypeTablesTest
