// The redraw of a probability paper as the chart window runs it after every button: the data set
// rebuilt from the editor's records, prepared and ranked, the location parameter searched (on
// the Weibull paper), the line fitted, the confidence band computed, and the chart recorded;
// for the Weibull paper, the normal, lognormal and extreme-value papers and the pair-data paper.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "common/core/draw_macro.h"
#include "common/core/number_text.h"
#include "common/core/process_memory.h"
#include "common/core/recorded_surface.h"
#include "plotting/core/extreme_value_paper.h"
#include "plotting/core/normal_paper.h"
#include "plotting/core/pair_plot.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/weibull_paper.h"

namespace {

using namespace zavi;

// Weibull lives (m = 1.5, eta = 1000, gamma = 20) with every third record censored at a random
// fraction of its life; times rounded to whole hours, so equal times occur.
std::vector<ReliabilityRecord> lifeTestRecords(int n, bool censored) {
    std::mt19937 random(20240801);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<ReliabilityRecord> records;
    records.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double t = 20.0 + 1000.0 * std::pow(-std::log(1.0 - uniform(random)), 1.0 / 1.5);
        const bool isCensored = censored && i % 3 == 2;
        if (isCensored) {
            t *= uniform(random);
        }
        records.push_back({float(std::round(t) + 1.0), 1, isCensored ? "o" : "x"});
    }
    return records;
}

// choice: 2 for the second paper of the program (the extreme-value paper of minima).
void redrawRecords(benchmark::State& state, const std::vector<ReliabilityRecord>& records,
                   bool censored, const PaperDescription& program, int choice = 1) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    setChartScale(surface);
    DrawInterpreter draw;
    AnalysisSettings settings = program.defaults;
    settings.dataForm = censored ? DataForm::Censored : DataForm::Complete;
    settings.gammaMode = program.screen.gammaFrame ? GammaMode::Automatic : GammaMode::Manual;
    settings.choice = choice;
    settings.xMin = 1.0F;
    settings.xMax = 10000.0F;
    const PaperDescription& paper = paperFor(program, settings);
    ReliabilityDataSet data(7000);
    applyToDataSet(settings, data);
    ChartState chart;
    chart.kind = ChartKind::ProbabilityPaper;

    for (auto _ : state) {
        data.assign(records);
        surface.clear();
        const AnalysisError error = drawChart(surface, draw, paper, settings, data, chart);
        if (error != AnalysisError::None) {
            state.SkipWithError("the analysis failed");
            return;
        }
        benchmark::DoNotOptimize(surface.operations().data());
    }
    state.counters["operations"] = double(surface.operations().size());
    if (program.screen.gammaFrame) {
        state.counters["gamma"] = chart.current.values[2];
    }
}

void redrawPaper(benchmark::State& state, int n, bool censored,
                 const PaperDescription& program = weibullPaper(), int choice = 1) {
    redrawRecords(state, lifeTestRecords(n, censored), censored, program, choice);
}

// The pair-data paper with 7000 pairs: Weibull times (m = 1.5, eta = 1000, gamma = 20) sorted,
// each with its median rank as the F the user typed.
void BM_RedrawPairPaper7000(benchmark::State& state) {
    std::vector<ReliabilityRecord> records = lifeTestRecords(7000, false);
    std::sort(
        records.begin(), records.end(),
        [](const ReliabilityRecord& a, const ReliabilityRecord& b) { return a.time < b.time; });
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].mark = shortestNumber(float((double(i) + 0.7) / (records.size() + 0.4)));
    }
    redrawRecords(state, records, false, pairPaper());
}

void BM_RedrawPaper7000Censored(benchmark::State& state) {
    redrawPaper(state, 7000, true);
}
void BM_RedrawPaper100CompleteWithBand(benchmark::State& state) {
    redrawPaper(state, 100, false);
}
void BM_RedrawNormalPaper7000Censored(benchmark::State& state) {
    redrawPaper(state, 7000, true, normalPaper());
}
void BM_RedrawLognormalPaper7000Censored(benchmark::State& state) {
    redrawPaper(state, 7000, true, lognormalPaper());
}
void BM_RedrawExtremeValuePaper7000Censored(benchmark::State& state) {
    redrawPaper(state, 7000, true, extremeValuePaper());
}
void BM_RedrawExtremeValuePaperOfMinima7000Censored(benchmark::State& state) {
    redrawPaper(state, 7000, true, extremeValuePaper(), 2);
}

// A copy of the records in memory taken as the command line's file readers take it (asking for
// large pages before it is written).
std::vector<ReliabilityRecord> asRead(const std::vector<ReliabilityRecord>& records) {
    std::vector<ReliabilityRecord> copy;
    copy.reserve(records.size());
    adviseLargePages(copy);
    copy.insert(copy.end(), records.begin(), records.end());
    return copy;
}

// The analysis alone, as `zavi weibull` runs it: preparation, ranking, the location search (or
// the fit at gamma = 0) and the band. Arguments: records (7000, the windows' largest data, and
// the command line's larger ones), location searched (1) or fixed (0).
void BM_WeibullAnalysis(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    const std::vector<ReliabilityRecord> records = lifeTestRecords(n, true);
    AnalysisSettings settings = weibullPaper().defaults;
    settings.dataForm = DataForm::CensoredWithCounts;
    settings.gammaMode = state.range(1) != 0 ? GammaMode::Automatic : GammaMode::Manual;
    settings.gamma = 0.0F;
    ReliabilityDataSet data(n);
    applyToDataSet(settings, data);
    for (auto _ : state) {
        state.PauseTiming();  // the copy of the records is not the analysis's
        data.assign(asRead(records));
        state.ResumeTiming();
        const PaperAnalysis analysis = analyzeWeibull(data, settings, {});
        if (analysis.error != AnalysisError::None) {
            state.SkipWithError("the analysis failed");
            return;
        }
        benchmark::DoNotOptimize(analysis.parameters.values.data());
    }
    state.SetComplexityN(n);
}

// A nearly flat eye-fitted line: the moments of m = 1e-20, where the gamma function overflows.
void BM_MomentsOfANearlyFlatLine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(weibullMoments(1e-20F, 100.0F, 0.0F));
    }
}

// The band curve towards a point far off the paper: only the dots over the paper are visited.
void BM_BandDotsFromAFarPoint(benchmark::State& state) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    for (auto _ : state) {
        surface.clear();
        drawBandDots(surface, kPaperArea, {-1e300, 100}, {300, 200}, PaletteColor(2));
        benchmark::DoNotOptimize(surface.operations().data());
    }
}

BENCHMARK(BM_RedrawPaper7000Censored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPaper100CompleteWithBand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawNormalPaper7000Censored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawLognormalPaper7000Censored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawExtremeValuePaper7000Censored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawExtremeValuePaperOfMinima7000Censored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPairPaper7000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeibullAnalysis)
    ->ArgsProduct({{7000, 10'000, 100'000, 1'000'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MomentsOfANearlyFlatLine);
BENCHMARK(BM_BandDotsFromAFarPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
