#include "plotting/core/weibull_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/core/special_functions.h"
#include "common/tests/reference_distributions.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/weibull_paper.h"

namespace zavi {
namespace {

using Records = std::vector<ReliabilityRecord>;

ReliabilityDataSet dataOf(const std::vector<float>& times, DataForm form = DataForm::Complete) {
    ReliabilityDataSet data(999);
    data.dataForm = form;
    for (float t : times) {
        data.append({t, 1, "x"});
    }
    return data;
}

std::vector<PlotPoint> pointsOf(const std::vector<float>& times) {
    ReliabilityDataSet data = dataOf(times);
    return prepareAndRank(data, 100).points;
}

// A complete data set of six failure times; the expected values below come from the
// independent computation in each test.
const std::vector<float> kSixTimes{16, 34, 53, 75, 93, 120};

TEST(FitLine, RegressesLogTimeOnTheOrdinate) {
    const WeibullFit fit = fitLine(pointsOf(kSixTimes), 0.0F, Weighting::None);
    ASSERT_TRUE(fit.ok);
    // Independent computation in long double with the beta medians of reference_distributions.h:
    // regressing x = ln t on y = ln ln 1/(1 - F) gives m = 1.4429 and eta = 76.08. (The
    // regression of y on x, as some texts publish for these data, would give 1.4302 and 76.32.)
    long double Sx = 0, Sy = 0, Sxx = 0, Syy = 0, Sxy = 0;
    for (int c = 1; c <= 6; ++c) {
        const long double x = std::log((long double)kSixTimes[std::size_t(c - 1)]);
        const long double y =
            std::log(std::log(1 / (1 - (long double)testing::orderStatisticQuantile(6, c, 0.5))));
        Sx += x;
        Sy += y;
        Sxx += x * x;
        Syy += y * y;
        Sxy += x * y;
    }
    const long double m = (Syy - Sy * Sy / 6) / (Sxy - Sx * Sy / 6);
    const long double eta = std::exp(-((Sy - m * Sx) / 6) / m);
    EXPECT_NEAR(double(m), 1.4429, 5e-5);
    EXPECT_NEAR(double(eta), 76.08, 5e-3);
    EXPECT_NEAR(fit.m, double(m), 2e-5);
    EXPECT_NEAR(fit.eta, double(eta), 2e-3);
    EXPECT_NEAR(fit.r * fit.r, fit.rSquared, 1e-6);
    EXPECT_GT(fit.r, 0.99F);
    EXPECT_LT(fit.r, 1.0F);
}

TEST(FitLine, WeightsAllInOneBandGiveTheUnweightedFit) {
    // Every plotting position below 1 %: all weights are 0.01.
    std::vector<PlotPoint> points;
    const float F[] = {0.001F, 0.002F, 0.004F, 0.007F};
    const float t[] = {3, 5, 8, 12};
    for (int k = 0; k < 4; ++k) {
        points.push_back({t[k], F[k], k + 1});
    }
    const WeibullFit plain = fitLine(points, 0.0F, Weighting::None);
    const WeibullFit weighted = fitLine(points, 0.0F, Weighting::Weighted);
    ASSERT_TRUE(plain.ok);
    ASSERT_TRUE(weighted.ok);
    EXPECT_NEAR(weighted.m, plain.m, 1e-4);
    EXPECT_NEAR(weighted.eta, plain.eta, 1e-2 * plain.eta);

    // Across the bands the weights change the fit.
    const auto six = pointsOf(kSixTimes);
    EXPECT_GT(std::fabs(fitLine(six, 0.0F, Weighting::Weighted).m -
                        fitLine(six, 0.0F, Weighting::None).m),
              1e-3);
}

TEST(FitLine, EqualTimesHaveNoLine) {
    EXPECT_FALSE(fitLine(pointsOf({50, 50, 50, 50}), 0.0F, Weighting::None).ok);
    EXPECT_FALSE(fitLine(pointsOf({50, 50, 50, 50}), 0.0F, Weighting::Weighted).ok);
}

TEST(CheckGamma, GammaMustLieBelowTheSmallestTime) {
    const auto points = pointsOf(kSixTimes);
    EXPECT_TRUE(checkGamma(points, 15.9F));
    EXPECT_FALSE(checkGamma(points, 16.0F));
    EXPECT_TRUE(checkGamma(points, -100.0F));
}

// Points exactly on a three-parameter Weibull line: t = gamma + eta (-ln(1 - F))^(1/m).
std::vector<PlotPoint> pointsWithLocation(float gamma, double m, double eta, int n) {
    std::vector<float> times;
    for (int c = 1; c <= n; ++c) {
        const double F = testing::orderStatisticQuantile(n, c, 0.5);
        times.push_back(float(gamma + eta * std::pow(-std::log(1 - F), 1 / m)));
    }
    return pointsOf(times);
}

TEST(SearchGamma, FindsTheLocationOfCurvedData) {
    const auto points = pointsWithLocation(50.0F, 2.0, 100.0, 10);
    const auto fit = searchGamma(points, Weighting::None);
    ASSERT_TRUE(fit.has_value());
    // The search walks in tenths of the range (-t1, t1), t1 = 76.3, and refines three times;
    // it stops within about a step of the last pass of the true 50.
    EXPECT_NEAR(fit->gamma, 50.0F, 1.0F);
    EXPECT_GT(fit->rSquared, 0.9999F);
    EXPECT_GT(fit->rSquared, fitLine(points, 0.0F, Weighting::None).rSquared);
    EXPECT_NEAR(fit->m, 2.0F, 0.1F);
}

TEST(SearchLocation, StopsWhereTheStepNoLongerMovesGamma) {
    // A range whose tenth is below the spacing of floats near 1e30: gamma + step == gamma.
    int evaluations = 0;
    const auto best = searchLocation(1e30F, std::nextafter(1e30F, 2e30F), [&](float) {
        ++evaluations;
        return std::optional<float>(0.5F);
    });
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(*best, 1e30F);
    EXPECT_LE(evaluations, 4);

    // An empty range evaluates nothing.
    EXPECT_FALSE(
        searchLocation(1.0F, -1.0F, [](float) { return std::optional<float>(1.0F); }).has_value());
}

TEST(SearchLocation, RefinesAroundTheFirstDrop) {
    // r^2 peaks at 3.3: pass 1 walks 0, 1, ..., 4 (drop), pass 2 from 3 to 4 by 0.1, ...
    std::vector<float> visited;
    const auto best = searchLocation(0.0F, 10.0F, [&](float g) {
        visited.push_back(g);
        return std::optional<float>(1.0F - (g - 3.3F) * (g - 3.3F) / 100.0F);
    });
    ASSERT_TRUE(best.has_value());
    EXPECT_NEAR(*best, 3.3F, 0.002F);
    EXPECT_LT(visited.size(), 60u);
}

AnalysisSettings settingsWith(GammaMode mode, float gamma = 0.0F) {
    AnalysisSettings s = AnalysisSettings::weibullDefaults();
    s.gammaMode = mode;
    s.gamma = gamma;
    s.dataForm = DataForm::Complete;
    return s;
}

TEST(AnalyzeWeibull, GammaErrors) {
    struct Row {
        const char* name;
        std::vector<float> times;
        GammaMode mode;
        float gamma;
        AnalysisError expected;
    };
    const Row rows[] = {
        {"manual gamma equal to the smallest time", kSixTimes, GammaMode::Manual, 16.0F,
         AnalysisError::InvalidGamma},
        {"automatic gamma, times too small for a search range",
         {1e-13F, 1e-12F, 2e-12F},
         GammaMode::Automatic,
         0.0F,
         AnalysisError::InvalidGamma},
        {"equal times, manual", {50, 50, 50}, GammaMode::Manual, 0.0F, AnalysisError::InvalidData},
        {"equal times, automatic",
         {50, 50, 50},
         GammaMode::Automatic,
         0.0F,
         AnalysisError::InvalidData},
        {"manual gamma below the times", kSixTimes, GammaMode::Manual, 10.0F, AnalysisError::None},
    };
    for (const Row& row : rows) {
        ReliabilityDataSet data = dataOf(row.times);
        const auto analysis = analyzeWeibull(data, settingsWith(row.mode, row.gamma), {});
        EXPECT_EQ(analysis.error, row.expected) << row.name;
    }
}

TEST(AnalyzeWeibull, AutomaticGammaIsSearchedUnlessALineReplacesTheFit) {
    const auto curved = pointsWithLocation(50.0F, 2.0, 100.0, 10);
    std::vector<float> times;
    for (const PlotPoint& p : curved) {
        times.push_back(p.time);
    }
    ReliabilityDataSet data = dataOf(times);
    const auto searched = analyzeWeibull(data, settingsWith(GammaMode::Automatic), {});
    ASSERT_EQ(searched.error, AnalysisError::None);
    EXPECT_TRUE(searched.fitted);
    EXPECT_NEAR(searched.parameters.values[2], 50.0F, 1.0F);

    // A requested reference line keeps the last gamma and fits once at it.
    AnalysisContext context;
    context.referenceLineRequested = true;
    context.current.values[2] = 20.0F;
    ReliabilityDataSet again = dataOf(times);
    const auto kept = analyzeWeibull(again, settingsWith(GammaMode::Automatic), context);
    ASSERT_EQ(kept.error, AnalysisError::None);
    EXPECT_EQ(kept.parameters.values[2], 20.0F);
    EXPECT_TRUE(kept.fitted);

    // An eye-fitted line: no fit; r stays the last one.
    context.eyeFitActive = true;
    context.current.r = 0.5F;
    ReliabilityDataSet third = dataOf(times);
    const auto eye = analyzeWeibull(third, settingsWith(GammaMode::Automatic), context);
    ASSERT_EQ(eye.error, AnalysisError::None);
    EXPECT_FALSE(eye.fitted);
    EXPECT_EQ(eye.parameters.r, 0.5F);
    EXPECT_EQ(eye.parameters.values[2], 20.0F);
}

TEST(AnalyzeWeibull, MomentsAndBandFollowTheFit) {
    ReliabilityDataSet data = dataOf(kSixTimes);
    const auto analysis = analyzeWeibull(data, settingsWith(GammaMode::Manual), {});
    ASSERT_EQ(analysis.error, AnalysisError::None);
    const WeibullParameters p = weibullParameters(analysis.parameters);
    EXPECT_NEAR(p.mu, p.eta * std::tgamma(1 + 1.0 / p.m), 1e-6 * p.mu);
    ASSERT_TRUE(analysis.band.has_value());  // complete data, 80 %
    EXPECT_EQ(analysis.band->medianRank.size(), 6u);
}

TEST(WeibullMoments, KnownCasesAndFlatLines) {
    // m = 1 is the exponential distribution: mean eta + gamma, deviation eta.
    const Moments exponential = weibullMoments(1.0F, 100.0F, 5.0F);
    EXPECT_NEAR(exponential.mu, 105.0, 1e-6);
    EXPECT_NEAR(exponential.sigma, 100.0, 1e-6);
    // m = 2, eta = 1 (Rayleigh): mean sqrt(pi)/2, deviation sqrt(1 - pi/4).
    const Moments rayleigh = weibullMoments(2.0F, 1.0F, 0.0F);
    EXPECT_NEAR(rayleigh.mu, std::sqrt(std::numbers::pi) / 2, 1e-9);
    EXPECT_NEAR(rayleigh.sigma, std::sqrt(1 - std::numbers::pi / 4), 1e-9);
    // A nearly flat eye-fitted line: the gamma function overflows (its cost is in the benchmarks).
    EXPECT_FALSE(std::isfinite(weibullMoments(1e-20F, 100.0F, 0.0F).mu));
    EXPECT_FALSE(std::isfinite(weibullMoments(0.0F, 100.0F, 0.0F).mu));
    EXPECT_FALSE(std::isfinite(weibullMoments(-2.0F, 100.0F, 0.0F).mu));  // a falling line
}

// The percent-point dialog of the Weibull paper with m and eta in effect.
PercentPointResult weibullPercentPointResult(std::string_view text, std::string_view unit, float m,
                                             float eta) {
    return percentPointResult(text, unit, weibullPaper(), paperParameters({m, eta}));
}

TEST(PercentPoint, WeibullPercentPointAndItsText) {
    // Worked value: m = 2, eta = 100, 63.2 % gives about 99.98.
    const PercentPointResult result = weibullPercentPointResult("63.2", "hr", 2.0F, 100.0F);
    ASSERT_TRUE(result.ok());
    EXPECT_NEAR(result.time, 99.9836, 1e-4);
    EXPECT_EQ(result.text, "t[hr]= 99.98362");  // single precision, 7 digits
    EXPECT_EQ(weibullPercentPointResult("50", "h", 1.0F, 10.0F).text, "t[h]= 6.931472");
}

TEST(PercentPoint, RefusedPercentagesComputeNothing) {
    for (const char* text : {"0", "100", "-5", "abc", "", "1e999"}) {
        const PercentPointResult result = weibullPercentPointResult(text, "hr", 2.0F, 100.0F);
        EXPECT_FALSE(result.ok()) << text;
        EXPECT_EQ(inputErrorText(result.error), "０以下、１００以上は指定できません") << text;
        EXPECT_TRUE(result.text.empty());
        EXPECT_EQ(checkPercentInput(text), InputError::PercentRange);
    }
    EXPECT_EQ(checkPercentInput("99.9"), InputError::None);
    // A flat eye-fitted line (m = 0) has no percent point.
    EXPECT_EQ(weibullPercentPointResult("50", "hr", 0.0F, 100.0F).text, "t[hr]=*****");
}

}  // namespace
}  // namespace zavi
