// The summary windows' numerical routines and the rounding of axis ends.
#include <gtest/gtest.h>

#include <cmath>

#include "common/core/special_functions.h"
#include "demos/core/demo_numerics.h"

namespace zavi {
namespace {

TEST(DemoGamma, FollowsTheEightTermPolynomialWithinItsStatedError) {
    // A&S 6.1.36 states |error| <= 3e-7 for Gamma(1 + r); std::tgamma is the reference, and the
    // recurrence multiplies the error by the product's size.
    for (const double x : {0.3, 0.5, 1.0, 1.4, 1.8, 2.0, 2.5, 3.7, 6.2}) {
        const auto g = demoGamma(x);
        ASSERT_TRUE(g) << x;
        EXPECT_NEAR(*g / std::tgamma(x), 1.0, 4e-7) << x;
    }
    EXPECT_EQ(*demoGamma(1.0), 1.0);  // r = 0: exactly the product
    EXPECT_EQ(*demoGamma(4.0), 6.0);
    EXPECT_FALSE(demoGamma(0));
    EXPECT_FALSE(demoGamma(-1.5));
    EXPECT_FALSE(demoGamma(std::nan("")));
}

TEST(DemoNormal, UpperTailWithinTheApproximationsError) {
    // A&S 26.2.19: |error| < 1.5e-7; the reference is erfc, evaluated here in single precision.
    EXPECT_EQ(demoUpperTail(0), 0.5F);
    for (const float z : {-3.0F, -1.0F, 0.5F, 1.0F, 1.96F, 3.0F, 5.0F}) {
        EXPECT_NEAR(demoUpperTail(z), normalSurvival(z), 2e-7) << z;
    }
    EXPECT_NEAR(demoNormalDensity(0), 0.3989423, 1e-7);  // 1 / sqrt(2 pi)
}

TEST(DemoNormal, UpperPointPolynomialInsideItsRangeAndAccurateOutside) {
    EXPECT_EQ(*demoUpperPoint(0.5), 0.0);
    EXPECT_FALSE(demoUpperPoint(0));
    EXPECT_FALSE(demoUpperPoint(1));
    EXPECT_FALSE(demoUpperPoint(-0.1));
    // Inside 1e-6..1 - 1e-6 the polynomial is used: close to the exact quantile in the body,
    // drifting to 5e-4 at the ends of its range.
    for (const double p : {1e-4, 0.025, 0.3, 0.7, 0.975}) {
        EXPECT_NEAR(*demoUpperPoint(p), -normalQuantile(p), 1e-5) << p;
    }
    EXPECT_NEAR(*demoUpperPoint(1e-6), -normalQuantile(1e-6), 6e-4);
    EXPECT_NEAR(*demoUpperPoint(1 - 1e-6), -normalQuantile(1 - 1e-6), 6e-4);
    // Outside it the polynomial would be wrong by units (4.6 at 1e-10); the exact value holds.
    for (const double p : {1e-8, 1e-10, 1e-30, 1 - 1e-9}) {
        EXPECT_NEAR(*demoUpperPoint(p), -normalQuantile(p), 1e-9 * std::fabs(normalQuantile(p)))
            << p;
    }
}

struct StepCase {
    const char* name;
    double value;
    AxisStep step;
    double end;
};

TEST(RoundAxisEnd, AppliesTheStepRulesToTheDecimalValue) {
    // Worked by hand: r = v / 10^floor(log10 v) and the step rules.
    const StepCase cases[] = {
        {"2-5-10 of 1", 1, AxisStep::Step2510, 2},
        {"2-5-10 of 1.99", 1.99, AxisStep::Step2510, 5},
        {"2-5-10 of 85", 85, AxisStep::Step2510, 100},
        {"1-2-5-10 (0.9) of 0.01", 0.01, AxisStep::Step12510Low, 0.02},
        {"1-2-5-10 (0.99) of 0.398942", 0.398942, AxisStep::Step12510, 0.5},
        {"0.5-1-2-5 of 1", 1, AxisStep::Step0_5125, 2},
        {"0.5-1-2-5 of 3.2", 3.2, AxisStep::Step0_5125, 5},
        {"next up of 160.94", 160.94, AxisStep::NextUp, 200},
        {"next up of 100", 100, AxisStep::NextUp, 200},
        // 0.01 held in single precision is 0.0099999998: still a hundredth, not 9.99 thousandths.
        {"single 0.01", static_cast<double>(0.01F), AxisStep::Step0_5125, 0.02},
        {"single 0.001", static_cast<double>(0.001F), AxisStep::Step2510, 0.002},
    };
    for (const StepCase& c : cases) {
        const auto end = roundAxisEnd(c.value, c.step);
        ASSERT_TRUE(end) << c.name;
        EXPECT_NEAR(*end, c.end, 1e-12 * c.end) << c.name;
    }
    EXPECT_FALSE(roundAxisEnd(0, AxisStep::NextUp));
    EXPECT_FALSE(roundAxisEnd(-2, AxisStep::NextUp));
    EXPECT_FALSE(roundAxisEnd(INFINITY, AxisStep::NextUp));
}

}  // namespace
}  // namespace zavi
