#include "common/core/special_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "common/tests/reference_distributions.h"

namespace zavi {
namespace {

// The normal upper tail from the C library, an independent reference.
double upperTail(double z) {
    return 0.5 * std::erfc(z / std::sqrt(2.0));
}

TEST(UpNom, MatchesTheNormalUpperTailOnBothBranches) {
    // Values from python3 statistics.NormalDist: 1 - cdf(z).
    struct Row {
        float z;
        double expected;
    };
    const Row rows[] = {
        {0.0F, 0.5},
        {1.0F, 0.15865525393145707},
        {1.96F, 0.024997895148220373},
        {2.2F, 0.01390344751349859},   // last z of the first continued fraction
        {2.3F, 0.010724110021675837},  // the second one, no visible jump between them
        {2.5F, 0.006209665325776159},
        {4.0F, 3.167124183311998e-05},
        {-1.0F, 0.8413447460685429},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(UP_NOM(row.z), row.expected, 1e-7) << "z = " << row.z;
    }
    // The whole range against erfc; the truncated fractions keep 1e-7 (the single-precision
    // result adds a few 1e-8).
    for (int i = -600; i <= 600; ++i) {
        const float z = float(i) / 100.0F;
        ASSERT_NEAR(UP_NOM(z), upperTail(z), 2e-7) << "z = " << z;
    }
}

TEST(NomPt, InvertsTheUpperTail) {
    // Values from python3 statistics.NormalDist().inv_cdf(1 - q).
    struct Row {
        float q;
        double expected;
    };
    const Row rows[] = {
        {0.5F, 0.0},
        {0.1F, 1.2815515655446008},
        {0.025F, 1.9599639845400536},
        {0.001F, 3.090232306167813},
        {0.000001F, 4.753424308817089},
        {0.3F, 0.5244005127080407},
        {0.9F, -1.2815515655446008},
        {0.975F, -1.9599639845400536},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(NOM_PT(row.q), row.expected, 1e-5) << "q = " << row.q;
    }
    EXPECT_EQ(NOM_PT(0.5F), 0.0F);
    for (int i = 1; i < 1000; ++i) {
        const float q = float(i) / 1000.0F;
        ASSERT_NEAR(UP_NOM(NOM_PT(q)), q, 2e-7) << "q = " << q;
    }
}

TEST(NomPt, EndsOfTheRangeGiveInfinities) {
    EXPECT_EQ(NOM_PT(0.0F), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NOM_PT(1.0F), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(NOM_PT(std::numeric_limits<float>::quiet_NaN())));
}

TEST(FPercentPoint, ExactMedianRanksAreTheBetaMediansUpTo100) {
    // beta(c, n - c + 1) medians by bisection on the binomial tail (reference_distributions.h).
    for (int n = 1; n <= 100; ++n) {
        for (int c = 1; c <= n; ++c) {
            const float rank = FPercentPoint(2 * (n - c + 1), 2 * c, 0.5);
            ASSERT_NEAR(rank, testing::orderStatisticQuantile(n, c, 0.5), 1e-5)
                << "n = " << n << ", c = " << c;
        }
    }
}

TEST(FPercentPoint, TailQuantilesOfTheConfidenceBand) {
    for (double p : {0.1, 0.05, 0.025, 0.005, 0.0005}) {
        for (int n : {2, 5, 10, 30, 100}) {
            for (int c = 1; c <= n; ++c) {
                ASSERT_NEAR(FPercentPoint(2 * (n - c + 1), 2 * c, p),
                            testing::orderStatisticQuantile(n, c, p), 1e-5)
                    << "n = " << n << ", c = " << c << ", p = " << p;
            }
        }
    }
}

TEST(FPercentPoint, OddDegreesOfFreedomUseTheirOwnStartingTerms) {
    // beta(nu2/2, nu1/2) quantiles by Simpson integration and bisection.
    struct Row {
        int nu1;
        int nu2;
    };
    for (const Row row : {Row{1, 1}, Row{1, 2}, Row{2, 1}, Row{3, 5}, Row{5, 2}, Row{2, 7},
                          Row{9, 9}, Row{1, 30}}) {
        for (double p : {0.05, 0.5, 0.9}) {
            EXPECT_NEAR(FPercentPoint(row.nu1, row.nu2, p),
                        testing::betaQuantile(row.nu2 / 2.0, row.nu1 / 2.0, p), 2e-6)
                << row.nu1 << ", " << row.nu2 << ", p = " << p;
        }
    }
    // Closed forms: beta(1/2, 1/2) is the arcsine law, x = sin^2(pi p / 2).
    EXPECT_NEAR(FPercentPoint(1, 1, 0.3), std::pow(std::sin(std::numbers::pi * 0.3 / 2), 2), 2e-6);
}

TEST(FPercentPoint, FarTailsStayInsideTheUnitInterval) {
    // A level of 99.999999 % asks for p = 5e-9: the plain Newton steps leave (0, 1) for the
    // first order of 50 and 100 and end negative. The quantile of beta(1, n) is
    // 1 - (1 - p)^(1/n), about p / n.
    for (int n : {10, 50, 100}) {
        for (double p : {5e-9, 1e-12}) {
            const float x = FPercentPoint(2 * n, 2, p);
            const double expected = -std::expm1(std::log1p(-p) / n);
            EXPECT_GT(x, 0.0F) << n << ", " << p;
            EXPECT_LT(x, 1.0F);
            EXPECT_NEAR(x / expected, 1.0, 1e-3) << n << ", " << p;
        }
    }
    EXPECT_EQ(FPercentPoint(4, 4, 0.0), 0.0F);
    EXPECT_EQ(FPercentPoint(4, 4, 1.0), 1.0F);
    EXPECT_TRUE(std::isnan(FPercentPoint(0, 4, 0.5)));
}

TEST(SGamma, WorkedValuesAndTheLibraryGammaFunction) {
    EXPECT_DOUBLE_EQ(S_GAMMA(1.0), 1.0);
    EXPECT_NEAR(S_GAMMA(1.5), 0.886227, 1e-6);
    EXPECT_NEAR(S_GAMMA(3.5), 3.323351, 1e-6);
    for (double x = 0.05; x < 171.0; x += 0.37) {
        ASSERT_NEAR(S_GAMMA(x) / std::tgamma(x), 1.0, 1e-9) << "x = " << x;
    }
}

TEST(SGamma, ArgumentsOutsideItsRangeReturnAtOnce) {
    // 1 + 1/m of a nearly flat eye-fitted line: the product loop would never end.
    EXPECT_EQ(S_GAMMA(1e300), std::numeric_limits<double>::infinity());
    EXPECT_EQ(S_GAMMA(std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(S_GAMMA(172.0), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(S_GAMMA(0.0)));
    EXPECT_TRUE(std::isnan(S_GAMMA(-2.5)));
    EXPECT_TRUE(std::isnan(S_GAMMA(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace zavi
