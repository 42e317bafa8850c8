#pragma once
// The probability distributions of the suite, each a small value type holding its parameters,
// with free functions in the style of Boost.Math:
//   cdf(d, x)               F(x) = P(X <= x)
//   survival(d, x)          R(x) = 1 - F(x), computed without cancellation (the reliability)
//   quantile(d, p)          the x with F(x) = p; for the discrete types the smallest whole x
//                           with F(x) >= p
//   density(d, x)           f(x); for the discrete types the probability P(X = x)
//   hazard(d, x)            f(x) / R(x); for the discrete types P(X = x) / P(X >= x)
//   mean(d), standardDeviation(d)
//
// Domain rules, the same for every type unless its comment says otherwise:
//   - invalid parameters (a scale or shape that is not positive, a parameter that is not a
//     finite number) make every function return NaN; nothing throws;
//   - an x that is not a number gives NaN; an x outside the support gives the limits
//     (cdf 0 below, 1 above, density and hazard 0);
//   - quantile takes 0 <= p <= 1 (the ends give the ends of the support, possibly infinite);
//     any other p gives NaN;
//   - cdf and survival keep their relative accuracy in both tails (expm1, log1p, erfc and the
//     incomplete gamma and beta functions of special_functions.h), so a probability of 1e-200
//     is not rounded to 0 and 1 - F is not computed as a difference near 1;
//   - where the survival underflows to 0 far beyond the support's bulk, a hazard computed as
//     f / R is +infinity or NaN (the normal, lognormal, Weibull, exponential and extreme-value
//     hazards have closed forms or asymptotic forms and stay finite).
//
// Formulas and their sources (A&S = Abramowitz & Stegun, Handbook of Mathematical Functions,
// 1964; NIST/SEMATECH e-Handbook of Statistical Methods, section 1.3.6.6, "Gallery of
// distributions", for the forms used in reliability):
//   Exponential{lambda}: the rate (failures per unit time, the lambda of the demonstration and
//     maximum-likelihood programs), mean 1/lambda. F = 1 - e^(-lambda t), t >= 0.
//   Weibull{m, eta, gamma}: shape m, scale eta, location gamma (default 0).
//     F = 1 - exp(-((t - gamma)/eta)^m) for t > gamma; mean eta Gamma(1 + 1/m) + gamma and
//     sd eta sqrt(Gamma(1 + 2/m) - Gamma(1 + 1/m)^2), both with S_GAMMA as the probability plots
//     print them.
//   Normal{mu, sigma}: F = Phi((x - mu) / sigma) (A&S 26.2.2 with erfc, A&S 7.1.2).
//   Lognormal{mu, sigma}: ln t is Normal{mu, sigma}; mean exp(mu + sigma^2/2),
//     sd = mean sqrt(exp(sigma^2) - 1).
//   SmallestExtremeValue{u, alpha}, LargestExtremeValue{u, alpha}: the double exponential
//     (Gumbel) laws of minima and of maxima with location u and rate alpha = 1 / scale, as the
//     extreme-value paper and its demonstration use them:
//       minima F = 1 - exp(-exp(alpha (t - u))),  maxima F = exp(-exp(-alpha (t - u)));
//     mean u -/+ 0.5772156649... / alpha (Euler's constant), sd pi / (alpha sqrt 6)
//     (NIST 1.3.6.6.16).
//   Gamma{shape, scale}: f = x^(k-1) e^(-x/theta) / (Gamma(k) theta^k), F = P(k, x / theta)
//     (A&S 6.5.1, 26.1.32); mean k theta, sd sqrt(k) theta.
//   Beta{a, b}: F = I_x(a, b) (A&S 26.5.1, 26.1.33); mean a / (a + b),
//     sd sqrt(ab / ((a + b)^2 (a + b + 1))).
//   ChiSquare{nu}: Gamma{nu/2, 2} (A&S 26.4.19); nu positive, not necessarily whole.
//   FDistribution{nu1, nu2}: F = I_w(nu1/2, nu2/2) with w = nu1 x / (nu1 x + nu2) (A&S 26.6.2);
//     mean nu2 / (nu2 - 2) for nu2 > 2, variance 2 nu2^2 (nu1 + nu2 - 2) /
//     (nu1 (nu2 - 2)^2 (nu2 - 4)) for nu2 > 4 (NIST 1.3.6.6.5); the mean is +infinity for
//     nu2 <= 2, the sd +infinity for 2 < nu2 <= 4 and NaN for nu2 <= 2.
//   Binomial{n, p}: P(X = k) = C(n, k) p^k (1 - p)^(n - k), evaluated in logarithms so that
//     n = 1000 at p = 1/2 does not underflow; F(k) = I_(1-p)(n - k, k + 1) (A&S 26.5.24);
//     n >= 0 whole, 0 <= p <= 1 (both ends allowed); mean np, sd sqrt(np(1 - p)).
//   Poisson{lambda}: P(X = k) = lambda^k e^-lambda / k!, F(k) = Q(k + 1, lambda) (A&S 26.4.21
//     with 6.5); mean lambda, sd sqrt(lambda).
// The discrete types take x as a double: F and R count the whole values up to floor(x);
// the probability of a value that is not whole is 0.

namespace zavi {

struct Exponential {
    double lambda = 1;  // rate, 1 / mean
};

// Infinite m or eta are accepted as limits: m = +infinity is a step at gamma + eta, the mean and
// standard deviation of a vertical eye-fitted line on the paper are eta + gamma and 0. gamma may
// be any number but NaN.
struct Weibull {
    double m = 1;      // shape
    double eta = 1;    // scale
    double gamma = 0;  // location
};

struct Normal {
    double mu = 0;
    double sigma = 1;
};

// The normal parameters of ln t (mu = ln of the median).
struct Lognormal {
    double mu = 0;
    double sigma = 1;
};

struct SmallestExtremeValue {
    double u = 0;      // location (the 63.2 % point)
    double alpha = 1;  // rate, 1 / scale
};

struct LargestExtremeValue {
    double u = 0;      // location (the 36.8 % point)
    double alpha = 1;  // rate, 1 / scale
};

struct Gamma {
    double shape = 1;
    double scale = 1;
};

struct Beta {
    double a = 1;
    double b = 1;
};

struct ChiSquare {
    double nu = 1;
};

struct FDistribution {
    double nu1 = 1;
    double nu2 = 1;
};

struct Binomial {
    int n = 1;
    double p = 0.5;
};

struct Poisson {
    double lambda = 1;
};

#define ZAVI_DISTRIBUTION_FUNCTIONS(Type)     \
    double cdf(const Type& d, double x);      \
    double survival(const Type& d, double x); \
    double quantile(const Type& d, double p); \
    double density(const Type& d, double x);  \
    double hazard(const Type& d, double x);   \
    double mean(const Type& d);               \
    double standardDeviation(const Type& d);

ZAVI_DISTRIBUTION_FUNCTIONS(Exponential)
ZAVI_DISTRIBUTION_FUNCTIONS(Weibull)
ZAVI_DISTRIBUTION_FUNCTIONS(Normal)
ZAVI_DISTRIBUTION_FUNCTIONS(Lognormal)
ZAVI_DISTRIBUTION_FUNCTIONS(SmallestExtremeValue)
ZAVI_DISTRIBUTION_FUNCTIONS(LargestExtremeValue)
ZAVI_DISTRIBUTION_FUNCTIONS(Gamma)
ZAVI_DISTRIBUTION_FUNCTIONS(Beta)
ZAVI_DISTRIBUTION_FUNCTIONS(ChiSquare)
ZAVI_DISTRIBUTION_FUNCTIONS(FDistribution)
ZAVI_DISTRIBUTION_FUNCTIONS(Binomial)
ZAVI_DISTRIBUTION_FUNCTIONS(Poisson)

#undef ZAVI_DISTRIBUTION_FUNCTIONS

}  // namespace zavi
