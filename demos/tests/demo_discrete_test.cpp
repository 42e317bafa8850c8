// The failure-count demonstrations: probabilities, characteristic values, the parameter rules,
// the summary's count conversions and the bar charts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/core/recorded_surface.h"
#include "demos/core/demo_discrete.h"
#include "demos/core/demo_frame.h"
#include "demos/tests/typed_state.h"

namespace zavi {
namespace {

constexpr auto typed = testing_support::typedState;

TEST(DiscreteProbabilities, StayInDoublePrecisionForLargeCounts) {
    // p = 0.5, n = 4: C(4, k) / 16 exactly.
    const double expected[] = {0.0625, 0.25, 0.375, 0.25, 0.0625};
    for (int k = 0; k <= 4; ++k) {
        EXPECT_NEAR(binomialProbability(0.5f, k, 4), expected[k], 1e-12) << k;
    }
    EXPECT_EQ(binomialProbability(0.5f, 5, 4), 0.0);
    EXPECT_EQ(binomialProbability(0.5f, -1, 4), 0.0);
    // n = 150, p = 0.5: a single-precision product underflows here. C(150, 75) / 2^150 is
    // 0.0650385144856792 (exact integers in Python; Stirling's sqrt(2 / (pi 150)) (1 - 1 / 600)
    // gives 0.065037); the whole function sums to 1 within rounding.
    EXPECT_NEAR(binomialProbability(0.5f, 75, 150), 0.0650385144856792, 1e-12);
    double sum = 0;
    for (int k = 0; k <= 200; ++k) {
        sum += binomialProbability(0.5f, k, 200);
    }
    EXPECT_NEAR(sum, 1.0, 1e-9);
    // Poisson mu = 2: e^-2 2^k / k!.
    EXPECT_NEAR(poissonProbability(2.0f, 0), std::exp(-2.0), 1e-12);
    EXPECT_NEAR(poissonProbability(2.0f, 3), 8 * std::exp(-2.0) / 6, 1e-12);
}

TEST(DiscreteCharacteristics, MeanSdMedianAndModes) {
    struct Case {
        const DemoDescription* d;
        std::vector<std::string> row;
        float mean, sd, median, mode;
        bool twoModes;
        const char* modeText;
    };
    // Exact values: np, sqrt(np(1 - p)), floor((n + 1) p) and the medians from the cumulative
    // sums (p = 0.5, n = 4: F(1) = 0.3125, F(2) = 0.6875; mu = 2: F(1) = 0.406, F(2) = 0.677;
    // mu = 2.5: F(1) = 0.287, F(2) = 0.544). n = 150 is symmetric about 75.
    const Case cases[] = {
        {&binomialDemo(), {"0.5", "4"}, 2, 1, 2, 2, false, "2"},
        {&binomialDemo(), {"0.5", "3"}, 1.5f, 0.8660254f, 1, 2, true, "1 と 2"},
        // (n + 1) p in single precision is exactly 7.
        {&binomialDemo(), {"0.7", "9"}, 6.3f, 1.3747727f, 6, 7, true, "6 と 7"},
        {&binomialDemo(), {"0.5", "150"}, 75, 6.1237244f, 75, 75, false, "75"},
        {&poissonDemo(), {"2"}, 2, 1.4142135f, 2, 2, true, "1 と 2"},
        {&poissonDemo(), {"2.5"}, 2.5f, 1.5811388f, 2, 2, false, "2"},
    };
    for (const Case& c : cases) {
        DemoState state = typed(*c.d, {c.row});
        ASSERT_EQ(state.confirm().status, DemoStatus::Ok);
        const DemoSet& s = state.set(1);
        const std::string what = c.row[0] + (c.row.size() > 1 ? "," + c.row[1] : "");
        EXPECT_NEAR(s.mean, c.mean, 1e-5) << what;
        EXPECT_NEAR(s.sd, c.sd, 1e-5) << what;
        EXPECT_EQ(s.median, c.median) << what;
        EXPECT_EQ(s.mode, c.mode) << what;
        EXPECT_EQ(s.twoModes, c.twoModes) << what;
        EXPECT_EQ(characteristicTexts(*c.d, s)[3], c.modeText) << what;
    }
    DemoState binomial = typed(binomialDemo(), {{"0.7", "9"}});
    binomial.confirm();
    const auto texts = characteristicTexts(binomialDemo(), binomial.set(1));
    EXPECT_EQ(texts[0], "6.300");
    EXPECT_EQ(texts[1], "1.3748");
    EXPECT_EQ(texts[2], "6");
}

TEST(DiscreteParameters, RulesAndCountRounding) {
    struct Case {
        ParameterRule rule;
        const char* text;
        DemoStatus status;
        float value;
    };
    const Case cases[] = {
        {ParameterRule::BelowOne, "0", DemoStatus::NotPositive, 0},
        {ParameterRule::BelowOne, "1", DemoStatus::AtLeastOne, 0},
        {ParameterRule::BelowOne, "0.9999", DemoStatus::Ok, 0.9999f},
        // The range is checked before any rounding: 40000 would overflow a 16-bit count.
        {ParameterRule::CountAtMost200, "40000", DemoStatus::AboveTwoHundred, 0},
        {ParameterRule::CountAtMost200, "1e30", DemoStatus::AboveTwoHundred, 0},
        {ParameterRule::CountAtMost200, "200", DemoStatus::Ok, 200},
        {ParameterRule::CountAtMost200, "2.5", DemoStatus::Ok, 2},
        {ParameterRule::CountAtMost200, "3.5", DemoStatus::Ok, 4},
        {ParameterRule::CountAtMost200, "0.4", DemoStatus::NotPositive, 0},
        {ParameterRule::PositiveAtMost85, "85.5", DemoStatus::AboveEightyFive, 0},
    };
    for (const Case& c : cases) {
        const ParameterCheck check = checkParameter(c.text, c.rule);
        EXPECT_EQ(check.status, c.status) << c.text;
        if (c.status == DemoStatus::Ok) {
            EXPECT_EQ(check.value, c.value) << c.text;
        }
    }
    EXPECT_EQ(demoStatusText(DemoStatus::AboveTwoHundred), "２００より大きい値は指定できません");
}

struct ConversionCase {
    const DemoDescription* d;
    std::vector<std::string> row;
    bool fromCount;
    const char* typed;
    DemoStatus status;
    double count;
    const char* countText;
    const char* probabilityText;
};

TEST(DiscreteConversions, CountsAndProbabilities) {
    // Binomial p = 0.5, n = 4: P(X >= 4) = 1/16 = 6.25 %, P(X >= 3) = 5/16 = 31.25 %.
    // Poisson mu = 2: P(X >= 3) = 1 - 5 e^-2 = 32.332 %.
    const ConversionCase cases[] = {
        {&binomialDemo(), {"0.5", "4"}, true, "0", DemoStatus::Ok, 0, "0", "100.000  %"},
        {&binomialDemo(), {"0.5", "4"}, true, "3", DemoStatus::Ok, 3, "3", "31.250  %"},
        // A fractional count is rounded once, halves to even, for the text and the sum alike.
        {&binomialDemo(), {"0.5", "4"}, true, "3.5", DemoStatus::Ok, 4, "4", "6.250  %"},
        {&binomialDemo(), {"0.5", "4"}, true, "2.5", DemoStatus::Ok, 2, "2", "68.750  %"},
        {&binomialDemo(), {"0.5", "4"}, true, "5", DemoStatus::CountAboveN, 0, "", ""},
        {&binomialDemo(), {"0.5", "4"}, true, "-1", DemoStatus::NegativeTime, 0, "", ""},
        {&binomialDemo(), {"0.5", "4"}, false, "10", DemoStatus::Ok, 4, "4 以上", "10.000  %"},
        {&binomialDemo(), {"0.5", "4"}, false, "100", DemoStatus::Ok, 0, "0", "100.000  %"},
        {&binomialDemo(), {"0.5", "4"}, false, "0", DemoStatus::ProbabilityNotPercent, 0, "", ""},
        // A probability below every tail but P(X >= n + 1) = 0 gives n + 1.
        {&binomialDemo(),
         {"0.5", "9"},
         false,
         "1e-30",
         DemoStatus::Ok,
         10,
         "10 以上",
         "0.000  %"},
        {&poissonDemo(), {"2"}, true, "3", DemoStatus::Ok, 3, "3 以上", "32.332  % 以下"},
        // No 16-bit count: a huge count is a probability of 0.
        {&poissonDemo(),
         {"2"},
         true,
         "1e9",
         DemoStatus::Ok,
         1e9,
         "1000000000 以上",
         "0.000  % 以下"},
        {&poissonDemo(), {"2"}, false, "0", DemoStatus::ProbabilityNotPercent, 0, "", ""},
        {&poissonDemo(), {"2"}, false, "100", DemoStatus::Ok, 0, "0", "100.000  % 以下"},
    };
    for (const ConversionCase& c : cases) {
        DemoState state = typed(*c.d, {c.row});
        ASSERT_EQ(state.confirm().status, DemoStatus::Ok);
        const DemoConversion r = c.fromCount ? convertTime(*c.d, state.set(1), c.typed)
                                             : convertProbability(*c.d, state.set(1), c.typed);
        EXPECT_EQ(r.status, c.status) << c.typed;
        if (c.status != DemoStatus::Ok) {
            continue;
        }
        EXPECT_EQ(r.t, c.count) << c.typed;
        EXPECT_EQ(r.timeText, c.countText) << c.typed;
        EXPECT_EQ(r.probabilityText, c.probabilityText) << c.typed;
    }
}

TEST(DiscreteConversions, PoissonSearchEndsForTinyProbabilities) {
    // mu = 85, the largest accepted: the search stops once p(i) underflows past the mode; the
    // count it returns has a tail below double precision (P(X >= c) < 1e-300 by then).
    const CountLaw law = poissonLaw(85.0f);
    const int last = firstCountReaching(law, 2.0f);  // a target the sum never reaches
    EXPECT_GT(last, 85);
    EXPECT_EQ(poissonProbability(85.0f, last + 1), 0.0);
    EXPECT_GT(poissonProbability(85.0f, last), 0.0);
    // The binomial never passes n.
    EXPECT_EQ(firstCountReaching(binomialLaw(0.5f, 9), 2.0f), 9);
}

TEST(DiscreteCharts, PoissonAxisEnd) {
    // The Part's own examples.
    const std::pair<float, int> cases[] = {{1, 10}, {5, 20}, {10, 40}, {34, 100}, {85, 100}};
    for (const auto& [mu, k] : cases) {
        EXPECT_EQ(poissonAxisEnd(mu), k) << mu;
    }
}

class DiscreteChartTest : public ::testing::Test {
  protected:
    DiscreteChartTest() : surface(632, 380, metrics) { surface.setTwipScale(); }
    DemoStatus build(const DemoDescription& d,
                     std::initializer_list<std::vector<std::string>> rows) {
        DemoState state = typed(d, rows);
        EXPECT_EQ(state.confirm().status, DemoStatus::Ok);
        return buildDemoChart(gr, surface, d, state.confirmedSets(), GrAxisMode::Nominal,
                              surface.scaleWidth(), surface.scaleHeight());
    }
    FixedPitchMetrics metrics;
    RecordedSurface surface;
    GrLib92 gr;
};

TEST_F(DiscreteChartTest, BinomialBarsForEveryCountOfFourLargeSets) {
    // Four sets of n = 200: 4 x 201 bars and 4 legend swatches, more than 2001 lines; nothing is
    // dropped, and the bars near the mean have a height (no underflow).
    ASSERT_EQ(
        build(binomialDemo(), {{"0.5", "200"}, {"0.3", "200"}, {"0.1", "200"}, {"0.9", "200"}}),
        DemoStatus::Ok);
    EXPECT_EQ(gr.bars().size(), 4u * 201 + 4);
    EXPECT_GT(gr.lines().size(), 2001u);
    const GrBarItem& middle = gr.bars()[100];  // set 1, k = 100
    EXPECT_EQ(middle.fillStyle, 4);
    EXPECT_LT(middle.y2, middle.y1);
    EXPECT_EQ(gr.bars()[201 + 4].fillStyle, 5);
    // The replay draws every bar as a filled box.
    surface.clear();
    gr.GrReplay(surface);
    std::size_t boxes = 0;
    for (const SurfaceOp& op : surface.operations()) {
        boxes += op.kind == SurfaceOp::Kind::Box ? 1 : 0;
    }
    EXPECT_EQ(boxes, gr.bars().size());
}

TEST_F(DiscreteChartTest, BinomialBarHeightsFollowTheProbabilities) {
    ASSERT_EQ(build(binomialDemo(), {{"0.5", "4"}}), DemoStatus::Ok);
    // K = 4, one set: the plot runs from y = 300 (0) to 50 (1) design units over sh / 480.
    const double unit = surface.scaleHeight() / 480;
    const double expected[] = {0.0625, 0.25, 0.375, 0.25, 0.0625};
    for (int k = 0; k <= 4; ++k) {
        const GrBarItem& bar = gr.bars()[static_cast<std::size_t>(k)];
        EXPECT_NEAR(bar.y1 - bar.y2, 250 * expected[k] * unit, 1.0) << k;  // whole-unit rounding
    }
}

TEST_F(DiscreteChartTest, PoissonTwoLargeSetsKeepEveryBar) {
    // Two sets at mu = 85: K = 100, 2 x 100 bars and the frame, legend frame and swatches.
    ASSERT_EQ(build(poissonDemo(), {{"85"}, {"40"}}), DemoStatus::Ok);
    std::size_t hatched = 0;
    for (const GrBarItem& bar : gr.bars()) {
        hatched += bar.fillStyle >= 4 ? 1 : 0;
    }
    EXPECT_EQ(hatched, 2u * 100 + 2);
    // Each set adds two dotted steps per count.
    std::size_t steps = 0;
    for (const GrLineItem& line : gr.lines()) {
        steps += line.color != 0 && line.style == kGrDotted ? 1 : 0;
    }
    EXPECT_EQ(steps, 2u * 2 * 100);
}

}  // namespace
}  // namespace zavi
