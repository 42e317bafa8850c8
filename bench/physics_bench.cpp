// The stress-strength run at its largest size (10000 pairs) for each kind of draw, and the
// density chart it draws first; the electromigration run at its largest and the redraw of its
// result window.
#include <benchmark/benchmark.h>

#include "common/core/recorded_surface.h"
#include "simulation/core/electromigration.h"
#include "simulation/core/stress_strength.h"

namespace {

using zavi::LoadDistribution;

void runPairs(benchmark::State& state, zavi::LoadSet strength, zavi::LoadSet stress) {
    zavi::StressStrengthInput input;
    input.strength = strength;
    input.stress = stress;
    input.pairs = zavi::kMaxStressStrengthPairs;
    zavi::RandomSource random(1);
    zavi::LoadSampler sampler(random);
    zavi::StressStrengthRun run;
    for (auto _ : state) {
        zavi::simulateStressStrength(input, sampler, run);
        benchmark::DoNotOptimize(run.failures);
    }
    state.SetItemsProcessed(state.iterations() * input.pairs);
}

void BM_StressStrengthNormal(benchmark::State& state) {
    runPairs(state, {LoadDistribution::Normal, {50, 10, 0}},
             {LoadDistribution::Normal, {30, 10, 0}});
}
BENCHMARK(BM_StressStrengthNormal);

void BM_StressStrengthLognormalWeibull(benchmark::State& state) {
    // A lognormal exponent of mean 0 rejects half of its draws.
    runPairs(state, {LoadDistribution::Lognormal, {0, 1, 0}},
             {LoadDistribution::Weibull, {2.5f, 3, 0}});
}
BENCHMARK(BM_StressStrengthLognormalWeibull);

void BM_StressStrengthChart(benchmark::State& state) {
    zavi::FixedPitchMetrics metrics;
    zavi::RecordedSurface surface(zavi::kChartDeviceWidth, zavi::kChartDeviceHeight, metrics);
    zavi::StressStrengthInput input;
    input.strength = {LoadDistribution::Weibull, {0.5f, 20, 0}};  // the peak from the grid
    for (auto _ : state) {
        zavi::drawStressStrength(surface, input);
        benchmark::DoNotOptimize(surface.operations().size());
    }
}
BENCHMARK(BM_StressStrengthChart);

void BM_InterferenceProbability(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zavi::interferenceProbability(
            {LoadDistribution::Lognormal, {4, 0.5f, 0}}, {LoadDistribution::Normal, {30, 5, 0}}));
    }
}
BENCHMARK(BM_InterferenceProbability);

}  // namespace

namespace {

// The electromigration run at its largest: 34 wires of 32767 segments (the most a 16-bit Nx
// holds), about ten grains across each, the constant A calibrated by the first run.
const zavi::ElectromigrationInput kLargestWires{10, 32767, 1, 0.5f, zavi::kMaxVirtualWires};

void BM_ElectromigrationLargestRun(benchmark::State& state) {
    zavi::RandomSource random(1);
    zavi::GrainSampler sampler(random);
    zavi::ElectromigrationConstant constant;
    zavi::ElectromigrationRun run;
    std::int64_t steps = 0;
    for (auto _ : state) {
        zavi::simulateElectromigration(kLargestWires, sampler, constant, run);
        for (const std::int16_t t : run.lifetimes) {
            steps += t;
        }
        benchmark::DoNotOptimize(run.lifetimes.data());
    }
    state.counters["steps/run"] =
        benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ElectromigrationLargestRun)->Unit(benchmark::kMillisecond);

// The redraw of the result window at a check point, with a wire of the largest run and a void
// at every boundary: what the window does while it tests a wire.
void BM_ElectromigrationChart(benchmark::State& state) {
    zavi::RandomSource random(1);
    zavi::GrainSampler sampler(random);
    zavi::ElectromigrationConstant constant;
    zavi::ElectromigrationRun run;
    zavi::ElectromigrationInput input = kLargestWires;
    input.wires = 1;
    zavi::simulateElectromigration(input, sampler, constant, run);
    std::fill(run.voidDepths.begin(), run.voidDepths.end(), 1.0F);
    zavi::FixedPitchMetrics metrics;
    zavi::RecordedSurface surface(zavi::kChartDeviceWidth, zavi::kChartDeviceHeight, metrics);
    for (auto _ : state) {
        zavi::drawElectromigration(surface, run);
        benchmark::DoNotOptimize(surface.operations().size());
    }
    state.counters["operations"] = double(surface.operations().size());
}
BENCHMARK(BM_ElectromigrationChart)->Unit(benchmark::kMillisecond);

}  // namespace
