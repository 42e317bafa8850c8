/*
 * Tests drawChart on the Weibull probability paper and on the reliability data chart, together
 * with the reference-line dialog, the eye-fitted line, line clipping, band dots, data paging and
 * the chart buttons. The ChartTest fixture owns a 640×480 recorded surface, the analysis settings,
 * a data set and the chart state. setTimes loads records, redraw clears the surface and draws the
 * chart again, and each test then compares the recorded operations with paperX and paperY, which
 * compute the paper's mappings on their own. ChartState carries the fit, the reference request,
 * the eye-fit line and the data page from one call to the next, so the order of calls within a
 * test matters.
 */
#include "plotting/core/paper_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "common/core/palette.h"
#include "common/tests/reference_distributions.h"
#include "plotting/core/weibull_paper.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;
using testing::opsOfKind;
using testing::textsEqual;

class ChartTest : public ::testing::Test {
  protected:
    // Settings and data hold the data form separately, so both are set to complete data; a test
    // that switches to censored data sets both as well.
    ChartTest() : surface(640, 480, metrics), data(999) {
        setChartScale(surface);
        settings.dataForm = DataForm::Complete;
        data.dataForm = DataForm::Complete;
        state.kind = ChartKind::ProbabilityPaper;
    }

    // Each time becomes one record carrying the mark; in these tests "x" marks a failure and "o" a
    // censored time.
    void setTimes(const std::vector<float>& times, std::string_view mark = "x") {
        std::vector<ReliabilityRecord> records;
        for (float t : times) {
            records.push_back({t, 1, std::string(mark)});
        }
        // A failed ASSERT here only returns from this helper, so the calling test goes on.
        ASSERT_TRUE(data.assign(records));
    }

    AnalysisError redraw() {
        // Clearing first makes the clear the only recorded operation when drawChart then draws
        // nothing, as AnalysisErrorsDrawNothingAndResetTheLines checks.
        surface.clear();
        return drawChart(surface, draw, weibullPaper(), settings, data, state);
    }

    // The Weibull parameters in effect.
    WeibullParameters current() const { return weibullParameters(state.current); }

    // "表示" in the Weibull paper's reference-line dialog.
    ReferenceDialogResult accept(std::string_view m, std::string_view eta) {
        // The first text is m and the second is eta, which is also the field order used in the
        // dialog's error index.
        return acceptReferenceLine(weibullPaper().reference, {m, eta}, state);
    }

    // Every coordinate of every operation is finite.
    void expectFiniteOperations() {
        // Checks all four coordinates of every recorded operation, whatever its kind.
        for (const SurfaceOp& op : surface.operations()) {
            ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                        std::isfinite(op.y2));
        }
    }

    FixedPitchMetrics metrics;
    RecordedSurface surface;
    DrawInterpreter draw;
    AnalysisSettings settings = AnalysisSettings::weibullDefaults();
    ReliabilityDataSet data;
    ChartState state;
};

const std::vector<float> kSixTimes{16, 34, 53, 75, 93, 120};

// The paper's mappings written out independently: P = 500 / log10(500 / 0.1) and range 4.
double paperX(double t) {
    // For example, paperX(0.1) = 75, paperX(100) = 75 + 135.17 × 3 ≈ 480.5 and paperX(500) = 575.
    return 75.0 + 500.0 / std::log10(5000.0) * std::log10(t / 0.1);
}
double paperY(double F) {
    // The ordinate is ln ln(1/(1 − F)), and the bounds go through float so they match the float
    // range of range 4 exactly; q comes out ≈ 36.1995.
    auto y = [](double p) { return std::log(std::log(1 / (1 - p))); };
    const double yTop = y(double(0.999F));
    const double q = 320.0 / (yTop - y(double(0.001F)));
    // Larger F has a larger ordinate and so a smaller screen y, because y grows downward from the
    // top edge at 30.
    return 30.0 + (yTop - y(F)) * q;
}

TEST_F(ChartTest, PaperFrameTitlesAndAxisTexts) {
    setTimes(kSixTimes);
    ASSERT_EQ(redraw(), AnalysisError::None);
    const auto title = textsEqual(surface, "[  ワイブル確率プロット  ]");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].x1, 80.0);  // Locate(1, 11)
    EXPECT_EQ(title[0].y1, 0.0);
    EXPECT_EQ(title[0].color, kBlack);
    // The totals list n records and c failures, then the default 80 % confidence level.
    const auto totals = textsEqual(surface, "n= 6  c= 6   (１－α= 80 %)");
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].x1, 360.0);  // Locate(1, 46)

    struct Expected {
        const char* text;
        double x;
        double y;
    };
    // Each entry gives the text, where it starts and its y; the last match is taken where a text
    // appears more than once.
    for (const Expected& e :
         {Expected{"( H(t)で計算 )", 5, 1}, Expected{"F(t)[%]", 10, 11}, Expected{"t", 565, 370},
          Expected{"[hr]", 557, 385}, Expected{"50", 52, 109.23}, Expected{"99.9", 36, 26},
          Expected{"0.1", 44, 346}}) {
        const auto found = textsEqual(surface, e.text);
        ASSERT_FALSE(found.empty()) << e.text;
        EXPECT_NEAR(found.back().x1, e.x, 1e-6) << e.text;
        EXPECT_NEAR(found.back().y1, e.y, 5e-3) << e.text;
        EXPECT_EQ(found.back().color, kBlue) << e.text;
    }
    // The inner frame, then the outer one a unit outside.
    const auto lines = opsOfKind(surface, Kind::Line);
    // The first four lines are the inner frame on the plot area and the next four are the outer
    // frame.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0].x1, 75.0);
    EXPECT_EQ(lines[0].y1, 30.0);
    EXPECT_EQ(lines[0].y2, 350.0);
    EXPECT_EQ(lines[4].x1, 74.0);
    EXPECT_EQ(lines[4].y1, 29.0);
    EXPECT_EQ(lines[4].y2, 351.0);
    // 28 grey grid lines across the paper for range 4.
    int grid = 0;
    for (const SurfaceOp& op : lines) {
        // A grid line is grey, horizontal and spans the full 500 units; the black ticks on the
        // left edge are shorter, so they are not counted.
        grid += op.color == PaletteColor(8) && op.y1 == op.y2 && op.x2 - op.x1 == 500.0;
    }
    // This matches the 28 grid lines of range 4 in WeibullYAxisRange.
    EXPECT_EQ(grid, 28);
}

TEST_F(ChartTest, PointsFittedLineAndBand) {
    setTimes(kSixTimes);
    ASSERT_EQ(redraw(), AnalysisError::None);

    const auto discs = opsOfKind(surface, Kind::Circle, kBlue);
    // Each failure gets one solid blue disc; x2 holds the radius.
    ASSERT_EQ(discs.size(), 6u);
    for (int c = 1; c <= 6; ++c) {
        const SurfaceOp& disc = discs[std::size_t(c - 1)];
        EXPECT_NEAR(disc.x1, paperX(kSixTimes[std::size_t(c - 1)]), 1e-3);
        // The plotting position of the c-th of 6 failures is the median of its order statistic,
        // which is its median rank.
        EXPECT_NEAR(disc.y1, paperY(testing::orderStatisticQuantile(6, c, 0.5)), 2e-3);
        EXPECT_EQ(disc.x2, 2.0);
        EXPECT_EQ(disc.fillStyle, FillStyle::Solid);
        EXPECT_EQ(disc.fillColor, kBlue);
    }

    // The line in screen units is the line of the fit: it passes through eta at F = 1 - 1/e
    // and rises by m units of ordinate per unit of ln t.
    const WeibullParameters fit = current();
    EXPECT_NEAR(fit.m, 1.4429, 1e-4);
    EXPECT_NEAR(fit.eta, 76.08, 1e-2);
    const auto black = opsOfKind(surface, Kind::Line, kBlack);
    const SurfaceOp* drawn = nullptr;
    for (const SurfaceOp& op : black) {
        // The fitted line is the only black line that is neither horizontal nor vertical, so it is
        // told apart from the frame and the ticks this way.
        if (op.x1 != op.x2 && op.y1 != op.y2) {
            drawn = &op;
        }
    }
    ASSERT_NE(drawn, nullptr);
    const double slope = (drawn->y2 - drawn->y1) / (drawn->x2 - drawn->x1);
    const double xEta = paperX(fit.eta);
    EXPECT_NEAR(drawn->y1 + slope * (xEta - drawn->x1), paperY(1 - std::exp(-1.0)), 0.05);
    const double q = 36.1995;
    const double p = 500.0 / std::log10(5000.0);
    // One unit of ln t spans p / ln 10 screen units across, and one unit of ordinate spans q units
    // downward, so m = −slope · p / (q · ln 10).
    EXPECT_NEAR(-slope * p / (q * std::log(10.0)), fit.m, 1e-3);

    // Band: red marks of radius 1 and dotted curves in PaletteColor 2, all inside the area.
    const auto marks = opsOfKind(surface, Kind::Circle, kRed);
    // The band's marks are red circles of radius 1, and each must lie inside the plot area.
    EXPECT_GE(marks.size(), 10u);
    for (const SurfaceOp& m : marks) {
        EXPECT_EQ(m.x2, 1.0);
        EXPECT_TRUE(kPaperArea.contains(m.x1, m.y1));
    }
    // The lowest mark lies at the 10 % quantile of the first order statistic.
    EXPECT_NEAR(marks[0].y1, paperY(testing::orderStatisticQuantile(6, 1, 0.1)), 2e-3);
    const auto dots = opsOfKind(surface, Kind::Point);
    // The band's curves are drawn as single points between the marks, so there are many more of
    // them than of marks.
    EXPECT_GT(dots.size(), 100u);
    for (const SurfaceOp& d : dots) {
        EXPECT_EQ(d.color, PaletteColor(2));
        EXPECT_TRUE(kPaperArea.contains(d.x1, d.y1));
    }
    expectFiniteOperations();
}

TEST_F(ChartTest, ResultPanelAtBothPositions) {
    setTimes(kSixTimes);
    ASSERT_EQ(redraw(), AnalysisError::None);
    const auto boxes = opsOfKind(surface, Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    // The panel box runs from (92, 32) to (362, 64), 270 units wide and 32 high, with a magenta
    // border and a solid white fill.
    EXPECT_EQ(boxes[0].x1, 92.0);
    EXPECT_EQ(boxes[0].y1, 32.0);
    EXPECT_EQ(boxes[0].x2, 362.0);
    EXPECT_EQ(boxes[0].y2, 64.0);
    EXPECT_EQ(boxes[0].color, kMagenta);
    EXPECT_EQ(boxes[0].fillColor, kWhite);
    EXPECT_EQ(boxes[0].fillStyle, FillStyle::Solid);

    const WeibullParameters p = current();
    // The mean and standard deviation of a Weibull with location 0: μ = η Γ(1 + 1/m) and σ = η
    // √(Γ(1 + 2/m) − Γ(1 + 1/m)²).
    const double g1 = std::tgamma(1 + 1.0 / p.m);
    const double mu = p.eta * g1;
    const double sigma = p.eta * std::sqrt(std::tgamma(1 + 2.0 / p.m) - g1 * g1);
    struct Expected {
        std::string text;
        double x;
        double y;
    };
    for (const Expected& e :
         {Expected{"m=1.443", 96, 32}, Expected{"η=7.608E+1", 168, 32},
          Expected{"γ=0.000E+0", 264, 32}, Expected{"r=" + formatPicture(p.r, "#0.000"), 96, 48},
          Expected{" ＾", 168, 48}, Expected{"μ=" + formatPicture(mu, "0.000E+#0"), 168, 48},
          Expected{"σ=" + formatPicture(sigma, "0.000E+#0"), 264, 48}}) {
        const auto found = textsEqual(surface, e.text);
        ASSERT_FALSE(found.empty()) << e.text;
        EXPECT_EQ(found[0].x1, e.x) << e.text;
        EXPECT_EQ(found[0].y1, e.y) << e.text;
        EXPECT_EQ(found[0].color, PaletteColor(5)) << e.text;
    }
    // After the panel is drawn, the surface's foreground colour is left at PaletteColor 7.
    EXPECT_EQ(surface.foreColor(), PaletteColor(7));

    settings.labelPosition = LabelPosition::BottomRight;
    ASSERT_EQ(redraw(), AnalysisError::None);
    const auto moved = opsOfKind(surface, Kind::Box);
    ASSERT_EQ(moved.size(), 1u);
    // The box keeps its size of 270 × 32, and its right edge sits at 570, 5 units inside the
    // paper's right edge.
    EXPECT_EQ(moved[0].x1, 300.0);  // worked value: (300, 304) to (570, 336)
    EXPECT_EQ(moved[0].y1, 304.0);
    EXPECT_EQ(moved[0].x2, 570.0);
    EXPECT_EQ(moved[0].y2, 336.0);
    EXPECT_EQ(textsEqual(surface, "m=1.443")[0].x1, 304.0);  // Locate(20, 39)

    settings.labelPosition = LabelPosition::Hidden;
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_TRUE(opsOfKind(surface, Kind::Box).empty());
    EXPECT_TRUE(textsEqual(surface, "m=1.443").empty());
}

TEST_F(ChartTest, NoBandAtALevelOf100OrForCensoredData) {
    setTimes(kSixTimes);
    // At a 100 % level no band is drawn, and the totals line ends before the confidence part, so
    // the exact text "n= 6  c= 6 " matches.
    settings.confidence = 100.0F;
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_TRUE(opsOfKind(surface, Kind::Circle, kRed).empty());
    EXPECT_TRUE(opsOfKind(surface, Kind::Point).empty());
    EXPECT_EQ(textsEqual(surface, "n= 6  c= 6 ").size(), 1u);

    settings.confidence = 80.0F;
    settings.dataForm = DataForm::Censored;
    data.dataForm = DataForm::Censored;
    // The times are loaded again after the switch to censored data, and one of them is then marked
    // censored: c falls to 5, and only the 5 failures get blue discs.
    setTimes({16, 34, 53, 75, 93, 120});
    data.record(3).mark = "o";
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_TRUE(opsOfKind(surface, Kind::Circle, kRed).empty());
    EXPECT_EQ(textsEqual(surface, "n= 6  c= 5 ").size(), 1u);
    EXPECT_EQ(opsOfKind(surface, Kind::Circle, kBlue).size(), 5u);
}

TEST_F(ChartTest, ReferenceLineIsDrawnOnceAndOnlyWhenItCrossesThePaper) {
    setTimes(kSixTimes);
    // With m = 2 and η = 100, F = 0.001 is reached at t ≈ 3.16 and F = 0.999 at t ≈ 262.8, both
    // inside 0.1..500, so the line runs from the bottom edge to the top edge.
    ASSERT_TRUE(accept("2", "100").ok());
    ASSERT_EQ(redraw(), AnalysisError::None);
    const auto lines = opsOfKind(surface, Kind::Line, PaletteColor(4));
    ASSERT_EQ(lines.size(), 1u);
    // F(.1) is below 0.1 %: it starts where F = 0.001 and ends where F = 0.999.
    EXPECT_NEAR(lines[0].x1, paperX(100 * std::sqrt(-std::log(1 - double(0.001F)))), 1e-6);
    EXPECT_NEAR(lines[0].y1, 350.0, 1e-6);
    EXPECT_NEAR(lines[0].x2, paperX(100 * std::sqrt(-std::log(1 - double(0.999F)))), 1e-6);
    EXPECT_NEAR(lines[0].y2, 30.0, 1e-6);
    // Drawing the line clears the request, so the next redraw has no reference line until the
    // dialog is accepted again.
    EXPECT_FALSE(state.reference.requested);
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_TRUE(opsOfKind(surface, Kind::Line, PaletteColor(4)).empty());

    // Below 0.1 % at 0.1 and reaching it only beyond 500: no line.
    ASSERT_TRUE(accept("2", "1e6").ok());
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_TRUE(opsOfKind(surface, Kind::Line, PaletteColor(4)).empty());
    EXPECT_FALSE(state.reference.requested);
}

TEST_F(ChartTest, ReferenceDialogChecks) {
    const auto fields = referenceDialogFields({1.442875F, 76.08F});
    // Both fields come back with a leading space before the number.
    EXPECT_EQ(fields[0], " 1.442875");
    EXPECT_EQ(fields[1], " 76.08");
    // Zero is rejected with the "zero or below" message and a field index of 0; the next check
    // flags field 1 for a negative eta.
    ReferenceDialogResult r = accept("0", "100");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(inputErrorText(r.error), "０以下は指定できません");
    EXPECT_EQ(r.field, 0);
    r = accept("2", "-1");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.field, 1);
    // 1e39 is above the largest float and gets the invalid-data message instead.
    r = accept("2", "1e39");
    EXPECT_EQ(inputErrorText(r.error), "入力データが不正です。");
    // None of the rejected inputs set the request; only an accepted pair stores both values and
    // sets it.
    EXPECT_FALSE(state.reference.requested);
    ASSERT_TRUE(accept("2.5", "300").ok());
    EXPECT_EQ(state.reference.values[0], 2.5F);
    EXPECT_EQ(state.reference.values[1], 300.0F);
    cancelReferenceLine(state);
    EXPECT_FALSE(state.reference.requested);
}

TEST_F(ChartTest, AnalysisErrorsDrawNothingAndResetTheLines) {
    struct Row {
        const char* name;
        std::vector<float> times;
        const char* thirdMark;
        float xMin;
        AnalysisError expected;
    };
    // Every row has all records censored except records 1 and 3, so the first row has a single
    // failure, the second has equal times and the third has a minimum time of 0, which gives no
    // logarithmic axis.
    const Row rows[] = {
        {"one failure", {10, 20, 30}, "o", 0.1F, AnalysisError::InsufficientData},
        {"equal times", {50, 50, 50}, "x", 0.1F, AnalysisError::InvalidData},
        {"no time axis", {10, 20, 30}, "x", 0.0F, AnalysisError::InvalidData},
    };
    for (const Row& row : rows) {
        settings.dataForm = DataForm::Censored;
        data.dataForm = DataForm::Censored;
        settings.xMin = row.xMin;
        setTimes(row.times, "o");
        data.record(1).mark = "x";
        data.record(3).mark = row.thirdMark;
        state.eyeFitActive = false;
        // Both flags are set before each redraw, so the checks after it show that the failed
        // analysis clears them.
        state.reference.requested = true;
        EXPECT_EQ(redraw(), row.expected) << row.name;
        EXPECT_EQ(surface.operations().size(), 1u) << row.name;  // the clear alone
        EXPECT_FALSE(state.reference.requested) << row.name;
        EXPECT_FALSE(state.eyeFitActive) << row.name;
    }
    settings.xMin = 0.1F;
    // A manual gamma must stay below the smallest time; here it equals 10.
    settings.gamma = 10.0F;  // manual gamma equal to the smallest time
    setTimes({10, 20, 30});
    EXPECT_EQ(redraw(), AnalysisError::InvalidGamma);
    state.eyeFitActive = true;
    // ER_MES with this error also turns off eye-fit mode.
    ER_MES(AnalysisError::InvalidGamma, state);
    EXPECT_FALSE(state.eyeFitActive);
}

TEST_F(ChartTest, AnEyeFitAfterAFailedRedrawDrawsNothing) {
    setTimes(kSixTimes);
    ASSERT_EQ(redraw(), AnalysisError::None);
    // A successful paper drawing marks the stored paper as valid; the failed redraw below clears
    // that mark.
    ASSERT_TRUE(state.paper.valid);
    settings.gamma = 16.0F;  // manual gamma equal to the smallest time
    ASSERT_EQ(redraw(), AnalysisError::InvalidGamma);
    EXPECT_FALSE(state.paper.valid);
    // The surface shows nothing of the last paper, so the eye-fit has nothing to start from.
    startEyeFit(surface, weibullPaper(), settings, state);
    // Only the clear from the failed redraw is recorded, and eye-fit mode is not entered.
    EXPECT_EQ(surface.operations().size(), 1u);
    EXPECT_FALSE(state.eyeFitActive);
    state.kind = ChartKind::DataChart;
    settings.gamma = 0.0F;
    ASSERT_EQ(redraw(), AnalysisError::None);
    // A successful data chart does not make the paper valid again.
    EXPECT_FALSE(state.paper.valid);
}

TEST_F(ChartTest, EyeFitStartsFromTheFittedLineAndTurnsAboutItsMiddle) {
    setTimes(kSixTimes);
    ASSERT_EQ(redraw(), AnalysisError::None);
    const WeibullParameters fitted = current();
    const ScreenLine fittedLine = state.paper.line;
    // The drawn line read as an eye-fitted one gives the fit's parameters back.
    const EyeFitEstimate estimate =
        eyeFitEstimate(fittedLine, *state.paper.axes.logarithmic, state.paper.axes.scale);
    EXPECT_NEAR(estimate.m, fitted.m, 1e-3);
    EXPECT_NEAR(estimate.eta, fitted.eta, 1e-3 * fitted.eta);

    const std::size_t before = surface.operations().size();
    startEyeFit(surface, weibullPaper(), settings, state);
    EXPECT_TRUE(state.eyeFitActive);
    // The eye-fit line is held as a height a above the bottom edge plus b times the screen x.
    // Raising a by one movement step (coefficient 1) moves a rising line one unit to the left.
    EXPECT_FLOAT_EQ(state.eyeFitA, fittedLine.a + 1.0F);  // one move to the left, k = 1
    EXPECT_EQ(state.eyeFitB, fittedLine.b);
    const std::vector<SurfaceOp> added(surface.operations().begin() + long(before),
                                       surface.operations().end());
    int fills = 0;
    int green = 0;
    for (const SurfaceOp& op : added) {
        // The one filled box wipes the inside of the frame, one unit in on each side, in the
        // background colour before the green line is drawn again.
        if (op.kind == Kind::FilledBox) {
            ++fills;
            EXPECT_EQ(op.x1, 76.0);
            EXPECT_EQ(op.y1, 31.0);
            EXPECT_EQ(op.x2, 574.0);
            EXPECT_EQ(op.y2, 349.0);
            EXPECT_EQ(op.color, surface.backColor());
        }
        green += op.kind == Kind::Line && op.color == PaletteColor(2);
    }
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(green, 2);  // Menoko_INI's line and the moved one
    // Moving a line to the left lowers its time at 63.2 %: eta falls, m stays.
    EXPECT_LT(current().eta, fitted.eta);
    EXPECT_NEAR(current().m, fitted.m, 1e-3);
    // r stays the one from the least-squares fit while the line is moved.
    EXPECT_EQ(current().r, fitted.r);

    // A turn keeps the line's middle point where it was.
    const double middle = state.eyeFitMiddle;
    // The height of the line above the bottom edge at its middle x, before the turn.
    const double heightBefore = state.eyeFitA + state.eyeFitB * middle;
    moveEyeFit(surface, weibullPaper(), settings, state, EyeFitMove::RotateLeft);
    EXPECT_NEAR(state.eyeFitA + state.eyeFitB * middle, heightBefore, 1e-3);
    // A left turn adds 0.01 to b, and a is changed so that the height at the middle stays the
    // same; a steeper line gives a larger m.
    EXPECT_NEAR(state.eyeFitB, fittedLine.b + 0.01F, 1e-6);
    EXPECT_GT(current().m, fitted.m);
    EXPECT_EQ(state.lastEyeFitMove, EyeFitMove::RotateLeft);

    // "復帰": the paper again with the eye-fitted line as its black line and its m.
    const float eyeM = current().m;
    ASSERT_EQ(redraw(), AnalysisError::None);
    // Redrawing while eye-fit mode is on keeps the eye-fitted m instead of fitting again.
    EXPECT_NEAR(current().m, eyeM, 1e-5);
    EXPECT_EQ(current().r, fitted.r);
    EXPECT_FALSE(textsEqual(surface, "m=" + formatPicture(eyeM, "#0.000")).empty());
    // "めのこ線解除": a fresh fit.
    releaseEyeFit(state);
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_EQ(current().m, fitted.m);
}

TEST_F(ChartTest, FlatEyeFittedLinesWithABandFinishAndDrawNothingInfinite) {
    setTimes(kSixTimes);
    ASSERT_EQ(redraw(), AnalysisError::None);
    // A flat line, a nearly flat one and a slightly falling one each give an extreme or no η, and
    // the band built from it must still draw only finite coordinates.
    for (float b : {0.0F, 1e-30F, -1e-7F}) {
        state.eyeFitActive = true;
        state.eyeFitA = 160.0F;
        state.eyeFitB = b;
        ASSERT_EQ(redraw(), AnalysisError::None) << b;
        expectFiniteOperations();
        // The horizontal line itself is drawn across the paper.
        EXPECT_NEAR(opsOfKind(surface, Kind::Line, kBlack).back().y1, 350.0 - 160.0, 1e-3) << b;
    }
    // m = 0: the panel has no eta and no moments.
    state.eyeFitB = 0.0F;
    ASSERT_EQ(redraw(), AnalysisError::None);
    // With m = 0, η, μ and σ cannot be computed, and their fields show asterisks.
    EXPECT_FALSE(textsEqual(surface, "m=0.000").empty());
    EXPECT_FALSE(textsEqual(surface, "η=*****").empty());
    EXPECT_FALSE(textsEqual(surface, "μ=*****").empty());
}

TEST_F(ChartTest, AFallingEyeFittedLineIsClippedToThePaper) {
    setTimes(kSixTimes);
    ASSERT_EQ(redraw(), AnalysisError::None);
    // a = 400 and b = −0.5 in the same height-over-the-bottom-edge form the eye-fit uses, with x
    // as an absolute screen x.
    const ScreenLine line = clipScreenLine(400.0F, -0.5F, kPaperArea);
    // yb = 400 - 0.5 x leaves the top at x = 160 and the bottom at x = 800 (beyond the edge).
    ASSERT_TRUE(line.visible);
    EXPECT_DOUBLE_EQ(line.x1, 160.0);
    EXPECT_DOUBLE_EQ(line.y1, 30.0);
    EXPECT_DOUBLE_EQ(line.x2, 575.0);
    EXPECT_NEAR(line.y2, 350.0 - (400 - 0.5 * 575), 1e-9);
    EXPECT_FALSE(clipScreenLine(400.0F, 0.0F, kPaperArea).visible);  // above the paper
    const ScreenLine rising = clipScreenLine(-100.0F, 1.0F, kPaperArea);
    EXPECT_DOUBLE_EQ(rising.x1, 100.0);  // out of the bottom edge at x = -a/b
    EXPECT_DOUBLE_EQ(rising.y1, 350.0);
    EXPECT_DOUBLE_EQ(rising.x2, 420.0);  // into the top edge at x = (H - a)/b
    EXPECT_DOUBLE_EQ(rising.y2, 30.0);
}

// Band dots are laid one per whole unit of x starting at the first point, and each is clipped to
// the plot area.
TEST_F(ChartTest, BandDotsStepByWholeUnitsAndSkipFarPoints) {
    // One dot per unit of x from the earlier point, at the earlier y plus (x - x0 + 1) / dx of
    // the rise.
    drawBandDots(surface, kPaperArea, {100, 200}, {105, 210}, PaletteColor(2));
    const auto dots = opsOfKind(surface, Kind::Point);
    // From x 100 to 105 there are 6 dots; for example the third dot, j = 2, is at y = 200 + 3/5 ×
    // 10 = 206.
    ASSERT_EQ(dots.size(), 6u);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(dots[std::size_t(j)].x1, 100.0 + j);
        EXPECT_DOUBLE_EQ(dots[std::size_t(j)].y1, 200.0 + (j + 1) / 5.0 * 10.0);
    }
    // Towards smaller x, and clipped to the plot area.
    surface.clear();
    drawBandDots(surface, kPaperArea, {80.5, 100}, {60.5, 100}, PaletteColor(2));
    // Going down from 80.5 in steps of 1, the dots at 80.5 through 75.5 are inside the area and
    // 74.5 is not.
    EXPECT_EQ(opsOfKind(surface, Kind::Point).size(), 6u);  // 80.5 down to 75.5
    // A far-away point (the band of a nearly flat line): only the dots over the paper are
    // visited (the benchmarks time it); the y of each is almost the later point's.
    surface.clear();
    drawBandDots(surface, kPaperArea, {-1e300, 100}, {300, 200}, PaletteColor(2));
    const auto far = opsOfKind(surface, Kind::Point);
    // Only the dots from x 75 to 300 are visited, 226 in all, and none from the far start.
    ASSERT_EQ(far.size(), 226u);  // x = 75 .. 300
    EXPECT_EQ(far.front().x1, 75.0);
    EXPECT_NEAR(far.front().y1, 200.0, 1e-9);
    // Not finite, or no step in x: nothing.
    surface.clear();
    drawBandDots(surface, kPaperArea, {100, 100}, {INFINITY, 200}, PaletteColor(2));
    // With ends at ±10³⁰⁸ the difference in x overflows to infinity.
    drawBandDots(surface, kPaperArea, {-1e308, 100}, {1e308, 200}, PaletteColor(2));  // dx = inf
    drawBandDots(surface, kPaperArea, {100, 100}, {100, 200}, PaletteColor(2));
    EXPECT_TRUE(opsOfKind(surface, Kind::Point).empty());
}

TEST_F(ChartTest, MovementCoefficient) {
    // Zero and negative values get the "zero or below" message, and values beyond the float range
    // get the invalid-data message.
    EXPECT_EQ(inputErrorText(setMovementCoefficient(state, "0")), "０以下は指定できません");
    EXPECT_EQ(inputErrorText(setMovementCoefficient(state, "-2")), "０以下は指定できません");
    EXPECT_EQ(inputErrorText(setMovementCoefficient(state, "1e40")), "入力データが不正です。");
    // A rejected value leaves the coefficient at 1.
    EXPECT_EQ(state.movementCoefficient, 1.0F);
    EXPECT_EQ(setMovementCoefficient(state, "2.5"), InputError::None);
    EXPECT_EQ(state.movementCoefficient, 2.5F);
    openChartWindow(state, ChartKind::ProbabilityPaper, DataChartScale::Linear);
    // Opening the chart window sets the coefficient back to 1.
    EXPECT_EQ(state.movementCoefficient, 1.0F);
}

// ---------------------------------------------------------------------------------------------
// Reliability data chart

class DataChartTest : public ChartTest {
  protected:
    // The data chart opens on censored data with a logarithmic time scale.
    DataChartTest() {
        settings.dataForm = DataForm::Censored;
        data.dataForm = DataForm::Censored;
        openChartWindow(state, ChartKind::DataChart, DataChartScale::Logarithmic);
    }

    // Record i has time i, so its time label "(i)" also tells which record it is.
    void setRecords(int n) {
        std::vector<float> times;
        for (int i = 1; i <= n; ++i) {
            times.push_back(float(i));
        }
        setTimes(times);
    }

    // The records of the page drawn, by their time labels "(t)".
    std::vector<int> page() {
        std::vector<int> shown;
        for (const SurfaceOp& op : opsOfKind(surface, Kind::Text)) {
            if (op.text.size() > 2 && op.text.front() == '(' && op.text.back() == ')' &&
                op.text != "( H(t)で計算 )") {
                shown.push_back(int(readLeadingNumber(op.text.substr(1))));
            }
        }
        return shown;
    }

    static std::vector<int> range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) {
            r.push_back(i);
        }
        return r;
    }
};

// Pages hold 15 records, so 40 records give pages of 15, 15 and 10. nextDataPage returns false on
// the last page and previousDataPage returns false on the first.
TEST_F(DataChartTest, PagesOfFifteenRecords) {
    setRecords(40);
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_EQ(page(), range(1, 15));
    ASSERT_TRUE(nextDataPage(state));
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_EQ(page(), range(16, 30));
    ASSERT_TRUE(nextDataPage(state));
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_EQ(page(), range(31, 40));
    EXPECT_FALSE(nextDataPage(state));
    ASSERT_TRUE(previousDataPage(state));
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_EQ(page(), range(16, 30));
    ASSERT_TRUE(previousDataPage(state));
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_EQ(page(), range(1, 15));
    EXPECT_FALSE(previousDataPage(state));  // on the first page nothing happens
}

TEST_F(DataChartTest, SixteenRecordsSecondPageHoldsTheLastAlone) {
    setRecords(16);
    ASSERT_EQ(redraw(), AnalysisError::None);
    ASSERT_TRUE(nextDataPage(state));
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_EQ(page(), range(16, 16));
    EXPECT_FALSE(previousDataPage(state));  // the page start is 16
}

TEST_F(DataChartTest, RecordRowsBarsSymbolsAndTexts) {
    // One failure at 100, and a censored time at 900, which is beyond the axis maximum of 500.
    setTimes({100, 900}, "x");
    data.record(2).mark = "o";
    ASSERT_EQ(redraw(), AnalysisError::None);
    EXPECT_EQ(textsEqual(surface, "［ 信頼性データ図表 ］").size(), 1u);
    EXPECT_EQ(textsEqual(surface, "n= 2  c= 1 ").size(), 1u);
    const auto heading = textsEqual(surface, "ﾓｰﾄﾞ  No");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].x1, 8.0);
    EXPECT_EQ(heading[0].y1, 16.0);
    EXPECT_EQ(heading[0].color, PaletteColor(2));

    // Row 1, the failure at 100: bar and cross in black at y = 50.
    const double x = paperX(100);
    const auto black = opsOfKind(surface, Kind::Line, kBlack);
    auto has = [&](double x1, double y1, double x2, double y2) {
        for (const SurfaceOp& op : black) {
            if (std::fabs(op.x1 - x1) < 1e-6 && std::fabs(op.y1 - y1) < 1e-6 &&
                std::fabs(op.x2 - x2) < 1e-6 && std::fabs(op.y2 - y2) < 1e-6) {
                return true;
            }
        }
        return false;
    };
    // Row 1 sits at y 50 and row 2 at y 70. The bar runs from the left edge to the time, and the
    // cross is two diagonals 4 units across, centred on the time.
    EXPECT_TRUE(has(75, 50, x, 50));
    EXPECT_TRUE(has(x - 2, 48, x + 2, 52));
    EXPECT_TRUE(has(x + 2, 48, x - 2, 52));
    // Row 2, censored beyond xMax: drawn at the right edge, a red circle of radius 2.
    EXPECT_TRUE(has(75, 70, 573, 70));
    const auto circles = opsOfKind(surface, Kind::Circle, kRed);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x1, 575.0);
    EXPECT_EQ(circles[0].y1, 70.0);
    EXPECT_EQ(circles[0].x2, 2.0);

    struct Expected {
        const char* text;
        double x;
        double y;
    };
    // Record numbers sit at x 60, 4 units above their row. Time labels sit 8 below the row and 16
    // left of their point, so "(900)" starts at 575 − 16 = 559.
    for (const Expected& e :
         {Expected{"1", 60, 46}, Expected{"2", 60, 66}, Expected{"(100)", x - 16, 58},
          Expected{"(900)", 559, 78}, Expected{"[x]", 6, 46}, Expected{"[o]", 6, 66},
          Expected{"[hr]", 557, 370}}) {
        const auto found = textsEqual(surface, e.text);
        ASSERT_FALSE(found.empty()) << e.text;
        EXPECT_NEAR(found.back().x1, e.x, 1e-6) << e.text;
        EXPECT_EQ(found.back().y1, e.y) << e.text;
        EXPECT_EQ(found.back().color, kBlue) << e.text;
    }
}

TEST_F(DataChartTest, LinearScaleAndUnusableTimes) {
    // A negative time and a NaN must neither break the drawing nor give a non-finite coordinate.
    setTimes({250, -5, NAN});
    toggleDataScale(state);
    ASSERT_EQ(state.dataScale, DataChartScale::Linear);
    ASSERT_EQ(redraw(), AnalysisError::None);
    // On the linear scale one hour takes one unit here, so the label "300" starts at 75 + 300 −
    // 12.
    EXPECT_EQ(textsEqual(surface, "300")[0].x1, 75.0 + 300 - 12);
    const auto crosses = opsOfKind(surface, Kind::Line, kBlack);
    bool at250 = false;
    for (const SurfaceOp& op : crosses) {
        // The bar of the record at 250 ends at 75 + 250 on row 1.
        at250 = at250 || (op.x1 == 75.0 && op.x2 == 75.0 + 250.0 && op.y1 == 50.0);
    }
    EXPECT_TRUE(at250);
    expectFiniteOperations();
    toggleDataScale(state);
    ASSERT_EQ(redraw(), AnalysisError::None);  // log scale: -5 and NaN sit at the left edge
    expectFiniteOperations();
}

TEST(ChartButtons, SwitchingKindsAndCaptions) {
    ChartState state;
    state.eyeFitActive = true;
    // A paper needs at least 2 records; with 1 the chart stays a data chart and eye-fit mode is
    // turned off.
    EXPECT_EQ(switchToPaper(state, 1), AnalysisError::InsufficientData);
    EXPECT_EQ(state.kind, ChartKind::DataChart);
    EXPECT_FALSE(state.eyeFitActive);
    EXPECT_EQ(switchToPaper(state, 2), AnalysisError::None);
    EXPECT_EQ(state.kind, ChartKind::ProbabilityPaper);
    state.dataScale = DataChartScale::Linear;
    state.pageStart = 30;
    // Going back to the data chart resets the scale to logarithmic and the page to the first one.
    switchToDataChart(state);
    EXPECT_EQ(state.dataScale, DataChartScale::Logarithmic);
    EXPECT_EQ(state.pageStart, 0);
    EXPECT_EQ(mainButtonCaptions(ChartKind::DataChart)[1], "グラフ表示");
    EXPECT_EQ(mainButtonCaptions(ChartKind::DataChart)[5], "");
    EXPECT_EQ(mainButtonCaptions(ChartKind::ProbabilityPaper)[2], "めのこ線設定");
    EXPECT_EQ(eyeFitButtonCaptions()[4], "復帰(CR)");
}

}  // namespace
}  // namespace zavi
