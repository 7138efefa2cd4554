// Lists all fourteen log cards of one full parameter image (set 2, and set 4
// as a report's temporary-backup image), sorts every list and writes both
// exports, many times; prints the median time of one list-up against the
// 50 ms target.
#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisCore.h"
#include "param/ZufParamData.h"
#include "report/PicsvData.h"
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

    // Every ID from 1 to 20000 with 64 bytes of data.
    TZUFParamData set2, set4;
    std::mt19937 rng(2024);
    for (int id = 1; id <= 20000; ++id) {
        std::vector<uint8_t> data(64);
        for (auto& b : data)
            b = static_cast<uint8_t>(rng());
        set2.Records.push_back({static_cast<uint16_t>(id), std::move(data)});
    }
    set4.Records = set2.Records;
    picsv_data_struct report;
    report.tmpprm.image.assign(16, 0x5A);

    TLogAnalysisCore page(set2, set4);
    for (int card = 0; card < LOG_CARDS; ++card)
        page.BrowseTargets.push_back(GetMessageText(LogCardNameId(card)));
    std::vector<double> times;
    size_t bytes = 0;
    for (int i = 0; i < runs; ++i) {
        page.Clear(true);
        const auto t0 = std::chrono::steady_clock::now();
        page.ListUp("KX-7512", report);
        std::string out;
        page.WriteCards(out, LOG_EXPORT_TEXT);
        page.WriteCards(out, LOG_EXPORT_CSV);
        const auto t1 = std::chrono::steady_clock::now();
        bytes += out.size();
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    const double median = MedianOf(times);
    std::printf("listup_log: %zu list-ups, %zu export bytes, median %.3f ms per list-up\n", times.size(), bytes, median);
    NoteTarget(median, 50.0);
    return 0;
}
