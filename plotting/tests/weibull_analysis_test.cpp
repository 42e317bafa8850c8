#include "plotting/core/weibull_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "common/core/special_functions.h"
#include "common/tests/reference_distributions.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/paper_fit.h"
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

TEST(SearchLocation, ARangeBelowTheSpacingOfFloatsEndsAfterOnePass) {
    // A range whose tenth is below the spacing of floats near 1e30: every grid point rounds to
    // one of two floats, r^2 never drops, and the pass (eleven points at most) ends the search.
    int evaluations = 0;
    const auto best = searchLocation(1e30, double(std::nextafter(1e30F, 2e30F)), [&](float) {
        ++evaluations;
        return std::optional<double>(0.5);
    });
    ASSERT_TRUE(best.has_value());
    EXPECT_GE(*best, 1e30F);
    EXPECT_LE(evaluations, 11);

    // An empty range evaluates nothing.
    EXPECT_FALSE(
        searchLocation(1.0, -1.0, [](float) { return std::optional<double>(1.0); }).has_value());
}

TEST(SearchLocation, RefinesAroundTheFirstDrop) {
    // r^2 peaks at 3.3: pass 1 walks 0, 1, ..., 4 (drop), pass 2 from 3 to 4 by 0.1, ...
    std::vector<float> visited;
    const auto best = searchLocation(0.0, 10.0, [&](float g) {
        visited.push_back(g);
        return std::optional<double>(1.0 - (g - 3.3) * (g - 3.3) / 100.0);
    });
    ASSERT_TRUE(best.has_value());
    EXPECT_NEAR(*best, 3.3F, 0.002F);
    EXPECT_LT(visited.size(), 60u);
    // A narrowed pass starts and ends at gammas the pass before evaluated: each is fitted once.
    std::vector<float> distinct = visited;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
}

TEST(SearchLocation, TheLastGridPointIsEvaluated) {
    // r^2 still rising at the upper end: the best gamma is the eleventh grid point
    // lower + 10 step, step = (upper - lower) / 10 * 0.999999 (written out here). A running
    // single-precision sum lands past upper there and never evaluates it.
    const double t1 = 1002.1;
    const double lower = -t1;
    const double upper = t1 - 1e-12;
    const double step = (upper - lower) / 10.0 * 0.999999;
    const auto best = searchLocation(
        lower, upper, [](float g) { return std::optional<double>((g + 2e3) / 1e4); });
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(*best, float(lower + 10 * step));
}

TEST(SearchGamma, ThreeParameterSamplesFindTheirLocation) {
    // 200 samples of m = 3, eta = 50, gamma = 100 from a fixed seed. The reference is the same
    // criterion evaluated independently: r^2 of the fit of ln(t - g) on the ordinate, in long
    // double, maximised over a fine grid of g below t1. The search walks towards the maximum
    // and narrows on the side of its first drop, so it ends within a step of its second pass
    // (a fiftieth of t1) of it, at an r^2 within 1e-4 of the best (single-precision sums used
    // to see a false drop at the first step and stay near -t1).
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<float> times;
    for (int i = 0; i < 200; ++i) {
        times.push_back(float(100.0 + 50.0 * std::pow(-std::log(1.0 - uniform(random)), 1 / 3.0)));
    }
    std::sort(times.begin(), times.end());
    const auto points = pointsOf(times);
    auto rSquaredAt = [&](long double g) {
        long double Sx = 0, Sy = 0, Sxx = 0, Syy = 0, Sxy = 0;
        const long double n = points.size();
        for (const PlotPoint& p : points) {
            const long double x = std::log((long double)p.time - g);
            const long double y = std::log(std::log(1 / (1 - (long double)p.F)));
            Sx += x, Sy += y, Sxx += x * x, Syy += y * y, Sxy += x * y;
        }
        const long double qxy = Sxy - Sx * Sy / n, qxx = Sxx - Sx * Sx / n, qyy = Syy - Sy * Sy / n;
        return qxy * qxy / (qxx * qyy);
    };
    const double t1 = points.front().time;
    long double bestR2 = 0, bestG = 0;
    for (int i = 0; i < 4000; ++i) {
        const long double g = -t1 + (2 * t1) * i / 4000.0L;
        if (const long double r2 = rSquaredAt(g); r2 > bestR2) {
            bestR2 = r2, bestG = g;
        }
    }
    const auto fit = searchGamma(points, Weighting::None);
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->gamma, double(bestG), 2 * t1 / 100) << "grid maximum " << double(bestG);
    EXPECT_GT(bestG, 50.0L);  // the data's location is near 100, not near -t1
    EXPECT_NEAR(fit->rSquaredExact, double(bestR2), 1e-4);
    EXPECT_NEAR(fit->m, 3.0F, 1.0F);
}

// The fit as it was computed before the ordinate sums were kept across locations and the
// logarithm was rounded to float by its own routine: std::log in double, then one pass over
// all sums. The reference of the identity test below.
LineFit onePassRegression(const std::vector<float>& x, std::span<const float> y,
                          const std::vector<float>& weights) {
    LineFit fit;
    const std::size_t count = x.size();
    const bool weighted = !weights.empty();
    const auto [lowest, highest] = std::minmax_element(x.begin(), x.end());
    if (count < 2 || *lowest == *highest) {
        return fit;
    }
    double W = 0, Sx = 0, Sy = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double w = weighted ? double(weights[k]) : 1.0;
        W += w;
        Sx += w * double(x[k]);
        Sy += w * double(y[k]);
    }
    const double meanX = Sx / W;
    const double meanY = Sy / W;
    double qxx = 0, qyy = 0, qxy = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double w = weighted ? double(weights[k]) : 1.0;
        const double dx = double(x[k]) - meanX;
        const double dy = double(y[k]) - meanY;
        qxx += w * dx * dx;
        qyy += w * dy * dy;
        qxy += w * dx * dy;
    }
    if (qxy == 0.0 || qxx == 0.0 || qyy == 0.0) {
        return fit;
    }
    const double slope = qyy / qxy;
    fit.rSquaredExact = std::min(1.0, qxy * qxy / (qxx * qyy));
    fit.slope = float(slope);
    fit.intercept = float(meanY - slope * meanX);
    fit.rSquared = float(fit.rSquaredExact);
    fit.ok = std::isfinite(fit.slope) && std::isfinite(fit.intercept) &&
             std::isfinite(fit.rSquaredExact) && fit.slope != 0.0F;
    return fit;
}

TEST(FitLine, TheFitAtEveryLocationIsTheOnePassFitBitForBit) {
    // Random censored Weibull samples, weighted and not, each fitted at the locations of a whole
    // location search and at random ones: the fitter against the reference above, every field
    // compared exactly.
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    int fits = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const int n = std::uniform_int_distribution<int>(3, 3000)(random);
        const double m = 0.5 + 4 * uniform(random);
        const double gamma = trial % 2 == 0 ? 0.0 : 200.0 * uniform(random);
        ReliabilityDataSet data(7000);
        data.dataForm = DataForm::CensoredWithCounts;
        for (int i = 0; i < n; ++i) {
            double t = gamma + 1000.0 * std::pow(-std::log(1.0 - uniform(random)), 1.0 / m);
            const bool censored = uniform(random) < 0.3;
            data.append({float(std::round(t * 10.0) / 10.0 + 0.1), 1, censored ? "o" : "x"});
        }
        const RankedData ranked = prepareAndRank(data, 100);
        if (ranked.error != AnalysisError::None) {
            continue;
        }
        const std::span<const PlotPoint> points = ranked.points;
        for (const Weighting weighting : {Weighting::None, Weighting::Weighted}) {
            PaperFitter fitter(points, kWeibullTransform, weighting);
            std::vector<float> weights;
            if (weighting == Weighting::Weighted) {
                const auto limits = WeightBands::standard().limitsOn(weibullOrdinate);
                for (const float y : fitter.ordinates()) {
                    weights.push_back(WeightBands::standard().weightOf(y, limits));
                }
            }
            auto reference = [&](float g) {
                std::vector<float> x;
                for (const PlotPoint& p : points) {
                    x.push_back(float(std::log(double(p.time - g))));
                }
                return onePassRegression(x, fitter.ordinates(), weights);
            };
            auto expectSame = [&](const LineFit& actual, const LineFit& expected, float g) {
                ++fits;
                EXPECT_EQ(actual.ok, expected.ok) << trial << " at " << g;
                EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.slope),
                          std::bit_cast<std::uint32_t>(expected.slope))
                    << trial << " at " << g;
                EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.intercept),
                          std::bit_cast<std::uint32_t>(expected.intercept))
                    << trial << " at " << g;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.rSquaredExact),
                          std::bit_cast<std::uint64_t>(expected.rSquaredExact))
                    << trial << " at " << g;
            };
            // The search's criterion: a line with m > 0 and a finite, positive eta.
            auto check = [&](float g) -> std::optional<double> {
                const LineFit expected = reference(g);
                expectSame(fitter.fit(g), expected, g);
                const double eta = std::exp(-double(expected.intercept) / double(expected.slope));
                const bool usable = expected.ok && expected.slope > 0.0F &&
                                    std::isfinite(float(eta)) && float(eta) > 0.0F;
                return usable ? std::optional<double>(expected.rSquaredExact) : std::nullopt;
            };
            const float t1 = points.front().time;
            const auto searched = searchLocation(-double(t1), double(t1) - 1e-12, check);
            for (int i = 0; i < 5; ++i) {
                check(float(-t1 + 2 * t1 * uniform(random)));
            }
            // The search ends where the search over the reference fits ends.
            const auto found = searchGamma(points, weighting);
            ASSERT_EQ(found.has_value(), searched.has_value()) << trial;
            if (found) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(found->gamma),
                          std::bit_cast<std::uint32_t>(*searched))
                    << trial;
                expectSame(LineFit{true, found->m, found->a, found->rSquared, found->rSquaredExact},
                           reference(*searched), *searched);
            }
        }
    }
    EXPECT_GT(fits, 1000);
}

TEST(FitLine, CollinearPointsGiveRAtMostOne) {
    // Twenty times exactly on a Weibull line m = 10, eta = 1e5 (times from the exact median
    // ranks): r is 1 up to rounding and never above it.
    std::vector<float> times;
    for (int c = 1; c <= 20; ++c) {
        const double F = testing::orderStatisticQuantile(20, c, 0.5);
        times.push_back(float(1e5 * std::pow(-std::log(1 - F), 1 / 10.0)));
    }
    const WeibullFit fit = fitLine(pointsOf(times), 0.0F, Weighting::None);
    ASSERT_TRUE(fit.ok);
    EXPECT_LE(fit.r, 1.0F);
    EXPECT_LE(fit.rSquaredExact, 1.0);
    EXPECT_NEAR(fit.r, 1.0F, 1e-6);
    EXPECT_NEAR(fit.m, 10.0F, 1e-3);
    EXPECT_NEAR(fit.eta, 1e5F, 10.0F);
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
        // A time of 0 or less is bad data unless a typed gamma is what fails to lie below it.
        {"time 0, gamma 0", {0, 10, 20}, GammaMode::Manual, 0.0F, AnalysisError::InvalidData},
        {"negative time, searched",
         {-5, 10, 20},
         GammaMode::Automatic,
         0.0F,
         AnalysisError::InvalidData},
        {"negative time, typed gamma above it",
         {-5, 10, 20},
         GammaMode::Manual,
         3.0F,
         AnalysisError::InvalidGamma},
        {"negative time, typed gamma below it",
         {-5, 10, 20},
         GammaMode::Manual,
         -10.0F,
         AnalysisError::None},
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
    EXPECT_EQ(result.text, "t[hr]= 99.98361");  // 99.983616 in single precision, 7 digits
    EXPECT_EQ(weibullPercentPointResult("50", "h", 1.0F, 10.0F).text, "t[h]= 6.931472");
    // Near 100 %: m = 1, eta = 1 gives -ln(1 - p) = -ln(1e-6) = 13.815510558 at 99.9999 %.
    EXPECT_FLOAT_EQ(weibullPercentPointResult("99.9999", "h", 1.0F, 1.0F).time, 13.815511F);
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
