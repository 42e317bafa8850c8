/*
 * Tests the spare-parts sizing: the checks of each field and of the seed, the simulation of
 * failure counts per trial with a congruential generator, and the result chart. Simulation results
 * are compared with counts and generator states fixed beforehand. How many random numbers a run
 * took is checked by stepping a second generator with the same seed the same number of times. The
 * chart tests draw on a recorded surface and search its operations for texts, yellow bars and a
 * red marker line.
 */
#include "simulation/core/spare_parts.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/core/recorded_surface.h"

namespace zavi {
namespace {

// Fields in order: operating hours, part count, FIT, stockout rate and trials.
SpareInput input(double hours, std::int32_t parts, double fit, double stockout,
                 std::int16_t trials) {
    return {hours, parts, fit, stockout, trials};
}

TEST(SpareChecks, RefuseWhatTheWindowRefuses) {
    struct Case {
        SpareField field;
        const char* text;
        SimulationStatus status;
    };
    // The stockout percent must lie strictly between 0 and 100. Trials must fit in 16 bits, so
    // 40000 is refused rather than kept.
    const Case cases[] = {
        {SpareField::OperatingHours, "0", SimulationStatus::NotPositive},
        {SpareField::OperatingHours, "1000", SimulationStatus::Ok},
        {SpareField::PartCount, "0.4", SimulationStatus::NotPositive},  // rounds to 0
        {SpareField::PartCount, "2147483647", SimulationStatus::Ok},
        {SpareField::PartCount, "2147483648", SimulationStatus::Above32Bit},
        {SpareField::Fit, "-3", SimulationStatus::NotPositive},
        {SpareField::Stockout, "0", SimulationStatus::StockoutRange},
        {SpareField::Stockout, "100", SimulationStatus::StockoutRange},
        {SpareField::Stockout, "99.9", SimulationStatus::Ok},
        {SpareField::Trials, "32767", SimulationStatus::Ok},
        {SpareField::Trials, "40000", SimulationStatus::Above16Bit},  // would wrap in 16 bits
        {SpareField::Trials, "-1", SimulationStatus::NotPositive},
    };
    for (const Case& c : cases) {
        SpareInput in;
        EXPECT_EQ(checkSpareField(c.field, c.text, in), c.status) << c.text;
    }
    SpareInput in;
    ASSERT_EQ(checkSpareField(SpareField::Stockout, "5", in), SimulationStatus::Ok);
    // The stockout is typed in percent and held as a fraction, so 5 becomes 0.05.
    EXPECT_DOUBLE_EQ(in.stockout, 0.05);
    // The seed is rounded to the nearest whole number, so 12345.5 gives 12346. Zero is refused,
    // and 3E9 is refused as above 32 bits.
    EXPECT_EQ(checkSpareSeed("12345.5").seed, 12346);
    EXPECT_EQ(checkSpareSeed("0").status, SimulationStatus::NotPositive);
    EXPECT_EQ(checkSpareSeed("3E9").status, SimulationStatus::Above32Bit);
}

// lambda E = 10^6 FIT * 10^-9 * 1000 h * 1 = 1: Poisson counts with mean 1, and s = 5 % gives
// 3 spares (P(X <= 2) = 0.920, P(X <= 3) = 0.981). Counts and final state from a Python
// evaluation of the same double recurrence (model A, seed 12345).
TEST(SpareSimulation, PoissonMeanOneNeedsThreeSpares) {
    CongruentialGenerator generator(kModelA, 12345);
    const SpareResult r = simulateSpareParts(input(1000, 1, 1e6, 0.05, 1000), generator);
    ASSERT_FALSE(r.overflow);
    const std::vector<std::int64_t> head(r.counts.begin(), r.counts.begin() + 8);
    // The counts add up to the 1000 trials: 348+378+195+64+13+1+1. The cumulative share reaches
    // 0.921 at 2 failures and 0.985 at 3, so the 95 % target needs 3 spares, and the last nonzero
    // count gives 6 as the maximum.
    EXPECT_EQ(head, (std::vector<std::int64_t>{348, 378, 195, 64, 13, 1, 1, 0}));
    EXPECT_EQ(r.maxFailures, 6);
    EXPECT_EQ(r.spares, 3);
    EXPECT_EQ(generator.state(), 2721312704.0);
    // A probability is a count over the trials done, 348/1000. Index 501 lies past the counts 0 to
    // 500 and reads 0.
    EXPECT_DOUBLE_EQ(r.probability(0), 0.348);
    EXPECT_EQ(r.probability(501), 0);

    CongruentialGenerator large(kModelA, 12345);
    // 32767 trials, the most the 16-bit field allows, still need 3 spares.
    EXPECT_EQ(simulateSpareParts(input(1000, 1, 1e6, 0.05, 32767), large).spares, 3);
}

// A trial without failures takes exactly one number; no failure at all gives 0 spares.
TEST(SpareSimulation, NoFailures) {
    CongruentialGenerator generator(kModelA, 7);
    CongruentialGenerator reference(kModelA, 7);
    // The expected number of failures is 1000 FIT × 10^-9 × 100 h = 10^-4, so with this seed no
    // trial sees a failure.
    const SpareResult r = simulateSpareParts(input(100, 1, 1000, 0.05, 100), generator);
    EXPECT_EQ(r.maxFailures, 0);
    EXPECT_EQ(r.spares, 0);
    for (int i = 0; i < 100; ++i) {
        // Stepping the reference 100 times matches one number for each of the 100 trials.
        reference.next();
    }
    EXPECT_EQ(generator.state(), reference.state());
    EXPECT_EQ(generator.state(), 4194543488.0);  // Python, as above
}

// More than 500 failures in a trial sets the overflow; the trial used 501 numbers.
TEST(SpareSimulation, OverflowingTrial) {
    CongruentialGenerator generator(kModelA, 99);
    // 10^6 FIT × 10^-9 × 10^9 h × 1000 parts gives 10^12 expected failures, so the single trial
    // passes 500 at once.
    const SpareResult r = simulateSpareParts(input(1e9, 1000, 1e6, 0.05, 1), generator);
    EXPECT_TRUE(r.overflow);
    CongruentialGenerator reference(kModelA, 99);
    for (int i = 0; i < 501; ++i) {
        reference.next();
    }
    EXPECT_EQ(generator.state(), reference.state());
}

// A tiny stockout rate still ends at the largest count: every trial counted makes the fraction
// exactly 1 (a running single-precision sum could stay below 1 - s and report an overflow).
TEST(SpareSimulation, TinyStockoutRateEndsAtTheLargestCount) {
    CongruentialGenerator generator(kModelA, 12345);
    // With s = 10^-9 the spare count climbs to the largest observed count, and all 32767 trials
    // are in the counts.
    const SpareResult r = simulateSpareParts(input(1000, 1, 1e6, 1e-9, 32767), generator);
    EXPECT_FALSE(r.overflow);
    EXPECT_EQ(r.spares, r.maxFailures);
    EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), std::int64_t{0}), 32767);
}

// Joins every text operation in drawing order, so that printed phrases can be searched for.
std::string printedText(const RecordedSurface& s) {
    std::string printed;
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::Text) {
            printed += op.text;
        }
    }
    return printed;
}

TEST(SpareChart, ResultTextsBarsAndMarker) {
    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    CongruentialGenerator generator(kModelA, 12345);
    const SpareResult r = simulateSpareParts(input(1000, 1, 1e6, 0.05, 1000), generator);
    drawSpareParts(s, r);
    const std::string printed = printedText(s);
    EXPECT_NE(printed.find("機器の動作時間 : 1000 (時間)"), std::string::npos);
    EXPECT_NE(printed.find("部品の故障率 : 1000000.00 (FIT)"), std::string::npos);
    EXPECT_NE(printed.find("予備品の品切れ率 : 5.0 (%)"), std::string::npos);
    EXPECT_NE(printed.find("予備品の個数 : 3"), std::string::npos);
    EXPECT_NE(printed.find("予備品数"), std::string::npos);

    // K = floor(1.5 * 6) = 9 classes; bar 1 holds 378 of 1000: floor(208 * 0.378 + 0.5) = 79.
    std::vector<SurfaceOp> bars;
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::FilledBox && op.color == Rgb{255, 255, 0}) {
            bars.push_back(op);
        }
    }
    // One yellow bar is drawn per class, 9 here.
    ASSERT_EQ(bars.size(), 9u);
    // Bar k spans from 400 + floor(0.5 + 200k/9) to 400 + floor(0.5 + 200(k+1)/9) and rises from
    // the base line y = 300.
    EXPECT_EQ(bars[1].x1, 400 + 22);  // floor(0.5 + 200/9)
    EXPECT_EQ(bars[1].x2, 400 + 44);
    EXPECT_EQ(bars[1].y2, 300 - 79);
    // The marker at S + 1 = 4: x = 400 + floor(0.5 + 800/9) = 489, red.
    bool marker = false;
    for (const SurfaceOp& op : s.operations()) {
        // The marker is a vertical red line from y = 300 up to y = 100.
        marker = marker || (op.kind == SurfaceOp::Kind::Line && op.color == Rgb{255, 0, 0} &&
                            op.x1 == 489 && op.y1 == 300 && op.y2 == 100);
    }
    EXPECT_TRUE(marker);
}

// The chart reads p_k up to floor(1.5 k_max) - 1, beyond the 501 counts once k_max >= 335.
TEST(SpareChart, LargeCountsReadNoFurtherThanTheCounts) {
    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    // All 10 trials are put at 400 failures, so K = floor(1.5 × 400) = 600 classes, although the
    // counts stop at index 500.
    SpareResult r;
    r.input = input(1, 1, 1, 0.05, 10);
    r.counts.assign(501, 0);
    r.counts[400] = 10;
    r.trialsDone = 10;
    r.maxFailures = 400;
    r.spares = 400;
    drawSpareParts(s, r);
    int bars = 0;
    for (const SurfaceOp& op : s.operations()) {
        bars += op.kind == SurfaceOp::Kind::FilledBox && op.color == Rgb{255, 255, 0};
    }
    // 600 bars are drawn even for classes past the end of the counts.
    EXPECT_EQ(bars, 600);
}

TEST(SpareChart, OverflowAndNoFailureDrawNoChart) {
    FixedPitchMetrics metrics;
    RecordedSurface s(800, 600, metrics);
    SpareResult r;
    r.input = input(1, 1, 1, 0.05, 10);
    r.counts.assign(501, 0);
    r.overflow = true;
    drawSpareParts(s, r);
    // An overflow prints the over-500 message and leaves out the 故障数 label.
    EXPECT_NE(printedText(s).find("予備品の個数が５００を越えました!! "), std::string::npos);
    EXPECT_EQ(printedText(s).find("故障数"), std::string::npos);
    r.overflow = false;
    r.trialsDone = 10;
    r.counts[0] = 10;
    // When every trial has 0 failures, the chart prints 0 spares and still leaves out the 故障数
    // label.
    drawSpareParts(s, r);
    EXPECT_NE(printedText(s).find("予備品の個数 : 0"), std::string::npos);
    EXPECT_EQ(printedText(s).find("故障数"), std::string::npos);
}

}  // namespace
}  // namespace zavi
