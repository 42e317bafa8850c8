// The redraw of the system-reliability charts as their windows run it on opening and on every
// print: the largest chart of each program recorded on a fresh surface.

#include <benchmark/benchmark.h>

#include "common/core/recorded_surface.h"
#include "sysrel/core/active_redundancy.h"
#include "sysrel/core/chart_setup.h"
#include "sysrel/core/nonrepairable.h"
#include "sysrel/core/repairable.h"

namespace {

using namespace zavi;

// Seven units: seven curves of 151 points, each a sum of up to seven binomial terms.
void BM_RedundancyChart(benchmark::State& state) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 400, metrics);
    for (auto _ : state) {
        beginSysrelChart(surface, kRedundancyChartHeight);
        drawRedundancyChart(surface, kMaximumUnits, 0.0f);
        benchmark::DoNotOptimize(surface.operations().data());
    }
}
BENCHMARK(BM_RedundancyChart);

// All six models, 451 samples each.
void BM_NonRepairableChart(benchmark::State& state) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 400, metrics);
    const NonRepairableParameters parameters = nonRepairableParameters("1000", "90", "10000");
    std::array<bool, kNonRepairableModelCount> all{};
    all.fill(true);
    for (auto _ : state) {
        beginSysrelChart(surface, kNonRepairableChartHeight);
        drawNonRepairableChart(surface, parameters, all);
        benchmark::DoNotOptimize(surface.operations().data());
    }
}
BENCHMARK(BM_NonRepairableChart);

// All nine configurations on the availability chart: 101 points each, grid and ticks.
void BM_RepairableChart(benchmark::State& state) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 384, metrics);
    RepairableSettings settings;
    settings.maximumRho = 10;
    settings.selected.fill(true);
    for (auto _ : state) {
        beginSysrelChart(surface, kRepairableChartHeight);
        drawRepairableChart(surface, settings, RepairableChart::Availability, "01-01-2000");
        benchmark::DoNotOptimize(surface.operations().data());
    }
}
BENCHMARK(BM_RepairableChart);

}  // namespace
