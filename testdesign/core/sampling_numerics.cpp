/*
 * Supplies the plan searches with chi-square points, acceptance probabilities for Poisson and
 * binomial failure counts, and a bisection that inverts the binomial acceptance in the survival
 * probability. survivalForAcceptance calls binomialAcceptance at every step, so its result depends
 * on that function being monotone in x. GammaLN stands apart from the others.
 */
#include "testdesign/core/sampling_numerics.h"

#include <array>
#include <cmath>

#include "common/core/distributions.h"
#include "common/core/special_functions.h"

namespace zavi {

namespace {

constexpr double kLowestSurvival = 0.00001;
constexpr double kHighestSurvival = 0.999999;
constexpr double kBracketWidth = 0.000001;
constexpr int kMaximumRounds = 10000;

}  // namespace

double ChiSquareUpper(int nu, double q) {
    if (nu < 1 || !(q > 0 && q < 1)) {
        return NAN;
    }
    // Closed form for two degrees of freedom: q = 0.1 gives 4.605.
    if (nu == 2) {
        return -2 * std::log(q);
    }
    // The gamma inverse works in x/2 with shape nu/2, so the result is doubled back to the
    // chi-square scale.
    return 2 * inverseRegularizedGammaQ(nu / 2.0, q);
}

double binomialAcceptance(int n, int c, double x) {
    if (c < 0) {
        return 0;
    }
    if (c >= n) {
        return 1;
    }
    // Failures among n are binomial with the failure probability 1 - x.
    return cdf(Binomial{n, 1 - x}, c);
}

double poissonAcceptance(int c, double mean) {
    if (c < 0) {
        return 0;
    }
    if (mean <= 0) {
        return 1;
    }
    return cdf(Poisson{mean}, c);
}

std::optional<double> survivalForAcceptance(int n, int c, double target) {
    double lo = kLowestSurvival;
    double hi = kHighestSurvival;
    const double atLow = binomialAcceptance(n, c, lo) - target;
    const double atHigh = binomialAcceptance(n, c, hi) - target;
    // The ends must straddle the target; a product of zero counts as straddling, and the negated
    // test also rejects a NaN.
    if (!(atLow * atHigh <= 0)) {
        return std::nullopt;
    }
    double lowSide = atLow;
    for (int round = 1; round <= kMaximumRounds; ++round) {
        const double mid = (lo + hi) / 2;
        // The bracket starts 0.999989 wide and halves each round, so it is at most 1e-6 after 20
        // halvings and round 21 returns, long before kMaximumRounds.
        if (std::abs(lo - hi) <= kBracketWidth) {
            return hi;
        }
        const double atMid = binomialAcceptance(n, c, mid) - target;
        // Same sign as the low end means the crossing lies above mid; lowSide follows lo so the
        // sign test stays valid.
        if (atMid * lowSide > 0) {
            lo = mid;
            lowSide = atMid;
        } else {
            hi = mid;
        }
    }
    return std::nullopt;
}

double GammaLN(double z) {
    static constexpr std::array<double, 6> kCoefficients{
        76.18009173, -86.50532033, 24.01409822, -1.231739516, 0.00120858003, -0.00000536382};
    const double x = z - 1;
    const double t = x + 5.5;
    double s = 1;
    for (std::size_t j = 0; j < kCoefficients.size(); ++j) {
        s += kCoefficients[j] / (x + double(j + 1));
    }
    return (x + 0.5) * std::log(t) - t + std::log(2.50662827465 * s);
}

}  // namespace zavi
