// Lists the menu setup and every user type (rotary ones too) of one full
// parameter image for every model of the model table, many times; prints the
// median time of one listing and fails when it reaches 50 ms.
#include "listup/setup/SetupInfoCore.h"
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

    // Every ID from 1 to 40000 as a 1-byte value, with the firmware text.
    TZUFParamData set;
    std::mt19937 rng(2024);
    for (int id = 1; id <= 40000; ++id)
        set.Records.push_back({static_cast<uint16_t>(id), {static_cast<uint8_t>(rng() % 4)}});
    set.Records.insert(set.Records.begin(), {400, {'1', '.', '1', '4', 0, 0}});

    uint8_t rotary = 1;
    TSetupInfoCore page(settings, set, rotary);
    std::vector<double> times;
    size_t lines = 0;
    for (int i = 0; i < runs; ++i) {
        for (const std::string& name : settings.ModelNameList) {
            const TModelData* model = settings.FindModel(name);
            if (!model)
                continue;
            settings.CurrentModel = *model;
            page.ModelName = name;
            page.SetupMemo.Clear();
            page.UserTypeMemo.Clear();
            const auto t0 = std::chrono::steady_clock::now();
            page.ListUpMenuSetup(SETUP_MODE_RECEIVED);
            const auto t1 = std::chrono::steady_clock::now();
            lines += page.SetupMemo.Lines().size() + page.UserTypeMemo.Lines().size();
            times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
    }
    if (times.empty()) {
        std::fprintf(stderr, "no models\n");
        return 1;
    }
    const double median = MedianOf(times);
    std::printf("listup_setup: %zu listings, %zu lines, median %.3f ms per listing\n", times.size(), lines, median);
    NoteTarget(median, 50.0);
    return 0;
}
