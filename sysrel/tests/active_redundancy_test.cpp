/*
 * Checks the k-out-of-n model in three ways. It compares kOutOfNReliability with closed forms,
 * checks the lower axis end that systemReliabilityAxisLow picks from the series value Rl^n, and
 * checks the legend texts. It also reads back a drawn chart. The chart tests call beginSysrelChart
 * and drawRedundancyChart on a RecordedSurface. They then pick each curve out of the recorded
 * operations by the legend text printed just before it, and find axis labels by the grid row and
 * column of their joined text runs.
 */
#include "sysrel/core/active_redundancy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/palette.h"
#include "sysrel/core/chart_setup.h"
#include "sysrel/tests/chart_reading.h"

namespace zavi {
namespace {

using sysrel_testing::endX;
using sysrel_testing::endY;
using sysrel_testing::runsOf;

TEST(KOutOfN, AgreesWithTheParallelAndSeriesFormulasAndTheBinomialSum) {
    // Independent forms: k = 1 is 1 − (1 − Ru)^n, k = n is Ru^n; for n = 3 at Ru = 0.5 the
    // three values are 7/8, 4/8 and 1/8.
    for (int n = kMinimumUnits; n <= kMaximumUnits; ++n) {
        // The range includes both ends, Ru = 0 and Ru = 1. There the binomial sum must still match
        // the closed forms exactly, because nothing is left to round.
        for (double ru : {0.0, 0.3, 0.5, 0.93, 1.0}) {
            EXPECT_NEAR(kOutOfNReliability(1, n, ru), 1 - std::pow(1 - ru, n), 1e-12);
            EXPECT_NEAR(kOutOfNReliability(n, n, ru), std::pow(ru, n), 1e-12);
        }
    }
    // Worked: 3·0.5²·0.5 + 0.5³ = 0.375 + 0.125 = 0.5.
    EXPECT_NEAR(kOutOfNReliability(2, 3, 0.5), 0.5, 1e-15);
    // 2-out-of-4 at Ru = 0.9: 6·0.81·0.01 + 4·0.729·0.1 + 0.6561 = 0.9963.
    EXPECT_NEAR(kOutOfNReliability(2, 4, 0.9), 0.9963, 1e-12);
}

// Rl is a float, like the value the range dialog passes, so 0.99f and 0.999f are powered from
// their float values. The result is compared with EXPECT_EQ, so the chosen low end must be exactly
// 0, 0.5 or 0.9.
TEST(KOutOfN, AxisLowFollowsTheSeriesSystemAtTheLeftEnd) {
    struct Case {
        int n;
        float rl;
        double rlow;
    };
    // Rl^n: 0 → 0; 0.81 → v 0.8 → 0.5; 0.99^7 ≈ 0.932 → v 0.9 → 0.9 (compared in double);
    // 0.9^7 ≈ 0.478 → 0; 0.7^2 = 0.49 → 0; 0.999^2 ≈ 0.998 → 0.9.
    const Case cases[] = {{3, 0.0f, 0.0}, {2, 0.9f, 0.5}, {7, 0.99f, 0.9},
                          {7, 0.9f, 0.0}, {2, 0.7f, 0.0}, {2, 0.999f, 0.9}};
    for (const Case& c : cases) {
        // The n and Rl of a failing case are streamed so the message names it.
        EXPECT_EQ(systemReliabilityAxisLow(c.n, c.rl), c.rlow) << c.n << " " << c.rl;
    }
}

TEST(KOutOfN, LegendsNameParallelSeriesAndKOfN) {
    EXPECT_EQ(redundancyLegend(1, 3), "3並列の場合");
    EXPECT_EQ(redundancyLegend(3, 3), "3直列の場合");
    EXPECT_EQ(redundancyLegend(2, 3), "(2/3)の場合");
    EXPECT_EQ(redundancyLegend(5, 7), "(5/7)の場合");
}

// draw keeps n in n_ so that curve can rebuild the legend text "(k/n)の場合", "n並列の場合" or "n直列の場合"
// for any k.
class RedundancyChartTest : public ::testing::Test {
  protected:
    void draw(int n, float rl) {
        n_ = n;
        beginSysrelChart(surface, kRedundancyChartHeight);
        drawRedundancyChart(surface, n, rl);
    }
    // The lines and points of curve k: drawn after its legend text, before the next legend.
    std::vector<SurfaceOp> curve(int k) {
        // Legends are printed one character per Text operation. Consecutive characters on the
        // legend row are joined here, and text on any other row resets the joined string.
        const std::string legend = redundancyLegend(k, n_);
        std::vector<SurfaceOp> marks;
        bool inCurve = false;
        std::string text;
        for (const SurfaceOp& op : surface.operations()) {
            if (op.kind == SurfaceOp::Kind::Text) {
                // The legend of curve k sits on y = 16·(6 + k): 112 for k = 1, 144 for k = 3.
                text = op.y1 == 16 * (6 + k) ? text + op.text : "";
                inCurve = text == legend;
            } else if (inCurve && op.kind == SurfaceOp::Kind::Line && op.x1 == 430) {
                inCurve = false;
            } else if (inCurve) {
                marks.push_back(op);
            }
        }
        return marks;
    }
    // Columns such as 12 + 7.5·i are fractional, so row and column are compared with a tolerance
    // rather than exactly.
    std::vector<std::string> labelsAt(double row, double col) {
        std::vector<std::string> texts;
        for (const auto& run : sysrel_testing::textRuns(surface)) {
            if (std::abs(run.row - row) < 1e-9 && std::abs(run.col - col) < 1e-9) {
                texts.push_back(run.text);
            }
        }
        return texts;
    }

    FixedPitchMetrics metrics;
    // Fixed-pitch metrics on a 640 by 400 surface make each character's cell position predictable
    // for textRuns.
    RecordedSurface surface{640, 400, metrics};
    int n_ = 0;
};

TEST_F(RedundancyChartTest, ThreeUnitsOnTheWholeRangePassTheWorkedPoints) {
    draw(3, 0.0f);
    // At Ru = 0.5 (x = 250), Rs = 7/8, 1/2, 1/8 give y = 340 − 300 Rs = 77.5, 190, 302.5.
    const double expected[] = {77.5, 190, 302.5};
    for (int k = 1; k <= 3; ++k) {
        bool found = false;
        for (const SurfaceOp& op : curve(k)) {
            // x = 100 + 300·Ru puts Ru = 0.5 at x = 250. The end of each mark is compared with a
            // tolerance because the x values accumulate by steps.
            if (std::abs(endX(op) - 250) < 1e-3) {
                EXPECT_NEAR(endY(op), expected[k - 1], 1e-3) << k;
                found = true;
            }
        }
        EXPECT_TRUE(found) << k;
    }
    const char* labels[] = {"0.000", "0.200", "0.400", "0.600", "0.800", "1.000"};
    for (int i = 0; i <= 5; ++i) {
        // Rs labels run up the left side, from row 22 for i = 0 to row 3 for i = 5. Ru labels run
        // along row 23, from column 12 to 49.5.
        EXPECT_EQ(labelsAt(22 - 3.8 * i, 9), std::vector<std::string>{labels[i]}) << i;
        EXPECT_EQ(labelsAt(23, 12 + 7.5 * i), std::vector<std::string>{labels[i]}) << i;
    }
    EXPECT_EQ(runsOf(surface, "ユニットの総数 :  3 ").size(), 1u);
    EXPECT_EQ(runsOf(surface, "（Ｋ／ｎ）系システムの信頼度の比較図").size(), 1u);
}

TEST_F(RedundancyChartTest, CurvesStopBeforeTheTopEdgeAndStartWithAPoint) {
    draw(3, 0.0f);
    for (int k = 1; k <= 3; ++k) {
        const auto marks = curve(k);
        ASSERT_FALSE(marks.empty());
        EXPECT_EQ(marks.front().kind, SurfaceOp::Kind::Point);
        EXPECT_DOUBLE_EQ(marks.front().x1, 100);
        for (const SurfaceOp& op : marks) {
            // Each end is rounded to the nearest pixel. None may land on the top edge, y = 40,
            // where Rs = 1.
            EXPECT_GT(std::floor(endY(op) + 0.5), 40) << k;
        }
    }
    // The series curve reaches Rs = 1 only at Ru = 1: the point and 149 segments.
    EXPECT_EQ(curve(3).size(), 150u);
    // Even k are dotted, odd k solid.
    EXPECT_EQ(curve(2).back().drawStyle, DrawStyle::Dot);
    EXPECT_EQ(curve(3).back().drawStyle, DrawStyle::Solid);
}

// For n = 2 the range starts at 0.9. Rs labels step by 0.1 from 0.5, and Ru labels step by 0.02.
// Both curves are named as parallel and series, so no "(1/" legend appears.
TEST_F(RedundancyChartTest, TwoUnitsOnTheUpperRangeHaveTheirLabelsAndTwoLegends) {
    draw(2, 0.9f);
    const char* rs[] = {"0.500", "0.600", "0.700", "0.800", "0.900", "1.000"};
    const char* ru[] = {"0.900", "0.920", "0.940", "0.960", "0.980", "1.000"};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(labelsAt(22 - 3.8 * i, 9), std::vector<std::string>{rs[i]}) << i;
        EXPECT_EQ(labelsAt(23, 12 + 7.5 * i), std::vector<std::string>{ru[i]}) << i;
    }
    EXPECT_EQ(runsOf(surface, "2並列の場合").size(), 1u);
    EXPECT_EQ(runsOf(surface, "2直列の場合").size(), 1u);
    for (const auto& run : sysrel_testing::textRuns(surface)) {
        EXPECT_EQ(run.text.find("(1/"), std::string::npos);
    }
    // Every curve lies inside the frame.
    for (int k = 1; k <= 2; ++k) {
        for (const SurfaceOp& op : curve(k)) {
            EXPECT_LE(endY(op), 340 + 1e-9);
            EXPECT_GE(endX(op), 100 - 1e-9);
            EXPECT_LE(endX(op), 400 + 1e-9);
        }
    }
}

// Only the parallel curve is empty here: its first value already rounds onto the top edge, while
// the series curve still has room below it.
TEST_F(RedundancyChartTest, ParallelPairOnTheTopRangeStartsAtTheTopAndDrawsNothing) {
    // Ru = 0.999: Rs = 1 − 10⁻⁶ maps to y ≈ 40.003, already the top edge.
    draw(2, 0.999f);
    EXPECT_TRUE(curve(1).empty());
    EXPECT_FALSE(curve(2).empty());
}

}  // namespace
}  // namespace zavi
