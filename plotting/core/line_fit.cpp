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

LineFit regressXOnY(std::span<const float> x, std::span<const float> y,
                    std::span<const float> weights) {
    LineFit fit;
    const std::size_t count = std::min(x.size(), y.size());
    const bool weighted = !weights.empty();
    if (count < 2 || (weighted && weights.size() < count)) {
        return fit;
    }
    // Equal abscissae leave no line; their rounded sums would not show it reliably.
    const auto [lowest, highest] = std::minmax_element(x.begin(), x.begin() + count);
    if (*lowest == *highest) {
        return fit;
    }
    // The sums and products in double: single-precision running sums lose the small differences
    // that the corrected sums are made of (a correlation above 1, false drops in the location
    // search). The means come first so that the corrected sums need no cancellation.
    double W = 0, Sx = 0, Sy = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double w = weighted ? double(weights[k]) : 1.0;
        W += w;
        Sx += w * double(x[k]);
        Sy += w * double(y[k]);
    }
    if (!(W > 0.0)) {
        return fit;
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
    fit.sums = {W, meanX, meanY, qxx, qyy, qxy};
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

}  // namespace zavi
