// The two-sample Weibull plot: the analysis of each level, its refusals, and the chart.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/core/draw_macro.h"
#include "common/core/recorded_surface.h"
#include "plotting/core/two_sample_plot.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;
using testing::opsOfKind;
using testing::rowText;

std::vector<ReliabilityRecord> failures(std::initializer_list<float> times) {
    std::vector<ReliabilityRecord> out;
    for (float t : times) {
        out.push_back({t, 1, "x"});
    }
    return out;
}

// Five failures on the line m = 2, eta = 100: t = 100 sqrt(-ln(1 - F)) at the median ranks of
// five records 12.94, 31.38, 50, 68.62 and 87.06 % (computed in Python's math module).
std::vector<ReliabilityRecord> onTheLine() {
    return failures({37.2253475F, 61.3666154F, 83.2554611F, 107.656836F, 142.998143F});
}

TwoSampleAnalysis analyze(const std::vector<std::vector<ReliabilityRecord>>& levels,
                          const AnalysisSettings& settings = twoSamplePaper().defaults) {
    return analyzeTwoSample(levels, settings, 999, CountWidth::Bits16);
}

TEST(TwoSamplePlot, EachLevelGetsItsOwnFit) {
    const auto analysis = analyze({onTheLine(), failures({20, 45, 80, 130, 210, 330})});
    ASSERT_TRUE(analysis.ok()) << twoSampleMessage(analysis);
    ASSERT_EQ(analysis.levels.size(), 2u);
    const LevelFit& first = analysis.levels[0];
    // The ranks are rounded to four digits, so m and eta come back to about 1e-3.
    EXPECT_NEAR(first.m, 2.0, 0.01);
    EXPECT_NEAR(first.eta, 100.0, 0.1);
    EXPECT_NEAR(first.r, 1.0, 1e-4);
    // mu = 100 Gamma(1.5) = 88.6227, sigma = 100 sqrt(1 - Gamma(1.5)^2) = 46.3251, and the
    // B50 life 100 sqrt(ln 2) = 83.2555 (Python's math.gamma).
    EXPECT_NEAR(first.mu, 88.6227, 0.2);
    EXPECT_NEAR(first.sigma, 46.3251, 0.3);
    EXPECT_NEAR(first.bLife, 83.2555, 0.1);
    EXPECT_GT(analysis.levels[1].eta, first.eta);
    EXPECT_EQ(analysis.levels[1].ranked.points.size(), 6u);
}

// The calculation table holds each level's own records, fit and results, marked by level.
TEST(TwoSamplePlot, WorkingTableOfBothLevels) {
    const auto analysis = analyze({onTheLine(), failures({20, 45, 80, 130, 210, 330})});
    ASSERT_TRUE(analysis.ok());
    const WorkingTable table =
        twoSampleWorkingTable(twoSamplePaper(), twoSamplePaper().defaults, analysis);
    std::vector<std::string> keys;
    for (const WorkingSection& section : table.sections) {
        keys.push_back(section.key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"level1.settings", "level1.records", "level1.sums",
                                              "level1.results", "level2.settings", "level2.records",
                                              "level2.sums", "level2.results"}));
    EXPECT_EQ(table.sections[5].rows.size(), 6u);
    EXPECT_EQ(table.sections[5].rows[5][1].value, 330.0);
    EXPECT_TRUE(table.sections[1].caption.starts_with("水準1: "));
    for (std::size_t g = 0; g < 2; ++g) {
        const WorkingSection& results = table.sections[4 * g + 3];
        EXPECT_EQ(results.rows[0][1].value, double(analysis.levels[g].m));
        EXPECT_EQ(results.rows[1][1].value, double(analysis.levels[g].eta));
        EXPECT_EQ(results.rows.back()[0].text, "B50");
        EXPECT_EQ(results.rows.back()[1].value, double(analysis.levels[g].bLife));
        // The records' F are the level's plotting positions.
        const WorkingSection& records = table.sections[4 * g + 1];
        for (std::size_t k = 0; k < records.rows.size(); ++k) {
            EXPECT_NEAR(records.rows[k][7].value, 100.0 * analysis.levels[g].ranked.points[k].F,
                        1e-9);
        }
    }
}

TEST(TwoSamplePlot, RefusesLevelsThatGiveNoLine) {
    struct Case {
        const char* name;
        std::vector<ReliabilityRecord> second;
        std::string message;
    };
    const std::vector<Case> cases{
        {"one record", failures({50}), "データの数が不足しています。水準2"},
        // Two records, but one censored: a single plotted failure is no line.
        {"one failure", {{50, 1, "x"}, {70, 1, "o"}}, "データが不足です。"},
        {"time zero", failures({0, 30, 60}), "入力データが不正です。"},
        {"negative time", failures({-5, 30, 60}), "入力データが不正です。"},
        {"equal times", failures({40, 40, 40}), "入力データが不正です。"},
        {"beyond the capacity",
         {{10, 600, "x"}, {20, 600, "x"}},
         "データサイズが範囲を越えました。"},
    };
    for (const Case& c : cases) {
        const auto analysis = analyze({onTheLine(), c.second});
        EXPECT_FALSE(analysis.ok()) << c.name;
        EXPECT_EQ(analysis.level, 2) << c.name;
        EXPECT_TRUE(analysis.levels.empty()) << c.name;
        EXPECT_EQ(twoSampleMessage(analysis), c.message) << c.name;
    }
    // The record check covers every level before any is analysed.
    const auto both = analyze({failures({0, 1}), failures({5})});
    EXPECT_EQ(twoSampleMessage(both), "データの数が不足しています。水準2");
}

TEST(TwoSamplePlot, LegendOfAnExponentialLevel) {
    // m = 1: mu = sigma = eta, and the B50 life eta ln 2 = 69.31.
    LevelFit fit;
    fit.m = 1;
    fit.eta = 100;
    fit.r = 0.98766F;
    fit.mu = 100;
    fit.sigma = 100;
    fit.bLife = float(100 * std::log(2.0));
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    drawLevelLegend(surface, 2, fit);
    // The characters of each row in order (the hats are printed just before μ and σ).
    EXPECT_EQ(rowText(surface, 27, 9), "水準2:m=1.000η=1.000E+2B50ﾗｲﾌ=6.931E+1");
    EXPECT_EQ(rowText(surface, 28, 15), "r=0.9877＾μ=1.000E+2＾σ=1.000E+2");
    for (const SurfaceOp& op : opsOfKind(surface, Kind::Text)) {
        EXPECT_EQ(op.color, (Rgb{128, 0, 128})) << op.text;
    }
}

TEST(TwoSamplePlot, ChartDrawsEachLevelInItsColourWithLinesThroughItsPoints) {
    AnalysisSettings settings = twoSamplePaper().defaults;
    const auto analysis = analyze({onTheLine(), onTheLine()}, settings);
    ASSERT_TRUE(analysis.ok());
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    setTwoSampleChartScale(surface);
    DrawInterpreter draw;
    drawTwoSampleChart(surface, draw, twoSamplePaper(), settings, analysis);

    const Rgb red{255, 0, 0};
    const Rgb purple{128, 0, 128};
    const auto discs = opsOfKind(surface, Kind::Circle, red);
    ASSERT_EQ(discs.size(), 5u);
    const auto squares = opsOfKind(surface, Kind::FilledBox, purple);
    ASSERT_EQ(squares.size(), 5u);
    // Identical levels: coincident points and lines in different colours.
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(squares[k].x1 + 2, discs[k].x1);
        EXPECT_DOUBLE_EQ(squares[k].y1 + 2, discs[k].y1);
    }
    for (const Rgb color : {red, purple}) {
        const auto lines = opsOfKind(surface, Kind::Line, color);
        ASSERT_EQ(lines.size(), 1u);
        const SurfaceOp& line = lines.front();
        // The points lie on a Weibull line, so the drawn line passes through each of them
        // (to a tenth of a unit: the ranks are given to four digits).
        for (const SurfaceOp& p : discs) {
            const double y = line.y1 + (line.y2 - line.y1) * (p.x1 - line.x1) / (line.x2 - line.x1);
            EXPECT_NEAR(y, p.y1, 0.1);
        }
    }
    EXPECT_EQ(rowText(surface, 25, 9).substr(0, 8), "水準1:");
    EXPECT_EQ(rowText(surface, 27, 9).substr(0, 8), "水準2:");
    EXPECT_EQ(rowText(surface, 1, 20), "[ ワイブル確率プロット ]");
}

TEST(TwoSamplePlot, GridLinesRunAtTheEdgesToo) {
    for (int range = 1; range <= 5; ++range) {
        const YAxisRange r = twoSamplePaper().yAxisRange(range);
        auto has = [&](double F) {
            for (double g : r.gridLines) {
                // The edges are single precision.
                if (std::fabs(g - F) <= 1e-6 * F) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(has(r.fMin)) << range;
        EXPECT_TRUE(has(r.fMax)) << range;
        // The Weibull plot's own range stays without them.
        const YAxisRange plain = weibullYAxisRange(range);
        EXPECT_LT(plain.gridLines.size(), r.gridLines.size()) << range;
    }
}

}  // namespace
}  // namespace zavi
