#include "common/core/special_functions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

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

TEST(NomPt, SeveralAtATimeGiveTheSameBits) {
    // Both branches of UP_NOM, both halves, the special values and a count that is no multiple
    // of the lanes; a float in every 97 of the binade below 1/2 and random ones across (0, 1).
    std::vector<float> q = {0.0F,
                            1.0F,
                            0.5F,
                            std::numeric_limits<float>::quiet_NaN(),
                            -0.25F,
                            1.5F,
                            1e-30F,
                            1e-7F,
                            0.01F,
                            0.0139F,
                            0.986F,
                            0.999999F,
                            std::numeric_limits<float>::denorm_min()};
    for (std::uint32_t bits = std::bit_cast<std::uint32_t>(0.25F);
         bits < std::bit_cast<std::uint32_t>(0.5F); bits += 97) {
        const float p = std::bit_cast<float>(bits);
        q.push_back(p);
        q.push_back(1.0F - p);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0F, 1.0F);
    for (int i = 0; i < 200'001; ++i) {
        q.push_back(unit(random));
    }
    std::vector<float> z(q.size());
    normalPercentPoints(q, z);
    int mismatches = 0;
    for (std::size_t k = 0; k < q.size(); ++k) {
        const float expected = NOM_PT(q[k]);
        if (std::memcmp(&expected, &z[k], sizeof expected) != 0 && ++mismatches <= 5) {
            ADD_FAILURE() << "q = " << q[k] << ": " << z[k] << ", not " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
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

// ---- Ranks -------------------------------------------------------------------------------------

TEST(Ranks, FirstAndLastOrderHaveClosedForms) {
    // beta(1, n) and beta(n, 1): F(x) = 1 - (1 - x)^n and x^n, so the p-quantiles are
    // 1 - (1 - p)^(1/n) and p^(1/n); FPercentPoint converges to 1e-5 (tolerance 2e-6 as above
    // for the median, where the last step is much smaller).
    for (int n : {1, 2, 7, 40, 300}) {
        EXPECT_NEAR(exactMedianRank(n, 1), 1.0 - std::pow(0.5, 1.0 / n), 2e-6) << n;
        EXPECT_NEAR(exactMedianRank(n, n), std::pow(0.5, 1.0 / n), 2e-6) << n;
        for (double p : {0.05, 0.95}) {
            EXPECT_NEAR(rankConfidenceLimit(n, 1, p), 1.0 - std::pow(1.0 - p, 1.0 / n), 1e-5)
                << n << ", " << p;
            EXPECT_NEAR(rankConfidenceLimit(n, n, p), std::pow(p, 1.0 / n), 1e-5) << n << ", " << p;
        }
    }
    EXPECT_TRUE(std::isnan(exactMedianRank(5, 6)));
    EXPECT_TRUE(std::isnan(rankConfidenceLimit(5, 0, 0.05)));
}

// Confidence limits at levels up to 99.99999237 %, the largest a single-precision level holds
// below 100: in such tails the second-order steps of FPercentPoint can stall far from the root,
// and the limit must still be the beta quantile.
TEST(Ranks, LimitsAtExtremeLevelsAreTheBetaQuantiles) {
    for (const double level : {99.9999, 99.999999, double(std::nextafter(100.0F, 0.0F))}) {
        const double halfAlpha = (100.0 - level) / 200.0;
        for (int n : {1, 10, 100, 1000}) {
            for (double p : {halfAlpha, 1.0 - halfAlpha}) {
                // Closed forms of beta(1, n) and beta(n, 1) in logarithms, exact to a few ulps
                // in double: 1 - (1 - p)^(1/n) and p^(1/n). Relative tolerance 1e-4: single
                // precision and FPercentPoint's stopping rule, far below the percent digits shown.
                const double first = -std::expm1(std::log1p(-p) / n);
                const double last = std::exp(std::log(p) / n);
                // Near 1 the float spacing, 6e-8, is the limit.
                const auto tolerance = [](double x) {
                    return 1e-4 * std::min(x, 1 - x) + (x > 0.5 ? 6e-8 : 0.0);
                };
                EXPECT_NEAR(rankConfidenceLimit(n, 1, p), first, tolerance(first))
                    << level << " " << n << " " << p;
                EXPECT_NEAR(rankConfidenceLimit(n, n, p), last, tolerance(last))
                    << level << " " << n << " " << p;
            }
        }
    }
}

// Where FPercentPoint converges, the limits are its results to the bit (the plots print them).
TEST(Ranks, LimitsAreFPercentPointWhereItConverges) {
    for (int n : {1, 5, 30, 100}) {
        for (int c = 1; c <= n; ++c) {
            for (double p : {0.05, 0.95, 0.005}) {
                EXPECT_EQ(rankConfidenceLimit(n, c, p), FPercentPoint(2 * (n - c + 1), 2 * c, p))
                    << n << " " << c << " " << p;
            }
        }
    }
}

TEST(Ranks, BenardsApproximationInSinglePrecision) {
    // (k - 0.3) / (N + 0.4) in exact rationals, rounded once to float: 0.7/10.4, 9.7/10.4,
    // 4999.7/7000.4; the double quotient rounded to float gives the same nearest floats.
    EXPECT_EQ(benardRank(1, 10), 0.0673076923F);
    EXPECT_EQ(benardRank(10, 10), 0.932692308F);
    EXPECT_EQ(benardRank(5000, 7000), 0.714202046F);
    // Beside the exact median ranks of n = 20: within 1 % of the rank, the accuracy Benard
    // claimed (largest at the first order: 0.7/20.4 = 0.03431 against 1 - 0.5^(1/20) = 0.03406).
    for (int c = 1; c <= 20; ++c) {
        EXPECT_NEAR(benardRank(c, 20) / exactMedianRank(20, c), 1.0, 0.01) << c;
    }
}

// ---- Incomplete gamma and beta -----------------------------------------------------------------

// Reference values of this section: mpmath 1.3 at 60 significant digits (gammainc and betainc
// with regularized=True, ncdf, and bisection on them for the inverses), for the arguments as the
// doubles shown, rounded to 17 digits. Upper tails of the beta function come from the lower tail
// by I_(1-x)(b, a), which avoids the cancellation of 1 - I_x(a, b) even at that precision.

TEST(IncompleteGamma, BothTailsAgainstHighPrecisionValues) {
    struct Row {
        double a, x, P, Q;
    };
    const Row rows[] = {
        {0.5, 1e-10, 1.1283791670579e-05, 0.99998871620832941},
        {0.5, 2.0, 0.95449973610364158, 0.045500263896358417},
        {1.0, 3.0, 0.95021293163213605, 0.049787068367863944},
        {2.5, 0.01, 2.9876015319065939e-06, 0.99999701239846805},
        {3.0, 1e-05, 1.6666541667166671e-16, 0.99999999999999978},
        {5.0, 200.0, 1.0, 9.4132919911834763e-80},  // far upper tail by the continued fraction
        {10.0, 10.0, 0.54207028552814784, 0.45792971447185221},
        {100.0, 60.0, 1.4815276326460468e-06, 0.99999851847236731},
        {500.0, 520.0, 0.81530885090125638, 0.1846911490987436},
    };
    for (const Row& r : rows) {
        // Relative 1e-12, looser for a = 500 where ln x^a e^-x / Gamma(a) carries a few
        // thousand units of rounding.
        const double tolerance = r.a > 100 ? 1e-10 : 1e-12;
        EXPECT_NEAR(regularizedGammaP(r.a, r.x) / r.P, 1.0, tolerance) << r.a << ", " << r.x;
        EXPECT_NEAR(regularizedGammaQ(r.a, r.x) / r.Q, 1.0, tolerance) << r.a << ", " << r.x;
    }
    EXPECT_EQ(regularizedGammaP(2.0, 0.0), 0.0);
    EXPECT_EQ(regularizedGammaQ(2.0, std::numeric_limits<double>::infinity()), 0.0);
}

TEST(IncompleteGamma, InversesReachTheTails) {
    struct Row {
        double a, probability, x;
        bool upper;  // probability is Q rather than P
    };
    const Row rows[] = {
        {0.5, 1e-8, 7.8539816339744834e-17, false},
        {2.5, 0.3, 1.4999540663799531, false},
        {10.0, 0.95, 15.705216422115461, false},
        {10.0, 0.05, 5.4254056970912927, false},
        {0.1, 0.5, 0.00059339110446022614, false},
        {200.0, 0.01, 168.57765670053308, false},
        {10.0, 0.05, 15.705216422115463, true},  // chi-square 20, upper 5 %: 31.410 / 2
        {2.5, 1e-100, 238.18971853208137, true},
        {1.0, 1e-12, 27.631021115928547, true},  // -ln q in closed form
    };
    for (const Row& r : rows) {
        const double x = r.upper ? inverseRegularizedGammaQ(r.a, r.probability)
                                 : inverseRegularizedGammaP(r.a, r.probability);
        EXPECT_NEAR(x / r.x, 1.0, 1e-12) << r.a << ", " << r.probability << ", " << r.upper;
    }
    EXPECT_EQ(inverseRegularizedGammaP(3.0, 0.0), 0.0);
    EXPECT_EQ(inverseRegularizedGammaP(3.0, 1.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(inverseRegularizedGammaQ(3.0, 0.0), std::numeric_limits<double>::infinity());
}

TEST(IncompleteBeta, BothTailsAgainstHighPrecisionValues) {
    struct Row {
        double a, b, x, I, complement;
    };
    const Row rows[] = {
        {5, 3, 0.001, 2.0965015000000003e-14, 0.99999999999997902},
        {3, 5, 0.999, 0.99999999999997902, 2.0965015000000094e-14},  // the same by symmetry
        {0.5, 0.5, 0.3, 0.36901011956554536, 0.63098988043445459},
        {2, 3, 0.4, 0.5248, 0.4752},  // P(Binomial(4, 0.4) >= 2) in closed form
        {1, 1, 0.25, 0.25, 0.75},
        {500, 501, 0.5, 0.51261250908918043, 0.48738749091081962},
        {500, 501, 0.45, 0.00084654921661926055, 0.99915345078338069},
        {0.2, 7, 0.9, 0.99999999511509241, 4.8849076003603851e-09},
        {30, 2, 0.1, 2.8000000000000047e-29, 1.0},
        {10, 10, 0.9999, 1.0, 9.230244570733015e-36},
    };
    for (const Row& r : rows) {
        const double tolerance = r.a > 100 ? 1e-10 : 1e-12;
        EXPECT_NEAR(regularizedBeta(r.a, r.b, r.x) / r.I, 1.0, tolerance)
            << r.a << ", " << r.b << ", " << r.x;
        EXPECT_NEAR(regularizedBetaComplement(r.a, r.b, r.x) / r.complement, 1.0, tolerance)
            << r.a << ", " << r.b << ", " << r.x;
    }
}

TEST(IncompleteBeta, InversesReachTheTails) {
    struct Row {
        double a, b, p, x;
    };
    const Row rows[] = {
        {5, 3, 1e-12, 0.0021670559786980087},
        {0.5, 0.5, 0.3, 0.20610737385376343},  // arcsine law: sin^2(0.3 pi / 2)
        {500, 501, 0.05, 0.47351773123569119},
        {0.2, 7, 1e-30, 9.878052693955232e-152},
        // I_x(2, 0.3) = 0.999999 at x = 1 - 4.17e-21, which only the complement can show:
        // 1 - x solves I_y(0.3, 2) = 1e-6.
        {0.3, 2, 1e-6, 4.1705067231414533e-21},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(inverseRegularizedBeta(r.a, r.b, r.p) / r.x, 1.0, 1e-12)
            << r.a << ", " << r.b << ", " << r.p;
        // The complement's inverse from the other side: 1 - I_x(b, a) = p at x = 1 - x_row.
        EXPECT_NEAR(inverseRegularizedBetaComplement(r.b, r.a, r.p), 1.0 - r.x, 1e-12);
    }
}

TEST(SpecialFunctions, ArgumentsOutsideTheDomainGiveNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {
        regularizedGammaP(0.0, 1.0),
        regularizedGammaQ(-1.0, 1.0),
        regularizedGammaP(2.0, -0.5),
        regularizedGammaQ(2.0, nan),
        inverseRegularizedGammaP(2.0, 1.5),
        inverseRegularizedGammaQ(nan, 0.5),
        regularizedBeta(0.0, 1.0, 0.5),
        regularizedBetaComplement(1.0, 1.0, 1.5),
        regularizedBeta(1.0, 2.0, nan),
        inverseRegularizedBeta(1.0, 2.0, -0.1),
        inverseRegularizedBetaComplement(1.0, -2.0, 0.5),
        normalQuantile(1.5),
        normalQuantile(nan),
        normalCdf(nan),
    };
    for (double v : values) {
        EXPECT_TRUE(std::isnan(v)) << v;
    }
}

// ---- Standard normal in double precision -------------------------------------------------------

TEST(Normal, DistributionFunctionKeepsRelativeAccuracyInBothTails) {
    struct Row {
        double z, Phi, upper;
    };
    const Row rows[] = {
        {-30, 4.9067139271481872e-198, 1.0},
        {-8, 6.2209605742717839e-16, 0.99999999999999933},
        {-1.5, 0.066807201268858071, 0.93319279873114191},
        {0, 0.5, 0.5},
        {0.5, 0.69146246127401312, 0.30853753872598688},
        {2, 0.97724986805182079, 0.022750131948179209},
        {5, 0.99999971334842808, 2.8665157187919391e-07},
        {37, 1.0, 5.7255712225245771e-300},
    };
    for (const Row& r : rows) {
        // erfc's argument z / sqrt 2 is rounded once; the relative error that makes is about
        // z^2 times the unit roundoff, 1.5e-13 at |z| = 37.
        EXPECT_NEAR(normalCdf(r.z) / r.Phi, 1.0, 4e-13) << r.z;
        EXPECT_NEAR(normalSurvival(r.z) / r.upper, 1.0, 4e-13) << r.z;
    }
    EXPECT_NEAR(normalDensity(1.0), 0.24197072451914334, 1e-17);  // e^-1/2 / sqrt(2 pi)
}

TEST(Normal, QuantileToFullPrecisionIncludingFarTails) {
    struct Row {
        double p, z;
    };
    const Row rows[] = {
        {1e-300, -37.047096299361201},  {1e-20, -9.262340089798407}, {1e-5, -4.2648907939228247},
        {0.02425, -1.9729610513118849},  // the region boundary
        {0.1, -1.2815515655446004},     {0.975, 1.9599639845400538}, {0.999999, 4.7534243088170873},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(normalQuantile(r.p) / r.z, 1.0, 1e-14) << r.p;
    }
    EXPECT_EQ(normalQuantile(0.5), 0.0);
    EXPECT_EQ(normalQuantile(0.0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(normalQuantile(1.0), std::numeric_limits<double>::infinity());
    // The refinement leaves about one unit in the last place over the whole range.
    for (int i = 1; i < 200; ++i) {
        const double p = i / 200.0;
        ASSERT_NEAR(normalCdf(normalQuantile(p)) / p, 1.0, 1e-14) << p;
    }
}

}  // namespace
}  // namespace zavi

namespace zavi {
namespace {

TEST(UpKai, TailAndDensityOnBothParities) {
    // Q(x | nu) = Gamma(nu/2, x/2) / Gamma(nu/2) and the density, from mpmath (gammainc,
    // loggamma) at 30 digits.
    struct Row {
        std::int64_t nu;
        float x;
        double Q;
        double density;
    };
    const Row rows[] = {
        {1, 0.5F, 0.479500122187, 0.439391289468},  // no terms: 2 UP_NOM(sqrt x) alone
        {3, 7.8147F, 0.0500006252848, 0.0224091651461},
        {4, 2.0F, 0.735758882343, 0.183939720586},
        {9, 30.0F, 0.000438721770979, 0.000171881022949},
        {10, 18.307F, 0.0500005890914, 0.0154807845331},
        {101, 80.0F, 0.939034474771, 0.00992330058621},
    };
    for (const Row& row : rows) {
        const ChiSquareTail tail = UP_KAI(row.nu, row.x);
        // UP_NOM's 1e-7 and the single-precision results.
        EXPECT_NEAR(tail.Q, row.Q, 3e-7) << "nu = " << row.nu;
        EXPECT_NEAR(tail.density, row.density, row.density * 1e-6) << "nu = " << row.nu;
    }
    const ChiSquareTail atZero = UP_KAI(5, 0.0F);
    EXPECT_EQ(atZero.Q, 1.0F);
    EXPECT_EQ(atZero.density, 0.0F);
}

TEST(UpKai, SkippedTermsStillAdvanceTheLastTerm) {
    // At x = 1 the terms of nu = 300 fall below e^-50 long before the last one; the density is
    // still half the last term: the chi-square density at 1 with 300 degrees of freedom,
    // exp(-1/2 - 150 ln 2 - lgamma(150)) / 1, about 1e-305 (here 0 in single precision), and
    // the tail is 1 - P(150, 1/2).
    const ChiSquareTail tail = UP_KAI(300, 1.0F);
    EXPECT_EQ(tail.Q, 1.0F);
    EXPECT_EQ(tail.density, 0.0F);
    // nu = 60 at x = 1: the last term e^(-1/2) / (2·4·…·58), 1.2777e-40 (mpmath), is skipped in
    // the sum but gives the density, half of it (a float denormal).
    const ChiSquareTail small = UP_KAI(60, 1.0F);
    EXPECT_EQ(small.Q, 1.0F);
    EXPECT_NEAR(small.density, 6.3887e-41, 0.001e-41);
}

TEST(UpKai, ManyDegreesOfFreedomUseTheIncompleteGamma) {
    // Beyond the sum's limit the tail and density come from P(nu/2, x/2). At the mean of
    // nu = 200002 mpmath gives Q = 0.49957947999; the Edgeworth term 1/2 - phi(0) (2/3) /
    // sqrt(2 nu) agrees to 3e-11.
    const std::int64_t nu = kChiSquareSumLimit * 2 + 2;
    const ChiSquareTail tail = UP_KAI(nu, float(nu));
    EXPECT_NEAR(tail.Q, 0.5 - 0.3989422804 * (2.0 / 3.0) / std::sqrt(2.0 * double(nu)), 1e-5);
    // Normal approximation of the density at the mean: 1 / sqrt(2 pi 2 nu).
    EXPECT_NEAR(tail.density, 1.0 / std::sqrt(4.0 * M_PI * double(nu)), 1e-7);
}

TEST(KaiPt, SpotValuesOfTheUpperTailPoint) {
    // Chi-square points with upper tail p from mpmath (findroot on gammainc); the tables of
    // Abramowitz & Stegun 26.8 give the same to their five digits.
    struct Row {
        std::int64_t nu;
        float p;
        double expected;
    };
    const Row rows[] = {
        {1, 0.05F, 3.84145882069},   {2, 0.05F, 5.99146454711},  {3, 0.05F, 7.81472790325},
        {10, 0.05F, 18.3070380533},  {10, 0.95F, 3.94029913612}, {20, 0.05F, 31.4104328442},
        {20, 0.95F, 10.8508113942},  {22, 0.05F, 33.9244384714}, {5, 0.001F, 20.5150056524},
        {7, 0.999F, 0.598493752375}, {50, 0.5F, 49.334936734},   {200, 0.01F, 249.445122981},
        {1000, 0.99F, 898.91244693},
    };
    for (const Row& row : rows) {
        // The steps stop at 1e-4; NOM_PT's 1e-4 enters nu = 1 squared.
        EXPECT_NEAR(KAI_PT(row.nu, row.p), row.expected, 2e-4 * std::max(1.0, row.expected / 100))
            << "nu = " << row.nu << ", p = " << row.p;
    }
}

TEST(KaiPt, InvertsUpKaiAcrossDegreesAndTails) {
    for (std::int64_t nu : {3, 4, 9, 30, 99, 500}) {
        for (float p : {0.0005F, 0.01F, 0.1F, 0.5F, 0.9F, 0.99F, 0.9995F}) {
            const float chi = KAI_PT(nu, p);
            ASSERT_GT(chi, 0.0F) << nu << " " << p;
            EXPECT_NEAR(UP_KAI(nu, chi).Q, p, 2e-5 + 1e-4 * p) << "nu = " << nu << ", p = " << p;
        }
    }
}

TEST(KaiPt, EndsAndBadArguments) {
    EXPECT_EQ(KAI_PT(4, 0.0F), std::numeric_limits<float>::infinity());
    EXPECT_EQ(KAI_PT(4, 1.0F), 0.0F);
    EXPECT_TRUE(std::isnan(KAI_PT(0, 0.5F)));
    EXPECT_TRUE(std::isnan(KAI_PT(4, std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(UP_KAI(0, 1.0F).Q));
}

}  // namespace
}  // namespace zavi
