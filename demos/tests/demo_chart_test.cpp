// The four-chart layout of the demonstrations, read from the recorded display lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/core/recorded_surface.h"
#include "demos/core/demo_frame.h"
#include "demos/tests/typed_state.h"

namespace zavi {
namespace {

constexpr double kWidth = 9360;  // twips
constexpr double kHeight = 5580;

struct Chart {
    GrLib92 gr;
    DemoStatus status = DemoStatus::Ok;
};

Chart build(const DemoDescription& d, std::initializer_list<std::vector<std::string>> rows,
            GrAxisMode axis = GrAxisMode::Nominal) {
    static FixedPitchMetrics metrics;
    RecordedSurface target(624, 372, metrics);
    target.setTwipScale();
    DemoState state = testing_support::typedState(d, rows);
    EXPECT_EQ(state.confirm().status, DemoStatus::Ok);
    Chart chart;
    chart.status =
        buildDemoChart(chart.gr, target, d, state.confirmedSets(), axis, kWidth, kHeight);
    return chart;
}

std::vector<std::string> texts(const GrLib92& gr) {
    std::vector<std::string> all;
    for (const GrTextItem& t : gr.texts()) {
        all.push_back(t.text);
    }
    return all;
}

bool has(const std::vector<std::string>& all, const std::string& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(DemoChart, ExponentialLayoutTitlesAndLabels) {
    const Chart chart = build(exponentialDemo(), {{"1"}});
    ASSERT_EQ(chart.status, DemoStatus::Ok);
    const auto all = texts(chart.gr);
    // Title, three banner texts, subtitle, then per area a y title and the frame's 7 texts.
    ASSERT_EQ(all.size(), 5U + 4 * 8);
    EXPECT_EQ(all[0], "ZAVI0201");
    EXPECT_EQ(all[2], "Ｚ　Ａ　Ｖ　Ｉ");
    EXPECT_EQ(all[4], "（指数分布のグラフ表示）");
    EXPECT_EQ(all[5], "  R(t)  (10^00)");
    EXPECT_TRUE(has(all, "  H(t)  (10^00)"));
    EXPECT_TRUE(has(all, "t(10^00 時間)"));
    EXPECT_TRUE(has(all, "2.00"));  // x end and the f and lambda tops
    EXPECT_TRUE(has(all, "4.00"));  // the H top
    // The title is red and ends at 0.94 of the width.
    EXPECT_EQ(chart.gr.texts()[0].color, grColor(255, 0, 0));
    // Curves in the first set's colour: the hazard rate lambda = 1 is one flat segment at half
    // the lambda area's height (its top is 2).
    const double top = 0.56 * kHeight, height = std::round(0.28 * kHeight);
    bool flat = false;
    for (const GrLineItem& l : chart.gr.lines()) {
        if (l.color == kDemoSetColors[0] && l.y1 == l.y2 && l.x1 > 0.6 * kWidth &&
            l.y1 > 0.5 * kHeight) {
            EXPECT_NEAR(l.y1, std::round(top) + height / 2, 1.0);
            flat = true;
        }
    }
    EXPECT_TRUE(flat);
}

TEST(DemoChart, StartLabelIsInTheAxisOwnUnits) {
    // mu = 500, sigma = 50: the axis 350..651 splits as 10^02 and is labelled 3.50 .. 6.51.
    const Chart chart = build(normalDemo(), {{"500", "50"}});
    ASSERT_EQ(chart.status, DemoStatus::Ok);
    const auto all = texts(chart.gr);
    EXPECT_TRUE(has(all, "3.50"));
    EXPECT_TRUE(has(all, "6.51"));
    EXPECT_TRUE(has(all, "t(10^02 時間)"));
    EXPECT_FALSE(has(all, "350.00"));
}

TEST(DemoChart, NegativeAxisOfTheNormalIsDrawn) {
    const Chart chart = build(normalDemo(), {{"-5", "1"}});
    ASSERT_EQ(chart.status, DemoStatus::Ok);
    const auto all = texts(chart.gr);
    EXPECT_TRUE(has(all, "-8.00"));
    EXPECT_TRUE(has(all, "-1.00"));
}

// Every curve segment lies inside one of the four plot areas.
void expectCurvesInsideAreas(const GrLib92& gr, const char* name) {
    const double w = std::round(0.32 * kWidth), h = std::round(0.28 * kHeight);
    int curveLines = 0;
    for (const GrLineItem& l : gr.lines()) {
        if (l.color == 0) {
            continue;  // frame
        }
        ++curveLines;
        bool inside = false;
        for (const double left : {0.12 * kWidth, 0.62 * kWidth}) {
            for (const double top : {0.14 * kHeight, 0.56 * kHeight}) {
                const double l0 = std::round(left), t0 = std::round(top);
                const auto in = [&](double x, double y) {
                    return x >= l0 - 1 && x <= l0 + w + 1 && y >= t0 - 1 && y <= t0 + h + 1;
                };
                inside = inside || (in(l.x1, l.y1) && in(l.x2, l.y2));
            }
        }
        EXPECT_TRUE(inside) << name << " segment " << l.x1 << "," << l.y1 << " " << l.x2 << ","
                            << l.y2;
    }
    EXPECT_GT(curveLines, 100) << name;
}

TEST(DemoChart, EveryDistributionDrawsItsCurvesInsideTheAreas) {
    static const DemoDescription largest =
        doubleExponentialDemo(ExtremeVariant::Largest, ExtremeVariant::Largest);
    static const DemoDescription smallest =
        doubleExponentialDemo(ExtremeVariant::Smallest, ExtremeVariant::Smallest);
    expectCurvesInsideAreas(build(exponentialDemo(), {{"1"}, {"0.5"}, {"2"}, {"85"}}).gr, "exp");
    expectCurvesInsideAreas(
        build(weibullDemo(),
              {{"0.5", "100", ""}, {"1", "100", ""}, {"3", "100", "20"}, {"8", "50", "-30"}})
            .gr,
        "weibull");
    expectCurvesInsideAreas(build(largest, {{"10", "0.5"}, {"-5", "2"}}).gr, "largest");
    expectCurvesInsideAreas(build(smallest, {{"10", "0.5"}, {"-5", "2"}}).gr, "smallest");
    expectCurvesInsideAreas(build(normalDemo(), {{"0", "1"}, {"3", "2"}}).gr, "normal");
    expectCurvesInsideAreas(build(lognormalDemo(), {{"100", "0.5"}, {"50", "1"}}).gr, "lognormal");
    expectCurvesInsideAreas(
        build(lognormalDemo(), {{"100", "0.5"}, {"50", "1"}}, GrAxisMode::Log).gr, "lognormal log");
}

TEST(DemoChart, WeibullHazardOfTheExponentialCaseIsVisible) {
    // m = 1, eta = 100: lambda(t) = 0.01 is a flat line at half of the 0.02 axis, inside the
    // area, not clipped away above a 0.005 top.
    const Chart chart = build(weibullDemo(), {{"1", "100", ""}});
    const double top = std::round(0.56 * kHeight), height = std::round(0.28 * kHeight);
    int flat = 0;
    for (const GrLineItem& l : chart.gr.lines()) {
        if (l.color == kDemoSetColors[0] && l.x1 > 0.6 * kWidth && l.y1 > 0.5 * kHeight) {
            EXPECT_NEAR(l.y1, top + height / 2, 1.0);
            ++flat;
        }
    }
    EXPECT_GT(flat, 10);
}

TEST(DemoChart, LognormalLogAxisLabelsPowersOfTen) {
    const Chart chart = build(lognormalDemo(), {{"100", "1"}}, GrAxisMode::Log);
    ASSERT_EQ(chart.status, DemoStatus::Ok);
    const auto all = texts(chart.gr);
    EXPECT_TRUE(has(all, "10^1.0"));
    EXPECT_TRUE(has(all, "10^2.0"));
    EXPECT_TRUE(has(all, "10^3.0"));
    EXPECT_TRUE(has(all, "t(時間)"));
}

}  // namespace
}  // namespace zavi
