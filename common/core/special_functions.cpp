#include "common/core/special_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zavi {

namespace {

constexpr double kInverseSqrtTwoPi = 0.398942280401433;

double normalDensity(double z) {
    return kInverseSqrtTwoPi * std::exp(-z * z / 2.0);
}

// Beta(a/2, b/2) distribution function S and density T at x in (0, 1), for whole a, b >= 1, by
// the recurrences over the degrees of freedom (each step adds two to a or b); also G, the
// derivative of the density.
struct BetaTerms {
    double S = 0;
    double T = 0;
    double G = 0;
};

BetaTerms betaTerms(int a, int b, double x) {
    const bool aOdd = a % 2 != 0;
    const bool bOdd = b % 2 != 0;
    const int pa = aOdd ? 1 : 2;
    const int pb = bOdd ? 1 : 2;
    BetaTerms r;
    if (!aOdd && !bOdd) {
        r.S = x;
        r.T = x * (1.0 - x);
    } else if (!bOdd) {
        r.S = std::sqrt(x);
        r.T = 0.5 * (1.0 - x) * std::sqrt(x);
    } else if (!aOdd) {
        r.S = 1.0 - std::sqrt(1.0 - x);
        r.T = 0.5 * x * std::sqrt(1.0 - x);
    } else {
        r.S = 1.0 - (2.0 / std::numbers::pi) * std::atan(std::sqrt((1.0 - x) / x));
        r.T = std::sqrt((1.0 - x) * x) / std::numbers::pi;
    }
    for (int k = pa; k <= a - 1; k += 2) {
        r.S -= (2.0 / k) * r.T;
        r.T = r.T * x * (pb + k) / k;
    }
    for (int k = pb; k <= b - 1; k += 2) {
        r.S += (2.0 / k) * r.T;
        r.T = r.T * (1.0 - x) * (k + a) / k;
    }
    r.T /= x * (1.0 - x);
    r.G = r.T * ((a / 2.0 - 1.0) / x + (b / 2.0 - 1.0) / (1.0 - x));
    return r;
}

}  // namespace

float UP_NOM(float z) {
    const double A = std::fabs(double(z));
    const double B = A * A;
    const double phi = normalDensity(A);
    float Q;
    if (A <= 2.2) {
        double f = 0.0;
        for (int k = 12; k >= 1; --k) {
            const double s = k % 2 == 0 ? -1.0 : 1.0;
            f = k * B / (2 * k + 1 + s * f);
        }
        Q = float(0.5 - phi * A / (1.0 - f));
    } else {
        double e = 0.0;
        for (int k = 12; k >= 1; --k) {
            e = k / (A + e);
        }
        Q = float(phi / (A + e));
    }
    return z < 0 ? float(1.0 - double(Q)) : Q;
}

float NOM_PT(float q) {
    if (std::isnan(q)) {
        return q;
    }
    if (q <= 0.0F) {
        return std::numeric_limits<float>::infinity();
    }
    if (q >= 1.0F) {
        return -std::numeric_limits<float>::infinity();
    }
    if (q == 0.5F) {
        return 0.0F;
    }
    const double a = q < 0.5F ? double(q) : 1.0 - double(q);
    const double c = -std::log(4.0 * a * (1.0 - a));
    float z = float(std::sqrt(c * (2.0611786 - 5.7262204 / (c + 11.640595))));
    for (int step = 0; step < 10; ++step) {
        const double f = normalDensity(z);
        const double h = -double(z) * f;
        const double Q = UP_NOM(z);
        const double D = f * f - 2.0 * (a - Q) * h;
        const double e = D > 0 ? 2.0 * (a - Q) / (-std::sqrt(D) - f) : -f / h;
        if (!std::isfinite(e)) {
            break;
        }
        z = float(z + e);
        if (std::fabs(e) <= 1e-4) {
            break;
        }
    }
    return q > 0.5F ? -z : z;
}

float FPercentPoint(int nu1, int nu2, double p) {
    if (nu1 < 1 || nu2 < 1 || std::isnan(p)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (p <= 0.0) {
        return 0.0F;
    }
    if (p >= 1.0) {
        return 1.0F;
    }
    // Wilson-Hilferty: the cube root of an F variate is nearly normal.
    const double z = NOM_PT(float(p));
    const double A = 1.0 - 2.0 / (9.0 * nu1);
    const double B = 1.0 - 2.0 / (9.0 * nu2);
    const double C = B * B - (1.0 - B) * z * z;
    double D = std::sqrt(std::fabs(A * A * B * B - C * (A * A - (1.0 - A) * z * z)));
    if (p > 0.5) {
        D = -D;
    }
    const double F = std::pow((A * B + D) / C, 3.0);
    float x = float(nu2 / (nu2 + nu1 * std::fabs(F)));
    if (!(x > 0.0F && x < 1.0F)) {
        x = 0.5F;
    }

    const int a = nu2;
    const int b = nu1;
    for (int step = 0; step < 50; ++step) {
        const BetaTerms t = betaTerms(a, b, x);
        const double D2 = t.T * t.T - 2.0 * (t.S - p) * t.G;
        const double e = D2 > 0 ? 2.0 * (t.S - p) / (-std::sqrt(D2) - t.T) : -t.T / t.G;
        if (!std::isfinite(e)) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        // A step that would leave (0, 1), where the distribution function is not defined, goes
        // half way to the nearer end instead, and the iteration goes on.
        const double next = double(x) + e;
        if (next <= 0.0) {
            x = x / 2.0F;
            continue;
        }
        if (next >= 1.0) {
            x = float((double(x) + 1.0) / 2.0);
            continue;
        }
        x = float(next);
        // Converged when a correction is at most 1e-5, and also small beside the distance to
        // the nearer end: near 0 or 1 an absolute 1e-5 would accept a start value that is
        // still orders of magnitude away (far tails, one degree of freedom).
        const double room = std::min(double(x), 1.0 - double(x));
        if (std::fabs(e) <= 1e-5 && std::fabs(e) <= 1e-3 * room) {
            break;
        }
    }
    if (!(x > 0.0F)) {
        x = std::numeric_limits<float>::denorm_min();
    } else if (!(x < 1.0F)) {
        x = std::nextafter(1.0F, 0.0F);
    }
    return x;
}

double S_GAMMA(double x) {
    if (!(x > 0.0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x > 171.6) {
        return std::numeric_limits<double>::infinity();
    }
    double P = 1.0 / (x * (x + 1.0));
    for (double u = x - 1.0; u >= 0.0; u -= 1.0) {
        P *= u + 2.0;
    }
    const double z = x - std::floor(x);
    const double N = (((-45.3010476515624 * z - 261.028495061646) * z - 1817.79919115643) * z -
                      4954.76897267727) *
                         z -
                     13572.6501110369;
    const double D =
        ((((((z - 16.1616062977346) * z + 93.7769173224393) * z - 124.794725622738) * z -
           931.178504559349) *
              z +
          3440.69924134645) *
             z +
         783.534880055955) *
            z -
        13572.6501110369;
    // N / D first: P alone may come close to the double range near the upper limit.
    return P * (N / D);
}

}  // namespace zavi
