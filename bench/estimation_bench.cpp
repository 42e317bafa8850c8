// The maximum-likelihood estimates as F8 and F9 run them: the records copied from the editor,
// prepared (count check and sort), and the Weibull shape solved with its observed information,
// or the exponential total time on test; then the interval and B-life requests. And the
// Kolmogorov-Smirnov table. And the chi-square test of fit at the largest data size.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "estimation/core/chi_square_test.h"
#include "estimation/core/ks_table.h"
#include "estimation/core/maximum_likelihood.h"

namespace {

using namespace zavi;

// Weibull lives (m = 1.5, eta = 1000) with every third item censored at a random fraction of
// its life.
ReliabilityDataSet censoredLives(int n) {
    std::mt19937 random(20240802);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    ReliabilityDataSet data(n);
    for (int i = 0; i < n; ++i) {
        double t = 1000.0 * std::pow(-std::log(1.0 - uniform(random)), 1.0 / 1.5);
        const bool censored = i % 3 == 2;
        if (censored) {
            t *= uniform(random);
        }
        data.append({float(t + 0.5), 1, censored ? "o" : "x"});
    }
    return data;
}

void weibullMle(benchmark::State& state) {
    const ReliabilityDataSet records = censoredLives(int(state.range(0)));
    for (auto _ : state) {
        ReliabilityDataSet data = records;
        prepareForEstimation(data);
        const WeibullEstimate estimate = estimateWeibull(data);
        benchmark::DoNotOptimize(estimate);
        benchmark::DoNotOptimize(weibullInterval(estimate, 90.0F));
        benchmark::DoNotOptimize(S_LIFE(estimate, 10.0F, 90.0F));
    }
}
BENCHMARK(weibullMle)->Arg(100)->Arg(3000)->Arg(7000)->Unit(benchmark::kMillisecond);

// The exponential limits of many failures: the chi-square point of 2r degrees of freedom.
void exponentialMle(benchmark::State& state) {
    const ReliabilityDataSet records = censoredLives(int(state.range(0)));
    for (auto _ : state) {
        ReliabilityDataSet data = records;
        prepareForEstimation(data);
        const ExponentialEstimate estimate = estimateExponential(data);
        benchmark::DoNotOptimize(
            exponentialInterval(estimate, CensoringType::TimeTerminated, 90.0F));
    }
}
BENCHMARK(exponentialMle)->Arg(7000)->Unit(benchmark::kMillisecond);

// The full K-S table (n0 = 1, six levels: 486 searches), with every coefficient of the tail sum
// computed afresh as its own running product (Arg 0) and carried on along the sum (Arg 1); the
// cells are the same either way.
void ksFullTable(benchmark::State& state) {
    const std::vector<double> levels = {0.1, 0.05, 0.025, 0.01, 0.005, 0.001};
    const bool cached = state.range(0) != 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeKsTable(1, levels, cached));
    }
}
// The chi-square test as "検定開始" runs it on complete Weibull lives: preparation (sort and
// checks), the EDA class division with its empty-class reduction, the mean-rank fit and the
// statistic (Arg 0); and a class count of 10^9, which the reduction must bring down to the number
// of records at once rather than one class at a time (Arg 1).
void chiSquare(benchmark::State& state) {
    std::mt19937 random(20240803);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    ReliabilityDataSet lives(3000);
    for (int i = 0; i < 3000; ++i) {
        lives.append(
            {float(1000.0 * std::pow(-std::log(1.0 - uniform(random)), 1.0 / 1.5) + 0.5), 1, "x"});
    }
    const bool huge = state.range(0) != 0;
    for (auto _ : state) {
        ReliabilityDataSet data = lives;
        const ChiSquareData prepared = prepareChiSquareData(data);
        const ClassDivision classes = huge ? divideClasses(prepared, ClassRule::Count, 1e9)
                                           : divideClasses(prepared, ClassRule::Eda);
        const WeibullParameters fit = fitWeibullByMeanRanks(prepared);
        benchmark::DoNotOptimize(chiSquareTest(prepared, classes, fit, true, 5));
    }
}
BENCHMARK(chiSquare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(ksFullTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
