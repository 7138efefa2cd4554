// Lists every log card that each model of the model table offers from the
// benchmark image (LogBenchRecords; set 2, and set 4 as a report's
// temporary-backup image), sorts the lists and writes both exports, many
// times; prints the median time of one list-up, the slowest model, and how
// many records of the image the list-ups read, against the 50 ms target.
// With "--seed <file> <group>" it writes the fuzz seed of one group instead.
#include "listup/loganalysis/LogAnalysisCore.h"
#include "report/PicsvData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "../BenchImage.h"
#include "../SilentPrompt.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    int exitCode = 0;
    if (WriteBenchSeed(argc, argv, LogListUpRecords(), exitCode))
        return exitCode;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    TSilentPrompt prompt;
    SetUserPrompt(&prompt);
    UseBenchMessageTexts();
    TMemorySettingsStore store;
    TZUFIniFile settings(store);

    TZUFParamData set2, set4;
    set2.Records = BenchRecords(LogListUpRecords(), 24);
    set4.Records = set2.Records;
    picsv_data_struct report;
    report.tmpprm.image.assign(16, 0x5A);

    TLogAnalysisCore page(settings, set2, set4);
    page.SetColumnCaptions();
    TBenchTimes times;
    TBenchReads reads;
    size_t bytes = 0;
    for (const std::string& name : settings.ModelNameList) {
        const TModelData* model = settings.FindModel(name);
        if (!model)
            continue;
        settings.CurrentModel = *model;
        settings.CurrentModelName = name;
        page.FillBrowseTargets(settings, name);
        page.SetLogAnalysisLayout(name);
        BenchModel(page, reads, times, name, runs, [&] {
            page.Clear(true);
            page.ListUp(name, report);
            for (int card = 0; card < LOG_CARDS; ++card)
                page.ListViewColumnClick(card, 2);
            std::string out;
            page.WriteCards(out, LOG_EXPORT_TEXT);
            page.WriteCards(out, LOG_EXPORT_CSV);
            bytes += out.size();
        });
    }
    if (times.All.empty()) {
        std::fprintf(stderr, "no models\n");
        return 1;
    }
    std::printf("listup_log: %zu export bytes\n", bytes);
    PrintBenchTimes("listup_log", times, reads.Read(), set2.Records.size(), 50.0);
    return 0;
}
