// The tables the builder table hands out with each user-type builder
// (UserTypeTables.h): every line of a heater's temperature or time names the
// heater it sets in the table itself, so that a reader of the records (the
// sample printer's status report) never guesses it from a label.
#include "listup/setup/SetupBuilderTable.h"

#include <gtest/gtest.h>

namespace UserTypeTablesTest {

using V = TUserTypeValue;

TEST(UserTypeTables, EveryHeaterLineOfEveryTableNamesItsHeater)
{
    constexpr int kLastModelCode = 255;
    for (int code = 0; code <= kLastModelCode; ++code)
        for (const bool rotary : {false, true}) {
            const TUserTypeRow row = UserTypeRowOf(code, rotary);
            if (!row.Tables)
                continue;
            for (const std::span<const TUserTypeLine> table : row.Tables())
                for (const TUserTypeLine& line : table) {
                    if (line.Value == V::Heater || line.Value == V::SignedHeater || line.Value == V::Minutes) {
                        EXPECT_NE(line.Zone, THeaterZone::None)
                            << "model code " << code << (rotary ? " rotary" : "") << ": " << line.Label;
                    }
                }
        }
}

}  // namespace UserTypeTablesTest
