#pragma once
// The MTTF simulations of non-repairable systems: a k-out-of-n active redundant system of units
// with exponential lives, and a (1+1) standby system whose standby unit can fail while waiting
// and is switched in with a success probability. Both collect the system lives' mean, standard
// deviation and histogram, drawn on one result chart, and both have a closed form beside the
// estimate.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "common/core/random_source.h"
#include "simulation/core/simulation_messages.h"
#include "simulation/core/trial_loop.h"

namespace zavi {

inline constexpr std::int16_t kMaxUnits = 20;
inline constexpr std::int32_t kMinMttfTrials = 10;
inline constexpr std::int32_t kMaxMttfTrials = 100000;

// B = floor(5.7565 ln T + 0.5) classes for T trials (13 for 10 trials, 66 for 100000).
std::int16_t histogramClassCount(std::int32_t trials);

// An exponential life -ln(u) / rate, the rate 1/MTTF held in single precision.
float exponentialLife(RandomSource& random, float rate);
// The single-precision rate of a mean time; 0 or infinite when no float holds it.
float singleRate(double meanTime);
// A mean time whose single-precision rate is a positive finite number.
bool hasSingleRate(double meanTime);

// The lives' histogram over [0, range): classes of equal width; a life at or beyond the range
// is left out (it still counts in the mean).
struct LifeHistogram {
    double range = 0;  // A
    std::int16_t classes = 0;
    double width = 0;                  // A / B
    std::vector<std::int32_t> counts;  // c_1 .. c_B at 0 .. B - 1
    std::int32_t largest = 0;          // M

    LifeHistogram() = default;
    LifeHistogram(double range, std::int16_t classes);
    void count(double life);
};

// The system lives' summary.
struct LifeSummary {
    LifeHistogram histogram;
    double mean = 0;               // the MTTF estimate
    double standardDeviation = 0;  // sample standard deviation
    std::int16_t exponent = 0;     // e: 10^e < mean <= 10^(e + 1) for means above 10^-3
    std::int64_t trialsDone = 0;
};

// The decade exponent: from -3 upwards while mean > 10^e, less one.
std::int16_t decadeExponent(double mean);

// ---- k-out-of-n --------------------------------------------------------------------------------

struct KOutOfNInput {
    std::int16_t units = 0;    // n, 1 .. 20
    std::int16_t minimum = 0;  // k, 1 .. n
    std::int32_t trials = 0;   // T, 10 .. 100000
    std::vector<double> mttf;  // one a unit, hours, > 0
};

enum class KOutOfNField { Units, Minimum, Trials };

// A typed box's check (rounded half to even to 16 or 32 bits); on success the value is stored.
// An empty text gives Ok and stores nothing; the caller leaves its flag clear.
SimulationStatus checkKOutOfNField(KOutOfNField field, std::string_view text, KOutOfNInput& input);
// A unit's MTTF: above 0 and with a single-precision rate that is neither 0 nor infinite.
SimulationStatus checkMttf(std::string_view text, double& value);

// The histogram's range 3 (n/k) MTTFmax, with the true ratio n/k.
double kOutOfNRange(const KOutOfNInput& input);

LifeSummary simulateKOutOfN(const KOutOfNInput& input, RandomSource& random,
                            RunMonitor* monitor = nullptr);

// The exact MTTF of the system: the integral of P(at least k units up at t) over t, with each
// unit's single-precision rate. For equal units it is theta (1/k + ... + 1/n).
double kOutOfNMttf(const KOutOfNInput& input);

// ---- (1+1) standby -----------------------------------------------------------------------------

struct StandbyInput {
    std::int32_t mttf1 = 0;         // theta1, unit 1 working, hours
    std::int32_t mttf2 = 0;         // theta2, unit 2 working
    std::int32_t standbyMttf2 = 0;  // theta2s, unit 2 waiting
    double switchProbability = 0;   // p, typed in percent
    std::int32_t trials = 0;
};

enum class StandbyField { Mttf1, Mttf2, StandbyMttf2, SwitchPercent, Trials };

SimulationStatus checkStandbyField(StandbyField field, std::string_view text, StandbyInput& input);

// The histogram's range 3 (theta1 + theta2).
double standbyRange(const StandbyInput& input);

LifeSummary simulateStandby(const StandbyInput& input, RandomSource& random,
                            RunMonitor* monitor = nullptr);

// theta1 + p theta2 theta2s / (theta1 + theta2s): unit 2 is still good when unit 1 fails with
// probability theta2s / (theta1 + theta2s), and then the switch works with probability p.
double standbyMttf(const StandbyInput& input);

// ---- the result chart ---------------------------------------------------------------------------

// The heading shared by the input window and the chart: a cyan band with a white title box,
// stars, the title in red, the program code and the date.
struct ChartHeading {
    std::string code;   // "ZAVI0501"
    std::string title;  // red, at column 27
    std::string date;   // yyyy/MM/dd
    int leftStars = 17;
    int rightStars = 57;
};

// The blue page of the MTTF charts with the heading, in the user scale (0, 0)-(639, top).
void drawMttfPage(DrawingSurface& surface, const ChartHeading& heading, double bottom,
                  bool filledBorder = true);

void drawKOutOfN(DrawingSurface& surface, const KOutOfNInput& input, const LifeSummary& result,
                 const ChartHeading& heading);
void drawStandby(DrawingSurface& surface, const StandbyInput& input, const LifeSummary& result,
                 const ChartHeading& heading);

// The histogram panel: axes from (400, 92) to (400, 300) to (600, 300), frequency labels, the
// dotted class boundaries, ticks, orange bars and "最大度数：". With no count above 0 only the
// zero line is drawn.
void drawCountPanel(DrawingSurface& surface, const std::vector<std::int32_t>& counts,
                    std::int32_t largest, bool labelRowsFractional);

}  // namespace zavi
