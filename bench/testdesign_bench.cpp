// The test-design computations: the whole Weibull LTFR table (3,104 cells, each a bisection on
// the acceptance sum) for each kind, and the OC charts with and without replacement, where the
// variables plan without replacement searches c over the whole sample, and the Weibull-Arrhenius
// analysis of three levels at the largest data size.

#include <benchmark/benchmark.h>

#include "common/core/recorded_surface.h"
#include "testdesign/core/ltfr_table.h"
#include "testdesign/core/oc_chart.h"
#include "testdesign/core/weibull_arrhenius.h"

namespace {

using namespace zavi;

void ltfrTable(benchmark::State& state) {
    const LtfrSettings settings{0.1F, 1.5F, static_cast<LtfrKind>(state.range(0)), 10};
    for (auto _ : state) {
        LtfrTable table(settings);
        table.computeAll();
        benchmark::DoNotOptimize(table.value(kLtfrLargestN, kLtfrLargestC));
    }
}
BENCHMARK(ltfrTable)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void ocChart(benchmark::State& state, bool variables, bool replacement, int n) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(800, 600, metrics);
    const OcInputs inputs{static_cast<std::int16_t>(n), 0.05F, 0.1F, 0.01F, replacement};
    for (auto _ : state) {
        surface.clear();
        setOcChartScale(surface);
        const OcPlans plans =
            variables ? drawVariablesChart(surface, inputs) : drawAttributesChart(surface, inputs);
        benchmark::DoNotOptimize(plans.plans.size());
    }
}
BENCHMARK_CAPTURE(ocChart, variables_with_replacement, true, true, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ocChart, variables_without_replacement_n100, true, false, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ocChart, attributes_without_replacement_n100, false, false, 100)
    ->Unit(benchmark::kMillisecond);

// Three levels of 3000 censored records each (every tenth censored), fitted and drawn.
void weibullArrhenius(benchmark::State& state) {
    std::vector<std::vector<ReliabilityRecord>> levels(kWeibullArrheniusLevels);
    for (int g = 0; g < kWeibullArrheniusLevels; ++g) {
        for (int i = 1; i <= 3000; ++i) {
            levels[g].push_back(
                {float(i) * float(10 - 3 * g), 1, i % 10 == 0 ? std::string("o") : "x"});
        }
    }
    const AnalysisSettings settings = weibullArrheniusPaper().defaults;
    const WeibullArrheniusSettings arrhenius;
    FixedPitchMetrics metrics;
    RecordedSurface surface(800, 600, metrics);
    for (auto _ : state) {
        const WeibullArrheniusAnalysis analysis =
            analyzeWeibullArrhenius(levels, settings, arrhenius, 3000, CountWidth::Bits16);
        surface.clear();
        setWeibullArrheniusChartScale(surface);
        DrawInterpreter draw;
        benchmark::DoNotOptimize(
            drawWeibullArrheniusChart(surface, draw, settings, arrhenius, analysis).points.size());
    }
}
BENCHMARK(weibullArrhenius)->Unit(benchmark::kMillisecond);

}  // namespace
