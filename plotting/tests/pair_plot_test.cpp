// The pair-data Weibull plot: its check before the paper, its points and fit, and its chart.
#include "plotting/core/pair_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plotting/core/paper_chart.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;
using testing::opsOfKind;
using testing::textsEqual;

// The time at which a Weibull distribution (m, eta, gamma) reaches F.
float weibullTime(double F, double m, double eta, double gamma) {
    return float(gamma + eta * std::pow(-std::log(1.0 - F), 1.0 / m));
}

// Pairs on the line m = 2, eta = 300 (gamma as given), in an order that is not that of time,
// with a pair whose F is open at a time far off the line.
std::vector<DataPair> pairsOnTheLine(double gamma = 0) {
    std::vector<DataPair> pairs;
    for (double F : {0.5, 0.1, 0.9, 0.3, 0.7}) {
        pairs.push_back({weibullTime(F, 2, 300, gamma), float(F)});
    }
    pairs.insert(pairs.begin() + 2, DataPair{1.0F, std::nullopt});
    return pairs;
}

class PairPlotTest : public ::testing::Test {
  protected:
    PairPlotTest() : surface(640, 480, metrics), data(999) {
        setChartScale(surface);
        state.kind = ChartKind::ProbabilityPaper;
        settings.xMin = 1;
        settings.xMax = 5000;
    }

    AnalysisError redraw(const std::vector<DataPair>& pairs) {
        EXPECT_TRUE(data.assign(pairRecords(pairs)));
        surface.clear();
        return drawChart(surface, draw, pairPaper(), settings, data, state);
    }

    FixedPitchMetrics metrics;
    RecordedSurface surface;
    DrawInterpreter draw;
    AnalysisSettings settings = pairPaper().defaults;
    ReliabilityDataSet data;
    ChartState state;
};

TEST_F(PairPlotTest, PairsOnALineGiveItsParametersAndAnOpenFIsLeftOut) {
    for (Weighting weighting : {Weighting::None, Weighting::Weighted}) {
        settings.weighting = weighting;
        ASSERT_EQ(redraw(pairsOnTheLine()), AnalysisError::None);
        const PaperParameters& p = state.current;
        // The pairs were made from m = 2 and eta = 300 (single-precision times).
        EXPECT_NEAR(p.values[0], 2.0, 1e-4);
        EXPECT_NEAR(p.values[1], 300.0, 1e-2);
        EXPECT_NEAR(p.r, 1.0, 1e-6);
        // Five points; the pair without F is not drawn.
        EXPECT_EQ(state.paper.points.size(), 5u);
    }
    // n and c both count the six pairs.
    EXPECT_EQ(textsEqual(surface, "n= 6  c= 6 ").size(), 1u);
}

TEST_F(PairPlotTest, LocationIsSearchedBelowTheSmallestTimeNotTheFirstRow) {
    settings.gammaMode = GammaMode::Automatic;
    std::vector<DataPair> pairs = pairsOnTheLine(80);
    pairs.erase(pairs.begin() + 2);  // the open pair at t = 1
    ASSERT_EQ(redraw(pairs), AnalysisError::None);
    // The first row holds F = 0.5 (t = 329.8); a search below it alone would pass the smallest
    // time (t = 177.2) and take logarithms of negative numbers.
    // The search stops at the first drop of r^2, which is flat near its maximum: a few percent.
    EXPECT_NEAR(state.current.values[2], 80.0, 4.0);
    EXPECT_NEAR(state.current.values[0], 2.0, 0.05);
    EXPECT_GT(state.current.r, 0.9999F);

    // A typed location at or above the smallest time is refused (ER_MES 3).
    settings.gammaMode = GammaMode::Manual;
    settings.gamma = 200;  // below the first row's time, above the smallest
    EXPECT_EQ(redraw(pairs), AnalysisError::InvalidGamma);
    EXPECT_TRUE(surface.operations().empty() ||
                opsOfKind(surface, Kind::FilledBox, Rgb{255, 0, 0}).empty());
    settings.gamma = 170;
    EXPECT_EQ(redraw(pairs), AnalysisError::None);
}

TEST_F(PairPlotTest, PaperDiffersFromTheWeibullPlotsAsItShould) {
    ASSERT_EQ(redraw(pairsOnTheLine()), AnalysisError::None);
    // One frame, of line width 3, around the plot area.
    const auto boxes = opsOfKind(surface, Kind::Box, Rgb{0, 0, 0});
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().drawWidth, 3);
    EXPECT_EQ(boxes.front().x1, 75);
    EXPECT_EQ(boxes.front().y1, 30);
    EXPECT_EQ(boxes.front().x2, 575);
    EXPECT_EQ(boxes.front().y2, 350);
    // No outer frame a unit outside it (the double frame draws its lines to x = 576).
    for (const SurfaceOp& op : opsOfKind(surface, Kind::Line)) {
        EXPECT_FALSE(op.x1 == 576 || op.x2 == 576) << op.x1 << "," << op.y1;
    }
    EXPECT_TRUE(textsEqual(surface, "( H(t)で計算 )").empty());
    const auto caption = textsEqual(surface, "F(t)[%]");
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(caption[0].x1, 10);
    EXPECT_EQ(caption[0].y1, 13);
    EXPECT_EQ(caption[0].color, (Rgb{0, 0, 255}));
    // Red squares of half-width 2 at the points, no blue discs.
    const auto squares = opsOfKind(surface, Kind::FilledBox, Rgb{255, 0, 0});
    ASSERT_EQ(squares.size(), 5u);
    for (std::size_t k = 0; k < squares.size(); ++k) {
        EXPECT_DOUBLE_EQ(squares[k].x2 - squares[k].x1, 4);
        EXPECT_DOUBLE_EQ(squares[k].x1 + 2, state.paper.points[k].x);
        EXPECT_DOUBLE_EQ(squares[k].y1 + 2, state.paper.points[k].y);
    }
    EXPECT_TRUE(opsOfKind(surface, Kind::Circle, Rgb{0, 0, 255}).empty());
    // The panel without hats, and no band.
    EXPECT_TRUE(textsEqual(surface, "＾").empty());
    EXPECT_TRUE(textsEqual(surface, " ＾").empty());
    EXPECT_TRUE(opsOfKind(surface, Kind::Circle, Rgb{255, 0, 0}).empty());

    // The eye-fit draws the points again with the same marker.
    surface.clear();
    startEyeFit(surface, pairPaper(), settings, state);
    EXPECT_EQ(opsOfKind(surface, Kind::FilledBox, Rgb{255, 0, 0}).size(), 10u);
    EXPECT_TRUE(opsOfKind(surface, Kind::Circle, Rgb{0, 0, 255}).empty());
}

TEST_F(PairPlotTest, DataChartListsThePairsAsFailures) {
    state.kind = ChartKind::DataChart;
    ASSERT_EQ(redraw(pairsOnTheLine()), AnalysisError::None);
    // Every row is a failure, numbered by its row, whatever its F.
    EXPECT_EQ(textsEqual(surface, "[x]").size(), 6u);
    EXPECT_TRUE(textsEqual(surface, "[.5]").empty());
    EXPECT_TRUE(opsOfKind(surface, Kind::Circle, Rgb{255, 0, 0}).empty());
    EXPECT_EQ(textsEqual(surface, "6").size(), 1u);
}

TEST(PairCheck, RefusesPairsThatCannotBePlotted) {
    using Pairs = std::vector<DataPair>;
    const struct {
        const char* name;
        Pairs pairs;
        PairCheck status;
        int index;
    } cases[] = {
        {"three pairs", {{10, .2F}, {20, .5F}, {30, .8F}}, PairCheck::Ok, 0},
        {"two pairs", {{10, .2F}, {20, .5F}}, PairCheck::TooFewPairs, 0},
        {"F of 1", {{10, .2F}, {20, 1.0F}, {30, .8F}}, PairCheck::InvalidData, 2},
        {"F of 0", {{10, 0.0F}, {20, .5F}, {30, .8F}}, PairCheck::InvalidData, 1},
        {"time 0", {{10, .2F}, {20, .5F}, {0, .8F}}, PairCheck::InvalidData, 3},
        {"negative time, open F",
         {{-5, std::nullopt}, {20, .5F}, {30, .8F}},
         PairCheck::InvalidData,
         1},
        {"open F leaves two",
         {{10, .2F}, {20, std::nullopt}, {30, .8F}},
         PairCheck::TooFewPairs,
         0},
        {"open F, three left",
         {{10, .2F}, {20, std::nullopt}, {30, .8F}, {40, .9F}},
         PairCheck::Ok,
         0},
    };
    for (const auto& c : cases) {
        const PairCheckResult result = checkPairs(c.pairs);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.index, c.index) << c.name;
    }
    EXPECT_EQ(pairCheckText(PairCheck::TooFewPairs), "データの数は３以上必要です。");
    EXPECT_EQ(pairCheckText(PairCheck::InvalidData), "入力データにエラーがあります。");
}

TEST(PairCheck, GridCellsAreReadStrictly) {
    EditorGrid grid(10, DataForm::CensoredWithCounts);
    grid.setPairLayout(true);
    writePairs(grid, 1, std::vector<DataPair>{{10, .2F}, {20, .5F}, {30, .8F}});
    grid.setRecordCount(3);
    EXPECT_TRUE(checkPairGrid(grid).result.ok());
    grid.setCell(2, 2, ".5x");  // pasted
    PairGridCheck check = checkPairGrid(grid);
    EXPECT_EQ(check.result.status, PairCheck::InvalidData);
    EXPECT_EQ(check.cell, (GridPosition{2, 2}));
    grid.setCell(2, 2, ".5");
    grid.setCell(3, 1, "-30");
    check = checkPairGrid(grid);
    EXPECT_EQ(check.result.status, PairCheck::InvalidData);
    EXPECT_EQ(check.cell, (GridPosition{3, 1}));
    // With fewer than three rows the count is what is reported.
    grid.setRecordCount(2);
    grid.setCell(1, 1, "abc");
    EXPECT_EQ(checkPairGrid(grid).result.status, PairCheck::TooFewPairs);
}

TEST(PairPlotSettings, HiddenFieldsArePassedByAndTheDefaultsDiffer) {
    const PaperDescription& paper = pairPaper();
    EXPECT_EQ(nextFocus(SettingsControl::Text1, false, paper.screen), SettingsControl::Text3);
    EXPECT_EQ(nextFocus(SettingsControl::Option2, false, paper.screen), SettingsControl::Done);
    EXPECT_EQ(nextFocus(SettingsControl::Text1, false), SettingsControl::Text8);
    EXPECT_EQ(paper.defaults.title, "ＺＡＶＩ．０８０６");
    EXPECT_EQ(paper.defaults.weighting, Weighting::Weighted);
    EXPECT_EQ(paper.caption, "ZAVI0806");
    EXPECT_EQ(paper.chartTitle, "[  ワイブル確率プロット  ]");
    EXPECT_EQ(paper.dsizeLimit, 3000);
}

}  // namespace
}  // namespace zavi
