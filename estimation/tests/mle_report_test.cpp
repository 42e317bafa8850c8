/*
 * Checks the plain functions behind the maximum-likelihood report: the default settings form, how
 * confirmMleSettings refuses or accepts a data form, and the exact text lines of the result boxes
 * and interval outputs. Each expectation fixes a whole string, so spacing, digit counts and number
 * styles are part of what these functions must keep.
 */
#include "estimation/core/mle_report.h"

#include <gtest/gtest.h>

#include <limits>

namespace zavi {
namespace {

TEST(MleSettings, TheDataFormMustNameOneToFour) {
    MleSettings settings;
    const MleSettingsForm shown = mleSettingsForm(settings);
    EXPECT_EQ(shown.title, "ＺＡＶＩ．１００１");
    EXPECT_EQ(shown.dataForm, "3");
    EXPECT_EQ(shown.unit, "hr");
    EXPECT_EQ(shown.censorMark, "o");

    // Refused: nothing is stored, not even the title typed before the form.
    for (const char* bad : {"0", "5", "x", "", "4.6"}) {
        MleSettings kept;
        EXPECT_FALSE(confirmMleSettings({"new title", bad, "min", "c"}, kept)) << bad;
        // A refused confirm must leave every field at its default, so the title typed alongside
        // the bad form is not stored either.
        EXPECT_EQ(kept, MleSettings{}) << bad;
    }
    // The form's leading number rounded half to even: " 2.5abc" is 2.
    ASSERT_TRUE(confirmMleSettings({"T", " 2.5abc", "min", "*"}, settings));
    // Form 2 is stored as DataForm::Censored; the title, unit and censor mark are kept exactly as
    // typed.
    EXPECT_EQ(settings, (MleSettings{"T", DataForm::Censored, "min", "*"}));
}

TEST(MleReport, ResultBoxesShowSinglePrecisionShortNumbers) {
    WeibullEstimate w;
    w.m = 1.7207972608;
    w.eta = 606.527558004;
    w.mttf = 540.737F;
    EXPECT_EQ(
        weibullResultLines(w),
        (std::array<std::string, 3>{"  ｍ   = 1.720797", "  η   = 606.5276", "  MTTF = 540.737"}));
    ExponentialEstimate e;
    e.mttf = 212.5F;
    e.lambda = 1.0F / 212.5F;
    EXPECT_EQ(exponentialResultLines(e),
              (std::array<std::string, 2>{"  MTTF = 212.5", "  λ   = .004705882"}));
}

TEST(MleReport, OutputLinesOfTheThreeRequests) {
    // The array holds estimate, lower and upper limit; each is written with four decimals in E
    // form, so 164.0224 becomes "1.6402E+2".
    EXPECT_EQ(bLifeLines(10.0F, 90.0F, {164.0224F, 71.70281F, 256.3421F}),
              (std::array<std::string, 3>{"【B10ﾗｲﾌ 】: 1.6402E+2", "【区間推定(CL= 90 %)】:",
                                          "7.1703E+1 ≦B10ﾗｲﾌ≦ 2.5634E+2"}));
    // A fractional x is written without its leading blank or zero.
    EXPECT_EQ(bLifeLines(0.5F, 95.5F, {1, 0, 2})[0], "【B.5ﾗｲﾌ 】: 1.0000E+0");
    EXPECT_EQ(bLifeLines(0.5F, 95.5F, {1, 0, 2})[1], "【区間推定(CL= 95.5 %)】:");

    // The four inputs are MTTF lower, MTTF upper, lambda lower and lambda upper; MTTF limits use
    // five fixed decimals and lambda limits use E form.
    EXPECT_EQ(exponentialIntervalLines(90.0F, {63.67306F, 184.3181F, 5.425374e-3F, 1.570522e-2F}),
              (std::array<std::string, 3>{"【区間推定(CL= 90 %)】:", "63.67306 ≦  MTTF ≦ 184.31810",
                                          "5.4254E-3 ≦  λ   ≦ 1.5705E-2"}));
    // No upper limit of lambda.
    EXPECT_EQ(exponentialIntervalLines(
                  90.0F, {0.0F, 1057.941F, 9.452e-4F, std::numeric_limits<float>::infinity()})[2],
              "9.4520E-4 ≦  λ   ≦ ∞");
    // A zero lower MTTF limit still prints in fixed form as "0.00000".
    EXPECT_EQ(exponentialIntervalLines(90.0F, {0.0F, 1057.941F, 9.452e-4F, 1.0F})[1],
              "0.00000 ≦  MTTF ≦ 1057.94100");

    // The inputs are m lower, m upper, eta lower and eta upper; m uses five fixed decimals and eta
    // uses E form.
    EXPECT_EQ(weibullIntervalLines(80.0F, {0.8948328F, 2.546762F, 401.0678F, 811.9874F}),
              (std::array<std::string, 3>{"【区間推定(CL= 80 %)】:", "0.89483 ≦  ｍ ≦ 2.54676",
                                          "4.0107E+2 ≦  η ≦ 8.1199E+2"}));
}

}  // namespace
}  // namespace zavi
