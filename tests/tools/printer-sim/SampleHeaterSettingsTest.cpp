// The sample printer's heater settings (SampleHeaterSettings.h) against the
// setup listing of every model's sample: the builders write their user types
// from the tables they hand out, and the report's heaters take their records
// from exactly the heater lines that the listing writes.
#include "SampleHeaterSettings.h"
#include "SamplePrinter.h"

#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupInfoCore.h"
#include "listup/setup/SetupPageOps.h"
#include "models/PrinterInfoRecord.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ModelData.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace SampleHeaterSettingsTest {

using TLineSet = std::set<const TUserTypeLine*>;

// Whether the line is one of the tables'.
bool InTables(const TUserTypeLine* line, TUserTypeTables (*tables)())
{
    if (!tables)
        return false;
    for (const std::span<const TUserTypeLine> table : tables())
        if (line >= table.data() && line < table.data() + table.size())
            return true;
    return false;
}

bool SetsAZoneOfTheReport(const TUserTypeLine& line)
{
    return line.Zone != THeaterZone::None && line.Zone != THeaterZone::AirKnife;
}

// The lines by label and record, for a failure's message.
std::set<std::string> Named(const TLineSet& lines)
{
    std::set<std::string> names;
    for (const TUserTypeLine* line : lines)
        names.insert(std::string(line->Label) + "(" + std::to_string(line->Base) + ")");
    return names;
}

TEST(SampleHeaterSettings, TheHeatersTakeTheRecordsOfTheHeaterLinesTheListingWritesOnEveryModel)
{
    TScriptedPrompt prompt;  // a refused record would show its box here
    for (const std::string& model : SampleModelNames()) {
        SCOPED_TRACE(model);
        TMemorySettingsStore store;
        TZUFIniFile settings(store);
        const TModelData* data = settings.FindModel(model);
        ASSERT_NE(data, nullptr);
        settings.CurrentModelName = model;
        settings.CurrentModel = *data;
        TZUFParamData set;
        set.Image = SamplePrinterFile(model, kFixedSampleDay, "param.prm");
        set.ImageSize = static_cast<uint32_t>(set.Image.size());
        ASSERT_TRUE(set.Parse({model, data->OsMagic, data->InitMark, data->SystemName}));
        const TRecordView records(set.Records);

        // The setup listing as the sample's printer lists it, each line of a
        // user-type table it writes by the user type's index.
        uint8_t rotary = 0;
        TSetupInfoCore page(settings, set, rotary);
        rotary = SetupRotaryFlag(page, model, false);
        page.ModelName = model;
        std::map<int, TLineSet> written;
        page.UserTypeLineWritten = [&written](const TUserTypeLine& line, int index) { written[index].insert(&line); };
        ListUpSetupBySeries(page, TPrinterInfoRecord().GetSeriesCode(model), SETUP_MODE_RECEIVED);

        const int code = data->ModelNumber;
        const TUserTypeRow normal = UserTypeRowOf(code, false);
        const TUserTypeRow rotaryRow = UserTypeRowOf(code, true);
        const std::vector<const TUserTypeLine*> heaterLines = SampleHeaterLines(code);
        int lastIndex = data->MediaNameCount - 1;
        if (!written.empty())
            lastIndex = std::max(lastIndex, written.rbegin()->first);
        for (int index = 0; index <= lastIndex; ++index) {
            SCOPED_TRACE("user type " + std::to_string(index + 1));
            // Every line written is one of the lines the builder table hands out.
            TLineSet heatersWritten;
            for (const TUserTypeLine* line : written[index]) {
                EXPECT_TRUE(InTables(line, normal.Tables) || InTables(line, rotaryRow.Tables))
                    << "a line outside the handed-out tables: " << line->Label;
                if (SetsAZoneOfTheReport(*line))
                    heatersWritten.insert(line);
            }
            // The heater lines whose records the report reads are those written.
            TLineSet heatersTaken;
            for (const TUserTypeLine* line : heaterLines)
                if (records.Has(line->Base + index, line->Size))
                    heatersTaken.insert(line);
            EXPECT_EQ(heatersTaken, heatersWritten) << testing::PrintToString(Named(heatersTaken)) << " against "
                                                    << testing::PrintToString(Named(heatersWritten));
        }
    }
}

}  // namespace SampleHeaterSettingsTest
