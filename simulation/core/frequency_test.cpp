/*
 * Checks the inputs of the frequency test of uniform random numbers, runs the test and draws its
 * page. runFrequencyTest seeds the generator, draws the requested count of uniforms and sorts each
 * one into one of K equal classes with classOf. It then compares the chi-square statistic with the
 * 5 % point from frequencyTestCriticalValue. The result carries the counts, the largest count, the
 * generator's state after the draws and the verdict, and drawFrequencyTest turns it into text and
 * a histogram whose axis steps come from frequencyScale.
 */
#include "simulation/core/frequency_test.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"
#include "common/core/text_codec.h"
#include "simulation/core/chart_frame.h"

namespace zavi {

namespace {

// The upper 5 % points of chi-square held by the program, by degrees of freedom.
struct CriticalRow {
    std::int16_t nu;
    float value;
};
// Between listed degrees of freedom the value is interpolated linearly; the rows are five apart up
// to 29, then one to 30, then ten apart.
constexpr std::array<CriticalRow, 13> kCriticalTable{{{9, 16.92f},
                                                      {14, 23.7f},
                                                      {19, 30.1f},
                                                      {24, 36.4f},
                                                      {29, 42.6f},
                                                      {30, 43.8f},
                                                      {40, 55.8f},
                                                      {50, 67.5f},
                                                      {60, 79.1f},
                                                      {70, 90.5f},
                                                      {80, 101.9f},
                                                      {90, 113.1f},
                                                      {100, 124.3f}}};

constexpr std::size_t kMaxSeedCharacters = 10;

float classBound(std::int32_t j, std::int32_t classCount) {
    // The class bounds j / K are compared in single precision, the same precision as the samples.
    return static_cast<float>(j) / static_cast<float>(classCount);
}

}  // namespace

SeedCheck checkFrequencySeed(std::string_view text) {
    // The length counts code points, not bytes, so each full-width character counts once.
    if (toCodePoints(text).size() > kMaxSeedCharacters) {
        return {SimulationStatus::SeedTooLong};
    }
    const double seed = readLeadingNumber(text);
    if (seed <= 0) {
        return {SimulationStatus::SeedNotPositive};
    }
    // The negated test also refuses a NaN seed; a seed that is too large gets the same status as
    // one with too many characters.
    if (!(seed <= kLargestFrequencySeed)) {
        return {SimulationStatus::SeedTooLong};
    }
    return {SimulationStatus::Ok, seed};
}

CountCheck checkNumberCount(std::string_view text) {
    const auto n = toInt32(readLeadingNumber(text));
    // A count that toInt32 cannot give is reported as too many.
    if (!n || *n > kMostFrequencyNumbers) {
        return {SimulationStatus::TooManyNumbers};
    }
    if (*n < kFewestFrequencyNumbers) {
        return {SimulationStatus::TooFewNumbers};
    }
    return {SimulationStatus::Ok, *n};
}

CountCheck checkClassCount(std::string_view text, std::int32_t numberCount) {
    const auto k = toInt32(readLeadingNumber(text));
    // K must exceed 4 and leave at least five numbers per class on average; N = 100, for example,
    // allows K from 5 to 20.
    if (!k || *k <= 4 || *k > numberCount / 5.0) {
        return {SimulationStatus::UnsuitableClasses};
    }
    return {SimulationStatus::Ok, *k};
}

std::int32_t classOf(float u, std::int32_t classCount, ClassLookup lookup) {
    if (lookup == ClassLookup::Linear) {
        for (std::int32_t j = 1; j <= classCount; ++j) {
            // Finds the first class whose upper bound exceeds u; a u of 1 or more has no such
            // class and gives 0, which the caller counts as uncounted.
            if (classBound(j, classCount) > u) {
                return j;
            }
        }
        return 0;
    }
    // floor(u K) + 1 is the class but for rounding of the single-precision bounds.
    std::int32_t j = static_cast<std::int32_t>(
                         std::floor(static_cast<double>(u) * static_cast<double>(classCount))) +
                     1;
    // Clamping keeps the start within 1..K+1, and the two loops then move it to the class the
    // linear search would find. Example: u = 0.5 and K = 10 start at 6; bound 5 (0.5) is not above
    // u and bound 6 is, so the class stays 6.
    j = std::clamp(j, 1, classCount + 1);
    while (j > 1 && classBound(j - 1, classCount) > u) {
        --j;
    }
    while (j <= classCount && !(classBound(j, classCount) > u)) {
        ++j;
    }
    // Reaching K + 1 means u lay at or above every bound.
    return j <= classCount ? j : 0;
}

double frequencyTestCriticalValue(std::int32_t classCount) {
    const double nu = static_cast<double>(classCount) - 1.0;
    if (nu < kCriticalTable.front().nu) {
        // Below 9 degrees of freedom the value comes from the chi-square quantile instead of the
        // table.
        return quantile(ChiSquare{nu}, 0.95);
    }
    if (nu > kCriticalTable.back().nu) {
        // Above 100 degrees of freedom the Wilson-Hilferty cube approximation with the normal 5 %
        // point 1.645 is used.
        const double f = 2.0 / (9.0 * nu);
        return nu * std::pow(1.0 - f + 1.645 * std::sqrt(f), 3);
    }
    for (std::size_t i = 0; i < kCriticalTable.size(); ++i) {
        const CriticalRow& q = kCriticalTable[i];
        if (nu == q.nu) {
            return q.value;
        }
        if (nu < q.nu) {
            // i is at least 1 here, since nu below the first row's 9 has already returned.
            // Example: K = 36 gives nu = 35, halfway between 30 (43.8) and 40 (55.8), so the value
            // is 49.8.
            const CriticalRow& p = kCriticalTable[i - 1];
            const double w = (nu - p.nu) / double(q.nu - p.nu);
            return double(p.value) + (double(q.value) - double(p.value)) * w;
        }
    }
    return kCriticalTable.back().value;
}

FrequencyTestResult runFrequencyTest(ZvRnd& generator, double seed, std::int32_t numberCount,
                                     std::int32_t classCount, ClassLookup lookup) {
    FrequencyTestResult result;
    result.seed = seed;
    result.numberCount = numberCount;
    result.classCount = classCount;
    result.counts.assign(static_cast<std::size_t>(std::max(classCount, 0)), 0);

    // The whole sample is drawn before any classifying, so the state read next is the one right
    // after the last draw.
    generator.setDrnInit(seed);
    std::vector<float> sample(static_cast<std::size_t>(std::max(numberCount, 0)));
    for (float& u : sample) {
        u = generator.UnRn();
    }
    result.finalState = generator.DrnInit();
    for (const float u : sample) {
        const std::int32_t j = classOf(u, classCount, lookup);
        if (j == 0) {
            ++result.uncounted;
        } else {
            ++result.counts[static_cast<std::size_t>(j - 1)];
        }
    }
    double sumOfSquares = 0;
    for (const std::int32_t n : result.counts) {
        result.maxCount = std::max(result.maxCount, n);
        sumOfSquares += double(n) * double(n);
    }
    if (numberCount > 0) {
        // K sum n^2 / N - N equals the sum of (n - N/K)^2 / (N/K) when every number is counted; N
        // = 100 and K = 5 with every count 20 give 5 x 2000 / 100 - 100 = 0.
        result.chiSquare = classCount * sumOfSquares / numberCount - numberCount;
    }
    result.criticalValue = frequencyTestCriticalValue(classCount);
    // A statistic equal to the critical value is judged not uniform.
    result.uniform = result.chiSquare < result.criticalValue;
    return result;
}

std::string_view frequencyTestVerdict(bool uniform) {
    return uniform ? "危険率５％で一様分布とみなされる" : "危険率５％で一様分布とはいえない";
}

FrequencyScale frequencyScale(std::int32_t maxCount) {
    // The first row whose limit exceeds twice the largest count is chosen, so the tallest bar
    // stays below half the frame; a largest count of 30 gives g = 60, step 20 and top 100.
    const double g = 2.0 * maxCount;
    constexpr std::array<std::array<std::int32_t, 3>, 7> kSteps{{{20, 5, 20},
                                                                 {50, 10, 50},
                                                                 {100, 20, 100},
                                                                 {200, 50, 200},
                                                                 {500, 100, 500},
                                                                 {1000, 200, 1000},
                                                                 {5000, 1000, 5000}}};
    for (const auto& [limit, step, top] : kSteps) {
        if (g < limit) {
            return {step, top};
        }
    }
    // From a largest count of 2500 up, the scale runs to 20000 in steps of 5000.
    return {5000, 20000};
}

void drawFrequencyCalculating(DrawingSurface& surface) {
    startSimulationChart(surface);
    surface.line(256, 320, 384, 368, PaletteColor(2), LineMode::FilledBox);
    PrintAt(surface, 22, 33, kBlack, " 計 算 中 で す ");
}

void drawFrequencyTest(DrawingSurface& surface, const FrequencyTestResult& result) {
    struct DeferredText {
        double row;
        double col;
        std::string text;
    };
    std::vector<DeferredText> deferred;

    startSimulationChart(surface);
    drawBorderedPage(surface);
    PrintAt(surface, 3, 22, kBlack, "★★★　一様乱数の出現度テスト　★★★");
    PrintAt(surface, 7, 11, kBlack, "乱数の初期値は  " + shortNumber(result.seed));
    PrintAt(surface, 9, 11, kBlack, "乱数の個数は    " + shortNumber(double(result.numberCount)));
    PrintAt(surface, 11, 11, kBlack, "区間の数は      " + shortNumber(double(result.classCount)));

    // The histogram's frame, with the axis texts for the end.
    surface.line(400, 100, 600, 300, kBlack, LineMode::Box);
    // These texts are collected and printed only at the end, after the grid lines and bars, so
    // nothing is drawn over them.
    deferred.push_back({20, 50, "0.0"});
    deferred.push_back({20, 63, "0.5"});
    deferred.push_back({20, 75, "1.0"});
    deferred.push_back({21, 66, "一様乱数"});

    const FrequencyScale scale = frequencyScale(result.maxCount);
    // A count maps to 200 v / top pixels, floored, measured up from y = 300.
    const auto heightOf = [&](double v) { return std::floor(200.0 * v / scale.top); };
    for (std::int32_t v = 0; v <= scale.top; v += scale.step) {
        printAtPoint(surface, 352, 296 - heightOf(v), kBlack,
                     padLeft(formatPicture(double(v), "#####0"), 6));
    }
    PrintAt(surface, 5, 47, kBlack, "度数");

    const std::int32_t k = result.classCount;
    // Class i ends at 400 + round(200 i / K); K = 10, for example, gives 20 pixels per class.
    const auto boundaryX = [&](std::int32_t i) { return 400 + std::floor(200.0 * i / k + 0.5); };
    for (std::int32_t i = 1; i <= k; ++i) {
        surface.line(boundaryX(i), 100, boundaryX(i), 300, kBlack);
    }
    const std::int32_t gridStep =
        std::max<std::int32_t>(1, static_cast<std::int32_t>(roundHalfEven(scale.step / 5.0)));
    for (std::int32_t v = 0; v <= scale.top; v += gridStep) {
        const double y = 300 - heightOf(v);
        surface.line(400, y, 600, y, v % scale.step == 0 ? PaletteColor(4) : kBlack);
    }
    // Bars; a count above the scale's top (only with the short cycles at large N) stops at the
    // frame's top.
    double x0 = 400;
    for (std::int32_t i = 1; i <= k; ++i) {
        const double x1 = boundaryX(i);
        // Each bar starts at the previous boundary, so rounding leaves no gaps or overlaps between
        // classes.
        const double height = std::min(200.0, heightOf(result.counts[std::size_t(i - 1)]));
        surface.line(x0, 300, x1, 300 - height, kChartYellow, LineMode::FilledBox);
        x0 = x1;
    }
    PrintAt(surface, 5, 61, kBlack, "最大度数：" + formatPicture(double(result.maxCount), "###0"));

    deferred.push_back(
        {13, 11, "カイゼロ２乗計算値は" + formatPicture(result.chiSquare, "###0.00")});
    deferred.push_back({15, 11, std::string(frequencyTestVerdict(result.uniform))});
    for (const DeferredText& text : deferred) {
        PrintAt(surface, text.row, text.col, kBlack, text.text);
    }
}

}  // namespace zavi
