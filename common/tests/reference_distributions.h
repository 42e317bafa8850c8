#pragma once
// Reference values for the tests, computed independently of the routines under test in long
// double: beta quantiles by bisection on the regularised incomplete beta function.

#include <cmath>
#include <numbers>

namespace zavi::testing {

// I_x(c, n - c + 1) = P(Binomial(n, x) >= c) for whole 1 <= c <= n (the order statistic
// identity): the beta distribution of the c-th of n uniform order statistics.
inline long double orderStatisticCdf(int n, int c, long double x) {
    long double sum = 0;
    long double term = std::pow(1.0L - x, n);  // j = 0
    for (int j = 0; j <= n; ++j) {
        if (j >= c) {
            sum += term;
        }
        if (j < n) {
            term = term * (n - j) / (j + 1) * x / (1.0L - x);
        }
    }
    return sum;
}

// The p-quantile of beta(c, n - c + 1) by bisection to 1e-15.
inline double orderStatisticQuantile(int n, int c, double p) {
    long double lo = 0.0L;
    long double hi = 1.0L;
    for (int i = 0; i < 200 && hi - lo > 1e-16L; ++i) {
        const long double mid = (lo + hi) / 2;
        if (orderStatisticCdf(n, c, mid) < p) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return double((lo + hi) / 2);
}

// I_x(a, b) for a, b >= 1/2 by Simpson's rule after x = sin^2(theta), which removes the
// endpoint singularities of half-whole parameters: the integrand becomes
// 2 sin^(2a-1) cos^(2b-1) / B(a, b).
inline long double incompleteBeta(long double a, long double b, long double x) {
    const long double logB = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    const long double upper = std::asin(std::sqrt(x));
    const int intervals = 1000;
    const long double h = upper / intervals;
    auto f = [&](long double t) {
        return 2.0L * std::pow(std::sin(t), 2 * a - 1) * std::pow(std::cos(t), 2 * b - 1);
    };
    long double sum = f(0) + f(upper);
    for (int i = 1; i < intervals; ++i) {
        sum += f(i * h) * (i % 2 == 1 ? 4 : 2);
    }
    return sum * h / 3 / std::exp(logB);
}

inline double betaQuantile(double a, double b, double p) {
    long double lo = 0.0L;
    long double hi = 1.0L;
    for (int i = 0; i < 60; ++i) {
        const long double mid = (lo + hi) / 2;
        if (incompleteBeta(a, b, mid) < p) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return double((lo + hi) / 2);
}

}  // namespace zavi::testing
