#pragma once
// The suite's special functions.
//
// The routines in capitals and FPercentPoint are those of the probability plots, the
// maximum-likelihood program and the Weibull-Arrhenius analysis: the normal tail and its inverse,
// the percentage point of the F distribution (a beta quantile), and the gamma function. UP_NOM,
// NOM_PT and FPercentPoint keep their results in single precision (the printed digits depend on
// it); their intermediate products are double precision. The rank routines below are built on
// FPercentPoint.
//
// The remaining functions are double precision and serve common/core/distributions:
//   - log-gamma: std::lgamma;
//   - regularized incomplete gamma P(a, x) and Q(a, x) = 1 - P(a, x): the series
//     (Abramowitz & Stegun 6.5.29) for x < a + 1, otherwise Legendre's continued fraction
//     (A&S 6.5.31) evaluated by the modified Lentz method (Numerical Recipes, 3rd ed., 6.2);
//   - regularized incomplete beta I_x(a, b): the continued fraction A&S 26.5.8, evaluated by the
//     modified Lentz method on the side x < (a + 1) / (a + b + 2) and by the symmetry
//     I_x(a, b) = 1 - I_(1-x)(b, a) on the other (Numerical Recipes, 3rd ed., 6.4);
//   - the inverses of both, by Newton steps on ln(tail probability) in u = ln x (nearly linear
//     in a far tail), kept inside a bracket that shrinks with every evaluation, with bisection
//     when a step leaves it; the equation is solved on the smaller of the two tails so that a
//     quantile near either end keeps its relative accuracy;
//   - the standard normal Phi(z) = erfc(-z / sqrt 2) / 2 and its inverse: Acklam's rational
//     approximation (relative error 1.15e-9) refined by one Halley step on erfc, which brings it
//     to a few units in the last place.
// Arguments outside a function's domain give NaN; nothing throws.

#include <cstdint>
#include <span>

namespace zavi {

// Upper tail of the standard normal distribution, Q(z) = 1 - Phi(z), by continued fractions cut
// after twelve levels: one form for |z| <= 2.2, another above (absolute error below 1e-7).
float UP_NOM(float z);

// The z with UP_NOM(z) = q: a rational start value followed by at most ten second-order
// corrections, until a correction is at most 1e-4. q <= 0 gives +infinity, q >= 1 -infinity.
float NOM_PT(float q);
// NOM_PT of each value, bit for bit, several at a time (z[k] = NOM_PT(q[k]); the spans have one
// size).
void normalPercentPoints(std::span<const float> q, std::span<float> z);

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

// ---- Chi-square tail and point -----------------------------------------------------------------

// The upper tail Q(x | nu) of the chi-square distribution with nu degrees of freedom and its
// density f(x | nu), both in single precision.
struct ChiSquareTail {
    float Q = 1.0F;
    float density = 0.0F;
};

// The tail as a finite sum (A&S 26.4.4 and 26.4.5): for even nu, Q = exp(-x/2) times the first
// nu/2 terms of the exponential series in x/2; for odd nu, 2 UP_NOM(sqrt x) plus the terms
// (x^(i/2) e^(-x/2)) / (1·3·…·i · sqrt(pi/2)) for i = 1, 3, …, nu - 2. The terms are added in
// logarithms; a term below e^-50 is left out while its logarithm goes on growing, and the
// density is half the last term. x <= 0 gives Q = 1 and density 0. Above kChiSquareSumLimit
// degrees of freedom the sum would take nu/2 terms; there Q and f come from the regularized
// incomplete gamma function instead (the same values to single precision). nu < 1: NaN.
inline constexpr std::int64_t kChiSquareSumLimit = 100000;
ChiSquareTail UP_KAI(std::int64_t nu, float x);

// The chi-square point whose upper tail is p (single precision): -2 ln p for nu = 2, NOM_PT(p/2)
// squared for nu = 1; otherwise a Cornish-Fisher start value (nine terms in powers of
// nu^(-1/2)) and at most ten second-order Newton steps on UP_KAI until a step is at most 1e-4.
// p <= 0 gives +infinity, p >= 1 gives 0; nu < 1 or p not a number gives NaN.
float KAI_PT(std::int64_t nu, float p);

// ---- Ranks -------------------------------------------------------------------------------------

// The exact median rank of order c among n, the median of beta(c, n - c + 1):
// FPercentPoint(2(n - c + 1), 2c, 0.5). Single precision, as FPercentPoint; NaN unless
// 1 <= c <= n.
float exactMedianRank(std::int64_t n, std::int64_t c);

// The p-quantile of the same beta(c, n - c + 1), FPercentPoint(2(n - c + 1), 2c, p): the
// confidence limit of the median rank of order c at a one-sided level (p = alpha/2 for the lower
// limit, 1 - alpha/2 for the upper). NaN unless 1 <= c <= n (n below 2^30).
float rankConfidenceLimit(std::int64_t n, std::int64_t c, double p);

// Benard's approximation of the median rank, (k - 0.3) / (N + 0.4), rounded to single precision.
// k and N are the order and the sample size (records or items, as the caller counts them).
float benardRank(std::int64_t k, std::int64_t N);

// ---- Double-precision special functions --------------------------------------------------------

// ln |Gamma(x)| (std::lgamma); +infinity at the poles x = 0, -1, -2, ...
double logGamma(double x);

// The regularized lower incomplete gamma function P(a, x) = gamma(a, x) / Gamma(a) for a > 0,
// x >= 0; NaN outside. The smaller of P and Q has a relative error of a few 1e-15 for moderate a,
// growing about as a times the unit roundoff through the factor x^a e^-x / Gamma(a) (the same
// holds for the incomplete beta function with a + b).
double regularizedGammaP(double a, double x);
// The upper complement Q(a, x) = 1 - P(a, x), computed without cancellation.
double regularizedGammaQ(double a, double x);
// The x >= 0 with P(a, x) = p, for a > 0 and 0 <= p <= 1 (p = 1 gives +infinity).
double inverseRegularizedGammaP(double a, double p);
// The x >= 0 with Q(a, x) = q, for a > 0 and 0 <= q <= 1 (q = 0 gives +infinity).
double inverseRegularizedGammaQ(double a, double q);

// The regularized incomplete beta function I_x(a, b) for a, b > 0 and 0 <= x <= 1. NaN outside.
double regularizedBeta(double a, double b, double x);
// The complement 1 - I_x(a, b) = I_(1-x)(b, a), computed without cancellation.
double regularizedBetaComplement(double a, double b, double x);
// The x in [0, 1] with I_x(a, b) = p, for a, b > 0 and 0 <= p <= 1.
double inverseRegularizedBeta(double a, double b, double p);
// The x in [0, 1] with 1 - I_x(a, b) = q.
double inverseRegularizedBetaComplement(double a, double b, double q);

// The standard normal distribution function Phi(z); far tails keep their relative accuracy
// (Phi(-30) is about 4.9e-198), NaN for NaN.
double normalCdf(double z);
// The upper tail 1 - Phi(z) = Phi(-z).
double normalSurvival(double z);
// The standard normal density phi(z).
double normalDensity(double z);
// The z with Phi(z) = p for 0 <= p <= 1 (0 and 1 give -/+infinity); NaN outside.
double normalQuantile(double p);

}  // namespace zavi
