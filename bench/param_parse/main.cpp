// Parses a full 81908-byte parameter image with a realistic record mix and
// builds it back, many times; prints the median time of one parse + build.
#include "param/ZufParamData.h"
#include "../BenchMedian.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 501;
    const uint32_t imageSize = 81908;
    const TZUFParamData::TModelTexts model{"KX-7512", "josL", "OrvikNvm", "QUILN"};

    // Most records hold a counter or a flag; some hold texts and tables, a few
    // long logs. About a tenth of the image stays free.
    TZUFParamData source;
    source.InitHeader(imageSize, model);
    std::mt19937 rng(12345);
    const int sizes[] = {1, 1, 2, 2, 2, 4, 4, 4, 4, 8, 12, 16, 20, 32, 48, 64, 100, 128, 256, 1024};
    size_t used = 512;
    uint16_t id = 1;
    while (true) {
        int n = sizes[rng() % (sizeof sizes / sizeof sizes[0])];
        if (n >= 1024 && rng() % 4)
            n = 40;
        const size_t len = 3 + (n > 127 ? 2 : 1) + static_cast<size_t>(n);
        if (used + len > imageSize * 9 / 10)
            break;
        std::vector<uint8_t> data(static_cast<size_t>(n));
        for (auto& b : data)
            b = static_cast<uint8_t>(rng());
        source.Records.push_back({id, std::move(data)});
        id = static_cast<uint16_t>(id + 1 + rng() % 7);
        used += len;
    }
    if (!source.BuildImage()) {
        std::fprintf(stderr, "build failed\n");
        return 1;
    }
    const std::vector<uint8_t> image = source.Image;

    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    TZUFParamData set;
    for (int i = 0; i < runs; ++i) {
        set.Image = image;
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = set.Parse(model) && set.BuildImage();
        const auto t1 = std::chrono::steady_clock::now();
        if (!ok || set.Image != image) {
            std::fprintf(stderr, "round trip failed\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::printf("param_parse: %zu records, %u bytes, median parse+build %.3f ms over %d runs\n",
                source.Records.size(), imageSize, MedianOf(times), runs);
    return 0;
}
