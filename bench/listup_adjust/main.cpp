// Lists the adjustment parameters of the benchmark image (AdjustListUpRecords)
// for every model of the model table through the series dispatch, many
// times; prints the median time of one listing, the slowest model, and how
// many records of the image the listings read, against the 50 ms target.
// With "--seed <file> <group>" it writes the fuzz seed of one group instead.
#include "listup/adjust/AdjustDispatch.h"
#include "listup/adjust/AdjustParamCore.h"
#include "models/PrinterInfoRecord.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "../BenchImage.h"
#include "../SilentPrompt.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    int exitCode = 0;
    if (WriteBenchSeed(argc, argv, AdjustListUpRecords(), exitCode))
        return exitCode;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    TSilentPrompt prompt;
    SetUserPrompt(&prompt);
    TMemorySettingsStore store;
    TZUFIniFile settings(store);
    const TPrinterInfoRecord models;

    TZUFParamData set;
    TAdjustParamCore page(settings, set);
    TBenchTimes times;
    TBenchReads reads;
    size_t imageRecords = 0;
    std::map<int, TParamRecordList> images;  // by head-rank record size
    for (const std::string& name : settings.ModelNameList) {
        const TModelData* model = settings.FindModel(name);
        if (!model)
            continue;
        const int headRankSize = std::atoi(model->HeadRankSize.c_str());
        if (!images.count(headRankSize))
            images[headRankSize] = BenchRecords(AdjustListUpRecords(), headRankSize);
        set.Records = images[headRankSize];
        imageRecords = set.Records.size();
        settings.CurrentModel = *model;
        page.ModelName = name;
        const int series = models.GetSeriesCode(name);
        BenchModel(page, reads, times, name, runs, [&] {
            page.Memo.Clear();
            ListUpBySeries(page, series, ADJUST_MODE_RECEIVED);
        });
    }
    if (times.All.empty()) {
        std::fprintf(stderr, "no models\n");
        return 1;
    }
    PrintBenchTimes("listup_adjust", times, reads.Read(), imageRecords, 50.0);
    return 0;
}
