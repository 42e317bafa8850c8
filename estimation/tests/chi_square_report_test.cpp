// What the chi-square test draws: the histogram, the empirical distribution and the fitted
// curves of the chart, the result texts, and the class table with class 0 listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/core/palette.h"
#include "common/core/recorded_surface.h"
#include "estimation/core/chi_square_report.h"

namespace zavi {
namespace {

constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kMagenta{255, 0, 255};

// t = 1 .. 10 (the last one censored when asked), three classes of width 3 from 1: the class
// bounds 1, 4, 7, 10 and the frequencies 3, 3, 3 and 1 (t = 10 lies on b_3 and so in class 3).
struct Fixture {
    explicit Fixture(bool lastCensored) {
        ReliabilityDataSet records(100);
        for (int i = 1; i <= 10; ++i) {
            records.append({float(i), 1, lastCensored && i == 10 ? "o" : "x"});
        }
        data = prepareChiSquareData(records);
        classes = divideClasses(data, ClassRule::Count, 3);
        parameters.m = 2;
        parameters.eta = 6;
        result = chiSquareTest(data, classes, parameters, false, 5);
    }
    ChiSquareOutcome outcome() const { return {data, classes, parameters, result, 5}; }
    ChiSquareData data;
    ClassDivision classes;
    WeibullParameters parameters;
    ChiSquareResult result;
};

std::vector<SurfaceOp> opsOf(const RecordedSurface& s, SurfaceOp::Kind kind, Rgb color) {
    std::vector<SurfaceOp> ops;
    std::copy_if(s.operations().begin(), s.operations().end(), std::back_inserter(ops),
                 [&](const SurfaceOp& op) { return op.kind == kind && op.color == color; });
    return ops;
}

// The characters printed on the row from x on (PrintAt places each character on its own and
// skips blanks).
std::string textAt(const RecordedSurface& s, double x, double y) {
    std::string text;
    for (const SurfaceOp& op : s.operations()) {
        if (op.kind == SurfaceOp::Kind::Text && op.y1 == y && op.x1 >= x) {
            text += op.text;
        }
    }
    return text;
}

TEST(ChiSquareChart, HistogramStaircaseAndCurvesOnTheTimeScale) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    surface.setPixelScale();
    const Fixture f(false);
    ASSERT_EQ(f.result.status, ChiSquareStatus::Ok);
    drawChiSquareChart(surface, f.outcome());

    // t_lo = max(0, b_0 - w) = 0, t_hi = b_3 + 3w = 19: X(t) = 72 + 208 t / 19.
    const auto X = [](double t) { return 72 + 208 * t / 19; };
    const auto boxes = opsOf(surface, SurfaceOp::Kind::Box, kOrange);
    ASSERT_EQ(boxes.size(), 4U);
    const double heights[] = {0.3, 0.3, 0.3, 0.1};
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(boxes[j].x1, X(1 + 3 * double(j)), 1e-9) << j;
        EXPECT_NEAR(boxes[j].x2, j < 3 ? X(4 + 3 * double(j)) : 280, 1e-9) << j;
        EXPECT_NEAR(boxes[j].y2, 360 - 256 * heights[j], 1e-9) << j;
    }
    // The staircase ends at cum = 1 (y = 72) at X(b_3) and runs on to the right edge.
    const auto steps = opsOf(surface, SurfaceOp::Kind::Line, kOrange);
    ASSERT_FALSE(steps.empty());
    EXPECT_NEAR(steps.back().y1, 72, 1e-9);
    EXPECT_NEAR(steps.back().x1, X(10), 1e-9);
    EXPECT_EQ(steps.back().x2, 280);

    // The fitted curves: 52 segments each from x = 72 to 280; the density never above y = 232.
    const auto curves = opsOf(surface, SurfaceOp::Kind::Line, kMagenta);
    ASSERT_EQ(curves.size(), 2U * 52);
    for (const SurfaceOp& op : curves) {
        EXPECT_GE(op.y2, 72) << op.x2;
        EXPECT_LE(op.y2, 360) << op.x2;
    }
    // The distribution function at x = 280 (t = 19): 200 - 128 (1 - exp(-(19/6)^2)).
    EXPECT_NEAR(curves[curves.size() - 2].y2, 200 - 128 * (1 - std::exp(-(19.0 / 6) * (19.0 / 6))),
                1e-9);
    // The density at x = 280 (t = 19), scaled by 16 (t_hi - t_lo) = 304 per unit:
    // 360 - 304 g(19) with g = (2/6)(19/6) exp(-(19/6)^2).
    const double g19 = (2.0 / 6) * (19.0 / 6) * std::exp(-(19.0 / 6) * (19.0 / 6));
    EXPECT_NEAR(curves.back().y2, 360 - 16 * 19 * g19, 1e-9);
    EXPECT_EQ(textAt(surface, 22 * 8, 8 * 16), "ｍ=2.00");
}

TEST(ChiSquareChart, OpenClassOfCensoredDataIsRed) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    surface.setPixelScale();
    const Fixture f(true);
    ASSERT_EQ(f.result.status, ChiSquareStatus::Ok);
    drawChiSquareChart(surface, f.outcome());
    const auto red = opsOf(surface, SurfaceOp::Kind::Box, kRed);
    ASSERT_EQ(red.size(), 1U);
    EXPECT_EQ(red[0].x2, 280);
}

TEST(ChiSquareReport, ResultTextsAndClassRowsFromClassZero) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    surface.setPixelScale();
    const Fixture f(false);
    drawChiSquareResultTexts(surface, f.outcome(), true);
    EXPECT_EQ(textAt(surface, 40 * 8, 6 * 16), "＞想定した分布にあてはめてもよい");
    EXPECT_EQ(textAt(surface, 42 * 8, 7 * 16), "（危険率 5％で検定）");
    EXPECT_EQ(textAt(surface, 40 * 8, 19 * 16), "区間数：3");

    // Complete data: class 3 merged into class 2, so classes 0, 1, 2 in two rows each; the
    // expected counts 10 F(4), 10 (F(7) - F(4)), 10 (1 - F(7)) with F(t) = 1 - exp(-(t/6)^2)
    // are 3.59, 3.85 and 2.56 (Python).
    const auto rows = chiSquareClassRows(f.outcome());
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[0].number, "0");
    EXPECT_EQ(rows[0].data, "+1.0000");
    EXPECT_EQ(rows[1].probability, "3.59");
    EXPECT_EQ(rows[3].probability, "3.85");
    EXPECT_EQ(rows[5].probability, "2.56");
    EXPECT_EQ(rows[5].frequency, "4");
}

}  // namespace
}  // namespace zavi
