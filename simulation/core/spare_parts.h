#pragma once
// The spare-parts simulation: the number of failures of n parts with a constant failure rate
// over an operating time, simulated N times with the model-A generator; their distribution and
// the smallest stock that keeps the probability of running out below the stockout rate.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "simulation/core/congruential.h"
#include "simulation/core/simulation_messages.h"
#include "simulation/core/trial_loop.h"

namespace zavi {

// A trial with more failures than this overflows, and so does a spare count above it.
inline constexpr std::int32_t kMaxSpareFailures = 500;

struct SpareInput {
    double operatingHours = 0;   // t_op
    std::int32_t partCount = 0;  // n
    double fit = 0;              // failures per 10^9 hours
    double stockout = 0;         // s as a fraction (typed in percent)
    std::int16_t trials = 0;     // N
};

// The typed boxes in the order of the window, t_op, n, FIT, s and N.
enum class SpareField { OperatingHours, PartCount, Fit, Stockout, Trials };

// A typed value's check: t_op, n, FIT and N above 0 (n and N rounded half to even first; n below
// 2^31, N below 2^15); s strictly between 0 and 100 percent. On success the value is stored.
SimulationStatus checkSpareField(SpareField field, std::string_view text, SpareInput& input);
// The seed dialog's value: rounded half to even, 1 .. 2147483647.
struct SpareSeedCheck {
    SimulationStatus status = SimulationStatus::Ok;
    std::int32_t seed = 0;
};
SpareSeedCheck checkSpareSeed(std::string_view text);

struct SpareResult {
    SpareInput input;
    std::vector<std::int64_t> counts;  // trials with k failures, k = 0 .. 500
    std::int32_t maxFailures = 0;      // k_max
    std::int32_t spares = 0;           // S
    bool overflow = false;             // a trial needed more than 500 failures
    std::int64_t trialsDone = 0;       // N, or fewer when the monitor stopped the run

    // p_k, the fraction of the trials with k failures; 0 beyond 500.
    double probability(std::int64_t k) const;
};

// Runs the trials with the generator, continuing from its state.
SpareResult simulateSpareParts(const SpareInput& input, CongruentialGenerator& generator,
                               RunMonitor* monitor = nullptr);

// The result window in the user scale 0..639 by 0..399.
void drawSpareParts(DrawingSurface& surface, const SpareResult& result);

}  // namespace zavi
