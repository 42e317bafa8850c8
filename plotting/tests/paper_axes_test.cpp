/*
 * Tests the time axes, the probability scale and the Weibull y-axis ranges of the probability
 * paper, first as numbers and then as drawing. LogTimeAxis::make builds an axis from a time range
 * and the plot area, and tests read its scale, positions and labels. The drawing functions draw
 * onto a RecordedSurface with fixed-pitch metrics, and the tests check the recorded line and text
 * operations for coordinates, styles and colours. The expected numbers come from a plot area that
 * spans x 75 to 575 and y 30 to 350, as the assertions show.
 */
#include "plotting/core/paper_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/core/palette.h"
#include "plotting/core/paper_drawing.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;

// Gathers the labels of all positions in axis order, skipping the empty label of each position
// that is not written, so a test can compare only the printed texts.
std::vector<std::string> labelsOf(const LogTimeAxis& axis) {
    std::vector<std::string> out;
    for (const auto& p : axis.positions()) {
        const std::string label = axis.label(p);
        if (!label.empty()) {
            out.push_back(label);
        }
    }
    return out;
}

TEST(LogTimeAxis, WorkedExampleFromPoint1To500) {
    const auto axis = LogTimeAxis::make(0.1F, 500.0F, kPaperArea);
    ASSERT_TRUE(axis.has_value());
    EXPECT_NEAR(axis->x0(), 0.1, 1e-12);
    EXPECT_NEAR(axis->maximum(), 500.0, 1e-9);
    EXPECT_NEAR(axis->pixelsPerDecade(), 135.1728, 1e-4);  // worked value: P = 500 / log10 5000
    // This is the same count as the ticks drawn in DrawLogTimeAxis below.
    EXPECT_EQ(axis->span(), 34);
    EXPECT_EQ(labelsOf(*axis), (std::vector<std::string>{"0.1", "1", "10", "100", "500"}));
    const auto positions = axis->positions();
    EXPECT_DOUBLE_EQ(positions.front().x, 75.0);
    EXPECT_NEAR(positions.back().x, 575.0, 1e-9);
    // A decade boundary (mantissa 0) and the mantissa-1 position after it share their place.
    EXPECT_EQ(positions[9].mantissa, 0);
    EXPECT_NEAR(positions[9].x, positions[10].x, 1e-9);
    // xOf(1.0) is one decade above 0.1: 75 + 135.1728 ≈ 210.17.
    EXPECT_NEAR(positions[9].x, axis->xOf(1.0), 1e-9);
}

TEST(LogTimeAxis, LabelRules) {
    struct Row {
        float xMin;
        float xMax;
        std::vector<std::string> labels;
    };
    const Row rows[] = {
        // More than two decades: only 1s, and the first and last positions.
        {0.1F, 500.0F, {"0.1", "1", "10", "100", "500"}},
        // Up to two decades: 6 to 9 are left out.
        {1.0F, 50.0F, {"1", "2", "3", "4", "5", "10", "20", "30", "40", "50"}},
        {200.0F, 3000.0F, {"200", "300", "400", "500", "1000", "2000", "3000"}},
        // Just below a power of ten the minimum rounds to it; counting zeros from the decade
        // exponent gives "1" where log10(xMin) would ask for -1 zeros.
        {0.0999999F, 50.0F, {"0.1", "1", "10", "50"}},
        {0.99999F, 20.0F, {"1", "2", "3", "4", "5", "10", "20"}},
        // Decades far from 1 are written with an exponent.
        {1e-5F,
         5e-4F,
         {"1E-5", "2E-5", "3E-5", "4E-5", "5E-5", "1E-4", "2E-4", "3E-4", "4E-4", "5E-4"}},
        {2e4F,
         9e5F,
         {"2E+4", "3E+4", "4E+4", "5E+4", "1E+5", "2E+5", "3E+5", "4E+5", "5E+5", "9E+5"}},
    };
    // Each row builds its own axis; the values streamed after a failed check name the row that
    // broke.
    for (const Row& row : rows) {
        const auto axis = LogTimeAxis::make(row.xMin, row.xMax, kPaperArea);
        ASSERT_TRUE(axis.has_value()) << row.xMin;
        EXPECT_EQ(labelsOf(*axis), row.labels) << row.xMin << " .. " << row.xMax;
    }
}

TEST(LogTimeAxis, RangesWithoutAnAxisAndVeryNarrowOnes) {
    // A minimum of zero or below has no logarithm, equal ends give no width, and an infinite
    // maximum gives no finite scale, so make returns no axis.
    EXPECT_FALSE(LogTimeAxis::make(0.0F, 500.0F, kPaperArea).has_value());
    EXPECT_FALSE(LogTimeAxis::make(-1.0F, 500.0F, kPaperArea).has_value());
    EXPECT_FALSE(LogTimeAxis::make(10.0F, 10.0F, kPaperArea).has_value());
    EXPECT_FALSE(LogTimeAxis::make(10.0F, INFINITY, kPaperArea).has_value());
    // Both ends round to one mantissa: the axis still has one step and a finite scale.
    const auto narrow = LogTimeAxis::make(1.0F, 1.0001F, kPaperArea);
    ASSERT_TRUE(narrow.has_value());
    EXPECT_EQ(narrow->span(), 1);
    EXPECT_TRUE(std::isfinite(narrow->pixelsPerDecade()));
    // The single step reaches the next mantissa, so 2 lands on the right edge at 575 instead of on
    // 1.0001.
    EXPECT_NEAR(narrow->xOf(2.0), 575.0, 1e-9);
}

TEST(DrawLogTimeAxis, DecadeLinesSolidOthersDottedGreyNoTickAtTheRightEdge) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    setChartScale(surface);
    DrawInterpreter draw;
    const auto axis = LogTimeAxis::make(0.1F, 500.0F, kPaperArea);
    // The last argument asks for the grid lines as well as the ticks.
    drawLogTimeAxis(surface, draw, *axis, true);

    int ticks = 0;
    int solid = 0;
    int dotted = 0;
    for (const SurfaceOp& op : testing::opsOfKind(surface, Kind::Line)) {
        // Every line is vertical and starts on the bottom edge; a tick ends 4 units up at 346, and
        // a grid line ends on the top edge at 30.
        ASSERT_EQ(op.x1, op.x2);
        ASSERT_EQ(op.y1, 350.0);
        if (op.y2 == 346.0) {
            ++ticks;
            EXPECT_LT(op.x1, 574.9);  // the last position gets no tick
            EXPECT_EQ(op.drawStyle, DrawStyle::Solid);
        } else {
            ASSERT_EQ(op.y2, 30.0);
            EXPECT_GT(op.x1, 75.0);  // no grid line on the frame
            if (op.drawStyle == DrawStyle::Solid) {
                ++solid;
                EXPECT_EQ(op.color, kBlack);
            } else {
                ++dotted;
                EXPECT_EQ(op.color, PaletteColor(8));
            }
        }
    }
    EXPECT_EQ(ticks, 34);  // v = kmin .. kmin + S - 1
    EXPECT_EQ(solid, 3);   // at 1, 10 and 100 (then the dotted mantissa-1 line over each)
    EXPECT_EQ(dotted, 30);
    // Each label is placed with its x1 12 units left of its position, so "10" sits at xOf(10) −
    // 12, 8 units below the bottom edge.
    const auto labels = testing::textsEqual(surface, "10");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].x1, axis->xOf(10.0) - 12, 1e-6);
    EXPECT_EQ(labels[0].y1, 358.0);
    EXPECT_EQ(labels[0].color, kBlue);
}

TEST(DrawLinearTimeAxis, SixTicksAndTheirValues) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    setChartScale(surface);
    DrawInterpreter draw;
    drawLinearTimeAxis(surface, draw, LinearTimeAxis{0.0F, 0.3F, kPaperArea});
    const auto ticks = testing::opsOfKind(surface, Kind::Line);
    ASSERT_EQ(ticks.size(), 6u);
    EXPECT_EQ(ticks[5].x1, 575.0);
    const char* values[] = {"0", ".06", ".12", ".18", ".24", ".3"};
    for (int j = 0; j < 6; ++j) {
        const auto text = testing::textsEqual(surface, values[j]);
        ASSERT_EQ(text.size(), 1u) << values[j];
        EXPECT_EQ(text[0].x1, 75.0 + 100 * j - 12);
    }
}

// On a 350-unit-wide area, the grid argument adds a black full-height line at each of the six
// ticks, 70 units apart.
TEST(DrawLinearTimeAxis, OnAPaperEachTickStandsOnAGridLine) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    setChartScale(surface);
    DrawInterpreter draw;
    const PlotArea narrow{75, 30, 350, 320};
    drawLinearTimeAxis(surface, draw, LinearTimeAxis{0.0F, 100.0F, narrow}, true);
    // Only the black lines that run from bottom to top count here; the ticks are shorter and are
    // skipped.
    const auto grid = testing::opsOfKind(surface, Kind::Line, kBlack);
    std::vector<double> xs;
    for (const auto& op : grid) {
        if (op.y1 == 350.0 && op.y2 == 30.0) {
            EXPECT_EQ(op.x1, op.x2);
            xs.push_back(op.x1);
        }
    }
    // Full-height lines at 0, 1/5, ..., 5/5 of the 350-unit width.
    EXPECT_EQ(xs, (std::vector<double>{75, 145, 215, 285, 355, 425}));
    EXPECT_EQ(testing::textsEqual(surface, "100").size(), 1u);
}

TEST(ProbabilityScale, Range4WorkedValues) {
    // Range 4 runs from F = 0.001 at the bottom edge to 0.999 at the top edge, as the last two
    // assertions check.
    const YAxisRange range = weibullYAxisRange(4);
    const auto scale = ProbabilityScale::make(range.fMax, range.fMin, weibullOrdinate, kPaperArea);
    EXPECT_NEAR(scale.q, 36.1995, 1e-4);                      // Q = 320 / (y(.999) - y(.001))
    EXPECT_NEAR(scale.yOf(0.5), 113.23, 5e-3);                // the grid line of 50 %
    // F = 1 − 1/e has Weibull ordinate ln ln(1/(1 − F)) = 0, which lands 113.23 − 99.96 ≈ 13.3
    // units above the 50 % line.
    EXPECT_NEAR(scale.yOf(1 - std::exp(-1.0)), 99.96, 5e-3);  // the ordinate 0
    EXPECT_NEAR(scale.yOf(0.999F), 30.0, 1e-9);
    EXPECT_NEAR(scale.yOf(0.001F), 350.0, 1e-9);
}

TEST(WeibullYAxisRange, GridLinesAndLabelsOfEachRange) {
    struct Row {
        int range;
        std::size_t lines;
        std::size_t labels;
        const char* top;
        const char* bottom;
    };
    // Each row gives a range number, its count of grid lines and labels, and the top and bottom
    // label texts.
    for (const Row row : {Row{1, 30, 12, "0.5", "0.0001"}, Row{2, 30, 12, "5", "0.001"},
                          Row{3, 30, 12, "50", "0.01"}, Row{4, 28, 12, "99.9", "0.1"},
                          Row{5, 55, 10, "99.9", "0.0001"}}) {
        const YAxisRange r = weibullYAxisRange(row.range);
        EXPECT_EQ(r.gridLines.size(), row.lines) << row.range;
        ASSERT_EQ(r.labels.size(), row.labels);
        EXPECT_EQ(r.labels.front(), row.top);
        EXPECT_EQ(r.labels.back(), row.bottom);
        for (double F : r.gridLines) {
            // Strictly inside: the frame lies at Fmin and Fmax.
            EXPECT_GT(F, double(r.fMin) * (1 + 1e-6)) << row.range;
            EXPECT_LT(F, double(r.fMax) * (1 - 1e-6)) << row.range;
        }
        // Grid lines come in ascending F.
        EXPECT_TRUE(std::is_sorted(r.gridLines.begin(), r.gridLines.end()));
    }
    EXPECT_EQ(DEF_Init()[10][4], "");
    EXPECT_EQ(DEF_Init()[6][1], "0.05");
}

TEST(DrawYAxis, GridLineAndLabelPositions) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    setChartScale(surface);
    DrawInterpreter draw;
    // 113.23 is the 50 % line of range 4 from the ProbabilityScale test.
    drawHorizontalGridLine(surface, draw, kPaperArea, 113.23);
    const auto lines = testing::opsOfKind(surface, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, PaletteColor(8));  // grey across the plot area
    EXPECT_EQ(lines[0].x1, 75.0);
    EXPECT_EQ(lines[0].x2, 575.0);
    EXPECT_EQ(lines[1].color, kBlack);  // the tick at the left edge
    EXPECT_EQ(lines[1].x2, 79.0);

    // Labels end at x 68: "50" starts at 52 = 68 − 2×8 and "99.9" at 36 = 68 − 4×8, and each one
    // is raised 4 units above its line.
    drawYAxisLabel(surface, "50", 113.23);
    drawYAxisLabel(surface, "99.9", 30.0);
    drawYAxisLabel(surface, "0.5", 2.0);  // would start above the surface
    const auto texts = testing::opsOfKind(surface, Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].x1, 52.0);
    EXPECT_NEAR(texts[0].y1, 109.23, 1e-9);
    EXPECT_EQ(texts[1].x1, 36.0);
    EXPECT_EQ(texts[1].y1, 26.0);
    // At y = 2 the label would start at −2, so it is held at the top of the surface.
    EXPECT_EQ(texts[2].y1, 0.0);
    EXPECT_EQ(texts[2].color, kBlue);
}

}  // namespace
}  // namespace zavi
