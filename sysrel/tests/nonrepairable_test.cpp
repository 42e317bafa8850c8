/*
 * Tests the non-repairable models through the same text entry the dialog uses. The parameters
 * helper turns MTTF, switch percentage and switch MTTF strings into the parameters, including the
 * failure rate lambda. The tests check the time axis end taken from lambda, each model's
 * reliability at worked times and in limiting cases, and the checks and their message texts. The
 * chart fixture draws the ticked models and reads each curve back by its palette colour.
 */
#include "sysrel/core/nonrepairable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/palette.h"
#include "sysrel/core/chart_setup.h"
#include "sysrel/tests/chart_reading.h"

namespace zavi {
namespace {

using sysrel_testing::endX;
using sysrel_testing::endY;
using sysrel_testing::marksIn;
using sysrel_testing::runsOf;

// Defaults of 90 % and a switch MTTF of 10000 h let each test vary only the value it is about.
NonRepairableParameters parameters(const char* mttf, const char* percent = "90",
                                   const char* switchMttf = "10000") {
    return nonRepairableParameters(mttf, percent, switchMttf);
}

// Traced per the case comment: 300 h gives v = 1500 and e = 3, so the end is the next multiple of
// 1000 above 1500, which is 2000. Likewise 12345 h gives v = 61725 and e = 4, so 70000.
TEST(NonRepairable, TimeAxisEndsAtTheNextMultipleAboveFiveMttfs) {
    struct Case {
        const char* mttf;
        float tmax;
    };
    // 1000 h: v = 5000, e = 3 → 6000. 200 h: v = 1000 and ln 1000 / ln 10 is just below 3 in
    // double, so e = 2 → 1100; likewise 20 h → 200 and 2000 h → 20000.
    const Case cases[] = {{"1000", 6000}, {"300", 2000}, {"100", 600},   {"12345", 70000},
                          {"200", 1100},  {"20", 200},   {"2000", 20000}};
    for (const Case& c : cases) {
        // timeAxisEnd takes the failure rate, not the MTTF text, so each case goes through the
        // parameter parsing first.
        EXPECT_EQ(timeAxisEnd(parameters(c.mttf).lambda), c.tmax) << c.mttf;
    }
}

TEST(NonRepairable, ModelsAtOneMttfGiveTheWorkedValues) {
    // MTTF 1000 h, p = 90 %, switch MTTF 10000 h, t = 1000 h; values to four decimals.
    const auto p = parameters("1000");
    // Model 1 at t = MTTF is e^(−1) ≈ 0.3679. The tolerance of 5e-5 matches values given to four
    // decimals.
    const double expected[] = {0.3679, 0.6004, 0.7474, 0.3064, 0.6659, 0.7013};
    for (int model = 1; model <= kNonRepairableModelCount; ++model) {
        EXPECT_NEAR(modelReliability(model, p, 1000), expected[model - 1], 5e-5) << model;
        // At t = 0 every model starts from reliability exactly 1.
        EXPECT_DOUBLE_EQ(modelReliability(model, p, 0), 1.0) << model;
    }
    // A model number past kNonRepairableModelCount yields 0.
    EXPECT_EQ(modelReliability(7, p, 1000), 0);
}

TEST(NonRepairable, PerfectSwitchesReachTheStandbyLimit) {
    // As the switch rate goes to 0, model 6 tends to e^(−λt)(1 + λt); p = 100 % gives the same
    // for model 5. A switch MTTF of 1e30 h must not cancel to the basic system.
    const auto p = parameters("1000", "100", "1e30");
    for (double t : {1.0, 500.0, 1000.0, 4000.0}) {
        // lambda is stored as a float and widened here, so the limit uses the same rate as the
        // model.
        const double lt = static_cast<double>(p.lambda) * t;
        const double limit = std::exp(-lt) * (1 + lt);
        EXPECT_NEAR(modelReliability(6, p, t), limit, 1e-12 * limit) << t;
        // Model 5 is held to 1e-6 rather than 1e-12, a looser match to the same limit than model
        // 6.
        EXPECT_NEAR(modelReliability(5, p, t), limit, 1e-6 * limit) << t;
    }
    // A switch that fails at once adds nothing to the basic unit.
    const auto instant = parameters("1000", "100", "1e-30");
    EXPECT_DOUBLE_EQ(modelReliability(6, instant, 1000), modelReliability(1, instant, 1000));
}

// Checks take the raw text. Unparsable and empty text are reported as NotPositive. A unit MTTF of
// 3e38 fails because 5/λ would not fit a float, yet the same value is accepted as a switch MTTF.
TEST(NonRepairable, ChecksRefuseNonPositiveOutOfRangeAndUnrepresentableValues) {
    struct Case {
        SysrelStatus (*check)(std::string_view);
        const char* text;
        SysrelStatus status;
    };
    const Case cases[] = {
        {checkUnitMttf, "1000", SysrelStatus::Ok},
        {checkUnitMttf, "0", SysrelStatus::NotPositive},
        {checkUnitMttf, "-5", SysrelStatus::NotPositive},
        {checkUnitMttf, "abc", SysrelStatus::NotPositive},
        {checkUnitMttf, "", SysrelStatus::NotPositive},
        {checkUnitMttf, "1e-40", SysrelStatus::NotRepresentable},  // rate 1e40
        {checkUnitMttf, "3e38", SysrelStatus::NotRepresentable},   // 5/λ beyond a float
        {checkUnitMttf, "1e300", SysrelStatus::NotRepresentable},
        {checkUnitMttf, "1e30", SysrelStatus::Ok},
        {checkSwitchPercent, "100", SysrelStatus::Ok},
        {checkSwitchPercent, "0.001", SysrelStatus::Ok},
        {checkSwitchPercent, "0", SysrelStatus::PercentOutOfRange},
        {checkSwitchPercent, "100.5", SysrelStatus::PercentOutOfRange},
        {checkSwitchMttf, "1e30", SysrelStatus::Ok},
        {checkSwitchMttf, "3e38", SysrelStatus::Ok},
        {checkSwitchMttf, "0", SysrelStatus::NotPositive},
        {checkSwitchMttf, "1e-40", SysrelStatus::NotRepresentable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.check(c.text), c.status) << c.text;
    }
    EXPECT_EQ(sysrelMessageText(SysrelStatus::PercentOutOfRange),
              "0以下、100を越えた値は指定できません。");
    EXPECT_EQ(sysrelMessageText(SysrelStatus::NotPositive), "0以下の値は指定できません。");
}

class NonRepairableChartTest : public ::testing::Test {
  protected:
    void draw(const char* mttf, std::array<bool, kNonRepairableModelCount> selected) {
        beginSysrelChart(surface, kNonRepairableChartHeight);
        drawNonRepairableChart(surface, parameters(mttf), selected);
    }
    // The curve of a model: its lines left of the legend.
    std::vector<SurfaceOp> curve(int model) {
        // Curves are found by the model's palette colour. Marks at x ≥ 510 are dropped, so only
        // the curve left of the legend remains.
        auto marks = marksIn(surface, PaletteColor(nonRepairableModels()[model - 1].color));
        std::erase_if(marks, [](const SurfaceOp& op) { return op.x1 >= 510; });
        return marks;
    }

    FixedPitchMetrics metrics;
    RecordedSurface surface{640, 400, metrics};
};

TEST_F(NonRepairableChartTest, TimeLabelsLegendsAndCurvesOfTheSelectedModels) {
    // Models 1, 4 and 6 are ticked, so model 2's legend "２並列" and curve must be absent.
    draw("1000", {true, false, false, true, false, true});
    const char* labels[] = {" 0", " 1200", " 2400", " 3600", " 4800", " 6000"};
    for (int i = 0; i <= 5; ++i) {
        const auto runs = runsOf(surface, labels[i]);
        ASSERT_EQ(runs.size(), 1u) << labels[i];
        EXPECT_DOUBLE_EQ(runs[0].row, 23);
        // The time labels step by 6000 / 5 = 1200 and sit 11.25 columns apart, starting at column
        // 5.
        EXPECT_DOUBLE_EQ(runs[0].col, 5 + 11.25 * i);
    }
    EXPECT_EQ(runsOf(surface, "基本").size(), 1u);
    EXPECT_EQ(runsOf(surface, "多数決").size(), 1u);
    EXPECT_EQ(runsOf(surface, "待機ｂ").size(), 1u);
    EXPECT_TRUE(runsOf(surface, "２並列").empty());
    EXPECT_TRUE(curve(2).empty());
    for (int model : {1, 4, 6}) {
        const auto lines = curve(model);
        // Each selected curve has 451 lines from x = 50 to x = 500. The first begins at y = 90,
        // which is 340 − 250, the value of reliability 1.
        ASSERT_EQ(lines.size(), 451u) << model;
        EXPECT_DOUBLE_EQ(lines.front().x1, 50);
        EXPECT_DOUBLE_EQ(lines.front().y1, 90);
        EXPECT_DOUBLE_EQ(lines.back().x2, 500);
    }
    // The basic unit at t = 1200 (x = 140): y = 340 − 250 e^(−1.2).
    EXPECT_NEAR(curve(1)[90].y2, 340 - 250 * std::exp(-1.2), 1e-4);
}

}  // namespace
}  // namespace zavi
