// The Kolmogorov-Smirnov table: the tail probability, the search and its stop rule, the input
// checks and the texts of the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "estimation/core/ks_table.h"

namespace zavi {
namespace {

TEST(KsComb, RunningProductAndErrorFlag) {
    std::int16_t error = 7;
    EXPECT_EQ(Comb(10, 0, error), 1.0);
    EXPECT_EQ(error, 7) << "r = 0 leaves the flag as it was";
    EXPECT_EQ(Comb(10, 3, error), 120.0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Comb(6, 6, error), 1.0);
    EXPECT_EQ(Comb(0, 0, error), 0.0);
    EXPECT_EQ(error, 1);
    error = 0;
    EXPECT_EQ(Comb(5, 6, error), 0.0);
    EXPECT_EQ(error, 1);
}

TEST(KsTailProbability, SmallSamplesAgreeWithClosedForms) {
    // n = 1: P(1 - U >= d) = 1 - d. n = 2, d < 1/2: P(D+ >= d) = 1 - P(U(1) > 1/2 - d,
    // U(2) > 1 - d) = 1 - ((1/2 + d)^2 - (1/2)^2) = 1 - d - d^2 (order statistics of two
    // uniforms, derived by hand).
    for (const double d : {0.01, 0.1, 0.25, 0.4, 0.49}) {
        EXPECT_NEAR(Q_(1, d), 1.0 - d, 1e-15) << d;
        EXPECT_NEAR(Q_(2, d), 1.0 - d - d * d, 1e-15) << d;
    }
}

TEST(KsTailProbability, CarriedCoefficientsAreBitIdentical) {
    for (int n = 1; n <= kKsLargestN; n += 4) {
        for (double d = 0.003; d < 1.0; d *= 1.37) {
            const auto size = static_cast<std::int16_t>(n);
            ASSERT_EQ(Q_(size, d), ksTailProbability(size, d)) << "n " << n << " d " << d;
        }
    }
}

TEST(KsCriticalValue, WorkedTableForTenItems) {
    // The table printed for n = 10 at 10, 5, 2.5, 1 and 0.5 %; these are the search's last
    // trials (0.36867 against an exact root of 0.36866), so the texts must match exactly.
    const struct {
        double alpha;
        const char* text;
    } cases[] = {{0.10, "0.32260"},
                 {0.05, "0.36867"},
                 {0.025, "0.40927"},
                 {0.01, "0.45664"},
                 {0.005, "0.48889"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ksValueText(D_(10, c.alpha)), c.text) << c.alpha;
    }
}

TEST(KsCriticalValue, StopsWithinTheToleranceAtEveryCell) {
    for (const double alpha : {0.999, 0.5, 0.05, 0.001, 1e-6}) {
        for (int n = 1; n <= kKsLargestN; n += 8) {
            const auto size = static_cast<std::int16_t>(n);
            const double d = D_(size, alpha);
            ASSERT_TRUE(d > 0.0 && d < 1.0) << n << " " << alpha;
            EXPECT_LE(std::fabs(Q_(size, d) - alpha), kKsTolerance) << n << " " << alpha;
        }
    }
    // n = 1: the probability is 1 - d, so d is 1 - alpha to within the tolerance.
    EXPECT_NEAR(D_(1, 0.05), 0.95, kKsTolerance);
    EXPECT_TRUE(std::isnan(D_(10, 0.0)));
    EXPECT_TRUE(std::isnan(D_(10, 1.0)));
}

TEST(KsInputChecks, LowerBound) {
    const struct {
        const char* text;
        int expected;  // 0: refused
    } cases[] = {{"1", 1},   {"81", 81},   {"81.4", 81}, {"1.5", 2}, {"2.5", 2},
                 {"0.5", 0}, {"0", 0},     {"82", 0},    {"", 0},    {"abc", 0},
                 {"-3", 0},  {"40000", 0}, {" 7x", 7}};
    for (const auto& c : cases) {
        const KsLowerBoundCheck check = checkKsLowerBound(c.text);
        if (c.expected == 0) {
            EXPECT_EQ(check.status, EstimationStatus::KsLowerBoundRange) << c.text;
        } else {
            EXPECT_EQ(check.status, EstimationStatus::Ok) << c.text;
            EXPECT_EQ(check.value, c.expected) << c.text;
        }
    }
    EXPECT_EQ(estimationMessage(EstimationStatus::KsLowerBoundRange), "指定できるのは1～81です。");
}

TEST(KsInputChecks, RiskLevel) {
    for (const char* refused : {"0", "-1", "100", "150", "", "x", "1e40"}) {
        EXPECT_EQ(checkKsLevel(refused).status, EstimationStatus::KsLevelRange) << refused;
    }
    // The percentage is a single-precision number; the level its double times 0.01.
    EXPECT_EQ(checkKsLevel("99.9").status, EstimationStatus::Ok);
    EXPECT_EQ(checkKsLevel("99.9").alpha, 0.01 * double(99.9F));
    EXPECT_EQ(checkKsLevel("5").alpha, 0.05);
    EXPECT_EQ(estimationMessage(EstimationStatus::KsLevelRange),
              "0以下または100以上は指定できません。");
}

TEST(KsTable, ShapeTextsAndCachingLeaveEveryCellAlone) {
    const std::vector<double> levels = {0.1, 0.05, 0.025, 0.01, 0.005, 0.001};
    const KsTable table = computeKsTable(1, levels);
    ASSERT_EQ(table.values.size(), 6U);
    ASSERT_EQ(table.sizeCount(), 81);
    const KsTable uncached = computeKsTable(1, levels, false);
    for (std::size_t j = 0; j < levels.size(); ++j) {
        EXPECT_EQ(table.values[j], uncached.values[j]) << "column " << j;
    }
    EXPECT_EQ(ksValueText(table.value(1, 10)), "0.36867");

    const KsTable last = computeKsTable(81, {0.05});
    EXPECT_EQ(last.sizeCount(), 1);
    EXPECT_EQ(last.value(0, 81), D_(81, 0.05));

    EXPECT_EQ(ksSizeText(5), "5");
    EXPECT_EQ(ksSizeText(81), "81");
    EXPECT_EQ(ksLevelText(2 * 0.025), "0.050");
    EXPECT_EQ(ksLevelText(0.005), "0.005");
}

}  // namespace
}  // namespace zavi
