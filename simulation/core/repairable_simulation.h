#pragma once
// The repairable two-unit parallel system: each unit fails after an exponential life and is
// repaired after an exponential repair time, each with a repair facility of its own; the system
// is down while both units are. A trial runs until the system has failed l times. The estimates
// (MTBF, MDT, availability, the mean times to the first and second system failure) sit beside
// the closed forms of the same Markov model.

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "common/core/random_source.h"
#include "simulation/core/mttf_simulation.h"
#include "simulation/core/simulation_messages.h"
#include "simulation/core/trial_loop.h"

namespace zavi {

inline constexpr std::int16_t kMinRepairCount = 2;
inline constexpr std::int16_t kMaxRepairCount = 500;

struct RepairableInput {
    float mttf1 = 0;  // hours
    float mttf2 = 0;
    float mttr1 = 0;  // hours (typed in minutes)
    float mttr2 = 0;
    std::int16_t trials = 0;    // T, 2 .. 500
    std::int16_t failures = 0;  // l, system failures a trial, 2 .. 500
};

enum class RepairableField { Mttf1, Mttf2, Mttr1Minutes, Mttr2Minutes, Trials, Failures };

// Times above 0 whose single-precision rate is neither 0 nor infinite (an endless trial
// otherwise); counts rounded half to even, 2 .. 500.
SimulationStatus checkRepairableField(RepairableField field, std::string_view text,
                                      RepairableInput& input);

struct RepairableResult {
    bool cancelled = false;
    std::int64_t trialsDone = 0;
    std::vector<std::int32_t> counts;   // availability classes 1 .. B, of width 1/B
    std::int32_t largest = 0;           // M
    double mtbf = 0;                    // hours
    double mdt = 0;                     // hours
    double mttff = 0;                   // mean time to the first system failure
    double mttsf = 0;                   // mean up time at the second system failure
    double availability = 0;            // MTBF / (MTBF + MDT)
    std::vector<double> firstFailures;  // F1 ascending, divided by 10^exponent
    std::int16_t exponent = 0;          // floor(ln(F1 max) / 2.3025)
};

// Check points (trial start, entry to S2 and S3, before the S1 decision) ask the monitor, with
// the trial's system failures as its step; a false answer cancels the run.
RepairableResult simulateRepairable(const RepairableInput& input, RandomSource& random,
                                    RunMonitor* monitor = nullptr);

// The Markov model with the simulation's single-precision rates. m0, m1, m2: mean up times to
// the next system failure from both units up, from unit 1 up only and from unit 2 up only.
struct RepairableTheory {
    double mttff = 0;               // m0
    double mttsf = 0;               // m0 + the mean up time after a repair from both down
    double mtbf = 0;                // the estimator's expectation for l failures a trial
    double mtbfSteady = 0;          // the mean up time after a repair from both down
    double mdt = 0;                 // 1 / (mu1 + mu2) = MTTR1 MTTR2 / (MTTR1 + MTTR2)
    double availability = 0;        // mtbf / (mtbf + mdt), the estimator's expectation
    double availabilitySteady = 0;  // 1 - q1 q2, q_i = lambda_i / (lambda_i + mu_i)
};
RepairableTheory repairableTheory(const RepairableInput& input);

// The result screens in the user scale (0, 0)-(639, 419), each with the summary texts.
void drawRepairableAvailability(DrawingSurface& surface, const RepairableInput& input,
                                const RepairableResult& result, const ChartHeading& heading);
void drawRepairableReliability(DrawingSurface& surface, const RepairableInput& input,
                               const RepairableResult& result, const ChartHeading& heading);

}  // namespace zavi
