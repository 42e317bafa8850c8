#pragma once
// The frequency test of a uniform generator: N numbers of ZvRnd from a typed seed, counted in K
// equal classes of [0, 1), the chi-square statistic of the counts against equal expectations,
// and the verdict at the 5 % level; the typed values' checks and the result chart.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "simulation/core/congruential.h"
#include "simulation/core/simulation_messages.h"

namespace zavi {

inline constexpr double kLargestFrequencySeed = 9999999999.0;
inline constexpr std::int32_t kFewestFrequencyNumbers = 50;
inline constexpr std::int32_t kMostFrequencyNumbers = 99999;

struct SeedCheck {
    SimulationStatus status = SimulationStatus::Ok;
    double seed = 0;
};
struct CountCheck {
    SimulationStatus status = SimulationStatus::Ok;
    std::int32_t value = 0;
};

// The seed: at most 10 characters, read by its leading number, above 0 and at most 9999999999
// (a larger seed would stick the state at 0 or make it NaN).
SeedCheck checkFrequencySeed(std::string_view text);
// N: rounded half to even, 50 to 99999.
CountCheck checkNumberCount(std::string_view text);
// K: rounded half to even, above 4 and at most N / 5 (five numbers expected in each class).
CountCheck checkClassCount(std::string_view text, std::int32_t numberCount);

// How a number finds its class: the first j with j/K > u, the quotient in single precision.
// Linear walks the classes from 1; Direct starts at floor(u K) + 1 and corrects it at the
// boundaries, giving the same class in a few comparisons.
enum class ClassLookup { Linear, Direct };

// The class (1..K) of u, or 0 when no class takes it (u rounded up to 1).
std::int32_t classOf(float u, std::int32_t classCount, ClassLookup lookup);

struct FrequencyTestResult {
    double seed = 0;
    std::int32_t numberCount = 0;      // N
    std::int32_t classCount = 0;       // K
    std::vector<std::int32_t> counts;  // n_1 .. n_K at [0] .. [K - 1]
    std::int32_t uncounted = 0;        // numbers no class took
    std::int32_t maxCount = 0;         // M, the first maximum
    double chiSquare = 0;              // K sum n_i^2 / N - N, in double
    double criticalValue = 0;          // the upper 5 % point for K - 1 degrees of freedom
    bool uniform = false;              // chi-square below the critical value
    double finalState = 0;             // DrnInit after the N draws
};

// Seeds the generator with the seed, draws N numbers in order and tests their counts.
FrequencyTestResult runFrequencyTest(ZvRnd& generator, double seed, std::int32_t numberCount,
                                     std::int32_t classCount,
                                     ClassLookup lookup = ClassLookup::Linear);

// The upper 5 % point of chi-square with K - 1 degrees of freedom: the table's row where K - 1
// is a row, linear in the degrees of freedom between rows, the exact point below the first row
// and the Wilson-Hilferty approximation above the last.
double frequencyTestCriticalValue(std::int32_t classCount);

// "危険率５％で一様分布とみなされる" or "危険率５％で一様分布とはいえない".
std::string_view frequencyTestVerdict(bool uniform);

// The result window's first picture: the green "計算中" box.
void drawFrequencyCalculating(DrawingSurface& surface);
// The result window: parameters, histogram with its scale, the largest count, the chi-square
// statistic and the verdict, in the user scale 0..639 by 0..399.
void drawFrequencyTest(DrawingSurface& surface, const FrequencyTestResult& result);

// The frequency scale of the histogram for twice the largest count: the label step and the top.
struct FrequencyScale {
    std::int32_t step = 0;
    std::int32_t top = 0;
};
FrequencyScale frequencyScale(std::int32_t maxCount);

}  // namespace zavi
