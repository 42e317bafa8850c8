/*
 * Computes the textbook approximations the demonstrations print (gamma, the normal density, its
 * upper tail and upper point) and rounds chart axis ends. roundAxisEnd relies on decadeOf, which
 * relies on decimalOf, so every axis end is rounded from the seven-digit decimal of its value
 * rather than from its binary double.
 */
#include "demos/core/demo_numerics.h"

#include <array>
#include <cmath>

#include "common/core/number_text.h"
#include "common/core/special_functions.h"

namespace zavi {

std::optional<double> demoGamma(double x) {
    if (!(x > 0) || !std::isfinite(x)) {
        return std::nullopt;
    }
    // x = n + r with 0 <= r < 1. An integer x keeps g = 1, and the loop below then gives (n - 1)!:
    // for example, x = 4 gives 1 x 2 x 3 = 6.
    const double n = std::floor(x);
    const double r = x - n;
    double g = 1;
    if (r != 0 && r != 1) {
        static constexpr std::array<double, 9> b{
            1,           -0.577191652, 0.988205891, -0.897056937, 0.918206857, -0.756704078,
            0.482199394, -0.193527818, 0.035868343};
        g = 0;
        // Horner's rule, taken from the highest coefficient down, gives Gamma(1 + r). For x = 2.5
        // that is Gamma(1.5), about 0.8862, and the loop below multiplies it by 1.5 to give about
        // 1.329.
        for (std::size_t i = b.size(); i-- > 0;) {
            g = g * r + b[i];
        }
    }
    // For 0 < x < 1, r is x itself, so the divisor is never zero.
    if (n == 0) {
        return g / r;
    }
    for (double k = 1; k <= n - 1; ++k) {
        g *= k + r;
    }
    return g;
}

double demoNormalDensity(double z) {
    return std::exp(-z * z / 2) / std::sqrt(6.2831852);
}

float demoUpperTail(float z) {
    if (z == 0) {
        return 0.5F;
    }
    // The formula holds for z >= 0, so a negative z takes the complement 1 - Q(|z|).
    const float a = std::fabs(z);
    const float poly =
        1.0F + a * (0.049867347F +
                    a * (0.0211410061F +
                         a * (0.0032776263F +
                              a * (0.0000380036F + a * (0.0000488906F + a * 0.000005383F)))));
    const float b = 0.5F * std::pow(poly, -16.0F);
    return z > 0 ? b : 1.0F - b;
}

std::optional<double> demoUpperPoint(double p) {
    if (!(p > 0) || !(p < 1)) {
        return std::nullopt;
    }
    // Returned directly because the branch below would give -sqrt(0), a negative zero.
    if (p == 0.5) {
        return 0.0;
    }
    // The tails use the accurate inverse with the same sign rule as below: positive for p < 0.5.
    if (p < 1e-6 || p > 1 - 1e-6) {
        return p < 0.5 ? -normalQuantile(p) : normalQuantile(1 - p);
    }
    static constexpr std::array<double, 11> b{
        1.570796288,           0.03706987906,          -0.0008364353589,        -0.0002250947176,
        0.000006841218299,     0.000005824238515,      -0.00000104527497,       0.00000008360937017,
        -0.000000003231081277, 0.00000000003657763036, 0.0000000000006936233982};
    // y is the same for p and for 1 - p, so the polynomial times y gives z squared and the sign
    // comes from the side of one half.
    const double y = -std::log(4 * p * (1 - p));
    double s = 0;
    for (std::size_t i = b.size(); i-- > 0;) {
        s = s * y + b[i];
    }
    s *= y;
    return p < 0.5 ? std::sqrt(s) : -std::sqrt(s);
}

double decimalOf(double value) {
    // Zero and non-finite values pass through unchanged, so the text conversion only ever sees
    // finite nonzero numbers.
    if (!std::isfinite(value) || value == 0) {
        return value;
    }
    // The value is cut to single precision, written as its shortest text and read back. So 0.3,
    // stored as the float 0.30000001, returns as the double nearest 0.3.
    return readLeadingNumber(shortestNumber(static_cast<float>(value)));
}

int decadeOf(double value) {
    const double v = decimalOf(value);
    int e = static_cast<int>(std::floor(std::log10(v)));
    // log10 of a decimal just below or at a power of ten may land on the wrong side.
    if (std::pow(10.0, e + 1) <= v) {
        ++e;
    } else if (std::pow(10.0, e) > v) {
        --e;
    }
    return e;
}

std::optional<double> roundAxisEnd(double value, AxisStep step) {
    if (!std::isfinite(value) || !(value > 0)) {
        return std::nullopt;
    }
    const double v = decimalOf(value);
    // Checked again because the value has passed through single precision and its text.
    if (!std::isfinite(v) || !(v > 0)) {
        return std::nullopt;
    }
    const int e = decadeOf(v);
    const double power = std::pow(10.0, e);
    // r lies in [1, 10). For example, 651 gives e = 2 and r = 6.51, so Step12510 and Step2510 both
    // end at 1000, while NextUp ends at 700.
    const double r = v / power;
    double k = 0;
    switch (step) {
        case AxisStep::Step2510:
            k = r < 1.99 ? 2 : r < 4.99 ? 5 : 10;
            break;
        case AxisStep::Step12510Low:
            k = r < 0.9 ? 1 : r < 1.9 ? 2 : r < 4.9 ? 5 : 10;
            break;
        case AxisStep::Step12510:
            k = r < 0.99 ? 1 : r < 1.99 ? 2 : r < 4.99 ? 5 : 10;
            break;
        case AxisStep::Step0_5125:
            k = r < 0.49 ? 0.5 : r < 0.9 ? 1 : r < 1.9 ? 2 : 5;
            break;
        case AxisStep::NextUp:
            k = std::floor(r) + 1;
            break;
    }
    const double end = k * power;
    // A product beyond the double range gives nullopt.
    return std::isfinite(end) ? std::optional<double>(end) : std::nullopt;
}

}  // namespace zavi
