#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "common/core/recorded_surface.h"
#include "simulation/core/mttf_simulation.h"
#include "simulation/core/repairable_simulation.h"

namespace zavi {
namespace {

// The exact mean with a unit's MTTF as the simulation holds it: 1 / (1/theta in single).
double held(double theta) {
    return 1.0 / double(1.0f / float(theta));
}

KOutOfNInput kOfN(std::int16_t n, std::int16_t k, std::vector<double> mttf,
                  std::int32_t trials = 100000) {
    return {n, k, trials, std::move(mttf)};
}

bool hasOrangeBar(const RecordedSurface& s) {
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::FilledBox && op.color == Rgb{255, 128, 0}) {
            return true;
        }
    }
    return false;
}

TEST(MttfHistogram, ClassCountAndDecade) {
    // B = floor(5.7565 ln T + 0.5): 13.75 -> 13 for T = 10, 66.77 -> 66 for T = 100000.
    EXPECT_EQ(histogramClassCount(10), 13);
    EXPECT_EQ(histogramClassCount(100000), 66);
    // 10^e < mean <= 10^(e+1); means at or below 10^-3 give -4.
    EXPECT_EQ(decadeExponent(1000), 2);
    EXPECT_EQ(decadeExponent(1000.5), 3);
    EXPECT_EQ(decadeExponent(55), 1);
    EXPECT_EQ(decadeExponent(0.001), -4);
}

TEST(KOutOfNChecks, RefuseWhatTheWindowRefuses) {
    struct Case {
        KOutOfNField field;
        const char* text;
        SimulationStatus status;
    };
    const Case cases[] = {
        {KOutOfNField::Units, "0", SimulationStatus::ZeroOrBelow},
        {KOutOfNField::Units, "20.4", SimulationStatus::Ok},
        {KOutOfNField::Units, "21", SimulationStatus::UnitsAbove20},
        {KOutOfNField::Units, "1e10", SimulationStatus::UnitsAbove20},  // checked before 16 bits
        {KOutOfNField::Minimum, "-2", SimulationStatus::ZeroOrBelow},
        {KOutOfNField::Minimum, "6", SimulationStatus::MinimumAboveUnits},
        {KOutOfNField::Trials, "9", SimulationStatus::TooFewTrials},
        {KOutOfNField::Trials, "100001", SimulationStatus::TrialsAbove100000},
        {KOutOfNField::Trials, "1e300", SimulationStatus::TrialsAbove100000},
        {KOutOfNField::Trials, "", SimulationStatus::Ok},  // an empty box fails silently
    };
    for (const Case& c : cases) {
        KOutOfNInput in;
        in.units = 5;
        EXPECT_EQ(checkKOutOfNField(c.field, c.text, in), c.status) << c.text;
    }
    double mttf = 0;
    EXPECT_EQ(checkMttf("0", mttf), SimulationStatus::ZeroOrBelow);
    // 1e39 hours: the single rate is 0 and every life infinite.
    EXPECT_EQ(checkMttf("1e39", mttf), SimulationStatus::RateBeyondSingle);
    EXPECT_EQ(checkMttf("1e-46", mttf), SimulationStatus::RateBeyondSingle);
    EXPECT_EQ(checkMttf("250", mttf), SimulationStatus::Ok);
    EXPECT_EQ(mttf, 250);
}

TEST(KOutOfNTheory, ClosedFormsOfTheIntegral) {
    // Equal units: theta (1/k + ... + 1/n); series: 1 / sum of rates.
    EXPECT_NEAR(kOutOfNMttf(kOfN(1, 1, {100})), held(100), 1e-7 * held(100));
    EXPECT_NEAR(kOutOfNMttf(kOfN(3, 1, {100, 100, 100})), held(100) * (1 + 1 / 2. + 1 / 3.), 1e-6);
    EXPECT_NEAR(kOutOfNMttf(kOfN(3, 2, {100, 100, 100})), held(100) * (1 / 2. + 1 / 3.), 1e-6);
    const double series = 1 / (1 / held(100) + 1 / held(200) + 1 / held(400));
    EXPECT_NEAR(kOutOfNMttf(kOfN(3, 3, {100, 200, 400})), series, 1e-6);
    // Parallel of two unequal units: a + b - ab/(a + b).
    EXPECT_NEAR(kOutOfNMttf(kOfN(2, 1, {1, 1e6})), held(1) + held(1e6) - 1 / (1 + 1 / held(1e6)),
                1e-3);
    // The range uses the ratio n/k: 3 of 2 units span 4.5 MTTFs.
    EXPECT_DOUBLE_EQ(kOutOfNRange(kOfN(3, 2, {100, 50, 80})), 450);
}

// The estimate lies within 4 standard errors (sample sd / sqrt(T)) of the exact MTTF.
TEST(KOutOfNSimulation, MeansFallInsideTheirBands) {
    const KOutOfNInput cases[] = {
        kOfN(1, 1, {1000}),
        kOfN(3, 1, {100, 100, 100}),
        kOfN(4, 4, {100, 200, 400, 800}),
        kOfN(5, 3, {10, 20, 30, 40, 50}),
        kOfN(20, 11, std::vector<double>(20, 5000)),
    };
    std::uint64_t seed = 11;
    for (const KOutOfNInput& in : cases) {
        RandomSource random(seed++);
        const LifeSummary r = simulateKOutOfN(in, random);
        const double exact = kOutOfNMttf(in);
        const double band = 4 * r.standardDeviation / std::sqrt(double(in.trials));
        EXPECT_NEAR(r.mean, exact, band) << in.units << " " << in.minimum;
        EXPECT_EQ(r.trialsDone, in.trials);
        EXPECT_EQ(r.histogram.classes, 66);
    }
    // One exponential unit: the standard deviation equals the mean, and the lives beyond the
    // range 3 theta (a share e^-3) are left out of the histogram but not of the mean.
    RandomSource random(5);
    const LifeSummary one = simulateKOutOfN(kOfN(1, 1, {1000}), random);
    EXPECT_NEAR(one.standardDeviation, 1000, 4 * 1000 * std::sqrt(2.0 / 100000));
    const auto counted =
        std::accumulate(one.histogram.counts.begin(), one.histogram.counts.end(), std::int64_t{0});
    const double outside = std::exp(-3.0);
    EXPECT_NEAR(1 - counted / 1e5, outside, 4 * std::sqrt(outside * (1 - outside) / 1e5));
}

TEST(KOutOfNSimulation, SameSeedSameRun) {
    RandomSource a(42), b(42);
    const KOutOfNInput in = kOfN(3, 2, {10, 20, 30}, 1000);
    EXPECT_EQ(simulateKOutOfN(in, a).mean, simulateKOutOfN(in, b).mean);
}

TEST(StandbyChecks, BoundsAreInclusiveForThePercent) {
    struct Case {
        StandbyField field;
        const char* text;
        SimulationStatus status;
    };
    const Case cases[] = {
        {StandbyField::Mttf1, "0.4", SimulationStatus::ZeroOrBelow},
        {StandbyField::Mttf2, "3e9", SimulationStatus::Above32Bit},
        {StandbyField::StandbyMttf2, "2147483647", SimulationStatus::Ok},
        {StandbyField::SwitchPercent, "0", SimulationStatus::Ok},
        {StandbyField::SwitchPercent, "100", SimulationStatus::Ok},
        {StandbyField::SwitchPercent, "100.1", SimulationStatus::PercentRange},
        {StandbyField::SwitchPercent, "-1", SimulationStatus::PercentRange},
        {StandbyField::Trials, "9", SimulationStatus::TooFewTrialsFrom10},
        {StandbyField::Trials, "100001", SimulationStatus::TooManyTrialsTo100000},
    };
    for (const Case& c : cases) {
        StandbyInput in;
        EXPECT_EQ(checkStandbyField(c.field, c.text, in), c.status) << c.text;
    }
}

TEST(StandbySimulation, MeansFallInsideTheirBands) {
    struct Case {
        StandbyInput in;
        double exact;  // the closed form written out
    };
    const Case cases[] = {
        // p = 0: unit 1 alone.
        {{100, 200, 2000000000, 0, 100000}, held(100)},
        // p = 1 and a standby that never fails: theta1 + theta2.
        {{100, 200, 2000000000, 1, 100000}, held(100) + held(200) * (1 - 100 / 2e9)},
        // p = 1, theta2s = theta1: unit 2 survives the wait with probability 1/2.
        {{100, 200, 100, 1, 100000}, held(100) + held(200) / 2},
        {{300, 100, 600, 0.8, 100000}, held(300) + 0.8 * held(100) * held(600) / (900)},
    };
    std::uint64_t seed = 3;
    for (const Case& c : cases) {
        EXPECT_NEAR(standbyMttf(c.in), c.exact, 1e-6 * c.exact);
        RandomSource random(seed++);
        const LifeSummary r = simulateStandby(c.in, random);
        EXPECT_NEAR(r.mean, c.exact, 4 * r.standardDeviation / std::sqrt(1e5))
            << c.in.switchProbability;
    }
    EXPECT_EQ(standbyRange({100, 200, 5, 1, 10}), 900);
}

TEST(MttfChart, NoCountsDrawsOnlyTheZeroLine) {
    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    const KOutOfNInput in = kOfN(2, 1, {100, 200}, 10);
    LifeSummary empty;
    empty.histogram = LifeHistogram(kOutOfNRange(in), 13);
    empty.mean = 1e9;  // every life beyond the range
    empty.exponent = decadeExponent(empty.mean);
    drawKOutOfN(s, in, empty, {"ZAVI0501", "title", "2024/01/02"});
    EXPECT_FALSE(hasOrangeBar(s));
    for (const SurfaceOp& op : s.operations()) {
        EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                    std::isfinite(op.y2));
    }
    RandomSource random(1);
    drawKOutOfN(s, in, simulateKOutOfN(in, random), {"ZAVI0501", "title", "2024/01/02"});
    EXPECT_TRUE(hasOrangeBar(s));
}

// ---- repairable ---------------------------------------------------------------------------------

RepairableInput repairable(float mttf1, float mttf2, double minutes1, double minutes2,
                           std::int16_t trials, std::int16_t failures) {
    return {mttf1, mttf2, float(minutes1 / 60), float(minutes2 / 60), trials, failures};
}

TEST(RepairableChecks, RefuseEndlessRuns) {
    struct Case {
        RepairableField field;
        const char* text;
        SimulationStatus status;
    };
    const Case cases[] = {
        {RepairableField::Mttf1, "0", SimulationStatus::ZeroOrBelow},
        {RepairableField::Mttf2, "1e39", SimulationStatus::RateBeyondSingle},  // never fails
        {RepairableField::Mttr1Minutes, "1e-44", SimulationStatus::RateBeyondSingle},  // instant
        {RepairableField::Mttr2Minutes, "30", SimulationStatus::Ok},
        {RepairableField::Trials, "1", SimulationStatus::RepairCountRange},
        {RepairableField::Trials, "500.4", SimulationStatus::Ok},
        {RepairableField::Failures, "501", SimulationStatus::RepairCountRange},
        {RepairableField::Failures, "70000", SimulationStatus::RepairCountRange},
    };
    for (const Case& c : cases) {
        RepairableInput in;
        EXPECT_EQ(checkRepairableField(c.field, c.text, in), c.status) << c.text;
    }
    RepairableInput in;
    ASSERT_EQ(checkRepairableField(RepairableField::Mttr1Minutes, "90", in), SimulationStatus::Ok);
    EXPECT_FLOAT_EQ(in.mttr1, 1.5f);
}

TEST(RepairableTheory, MarkovModelIdentities) {
    const RepairableInput in = repairable(10, 20, 120, 300, 100, 10);
    const RepairableTheory t = repairableTheory(in);
    // Renewal: steady availability = up / (up + down) over a cycle equals 1 - q1 q2.
    EXPECT_NEAR(t.availabilitySteady, t.mtbfSteady / (t.mtbfSteady + t.mdt), 1e-12);
    // MDT = MTTR1 MTTR2 / (MTTR1 + MTTR2), here 2 h and 5 h.
    EXPECT_NEAR(t.mdt, 2.0 * 5.0 / 7.0, 1e-6);
    // Equal units, lambda = 1, mu = 1: m0 = (3 lambda + mu) / (2 lambda^2) = 2 (the parallel
    // pair with one repair each) and after a repair from both down, m1 = (1 + m0)/2 = 1.5.
    const RepairableTheory e = repairableTheory(repairable(1, 1, 60, 60, 10, 2));
    EXPECT_NEAR(e.mttff, 2.0, 1e-12);
    EXPECT_NEAR(e.mtbfSteady, 1.5, 1e-12);
    EXPECT_NEAR(e.mtbf, (2.0 + 1.5) / 2, 1e-12);
}

// Up periods and down periods are about exponential, so their standard deviation is about their
// mean: bands of 5 standard errors; MTTFF and MTTSF use the sample spread of F1.
TEST(RepairableSimulation, EstimatesFallInsideTheirBands) {
    const RepairableInput cases[] = {
        repairable(10, 20, 120, 300, 400, 50),
        repairable(5, 5, 600, 60, 300, 2),
    };
    std::uint64_t seed = 21;
    for (const RepairableInput& in : cases) {
        RandomSource random(seed++);
        const RepairableResult r = simulateRepairable(in, random);
        const RepairableTheory t = repairableTheory(in);
        ASSERT_FALSE(r.cancelled);
        const double periods = double(in.trials) * in.failures;
        EXPECT_NEAR(r.mtbf, t.mtbf, 5 * 2 * t.mtbf / std::sqrt(periods));
        EXPECT_NEAR(r.mdt, t.mdt, 5 * t.mdt / std::sqrt(double(in.trials) * (in.failures - 1)));
        EXPECT_NEAR(
            r.availability, t.availability,
            5 * 2 * (1 - t.availability) / std::sqrt(double(in.trials) * (in.failures - 1)));
        double sum = 0, squares = 0;
        const double scale = std::pow(10.0, r.exponent);
        for (double f : r.firstFailures) {
            sum += f * scale;
            squares += f * scale * f * scale;
        }
        const double n = double(r.firstFailures.size());
        const double sd = std::sqrt((squares - sum * sum / n) / (n - 1));
        EXPECT_NEAR(r.mttff, sum / n, 1e-9 * r.mttff);
        EXPECT_NEAR(r.mttff, t.mttff, 5 * sd / std::sqrt(n));
        EXPECT_NEAR(r.mttsf, t.mttsf, 5 * 1.5 * sd * std::sqrt(2.0) / std::sqrt(n));
        // F1 sorted and scaled below 10 units of 10^e... the decade of the largest.
        EXPECT_TRUE(std::is_sorted(r.firstFailures.begin(), r.firstFailures.end()));
        EXPECT_GE(r.firstFailures.back(), 0.99);
        EXPECT_LT(r.firstFailures.back(), 10.01);
        EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), 0), in.trials);
    }
}

class StopAt : public RunMonitor {
  public:
    explicit StopAt(int within) : within_(within) {}
    bool proceed(std::int64_t, std::int64_t) override { return true; }
    bool proceedWithin(std::int64_t done, std::int64_t, std::int64_t) override {
        lastTrial = done;
        return --within_ > 0;
    }
    std::int64_t lastTrial = -1;

  private:
    int within_;
};

TEST(RepairableSimulation, StopInsideTheFirstTrialGivesNoResult) {
    RandomSource random(1);
    StopAt monitor(3);
    const RepairableResult r =
        simulateRepairable(repairable(10, 10, 60, 60, 500, 500), random, &monitor);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(monitor.lastTrial, 0);
    EXPECT_TRUE(r.firstFailures.empty());
}

TEST(RepairableChart, BothScreensDrawTheirCurves) {
    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    const RepairableInput in = repairable(10, 20, 120, 300, 20, 5);
    RandomSource random(9);
    const RepairableResult r = simulateRepairable(in, random);
    const ChartHeading heading{"ZAVI0503", "修理系２並列冗長システムの信頼性", "2024/01/02", 15,
                               60};
    drawRepairableAvailability(s, in, r, heading);
    EXPECT_TRUE(hasOrangeBar(s));
    drawRepairableReliability(s, in, r, heading);
    // The curve: T segments, the last ending at (600, 300 - floor(204 / 21 + 0.5)).
    int segments = 0;
    SurfaceOp last;
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::Line && op.color == Rgb{255, 128, 0}) {
            ++segments;
            last = op;
        }
    }
    EXPECT_EQ(segments, 20);
    EXPECT_EQ(last.x2, 600);
    EXPECT_EQ(last.y2, 300 - std::floor(204.0 / 21 + 0.5));
}

}  // namespace
}  // namespace zavi
