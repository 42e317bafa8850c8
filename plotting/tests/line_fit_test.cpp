#include "plotting/core/line_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plotting/core/weibull_analysis.h"

namespace zavi {
namespace {

TEST(WeightBands, APointTakesTheWeightOfTheFirstBandAtOrAboveIt) {
    const WeightBands& bands = WeightBands::standard();
    const auto limits = bands.limitsOn(weibullOrdinate);
    auto weightAt = [&](float F) { return bands.weightOf(float(weibullOrdinate(F)), limits); };
    // Worked values: F = 0.5 lies on the limit P5 (same rounding path) and gets w5.
    EXPECT_EQ(weightAt(0.5F), 3.1F);
    EXPECT_EQ(weightAt(0.95F), 2.2F);
    EXPECT_EQ(weightAt(0.995F), 0.38F);
    EXPECT_EQ(weightAt(0.005F), 0.01F);
    EXPECT_EQ(weightAt(0.01F), 0.01F);   // on the first limit
    EXPECT_EQ(weightAt(0.0101F), 0.1F);  // just above it
    EXPECT_EQ(weightAt(0.65F), 3.7F);
    EXPECT_EQ(weightAt(0.99F), 2.2F);
}

// Weighted least squares of x on y through the centred moments, in long double: an
// independent form of the same estimate (x = c + d y, the line's slope is 1/d).
struct Reference {
    double slope;
    double intercept;
    double rSquared;
};
Reference referenceFit(const std::vector<float>& x, const std::vector<float>& y,
                       const std::vector<float>& w) {
    long double W = 0, mx = 0, my = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        W += w[k];
        mx += w[k] * (long double)x[k];
        my += w[k] * (long double)y[k];
    }
    mx /= W;
    my /= W;
    long double sxy = 0, syy = 0, sxx = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxy += w[k] * (x[k] - mx) * (y[k] - my);
        syy += w[k] * (y[k] - my) * (y[k] - my);
        sxx += w[k] * (x[k] - mx) * (x[k] - mx);
    }
    const long double d = sxy / syy;
    return {double(1 / d), double(my - mx / d), double(sxy * sxy / (sxx * syy))};
}

TEST(RegressXOnY, AgreesWithTheCentredFormWithAndWithoutWeights) {
    const std::vector<float> x{2.77F, 3.53F, 3.97F, 4.32F, 4.53F, 4.79F, 5.1F};
    const std::vector<float> y{-2.1F, -1.2F, -0.6F, -0.1F, 0.35F, 0.8F, 1.4F};
    const std::vector<float> ones(x.size(), 1.0F);
    const std::vector<float> w{0.1F, 1.0F, 2.6F, 3.1F, 3.7F, 3.6F, 2.2F};

    const LineFit plain = regressXOnY(x, y);
    const Reference plainRef = referenceFit(x, y, ones);
    ASSERT_TRUE(plain.ok);
    EXPECT_NEAR(plain.slope, plainRef.slope, 1e-4);
    EXPECT_NEAR(plain.intercept, plainRef.intercept, 1e-4);
    EXPECT_NEAR(plain.rSquared, plainRef.rSquared, 1e-5);

    const LineFit weighted = regressXOnY(x, y, w);
    const Reference weightedRef = referenceFit(x, y, w);
    ASSERT_TRUE(weighted.ok);
    EXPECT_NEAR(weighted.slope, weightedRef.slope, 1e-4);
    EXPECT_NEAR(weighted.intercept, weightedRef.intercept, 1e-4);
    EXPECT_NEAR(weighted.rSquared, weightedRef.rSquared, 1e-5);
    EXPECT_GT(std::fabs(weighted.slope - plain.slope), 1e-3);  // the weights do matter here

    // Equal weights give the unweighted fit.
    const LineFit equal = regressXOnY(x, y, std::vector<float>(x.size(), 0.01F));
    EXPECT_NEAR(equal.slope, plain.slope, 1e-4);
    EXPECT_NEAR(equal.intercept, plain.intercept, 1e-4);
}

TEST(RegressXOnY, PointsOnALineGiveItExactly) {
    const std::vector<float> x{1, 2, 3, 4};
    const std::vector<float> y{3, 5, 7, 9};
    const LineFit fit = regressXOnY(x, y);
    ASSERT_TRUE(fit.ok);
    EXPECT_FLOAT_EQ(fit.slope, 2.0F);
    EXPECT_FLOAT_EQ(fit.intercept, 1.0F);
    EXPECT_FLOAT_EQ(fit.rSquared, 1.0F);
}

TEST(RegressXOnY, PointsThatDetermineNoLineAreRefused) {
    // Equal times: the sums would divide 0 by 0 (or by rounding noise).
    EXPECT_FALSE(
        regressXOnY(std::vector<float>{4.1F, 4.1F, 4.1F}, std::vector<float>{-1, 0, 1}).ok);
    EXPECT_FALSE(regressXOnY(std::vector<float>{4.1F, 4.1F, 4.1F}, std::vector<float>{-1, 0, 1},
                             std::vector<float>{1, 2, 3})
                     .ok);
    EXPECT_FALSE(regressXOnY(std::vector<float>{1}, std::vector<float>{1}).ok);
    EXPECT_FALSE(regressXOnY(std::vector<float>{1, 2}, std::vector<float>{5, 5}).ok);  // flat
}

}  // namespace
}  // namespace zavi
