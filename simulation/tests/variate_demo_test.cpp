#include "simulation/core/variate_demo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "common/core/recorded_surface.h"
#include "simulation/core/congruential.h"

namespace zavi {
namespace {

ParameterTexts texts(const char* t1, const char* t2, const char* t3, const char* n) {
    return {t1, t2, t3, n};
}

ParameterCheck check(VariateKind kind, const ParameterTexts& t) {
    VariateParameters p;
    return checkParameters(kind, t, p);
}

TEST(VariateChecks, EachBoxRefusesWithItsMessage) {
    using K = VariateKind;
    using S = SimulationStatus;
    struct Case {
        K kind;
        ParameterTexts texts;
        S status;
        int box;
    };
    const Case cases[] = {
        {K::Exponential, texts("0.005", "", "", "100"), S::RateRange, 1},
        {K::Exponential, texts("0.01", "", "", "100"), S::Ok, 0},
        {K::Weibull, texts("0.2", "1", "0", "100"), S::WeibullShapeRange, 1},
        {K::Weibull, texts("1", "21", "0", "100"), S::WeibullScaleRange, 2},
        {K::Weibull, texts("1", "1", "11", "100"), S::WeibullLocationRange, 3},
        {K::ExtremeMaximum, texts("0.001", "0", "", "100"), S::ExtremeRateRange, 1},
        {K::ExtremeMinimum, texts("1", "101", "", "100"), S::ExtremeLocationRange, 2},
        {K::Gamma, texts("21", "1", "", "100"), S::GammaShapeRange, 1},
        {K::Gamma, texts("20.5", "1", "", "100"), S::Ok, 0},  // half to even: 20
        {K::NormalBoxMuller, texts("0", "0", "", "100"), S::SigmaNotPositive, 2},
        {K::Lognormal, texts("5", "1", "", "100"), S::LognormalTooWide, 2},
        {K::Lognormal, texts("4.9", "1", "", "100"), S::Ok, 0},
        {K::BinomialInverse, texts("31", "0.5", "", "100"), S::BinomialCountRange, 1},
        {K::BinomialInverse, texts("0.4", "0.5", "", "100"), S::BinomialCountRange, 1},
        {K::BinomialCounting, texts("10", "1.1", "", "100"), S::ProbabilityRange, 2},
        {K::PoissonInverse, texts("20.1", "", "", "100"), S::PoissonMeanRange, 1},
        {K::PoissonProduct, texts("0", "", "", "100"), S::PoissonMeanRange, 1},
        {K::UniformA, texts("0", "10", "", "49"), S::TrialCountRange, 4},
        {K::UniformA, texts("0", "10", "", "2001"), S::TrialCountRange, 4},
        {K::UniformB, texts("10", "10", "", "50"), S::UniformBoundsOrder, 1},
        // Ranges that cannot be drawn: non-finite or too narrow for distinct classes.
        {K::UniformC, texts("-1E300", "1E300", "", "50"), S::UniformBoundsOrder, 1},
        {K::NormalCentralLimit, texts("1E30", "1", "", "50"), S::SigmaNotPositive, 2},
        {K::Lognormal, texts("-1000", "1", "", "50"), S::LognormalTooWide, 2},
        {K::ExtremeMaximum, texts("1E38", "100", "", "50"), S::ExtremeRateRange, 1},
    };
    for (const Case& c : cases) {
        const ParameterCheck result = check(c.kind, c.texts);
        EXPECT_EQ(result.status, c.status) << int(c.kind) << " " << c.texts[0] << " " << c.texts[1];
        EXPECT_EQ(result.box, c.box) << int(c.kind) << " " << c.texts[0];
    }
}

TEST(VariateHistogram, RangesAndClassCounts) {
    VariateParameters p;
    p.kind = VariateKind::UniformA;
    p.values = {0, 10, 0};
    EXPECT_DOUBLE_EQ(histogramRange(p).a, -2);
    EXPECT_DOUBLE_EQ(histogramRange(p).b, 12);
    EXPECT_EQ(continuousClassCount(50), 17);
    EXPECT_EQ(continuousClassCount(2000), 33);
    p.kind = VariateKind::PoissonInverse;
    p.values = {0.001f, 0, 0};  // floor(0.001 + 20 sqrt(0.001)) = 0: at least one class
    EXPECT_EQ(histogramRange(p).b, 1);
    p.values = {20, 0, 0};  // 20 + 5 sqrt(20) = 42.36
    EXPECT_EQ(histogramRange(p).b, 42);
}

// The start-up state and the model-A and model-B numbers of the program's generators.
TEST(VariateSource, GeneratorsShareOneState) {
    RandomSource platform;
    VariateSource source(platform);
    EXPECT_GE(source.state(), 1);
    EXPECT_LE(source.state(), 99);
    EXPECT_EQ(source.state(), std::floor(source.state()));
    source.setState(1);
    EXPECT_FLOAT_EQ(source.modelA(), 0.011368684f);  // 48828125 / 2^32
    source.setState(1);
    EXPECT_FLOAT_EQ(source.modelB(), 0.14629181f);  // 314159269 / (2^31 - 1)
    // The same platform seed gives the same initial state in every program run.
    RandomSource other(12345);
    EXPECT_EQ(VariateSource(other).state(), VariateSource(platform).state());
}

// Kind 12 with p = 0.8 walks the 0.2 process and returns n - x; kind 13 does the same by
// counting. Both use model A; one number per value for kind 12, n for kind 13.
TEST(VariateSource, BinomialFlipsLargeProbabilities) {
    RandomSource platform;
    VariateSource source(platform);
    VariateParameters p;
    p.kind = VariateKind::BinomialCounting;
    p.values = {10, 0.8f, 0};
    source.setState(1);
    CongruentialGenerator reference(kModelA, 1);
    int below = 0;
    for (int i = 0; i < 10; ++i) {
        below += reference.next() < 0.2f;  // q = 1 - 0.8 in single precision, as the source has
    }
    EXPECT_EQ(source.next(p), 10 - below);
    EXPECT_EQ(source.state(), reference.state());

    p.kind = VariateKind::BinomialInverse;
    double sum = 0;
    for (int i = 0; i < 2000; ++i) {
        const double x = source.next(p);
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 10);
        sum += x;
    }
    EXPECT_NEAR(sum / 2000, 8.0, 0.15);  // mean np = 8; sd of the mean 1.26/sqrt(2000) = 0.03
}

// A u above the completed sum ends the walk at n (binomial) or where P underflows (Poisson).
// Model A gives u = 1.0 from g = 468521256 (its successor 4294967176 is within 128 of 2^32;
// found with the Python evaluation of the recurrence), and the binomial n = 10, p = 0.3 sums to
// 0.9999999999999994 only.
TEST(VariateSource, InverseWalksEndAtUOne) {
    RandomSource platform;
    VariateSource source(platform);
    constexpr double kBeforeOne = 468521256.0;
    source.setState(kBeforeOne);
    ASSERT_EQ(source.modelA(), 1.0f);

    VariateParameters binomial;
    binomial.kind = VariateKind::BinomialInverse;
    binomial.values = {10, 0.3f, 0};
    source.setState(kBeforeOne);
    EXPECT_EQ(source.next(binomial), 10);

    VariateParameters poisson;
    poisson.kind = VariateKind::PoissonInverse;
    poisson.values = {20, 0, 0};
    source.setState(kBeforeOne);
    const double x = source.next(poisson);
    EXPECT_GT(x, 42);  // far beyond the chart's classes, and not counted above 100
}

TEST(VariateDemo, ContinuousHistogramSumsToTheValuesInRange) {
    RandomSource platform;
    VariateSource source(platform);
    VariateParameters p;
    const ParameterTexts t = texts("1", "", "", "2000");
    ASSERT_EQ(checkParameters(VariateKind::Exponential, t, p).status, SimulationStatus::Ok);
    const VariateDemo demo = runVariateDemo(p, t, source);
    ASSERT_EQ(demo.values.size(), 2000u);
    EXPECT_EQ(demo.classes, 33);
    const double total = std::accumulate(demo.frequencies.begin(), demo.frequencies.end(), 0.0);
    const auto inRange = std::count_if(demo.values.begin(), demo.values.end(),
                                       [&](double x) { return x < demo.range.b - 1e-9; });
    EXPECT_NEAR(total, double(inRange) / 2000, 1e-9);
    EXPECT_EQ(demo.frequencies[0], 0);  // no exponential value below 0
    // Class 1 holds the values below w = 10/33: about 1 - exp(-0.303) = 0.261 of them.
    EXPECT_NEAR(demo.frequencies[1], 1 - std::exp(-10.0 / 33), 0.04);
}

TEST(VariateDemo, DiscreteScaleAndMarks) {
    RandomSource platform;
    VariateSource source(platform);
    VariateParameters p;
    const ParameterTexts t = texts("0.5", "", "", "1000");
    ASSERT_EQ(checkParameters(VariateKind::PoissonProduct, t, p).status, SimulationStatus::Ok);
    const VariateDemo demo = runVariateDemo(p, t, source);
    EXPECT_EQ(demo.yMax, 1.0);   // exp(-0.5) = 0.61 > 0.5
    EXPECT_EQ(demo.classes, 7);  // floor(0.5 + 10 sqrt(0.5)) = 7
    EXPECT_NEAR(demo.frequencies[0], std::exp(-0.5), 0.05);

    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    drawVariateDemo(s, demo);
    // The theoretical mark of 0 at 264 - 160 exp(-0.5), from x - 4 to x + 4 around 368.
    bool mark = false;
    for (const SurfaceOp& op : s.operations()) {
        mark = mark ||
               (op.kind == SurfaceOp::Kind::Line && op.color == Rgb{255, 0, 0} && op.x1 == 364 &&
                op.x2 == 372 && std::abs(op.y1 - (264 - 160 * std::exp(-0.5))) < 1e-6);
    }
    EXPECT_TRUE(mark);
}

// The density curve: 10 K points, the first set and the others joined; above the frame it stays
// at the frame's top.
TEST(VariateDemo, CurveFollowsTheDensity) {
    RandomSource platform;
    VariateSource source(platform);
    VariateParameters p;
    const ParameterTexts t = texts("0", "10", "", "50");
    ASSERT_EQ(checkParameters(VariateKind::UniformA, t, p).status, SimulationStatus::Ok);
    const VariateDemo demo = runVariateDemo(p, t, source);
    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    drawVariateDemo(s, demo);
    int points = 0;
    int lines = 0;
    double inside = 0;
    for (const SurfaceOp& op : s.operations()) {
        if (op.color != Rgb{255, 0, 0}) {
            continue;
        }
        points += op.kind == SurfaceOp::Kind::Point;
        if (op.kind == SurfaceOp::Kind::Line && op.x2 > 368 + 224.0 * 8.5 / 17 - 1e-9 &&
            op.x2 < 368 + 224.0 * 8.6 / 17 + 1e-9 && inside == 0) {
            inside = op.y2;
        }
        lines += op.kind == SurfaceOp::Kind::Line;
    }
    EXPECT_EQ(points, 1);
    EXPECT_EQ(lines, 170 - 1 + 1);  // the curve's joins and the legend line
    // Inside the bounds the density is 1/10 and w = 14/17: y = 264 - 160 * w * 0.1 / 0.5.
    EXPECT_NEAR(inside, 264 - 160 * (14.0 / 17) * 0.1 / 0.5, 1e-9);
}

}  // namespace
}  // namespace zavi
