#include "plotting/core/weibull_analysis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "common/core/distributions.h"
#include "common/core/float_log.h"
#include "common/core/number_text.h"
#include "plotting/core/paper_fit.h"

namespace zavi {

double weibullOrdinate(double F) {
    return std::log(std::log(1.0 / (1.0 - F)));
}

double weibullAbscissa(float t, float gamma) {
    return std::log(double(t - gamma));
}

void weibullAbscissae(std::span<const float> times, float gamma, std::span<float> out) {
    shiftedLogsToFloat(times, gamma, out);
}

const PaperTransform kWeibullTransform{weibullOrdinate, weibullAbscissa, weibullAbscissae,
                                       weibullOrdinatesToFloat};

bool checkGamma(std::span<const PlotPoint> points, float gamma) {
    return !points.empty() && gamma < points.front().time;
}

namespace {

bool allTimesEqual(std::span<const PlotPoint> points) {
    return std::all_of(points.begin(), points.end(),
                       [&](const PlotPoint& p) { return p.time == points.front().time; });
}

// The line of the Weibull paper at a gamma, with m = slope and eta = exp(-a / m).
class WeibullFitter {
  public:
    WeibullFitter(std::span<const PlotPoint> points, Weighting weighting)
        : fitter_(points, kWeibullTransform, weighting) {}

    WeibullFit fit(float gamma) {
        const LineFit line = fitter_.fit(gamma);
        last_ = line;
        WeibullFit f;
        f.gamma = gamma;
        if (!line.ok) {
            return f;
        }
        f.m = line.slope;
        f.a = line.intercept;
        f.rSquared = line.rSquared;
        f.rSquaredExact = line.rSquaredExact;
        f.eta = float(std::exp(-double(f.a) / double(f.m)));
        f.r = float(std::sqrt(line.rSquaredExact));
        f.ok = f.m > 0.0F && std::isfinite(f.eta) && f.eta > 0.0F && std::isfinite(f.r);
        return f;
    }

    // The working of the last fit.
    FitWorking working(float gamma) const { return fitter_.working(last_, gamma); }

  private:
    PaperFitter fitter_;
    LineFit last_;
};

}  // namespace

WeibullFit fitLine(std::span<const PlotPoint> points, float gamma, Weighting weighting,
                   FitWorking* working) {
    WeibullFitter fitter(points, weighting);
    const WeibullFit fit = fitter.fit(gamma);
    if (working != nullptr) {
        *working = fitter.working(gamma);
    }
    return fit;
}

std::optional<float> searchLocation(double lower, double upper,
                                    const std::function<std::optional<double>(float)>& rSquaredAt) {
    double step = (upper - lower) / 10.0 * 0.999999;
    double best = 0.0;
    std::optional<float> bestGamma;
    // A narrowed pass starts at the last gamma before the drop and ends at the drop's gamma,
    // both evaluated already: a gamma met again is looked up, not evaluated again.
    std::vector<std::pair<float, std::optional<double>>> evaluated;
    auto rSquaredOf = [&](float gamma) {
        for (const auto& [g, r2] : evaluated) {
            if (std::bit_cast<std::uint32_t>(g) == std::bit_cast<std::uint32_t>(gamma)) {
                return r2;
            }
        }
        evaluated.emplace_back(gamma, rSquaredAt(gamma));
        return evaluated.back().second;
    };
    for (int pass = 1; pass <= 4; ++pass) {
        bool dropped = false;
        // The grid lower + i step, i = 0..10: computed afresh for every point (a running sum
        // drifts past upper and loses the last point). The last point of a narrowed pass is
        // the drop's gamma itself; rounding must not push it out.
        for (int i = 0; i <= 10; ++i) {
            double g = lower + double(i) * step;
            if (g > upper) {
                if (i < 10) {
                    break;
                }
                g = upper;
            }
            const float gamma = float(g);
            const std::optional<double> r2 = rSquaredOf(gamma);
            if (r2 && *r2 >= best) {
                best = *r2;
                bestGamma = gamma;
                continue;
            }
            lower = g - step;
            upper = g;
            step /= 10.0;
            dropped = true;
            break;
        }
        if (!dropped) {
            break;
        }
    }
    return bestGamma;
}

std::optional<WeibullFit> searchGamma(std::span<const PlotPoint> points, Weighting weighting,
                                      FitWorking* working) {
    if (points.empty() || allTimesEqual(points)) {
        return std::nullopt;
    }
    WeibullFitter fitter(points, weighting);
    const float t1 = points.front().time;
    const auto gamma =
        searchLocation(-double(t1), double(t1) - 1e-12, [&](float g) -> std::optional<double> {
            const WeibullFit f = fitter.fit(g);
            return f.ok ? std::optional<double>(f.rSquaredExact) : std::nullopt;
        });
    if (!gamma) {
        return std::nullopt;
    }
    const WeibullFit fit = fitter.fit(*gamma);
    if (working != nullptr) {
        *working = fitter.working(*gamma);
    }
    return fit.ok ? std::optional<WeibullFit>(fit) : std::nullopt;
}

Moments weibullMoments(float m, float eta, float gamma) {
    // A flat or falling eye-fitted line is no Weibull distribution: both NaN.
    const Weibull distribution{m, eta, gamma};
    return {mean(distribution), standardDeviation(distribution)};
}

PaperAnalysis analyzeWeibull(ReliabilityDataSet& data, const AnalysisSettings& settings,
                             const AnalysisContext& context) {
    PaperAnalysis out;
    out.ranked = prepareAndRank(data, settings.exactRankLimit);
    if (out.ranked.error != AnalysisError::None) {
        out.error = out.ranked.error;
        return out;
    }
    fitWeibullPoints(out, settings, context);
    if (out.error == AnalysisError::None) {
        out.band = confidenceRanks(out.ranked, settings.confidence, settings.exactRankLimit);
    }
    return out;
}

void fitWeibullPoints(PaperAnalysis& out, const AnalysisSettings& settings,
                      const AnalysisContext& context) {
    const std::span<const PlotPoint> points = out.ranked.points;
    if (points.empty()) {
        out.error = AnalysisError::InsufficientData;
        return;
    }
    const bool search = settings.gammaMode == GammaMode::Automatic && !context.eyeFitActive &&
                        !context.referenceLineRequested;
    // A time of 0 or less (or one that could not be read, which the grid reads as 0) has no
    // logarithm. Without a typed location that is bad data, not a bad location.
    const bool typedGamma = settings.gammaMode == GammaMode::Manual && settings.gamma != 0.0F;
    if (!(points.front().time > 0.0F) && !typedGamma) {
        out.error = AnalysisError::InvalidData;
        return;
    }

    WeibullFit fit;
    FitWorking working;
    if (search) {
        const auto found = searchGamma(points, settings.weighting, &working);
        if (!found) {
            // Equal times have no line at any gamma; otherwise the range (-t1, t1) was empty.
            out.error =
                allTimesEqual(points) ? AnalysisError::InvalidData : AnalysisError::InvalidGamma;
            return;
        }
        fit = *found;
    } else {
        const float gamma =
            settings.gammaMode == GammaMode::Manual ? settings.gamma : context.current.values[2];
        if (!checkGamma(points, gamma)) {
            out.error = AnalysisError::InvalidGamma;
            return;
        }
        if (context.eyeFitActive) {
            // The eye-fitted line stands for the fit; r stays that of the last fit. The chart
            // derives m and eta from the line on the paper.
            out.parameters = context.current;
            out.parameters.values[2] = gamma;
            return;
        }
        fit = fitLine(points, gamma, settings.weighting, &working);
        if (!fit.ok) {
            out.error = AnalysisError::InvalidData;
            return;
        }
    }
    out.fitted = true;
    out.working = std::move(working);
    out.parameters.values = {fit.m, fit.eta, fit.gamma};
    out.parameters.r = fit.r;
}

float weibullPercentPoint(double percent, float m, float eta) {
    // NaN for a flat or falling eye-fitted line.
    return float(quantile(Weibull{m, eta}, percent / 100.0));
}

}  // namespace zavi
