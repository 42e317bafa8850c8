#include "simulation/core/frequency_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/core/recorded_surface.h"

namespace zavi {
namespace {

TEST(FrequencyTestChecks, RefuseWhatTheWindowRefuses) {
    struct Case {
        const char* text;
        SimulationStatus status;
    };
    const Case seeds[] = {
        {"1", SimulationStatus::Ok},
        {"9999999999", SimulationStatus::Ok},
        {"12345678901", SimulationStatus::SeedTooLong},  // 11 characters
        {"0", SimulationStatus::SeedNotPositive},
        {"-5", SimulationStatus::SeedNotPositive},
        {"abc", SimulationStatus::SeedNotPositive},
        // Ten characters, but the state would stick at 0 or become NaN.
        {"1E20", SimulationStatus::SeedTooLong},
        {"1E300", SimulationStatus::SeedTooLong},
        {"1E400", SimulationStatus::SeedTooLong},
    };
    for (const Case& c : seeds) {
        EXPECT_EQ(checkFrequencySeed(c.text).status, c.status) << c.text;
    }
    EXPECT_EQ(checkFrequencySeed("2.5x").seed, 2.5);

    const Case counts[] = {{"49", SimulationStatus::TooFewNumbers},
                           {"48.5", SimulationStatus::TooFewNumbers},  // half to even: 48
                           {"49.5", SimulationStatus::Ok},             // half to even: 50
                           {"50", SimulationStatus::Ok},
                           {"99999", SimulationStatus::Ok},
                           {"100000", SimulationStatus::TooManyNumbers},
                           {"1E10", SimulationStatus::TooManyNumbers},
                           {"-1E10", SimulationStatus::TooManyNumbers}};
    for (const Case& c : counts) {
        EXPECT_EQ(checkNumberCount(c.text).status, c.status) << c.text;
    }
    EXPECT_EQ(checkNumberCount("50.5").value, 50);

    EXPECT_EQ(checkClassCount("5", 25).status, SimulationStatus::Ok);
    EXPECT_EQ(checkClassCount("6", 25).status, SimulationStatus::UnsuitableClasses);
    EXPECT_EQ(checkClassCount("4", 1000).status, SimulationStatus::UnsuitableClasses);
    EXPECT_EQ(checkClassCount("1E12", 1000).status, SimulationStatus::UnsuitableClasses);
}

// The first class j with j/K > u, the quotient in single precision: the direct lookup must agree
// with the walk everywhere, also at the bounds where u K rounds across a whole number.
TEST(FrequencyTestClasses, DirectLookupAgreesWithTheWalk) {
    for (const std::int32_t k : {5, 10, 7, 101, 19999}) {
        for (std::int32_t j = 0; j <= k; ++j) {
            const float bound = static_cast<float>(j) / static_cast<float>(k);
            for (const float u :
                 {bound, std::nextafter(bound, 0.0f), std::nextafter(bound, 2.0f)}) {
                if (u < 0 || u > 1) {
                    continue;
                }
                ASSERT_EQ(classOf(u, k, ClassLookup::Direct), classOf(u, k, ClassLookup::Linear))
                    << "K " << k << " u " << u;
            }
        }
    }
    EXPECT_EQ(classOf(0.0f, 10, ClassLookup::Linear), 1);
    EXPECT_EQ(classOf(0.1f, 10, ClassLookup::Linear), 2);  // 1/10 > 0.1f is false in single
    EXPECT_EQ(classOf(1.0f, 10, ClassLookup::Linear), 0);  // not counted
}

// Seed 1, N = 1000, K = 10: counts and chi-square from the same Python computation as the
// generator's states (chi-square = 10 * 101744 / 1000 - 1000 = 14.36, exact to rounding).
TEST(FrequencyTest, SeedOneThousandNumbersTenClasses) {
    ZvRnd rnd;
    const FrequencyTestResult r = runFrequencyTest(rnd, 1, 1000, 10);
    const std::vector<std::int32_t> expected{80, 99, 99, 87, 125, 103, 111, 95, 107, 94};
    EXPECT_EQ(r.counts, expected);
    EXPECT_EQ(r.maxCount, 125);
    EXPECT_EQ(r.uncounted, 0);
    EXPECT_NEAR(r.chiSquare, 14.36, 1e-9);
    EXPECT_FLOAT_EQ(r.criticalValue, 16.92f);
    EXPECT_TRUE(r.uniform);
    EXPECT_EQ(r.finalState, 1873214072.0);
    // Every run seeds again: the same seed gives the same numbers.
    EXPECT_EQ(runFrequencyTest(rnd, 1, 1000, 10).counts, expected);
    EXPECT_EQ(runFrequencyTest(rnd, 1, 1000, 10, ClassLookup::Direct).counts, expected);
}

// The short cycle shows at large N: seed 1, N = 99999, K = 10 gives 68.22 (Python), not uniform.
TEST(FrequencyTest, ShortCycleFailsTheTestAtLargeN) {
    ZvRnd rnd;
    const FrequencyTestResult r = runFrequencyTest(rnd, 1, 99999, 10);
    EXPECT_NEAR(r.chiSquare, 68.21877218772715, 1e-6);
    EXPECT_FALSE(r.uniform);
    EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), 0) + r.uncounted, 99999);
}

// Table rows where K - 1 is a row; linear in the degrees of freedom between rows; the exact
// chi-square points below the table (9.488 for 4, 15.507 for 8 degrees, standard tables); and
// Wilson-Hilferty with nu = K - 1 above (nu = 101: 101 (1 - f + 1.645 sqrt f)^3, f = 2/909,
// = 125.46, against 125.458 exact).
TEST(FrequencyTest, CriticalValues) {
    EXPECT_FLOAT_EQ(float(frequencyTestCriticalValue(10)), 16.92f);
    EXPECT_FLOAT_EQ(float(frequencyTestCriticalValue(101)), 124.3f);
    EXPECT_FLOAT_EQ(float(frequencyTestCriticalValue(31)), 43.8f);
    EXPECT_NEAR(frequencyTestCriticalValue(12), 16.92 + (23.7 - 16.92) * 2 / 5, 1e-5);
    EXPECT_NEAR(frequencyTestCriticalValue(46), 55.8 + (67.5 - 55.8) * 5 / 10, 1e-5);
    EXPECT_NEAR(frequencyTestCriticalValue(5), 9.488, 1e-3);
    EXPECT_NEAR(frequencyTestCriticalValue(9), 15.507, 1e-3);
    EXPECT_NEAR(frequencyTestCriticalValue(102), 125.46, 0.01);
    // Increasing throughout.
    for (std::int32_t k = 5; k < 400; ++k) {
        ASSERT_LT(frequencyTestCriticalValue(k), frequencyTestCriticalValue(k + 1)) << k;
    }
}

TEST(FrequencyTest, ScaleKeepsTwiceTheLargestCountBelowTheTop) {
    EXPECT_EQ(frequencyScale(9).top, 20);
    EXPECT_EQ(frequencyScale(10).top, 50);
    EXPECT_EQ(frequencyScale(125).step, 100);
    EXPECT_EQ(frequencyScale(125).top, 500);
    EXPECT_EQ(frequencyScale(2499).top, 5000);
    EXPECT_EQ(frequencyScale(2500).top, 20000);
}

const SurfaceOp* findText(const RecordedSurface& s, std::string_view text) {
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::Text && op.text == text) {
            return &op;
        }
    }
    return nullptr;
}

// The texts are printed one character a cell; the first character marks the place.
TEST(FrequencyTestChart, DrawsHistogramStatisticAndVerdict) {
    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    ZvRnd rnd;
    const FrequencyTestResult r = runFrequencyTest(rnd, 1, 1000, 10);
    drawFrequencyTest(s, r);

    // The bars: class 5 holds 125 of a scale to 500, so 50 units high.
    std::vector<const SurfaceOp*> bars;
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::FilledBox && op.color == Rgb{255, 255, 0}) {
            bars.push_back(&op);
        }
    }
    ASSERT_EQ(bars.size(), 10u);
    EXPECT_EQ(bars[4]->x1, 480);
    EXPECT_EQ(bars[4]->x2, 500);
    EXPECT_EQ(bars[4]->y2, 250);
    EXPECT_EQ(bars[0]->y2, 300 - 32);  // 80 of 500: 32 units

    std::string printed;
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::Text) {
            printed += op.text;
        }
    }
    EXPECT_NE(printed.find("カイゼロ２乗計算値は14.36"), std::string::npos);
    EXPECT_NE(printed.find("危険率５％で一様分布とみなされる"), std::string::npos);
    EXPECT_NE(printed.find("最大度数：125"), std::string::npos);
    EXPECT_NE(printed.find("乱数の初期値は   1"), std::string::npos);
    // The frequency labels right-aligned in six characters at x = 352.
    const SurfaceOp* top = nullptr;
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::Text && op.y1 == 96 && op.x1 >= 352 && op.text != " " &&
            !top) {
            top = &op;
        }
    }
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->x1, 352 + 3 * 8);  // "   500": the first digit in the fourth cell
    EXPECT_EQ(top->text, "5");
    EXPECT_NE(findText(s, "度"), nullptr);
}

// With the short cycle a count can exceed the scale's top (M >= 10000): the bar stops at the
// frame.
TEST(FrequencyTestChart, ClipsBarsAboveTheScale) {
    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    FrequencyTestResult r;
    r.numberCount = 99999;
    r.classCount = 5;
    r.counts = {30000, 20000, 20000, 20000, 9999};
    r.maxCount = 30000;
    drawFrequencyTest(s, r);
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::FilledBox && op.color == Rgb{255, 255, 0}) {
            EXPECT_GE(op.y2, 100);
        }
    }
}

}  // namespace
}  // namespace zavi
