#pragma once
// The numerical routines of the distribution demonstrations whose digits show on their summary
// windows, and the rounding of axis ends.
//
// The demonstrations print their characteristic values and conversions with the classic
// textbook approximations rather than the library's accurate functions
// (common/core/special_functions.h), because the third decimal of a mean or a percent point
// depends on it (a Weibull m = 2.5, eta = 5000 has the mean 4436.318 with the approximation and
// 4436.319 exactly). The curves are drawn with the library; at a chart's resolution the two
// agree.

#include <optional>

namespace zavi {

// Gamma(x) for x > 0 by the eight-term polynomial for Gamma(1 + r), 0 <= r <= 1 (Abramowitz and
// Stegun 6.1.36, |error| <= 3e-7), with Gamma(x) = Gamma(1 + r) (1 + r)(2 + r)...(n - 1 + r) for
// x = n + r, n >= 1, and Gamma(1 + r) / r for n = 0. nullopt for x <= 0 or not finite.
std::optional<double> demoGamma(double x);

// The standard normal density exp(-z^2/2) / sqrt(6.2831852), 2 pi written to 8 digits.
double demoNormalDensity(double z);

// The upper tail Q(z) = P(Z > z) by Abramowitz and Stegun 26.2.19 (|error| < 1.5e-7), in single
// precision.
float demoUpperTail(float z);

// The z with Q(z) = p. Inside 1e-6 <= p <= 1 - 1e-6 the eleven-coefficient polynomial in
// y = -ln(4p(1 - p)); outside it, where the polynomial's error grows to whole units, the
// library's accurate inverse. nullopt for p <= 0 or p >= 1.
std::optional<double> demoUpperPoint(double p);

// The rounding rules of axis ends. The value is first taken as its 7-digit decimal (the number
// the user's single-precision input stands for), so that 0.01 is not treated as 0.0099999998 and
// put a decade too low. v > 0; the result is a step value times the power of ten of v.
enum class AxisStep {
    Step2510,      // 2 if r < 1.99, 5 if r < 4.99, else 10
    Step12510Low,  // 1 if r < 0.9, 2 if r < 1.9, 5 if r < 4.9, else 10
    Step12510,     // the same with 0.99, 1.99, 4.99
    Step0_5125,    // 0.5 if r < 0.49, 1 if r < 0.9, 2 if r < 1.9, else 5
    NextUp,        // floor(r) + 1
};
// nullopt for a value that is not finite or not positive.
std::optional<double> roundAxisEnd(double value, AxisStep step);

// The value as its 7-significant-digit decimal, in double precision.
double decimalOf(double value);

// floor(log10 v) of the decimal of v > 0, exact at powers of ten.
int decadeOf(double value);

}  // namespace zavi
