#pragma once
// The numerical routines of the probability plots, the maximum-likelihood program and the
// Weibull-Arrhenius analysis: the normal tail and its inverse, the percentage point of the F
// distribution (a beta quantile), and the gamma function.
//
// UP_NOM, NOM_PT and FPercentPoint keep their results in single precision (the printed digits
// depend on it); their intermediate products are double precision.

namespace zavi {

// Upper tail of the standard normal distribution, Q(z) = 1 - Phi(z), by continued fractions cut
// after twelve levels: one form for |z| <= 2.2, another above (absolute error below 1e-7).
float UP_NOM(float z);

// The z with UP_NOM(z) = q: a rational start value followed by at most ten second-order
// corrections, until a correction is at most 1e-4. q <= 0 gives +infinity, q >= 1 -infinity.
float NOM_PT(float q);

// The fraction x with P(X <= x) = p for X distributed as beta(nu2/2, nu1/2); equivalently
// x = nu2 / (nu2 + nu1 F) with F the upper-p point of the F distribution with (nu1, nu2)
// degrees of freedom. With nu1 = 2(n - c + 1), nu2 = 2c and p = 0.5 this is the exact median
// rank of order c among n. Wilson-Hilferty start, then at most 50 second-order Newton steps on
// the exact distribution function until a step is at most 1e-5 (and at most 1e-3 of the
// distance to the nearer end of (0, 1), which matters only in far tails). The result lies in (0, 1)
// for 0 < p < 1; p <= 0 gives 0, p >= 1 gives 1; degrees of freedom below 1 or a p that is not a
// number give NaN.
float FPercentPoint(int nu1, int nu2, double p);

// The gamma function for x > 0 (double precision): the product (x + 1)(x + 2)... brings the
// argument into [2, 3), where a rational approximation of Gamma(2 + z) takes over (relative
// error about 1e-10). x above 171.6 gives +infinity (overflow); x <= 0 or not a number gives NaN.
double S_GAMMA(double x);

}  // namespace zavi
