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
    // Single-precision running sums, each addition done in double and rounded.
    float W = 0, Sx = 0, Sy = 0, Sxx = 0, Syy = 0, Sxy = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double w = weighted ? double(weights[k]) : 1.0;
        const double xk = x[k];
        const double yk = y[k];
        W = float(double(W) + w);
        Sx = float(double(Sx) + w * xk);
        Sy = float(double(Sy) + w * yk);
        Sxx = float(double(Sxx) + w * xk * xk);
        Syy = float(double(Syy) + w * yk * yk);
        Sxy = float(double(Sxy) + w * xk * yk);
    }
    double qxy, qyy, qxx;
    if (weighted) {
        qxy = double(W) * Sxy - double(Sx) * Sy;
        qyy = double(W) * Syy - double(Sy) * Sy;
        qxx = double(W) * Sxx - double(Sx) * Sx;
    } else {
        const double K = double(count);
        qxy = Sxy - double(Sx) * Sy / K;
        qyy = Syy - double(Sy) * Sy / K;
        qxx = Sxx - double(Sx) * Sx / K;
    }
    if (qxy == 0.0 || qxx == 0.0) {
        return fit;
    }
    fit.slope = float(qyy / qxy);
    fit.intercept = float((Sy - double(fit.slope) * Sx) / double(W));
    fit.rSquared = float((qxy / qxx) / double(fit.slope));
    fit.ok = std::isfinite(fit.slope) && std::isfinite(fit.intercept) &&
             std::isfinite(fit.rSquared) && fit.slope != 0.0F;
    return fit;
}

}  // namespace zavi
