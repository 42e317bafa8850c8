#include "common/core/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/core/special_functions.h"

namespace zavi {
namespace {

// Reference values in this file, unless a row says otherwise: mpmath 1.3 at 40 significant digits
// (the distribution functions written out with gammainc, betainc, ncdf and npdf; the moments by
// quad of x f(x) and (x - mean)^2 f(x) over the support, so that they check the closed forms
// rather than restate them), rounded to 17 digits. The arguments are the doubles shown.

struct Point {
    double x;
    double F;  // cdf
    double R;  // survival
    double f;  // density
};

struct Case {
    std::string name;
    std::function<double(double)> cdf, survival, density, quantile;
    std::vector<Point> points;
    double mean, sd, computedMean, computedSd;
    double tolerance;  // relative
};

template <class D>
Case caseOf(std::string name, const D& d, std::vector<Point> points, double referenceMean,
            double referenceSd, double tolerance = 1e-12) {
    return {std::move(name),
            [d](double x) { return cdf(d, x); },
            [d](double x) { return survival(d, x); },
            [d](double x) { return density(d, x); },
            [d](double p) { return quantile(d, p); },
            std::move(points),
            referenceMean,
            referenceSd,
            mean(d),
            standardDeviation(d),
            tolerance};
}

std::vector<Case> continuousCases() {
    return {
        caseOf("exponential", Exponential{0.002},
               {{1e-9, 1.9999999999980003e-12, 0.99999999999800004, 0.0019999999999960002},
                {500, 0.63212055882855767, 0.36787944117144233, 0.00073575888234288461},
                {20000, 1, 4.2483542552915889e-18, 8.4967085105831785e-21}},
               500, 500),
        // Weibull just above its location: F = z^m to first order, 1e-20 at z = 1e-8.
        // S_GAMMA's relative error of 1e-10 bounds the moments' tolerance.
        caseOf("weibull", Weibull{2.5, 100, 10},
               {{10.000000999999999, 9.9999999812899888e-21, 1, 2.4999999971934983e-14},
                {80, 0.33632546844891581, 0.66367453155108425, 0.0097172241456066049},
                {400, 0.99999999999990985, 9.0146230658791736e-14, 1.7357392780221759e-14}},
               98.726381750307524, 37.966654992257638, 1e-9),
        // The normal 30 standard deviations below its mean.
        caseOf("normal", Normal{50, 5},
               {{-100, 4.9067139271481872e-198, 1, 2.9472922697570953e-197},
                {45, 0.15865525393145705, 0.84134474606854293, 0.048394144903828672},
                {60, 0.97724986805182079, 0.022750131948179209, 0.01079819330263761}},
               50, 5, 2e-13),
        caseOf("lognormal", Lognormal{3, 0.8},
               {{1, 8.8417285200803868e-05, 0.99991158271479919, 0.00044074460295930674},
                {20, 0.49787178944368654, 0.5021282105563134, 0.024933537736068684},
                {10000, 0.99999999999999589, 4.1496195517284856e-15, 4.0914131862435403e-18}},
               27.66035055851675, 26.18955960100168),
        caseOf("smallest extreme value", SmallestExtremeValue{100, 0.05},
               {{-500, 9.3576229688397368e-14, 0.99999999999990641, 4.6788114844196497e-15},
                {100, 0.63212055882855767, 0.36787944117144233, 0.018393972058572117},
                {160, 0.99999999810782125, 1.8921786948382924e-09, 1.9002712520221787e-09}},
               88.455686701969341, 25.650996603237282),
        caseOf("largest extreme value", LargestExtremeValue{100, 0.05},
               {{40, 1.8921786948382924e-09, 0.99999999810782125, 1.9002712520221787e-09},
                {100, 0.36787944117144233, 0.63212055882855767, 0.018393972058572117},
                {800, 0.99999999999999933, 6.3051167601469872e-16, 3.1525583800734928e-17}},
               111.54431329803066, 25.650996603237282),
        caseOf("gamma", Gamma{2.5, 3},
               {{1e-6, 1.9302810689145818e-17, 1, 4.8257022126957338e-11},
                {7, 0.54210177275459903, 0.45789822724540102, 0.086667033678344496},
                {150, 1, 5.28514836094324e-20, 1.7099108059347599e-20}},
               7.5, 4.7434164902525691),
        caseOf("beta", Beta{2, 5},
               {{1e-8, 1.4999999600000005e-15, 0.99999999999999845, 2.9999998800000021e-07},
                {0.3, 0.57982499999999992, 0.42017500000000002, 2.1609000000000003},
                {0.99, 0.99999999940499995, 5.950000000000026e-10, 2.9700000000000103e-07}},
               0.2857142857142857, 0.15971914124998499),
        // The chi-square upper tail at x = 300: Q(2, 150) = 151 e^-150.
        caseOf("chi-square", ChiSquare{4},
               {{0.01, 1.2458411354275082e-05, 0.99998754158864578, 0.002487531197981706},
                {3.357, 0.50004793925226954, 0.49995206074773041, 0.15664915698433182},
                {300, 1, 1.083439491947826e-63, 5.3813219798733075e-64}},
               4, 2.8284271247461903),
        caseOf("F", FDistribution{5, 12},
               {{1e-4, 3.9427446778998137e-10, 0.9999999996057255, 9.8558643289712132e-06},
                {1, 0.54180330048575331, 0.45819669951424674, 0.51059115319443893},
                {500, 0.99999999999982681, 1.7318976118381267e-13, 2.0662231632056169e-15}},
               1.2, 1.0392304845413263),
    };
}

void expectRelative(double actual, double expected, double tolerance, const std::string& what) {
    if (expected == 0.0) {
        EXPECT_EQ(actual, 0.0) << what;
    } else {
        EXPECT_NEAR(actual / expected, 1.0, tolerance) << what << ": " << actual;
    }
}

TEST(Distributions, ValuesAndTailsAgainstHighPrecision) {
    for (const Case& c : continuousCases()) {
        for (const Point& p : c.points) {
            const std::string where = c.name + " at " + std::to_string(p.x);
            expectRelative(c.cdf(p.x), p.F, c.tolerance, where + ", cdf");
            expectRelative(c.survival(p.x), p.R, c.tolerance, where + ", survival");
            expectRelative(c.density(p.x), p.f, c.tolerance, where + ", density");
        }
    }
}

TEST(Distributions, QuantileAndCdfInvertEachOther) {
    // Both directions on the smaller tail, so that 1e-12 and 1 - 1e-12 are tested relative to
    // their distance from the end: F(x_p) = p below the median, R(x_p) = 1 - p above it.
    const double probabilities[] = {1e-12, 1e-4, 0.05, 0.5, 0.95, 1.0 - 1e-4, 1.0 - 1e-12};
    for (const Case& c : continuousCases()) {
        for (double p : probabilities) {
            const double x = c.quantile(p);
            const std::string where = c.name + " at p = " + std::to_string(p);
            if (p <= 0.5) {
                expectRelative(c.cdf(x), p, 1e-10, where);
            } else {
                expectRelative(c.survival(x), 1.0 - p, 1e-10, where);
            }
        }
        for (const Point& point : c.points) {
            if (point.F < 1.0) {
                const double x = point.F <= 0.5 ? c.quantile(c.cdf(point.x))
                                                : c.quantile(1.0 - c.survival(point.x));
                // Above the median p = 1 - R carries the spacing of the doubles near 1, 1.1e-16,
                // which moves the quantile by 1.1e-16 / f(x): relative 1.1e-16 / (x f(x)).
                const double tolerance =
                    point.F <= 0.5 ? 1e-10 : 1e-10 + 2.2e-16 / (point.x * point.f);
                expectRelative(x, point.x, tolerance,
                               c.name + " round trip at " + std::to_string(point.x));
            }
        }
    }
}

TEST(Distributions, MeansAndStandardDeviationsMatchIntegration) {
    for (const Case& c : continuousCases()) {
        expectRelative(c.computedMean, c.mean, std::max(c.tolerance, 1e-12), c.name + " mean");
        expectRelative(c.computedSd, c.sd, std::max(c.tolerance, 1e-12), c.name + " sd");
    }
}

TEST(Distributions, QuantileEndsAreTheEndsOfTheSupport) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(quantile(Weibull{2, 10, 5}, 0.0), 5.0);
    EXPECT_EQ(quantile(Weibull{2, 10, 5}, 1.0), inf);
    EXPECT_EQ(quantile(Exponential{3}, 1.0), inf);
    EXPECT_EQ(quantile(Normal{0, 1}, 0.0), -inf);
    EXPECT_EQ(quantile(Lognormal{0, 1}, 0.0), 0.0);
    EXPECT_EQ(quantile(SmallestExtremeValue{0, 1}, 0.0), -inf);
    EXPECT_EQ(quantile(LargestExtremeValue{0, 1}, 1.0), inf);
    EXPECT_EQ(quantile(Gamma{2, 1}, 1.0), inf);
    EXPECT_EQ(quantile(Beta{2, 3}, 1.0), 1.0);
    EXPECT_EQ(quantile(FDistribution{3, 4}, 0.0), 0.0);
    EXPECT_EQ(quantile(Poisson{3}, 1.0), inf);
}

TEST(Distributions, WeibullReducesToTheExponentialAndKeepsTheChiSquareScale) {
    // m = 1 is the exponential with lambda = 1 / eta; chi-square with 2 degrees of freedom is the
    // exponential with lambda = 1/2 (closed forms, so equal to rounding).
    for (double t : {1e-12, 0.3, 5.0, 80.0}) {
        EXPECT_NEAR(cdf(Weibull{1, 4}, t) / cdf(Exponential{0.25}, t), 1.0, 1e-15) << t;
        EXPECT_NEAR(cdf(ChiSquare{2}, t) / cdf(Exponential{0.5}, t), 1.0, 1e-14) << t;
        EXPECT_NEAR(density(ChiSquare{2}, t) / density(Exponential{0.5}, t), 1.0, 1e-14) << t;
    }
    // Quantiles of chi-square with 20 degrees of freedom that the confidence limits of the MTTF
    // use: upper 5 % 31.410 and lower 5 % 10.851 (mpmath, 31.410432844230922 and
    // 10.850811394182585).
    EXPECT_NEAR(quantile(ChiSquare{20}, 0.95), 31.410432844230922, 1e-12);
    EXPECT_NEAR(quantile(ChiSquare{20}, 0.05), 10.850811394182585, 1e-12);
}

TEST(Distributions, HazardsHaveTheirClosedAndAsymptoticForms) {
    // Weibull: (m / eta) ((t - gamma) / eta)^(m - 1); mpmath.
    EXPECT_NEAR(hazard(Weibull{2.5, 100, 10}, 400) / 0.1925470721667821, 1.0, 1e-14);
    EXPECT_EQ(hazard(Weibull{2.5, 100, 10}, 5), 0.0);
    EXPECT_EQ(hazard(Weibull{0.5, 100, 10}, 10), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(hazard(Exponential{0.002}, 1234), 0.002);
    EXPECT_DOUBLE_EQ(hazard(Gamma{1, 4}, 17), 0.25);  // shape 1 is the exponential
    // Smallest extreme value: alpha e^(alpha (t - u)) = 0.05 e^3.
    EXPECT_NEAR(hazard(SmallestExtremeValue{100, 0.05}, 160), 0.05 * std::exp(3.0), 1e-15);
    // Largest extreme value: tends to alpha; at w = 35, alpha (1 - e^-35 / 2 + ...).
    EXPECT_NEAR(hazard(LargestExtremeValue{100, 0.05}, 800), 0.05, 1e-16);
    EXPECT_EQ(hazard(LargestExtremeValue{100, 0.05}, 1e6), 0.05);
    // Normal, far beyond where 1 - Phi underflows: the asymptotic series of the reciprocal
    // Mills ratio z + 1/z - 2/z^3 + 10/z^5 - 74/z^7 (A&S 26.2.12 inverted); at z = 40 the next
    // term is below 1e-10.
    for (double z : {40.0, 100.0}) {
        const double series =
            z + 1 / z - 2 / std::pow(z, 3) + 10 / std::pow(z, 5) - 74 / std::pow(z, 7);
        EXPECT_NEAR(hazard(Normal{0, 2}, 2 * z) / (series / 2), 1.0, 1e-12) << z;
    }
    // On both sides of the switch to the continued fraction, phi / (1 - Phi) from mpmath.
    EXPECT_NEAR(hazard(Normal{0, 1}, 5) / 5.1865039671258417, 1.0, 1e-13);
    EXPECT_NEAR(hazard(Normal{0, 1}, 30) / 30.033259667433676, 1.0, 1e-13);
    EXPECT_NEAR(hazard(Normal{0, 1}, 31) / 31.032191276777723, 1.0, 1e-13);
}

// ---- Discrete ---------------------------------------------------------------------------------

TEST(Binomial, LargeSamplesDoNotUnderflow) {
    // n = 1000, p = 1/2 in exact rationals (Python fractions, math.comb / 2^1000): P(X = 500),
    // P(X <= 500) = (1 + P(X = 500)) / 2 by symmetry, the tails at 400 and 600, and P(X = 0) =
    // 2^-1000.
    const Binomial d{1000, 0.5};
    EXPECT_NEAR(density(d, 500) / 0.0252250181783608, 1.0, 1e-12);
    EXPECT_NEAR(cdf(d, 500) / 0.51261250908918043, 1.0, 1e-12);
    EXPECT_NEAR(cdf(d, 400) / 1.3642320780330092e-10, 1.0, 1e-10);
    EXPECT_NEAR(survival(d, 600) / 9.0084127062803583e-11, 1.0, 1e-10);
    EXPECT_NEAR(density(d, 0) / 9.3326361850321888e-302, 1.0, 1e-10);
    EXPECT_DOUBLE_EQ(mean(d), 500);
    EXPECT_DOUBLE_EQ(standardDeviation(d), std::sqrt(250.0));
}

TEST(Binomial, SmallSampleProbabilitiesAndQuantiles) {
    // n = 20, p = 0.1 in exact rationals: P(X = 3), P(X <= 3), P(X > 3) and the hazard
    // P(X = 3) / P(X >= 3).
    const Binomial d{20, 0.1};
    EXPECT_NEAR(density(d, 3) / 0.19011987137619887, 1.0, 1e-13);
    EXPECT_NEAR(cdf(d, 3) / 0.86704667656566492, 1.0, 1e-13);
    EXPECT_NEAR(cdf(d, 3.7) / 0.86704667656566492, 1.0, 1e-13);  // whole values up to 3
    EXPECT_NEAR(survival(d, 3) / 0.13295332343433508, 1.0, 1e-13);
    EXPECT_NEAR(hazard(d, 3) / 0.58847305944925121, 1.0, 1e-13);
    EXPECT_EQ(density(d, 2.5), 0.0);
    EXPECT_EQ(density(d, 21), 0.0);
    EXPECT_EQ(cdf(d, -1), 0.0);
    EXPECT_EQ(cdf(d, 20), 1.0);
    // The quantile is the smallest k with F(k) >= p: F(3) itself gives 3, just above it 4.
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(quantile(d, cdf(d, k)), k) << k;
        EXPECT_EQ(quantile(d, cdf(d, k) * (1 + 1e-9)), k + 1) << k;
    }
    // The ends of p: all the mass at 0 or at n.
    EXPECT_EQ(density(Binomial{5, 0.0}, 0), 1.0);
    EXPECT_EQ(density(Binomial{5, 1.0}, 5), 1.0);
    EXPECT_EQ(cdf(Binomial{5, 1.0}, 4), 0.0);
}

TEST(Poisson, ProbabilitiesTailsAndQuantiles) {
    // lambda = 4 (mpmath): P(X = 2), P(X <= 2), P(X > 30) and P(X = 2) / P(X >= 2).
    const Poisson d{4};
    EXPECT_NEAR(density(d, 2) / 0.14652511110987343, 1.0, 1e-14);
    EXPECT_NEAR(cdf(d, 2) / 0.23810330555354434, 1.0, 1e-13);
    EXPECT_NEAR(survival(d, 30) / 1.1732435431464345e-17, 1.0, 1e-12);
    EXPECT_NEAR(hazard(d, 2) / 0.16129633856613515, 1.0, 1e-13);
    for (int k = 0; k <= 15; ++k) {
        EXPECT_EQ(quantile(d, cdf(d, k)), k) << k;
    }
    // lambda = 85, the largest the demonstration allows: the quantile search runs past lambda.
    EXPECT_EQ(quantile(Poisson{85}, cdf(Poisson{85}, 140)), 140);
    EXPECT_DOUBLE_EQ(standardDeviation(d), 2);
}

// ---- Domain ------------------------------------------------------------------------------------

TEST(Distributions, InvalidParametersAndArgumentsGiveNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        double value;
    };
    const Row rows[] = {
        {"exponential rate 0", cdf(Exponential{0}, 1)},
        {"exponential rate inf", mean(Exponential{inf})},
        {"weibull shape 0", cdf(Weibull{0, 1}, 1)},
        {"weibull scale -1", quantile(Weibull{2, -1}, 0.5)},
        {"weibull location NaN", mean(Weibull{2, 1, nan})},
        {"weibull moments shape -1", standardDeviation(Weibull{-1, 5})},
        {"normal sigma 0", density(Normal{0, 0}, 0)},
        {"normal mu inf", cdf(Normal{inf, 1}, 0)},
        {"lognormal sigma -1", quantile(Lognormal{0, -1}, 0.5)},
        {"lognormal sd", standardDeviation(Lognormal{0, 0})},
        {"smallest alpha 0", hazard(SmallestExtremeValue{0, 0}, 1)},
        {"largest alpha NaN", survival(LargestExtremeValue{0, nan}, 1)},
        {"gamma shape 0", cdf(Gamma{0, 1}, 1)},
        {"gamma scale inf", density(Gamma{1, inf}, 1)},
        {"beta a -1", mean(Beta{-1, 1})},
        {"chi-square nu 0", quantile(ChiSquare{0}, 0.5)},
        {"F nu2 0", cdf(FDistribution{1, 0}, 1)},
        {"F sd at nu2 = 2", standardDeviation(FDistribution{3, 2})},
        {"binomial n -1", cdf(Binomial{-1, 0.5}, 0)},
        {"binomial p 1.5", density(Binomial{5, 1.5}, 1)},
        {"poisson lambda 0", cdf(Poisson{0}, 1)},
        {"p above 1", quantile(Normal{0, 1}, 1.5)},
        {"p below 0", quantile(Binomial{5, 0.5}, -0.1)},
        {"x NaN", cdf(Weibull{2, 1}, nan)},
        {"x NaN, discrete", cdf(Poisson{2}, nan)},
        {"x NaN, hazard", hazard(Gamma{2, 1}, nan)},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(std::isnan(row.value)) << row.what << ": " << row.value;
    }
    // Moments that diverge rather than fail to exist.
    EXPECT_EQ(mean(FDistribution{3, 2}), inf);
    EXPECT_EQ(standardDeviation(FDistribution{3, 4}), inf);
}

TEST(Distributions, ArgumentsOutsideTheSupportGiveTheLimits) {
    EXPECT_EQ(cdf(Weibull{2, 10, 5}, 4), 0.0);
    EXPECT_EQ(survival(Weibull{2, 10, 5}, 5), 1.0);
    EXPECT_EQ(density(Weibull{2, 10, 5}, 4), 0.0);
    EXPECT_EQ(cdf(Lognormal{0, 1}, -1), 0.0);
    EXPECT_EQ(density(Lognormal{0, 1}, 0), 0.0);
    EXPECT_EQ(cdf(Exponential{1}, -1), 0.0);
    EXPECT_EQ(cdf(Beta{2, 2}, 1.5), 1.0);
    EXPECT_EQ(density(Beta{2, 2}, -0.5), 0.0);
    EXPECT_EQ(survival(FDistribution{2, 2}, -1), 1.0);
    // Densities at the end of the support: the exponent of x decides (gamma with shape 1 is
    // 1 / scale there, beta(1, b) is b at 0, F(2, nu2) is 1 at 0).
    EXPECT_DOUBLE_EQ(density(Gamma{1, 4}, 0), 0.25);
    EXPECT_EQ(density(Gamma{0.5, 4}, 0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(density(Gamma{3, 4}, 0), 0.0);
    EXPECT_DOUBLE_EQ(density(Beta{1, 3}, 0), 3.0);
    EXPECT_DOUBLE_EQ(density(FDistribution{2, 7}, 0), 1.0);
    EXPECT_EQ(density(Weibull{0.5, 2}, 0), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace zavi
