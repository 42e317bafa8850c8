// The data preparation of every ranking analysis and the data file, at the largest capacity
// (7000 records).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "workbench/core/dat_file.h"
#include "workbench/core/data_preparation.h"

namespace {

using namespace zavi;

constexpr int kRecords = 7000;

// 7000 records on 400 distinct times (about 17 per time), counts 1 to 3, marks among failure
// modes, the censor mark and censored modes: many ties, many merges.
ReliabilityDataSet tiedData(int distinctTimes = 400, int records = kRecords) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> time(1, distinctTimes);
    std::uniform_int_distribution<int> count(1, 3);
    const std::vector<std::string> marks = {"x", "x", "o", "A", "B", "o(C)", "D", "E"};
    std::uniform_int_distribution<std::size_t> mark(0, marks.size() - 1);
    ReliabilityDataSet data(3 * records);
    data.dataForm = DataForm::CensoredWithCounts;
    for (int i = 0; i < records; ++i) {
        data.append({static_cast<float>(time(random)) * 2.5F, count(random), marks[mark(random)]});
    }
    return data;
}

// Runs `step` on a fresh copy of the data each iteration; the copy is not timed.
template <typename Step>
void timeStep(benchmark::State& state, const ReliabilityDataSet& input, Step step) {
    for (auto _ : state) {
        state.PauseTiming();
        ReliabilityDataSet data = input;
        state.ResumeTiming();
        step(data);
        benchmark::DoNotOptimize(data.records().data());
    }
    state.SetItemsProcessed(state.iterations() * input.size());
}

void BM_SortByTime(benchmark::State& state) {
    timeStep(state, tiedData(), [](ReliabilityDataSet& d) { sortByTime(d, d.size()); });
}
BENCHMARK(BM_SortByTime)->Unit(benchmark::kMicrosecond);

ReliabilityDataSet sortedData(int distinctTimes) {
    ReliabilityDataSet data = tiedData(distinctTimes);
    sortByTime(data, data.size());
    return data;
}

void BM_MergeDuplicates(benchmark::State& state) {
    timeStep(state, sortedData(400), [](ReliabilityDataSet& d) { mergeDuplicates(d); });
}
BENCHMARK(BM_MergeDuplicates)->Unit(benchmark::kMicrosecond);

// Argument: the number of distinct times; 1 puts all 7000 records into one run, the worst case
// of the tie ordering (it reworks every tail of a run).
void BM_OrderTies(benchmark::State& state) {
    timeStep(state, sortedData(static_cast<int>(state.range(0))),
             [](ReliabilityDataSet& d) { orderTies(d); });
}
BENCHMARK(BM_OrderTies)->Arg(400)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ExpandCountedFailures(benchmark::State& state) {
    timeStep(state, sortedData(400),
             [](ReliabilityDataSet& d) { benchmark::DoNotOptimize(expandCountedFailures(d)); });
}
BENCHMARK(BM_ExpandCountedFailures)->Unit(benchmark::kMicrosecond);

// The whole preparation: totals, sort, merge, tie ordering, ranking method, expansion.
void BM_PrepareForRanking(benchmark::State& state) {
    timeStep(state, tiedData(),
             [](ReliabilityDataSet& d) { benchmark::DoNotOptimize(prepareForRanking(d)); });
}
BENCHMARK(BM_PrepareForRanking)->Unit(benchmark::kMicrosecond);

// The preparation as data grow beyond the windows' capacity (the command line takes up to ten
// million records): arguments records and distinct times, about 17 records a time or all of
// them tied at one time. The cost grows as n log n (the sort); every later step is linear.
void BM_PrepareAtScale(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    const auto distinct = static_cast<int>(state.range(1));
    timeStep(state, tiedData(distinct == 0 ? n / 17 : distinct, n),
             [](ReliabilityDataSet& d) { benchmark::DoNotOptimize(prepareForRanking(d)); });
    state.SetComplexityN(n);
}
BENCHMARK(BM_PrepareAtScale)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

const DatHeader kHeader{"t(i) ", "ＺＡＶＩ．０８０１", DataForm::CensoredWithCounts};

void BM_FormatDatFile(benchmark::State& state) {
    const ReliabilityDataSet data = tiedData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatDatFile(kHeader, data.records()));
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_FormatDatFile)->Unit(benchmark::kMicrosecond);

void BM_ParseDatFile(benchmark::State& state) {
    const std::string bytes = formatDatFile(kHeader, tiedData().records()).bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseDatFile(bytes));
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseDatFile)->Unit(benchmark::kMicrosecond);

std::filesystem::path benchFile() {
    return std::filesystem::temp_directory_path() /
           ("zavi_bench_" + std::to_string(::getpid()) + ".DAT");
}

// Saving through a temporary file, flushed to the disk, and renamed over the target.
void BM_WriteDatFile(benchmark::State& state) {
    const ReliabilityDataSet data = tiedData();
    const auto path = benchFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeDatFile(path, kHeader, data.records()));
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_WriteDatFile)->Unit(benchmark::kMicrosecond);

void BM_ReadDatFile(benchmark::State& state) {
    const auto path = benchFile();
    writeDatFile(path, kHeader, tiedData().records());
    for (auto _ : state) {
        benchmark::DoNotOptimize(readDatFile(path));
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadDatFile)->Unit(benchmark::kMicrosecond);

}  // namespace
