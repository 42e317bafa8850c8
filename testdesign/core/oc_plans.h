#pragma once
// Time-terminated single sampling plans for exponential lives: the variables plan that meets a
// producer's and a consumer's risk for a discrimination ratio d = lambda1 / lambda0, and the
// attribute LTFR plan that accepts a lot of the tolerance failure rate with the consumer's risk,
// each with and without replacement of failed items, and the acceptance probability of a plan
// at a failure rate (its OC curve).

#include <cstdint>
#include <vector>

#include "testdesign/core/design_messages.h"

namespace zavi {

// The inputs of both programs (alpha is unused by the attribute plan).
struct OcInputs {
    std::int16_t n = 0;
    float alpha = 0;
    float beta = 0;
    float lambda1 = 0;  // lot tolerance failure rate
    bool replacement = true;
};

// A plan: accept when at most c items fail by the time t.
struct OcPlan {
    int ratio = 0;  // d of the variables plan; 0 for an attribute plan
    int c = 0;
    double t = 0;  // test time of each item
};

// The probability that a lot of failure rate lambda passes the plan: a Poisson count of
// lambda n t failures with replacement, a binomial count with the survival e^(-lambda t)
// without.
double ocAcceptance(const OcPlan& plan, const OcInputs& inputs, double lambda);

// The four discrimination ratios of the variables plans.
inline constexpr int kDiscriminationRatios[] = {2, 3, 5, 10};
// The largest acceptance number tried with replacement.
inline constexpr int kLargestAcceptanceNumber = 100;

struct OcPlans {
    // The plans found, in the order they were computed (a ratio without a plan is left out).
    std::vector<OcPlan> plans;
    // Why the computation stopped early; the plans before the stop are kept.
    DesignStop stop = DesignStop::None;
};

// The variables plans for d = 2, 3, 5, 10: the smallest c meeting both risks and its time.
// With replacement, c is the first of 0..100 whose chi-square points with 2(c + 1) degrees of
// freedom satisfy A / B >= 1 / d (A the upper 1 - alpha point, B the upper beta point); then the
// total test time is B / (2 lambda1) and t = B / (2 lambda1 n). No such c stops with
// NoAcceptanceNumber. Without replacement, c runs over 0..n-1 and the plan is the first c whose
// survival probabilities x_beta (acceptance beta) and x_alpha (acceptance 1 - alpha) give
// t_beta = -ln(x_beta) / lambda1 <= t_alpha = -d ln(x_alpha) / lambda1, with t = t_beta; a ratio
// without such c has no plan.
OcPlans variablesPlans(const OcInputs& inputs);

// The largest acceptance number of the attribute plans: 6, or n - 1 without replacement when
// n <= 6.
int largestAttributeC(const OcInputs& inputs);

// The attribute LTFR plans c = 0..largestAttributeC: the time at which a lot of failure rate
// lambda1 is accepted with probability beta; ChiSquareUpper(2(c + 1), beta) / (2 n lambda1)
// with replacement, -ln(x_beta) / lambda1 without.
OcPlans attributePlans(const OcInputs& inputs);

}  // namespace zavi
