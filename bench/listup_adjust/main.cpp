// Lists the adjustment parameters of one full parameter image for every model
// of the model table, many times; prints the median time of one listing and
// fails when it reaches 50 ms.
#include "listup/adjust/AdjustParamCore.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "../SilentPrompt.h"
#include "../BenchMedian.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    TSilentPrompt prompt;
    SetUserPrompt(&prompt);
    TMemorySettingsStore store;
    TZUFIniFile settings(store);

    // Every ID from 1 to 20000 as a 4-byte value, with texts where the builders read them.
    TZUFParamData set;
    std::mt19937 rng(2024);
    for (int id = 1; id <= 20000; ++id) {
        std::vector<uint8_t> data(4);
        for (auto& b : data)
            b = static_cast<uint8_t>(rng());
        set.Records.push_back({static_cast<uint16_t>(id), std::move(data)});
    }
    set.Records.insert(set.Records.begin(), {400, {'1', '.', '1', '4', 0, 0}});

    TAdjustParamCore page(settings, set);
    std::vector<double> times;
    size_t lines = 0;
    for (int i = 0; i < runs; ++i) {
        for (const std::string& name : settings.ModelNameList) {
            const TModelData* model = settings.FindModel(name);
            if (!model)
                continue;
            settings.CurrentModel = *model;
            page.ModelName = name;
            page.Memo.Clear();
            const auto t0 = std::chrono::steady_clock::now();
            ListUpByModelCode(page, ADJUST_MODE_RECEIVED);
            const auto t1 = std::chrono::steady_clock::now();
            lines += page.Memo.Lines().size();
            times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
    }
    if (times.empty()) {
        std::fprintf(stderr, "no models\n");
        return 1;
    }
    const double median = MedianOf(times);
    std::printf("listup_adjust: %zu listings, %zu lines, median %.3f ms per listing\n", times.size(), lines, median);
    NoteTarget(median, 50.0);
    return 0;
}
