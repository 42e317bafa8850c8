// The redraw of the system-reliability charts as their windows run it on opening and on every
// print: the largest chart of each program recorded on a fresh surface.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/core/recorded_surface.h"
#include "sysrel/core/active_redundancy.h"
#include "sysrel/core/chart_setup.h"
#include "sysrel/core/nonrepairable.h"
#include "sysrel/core/repairable.h"
#include "sysrel/core/vork.h"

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

// Entering the unit list of the redundant-system design: the system MTTF of eleven relations
// over fifteen units whose MTTFs lie thirty orders apart (the end search and every pass of the
// integration), then the chart.
VorkModel wideVorkModel() {
    VorkModel model;
    model.unitCount = kVorkMaxUnits;
    const std::vector<std::string> relations{"S=P*Q*R", "P=A+B", "Q=C+D+T", "R=E+F+U",
                                             "T=G*H",   "U=I*J", "V=K+L",   "W=M*N",
                                             "X=O+V",   "Y=W",   "Z=X+Y"};
    model.relations = Siki_IN(relations, kVorkMaxUnits).ordered;
    for (auto& set : model.mttf) {
        for (int i = 0; i < kVorkMaxUnits; ++i) {
            set[static_cast<std::size_t>(i)] = static_cast<float>(std::pow(10.0, 2 * i - 15));
        }
    }
    return model;
}

void BM_VorkSystemMttf(benchmark::State& state) {
    const VorkModel model = wideVorkModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SystemMTTF(model, kVorkCentral));
    }
}
BENCHMARK(BM_VorkSystemMttf);

void BM_VorkChart(benchmark::State& state) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    const VorkModel model = wideVorkModel();
    const auto mttf = SystemMTTF(model, kVorkCentral);
    if (!mttf) {
        state.SkipWithError("no MTTF");
        return;
    }
    GrLib92 gr;
    for (auto _ : state) {
        drawVorkChart(gr, surface, model, *mttf, "2026/12/13");
        benchmark::DoNotOptimize(surface.operations().data());
    }
}
BENCHMARK(BM_VorkChart);

}  // namespace
