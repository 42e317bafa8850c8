#include "plotting/core/line_fit.h"

#include <algorithm>
#include <cmath>

namespace zavi {

const WeightBands& WeightBands::standard() {
    static const WeightBands bands{
        {0.01F, 0.1F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.9F, 0.99F},
        {0.01F, 0.1F, 1.0F, 2.6F, 3.1F, 3.6F, 3.7F, 3.6F, 2.2F, 0.38F},
    };
    return bands;
}

int WeightBands::bandOf(float y, const std::array<float, 9>& scaledLimits) {
    // On a scale that falls with the probability (the paper of minima) a point lies at or
    // below a limit's probability where its value is at or above the limit's.
    const bool rising = scaledLimits.front() <= scaledLimits.back();
    for (std::size_t j = 0; j < scaledLimits.size(); ++j) {
        if (rising ? scaledLimits[j] >= y : scaledLimits[j] <= y) {
            return static_cast<int>(j) + 1;
        }
    }
    return 10;
}

OrdinateSums sumOrdinates(std::span<const float> y, std::span<const float> weights) {
    OrdinateSums sums;
    sums.count = y.size();
    sums.weighted = !weights.empty();
    if (sums.weighted && weights.size() < sums.count) {
        return sums;
    }
    // The sums and products in double: single-precision running sums lose the small differences
    // that the corrected sums are made of (a correlation above 1, false drops in the location
    // search). The means come first so that the corrected sums need no cancellation.
    double W = 0, Sy = 0;
    for (std::size_t k = 0; k < sums.count; ++k) {
        const double w = sums.weighted ? double(weights[k]) : 1.0;
        W += w;
        Sy += w * double(y[k]);
    }
    if (!(W > 0.0)) {
        return sums;
    }
    sums.W = W;
    sums.meanY = Sy / W;
    double qyy = 0;
    for (std::size_t k = 0; k < sums.count; ++k) {
        const double w = sums.weighted ? double(weights[k]) : 1.0;
        const double dy = double(y[k]) - sums.meanY;
        qyy += w * dy * dy;
    }
    sums.qyy = qyy;
    sums.usable = true;
    return sums;
}

namespace {

// The fit with the abscissa of point k given by xAt(k); `values` holds every abscissa value that
// occurs (for the check that they are not all equal).
template <typename XAt>
LineFit regressXAt(XAt xAt, std::span<const float> values, std::span<const float> y,
                   std::span<const float> weights, const OrdinateSums& sums) {
    LineFit fit;
    const std::size_t count = sums.count;
    if (!sums.usable || count < 2 || y.size() < count || values.empty()) {
        return fit;
    }
    // Equal abscissae leave no line; their rounded sums would not show it reliably.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    if (*lowest == *highest) {
        return fit;
    }
    // Unweighted, the weight 1 is left out of the products, which changes no value.
    double Sx = 0;
    for (std::size_t k = 0; k < count; ++k) {
        Sx += sums.weighted ? double(weights[k]) * double(xAt(k)) : double(xAt(k));
    }
    const double meanX = Sx / sums.W;
    const double meanY = sums.meanY;
    double qxx = 0, qxy = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double dx = double(xAt(k)) - meanX;
        const double dy = double(y[k]) - meanY;
        if (sums.weighted) {
            const double w = double(weights[k]);
            qxx += w * dx * dx;
            qxy += w * dx * dy;
        } else {
            qxx += dx * dx;
            qxy += dx * dy;
        }
    }
    const double qyy = sums.qyy;
    fit.sums = {sums.W, meanX, meanY, qxx, qyy, qxy};
    if (qxy == 0.0 || qxx == 0.0 || qyy == 0.0) {
        return fit;
    }
    const double slope = qyy / qxy;
    // r^2 = Qxy^2 / (Qxx Qyy), at most 1 (rounding could only push it just above).
    fit.rSquaredExact = std::min(1.0, qxy * qxy / (qxx * qyy));
    fit.slope = float(slope);
    fit.intercept = float(meanY - slope * meanX);
    fit.rSquared = float(fit.rSquaredExact);
    fit.ok = std::isfinite(fit.slope) && std::isfinite(fit.intercept) &&
             std::isfinite(fit.rSquaredExact) && fit.slope != 0.0F;
    return fit;
}

}  // namespace

LineFit regressXOnY(std::span<const float> x, std::span<const float> y,
                    std::span<const float> weights, const OrdinateSums& sums) {
    if (x.size() < sums.count) {
        return {};
    }
    x = x.first(sums.count);
    return regressXAt([&](std::size_t k) { return x[k]; }, x, y, weights, sums);
}

LineFit regressXOnY(std::span<const float> values, std::span<const std::uint32_t> valueOf,
                    std::span<const float> y, std::span<const float> weights,
                    const OrdinateSums& sums) {
    if (valueOf.size() < sums.count) {
        return {};
    }
    return regressXAt([&](std::size_t k) { return values[valueOf[k]]; }, values, y, weights, sums);
}

LineFit regressXOnY(std::span<const float> x, std::span<const float> y,
                    std::span<const float> weights) {
    const std::size_t count = std::min(x.size(), y.size());
    if (!weights.empty() && weights.size() < count) {
        return {};
    }
    const auto w = weights.empty() ? weights : weights.first(count);
    return regressXOnY(x.first(count), y.first(count), w, sumOrdinates(y.first(count), w));
}

}  // namespace zavi
