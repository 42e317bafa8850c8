#include "testdesign/core/sampling_numerics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/special_functions.h"

namespace zavi {
namespace {

// The chi-square distribution function for even nu as a Poisson sum and its density, followed
// by Newton steps from the Wilson-Hilferty start: the classic way to find the upper point,
// written out here independently of the search the library uses.
double classicChiSquareUpper(int nu, double q) {
    const double p = 1 - q;
    const double h = 2.0 / (9 * nu);
    double x = nu * std::pow(1 - h + normalQuantile(p) * std::sqrt(h), 3);
    for (int step = 0; step < 100; ++step) {
        double term = std::exp(-x / 2) * x / 2;
        double F = 1 - std::exp(-x / 2);
        for (int j = 2; j <= nu - 2; j += 2) {
            F -= 2 * term / j;
            term *= x / j;
        }
        const double next = x - (F - p) / (term / x);
        if (std::abs(next - x) < 1e-12 * std::abs(next)) {
            return next;
        }
        x = next;
    }
    return x;
}

TEST(ChiSquareUpper, AgreesWithTheClassicNewtonSearchForOrdinaryRisks) {
    for (int nu : {4, 6, 10, 38, 100, 202}) {
        for (double q : {0.001, 0.05, 0.1, 0.5, 0.9, 0.95, 0.999}) {
            const double expected = classicChiSquareUpper(nu, q);
            EXPECT_NEAR(ChiSquareUpper(nu, q), expected, 1e-6 * expected) << nu << " " << q;
        }
    }
}

TEST(ChiSquareUpper, ClosedFormsAndExtremeRisksStayPositive) {
    // nu = 2: the exponential, -2 ln q exactly.
    EXPECT_DOUBLE_EQ(ChiSquareUpper(2, 0.1), -2 * std::log(0.1));
    // nu = 1: the square of the normal point of q / 2; 3.841459 is the tabulated 5 % point.
    EXPECT_NEAR(ChiSquareUpper(1, 0.05), 3.841459, 1e-6);
    // Tails where a Newton search from the normal start runs away: mpmath (30 digits) gives
    // 25.0133425704 for nu = 4, q = 5e-5.
    EXPECT_NEAR(ChiSquareUpper(4, 5e-5), 25.0133425704, 1e-8);
    for (double q : {1e-7, 0.9999, 0.99999}) {
        for (int nu : {4, 20, 202}) {
            const double x = ChiSquareUpper(nu, q);
            ASSERT_TRUE(std::isfinite(x) && x > 0) << nu << " " << q;
            EXPECT_NEAR(regularizedGammaQ(nu / 2.0, x / 2), q, 1e-9 * std::max(q, 1e-3));
        }
    }
    EXPECT_TRUE(std::isnan(ChiSquareUpper(4, 0)));
    EXPECT_TRUE(std::isnan(ChiSquareUpper(0, 0.5)));
}

// The acceptance sum with coefficients from Pascal's triangle, exact in 64-bit integers.
double pascalAcceptance(int n, int c, double x) {
    std::vector<unsigned long long> row{1};
    for (int i = 1; i <= n; ++i) {
        std::vector<unsigned long long> next(i + 1, 1);
        for (int j = 1; j < i; ++j) {
            next[j] = row[j - 1] + row[j];
        }
        row = next;
    }
    double sum = 0;
    for (int j = 0; j <= c; ++j) {
        sum += double(row[j]) * std::pow(1 - x, j) * std::pow(x, n - j);
    }
    return sum;
}

TEST(BinomialAcceptance, IsTheExactSumAlsoAtCEqualsNMinusOne) {
    struct Case {
        int n, c;
        double x;
    };
    for (const Case& k : {Case{3, 2, 0.9}, Case{5, 4, 0.3}, Case{8, 1, 0.6}, Case{20, 1, 0.95},
                          Case{11, 10, 0.01}, Case{60, 30, 0.5}, Case{2, 0, 0.25}}) {
        EXPECT_NEAR(binomialAcceptance(k.n, k.c, k.x), pascalAcceptance(k.n, k.c, k.x), 1e-13)
            << k.n << " " << k.c;
    }
    // c = n - 1: everything but all n failing, 1 - (1 - x)^n.
    EXPECT_NEAR(binomialAcceptance(5, 4, 0.3), 1 - std::pow(0.7, 5), 1e-15);
    EXPECT_EQ(binomialAcceptance(5, 5, 0.3), 1);
    EXPECT_EQ(binomialAcceptance(5, 0, 1), 1);
    EXPECT_EQ(binomialAcceptance(5, 2, 0), 0);
    // Large n: neither the coefficients nor the powers may overflow into NaN.
    const double large = binomialAcceptance(30000, 15000, 0.5);
    EXPECT_NEAR(large, 0.5, 0.01);
}

TEST(PoissonAcceptance, SumsThePoissonTerms) {
    // e^-2 (1 + 2 + 2) = 5 e^-2.
    EXPECT_NEAR(poissonAcceptance(2, 2.0), 5 * std::exp(-2.0), 1e-15);
    EXPECT_EQ(poissonAcceptance(3, 0), 1);
    EXPECT_EQ(poissonAcceptance(0, 1e6), 0);
}

TEST(SurvivalForAcceptance, FindsTheRootOrSaysItIsOutsideTheBracket) {
    // n = 2, c = 0: x^2 = 0.1, x = sqrt(0.1).
    const auto r = survivalForAcceptance(2, 0, 0.1);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, std::sqrt(0.1), 1e-6);
    EXPECT_GE(*r, std::sqrt(0.1));  // the upper end of the last bracket
    // n = 5, c = 4: 1 - (1 - x)^5 = 0.1.
    EXPECT_NEAR(survivalForAcceptance(5, 4, 0.1).value(), 1 - std::pow(0.9, 0.2), 1e-6);
    // Acceptance 0.99999999 needs x above 0.999999 for n = 91, c = 0; 1e-300 needs x below
    // 0.00001 for n = 2, c = 1.
    EXPECT_FALSE(survivalForAcceptance(91, 0, 0.99999999).has_value());
    EXPECT_FALSE(survivalForAcceptance(2, 1, 1e-300).has_value());
}

TEST(GammaLN, MatchesTheGammaFunction) {
    // Gamma(1.5) = sqrt(pi) / 2, Gamma(2) = 1, Gamma(11) = 10! = 3628800.
    EXPECT_NEAR(std::exp(GammaLN(1.5)), std::sqrt(M_PI) / 2, 1e-9);
    EXPECT_NEAR(GammaLN(2), 0, 1e-9);
    EXPECT_NEAR(GammaLN(11), std::log(3628800.0), 1e-9);
}

}  // namespace
}  // namespace zavi
