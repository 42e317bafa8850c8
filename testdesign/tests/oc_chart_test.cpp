#include "testdesign/core/oc_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/recorded_surface.h"
#include "testdesign/tests/grid_text.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;
using testing::gridRow;
using testing::GridText;

class OcChartTest : public ::testing::Test {
  protected:
    OcChartTest() : surface(800, 600, metrics) { setOcChartScale(surface); }

    OcPlans drawVariables(int n, float alpha, float beta, float lambda1, bool replacement) {
        surface.clear();
        return drawVariablesChart(
            surface, {static_cast<std::int16_t>(n), alpha, beta, lambda1, replacement});
    }
    OcPlans drawAttributes(int n, float beta, float lambda1, bool replacement) {
        surface.clear();
        return drawAttributesChart(surface,
                                   {static_cast<std::int16_t>(n), 0, beta, lambda1, replacement});
    }

    std::vector<SurfaceOp> ops(Kind kind, Rgb color) const {
        std::vector<SurfaceOp> out;
        for (const SurfaceOp& op : surface.operations()) {
            if (op.kind == kind && op.color == color) {
                out.push_back(op);
            }
        }
        return out;
    }

    FixedPitchMetrics metrics;
    RecordedSurface surface;
};

TEST(OcChartMapping, KeepsTheChartsRoundingAndFix) {
    // X = x 300/301 + 100, Y = y 250/401 + 50, halves to even: the grid spans 100..399 by
    // 50..299.
    EXPECT_EQ(ocChartX(0), 100);
    EXPECT_EQ(ocChartX(301), 400);
    EXPECT_EQ(ocChartX(100 * 0.4343 * std::log(1000.0)), 399);
    EXPECT_EQ(ocChartY(0), 50);
    EXPECT_EQ(ocChartY(400), 299);
    // Fix truncates towards zero: lambda1 = 0.05 gives -1 - 2 = -3 (floor would give -4).
    EXPECT_EQ(decadeExponent(0.05F), -3);
    EXPECT_EQ(decadeExponent(0.01F), -4);
    EXPECT_EQ(decadeExponent(0.5F), -2);
    EXPECT_EQ(decadeExponent(1e-6F), -8);
}

TEST(OcChartMapping, TestTimesAreNeverCut) {
    EXPECT_EQ(testTimeText(247.5629), " 247.563");
    EXPECT_EQ(testTimeText(23.02585), "  23.026");
    EXPECT_EQ(testTimeText(24756.290), "24756.290");
    EXPECT_EQ(testTimeText(1234567.5), "1234567.500");
}

TEST_F(OcChartTest, VariablesChartDrawsGridLabelsTableAndCurves) {
    const OcPlans plans = drawVariables(10, 0.05F, 0.1F, 0.01F, true);
    ASSERT_EQ(plans.plans.size(), 4U);
    // 10 + 9 + 9 vertical and 11 horizontal grid lines: decades and the frame green, others blue.
    const Rgb green{0, 160, 0};
    const Rgb blue{0, 0, 255};
    EXPECT_EQ(ops(Kind::Line, green).size(), 4U + 2U);
    EXPECT_EQ(ops(Kind::Line, blue).size(), 8U + 8U + 8U + 9U);
    // lambda1 = 0.01: e0 = -4, labels 10^-4 .. 10^-1 in the short number form.
    EXPECT_EQ(gridRow(surface, 20).text, " .0001 .001 .01 .1");
    EXPECT_EQ(gridRow(surface, 19).text, "0.0");
    EXPECT_EQ(gridRow(surface, 16).text, "0.2");
    EXPECT_EQ(gridRow(surface, 4, 70).text, "ZAVI1201");
    EXPECT_EQ(gridRow(surface, 21).text, "故障率");
    EXPECT_EQ(gridRow(surface, 2).text, "定時打切計量１回抜取方式（取替あり）");
    EXPECT_EQ(gridRow(surface, 6, 55).text, "サンプル数　      n= 10");
    EXPECT_EQ(gridRow(surface, 7, 55).text, "生産者危険率     α= .05");
    EXPECT_EQ(gridRow(surface, 9, 55).text, "ロット許容故障率λ1= .01");
    // The plan table in the colours of codes 2..5.
    const GridText first = gridRow(surface, 12, 55);
    EXPECT_EQ(first.text, " λ1/λ0= 2   t= 247.563");
    EXPECT_EQ(first.color, variablesColor(2));
    EXPECT_EQ(gridRow(surface, 15, 55).text, " λ1/λ0=10   t=  53.223");
    EXPECT_EQ(gridRow(surface, 15, 55).color, (Rgb{0, 144, 144}));
    // Each curve: 90 dots in the first decade, then joined lines.
    for (int code = 2; code <= 5; ++code) {
        EXPECT_EQ(ops(Kind::Point, variablesColor(code)).size(), 90U) << code;
        EXPECT_FALSE(ops(Kind::Line, variablesColor(code)).empty()) << code;
    }
}

TEST_F(OcChartTest, CurvesFollowTheAcceptanceProbabilityAndEndOnTheZeroLine) {
    const OcInputs in{10, 0.05F, 0.1F, 0.01F, true};
    const OcPlans plans = drawVariables(10, 0.05F, 0.1F, 0.01F, true);
    const OcPlan& plan = plans.plans[0];  // d = 2, red
    const auto dots = ops(Kind::Point, variablesColor(2));
    // The first dot is lambda = 10^e0 = 1e-4 at x = 0.
    EXPECT_EQ(dots.front().x1, 100);
    EXPECT_EQ(dots.front().y1, ocChartY(400 - 400 * ocAcceptance(plan, in, 1e-4)));
    const auto lines = ops(Kind::Line, variablesColor(2));
    // The first line joins the last dot (v = 9.9) to v = 10.
    EXPECT_EQ(lines.front().x1, dots.back().x1);
    EXPECT_EQ(lines.front().x2, ocChartX(100 * 0.4343 * std::log(10.0)));
    // The curve stops at the first point on the zero line, before the end of the axis.
    EXPECT_EQ(lines.back().y2, ocChartY(400));
    EXPECT_LT(lines.back().x2, 399);
    for (const SurfaceOp& op : surface.operations()) {
        ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                    std::isfinite(op.y2));
    }
}

TEST_F(OcChartTest, AxisLabelsAboveOneAreTenNotOne) {
    // lambda1 = 0.5: e0 = -2, the last label is 10.
    drawVariables(10, 0.05F, 0.1F, 0.5F, true);
    EXPECT_EQ(gridRow(surface, 20).text, " .01 .1 1 10");
    // lambda1 = 0.05: .001 .. 1.
    drawVariables(10, 0.05F, 0.1F, 0.05F, true);
    EXPECT_EQ(gridRow(surface, 20).text, " .001 .01 .1 1");
}

TEST_F(OcChartTest, NoAcceptanceNumberLeavesTheFrameAndStops) {
    const OcPlans plans = drawVariables(10, 0.0001F, 0.0001F, 0.01F, true);
    EXPECT_EQ(plans.stop, DesignStop::NoAcceptanceNumber);
    EXPECT_EQ(gridRow(surface, 12, 55).text, "");
    EXPECT_EQ(gridRow(surface, 21).text, "故障率");
}

TEST_F(OcChartTest, AttributesChartListsEveryCInItsColour) {
    drawAttributes(10, 0.1F, 0.01F, true);
    EXPECT_EQ(gridRow(surface, 2).text, "定時打切計数１回抜取ＬＴＦＲ方式 （取り替えあり）");
    EXPECT_EQ(gridRow(surface, 7, 55).text, "サンプル数        n= 10");
    EXPECT_EQ(gridRow(surface, 8, 55).text, "ロット許容故障率 λ= .01");
    EXPECT_EQ(gridRow(surface, 11, 55).text, "許容故障数:c  打切時間:t");
    const GridText c0 = gridRow(surface, 12, 57);
    EXPECT_EQ(c0.text, "      c=  0   t=  23.026");
    EXPECT_EQ(c0.color, (Rgb{0, 0, 255}));
    // c = 6 is code 7: black; the decade lines are dark green.
    EXPECT_EQ(gridRow(surface, 18, 57).color, kBlack);
    EXPECT_EQ(ops(Kind::Point, kBlack).size(), 90U);
    const auto& all = surface.operations();
    ASSERT_GT(all.size(), 1U);
    EXPECT_EQ(all[1].kind, Kind::Line);  // the first grid line, at lambda = 10^e0
    EXPECT_EQ(all[1].color, (Rgb{0, 144, 0}));

    // Without replacement and n = 3: c = 0, 1, 2 only.
    drawAttributes(3, 0.2F, 0.05F, false);
    EXPECT_EQ(gridRow(surface, 2).text, "定時打切計数１回抜取ＬＴＦＲ方式 （取り替えなし）");
    EXPECT_EQ(gridRow(surface, 14, 57).text, "      c=  2   t=  52.710");
    EXPECT_EQ(gridRow(surface, 15, 57).text, "");
}

TEST(OcColours, CodesOfTheTwoCharts) {
    EXPECT_EQ(variablesColor(3), (Rgb{255, 0, 255}));
    EXPECT_EQ(variablesColor(7), kWhite);
    EXPECT_EQ(variablesColor(8), kBlack);
    EXPECT_EQ(attributesColor(7), kBlack);
    EXPECT_EQ(attributesColor(8), (Rgb{128, 128, 128}));
    EXPECT_EQ(attributesColor(6), (Rgb{144, 144, 0}));
}

}  // namespace
}  // namespace zavi
