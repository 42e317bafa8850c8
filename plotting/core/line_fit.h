#pragma once
// The straight-line fit of the probability papers: least squares of the abscissa on the
// ordinate, with or without the weights of the band table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zavi {

// The weight table of the weighted fits: a point at or below band limit P(j) (and above the
// limit before it) has weight w(j); a point above the last limit has w(10). The weights follow
// the precision of a plotting position in each band: small in the far tails, largest near 70 %.
struct WeightBands {
    std::array<float, 9> limits;    // P1..P9, probabilities in increasing order
    std::array<float, 10> weights;  // w1..w10

    // P = .01 .1 .3 .4 .5 .6 .7 .9 .99, w = .01 .1 1 2.6 3.1 3.6 3.7 3.6 2.2 .38.
    static const WeightBands& standard();

    // The limits on the scale of a paper, float(scale(P(j))), for comparing with the points'
    // values on that scale. The scale may rise or fall with the probability.
    template <typename Scale>
    std::array<float, 9> limitsOn(Scale scale) const {
        std::array<float, 9> out{};
        for (std::size_t j = 0; j < limits.size(); ++j) {
            out[j] = float(scale(double(limits[j])));
        }
        return out;
    }

    // Band 1..10 of a point at value y on the scale of scaledLimits: the first j whose limit
    // the point does not pass (scaledLimits(j) >= y on a rising scale, <= y on a falling one),
    // else 10. Either way the band is the first j with P(j) >= F.
    static int bandOf(float y, const std::array<float, 9>& scaledLimits);
    float weightOf(float y, const std::array<float, 9>& scaledLimits) const {
        return weights[static_cast<std::size_t>(bandOf(y, scaledLimits) - 1)];
    }
};

// The sums of a fit (weighted when the fit is): W the sum of the weights (the point count K
// unweighted), the means, and the corrected sums of squares and products.
struct LineSums {
    double W = 0;
    double meanX = 0;
    double meanY = 0;
    double qxx = 0;
    double qyy = 0;
    double qxy = 0;
};

// A fitted line y = slope * x + intercept.
struct LineFit {
    bool ok = false;  // false when the points do not determine a line (see regressXOnY)
    float slope = 0;
    float intercept = 0;
    float rSquared = 0;
    double rSquaredExact = 0;  // r^2 before rounding, for comparisons (the location search)
    LineSums sums{};           // of the fit, also when it is not ok
};

// Least squares of x on y (the plotted times are the random variable of a probability plot,
// the plotting positions are fixed), written as y = slope * x + intercept:
//   slope = Qyy / Qxy, intercept = (Sy - slope Sx) / K, r^2 = (Qxy / Qxx) / slope,
// with Q.. the corrected sums of squares and products; with weights every sum is weighted and
// K becomes the sum of the weights W:
//   slope = (W Swyy - Swy^2) / (W Swxy - Swx Swy), r^2 = ((W Swxy - Swx Swy) / (W Swxx - Swx^2)) /
//   slope.
// The sums run in double (about the weighted means); the results are stored in single precision.
// r^2 never exceeds 1. Not ok when there are fewer than two points, all x are equal, a
// denominator is zero or a result is not finite.
// weights: empty for the unweighted fit, else one per point.
LineFit regressXOnY(std::span<const float> x, std::span<const float> y,
                    std::span<const float> weights = {});

// The sums of regressXOnY that depend on the ordinates and weights only, for the fits of many
// sets of abscissae against the same ordinates (the location search): computed once, they give
// the same fit bit for bit.
struct OrdinateSums {
    std::size_t count = 0;
    bool weighted = false;
    bool usable = false;  // false when the weights are too few or add up to nothing
    double W = 0;         // sum of the weights (the count unweighted)
    double meanY = 0;
    double qyy = 0;
};
OrdinateSums sumOrdinates(std::span<const float> y, std::span<const float> weights = {});
// The fit of x on the ordinates and weights that `sums` was computed from.
LineFit regressXOnY(std::span<const float> x, std::span<const float> y,
                    std::span<const float> weights, const OrdinateSums& sums);

// The same where the abscissae come in runs of equal values: point k has values[valueOf[k]]
// (every entry of values used).
LineFit regressXOnY(std::span<const float> values, std::span<const std::uint32_t> valueOf,
                    std::span<const float> y, std::span<const float> weights,
                    const OrdinateSums& sums);

}  // namespace zavi
