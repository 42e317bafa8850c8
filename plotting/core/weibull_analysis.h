#pragma once
// The Weibull analysis of a probability plot: the fit of the line
//   y = m x + a,  x = ln(t - gamma),  y = ln(ln(1 / (1 - F))),
// which gives the shape m and the scale eta = exp(-a / m); the search for the location
// parameter gamma; the mean and standard deviation; and the percent points.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plotting/core/analysis_settings.h"
#include "plotting/core/line_fit.h"
#include "plotting/core/paper_description.h"
#include "plotting/core/paper_fit.h"
#include "plotting/core/plotting_positions.h"

namespace zavi {

// The Weibull paper's ordinate of a probability, ln(ln(1 / (1 - F))).
double weibullOrdinate(double F);
// The abscissa of the fit, ln(t - gamma) (t - gamma in single precision, as the times are);
// weibullAbscissae: those of many times, rounded to single precision as the fit stores them.
double weibullAbscissa(float t, float gamma);
void weibullAbscissae(std::span<const float> times, float gamma, std::span<float> out);
extern const PaperTransform kWeibullTransform;

// gamma must lie below the smallest plotted time t1 (otherwise ln(t - gamma) does not exist).
bool checkGamma(std::span<const PlotPoint> points, float gamma);

struct WeibullFit {
    bool ok = false;  // false when the points do not determine a line (all times equal)
    float m = 0;
    float a = 0;  // intercept of y = m x + a
    float rSquared = 0;
    double rSquaredExact = 0;  // r^2 before rounding: what the location search compares
    float eta = 0;
    float r = 0;
    float gamma = 0;
};

// Least squares of x on y over the points at this gamma, unweighted or with the weights of
// WeightBands::standard() (a point's band is compared on the paper's ordinate). m, a, r^2, eta
// and r are single precision.
// working: when given, receives the working of the fit.
WeibullFit fitLine(std::span<const PlotPoint> points, float gamma, Weighting weighting,
                   FitWorking* working = nullptr);

// The location-parameter search: maximise rSquaredAt(gamma) from lower to upper. Each pass
// walks the grid lower + i step (i = 0..10, each point computed afresh) while r^2 does not drop;
// at the first drop the next pass searches from the gamma before it to the gamma of the drop
// with a tenth of the step. A pass that runs past upper without a drop ends the search, and so
// does the fourth pass. The grid and r^2 are double; the gamma evaluated and returned is single
// precision, as the stored gamma. rSquaredAt returns nullopt where no line exists (counted as a
// drop). nullopt when no gamma was evaluated at all (upper below lower). A gamma is evaluated
// once: rSquaredAt must give the same result for the same gamma.
std::optional<float> searchLocation(double lower, double upper,
                                    const std::function<std::optional<double>(float)>& rSquaredAt);

// The search over (-t1, t1): lower = -t1, upper = t1 - 1e-12, and the first step a tenth of the
// range (shortened by 1e-6 of itself so that the walk stays below t1). nullopt when the range
// is empty (t1 not above 5e-13) or no fit exists.
// working: when given, receives the working of the fit at the gamma found.
std::optional<WeibullFit> searchGamma(std::span<const PlotPoint> points, Weighting weighting,
                                      FitWorking* working = nullptr);

// Mean mu = eta Gamma(1 + 1/m) + gamma and standard deviation
// sigma = eta sqrt(Gamma(1 + 2/m) - Gamma(1 + 1/m)^2), from S_GAMMA. Not finite where the
// gamma function overflows (m very small) or when m or eta is not positive.
struct Moments {
    double mu = 0;
    double sigma = 0;
};
Moments weibullMoments(float m, float eta, float gamma);

// The parameters in effect, fitted or taken from the eye-fitted line, with the mean and the
// standard deviation they give.
struct WeibullParameters {
    float m = 0;
    float eta = 0;
    float gamma = 0;
    float r = 0;
    double mu = 0;
    double sigma = 0;
};

// The whole analysis of a redraw of the paper, in the order of the chart: prepareAndRank; the
// gamma to use (manual: the setting; automatic: the search, or the last gamma while an
// eye-fitted or reference line is active) and checkGamma; the fit; the band. The parameters are
// m, eta and gamma in this order. Errors: those of prepareAndRank, InvalidGamma (gamma not below
// the smallest time, or no search range), InvalidData (no line through the points).
PaperAnalysis analyzeWeibull(ReliabilityDataSet& data, const AnalysisSettings& settings,
                             const AnalysisContext& context);

// The steps of analyzeWeibull after the ranking, on the points of out.ranked (in increasing
// time: the first is t1): the gamma to use and checkGamma, then the fit or the eye-fitted
// line's parameters. Sets out.error (InsufficientData without points), out.fitted and
// out.parameters; the band is the caller's.
void fitWeibullPoints(PaperAnalysis& out, const AnalysisSettings& settings,
                      const AnalysisContext& context);

// The time at which F reaches p percent, eta (ln(1 / (1 - p/100)))^(1/m) (without gamma); NaN
// unless m and eta are positive (the result label then shows "*****").
float weibullPercentPoint(double percent, float m, float eta);

}  // namespace zavi
