// Lists a format-2 error log of 8192 dated entries of a model with a name
// table, many times; prints the median time of one list-up against the 50 ms
// target.
#include "listup/errorlog/ErrorLogListUp.h"
#include "../BenchMedian.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
    const size_t entries = 8192;
    std::vector<uint8_t> image = {0x31, 0x28, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF};
    for (size_t i = 0; i < entries; ++i) {
        const uint16_t code = static_cast<uint16_t>(64 + i % 150);
        const uint32_t packed = (20u + i % 10) << 24 | (1u + i % 12) << 20 | (1u + i % 28) << 14 | (i % 24) << 8 |
                                (i % 60);
        const uint8_t entry[8] = {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code),
                                  static_cast<uint8_t>(i >> 8),    static_cast<uint8_t>(i),
                                  static_cast<uint8_t>(packed >> 24), static_cast<uint8_t>(packed >> 16),
                                  static_cast<uint8_t>(packed >> 8),  static_cast<uint8_t>(packed)};
        image.insert(image.end(), entry, entry + 8);
    }
    image.insert(image.end(), {0xFF, 0xFF, 0xFF, 0xFF});

    std::vector<double> times;
    TListUpTable table(ErrorLogColumns());
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const TErrorLogEnd end = ListUpErrorLog(image, 2, "KX-8357DR", false, table);
        const auto t1 = std::chrono::steady_clock::now();
        if (end != TErrorLogEnd::Complete || table.RowCount() != entries) {
            std::fprintf(stderr, "list-up failed\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    const double median = MedianOf(times);
    std::printf("errlog_listup: %zu entries, median %.3f ms over %d runs (target under 50 ms)\n", entries, median, runs);
    NoteTarget(median, 50.0);
    return 0;
}
