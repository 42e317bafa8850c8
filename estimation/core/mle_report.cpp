/*
 * Builds the text lines of the maximum-likelihood results and converts settings to and from the
 * settings form. Result and interval lines are made from shortNumber and formatPicture. Limits use
 * one of two pictures, and an infinite limit prints "∞". confirmMleSettings changes the settings
 * only after the data form parses.
 */
#include "estimation/core/mle_report.h"

#include <cmath>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// Used for times, the B-life and its limits, and eta and lambda limits. The parameter picture is
// for the MTTF and m limits.
constexpr std::string_view kTimePicture = "0.0000E+#0";
constexpr std::string_view kParameterPicture = "###0.00000";

// "【区間推定(CL= 90 %)】:": the level as numbers print in the output area, a blank on each side.
std::string intervalHeading(float confidence) {
    return "【区間推定(CL=" + shortNumber(confidence) + " %)】:";
}

// An infinite value, such as lambdaUpper when the lower MTTF limit is 0, is written "∞" and not
// passed to formatPicture.
std::string limitText(float value, std::string_view picture) {
    return std::isinf(value) ? std::string("∞") : formatPicture(value, picture);
}

std::string between(float lower, std::string_view picture, std::string_view name, float upper) {
    return limitText(lower, picture) + " " + std::string(name) + " " + limitText(upper, picture);
}

}  // namespace

MleSettingsForm mleSettingsForm(const MleSettings& settings) {
    // The data form enum is shown as its integer value.
    return {settings.title, std::to_string(static_cast<int>(settings.dataForm)), settings.unit,
            settings.censorMark};
}

bool confirmMleSettings(const MleSettingsForm& form, MleSettings& settings) {
    // The data form is checked first, so a rejected form leaves every setting as it was.
    const auto dataForm = dataFormFromText(form.dataForm);
    if (!dataForm) {
        return false;
    }
    settings.title = form.title;
    settings.dataForm = *dataForm;
    settings.unit = form.unit;
    settings.censorMark = form.censorMark;
    return true;
}

std::array<std::string, 3> weibullResultLines(const WeibullEstimate& estimate) {
    // m and eta are doubles, narrowed to float to match the single-precision short number form.
    return {"  ｍ   =" + shortNumber(float(estimate.m)),
            "  η   =" + shortNumber(float(estimate.eta)), "  MTTF =" + shortNumber(estimate.mttf)};
}

std::array<std::string, 2> exponentialResultLines(const ExponentialEstimate& estimate) {
    return {"  MTTF =" + shortNumber(estimate.mttf), "  λ   =" + shortNumber(estimate.lambda)};
}

std::array<std::string, 3> bLifeLines(float percent, float confidence, const BLife& life) {
    // As in the header's example, percent 10 appears as "B10" in both the heading and the limits
    // line.
    const std::string x = shortestNumber(percent);
    return {"【B" + x + "ﾗｲﾌ 】: " + formatPicture(life.life, kTimePicture),
            intervalHeading(confidence),
            between(life.lower, kTimePicture, "≦B" + x + "ﾗｲﾌ≦", life.upper)};
}

std::array<std::string, 3> exponentialIntervalLines(float confidence,
                                                    const ExponentialInterval& interval) {
    return {intervalHeading(confidence),
            between(interval.mttfLower, kParameterPicture, "≦  MTTF ≦", interval.mttfUpper),
            between(interval.lambdaLower, kTimePicture, "≦  λ   ≦", interval.lambdaUpper)};
}

std::array<std::string, 3> weibullIntervalLines(float confidence, const WeibullInterval& interval) {
    return {intervalHeading(confidence),
            between(interval.mLower, kParameterPicture, "≦  ｍ ≦", interval.mUpper),
            between(interval.etaLower, kTimePicture, "≦  η ≦", interval.etaUpper)};
}

}  // namespace zavi
