#pragma once
// The stress-strength interference model: a strength and a stress, each normal, lognormal or
// Weibull, drawn in pairs from the platform generator; a pair fails when the stress exceeds the
// strength. Also the chart of both densities and the exact interference probability of the
// distributions as they are drawn (normal values truncated at 0, lognormal values at 1).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/clock.h"
#include "common/core/drawing_surface.h"
#include "common/core/random_source.h"
#include "simulation/core/simulation_messages.h"
#include "simulation/core/trial_loop.h"

namespace zavi {

enum class LoadDistribution { Normal = 1, Lognormal = 2, Weibull = 3 };

// (mu, sigma) for the normal and lognormal kinds, p[2] unused; (m, eta, gamma) for Weibull.
struct LoadSet {
    LoadDistribution kind = LoadDistribution::Normal;
    std::array<float, 3> p{0, 1, 0};
};

inline constexpr std::int32_t kMinStressStrengthPairs = 500;
inline constexpr std::int32_t kMaxStressStrengthPairs = 10000;
// Draws in a row a truncated normal value may reject before the run gives up. With a share of
// non-negative values of 1e-4 the cap is hit by chance with probability e^-10.
inline constexpr std::int32_t kMaxRejectedDraws = 100000;

struct StressStrengthInput {
    std::string title = "[ストレス-強度モデル]";
    float minimum = 0;
    float maximum = 100;
    LoadSet strength{LoadDistribution::Normal, {50, 10, 0}};
    LoadSet stress{LoadDistribution::Normal, {30, 10, 0}};
    std::int32_t pairs = 1000;
};

// The distribution's name as the window lists it: "正規分布", "対数正規分布", "ワイブル分布".
std::string_view loadDistributionName(LoadDistribution kind);
// How many parameter boxes the kind shows: 2 or 3.
int parameterCount(LoadDistribution kind);

// The checks of the typed boxes. While typing an empty box passes (and reads as 0); at "実 行"
// (final = true) it is refused. A value beyond the single-precision range is refused.
SimulationStatus checkLoadParameter(LoadDistribution kind, int index, std::string_view text,
                                    bool final, float& value);
SimulationStatus checkPairCount(std::string_view text, bool final, std::int32_t& pairs);
// The axis bounds, read at "実 行": the maximum must lie above the minimum.
SimulationStatus checkAxisBounds(std::string_view minimumText, std::string_view maximumText,
                                 float& minimum, float& maximum);

// The seed of the run: s mod 32767 with s the seconds of the local time of day.
std::uint64_t stressStrengthSeed(const Clock& clock);

// The draws of both sets from one generator. A normal value is mu + sigma r sin a on the first
// call of a Box-Muller pair and mu + sigma r cos a on the next; the pair carries over from set to
// set and across Weibull draws, which take a uniform of their own.
class LoadSampler {
  public:
    explicit LoadSampler(RandomSource& random) : random_(random) {}
    // False when kMaxRejectedDraws normal values in a row came out negative.
    bool draw(const LoadSet& set, float& value);

  private:
    float normal(float mu, float sigma);

    RandomSource& random_;
    bool pending_ = false;
    float r_ = 0;
    float a_ = 0;
};

struct StressStrengthRun {
    std::int32_t pairs = 0;     // N
    std::int32_t done = 0;      // pairs drawn so far
    std::int16_t failures = 0;  // pairs whose stress exceeded the strength
    SimulationStatus status = SimulationStatus::Ok;

    bool complete() const { return status == SimulationStatus::Ok && done == pairs; }
    double probability() const { return done > 0 ? double(failures) / done : 0.0; }
    // The three result texts: the count in plain form, N as "####0", 100 P as "##0.00 %".
    std::string failuresText() const;
    std::string doneText() const;
    std::string probabilityText() const;
};

// Draws the pairs, strength first, comparing in single precision. The monitor sees every pair
// (stride 1) and may stop the run; run.done tells how far it came.
void simulateStressStrength(const StressStrengthInput& input, LoadSampler& sampler,
                            StressStrengthRun& run, RunMonitor* monitor = nullptr);

// P(stress > strength) for the distributions as drawn, by integration over the strength's
// quantiles; NaN when a truncated normal has no mass above 0.
double interferenceProbability(const LoadSet& strength, const LoadSet& stress);

// The density of a set as drawn on the chart (untruncated), and its peak value used for the scale.
double loadDensity(const LoadSet& set, double t);

// The result window's drawing in twips: frame, texts, axes and both densities; the result texts
// when the run has completed.
inline constexpr double kStressChartWidth = 9360;
inline constexpr double kStressChartHeight = 4620;
void drawStressStrength(DrawingSurface& surface, const StressStrengthInput& input,
                        const StressStrengthRun* run = nullptr);

}  // namespace zavi
