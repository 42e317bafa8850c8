// The costly paths of the simulations: the frequency test at its largest size (N = 99999
// numbers in K = 19999 classes, about 2 * 10^9 class comparisons by the linear walk) against the
// direct class lookup that gives the same counts, and the spare-parts simulation at 32767 trials
// of up to 501 draws.

#include <benchmark/benchmark.h>

#include "simulation/core/congruential.h"
#include "simulation/core/frequency_test.h"
#include "simulation/core/spare_parts.h"

namespace {

using namespace zavi;

constexpr std::int32_t kLargestN = 99999;
constexpr std::int32_t kLargestK = kLargestN / 5;

void frequencyTest(benchmark::State& state, ClassLookup lookup) {
    ZvRnd generator;
    for (auto _ : state) {
        const FrequencyTestResult r =
            runFrequencyTest(generator, 12345, kLargestN, kLargestK, lookup);
        benchmark::DoNotOptimize(r.chiSquare);
    }
    if (lookup == ClassLookup::Linear) {
        state.counters["comparisons"] = double(kLargestN) * kLargestK;
    }
}

void BM_FrequencyTestLinear(benchmark::State& state) {
    frequencyTest(state, ClassLookup::Linear);
}
void BM_FrequencyTestDirect(benchmark::State& state) {
    frequencyTest(state, ClassLookup::Direct);
}
BENCHMARK(BM_FrequencyTestLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrequencyTestDirect)->Unit(benchmark::kMillisecond);

// The largest input that does not overflow: about 480 failures a trial (mean lambda E = 480),
// so nearly every trial draws close to the 501 numbers allowed.
void BM_SpareParts(benchmark::State& state) {
    const SpareInput input{1000, 480, 1e6, 0.05, 32767};
    CongruentialGenerator generator(kModelA, 12345);
    for (auto _ : state) {
        const SpareResult r = simulateSpareParts(input, generator);
        benchmark::DoNotOptimize(r.spares);
    }
}
BENCHMARK(BM_SpareParts)->Unit(benchmark::kMillisecond);

}  // namespace
