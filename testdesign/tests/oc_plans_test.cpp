#include "testdesign/core/oc_plans.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testdesign/core/sampling_numerics.h"

namespace zavi {
namespace {

OcInputs inputs(int n, float alpha, float beta, float lambda1, bool replacement) {
    return {static_cast<std::int16_t>(n), alpha, beta, lambda1, replacement};
}

TEST(VariablesPlans, WithReplacementGiveTheTabulatedPlans) {
    // n = 10, alpha = 0.05, beta = 0.1, lambda1 = 0.01: c = 18, 7, 3, 2 and t = 247.56, 117.71,
    // 66.81, 53.22 for d = 2, 3, 5, 10 (the worked plans; t = B / (2 lambda1 n), B the upper 10 %
    // point of chi-square with 2(c + 1) degrees of freedom, 49.5126 for c = 18).
    const OcPlans plans = variablesPlans(inputs(10, 0.05F, 0.1F, 0.01F, true));
    EXPECT_EQ(plans.stop, DesignStop::None);
    ASSERT_EQ(plans.plans.size(), 4U);
    const int c[] = {18, 7, 3, 2};
    const double t[] = {247.56, 117.71, 66.81, 53.22};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plans.plans[i].ratio, kDiscriminationRatios[i]);
        EXPECT_EQ(plans.plans[i].c, c[i]) << i;
        EXPECT_NEAR(plans.plans[i].t, t[i], 0.005) << i;
    }
    // The plan meets both risks: at lambda1 it accepts with beta; at lambda1 / d with at least
    // 1 - alpha.
    const OcInputs in = inputs(10, 0.05F, 0.1F, 0.01F, true);
    for (const OcPlan& plan : plans.plans) {
        EXPECT_NEAR(ocAcceptance(plan, in, 0.01F), 0.1, 1e-6);
        EXPECT_GE(ocAcceptance(plan, in, 0.01F / plan.ratio), 0.95 - 1e-6);
    }
}

TEST(VariablesPlans, WithoutAPlanUpToC100TheSearchStops) {
    // alpha and beta both 0.0001 at d = 2 need c of about 124 (normal approximation of the
    // chi-square points: 3.72 sqrt(2 / nu) <= 1 / 3).
    const OcPlans plans = variablesPlans(inputs(10, 0.0001F, 0.0001F, 0.01F, true));
    EXPECT_EQ(plans.stop, DesignStop::NoAcceptanceNumber);
    EXPECT_TRUE(plans.plans.empty());
}

TEST(VariablesPlans, WithoutReplacementAPlanAtCEqualsNMinusOneIsFound) {
    // n = 5, alpha = 0.05, beta = 0.1, lambda1 = 0.01, d = 5: only c = 4 meets both risks;
    // at c = 4 the acceptance is 1 - (1 - x)^5, so x_beta = 1 - 0.9^(1/5) and
    // t = -ln(x_beta) / 0.01 = 387.032 (closed form). The search stops with a bracket of 1e-6
    // in x, so t is within 1e-6 / (x_beta lambda1) = 0.0048 of it.
    const OcPlans plans = variablesPlans(inputs(5, 0.05F, 0.1F, 0.01F, false));
    EXPECT_EQ(plans.stop, DesignStop::None);
    const OcPlan* d5 = nullptr;
    for (const OcPlan& plan : plans.plans) {
        d5 = plan.ratio == 5 ? &plan : d5;
    }
    ASSERT_NE(d5, nullptr);
    EXPECT_EQ(d5->c, 4);
    const double xBeta = 1 - std::pow(0.9, 0.2);
    EXPECT_NEAR(d5->t, 387.032, 1e-6 / (xBeta * double(0.01F)));
    // d = 2 and 3 have no plan at n = 5 and are left out.
    for (const OcPlan& plan : plans.plans) {
        EXPECT_GE(plan.ratio, 5);
    }
}

TEST(VariablesPlans, WithoutReplacementAndNOfTwoOnlyC0AndC1AreTried) {
    for (const OcPlan& plan : variablesPlans(inputs(2, 0.05F, 0.1F, 0.01F, false)).plans) {
        EXPECT_LE(plan.c, 1);
    }
}

TEST(AttributePlans, TimesAtWhichTheToleranceRateIsAcceptedWithBeta) {
    // With replacement c = 0 is -ln(beta) / (n lambda1) = 23.026 for n = 10, lambda1 = 0.01,
    // beta = 0.1 (worked value); every c up to 6 is listed.
    const OcInputs with = inputs(10, 0, 0.1F, 0.01F, true);
    const OcPlans plans = attributePlans(with);
    ASSERT_EQ(plans.plans.size(), 7U);
    EXPECT_NEAR(plans.plans[0].t, -std::log(double(0.1F)) / (10 * double(0.01F)), 1e-9);
    EXPECT_NEAR(plans.plans[0].t, 23.026, 0.0005);
    for (const OcPlan& plan : plans.plans) {
        EXPECT_NEAR(ocAcceptance(plan, with, 0.01F), 0.1, 1e-6);
    }

    // Without replacement, c = n - 1 (closed forms 1 - (1 - x)^n = beta): n = 3, lambda1 = 0.05,
    // beta = 0.2 gives 52.710; n = 4, lambda1 = 0.005, beta = 0.05 gives 872.579; within
    // 1e-6 / (x_beta lambda1) for the search's final bracket of 1e-6 in x.
    struct Case {
        int n;
        float lambda1, beta;
        double t;
    };
    for (const Case& k : {Case{3, 0.05F, 0.2F, 52.710}, Case{4, 0.005F, 0.05F, 872.579}}) {
        const OcPlans without = attributePlans(inputs(k.n, 0, k.beta, k.lambda1, false));
        ASSERT_EQ(int(without.plans.size()), k.n);  // c = 0 .. n - 1
        const double xBeta = 1 - std::pow(1 - double(k.beta), 1.0 / k.n);
        EXPECT_NEAR(without.plans.back().t, k.t, 1e-6 / (xBeta * double(k.lambda1))) << k.n;
    }
    EXPECT_EQ(attributePlans(inputs(10, 0, 0.1F, 0.01F, false)).plans.size(), 7U);
    EXPECT_EQ(attributePlans(inputs(3, 0, 0.1F, 0.01F, true)).plans.size(), 7U);
}

TEST(AttributePlans, ExtremeRisksGiveAPositiveTimeOrStop) {
    // beta = 5e-5 with replacement, c = 1: ChiSquareUpper(4, 5e-5) / (2 n lambda1), positive.
    const OcPlans with = attributePlans(inputs(10, 0, 5e-5F, 0.01F, true));
    ASSERT_GE(with.plans.size(), 2U);
    EXPECT_NEAR(with.plans[1].t, ChiSquareUpper(4, double(5e-5F)) / (2 * 10 * double(0.01F)), 1e-9);
    EXPECT_GT(with.plans[1].t, 0);
    // Without replacement a beta this close to 1 cannot be met inside the search bracket.
    const OcPlans without = attributePlans(inputs(91, 0, 0.9999999F, 0.01F, false));
    EXPECT_EQ(without.stop, DesignStop::NotConverged);
}

}  // namespace
}  // namespace zavi
