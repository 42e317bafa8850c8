#pragma once
// The numerics of the reliability sampling plans: chi-square upper points, the probability of
// acceptance of a time-terminated test with and without replacement, the search for the
// survival probability at which a plan accepts with a given probability, and the log-gamma
// series of the Weibull table.

#include <optional>

namespace zavi {

// ChiSquareUpper(nu, q): the x with P(chi-square with nu degrees of freedom > x) = q, for
// nu >= 1 and 0 < q < 1. For the even nu of the plans the distribution function is the exact
// Poisson sum F(x) = 1 - sum_{j < nu/2} e^(-x/2) (x/2)^j / j!, i.e. the regularized incomplete
// gamma function P(nu/2, x/2); its inverse is found by the safeguarded Newton-bisection search of
// common/core/special_functions, so the point stays positive and finite for every risk in
// (0, 1) (q = 5e-5 with nu = 4 gives 25.013). nu = 2 is -2 ln q. NaN outside the domain.
double ChiSquareUpper(int nu, double q);

// The probability that at most c of n items fail, each surviving the test with probability x
// (0 <= x <= 1): sum_{j=0..c} C(n, j) (1 - x)^j x^(n - j). Evaluated as the binomial
// distribution function I_x(n - c, c + 1) (Abramowitz & Stegun 26.5.24), which is the same sum
// with exact coefficients and keeps its accuracy for large n, where the single terms over- or
// underflow. c >= n gives 1; c < 0 gives 0.
double binomialAcceptance(int n, int c, double x);

// The probability of at most c failures when failed items are replaced: a Poisson count of
// the given expected number of failures, sum_{j=0..c} e^(-mean) mean^j / j!.
double poissonAcceptance(int c, double mean);

// The survival probability x in [0.00001, 0.999999] with binomialAcceptance(n, c, x) = target,
// by bisection: mid = (lo + hi) / 2; the half whose ends straddle the target is kept, until the
// bracket is at most 0.000001 wide; the upper end is the result. nullopt when the target does
// not lie between the acceptance probabilities at the two ends: no survival probability in the
// bracket meets it (extreme risks only), and the search has not converged.
std::optional<double> survivalForAcceptance(int n, int c, double target);

// ln Gamma(z) for z > 0 by the six-term series (x = z - 1, t = x + 5.5,
// s = 1 + sum c_j / (x + j), (x + 0.5) ln t - t + ln(2.50662827465 s)); relative error about
// 2e-10 (Press et al., Numerical Recipes, 2nd ed., 6.1, after Lanczos).
double GammaLN(double z);

}  // namespace zavi
