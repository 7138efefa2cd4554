// The parameter image the list-up benchmarks list, built from a table of the
// records the builders read, at their real sizes (ListUpRecords.h), over a
// filler of 4-byte records, so that every look-up meets a set of real size. A
// builder adds its records to its table (one row per record, or per run of
// records); its fuzz seed is an image of its rows, written by the benchmark:
//
//     bench_listup_setup --seed fuzz/corpus/fuzz_listup_setup/family47 family47
//
// The benchmarks also count which records of the image a listing read.
#pragma once

#include "BenchMedian.h"
#include "ListUpRecords.h"
#include "lang/MessageKeyTable.h"
#include "lang/MessageText.h"
#include "listup/RecordView.h"
#include "param/ZufParamData.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

// The records of the table (only those of one group and the frame's when group is given) for
// a model whose head-rank records have headRankSize bytes, with the filler:
// every ID from 1 to fillerTo that the table does not name, 4 bytes. IDs and
// data are the same in every run.
inline TParamRecordList BenchRecords(const std::vector<TListUpRecord>& table, int headRankSize, int fillerTo = 40000,
                                     const char* group = nullptr)
{
    std::map<int, std::vector<uint8_t>> records;
    std::mt19937 rng(2024);
    for (const TListUpRecord& row : table) {
        if (group && std::strcmp(row.Group, group) != 0 && std::strcmp(row.Group, "frame") != 0)
            continue;
        const int size = row.Size == kHeadRankSize ? headRankSize : row.Size;
        if (size <= 0)
            continue;
        for (int k = 0; k < row.Count; ++k) {
            std::vector<uint8_t> data = ZeroFilledText(row.Text ? row.Text : "", static_cast<size_t>(size));
            if (!row.Text)
                for (uint8_t& b : data)
                    b = static_cast<uint8_t>(rng());
            records[row.Id + k * row.Step] = std::move(data);
        }
    }
    std::mt19937 fill(7);
    for (int id = 1; id <= fillerTo; ++id)
        if (!records.count(id))
            records[id] = {static_cast<uint8_t>(fill()), static_cast<uint8_t>(fill()), 0, 0};
    TParamRecordList list;
    for (auto& [id, data] : records)
        if (id >= 0 && id <= 0xFFFF)
            list.push_back({static_cast<uint16_t>(id), std::move(data)});
    return list;
}

// Which records of the image the listings read: a snapshot that notes every
// record found through it (a listing's reads, not its timing).
class TBenchReads {
public:
    TRecordSnapshot Snapshot()
    {
        return [this](const TParamRecordList& records) {
            auto inner = std::make_shared<const TRecordView>(records);
            return TRecordView([this, inner](uint16_t id, size_t size, TBytes& out) {
                const int result = inner->Fetch()(id, size, out);
                if (result == 0)
                    read_.insert(id);
                return result;
            });
        };
    }
    size_t Read() const { return read_.size(); }

private:
    std::set<uint16_t> read_;
};

// The per-model medians: the median of every listing and the slowest model.
struct TBenchTimes {
    std::map<std::string, std::vector<double>> PerModel;
    std::vector<double> All;
    void Add(const std::string& model, double ms)
    {
        PerModel[model].push_back(ms);
        All.push_back(ms);
    }
};

// One model: a listing through the counting snapshot (what a listing reads,
// outside the timing), then runs timed listings.
template <typename Core, typename F>
void BenchModel(Core& page, TBenchReads& reads, TBenchTimes& times, const std::string& model, int runs, F listing)
{
    page.Snapshot = reads.Snapshot();
    listing();
    page.Snapshot = TakeRecordSnapshot;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        listing();
        const auto t1 = std::chrono::steady_clock::now();
        times.Add(model, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
}

// "--seed <file> <group>": writes an image of the group's rows and the
// frame's (a parameter image the fuzz targets parse) and returns true; false
// when not asked.
inline bool WriteBenchSeed(int argc, char** argv, const std::vector<TListUpRecord>& table, int& exitCode)
{
    if (argc < 2 || std::strcmp(argv[1], "--seed") != 0)
        return false;
    exitCode = 1;
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s --seed <file> <group>\n", argv[0]);
        return true;
    }
    const char* group = argv[3];
    if (std::none_of(table.begin(), table.end(),
                     [group](const TListUpRecord& row) { return std::strcmp(row.Group, group) == 0; })) {
        std::fprintf(stderr, "no rows of group %s\n", group);
        return true;
    }
    TZUFParamData set;
    const TZUFParamData::TModelTexts model{"KX-7512", "josL", "OrvikNvm", "QUILN"};
    TParamRecordList records = BenchRecords(table, 24, 0, group);
    size_t size = 1024;
    for (const TParamRecord& r : records)
        size += r.Data.size() + 4;
    set.InitHeader(static_cast<uint32_t>(size), model);
    set.Records = std::move(records);
    std::ofstream out(argv[2], std::ios::binary);
    if (!set.BuildImage() || !out.write(reinterpret_cast<const char*>(set.Image.data()),
                                        static_cast<std::streamsize>(set.Image.size()))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return true;
    }
    exitCode = 0;
    return true;
}

// Message texts that name their ID ("#141"), so that the card names and
// captions of a benchmark without the language file differ.
inline void UseBenchMessageTexts()
{
    auto lines = std::make_shared<std::vector<std::string>>();
    for (size_t i = 0; i < message_key_count; ++i)
        lines->push_back(std::string(message_key_record[i].Key) + ";\"#" + std::to_string(message_key_record[i].ID) +
                         "\";");
    MessageLines = std::move(lines);
    MessageColumn = 1;
}

// One line: the listings, the median of one listing, the slowest model (by
// its median), and how many records of the image the listings read.
inline void PrintBenchTimes(const char* name, const TBenchTimes& times, size_t read, size_t imageRecords,
                            double targetMs)
{
    const double median = MedianOf(times.All);
    std::string slowest = "-";
    double slowestMs = 0;
    for (const auto& [model, list] : times.PerModel) {
        const double m = MedianOf(list);
        if (m > slowestMs) {
            slowestMs = m;
            slowest = model;
        }
    }
    std::printf("%s: %zu listings of %zu models, median %.3f ms per listing, slowest %s %.3f ms; "
                "%zu of %zu image records read\n",
                name, times.All.size(), times.PerModel.size(), median, slowest.c_str(), slowestMs, read, imageRecords);
    NoteTarget(median, targetMs);
}
