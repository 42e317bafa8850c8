#include "common/core/special_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "common/core/cpu_features.h"

namespace zavi {

namespace {

// 1 / sqrt(2 pi) to the fifteen digits UP_NOM and NOM_PT were tuned with; their results depend on
// it in the last place, so it is not the library constant.
constexpr double kInverseSqrtTwoPi = 0.398942280401433;

double nomDensity(double z) {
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
    const double phi = nomDensity(A);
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
        const double f = nomDensity(z);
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

namespace {

constexpr std::size_t kLanes = 8;
using Lanes = std::array<double, kLanes>;

// UP_NOM's continued fraction after its twelve levels, in each lane: the form for |z| <= 2.2
// where near, the other elsewhere.
void continuedFractions(const Lanes& A, const Lanes& B, const std::array<bool, kLanes>& near,
                        Lanes& fraction) {
    for (int k = 12; k >= 1; --k) {
        const double s = k % 2 == 0 ? -1.0 : 1.0;
        for (std::size_t i = 0; i < kLanes; ++i) {
            fraction[i] =
                near[i] ? k * B[i] / (2 * k + 1 + s * fraction[i]) : k / (A[i] + fraction[i]);
        }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same, four lanes to an instruction and two chains of them, so that the divisions overlap:
// each lane takes the operations of the scalar form (the numerator k*B or k, the denominator
// (2k+1) + s*f or A + f, one division), each rounded as there.
__attribute__((target("avx2"))) void continuedFractionsAvx2(const Lanes& A, const Lanes& B,
                                                            const std::array<bool, kLanes>& near,
                                                            Lanes& fraction) {
    __m256d a[2];
    __m256d b[2];
    __m256d isNear[2];
    __m256d f[2];
    for (int h = 0; h < 2; ++h) {
        a[h] = _mm256_loadu_pd(&A[4 * h]);
        b[h] = _mm256_loadu_pd(&B[4 * h]);
        // The blend takes the lanes whose sign bit is set.
        const auto lane = [&](int i) { return near[4 * h + i] ? -1.0 : 0.0; };
        isNear[h] = _mm256_setr_pd(lane(0), lane(1), lane(2), lane(3));
        f[h] = _mm256_setzero_pd();
    }
    for (int k = 12; k >= 1; --k) {
        const __m256d kk = _mm256_set1_pd(k);
        const __m256d twoKPlusOne = _mm256_set1_pd(2 * k + 1);
        const __m256d s = _mm256_set1_pd(k % 2 == 0 ? -1.0 : 1.0);
        for (int h = 0; h < 2; ++h) {
            const __m256d numerator = _mm256_blendv_pd(kk, _mm256_mul_pd(kk, b[h]), isNear[h]);
            const __m256d denominator =
                _mm256_blendv_pd(_mm256_add_pd(a[h], f[h]),
                                 _mm256_add_pd(twoKPlusOne, _mm256_mul_pd(s, f[h])), isNear[h]);
            f[h] = _mm256_div_pd(numerator, denominator);
        }
    }
    _mm256_storeu_pd(&fraction[0], f[0]);
    _mm256_storeu_pd(&fraction[4], f[1]);
}
#endif

// UP_NOM of several values as UP_NOM computes each (returned widened, as NOM_PT uses it), with
// their continued fractions advanced together; phi the density at each value (nomDensity of |z|,
// the same as of z: the square drops the sign exactly).
void upperTails(const std::array<float, kLanes>& z, Lanes& Q, Lanes& phi) {
    Lanes A{};
    Lanes B{};
    Lanes fraction{};
    std::array<bool, kLanes> near{};
    for (std::size_t i = 0; i < kLanes; ++i) {
        A[i] = std::fabs(double(z[i]));
        B[i] = A[i] * A[i];
        phi[i] = nomDensity(A[i]);
        near[i] = A[i] <= 2.2;
    }
#if defined(__x86_64__) && defined(__GNUC__)
    if (hasAvx2AndFma()) {
        continuedFractionsAvx2(A, B, near, fraction);
    } else {
        continuedFractions(A, B, near, fraction);
    }
#else
    continuedFractions(A, B, near, fraction);
#endif
    for (std::size_t i = 0; i < kLanes; ++i) {
        const float upper = near[i] ? float(0.5 - phi[i] * A[i] / (1.0 - fraction[i]))
                                    : float(phi[i] / (A[i] + fraction[i]));
        Q[i] = z[i] < 0 ? double(float(1.0 - double(upper))) : double(upper);
    }
}

}  // namespace

void normalPercentPoints(std::span<const float> q, std::span<float> z) {
    for (std::size_t first = 0; first < q.size(); first += kLanes) {
        const std::size_t count = std::min(kLanes, q.size() - first);
        // NOM_PT's iteration in each lane; a lane stops where NOM_PT would return.
        std::array<float, kLanes> lane{};
        std::array<double, kLanes> a{};
        std::array<bool, kLanes> iterating{};
        for (std::size_t i = 0; i < count; ++i) {
            const float p = q[first + i];
            if (std::isnan(p) || p <= 0.0F || p >= 1.0F || p == 0.5F) {
                z[first + i] = NOM_PT(p);
                continue;
            }
            a[i] = p < 0.5F ? double(p) : 1.0 - double(p);
            const double c = -std::log(4.0 * a[i] * (1.0 - a[i]));
            lane[i] = float(std::sqrt(c * (2.0611786 - 5.7262204 / (c + 11.640595))));
            iterating[i] = true;
        }
        const std::array<bool, kLanes> computed = iterating;
        for (int step = 0;
             step < 10 && std::find(iterating.begin(), iterating.end(), true) != iterating.end();
             ++step) {
            Lanes Q{};
            Lanes density{};
            upperTails(lane, Q, density);
            for (std::size_t i = 0; i < kLanes; ++i) {
                if (!iterating[i]) {
                    continue;
                }
                const double f = density[i];
                const double h = -double(lane[i]) * f;
                const double D = f * f - 2.0 * (a[i] - Q[i]) * h;
                const double e = D > 0 ? 2.0 * (a[i] - Q[i]) / (-std::sqrt(D) - f) : -f / h;
                if (!std::isfinite(e)) {
                    iterating[i] = false;
                    continue;
                }
                lane[i] = float(lane[i] + e);
                iterating[i] = !(std::fabs(e) <= 1e-4);
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (computed[i]) {
                z[first + i] = q[first + i] > 0.5F ? -lane[i] : lane[i];
            }
        }
    }
}

namespace {

struct PercentPointIteration {
    float x = 0.0F;
    bool converged = true;  // false when the steps ran out before a correction was small enough
};

// FPercentPoint with word of whether its iteration converged.
PercentPointIteration percentPointIteration(int nu1, int nu2, double p) {
    if (nu1 < 1 || nu2 < 1 || std::isnan(p)) {
        return {std::numeric_limits<float>::quiet_NaN(), false};
    }
    if (p <= 0.0) {
        return {0.0F, true};
    }
    if (p >= 1.0) {
        return {1.0F, true};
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
    bool converged = false;
    for (int step = 0; step < 50 && !converged; ++step) {
        const BetaTerms t = betaTerms(a, b, x);
        const double D2 = t.T * t.T - 2.0 * (t.S - p) * t.G;
        const double e = D2 > 0 ? 2.0 * (t.S - p) / (-std::sqrt(D2) - t.T) : -t.T / t.G;
        if (!std::isfinite(e)) {
            return {std::numeric_limits<float>::quiet_NaN(), false};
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
        converged = std::fabs(e) <= 1e-5 && std::fabs(e) <= 1e-3 * room;
    }
    if (!(x > 0.0F)) {
        x = std::numeric_limits<float>::denorm_min();
    } else if (!(x < 1.0F)) {
        x = std::nextafter(1.0F, 0.0F);
    }
    return {x, converged};
}

}  // namespace

float FPercentPoint(int nu1, int nu2, double p) {
    return percentPointIteration(nu1, nu2, p).x;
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

// ---- Chi-square tail and point -----------------------------------------------------------------

ChiSquareTail UP_KAI(std::int64_t nu, float x) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    if (nu < 1 || std::isnan(x)) {
        return {kNaN, kNaN};
    }
    if (x <= 0.0F) {
        return {1.0F, 0.0F};
    }
    const double X = x;
    if (nu > kChiSquareSumLimit) {
        const double half = double(nu) / 2.0;
        const double logDensity =
            (half - 1.0) * std::log(X) - X / 2.0 - half * std::numbers::ln2 - std::lgamma(half);
        return {float(regularizedGammaQ(half, X / 2.0)), float(std::exp(logDensity))};
    }
    // ln(pi / 2), to the digits the sum was tuned with.
    constexpr double kLogHalfPi = 0.451582705289455;
    double Q;
    double b;
    std::int64_t first;
    if (nu % 2 != 0) {
        Q = 2.0 * double(UP_NOM(float(std::sqrt(X))));
        b = -(std::log(X) + X + kLogHalfPi) / 2.0;
        first = 1;
    } else {
        b = -X / 2.0;
        Q = std::exp(b);
        first = 2;
    }
    for (std::int64_t i = first; i <= nu - 2; i += 2) {
        b += std::log(X / double(i));
        if (b > -50.0) {
            Q += std::exp(b);
        }
    }
    return {float(Q), float(std::exp(b) / 2.0)};
}

float KAI_PT(std::int64_t nu, float p) {
    if (nu < 1 || std::isnan(p)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (p <= 0.0F) {
        return std::numeric_limits<float>::infinity();
    }
    if (p >= 1.0F) {
        return 0.0F;
    }
    if (nu == 2) {
        return float(-2.0 * std::log(double(p)));
    }
    if (nu == 1) {
        const double z = NOM_PT(float(double(p) / 2.0));
        return float(z * z);
    }
    const double z = NOM_PT(p);
    const double c = z * z;
    const double v = double(nu);
    // Cornish-Fisher expansion of the chi-square point in powers of v^(-1/2).
    const double a[9] = {
        (c - 7.0) * z / 36.0,
        ((-3.0 * c - 7.0) * c + 16.0) / 810.0,
        ((9.0 * c + 256.0) * c - 433.0) * z / 38880.0,
        (((12.0 * c - 243.0) * c - 923.0) * c + 1472.0) / 204120.0,
        (((-3753.0 * c - 4353.0) * c + 289517.0) * c + 289517.0) * z / 146966400.0,
        ((((270.0 * c + 4614.0) * c - 9513.0) * c - 104989.0) * c + 35968.0) / 55112400.0,
        ((((-5139.0 * c - 547848.0) * c - 2742210.0) * c + 7016224.0) * c + 37501325.0) * z /
            385400.0 / 59049.0,
        (((((-364176.0 * c + 6208146.0) * c + 125735778.0) * c + 303753831.0) * c - 672186949.0) *
             c -
         2432820224.0) /
            17537553.0 / 112000.0,
        (((((199112985.0 * c + 1885396761.0) * c - 31857434154.0) * c - 287542736226.0) * c -
          556030221167.0) *
             c +
         487855454729.0) *
            z / 2087956777984000.0,
    };
    double start = v + std::numbers::sqrt2 * std::sqrt(v) * z + 2.0 * (c - 1.0) / 3.0;
    for (int i = 1; i <= 9; ++i) {
        start += std::sqrt(std::pow(2.0, i + 2) * std::pow(v, -i)) * a[i - 1];
    }
    float chi = float(start);
    if (!(chi > 0.0F)) {
        chi = float(v);  // the mean: a start the steps can leave in either direction
    }
    for (int step = 0; step < 10; ++step) {
        const ChiSquareTail tail = UP_KAI(nu, chi);
        const double f = tail.density;
        const double Q = tail.Q;
        const double g = f * ((v / 2.0 - 1.0) / double(chi) - 0.5);
        const double h = f * f - 2.0 * (double(p) - Q) * g;
        const double d = h > 0 ? 2.0 * (double(p) - Q) / (-f - std::sqrt(h)) : -f / g;
        if (!std::isfinite(d)) {
            break;
        }
        // A step below 0, where the distribution has no tail to match, goes half way to 0.
        const float next = float(double(chi) + d);
        chi = next > 0.0F ? next : chi / 2.0F;
        if (std::fabs(d) <= 1e-4) {
            break;
        }
    }
    return chi;
}

// ---- Ranks -------------------------------------------------------------------------------------

float exactMedianRank(std::int64_t n, std::int64_t c) {
    return FPercentPoint(int(2 * (n - c + 1)), int(2 * c), 0.5);
}

float rankConfidenceLimit(std::int64_t n, std::int64_t c, double p) {
    const PercentPointIteration iteration =
        percentPointIteration(int(2 * (n - c + 1)), int(2 * c), p);
    if (iteration.converged || c < 1 || c > n || std::isnan(p)) {
        return iteration.x;
    }
    // In a far tail the second-order steps from the normal start can stall far from the root or
    // overflow (for the upper limit of the first of 1000 at p = 1 - 5e-9 they stop near 0.47; the
    // root is 0.0189); the bracketed solver of the incomplete beta function reaches it.
    const auto x = float(inverseRegularizedBeta(double(c), double(n - c + 1), p));
    return std::clamp(x, std::numeric_limits<float>::denorm_min(), std::nextafter(1.0F, 0.0F));
}

float benardRank(std::int64_t k, std::int64_t N) {
    return float((double(k) - 0.3) / (double(N) + 0.4));
}

// ---- Double-precision special functions --------------------------------------------------------

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// Lentz's method replaces a vanishing denominator by this (Numerical Recipes 5.2).
constexpr double kLentzTiny = 1e-300;
// Enough for the series and fractions to converge for parameters up to about 1e8.
constexpr int kMaxTerms = 100000;

// ln(x^a e^-x / Gamma(a)), the common factor of P and Q (A&S 6.5.29, 6.5.31).
double gammaLogFactor(double a, double x) {
    return a * std::log(x) - x - std::lgamma(a);
}

// P(a, x) by the series gamma*(a, x) = e^-x x^a sum_n x^n / Gamma(a + n + 1) (A&S 6.5.29).
double gammaSeries(double a, double x) {
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEpsilon) {
            break;
        }
    }
    return sum * std::exp(gammaLogFactor(a, x));
}

// Q(a, x) by Legendre's continued fraction (A&S 6.5.31) in its even form, modified Lentz.
double gammaContinuedFraction(double a, double x) {
    double b = x + 1.0 - a;
    double c = 1.0 / kLentzTiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < kLentzTiny) {
            d = kLentzTiny;
        }
        c = b + an / c;
        if (std::fabs(c) < kLentzTiny) {
            c = kLentzTiny;
        }
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < kEpsilon) {
            break;
        }
    }
    return std::exp(gammaLogFactor(a, x)) * h;
}

// P(a, x) and Q(a, x); the smaller comes from its own expansion, the larger as its complement.
std::pair<double, double> incompleteGamma(double a, double x) {
    if (x == 0.0) {
        return {0.0, 1.0};
    }
    if (std::isinf(x)) {
        return {1.0, 0.0};
    }
    if (x < a + 1.0) {
        const double P = gammaSeries(a, x);
        return {P, 1.0 - P};
    }
    const double Q = gammaContinuedFraction(a, x);
    return {1.0 - Q, Q};
}

bool validGammaArguments(double a, double x) {
    return a > 0.0 && std::isfinite(a) && x >= 0.0;
}

double logBeta(double a, double b) {
    return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
}

// The continued fraction of I_x(a, b) (A&S 26.5.8), modified Lentz, as Numerical Recipes'
// betacf: I_x(a, b) = x^a (1 - x)^b / (a B(a, b)) times this value.
double betaContinuedFraction(double a, double b, double x) {
    auto guard = [](double v) { return std::fabs(v) < kLentzTiny ? kLentzTiny : v; };
    double c = 1.0;
    double d = 1.0 / guard(1.0 - (a + b) * x / (a + 1.0));
    double h = d;
    for (int m = 1; m < kMaxTerms; ++m) {
        const double m2 = 2.0 * m;
        const double even = m * (b - m) * x / ((a - 1.0 + m2) * (a + m2));
        d = 1.0 / guard(1.0 + even * d);
        c = guard(1.0 + even / c);
        h *= d * c;
        const double odd = -(a + m) * (a + b + m) * x / ((a + m2) * (a + 1.0 + m2));
        d = 1.0 / guard(1.0 + odd * d);
        c = guard(1.0 + odd / c);
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < kEpsilon) {
            break;
        }
    }
    return h;
}

// ln x and ln(1 - x) from x and y = 1 - x, each from whichever of the two is the more exact.
double logOf(double x, double y) {
    return x < 0.5 ? std::log(x) : std::log1p(-y);
}

// I_x(a, b) and 1 - I_x(a, b) with y = 1 - x given exactly by the caller: the fraction converges
// fast for x < (a + 1) / (a + b + 2); beyond, it is used for I_y(b, a) (A&S 26.5.2).
std::pair<double, double> incompleteBeta(double a, double b, double x, double y) {
    if (x <= 0.0) {
        return {0.0, 1.0};
    }
    if (y <= 0.0) {
        return {1.0, 0.0};
    }
    const double front = std::exp(a * logOf(x, y) + b * logOf(y, x) - logBeta(a, b));
    if (x < (a + 1.0) / (a + b + 2.0)) {
        const double I = front * betaContinuedFraction(a, b, x) / a;
        return {I, 1.0 - I};
    }
    const double J = front * betaContinuedFraction(b, a, y) / b;
    return {1.0 - J, J};
}

bool validBetaArguments(double a, double b, double x) {
    return a > 0.0 && b > 0.0 && std::isfinite(a) && std::isfinite(b) && x >= 0.0 && x <= 1.0;
}

// Solves r(u) = 0 for a residual r that increases in u on [lo, hi]. residual(u) returns r and
// its derivative. Newton steps are taken while they stay inside the bracket left by the signs of
// the residuals so far; a step that would leave it is replaced by bisection, so the iteration
// always converges. Converged when a Newton step is below about 4 units in the last place.
template <class Residual>
double solveIncreasing(const Residual& residual, double u, double lo, double hi) {
    u = std::clamp(u, lo, hi);
    for (int i = 0; i < 400; ++i) {
        const auto [r, slope] = residual(u);
        if (r == 0.0) {
            return u;
        }
        if (r < 0.0) {
            lo = u;
        } else {
            hi = u;  // also a residual that is not a number: search below
        }
        const double step = r / slope;
        double next = u - step;
        const double tolerance = 4.0 * kEpsilon * std::max(1.0, std::fabs(u));
        // An infinite slope (a density pole at an end of the support) gives no usable step.
        if (slope > 0.0 && std::isfinite(slope) && next >= lo && next <= hi) {
            if (std::fabs(step) <= tolerance) {
                return next;
            }
        } else {
            next = lo + (hi - lo) / 2.0;
        }
        if (hi - lo <= tolerance) {
            return next;
        }
        u = next;
    }
    return u;
}

// The range of u = ln x over the positive doubles.
const double kLogSmallest = std::log(std::numeric_limits<double>::denorm_min());
const double kLogLargest = std::log(std::numeric_limits<double>::max());

// x with P(a, x) = target (lowerTail) or Q(a, x) = target, solved in u = ln x on
// ln P - ln p (or ln q - ln Q), which is nearly linear in u in the tail being matched: P behaves
// as x^a / Gamma(a + 1) near 0, ln Q as -x for large x.
double solveIncompleteGamma(double a, double target, bool lowerTail) {
    // Wilson-Hilferty start (A&S 26.4.17 for chi-square with nu = 2a), Numerical Recipes' start
    // for a < 1.
    const double z = lowerTail ? normalQuantile(target) : -normalQuantile(target);
    double x0;
    if (a >= 1.0) {
        x0 = a * std::pow(1.0 - 1.0 / (9.0 * a) + z / (3.0 * std::sqrt(a)), 3.0);
    } else {
        const double p = lowerTail ? target : 1.0 - target;
        const double t = 1.0 - a * (0.253 + a * 0.12);
        x0 = p < t ? std::pow(p / t, 1.0 / a) : 1.0 - std::log1p(-(p - t) / (1.0 - t));
    }
    const double u0 = x0 > 0.0 && std::isfinite(x0) ? std::log(x0) : std::log(a);
    const double logTarget = std::log(target);
    auto residual = [&](double u) {
        const double x = std::exp(u);
        const auto [P, Q] = incompleteGamma(a, x);
        // d ln P / du = x f(x) / P with x f(x) = x^a e^-x / Gamma(a).
        const double xf = std::exp(gammaLogFactor(a, x));
        return lowerTail ? std::pair{std::log(P) - logTarget, xf / P}
                         : std::pair{logTarget - std::log(Q), xf / Q};
    };
    return std::exp(solveIncreasing(residual, u0, kLogSmallest, kLogLargest));
}

// x in (0, 1) with I_x(a, b) = p for p <= 1/2, solved in u = ln x on ln I - ln p; near 0 the
// start is the leading term I ~ x^a / (a B(a, b)).
double solveIncompleteBetaLowerHalf(double a, double b, double p) {
    const double logTarget = std::log(p);
    const double lb = logBeta(a, b);
    const double u0 = std::min((logTarget + std::log(a) + lb) / a, std::log(0.5));
    auto residual = [&](double u) {
        const double x = std::exp(u);
        const double y = -std::expm1(u);
        const double I = incompleteBeta(a, b, x, y).first;
        // d ln I / du = x f(x) / I with x f(x) = x^a (1 - x)^(b - 1) / B(a, b).
        const double xf = std::exp(a * u + (b - 1.0) * logOf(y, x) - lb);
        return std::pair{std::log(I) - logTarget, xf / I};
    };
    return std::exp(solveIncreasing(residual, u0, kLogSmallest, 0.0));
}

// The lower-half tail of normalQuantile: Acklam's approximation for p < 1/2, refined by one
// Halley step on Phi(z) - p, with Phi from erfc (relatively accurate in this tail).
double normalLowerQuantile(double p) {
    static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,
                                   -2.759285104469687e+02, 1.383577518672690e+02,
                                   -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02,
                                   -1.556989798598866e+02, 6.680131188771972e+01,
                                   -1.328068155288572e+01};
    static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01,
                                   -2.400758277161838e+00, -2.549732539343734e+00,
                                   4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01,
                                   2.445134137142996e+00, 3.754408661907416e+00};
    double z;
    if (p < 0.02425) {
        const double q = std::sqrt(-2.0 * std::log(p));
        z = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    } else {
        const double q = p - 0.5;
        const double r = q * q;
        z = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
    }
    const double e = normalCdf(z) - p;
    const double u = e * std::sqrt(2.0 * std::numbers::pi) * std::exp(z * z / 2.0);
    if (std::isfinite(u)) {
        z -= u / (1.0 + z * u / 2.0);
    }
    return z;
}

}  // namespace

double logGamma(double x) {
    return std::lgamma(x);
}

double regularizedGammaP(double a, double x) {
    return validGammaArguments(a, x) ? incompleteGamma(a, x).first : kNaN;
}

double regularizedGammaQ(double a, double x) {
    return validGammaArguments(a, x) ? incompleteGamma(a, x).second : kNaN;
}

double inverseRegularizedGammaP(double a, double p) {
    if (!validGammaArguments(a, p) || p > 1.0) {
        return kNaN;
    }
    if (p == 0.0 || p == 1.0) {
        return p == 0.0 ? 0.0 : kInfinity;
    }
    // Match the smaller tail; 1 - p is exact for p >= 1/2.
    return p <= 0.5 ? solveIncompleteGamma(a, p, true) : solveIncompleteGamma(a, 1.0 - p, false);
}

double inverseRegularizedGammaQ(double a, double q) {
    if (!validGammaArguments(a, q) || q > 1.0) {
        return kNaN;
    }
    if (q == 0.0 || q == 1.0) {
        return q == 0.0 ? kInfinity : 0.0;
    }
    return q <= 0.5 ? solveIncompleteGamma(a, q, false) : solveIncompleteGamma(a, 1.0 - q, true);
}

double regularizedBeta(double a, double b, double x) {
    return validBetaArguments(a, b, x) ? incompleteBeta(a, b, x, 1.0 - x).first : kNaN;
}

double regularizedBetaComplement(double a, double b, double x) {
    return validBetaArguments(a, b, x) ? incompleteBeta(a, b, x, 1.0 - x).second : kNaN;
}

double inverseRegularizedBeta(double a, double b, double p) {
    if (!validBetaArguments(a, b, p)) {
        return kNaN;
    }
    if (p == 0.0 || p == 1.0) {
        return p;
    }
    // I_x(a, b) = p is 1 - x = y with I_y(b, a) = 1 - p; solve on the smaller tail.
    return p <= 0.5 ? solveIncompleteBetaLowerHalf(a, b, p)
                    : 1.0 - solveIncompleteBetaLowerHalf(b, a, 1.0 - p);
}

double inverseRegularizedBetaComplement(double a, double b, double q) {
    if (!validBetaArguments(a, b, q)) {
        return kNaN;
    }
    if (q == 0.0 || q == 1.0) {
        return 1.0 - q;
    }
    return q <= 0.5 ? 1.0 - solveIncompleteBetaLowerHalf(b, a, q)
                    : solveIncompleteBetaLowerHalf(a, b, 1.0 - q);
}

double normalCdf(double z) {
    return 0.5 * std::erfc(-z * std::numbers::sqrt2 / 2.0);
}

double normalSurvival(double z) {
    return 0.5 * std::erfc(z * std::numbers::sqrt2 / 2.0);
}

double normalDensity(double z) {
    return std::numbers::inv_sqrtpi / std::numbers::sqrt2 * std::exp(-z * z / 2.0);
}

double normalQuantile(double p) {
    if (!(p >= 0.0 && p <= 1.0)) {
        return kNaN;
    }
    if (p == 0.0 || p == 1.0) {
        return p == 0.0 ? -kInfinity : kInfinity;
    }
    // Phi(-z) = 1 - Phi(z); 1 - p is exact for p >= 1/2.
    return p <= 0.5 ? normalLowerQuantile(p) : -normalLowerQuantile(1.0 - p);
}

}  // namespace zavi
