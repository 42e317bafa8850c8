// The stress-strength model: the checks, the exact interference probability, the simulated one
// inside its statistical band, the order of the draws and the density chart.
#include "simulation/core/stress_strength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "common/core/recorded_surface.h"

namespace zavi {
namespace {

constexpr LoadDistribution kNormal = LoadDistribution::Normal;
constexpr LoadDistribution kLognormal = LoadDistribution::Lognormal;
constexpr LoadDistribution kWeibull = LoadDistribution::Weibull;

TEST(StressStrengthChecks, ParameterBoxes) {
    struct Case {
        const char* name;
        LoadDistribution kind;
        int index;
        const char* text;
        bool final;
        SimulationStatus expected;
    };
    const Case cases[] = {
        {"sigma 0", kNormal, 1, "0", false, SimulationStatus::ParameterNotPositive},
        {"lognormal sigma negative", kLognormal, 1, "-1", false,
         SimulationStatus::ParameterNotPositive},
        {"mu negative", kNormal, 0, "-5", false, SimulationStatus::Ok},
        {"weibull m 0", kWeibull, 0, "0", false, SimulationStatus::ParameterNotPositive},
        {"weibull eta 0", kWeibull, 1, "0", false, SimulationStatus::ParameterNotPositive},
        {"weibull gamma negative", kWeibull, 2, "-3", false, SimulationStatus::Ok},
        {"empty while typing", kNormal, 1, "", false, SimulationStatus::Ok},
        {"empty at run", kNormal, 0, " ", true, SimulationStatus::ValueMissing},
        {"beyond single", kNormal, 0, "1E39", false, SimulationStatus::ValueTooLarge},
    };
    for (const Case& c : cases) {
        float value = -1;
        EXPECT_EQ(checkLoadParameter(c.kind, c.index, c.text, c.final, value), c.expected)
            << c.name;
    }
    float value = 0;
    ASSERT_EQ(checkLoadParameter(kNormal, 0, "12.5abc", true, value), SimulationStatus::Ok);
    EXPECT_EQ(value, 12.5f);
}

TEST(StressStrengthChecks, PairCountAndAxis) {
    const std::pair<const char*, SimulationStatus> counts[] = {
        {"499", SimulationStatus::TooFewPairs},    {"499.5", SimulationStatus::Ok},  // to 500
        {"10000", SimulationStatus::Ok},           {"10001", SimulationStatus::TooManyPairs},
        {"1E300", SimulationStatus::TooManyPairs}, {"", SimulationStatus::ValueMissing},
    };
    for (const auto& [text, expected] : counts) {
        std::int32_t pairs = 0;
        EXPECT_EQ(checkPairCount(text, true, pairs), expected) << text;
    }
    float low = 0, high = 0;
    EXPECT_EQ(checkAxisBounds("5", "5", low, high), SimulationStatus::AxisBoundsOrder);
    EXPECT_EQ(checkAxisBounds("10", "0", low, high), SimulationStatus::AxisBoundsOrder);
    EXPECT_EQ(checkAxisBounds("-1E38", "3E38", low, high), SimulationStatus::Ok);
    ASSERT_EQ(checkAxisBounds("-50", "50", low, high), SimulationStatus::Ok);
    EXPECT_EQ(low, -50.0f);
    EXPECT_EQ(high, 50.0f);
}

// Expected values from closed forms (Phi by erfc, evaluated in Python):
//  normal/normal      Phi((mu_s - mu_S) / sqrt(sd_S^2 + sd_s^2))
//  lognormal/lognormal the same on the logarithms
//  exponential strength (Weibull m = 1) and normal stress Y: 1 - E[exp(-Y/eta)]
//                     = 1 - exp(-mu/eta + sigma^2 / (2 eta^2))
//  half-normal stress |N(0, 10)| against an exponential strength of mean 10:
//                     1 - 2 e^0.5 Phi(-1), which only holds with the truncation at 0.
TEST(StressStrengthInterference, MatchesClosedForms) {
    struct Case {
        const char* name;
        LoadSet strength;
        LoadSet stress;
        double expected;
    };
    const Case cases[] = {
        {"normal/normal", {kNormal, {50, 8, 0}}, {kNormal, {30, 6, 0}}, 0.02275013194817922},
        {"lognormal/lognormal",
         {kLognormal, {4, 0.5f, 0}},
         {kLognormal, {3, 0.5f, 0}},
         0.0786496035251426},
        {"weibull/normal", {kWeibull, {1, 100, 0}}, {kNormal, {30, 5, 0}}, 0.2582551775369679},
        {"truncated stress", {kWeibull, {1, 10, 0}}, {kNormal, {0, 10, 0}}, 0.47684341626975313},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(interferenceProbability(c.strength, c.stress), c.expected, 1e-5) << c.name;
    }
    EXPECT_TRUE(
        std::isnan(interferenceProbability({kNormal, {-100, 1, 0}}, {kNormal, {30, 10, 0}})));
}

// The simulated share of failures lies within 4 standard errors sqrt(P (1 - P) / N) of the
// exact probability of the truncated distributions.
TEST(StressStrengthSimulation, FailureShareWithinBand) {
    struct Case {
        const char* name;
        LoadSet strength;
        LoadSet stress;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {"defaults", {kNormal, {50, 10, 0}}, {kNormal, {30, 10, 0}}, 1234},
        {"lognormal/lognormal", {kLognormal, {3.5f, 0.6f, 0}}, {kLognormal, {3, 0.5f, 0}}, 99},
        {"weibull/normal", {kWeibull, {2.5f, 60, 0}}, {kNormal, {30, 10, 0}}, 31},
        {"normal truncated", {kNormal, {20, 10, 0}}, {kNormal, {5, 10, 0}}, 5},
    };
    for (const Case& c : cases) {
        StressStrengthInput input;
        input.strength = c.strength;
        input.stress = c.stress;
        input.pairs = kMaxStressStrengthPairs;
        RandomSource random(c.seed);
        LoadSampler sampler(random);
        StressStrengthRun run;
        simulateStressStrength(input, sampler, run);
        ASSERT_TRUE(run.complete()) << c.name;
        const double p = interferenceProbability(c.strength, c.stress);
        const double band = 4 * std::sqrt(p * (1 - p) / input.pairs);
        EXPECT_NEAR(run.probability(), p, band) << c.name;
    }
}

TEST(StressStrengthSimulation, DefaultsNearQOfSqrtTwo) {
    // Strength N(50, 10^2) and stress N(30, 10^2): Q(20 / sqrt(200)) = 0.0786 untruncated; the
    // truncation of the stress at 0 (mass Phi(-3)) raises it by about 0.1 %.
    StressStrengthInput input;
    input.pairs = kMaxStressStrengthPairs;
    RandomSource random(2024);
    LoadSampler sampler(random);
    StressStrengthRun run;
    simulateStressStrength(input, sampler, run);
    EXPECT_NEAR(run.probability(), 0.0786496, 4 * std::sqrt(0.0786 * 0.9214 / 10000));
    EXPECT_EQ(run.doneText(), "10000");
}

TEST(StressStrengthSimulation, DrawOrderCarriesTheBoxMullerPair) {
    // Strength normal, stress Weibull: the strength's pair is made from u1, u2 (sin first), the
    // Weibull takes u3, the next strength is the pending cos value, and the Weibull takes u4.
    RandomSource random(7);
    LoadSampler sampler(random);
    RandomSource replay(7);
    const double u1 = replay.uniform(), u2 = replay.uniform(), u3 = replay.uniform(),
                 u4 = replay.uniform();
    const float r = float(std::sqrt(-2 * std::log(u1)));
    const float a = 6.28319f * float(u2);
    const LoadSet strength{kNormal, {50, 10, 0}};
    const LoadSet stress{kWeibull, {2, 30, 5}};
    float value = 0;
    ASSERT_TRUE(sampler.draw(strength, value));
    EXPECT_FLOAT_EQ(value, 50 + 10 * r * std::sin(a));
    ASSERT_TRUE(sampler.draw(stress, value));
    EXPECT_FLOAT_EQ(value, float(30 * std::sqrt(-std::log(u3)) + 5));
    ASSERT_TRUE(sampler.draw(strength, value));
    EXPECT_FLOAT_EQ(value, 50 + 10 * r * std::cos(a));
    ASSERT_TRUE(sampler.draw(stress, value));
    EXPECT_FLOAT_EQ(value, float(30 * std::sqrt(-std::log(u4)) + 5));
}

TEST(StressStrengthSimulation, TruncationAndRetryCap) {
    RandomSource random(3);
    LoadSampler sampler(random);
    float smallestNormal = 1, smallestLognormal = 10;
    for (int i = 0; i < 5000; ++i) {
        float value = 0;
        ASSERT_TRUE(sampler.draw({kNormal, {0, 1, 0}}, value));
        smallestNormal = std::min(smallestNormal, value);
        ASSERT_TRUE(sampler.draw({kLognormal, {0, 1, 0}}, value));
        smallestLognormal = std::min(smallestLognormal, value);
    }
    EXPECT_GE(smallestNormal, 0.0f);
    EXPECT_GE(smallestLognormal, 1.0f);

    // N(-100, 1) never gives a value of 0 or more: the run stops with a status, not a hang.
    StressStrengthInput input;
    input.strength = {kNormal, {-100, 1, 0}};
    StressStrengthRun run;
    simulateStressStrength(input, sampler, run);
    EXPECT_EQ(run.status, SimulationStatus::NoPositiveDraws);
    EXPECT_EQ(run.done, 0);
    EXPECT_FALSE(run.complete());
}

TEST(StressStrengthSeed, SecondsOfTheDayModulo32767) {
    setenv("TZ", "UTC", 1);
    tzset();
    // 10:20:30 is 37230 s; 37230 mod 32767 = 4463.
    const FixedClock clock(std::chrono::system_clock::from_time_t(10 * 3600 + 20 * 60 + 30));
    EXPECT_EQ(stressStrengthSeed(clock), 4463u);
}

std::vector<SurfaceOp> pointsOf(const RecordedSurface& surface, Rgb color) {
    std::vector<SurfaceOp> points;
    for (const SurfaceOp& op : surface.operations()) {
        if (op.kind == SurfaceOp::Kind::Point && op.color == color) {
            points.push_back(op);
        }
    }
    return points;
}

bool hasText(const RecordedSurface& surface, const std::string& text) {
    for (const SurfaceOp& op : surface.operations()) {
        if (op.kind == SurfaceOp::Kind::Text && op.text == text) {
            return true;
        }
    }
    return false;
}

TEST(StressStrengthChart, WeibullTraceStartsPastGammaOnANegativeAxis) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, metrics);
    StressStrengthInput input;
    input.minimum = -50;
    input.maximum = 50;
    input.strength = {kWeibull, {2, 20, -20}};
    drawStressStrength(surface, input);
    const auto red = pointsOf(surface, Rgb{255, 0, 0});
    ASSERT_FALSE(red.empty());
    // Delta = 100 / 4000 = 0.025; t = -50 + k Delta passes gamma = -20 first at k = 1201.
    EXPECT_EQ(red.front().x1, 2201);
    for (const SurfaceOp& op : red) {
        EXPECT_TRUE(std::isfinite(op.y1));
        EXPECT_GE(op.y1, 2153 - 1350);
        EXPECT_LE(op.y1, 2153);
    }
    EXPECT_TRUE(hasText(surface, " m= 2"));
    EXPECT_TRUE(hasText(surface, "γ=-20"));
    EXPECT_TRUE(hasText(surface, " 0"));  // the axis middle
}

TEST(StressStrengthChart, ShapeBelowOneScalesByTheGridMaximum) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, metrics);
    StressStrengthInput input;
    input.strength = {kWeibull, {0.5f, 20, 0}};
    drawStressStrength(surface, input);
    const auto red = pointsOf(surface, Rgb{255, 0, 0});
    ASSERT_FALSE(red.empty());
    // The density falls from t = Delta on, so the first point is the grid's maximum: the top.
    EXPECT_EQ(red.front().y1, 2153 - 1350);
    const auto blue = pointsOf(surface, Rgb{0, 0, 255});
    ASSERT_FALSE(blue.empty());
    // The normal stress ends past its mean once f < 0.0001: before t = 100.
    EXPECT_LT(blue.back().x1, 5000);
}

TEST(StressStrengthChart, ResultsOnlyAfterACompleteRun) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, metrics);
    StressStrengthInput input;
    StressStrengthRun run;
    run.pairs = 1000;
    run.done = 1000;
    run.failures = 79;
    drawStressStrength(surface, input, &run);
    EXPECT_TRUE(hasText(surface, " 79"));
    EXPECT_TRUE(hasText(surface, "1000"));
    EXPECT_TRUE(hasText(surface, "7.90 %"));
    run.done = 500;
    drawStressStrength(surface, input, &run);
    EXPECT_FALSE(hasText(surface, " 79"));
}

}  // namespace
}  // namespace zavi
