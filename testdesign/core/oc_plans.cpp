/*
 * Computes the plans of the OC charts and evaluates them. variablesPlans picks one of two searches
 * by inputs.replacement for each ratio in kDiscriminationRatios, and attributePlans walks c
 * upwards to largestAttributeC; both build on the numerics of sampling_numerics. Each search
 * reports a plan, a stop, or neither, and a stop ends the loop while keeping the plans found
 * before it. ocAcceptance then gives any of these plans' acceptance probability at a failure rate.
 */
#include "testdesign/core/oc_plans.h"

#include <cmath>
#include <optional>

#include "testdesign/core/sampling_numerics.h"

namespace zavi {

double ocAcceptance(const OcPlan& plan, const OcInputs& inputs, double lambda) {
    if (inputs.replacement) {
        return poissonAcceptance(plan.c, lambda * plan.t * inputs.n);
    }
    return binomialAcceptance(inputs.n, plan.c, std::exp(-lambda * plan.t));
}

namespace {

// One ratio's outcome: a plan, a stop reason, or neither, and neither lets the next ratio be
// tried.
struct RatioSearch {
    std::optional<OcPlan> plan;
    DesignStop stop = DesignStop::None;
};

RatioSearch variablesPlanWithReplacement(const OcInputs& in, int d) {
    const double lambda1 = in.lambda1;
    for (int c = 0; c <= kLargestAcceptanceNumber; ++c) {
        const int nu = 2 * (c + 1);
        const double a = ChiSquareUpper(nu, 1.0 - double(in.alpha));
        const double b = ChiSquareUpper(nu, in.beta);
        // For c = 0 the points have nu = 2 and are -2 ln q: alpha 0.05 and beta 0.1 give a =
        // 0.1026 and b = 4.605, so a / b = 0.022, which is below 1/2 for d = 2 and moves on to c =
        // 1.
        if (a / b >= 1.0 / d) {
            // For example, b = 4.605 with lambda1 = 0.001 and n = 10 gives t = 230.3.
            return {OcPlan{d, c, b / (2 * lambda1 * in.n)}};
        }
    }
    return {std::nullopt, DesignStop::NoAcceptanceNumber};
}

RatioSearch variablesPlanWithoutReplacement(const OcInputs& in, int d) {
    const double lambda1 = in.lambda1;
    for (int c = 0; c < in.n; ++c) {
        const auto xBeta = survivalForAcceptance(in.n, c, in.beta);
        const auto xAlpha =
            xBeta ? survivalForAcceptance(in.n, c, 1.0 - double(in.alpha)) : std::nullopt;
        // A failed bisection at either risk stops all later ratios; xAlpha is not searched once
        // xBeta has failed.
        if (!xBeta || !xAlpha) {
            return {std::nullopt, DesignStop::NotConverged};
        }
        const double tBeta = -std::log(*xBeta) / lambda1;
        const double tAlpha = -d * std::log(*xAlpha) / lambda1;
        if (tBeta <= tAlpha) {
            return {OcPlan{d, c, tBeta}};
        }
    }
    // Every c up to n - 1 failed: no plan and no stop, so the caller goes on to the next ratio.
    return {};
}

}  // namespace

OcPlans variablesPlans(const OcInputs& inputs) {
    OcPlans out;
    for (int d : kDiscriminationRatios) {
        const RatioSearch found = inputs.replacement ? variablesPlanWithReplacement(inputs, d)
                                                     : variablesPlanWithoutReplacement(inputs, d);
        if (found.plan) {
            out.plans.push_back(*found.plan);
        }
        if (found.stop != DesignStop::None) {
            out.stop = found.stop;
            break;
        }
    }
    return out;
}

int largestAttributeC(const OcInputs& inputs) {
    // Without replacement, c must stay below n, since binomialAcceptance is 1 for c >= n and the
    // bisection has no target to reach; n = 4 gives c = 0..3.
    return inputs.replacement || inputs.n > 6 ? 6 : inputs.n - 1;
}

OcPlans attributePlans(const OcInputs& inputs) {
    OcPlans out;
    const double lambda1 = inputs.lambda1;
    for (int c = 0; c <= largestAttributeC(inputs); ++c) {
        if (inputs.replacement) {
            const double t = ChiSquareUpper(2 * (c + 1), inputs.beta) / (2 * inputs.n * lambda1);
            out.plans.push_back({0, c, t});
            continue;
        }
        const auto xBeta = survivalForAcceptance(inputs.n, c, inputs.beta);
        if (!xBeta) {
            out.stop = DesignStop::NotConverged;
            break;
        }
        out.plans.push_back({0, c, -std::log(*xBeta) / lambda1});
    }
    return out;
}

}  // namespace zavi
