// The normal, lognormal and extreme-value papers: their analyses, eye-fit, reference lines,
// percent points, panels and charts on the recorded surface.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "common/core/special_functions.h"
#include "plotting/core/extreme_value_paper.h"
#include "plotting/core/line_fit.h"
#include "plotting/core/normal_paper.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;
using testing::opsOfKind;
using testing::textsEqual;

const PaperDescription& minimaPaper() {
    return *extremeValuePaper().second;
}

// The text of a row of the parameter panel (column 57).
std::string panelRow(const RecordedSurface& surface, int row) {
    return testing::rowText(surface, row, 57);
}

// A straight line x = x0 + slope y on a paper (x = t, or ln t on the lognormal paper), its
// parameters as the paper keeps them, and the settings to draw it with.
struct LineCase {
    const char* name;
    const PaperDescription& (*paper)();
    double x0;
    double slope;
    std::array<float, 3> parameters;  // expected PaperParameters::values
    float xMax;
};

bool logarithmic(const PaperDescription& paper) {
    return paper.timeAxis == TimeAxisKind::Logarithmic;
}

// mu 50, sigma 10; m 100, sigma 0.5; alpha 0.1 and u 40 (c = -4), and alpha -0.1 on the paper
// of minima (c = 4).
const LineCase kLines[] = {
    {"normal", normalPaper, 50, 10, {50, 10, 0}, 100},
    {"lognormal", lognormalPaper, std::log(100.0), 0.5, {100, 0.5F, 0}, 1000},
    {"maxima", extremeValuePaper, 40, 10, {0.1F, -4, 40}, 100},
    {"minima", minimaPaper, 40, -10, {-0.1F, 4, 40}, 100},
};

class PaperTest : public ::testing::TestWithParam<LineCase> {
  protected:
    PaperTest() : surface(640, 480, metrics), data(999) {
        setChartScale(surface);
        state.kind = ChartKind::ProbabilityPaper;
        settings.dataForm = DataForm::Complete;
        data.dataForm = DataForm::Complete;
    }

    const PaperDescription& paper() const { return GetParam().paper(); }

    // Eight complete records whose plotting positions lie exactly on the case's line.
    void setCollinearTimes() {
        const LineCase& c = GetParam();
        settings.xMin = logarithmic(paper()) ? 1.0F : 0.0F;
        settings.xMax = c.xMax;
        std::vector<ReliabilityRecord> records;
        for (int k = 1; k <= 8; ++k) {
            const double y = paper().ordinate(exactMedianRank(8, k));
            const double x = c.x0 + c.slope * y;
            records.push_back({float(logarithmic(paper()) ? std::exp(x) : x), 1, "x"});
        }
        ASSERT_TRUE(data.assign(records));
    }

    AnalysisError redraw() {
        surface.clear();
        return drawChart(surface, draw, paper(), settings, data, state);
    }

    FixedPitchMetrics metrics;
    RecordedSurface surface;
    DrawInterpreter draw;
    AnalysisSettings settings;
    ReliabilityDataSet data;
    ChartState state;
};

TEST_P(PaperTest, CollinearPointsGiveTheLineAndRIsOne) {
    setCollinearTimes();
    ASSERT_EQ(redraw(), AnalysisError::None);
    const PaperParameters& p = state.current;
    for (std::size_t i = 0; i < 3; ++i) {
        // The data were made from the parameters; single-precision times and sums.
        EXPECT_NEAR(p.values[i], GetParam().parameters[i], 1e-4 * (1 + std::fabs(p.values[i])))
            << i;
    }
    // r is the positive root also on the paper of minima, where the line falls.
    EXPECT_EQ(formatPicture(p.r, "#0.0000"), "1.0000");
    EXPECT_EQ(state.paper.points.size(), 8u);

    // The line drawn on the paper is the same line: the eye-fit reads the same parameters back
    // from it (through the axes and the probability scale, so signs and scales must agree).
    const PaperParameters back = paper().parametersOfLine(state.paper.line, state.paper.axes, p);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(back.values[i], p.values[i], 2e-3 * (1 + std::fabs(p.values[i]))) << i;
    }
    EXPECT_EQ(back.r, p.r);
}

TEST_P(PaperTest, AllTimesEqualAreInvalidData) {
    settings.xMin = logarithmic(paper()) ? 1.0F : 0.0F;
    ASSERT_TRUE(data.assign({{20, 1, "x"}, {20, 1, "x"}, {20, 1, "x"}}));
    EXPECT_EQ(redraw(), AnalysisError::InvalidData);
    EXPECT_FALSE(state.paper.valid);
    EXPECT_TRUE(opsOfKind(surface, Kind::Line).empty());
}

TEST_P(PaperTest, PercentPointOfTheParameters) {
    // Independent: 50 % lies at z = 0 (normal: mu; lognormal: m); on the extreme-value papers
    // 100/e % lies at YptSetF(1/e) = 0, that is at u.
    const LineCase& c = GetParam();
    const PaperParameters p{c.parameters, 1.0F};
    const bool extreme = c.paper == extremeValuePaper || c.paper == minimaPaper;
    const double percent = extreme ? 100.0 * std::exp(-1.0) : 50.0;
    const double expected = extreme ? 40.0 : c.parameters[0];
    EXPECT_NEAR(paper().percentPoint(percent, p), expected, 1e-4 * expected);
    // The dialog refuses 0 and 100.
    EXPECT_EQ(percentPointResult("100", "hr", paper(), p).error, InputError::PercentRange);
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperTest, ::testing::ValuesIn(kLines),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(NormalPapers, DescriptionsOfTheThreePrograms) {
    // Dsize: 0802 takes up to 7000, 0803 and 0804 up to 3000 (5000 reads as 999 there).
    EXPECT_EQ(normalPaper().dsizeLimit, 7000);
    EXPECT_EQ(lognormalPaper().dsizeLimit, 3000);
    EXPECT_EQ(extremeValuePaper().dsizeLimit, 3000);
    EXPECT_EQ(normalPaper().defaults.xMin, 0.0F);
    EXPECT_EQ(lognormalPaper().defaults.xMin, 0.1F);
    EXPECT_EQ(extremeValuePaper().defaults.xMax, 100.0F);
    EXPECT_EQ(normalPaper().area.width, 350.0);
    EXPECT_EQ(paperFor(extremeValuePaper(), AnalysisSettings{}).chartTitle,
              "[  極値確率プロット  ]（最大値）");
    AnalysisSettings minima;
    minima.choice = 2;
    EXPECT_EQ(&paperFor(extremeValuePaper(), minima), &minimaPaper());
    EXPECT_EQ(&paperFor(normalPaper(), minima), &normalPaper());  // no second paper
}

TEST(NormalPapers, OrdinateIsNomPtOfTheComplement) {
    // NOM_PT(0.5) = 0, NOM_PT(0.025) = 1.95996, NOM_PT(0.9) = -1.28155 (normal tables).
    EXPECT_EQ(normalOrdinate(0.5), 0.0);
    EXPECT_NEAR(normalOrdinate(0.975), 1.95996, 1e-4);
    EXPECT_NEAR(normalOrdinate(0.1), -1.28155, 1e-4);
}

TEST(NormalPapers, YAxisRanges) {
    struct Row {
        int range;
        std::size_t labels;
        float top;
        float bottom;
    };
    for (const Row& row : {Row{1, 12, 0.005F, 0.000001F}, Row{3, 12, 0.5F, 0.0001F},
                           Row{4, 15, 0.999F, 0.001F}, Row{5, 18, 0.999F, 0.000001F}}) {
        const YAxisRange r = normalYAxisRange(row.range);
        EXPECT_EQ(r.labels.size(), row.labels) << row.range;
        // A grid line at every label; the first and the last lie on the edges.
        EXPECT_EQ(r.gridLines.size(), row.labels);
        EXPECT_EQ(float(r.gridLines.front()), row.top);
        EXPECT_EQ(float(r.gridLines.back()), row.bottom);
        EXPECT_EQ(r.fMax, row.top);
        EXPECT_EQ(r.fMin, row.bottom);
    }
    EXPECT_EQ(normalYAxisRange(4).labels[7], "50");
}

TEST(ExtremeValuePaper, YAxisRanges) {
    // Ranges 1 to 3: j 10^-d, j = 1..9, over three decades from the bottom edge, then j = 1..5.
    const YAxisRange r1 = extremeValueYAxisRange(1);
    ASSERT_EQ(r1.gridLines.size(), 32u);
    EXPECT_DOUBLE_EQ(r1.gridLines.front(), 1e-6);
    EXPECT_DOUBLE_EQ(r1.gridLines.back(), 5e-3);
    EXPECT_EQ(r1.labels.size(), 12u);
    const YAxisRange r3 = extremeValueYAxisRange(3);
    EXPECT_DOUBLE_EQ(r3.gridLines.back(), 0.5);
    EXPECT_EQ(r3.labels.size(), 14u);
    EXPECT_EQ(r3.labels[1], "40");
    // Range 4: six labelled lines at the top, j/10, then 0.05, 0.01, 0.001; 18 labels.
    const YAxisRange r4 = extremeValueYAxisRange(4);
    ASSERT_EQ(r4.gridLines.size(), 18u);
    EXPECT_DOUBLE_EQ(r4.gridLines[5], 0.95);
    EXPECT_DOUBLE_EQ(r4.gridLines[6], 0.9);
    EXPECT_DOUBLE_EQ(r4.gridLines.back(), 0.001);
    EXPECT_EQ(r4.labels.size(), 18u);
    const YAxisRange r5 = extremeValueYAxisRange(5);
    EXPECT_EQ(r5.labels.size(), 17u);
    EXPECT_EQ(r5.gridLines.size(), 17u);
    EXPECT_EQ(r5.labels.back(), "0.0001");
}

TEST(ExtremeValuePaper, GridAndPointsShareOneOrdinate) {
    // Range 4 of the paper of maxima, computed independently: y_top = -ln(-ln 0.999) = 6.9073,
    // bottom -ln(-ln 0.001) = -1.9327, Q = 320 / 8.8400 = 36.199; F = 0.5 at
    // 30 + (6.9073 - 0.36651) 36.199 = 266.77.
    const PaperDescription& paper = extremeValuePaper();
    const YAxisRange range = paper.yAxisRange(4);
    const auto scale = ProbabilityScale::make(range.fMax, range.fMin, paper.ordinate, paper.area);
    EXPECT_NEAR(scale.yOf(0.5), 266.77, 0.05);
    // (the edges are single-precision probabilities)
    EXPECT_NEAR(scale.yOf(0.999), 30.0, 1e-3);
    EXPECT_NEAR(scale.yOf(0.001), 350.0, 1e-3);
    // The paper of minima reads R: its label "50" and a point with F = 0.5 lie there too, the
    // top edge is R = 99.9 % (F = 0.001) and a point with F = 0.9 (R = 10 %) lies low.
    const PaperDescription& minima = minimaPaper();
    const YAxisRange turned = minima.yAxisRange(4);
    EXPECT_TRUE(turned.labelsReadReliability);
    const auto minimaScale =
        ProbabilityScale::make(turned.fMax, turned.fMin, minima.ordinate, minima.area);
    EXPECT_NEAR(minimaScale.yOf(turned.probabilityOf("50")), 266.77, 0.05);
    EXPECT_NEAR(minimaScale.yOf(0.5), 266.77, 0.05);
    EXPECT_NEAR(minimaScale.yOf(turned.probabilityOf("99.9")), 30.0, 1e-3);
    EXPECT_NEAR(minimaScale.yOf(0.9), scale.yOf(0.1), 1e-3);
}

TEST(WeightBands, BandsFollowFOnRisingAndFallingOrdinates) {
    // P(j) >= F decides the band (F = 0.005: w1 0.01; 0.5: w5 3.1; 0.95: w9 2.2; 0.995: w10
    // 0.38), whether the paper's ordinate rises with F or falls (the paper of minima).
    const WeightBands& bands = WeightBands::standard();
    for (const PaperDescription* paper : {&normalPaper(), &extremeValuePaper(), &minimaPaper()}) {
        const auto limits = bands.limitsOn(paper->ordinate);
        for (auto [F, w] : {std::pair{0.005, 0.01F}, {0.5, 3.1F}, {0.95, 2.2F}, {0.995, 0.38F}}) {
            EXPECT_EQ(bands.weightOf(float(paper->ordinate(F)), limits), w)
                << paper->chartTitle << " F=" << F;
        }
    }
    // The Weibull paper's ordinate keeps its bands.
    const auto limits = bands.limitsOn(weibullOrdinate);
    EXPECT_EQ(bands.weightOf(float(weibullOrdinate(0.5)), limits), 3.1F);
}

TEST(ExtremeValuePaper, WeightedFitOnMinimaUsesTheBandsOfF) {
    // Points spread over the bands: the weighted line differs from the unweighted one (with the
    // literal comparison on the falling ordinate every point would weigh 0.01 and the two
    // lines would be the same).
    ReliabilityDataSet data(999);
    data.dataForm = DataForm::Complete;
    AnalysisSettings settings;
    settings.dataForm = DataForm::Complete;
    auto fit = [&](Weighting weighting, const std::vector<float>& times) {
        std::vector<ReliabilityRecord> records;
        for (float t : times) {
            records.push_back({t, 1, "x"});
        }
        EXPECT_TRUE(data.assign(records));
        settings.weighting = weighting;
        settings.exactRankLimit = 100;
        return minimaPaper().analyze(data, settings, {}).parameters;
    };
    const std::vector<float> spread{12, 30, 41, 47, 52, 58, 66};
    EXPECT_NE(fit(Weighting::Weighted, spread).values[0], fit(Weighting::None, spread).values[0]);
}

TEST(ExtremeValuePaper, MinimaSortAscendingAndPutTheCensorMarkFirstInTies) {
    // Form 3 with a failure and a censored record at 20: ranked by the cumulative hazard
    // (n = 5). Maxima: 10 x (1/5), 20 x (1/4), 20 o, 30 x (1/2), 40 x (1/1). Minima: 20 o comes
    // first, so the failure at 20 is one of three at risk: 1/5 + 1/3.
    auto rank = [](const PaperDescription& paper) {
        ReliabilityDataSet data(999);
        AnalysisSettings settings;
        applyToDataSet(settings, data);
        EXPECT_TRUE(
            data.assign({{40, 1, "x"}, {20, 1, "x"}, {10, 1, "x"}, {20, 1, "o"}, {30, 1, "x"}}));
        return paper.analyze(data, settings, {});
    };
    const PaperAnalysis maxima = rank(extremeValuePaper());
    const PaperAnalysis minima = rank(minimaPaper());
    ASSERT_EQ(minima.ranked.points.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(minima.ranked.points[k].time, 10.0F * float(k + 1));
        EXPECT_EQ(maxima.ranked.points[k].time, 10.0F * float(k + 1));
    }
    EXPECT_NEAR(maxima.ranked.points[1].F, 1 - std::exp(-(0.2 + 0.25)), 1e-6);
    EXPECT_NEAR(minima.ranked.points[1].F, 1 - std::exp(-(0.2 + 1.0 / 3)), 1e-6);
    // On the paper of minima the points fall: alpha comes out negative.
    EXPECT_LT(minima.parameters.values[0], 0.0F);
    EXPECT_GT(maxima.parameters.values[0], 0.0F);
}

TEST(LognormalPaper, TimesAndAxisEndsMustBePositive) {
    ReliabilityDataSet data(999);
    data.dataForm = DataForm::Complete;
    AnalysisSettings settings = lognormalPaper().defaults;
    settings.dataForm = DataForm::Complete;
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    setChartScale(surface);
    DrawInterpreter draw;
    ChartState state;
    state.kind = ChartKind::ProbabilityPaper;
    ASSERT_TRUE(data.assign({{0, 1, "x"}, {20, 1, "x"}, {30, 1, "x"}}));
    EXPECT_EQ(drawChart(surface, draw, lognormalPaper(), settings, data, state),
              AnalysisError::InvalidData);
    ASSERT_TRUE(data.assign({{10, 1, "x"}, {20, 1, "x"}, {30, 1, "x"}}));
    settings.xMin = 0.0F;
    EXPECT_EQ(drawChart(surface, draw, lognormalPaper(), settings, data, state),
              AnalysisError::InvalidData);
    settings.xMin = 1.0F;
    EXPECT_EQ(drawChart(surface, draw, lognormalPaper(), settings, data, state),
              AnalysisError::None);
    // The normal paper draws the same times from xMin = 0 (and from a negative minimum).
    settings.xMin = -50.0F;
    EXPECT_EQ(drawChart(surface, draw, normalPaper(), settings, data, state), AnalysisError::None);
}

// ---- the chart on the recorded surface --------------------------------------------------------

class PaperChartTest : public ::testing::Test {
  protected:
    PaperChartTest() : surface(640, 480, metrics), data(999) {
        setChartScale(surface);
        state.kind = ChartKind::ProbabilityPaper;
        settings.dataForm = DataForm::Complete;
        data.dataForm = DataForm::Complete;
        settings.confidence = 0;
        EXPECT_TRUE(data.assign({{31, 1, "x"},
                                 {38, 1, "x"},
                                 {44, 1, "x"},
                                 {50, 1, "x"},
                                 {55, 1, "x"},
                                 {61, 1, "x"},
                                 {68, 1, "x"}}));
    }

    AnalysisError redraw(const PaperDescription& paper) {
        surface.clear();
        return drawChart(surface, draw, paper, settings, data, state);
    }

    FixedPitchMetrics metrics;
    RecordedSurface surface;
    DrawInterpreter draw;
    AnalysisSettings settings = normalPaper().defaults;
    ReliabilityDataSet data;
    ChartState state;
};

TEST_F(PaperChartTest, NormalPaperIsNarrowWithALinearGriddedAxisAndThePanelBeside) {
    ASSERT_EQ(redraw(normalPaper()), AnalysisError::None);
    EXPECT_EQ(textsEqual(surface, "[  正規確率プロット  ]").size(), 1u);
    // Six full-height black lines at 75 + 70 j with the labels 0, 20, ..., 100 under them.
    // (the frame's right side, drawn upwards too, lies on the last one)
    std::set<double> verticals;
    for (const SurfaceOp& line : opsOfKind(surface, Kind::Line, kBlack)) {
        if (line.x1 == line.x2 && line.y1 == 350 && line.y2 == 30) {
            verticals.insert(line.x1);
        }
    }
    EXPECT_EQ(verticals, (std::set<double>{75, 145, 215, 285, 355, 425}));
    for (int j = 0; j <= 5; ++j) {
        bool found = false;
        for (const SurfaceOp& label : textsEqual(surface, std::to_string(20 * j))) {
            found = found || (label.x1 == 75 + 70 * j - 12 && label.y1 == 358);
        }
        EXPECT_TRUE(found) << j;
    }
    // The panel box right of the paper, magenta on white, with hats over mu and sigma.
    const auto boxes = opsOfKind(surface, Kind::Box, kMagenta);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, 440);
    EXPECT_EQ(boxes[0].y2, 110);
    EXPECT_EQ(boxes[0].fillColor, kWhite);
    EXPECT_EQ(textsEqual(surface, "＾").size(), 2u);
    EXPECT_TRUE(panelRow(surface, 4).starts_with(" μ ="));
    EXPECT_TRUE(panelRow(surface, 6).starts_with(" ｒ =0.99"));
    // Every point lies on the 350-unit paper.
    for (const SurfaceOp& disc : opsOfKind(surface, Kind::Circle, kBlue)) {
        EXPECT_GE(disc.x1, 75);
        EXPECT_LE(disc.x1, 425);
    }
}

TEST_F(PaperChartTest, PanelsPrintTheirFormats) {
    // Values chosen for their texts: 123.4 in "0.000E-#0" is 1.234E2, 0.005 is 5.000E-3.
    // Lognormal m = 100, sigma = 0.5 (independently): ln m 4.60517, mode 100 e^-0.25 = 77.880,
    // E 100 e^0.125 = 113.31, V 10^4 e^0.25 (e^0.25 - 1) = 3646.9.
    // Extreme value alpha = -0.05 (minima), u = 60: |alpha|, mean 60 - 0.5772157 / 0.05 =
    // 48.4557, variance pi^2 / 6 / 0.0025 = 657.974.
    struct Case {
        const PaperDescription* paper;
        PaperParameters parameters;
        std::vector<std::string> rows;
        std::size_t hats;
    };
    const Case cases[] = {
        {&normalPaper(),
         {{123.4F, 0.005F, 0}, 0.99999F},
         {" μ =1.234E2", " σ =5.000E-3", " ｒ =1.0000"},
         2},
        {&lognormalPaper(),
         {{100, 0.5F, 0}, 0.98766F},
         {" μ   =4.605E0", " σ   =5.000E-1", "ﾒﾃﾞｨｱﾝ=1.000E2", "モード=7.788E1", "E(t)  =1.133E2",
          "V(t)  =3.647E3", " ｒ =0.9877"},
         2},
        {&minimaPaper(),
         {{-0.05F, 3.0F, 60}, 0.95F},
         {" α  =5.000E-2", " ｕ  =6.0000E+1", "平均 =4.8456E+1", "分散 =6.5797E+2",
          " ｒ   =0.9500"},
         0},
    };
    for (const Case& c : cases) {
        surface.clear();
        c.paper->drawPanel(surface, LabelPosition::TopLeft, c.parameters);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(panelRow(surface, int(4 + i)), c.rows[i]) << c.paper->caption;
        }
        EXPECT_EQ(textsEqual(surface, "＾").size(), c.hats) << c.paper->caption;
        EXPECT_EQ(surface.foreColor(), PaletteColor(7));
    }
}

TEST_F(PaperChartTest, MinimaPaperFallsReadsRAndCarriesItsTitle) {
    settings = extremeValuePaper().defaults;
    settings.dataForm = DataForm::Complete;
    settings.confidence = 0;
    settings.choice = 2;
    ASSERT_EQ(redraw(paperFor(extremeValuePaper(), settings)), AnalysisError::None);
    EXPECT_EQ(textsEqual(surface, "[  極値確率プロット  ]（最小値）").size(), 1u);
    EXPECT_EQ(textsEqual(surface, "R(t)[%]").size(), 1u);
    EXPECT_TRUE(textsEqual(surface, "F(t)[%]").empty());
    // The points fall from left to right; the panel shows |alpha| while alpha is negative.
    const auto& points = state.paper.points;
    for (std::size_t k = 1; k < points.size(); ++k) {
        EXPECT_GT(points[k].x, points[k - 1].x);
        EXPECT_GT(points[k].y, points[k - 1].y);
    }
    EXPECT_LT(state.current.values[0], 0.0F);
    EXPECT_EQ(panelRow(surface, 4), " α  =" + formatPicture(-state.current.values[0], "0.000E+#0"));
    // No hats on this paper (their column lies beyond the surface).
    EXPECT_TRUE(textsEqual(surface, "＾").empty());
    // Label "50" (R) at the same height as on the paper of maxima, 266.77 - 4.
    const auto fifty = textsEqual(surface, "50");
    ASSERT_FALSE(fifty.empty());
    EXPECT_NEAR(fifty.front().y1, 262.77, 0.05);
}

TEST_F(PaperChartTest, ReferenceLinesAreClippedOnThePaper) {
    // Normal mu 50, sigma 10 on 0..100, range 4: from the bottom edge at
    // 50 + 10 NOM_PT(0.999) = 19.098 to the top edge at 80.902 (3.0902 sigma each side).
    ASSERT_TRUE(acceptReferenceLine(normalPaper().reference, {"50", "10"}, state).ok());
    ASSERT_EQ(redraw(normalPaper()), AnalysisError::None);
    auto lines = opsOfKind(surface, Kind::Line, kMagenta);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 75 + 3.5 * 19.098, 0.05);
    EXPECT_NEAR(lines[0].y1, 350, 1e-6);
    EXPECT_NEAR(lines[0].x2, 75 + 3.5 * 80.902, 0.05);
    EXPECT_NEAR(lines[0].y2, 30, 1e-6);
    // The request is used once; the dialog opens again with the values last entered.
    EXPECT_FALSE(state.reference.requested);
    EXPECT_EQ(referenceDialogValues(normalPaper().reference, state),
              (std::array<float, 2>{50, 10}));

    // mu 500: below the paper over the whole range, no line.
    ASSERT_TRUE(acceptReferenceLine(normalPaper().reference, {"500", "10"}, state).ok());
    ASSERT_EQ(redraw(normalPaper()), AnalysisError::None);
    EXPECT_TRUE(opsOfKind(surface, Kind::Line, kMagenta).empty());

    // Minima, alpha -0.1, u 40: the falling line y = -0.1 (t - 40) starts at t = 0 (y = 4, below
    // the top ordinate 6.907) and leaves through the bottom edge (y = -1.9327) at t = 59.327.
    settings = extremeValuePaper().defaults;
    settings.dataForm = DataForm::Complete;
    settings.choice = 2;
    const PaperDescription& minima = paperFor(extremeValuePaper(), settings);
    ASSERT_TRUE(acceptReferenceLine(minima.reference, {"-0.1", "40"}, state).ok());
    ASSERT_EQ(redraw(minima), AnalysisError::None);
    lines = opsOfKind(surface, Kind::Line, kMagenta);
    ASSERT_EQ(lines.size(), 1u);
    const double q = 320.0 / (6.9073 + 1.9327);
    EXPECT_NEAR(lines[0].x1, 75, 1e-6);
    EXPECT_NEAR(lines[0].y1, 30 + (6.9073 - 4.0) * q, 0.05);
    EXPECT_NEAR(lines[0].x2, 75 + 3.5 * 59.327, 0.05);
    EXPECT_NEAR(lines[0].y2, 350, 1e-3);
}

TEST(PaperSettings, ScreensWithoutLocation) {
    using C = SettingsControl;
    auto order = [](const SettingsScreen& screen) {
        std::vector<C> out{C::Text1};
        while (out.back() != C::Done && out.size() < 20) {
            out.push_back(nextFocus(out.back(), false, screen));
        }
        return out;
    };
    EXPECT_EQ(order(normalPaper().screen),
              (std::vector<C>{C::Text1, C::Text8, C::Text3, C::Text2, C::Text4, C::List1, C::Text6,
                              C::Text7, C::Done}));
    EXPECT_EQ(order(extremeValuePaper().screen),
              (std::vector<C>{C::Text1, C::Text8, C::Text3, C::Text2, C::Text4, C::List1,
                              C::Option4, C::Option1, C::Option2, C::Text6, C::Text7, C::Done}));
    EXPECT_EQ(settingsHelpLines(C::Option4, extremeValuePaper().screen)[0], "【分布設定】");

    // A linear paper takes xMin = 0 (or below) and needs only xMin < xMax; the lognormal paper
    // refuses 0. Without the γ frame the location stays 0 whatever the hidden box holds; the
    // choice frame stores 2 for its second option.
    struct Case {
        const PaperDescription* paper;
        const char* xMin;
        const char* xMax;
        InputError error;
    };
    for (const Case& c : {Case{&normalPaper(), "0", "100", InputError::None},
                          Case{&extremeValuePaper(), "-20", "100", InputError::None},
                          Case{&normalPaper(), "100", "100", InputError::XMaxNotAboveMinimum},
                          Case{&lognormalPaper(), "0", "100", InputError::XMinNotPositive},
                          Case{&lognormalPaper(), ".1", "100", InputError::None}}) {
        AnalysisSettings settings = c.paper->defaults;
        SettingsForm form = settingsForm(settings);
        form.xMin = c.xMin;
        form.xMax = c.xMax;
        form.gammaAutomatic = true;
        form.gamma = "12";
        form.firstChoice = false;
        const SettingsConfirmation done =
            confirmSettings(form, settings, true, c.paper->screen, c.paper->timeAxis);
        EXPECT_EQ(done.error, c.error) << c.paper->caption << " " << c.xMin;
        if (done.ok()) {
            EXPECT_EQ(settings.gammaMode, GammaMode::Manual);
            EXPECT_EQ(settings.gamma, 0.0F);
            EXPECT_EQ(settings.choice, c.paper->screen.choice ? 2 : 1);
        }
    }
}

TEST(ReferenceDialog, ChecksOfEachPaper) {
    ChartState state;
    struct Case {
        const PaperDescription* paper;
        std::string_view first, second;
        InputError error;
        int field;
    };
    const Case cases[] = {
        {&normalPaper(), "50", "0", InputError::NotPositive, 1},
        {&normalPaper(), "-5", "1", InputError::NotPositive, 0},
        {&lognormalPaper(), "100", "-0.5", InputError::NotPositive, 1},
        {&extremeValuePaper(), "0", "40", InputError::Zero, 0},
        {&extremeValuePaper(), "-0.2", "-40", InputError::None, 0},
        {&extremeValuePaper(), "0.2", "1e40", InputError::BeyondSinglePrecision, 1},
    };
    for (const Case& c : cases) {
        const ReferenceDialogResult result =
            acceptReferenceLine(c.paper->reference, {c.first, c.second}, state);
        EXPECT_EQ(result.error, c.error) << c.paper->caption << " " << c.first << " " << c.second;
        if (!result.ok()) {
            EXPECT_EQ(result.field, c.field);
        }
    }
    EXPECT_EQ(inputErrorText(InputError::Zero), "０は指定できません");
    // The values of the accepted case are kept for the next opening.
    EXPECT_EQ(state.reference.values, (std::array<float, 2>{-0.2F, -40}));
}

}  // namespace
}  // namespace zavi
