// Lists the setup information (menu setup and every user type, rotary ones
// too) of the benchmark image (SetupListUpRecords) for every model of the
// model table through the series dispatch, many times; prints the median time
// of one listing, the slowest model, and how many records of the image the
// listings read, against the 50 ms target. With "--seed <file> <group>" it
// writes the fuzz seed of one group instead.
#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupInfoCore.h"
#include "models/PrinterInfoRecord.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "../BenchImage.h"
#include "../SilentPrompt.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    int exitCode = 0;
    if (WriteBenchSeed(argc, argv, SetupListUpRecords(), exitCode))
        return exitCode;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    TSilentPrompt prompt;
    SetUserPrompt(&prompt);
    TMemorySettingsStore store;
    TZUFIniFile settings(store);
    const TPrinterInfoRecord models;

    TZUFParamData set;
    set.Records = BenchRecords(SetupListUpRecords(), 24);
    uint8_t rotary = 1;
    TSetupInfoCore page(settings, set, rotary);
    TBenchTimes times;
    TBenchReads reads;
    for (const std::string& name : settings.ModelNameList) {
        const TModelData* model = settings.FindModel(name);
        if (!model)
            continue;
        settings.CurrentModel = *model;
        page.ModelName = name;
        const int series = models.GetSeriesCode(name);
        BenchModel(page, reads, times, name, runs, [&] {
            page.SetupMemo.Clear();
            page.UserTypeMemo.Clear();
            ListUpSetupBySeries(page, series, SETUP_MODE_RECEIVED);
        });
    }
    if (times.All.empty()) {
        std::fprintf(stderr, "no models\n");
        return 1;
    }
    PrintBenchTimes("listup_setup", times, reads.Read(), set.Records.size(), 50.0);
    return 0;
}
