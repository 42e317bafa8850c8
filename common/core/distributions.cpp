#include "common/core/distributions.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "common/core/special_functions.h"

namespace zavi {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool finitePositive(double v) {
    return v > 0.0 && std::isfinite(v);
}

bool isProbability(double p) {
    return p >= 0.0 && p <= 1.0;
}

// c ln x with 0 ln 0 = 0, so that a density's power with exponent 0 is 1 at the end of its
// support.
double xLogY(double c, double y) {
    return c == 0.0 ? 0.0 : c * std::log(y);
}

// Evaluates f() when the parameters are valid and x is a number, NaN otherwise.
template <class F>
double when(bool valid, double x, const F& f) {
    return valid && !std::isnan(x) ? f() : kNaN;
}

// The hazard f / R for the types without a closed form.
template <class D>
double hazardRatio(const D& d, double x) {
    const double f = density(d, x);
    return f == 0.0 ? f : f / survival(d, x);
}

// P(X = k) / P(X >= k), with P(X >= k) = R(k - 1), for the discrete types.
template <class D>
double discreteHazard(const D& d, double k) {
    const double f = density(d, k);
    return f == 0.0 ? f : f / survival(d, k - 1.0);
}

// The whole value below or at x, for the discrete types.
double wholeBelow(double x) {
    return std::floor(x);
}

bool isWhole(double x) {
    return std::floor(x) == x;
}

// The smallest whole k in [lo, hi] with cdf(k) >= p, by bisection; cdf(hi) >= p is assumed.
template <class D>
double smallestWholeAtLeast(const D& d, double p, double lo, double hi) {
    if (cdf(d, lo) >= p) {
        return lo;
    }
    while (hi - lo > 1.0) {
        const double mid = std::floor(lo + (hi - lo) / 2.0);
        if (cdf(d, mid) >= p) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return hi;
}

// The hazard of the standard normal, phi(z) / (1 - Phi(z)). Beyond z = 30 the upper tail
// approaches the underflow, and the reciprocal of Mills' ratio comes from Laplace's continued
// fraction 1 - Phi(z) = phi(z) / (z + 1/(z + 2/(z + 3/(z + ...)))) (A&S 26.2.14), which has
// converged to double precision there within twenty levels.
double standardNormalHazard(double z) {
    if (z <= 30.0) {
        return normalDensity(z) / normalSurvival(z);
    }
    double fraction = 0.0;
    for (int k = 20; k >= 1; --k) {
        fraction = k / (z + fraction);
    }
    return z + fraction;
}

// Euler's constant, the mean of the standard Gumbel law.
constexpr double kEulerGamma = std::numbers::egamma;
// The standard deviation of the standard Gumbel law, pi / sqrt 6.
const double kGumbelDeviation = std::numbers::pi / std::sqrt(6.0);

}  // namespace

// ---- Exponential ------------------------------------------------------------------------------

namespace {
bool valid(const Exponential& d) {
    return finitePositive(d.lambda);
}
}  // namespace

double cdf(const Exponential& d, double t) {
    return when(valid(d), t, [&] { return t <= 0.0 ? 0.0 : -std::expm1(-d.lambda * t); });
}

double survival(const Exponential& d, double t) {
    return when(valid(d), t, [&] { return t <= 0.0 ? 1.0 : std::exp(-d.lambda * t); });
}

double quantile(const Exponential& d, double p) {
    return valid(d) && isProbability(p) ? -std::log1p(-p) / d.lambda : kNaN;
}

double density(const Exponential& d, double t) {
    return when(valid(d), t, [&] { return t < 0.0 ? 0.0 : d.lambda * std::exp(-d.lambda * t); });
}

double hazard(const Exponential& d, double t) {
    return when(valid(d), t, [&] { return t < 0.0 ? 0.0 : d.lambda; });
}

double mean(const Exponential& d) {
    return valid(d) ? 1.0 / d.lambda : kNaN;
}

double standardDeviation(const Exponential& d) {
    return mean(d);
}

// ---- Weibull ----------------------------------------------------------------------------------

namespace {
bool valid(const Weibull& d) {
    return d.m > 0.0 && d.eta > 0.0 && !std::isnan(d.gamma);
}
// ((t - gamma) / eta)^m for t > gamma, the cumulative hazard.
double weibullPower(const Weibull& d, double t) {
    return std::pow((t - d.gamma) / d.eta, d.m);
}
}  // namespace

double cdf(const Weibull& d, double t) {
    return when(valid(d), t, [&] { return t <= d.gamma ? 0.0 : -std::expm1(-weibullPower(d, t)); });
}

double survival(const Weibull& d, double t) {
    return when(valid(d), t, [&] { return t <= d.gamma ? 1.0 : std::exp(-weibullPower(d, t)); });
}

double quantile(const Weibull& d, double p) {
    if (!valid(d) || !isProbability(p)) {
        return kNaN;
    }
    return d.gamma + d.eta * std::pow(-std::log1p(-p), 1.0 / d.m);
}

double density(const Weibull& d, double t) {
    return when(valid(d), t,
                [&] { return t < d.gamma ? 0.0 : hazard(d, t) * std::exp(-weibullPower(d, t)); });
}

// (m / eta) ((t - gamma) / eta)^(m - 1): at t = gamma infinite for m < 1, 1 / eta for m = 1.
double hazard(const Weibull& d, double t) {
    return when(valid(d), t, [&] {
        return t < d.gamma ? 0.0 : d.m / d.eta * std::pow((t - d.gamma) / d.eta, d.m - 1.0);
    });
}

double mean(const Weibull& d) {
    return valid(d) ? d.eta * S_GAMMA(1.0 + 1.0 / d.m) + d.gamma : kNaN;
}

double standardDeviation(const Weibull& d) {
    if (!valid(d)) {
        return kNaN;
    }
    const double g1 = S_GAMMA(1.0 + 1.0 / d.m);
    const double g2 = S_GAMMA(1.0 + 2.0 / d.m);
    return d.eta * std::sqrt(g2 - g1 * g1);
}

// ---- Normal -----------------------------------------------------------------------------------

namespace {
bool valid(const Normal& d) {
    return std::isfinite(d.mu) && finitePositive(d.sigma);
}
double standardized(const Normal& d, double x) {
    return (x - d.mu) / d.sigma;
}
}  // namespace

double cdf(const Normal& d, double x) {
    return when(valid(d), x, [&] { return normalCdf(standardized(d, x)); });
}

double survival(const Normal& d, double x) {
    return when(valid(d), x, [&] { return normalSurvival(standardized(d, x)); });
}

double quantile(const Normal& d, double p) {
    return valid(d) && isProbability(p) ? d.mu + d.sigma * normalQuantile(p) : kNaN;
}

double density(const Normal& d, double x) {
    return when(valid(d), x, [&] { return normalDensity(standardized(d, x)) / d.sigma; });
}

double hazard(const Normal& d, double x) {
    return when(valid(d), x, [&] { return standardNormalHazard(standardized(d, x)) / d.sigma; });
}

double mean(const Normal& d) {
    return valid(d) ? d.mu : kNaN;
}

double standardDeviation(const Normal& d) {
    return valid(d) ? d.sigma : kNaN;
}

// ---- Lognormal --------------------------------------------------------------------------------

namespace {
Normal logNormal(const Lognormal& d) {
    return {d.mu, d.sigma};
}
bool valid(const Lognormal& d) {
    return valid(logNormal(d));
}
}  // namespace

double cdf(const Lognormal& d, double t) {
    return when(valid(d), t, [&] { return t <= 0.0 ? 0.0 : cdf(logNormal(d), std::log(t)); });
}

double survival(const Lognormal& d, double t) {
    return when(valid(d), t, [&] { return t <= 0.0 ? 1.0 : survival(logNormal(d), std::log(t)); });
}

double quantile(const Lognormal& d, double p) {
    return std::exp(quantile(logNormal(d), p));
}

double density(const Lognormal& d, double t) {
    return when(valid(d), t,
                [&] { return t <= 0.0 ? 0.0 : density(logNormal(d), std::log(t)) / t; });
}

double hazard(const Lognormal& d, double t) {
    return when(valid(d), t,
                [&] { return t <= 0.0 ? 0.0 : hazard(logNormal(d), std::log(t)) / t; });
}

double mean(const Lognormal& d) {
    return valid(d) ? std::exp(d.mu + d.sigma * d.sigma / 2.0) : kNaN;
}

double standardDeviation(const Lognormal& d) {
    return mean(d) * std::sqrt(std::expm1(d.sigma * d.sigma));
}

// ---- Extreme values ---------------------------------------------------------------------------

namespace {
bool valid(const SmallestExtremeValue& d) {
    return std::isfinite(d.u) && finitePositive(d.alpha);
}
bool valid(const LargestExtremeValue& d) {
    return std::isfinite(d.u) && finitePositive(d.alpha);
}
}  // namespace

// Minima: with w = alpha (t - u), R = exp(-e^w), F = -expm1(-e^w), h = alpha e^w.
double cdf(const SmallestExtremeValue& d, double t) {
    return when(valid(d), t, [&] { return -std::expm1(-std::exp(d.alpha * (t - d.u))); });
}

double survival(const SmallestExtremeValue& d, double t) {
    return when(valid(d), t, [&] { return std::exp(-std::exp(d.alpha * (t - d.u))); });
}

double quantile(const SmallestExtremeValue& d, double p) {
    return valid(d) && isProbability(p) ? d.u + std::log(-std::log1p(-p)) / d.alpha : kNaN;
}

double density(const SmallestExtremeValue& d, double t) {
    return when(valid(d), t, [&] {
        const double e = std::exp(d.alpha * (t - d.u));
        return std::isinf(e) ? 0.0 : d.alpha * e * std::exp(-e);
    });
}

double hazard(const SmallestExtremeValue& d, double t) {
    return when(valid(d), t, [&] { return d.alpha * std::exp(d.alpha * (t - d.u)); });
}

double mean(const SmallestExtremeValue& d) {
    return valid(d) ? d.u - kEulerGamma / d.alpha : kNaN;
}

double standardDeviation(const SmallestExtremeValue& d) {
    return valid(d) ? kGumbelDeviation / d.alpha : kNaN;
}

// Maxima: with s = e^(-alpha (t - u)), F = exp(-s), R = -expm1(-s), f = alpha s e^-s.
double cdf(const LargestExtremeValue& d, double t) {
    return when(valid(d), t, [&] { return std::exp(-std::exp(-d.alpha * (t - d.u))); });
}

double survival(const LargestExtremeValue& d, double t) {
    return when(valid(d), t, [&] { return -std::expm1(-std::exp(-d.alpha * (t - d.u))); });
}

double quantile(const LargestExtremeValue& d, double p) {
    return valid(d) && isProbability(p) ? d.u - std::log(-std::log(p)) / d.alpha : kNaN;
}

double density(const LargestExtremeValue& d, double t) {
    return when(valid(d), t, [&] {
        const double s = std::exp(-d.alpha * (t - d.u));
        return std::isinf(s) ? 0.0 : d.alpha * s * std::exp(-s);
    });
}

// alpha s e^-s / (1 - e^-s), which tends to alpha as s -> 0 (large t) and to 0 as s grows.
double hazard(const LargestExtremeValue& d, double t) {
    return when(valid(d), t, [&] {
        const double s = std::exp(-d.alpha * (t - d.u));
        if (s == 0.0) {
            return d.alpha;
        }
        return std::isinf(s) ? 0.0 : d.alpha * std::exp(-s) * (s / -std::expm1(-s));
    });
}

double mean(const LargestExtremeValue& d) {
    return valid(d) ? d.u + kEulerGamma / d.alpha : kNaN;
}

double standardDeviation(const LargestExtremeValue& d) {
    return valid(d) ? kGumbelDeviation / d.alpha : kNaN;
}

// ---- Gamma and chi-square ---------------------------------------------------------------------

namespace {
bool valid(const Gamma& d) {
    return finitePositive(d.shape) && finitePositive(d.scale);
}
Gamma asGamma(const ChiSquare& d) {
    return {d.nu / 2.0, 2.0};
}
}  // namespace

double cdf(const Gamma& d, double x) {
    return when(valid(d), x,
                [&] { return x <= 0.0 ? 0.0 : regularizedGammaP(d.shape, x / d.scale); });
}

double survival(const Gamma& d, double x) {
    return when(valid(d), x,
                [&] { return x <= 0.0 ? 1.0 : regularizedGammaQ(d.shape, x / d.scale); });
}

double quantile(const Gamma& d, double p) {
    return valid(d) && isProbability(p) ? d.scale * inverseRegularizedGammaP(d.shape, p) : kNaN;
}

// At x = 0: infinite for shape < 1, 1 / scale for shape 1, 0 above.
double density(const Gamma& d, double x) {
    return when(valid(d), x, [&] {
        if (x < 0.0) {
            return 0.0;
        }
        const double y = x / d.scale;
        return std::exp(xLogY(d.shape - 1.0, y) - y - logGamma(d.shape)) / d.scale;
    });
}

double hazard(const Gamma& d, double x) {
    return hazardRatio(d, x);
}

double mean(const Gamma& d) {
    return valid(d) ? d.shape * d.scale : kNaN;
}

double standardDeviation(const Gamma& d) {
    return valid(d) ? std::sqrt(d.shape) * d.scale : kNaN;
}

double cdf(const ChiSquare& d, double x) {
    return cdf(asGamma(d), x);
}

double survival(const ChiSquare& d, double x) {
    return survival(asGamma(d), x);
}

double quantile(const ChiSquare& d, double p) {
    return quantile(asGamma(d), p);
}

double density(const ChiSquare& d, double x) {
    return density(asGamma(d), x);
}

double hazard(const ChiSquare& d, double x) {
    return hazard(asGamma(d), x);
}

double mean(const ChiSquare& d) {
    return mean(asGamma(d));
}

double standardDeviation(const ChiSquare& d) {
    return standardDeviation(asGamma(d));
}

// ---- Beta -------------------------------------------------------------------------------------

namespace {
bool valid(const Beta& d) {
    return finitePositive(d.a) && finitePositive(d.b);
}
}  // namespace

double cdf(const Beta& d, double x) {
    return when(valid(d), x, [&] {
        return x <= 0.0 ? 0.0 : x >= 1.0 ? 1.0 : regularizedBeta(d.a, d.b, x);
    });
}

double survival(const Beta& d, double x) {
    return when(valid(d), x, [&] {
        return x <= 0.0 ? 1.0 : x >= 1.0 ? 0.0 : regularizedBetaComplement(d.a, d.b, x);
    });
}

double quantile(const Beta& d, double p) {
    return valid(d) && isProbability(p) ? inverseRegularizedBeta(d.a, d.b, p) : kNaN;
}

// At the ends of [0, 1] infinite, finite (b at 0 when a = 1) or 0, as the exponent a - 1 or
// b - 1 is negative, zero or positive.
double density(const Beta& d, double x) {
    return when(valid(d), x, [&] {
        if (x < 0.0 || x > 1.0) {
            return 0.0;
        }
        const double logBeta = logGamma(d.a) + logGamma(d.b) - logGamma(d.a + d.b);
        const double lnOneMinusX = d.b == 1.0 ? 0.0 : (d.b - 1.0) * std::log1p(-x);
        return std::exp(xLogY(d.a - 1.0, x) + lnOneMinusX - logBeta);
    });
}

double hazard(const Beta& d, double x) {
    return hazardRatio(d, x);
}

double mean(const Beta& d) {
    return valid(d) ? d.a / (d.a + d.b) : kNaN;
}

double standardDeviation(const Beta& d) {
    if (!valid(d)) {
        return kNaN;
    }
    const double s = d.a + d.b;
    return std::sqrt(d.a * d.b / (s * s * (s + 1.0)));
}

// ---- F ----------------------------------------------------------------------------------------

namespace {
bool valid(const FDistribution& d) {
    return finitePositive(d.nu1) && finitePositive(d.nu2);
}
// F(x) and R(x): I_w(nu1/2, nu2/2) and its complement with w = nu1 x / (nu1 x + nu2). Both w
// and 1 - w = nu2 / (nu1 x + nu2) are formed directly, and the smaller goes to the beta function,
// so that both tails keep their accuracy.
std::pair<double, double> fTails(const FDistribution& d, double x) {
    if (x <= 0.0) {
        return {0.0, 1.0};
    }
    const double v = d.nu1 * x;
    const double w = v / (v + d.nu2);
    const double oneMinusW = d.nu2 / (v + d.nu2);
    const double a = d.nu1 / 2.0;
    const double b = d.nu2 / 2.0;
    if (w <= 0.5) {
        return {regularizedBeta(a, b, w), regularizedBetaComplement(a, b, w)};
    }
    return {regularizedBetaComplement(b, a, oneMinusW), regularizedBeta(b, a, oneMinusW)};
}
}  // namespace

double cdf(const FDistribution& d, double x) {
    return when(valid(d), x, [&] { return fTails(d, x).first; });
}

double survival(const FDistribution& d, double x) {
    return when(valid(d), x, [&] { return fTails(d, x).second; });
}

// x = nu2 w / (nu1 (1 - w)) with w the beta(nu1/2, nu2/2) quantile; above the median the
// complement 1 - w is solved for instead, so that large quantiles keep their accuracy.
double quantile(const FDistribution& d, double p) {
    if (!valid(d) || !isProbability(p)) {
        return kNaN;
    }
    if (p <= 0.5) {
        const double w = inverseRegularizedBeta(d.nu1 / 2.0, d.nu2 / 2.0, p);
        return d.nu2 * w / (d.nu1 * (1.0 - w));
    }
    const double oneMinusW = inverseRegularizedBeta(d.nu2 / 2.0, d.nu1 / 2.0, 1.0 - p);
    return d.nu2 * (1.0 - oneMinusW) / (d.nu1 * oneMinusW);
}

// f = (nu1/nu2)^(nu1/2) x^(nu1/2 - 1) (1 + nu1 x / nu2)^(-(nu1 + nu2)/2) / B(nu1/2, nu2/2).
double density(const FDistribution& d, double x) {
    return when(valid(d), x, [&] {
        if (x < 0.0) {
            return 0.0;
        }
        const double a = d.nu1 / 2.0;
        const double b = d.nu2 / 2.0;
        const double logBeta = logGamma(a) + logGamma(b) - logGamma(a + b);
        return std::exp(a * std::log(d.nu1 / d.nu2) + xLogY(a - 1.0, x) -
                        (a + b) * std::log1p(d.nu1 * x / d.nu2) - logBeta);
    });
}

double hazard(const FDistribution& d, double x) {
    return hazardRatio(d, x);
}

double mean(const FDistribution& d) {
    if (!valid(d)) {
        return kNaN;
    }
    return d.nu2 > 2.0 ? d.nu2 / (d.nu2 - 2.0) : kInfinity;
}

double standardDeviation(const FDistribution& d) {
    if (!valid(d) || d.nu2 <= 2.0) {
        return kNaN;
    }
    if (d.nu2 <= 4.0) {
        return kInfinity;
    }
    const double n2 = d.nu2 - 2.0;
    return std::sqrt(2.0 * d.nu2 * d.nu2 * (d.nu1 + d.nu2 - 2.0) /
                     (d.nu1 * n2 * n2 * (d.nu2 - 4.0)));
}

// ---- Binomial ---------------------------------------------------------------------------------

namespace {
bool valid(const Binomial& d) {
    return d.n >= 0 && isProbability(d.p);
}
}  // namespace

// P(X <= k) = I_(1-p)(n - k, k + 1) = 1 - I_p(k + 1, n - k) (A&S 26.5.24).
double cdf(const Binomial& d, double k) {
    return when(valid(d), k, [&] {
        const double j = wholeBelow(k);
        return j < 0.0 ? 0.0 : j >= d.n ? 1.0 : regularizedBetaComplement(j + 1.0, d.n - j, d.p);
    });
}

double survival(const Binomial& d, double k) {
    return when(valid(d), k, [&] {
        const double j = wholeBelow(k);
        return j < 0.0 ? 1.0 : j >= d.n ? 0.0 : regularizedBeta(j + 1.0, d.n - j, d.p);
    });
}

double quantile(const Binomial& d, double p) {
    return valid(d) && isProbability(p) ? smallestWholeAtLeast(d, p, 0.0, d.n) : kNaN;
}

// ln C(n, k) + k ln p + (n - k) ln(1 - p), with 0 ln 0 = 0 at p = 0 and p = 1.
double density(const Binomial& d, double k) {
    return when(valid(d), k, [&] {
        if (!isWhole(k) || k < 0.0 || k > d.n) {
            return 0.0;
        }
        const double logChoose = logGamma(d.n + 1.0) - logGamma(k + 1.0) - logGamma(d.n - k + 1.0);
        const double lnQ = d.n - k == 0.0 ? 0.0 : (d.n - k) * std::log1p(-d.p);
        return std::exp(logChoose + xLogY(k, d.p) + lnQ);
    });
}

double hazard(const Binomial& d, double k) {
    return discreteHazard(d, k);
}

double mean(const Binomial& d) {
    return valid(d) ? d.n * d.p : kNaN;
}

double standardDeviation(const Binomial& d) {
    return valid(d) ? std::sqrt(d.n * d.p * (1.0 - d.p)) : kNaN;
}

// ---- Poisson ----------------------------------------------------------------------------------

namespace {
bool valid(const Poisson& d) {
    return finitePositive(d.lambda);
}
}  // namespace

// P(X <= k) = Q(k + 1, lambda) (A&S 26.4.21 with 6.5.2).
double cdf(const Poisson& d, double k) {
    return when(valid(d), k, [&] {
        const double j = wholeBelow(k);
        return j < 0.0 ? 0.0 : std::isinf(j) ? 1.0 : regularizedGammaQ(j + 1.0, d.lambda);
    });
}

double survival(const Poisson& d, double k) {
    return when(valid(d), k, [&] {
        const double j = wholeBelow(k);
        return j < 0.0 ? 1.0 : std::isinf(j) ? 0.0 : regularizedGammaP(j + 1.0, d.lambda);
    });
}

// The search doubles its upper end from lambda + 1 until the cdf reaches p, then bisects.
double quantile(const Poisson& d, double p) {
    if (!valid(d) || !isProbability(p)) {
        return kNaN;
    }
    if (p == 1.0) {
        return kInfinity;
    }
    double hi = std::ceil(d.lambda) + 1.0;
    while (cdf(d, hi) < p && hi < 0x1p53) {
        hi *= 2.0;
    }
    return smallestWholeAtLeast(d, p, 0.0, hi);
}

double density(const Poisson& d, double k) {
    return when(valid(d), k, [&] {
        if (!isWhole(k) || k < 0.0 || std::isinf(k)) {
            return 0.0;
        }
        return std::exp(k * std::log(d.lambda) - d.lambda - logGamma(k + 1.0));
    });
}

double hazard(const Poisson& d, double k) {
    return discreteHazard(d, k);
}

double mean(const Poisson& d) {
    return valid(d) ? d.lambda : kNaN;
}

double standardDeviation(const Poisson& d) {
    return valid(d) ? std::sqrt(d.lambda) : kNaN;
}

}  // namespace zavi
