/*
 * Checks the typed boxes of the stress-strength window, draws strength and stress pairs through
 * LoadSampler, counts the pairs whose stress exceeds the strength, and draws the chart of both
 * densities. The chart's result texts appear only once a run is complete. The drawing and the
 * exact probability share the per-kind helpers: modeOf and peakOf scale the traces, while
 * massAboveZero, survivalAsDrawn and quantileAsDrawn describe the draws after the truncation that
 * LoadSampler::draw applies. The sampler keeps its Box-Muller pair between calls, so the order of
 * the draws decides which values each set gets.
 */
#include "simulation/core/stress_strength.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"

namespace zavi {

namespace {

constexpr double kTwoPi = 6.28318;      // of the densities
constexpr float kTwoPiDraw = 6.28319f;  // of the Box-Muller angle
constexpr double kColumnTwips = 118.7;  // the text grid of the result window
constexpr double kRowTwips = 177.4;
// The twip row of the x axis; a density equal to the chart's peak is drawn kCurveHeight above it,
// at 2153 - 1350 = 803.
constexpr double kAxisY = 2153;
constexpr double kCurveHeight = 1350;
constexpr int kCurveSteps = 4000;
constexpr double kTraceFloor = 0.0001;  // a trace ends below this density past its peak

constexpr Rgb kStrengthColor{255, 0, 0};
constexpr Rgb kStressColor{0, 0, 255};

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// A coordinate rounded to a 16-bit integer, saturated.
double toCoordinate(double value) {
    // The clamp keeps a density spike far above the peak at -32768 rather than beyond the 16-bit
    // range.
    return std::clamp(std::nearbyint(value), -32768.0, 32767.0);
}

// The mode of the untruncated density: past it a trace may end.
double modeOf(const LoadSet& set) {
    const double p1 = set.p[0], p2 = set.p[1];
    switch (set.kind) {
        case LoadDistribution::Normal:
            return p1;
        case LoadDistribution::Lognormal:
            // For the lognormal the mode is exp(mu - sigma^2); e.g. mu = 0, sigma = 1 gives e^-1,
            // about 0.368.
            return std::exp(p1 - p2 * p2);
        case LoadDistribution::Weibull:
            // For a Weibull shape m above 1 the mode is gamma + eta (1 - 1/m)^(1/m), e.g. m = 2,
            // eta = 1, gamma = 0 gives 0.707; for m at or below 1 the density falls from gamma on,
            // so gamma is taken.
            return p1 > 1 ? p2 * std::pow(1 - 1 / p1, 1 / p1) + set.p[2] : set.p[2];
    }
    return p1;
}

// Whether the density is drawn at t at all: the lognormal above 0, the Weibull above gamma.
bool inSupport(const LoadSet& set, double t) {
    switch (set.kind) {
        case LoadDistribution::Normal:
            return true;
        case LoadDistribution::Lognormal:
            return t > 0;
        case LoadDistribution::Weibull:
            return t > set.p[2];
    }
    return true;
}

// The peak of the density. For a Weibull shape of 1 or less the density has no finite maximum
// (or it sits at the edge), so the largest value on the plotted grid stands in; so it does for
// a peak that overflows.
double peakOf(const LoadSet& set, double minimum, double delta) {
    const double p1 = set.p[0], p2 = set.p[1];
    double peak = 0;
    switch (set.kind) {
        case LoadDistribution::Normal:
            peak = 1 / (std::sqrt(kTwoPi) * p2);
            break;
        case LoadDistribution::Lognormal:
            // The lognormal density at its mode exp(mu - sigma^2), where z = -sigma.
            peak = std::exp(-p2 * p2 / 2) / (std::sqrt(kTwoPi) * p2) / std::exp(p1 - p2 * p2);
            break;
        case LoadDistribution::Weibull:
            if (p1 > 1) {
                const double q = 1 - 1 / p1;
                // At the mode s^m = q with q = 1 - 1/m, so (m/eta) s^(m-1) e^(-s^m) reduces to
                // (m/eta) q^q e^-q; gamma shifts the curve but not its height.
                peak = (p1 / p2) * std::pow(q, q) * std::exp(-q);
            }
            break;
    }
    // A formula value that is not finite or not positive, including the Weibull case left at 0,
    // falls back to a scan of the same 4000 points the trace uses.
    if (std::isfinite(peak) && peak > 0) {
        return peak;
    }
    peak = 0;
    for (int k = 1; k <= kCurveSteps; ++k) {
        const double t = minimum + k * delta;
        if (inSupport(set, t)) {
            const double f = loadDensity(set, t);
            if (std::isfinite(f)) {
                peak = std::max(peak, f);
            }
        }
    }
    return peak;
}

void printAt(DrawingSurface& surface, double x, double y, std::string_view text, Rgb color) {
    surface.setForeColor(color);
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.print(text);
}

void printAtCell(DrawingSurface& surface, int row, int column, std::string_view text, Rgb color) {
    printAt(surface, kColumnTwips * column, kRowTwips * row, text, color);
}

// Starts the text one text width left of `right` so that it ends there; the result column ends at
// 9280, inside the 9360-twip width.
void printRightAligned(DrawingSurface& surface, double right, double y, std::string_view text) {
    printAt(surface, right - surface.textWidth(text), y, text, kBlack);
}

// The description of a set at the column, below its heading and rule.
void describeSet(DrawingSurface& surface, const LoadSet& set, int headingColumn,
                 std::string_view heading, int column, Rgb color) {
    // Row 16 holds the heading and row 17 a rule starting three columns left of the values. Row 18
    // holds the distribution's name, and rows 19 onward hold the parameters: three for Weibull,
    // two otherwise.
    printAtCell(surface, 16, headingColumn, heading, color);
    printAtCell(surface, 17, column - 3, "==================", color);
    printAtCell(surface, 18, column, loadDistributionName(set.kind), color);
    if (set.kind == LoadDistribution::Weibull) {
        printAtCell(surface, 19, column, " m=" + shortNumber(set.p[0]), color);
        printAtCell(surface, 20, column, "η=" + shortNumber(set.p[1]), color);
        printAtCell(surface, 21, column, "γ=" + shortNumber(set.p[2]), color);
    } else {
        printAtCell(surface, 19, column, "μ=" + shortNumber(set.p[0]), color);
        printAtCell(surface, 20, column, "σ=" + shortNumber(set.p[1]), color);
    }
}

void traceDensity(DrawingSurface& surface, const LoadSet& set, double minimum, double delta,
                  double y0, Rgb color) {
    // The mode is taken once so that the floor test below stops the trace only on the falling
    // side; a left tail below kTraceFloor is still drawn.
    const double mode = modeOf(set);
    for (int k = 1; k <= kCurveSteps; ++k) {
        const double t = minimum + k * delta;
        // Points outside the support, and infinite values such as a Weibull density with m below 1
        // just above gamma, are skipped rather than ending the trace.
        if (!inSupport(set, t)) {
            continue;
        }
        const double f = loadDensity(set, t);
        if (!std::isfinite(f)) {
            continue;
        }
        if (t > mode && f < kTraceFloor) {
            break;
        }
        // Step k lands at x = 1000 + k, so the 4000 steps fill the axis from 1001 to 5000 one twip
        // apart; y rises from the axis at 2153 in proportion to f / y0.
        surface.point(toCoordinate(k + 1000.0), toCoordinate(kAxisY - kCurveHeight * f / y0),
                      color);
    }
}

// The truncation of a normal exponent or value at 0: the mass above it.
double massAboveZero(const LoadSet& set) {
    // For the lognormal this is the mass of the exponent above 0, since draw refuses negative
    // exponents before taking exp.
    return survival(Normal{set.p[0], set.p[1]}, 0.0);
}

// P(value > y) for the distribution as drawn.
double survivalAsDrawn(const LoadSet& set, double y, double mass) {
    const Normal normal{set.p[0], set.p[1]};
    switch (set.kind) {
        case LoadDistribution::Normal:
            // Kept normal values are all at least 0, so any y below 0 is exceeded for certain;
            // above it the untruncated tail is divided by the kept mass.
            return y < 0 ? 1.0 : survival(normal, y) / mass;
        case LoadDistribution::Lognormal:
            // Kept lognormal values are exp(z) with z at least 0, so they are at least 1.
            return y <= 1 ? 1.0 : survival(normal, std::log(y)) / mass;
        case LoadDistribution::Weibull:
            return survival(Weibull{set.p[0], set.p[1], set.p[2]}, y);
    }
    return NAN;
}

// The u-quantile of the distribution as drawn.
double quantileAsDrawn(const LoadSet& set, double u, double mass) {
    const Normal normal{set.p[0], set.p[1]};
    switch (set.kind) {
        case LoadDistribution::Normal:
            // The kept part of the normal covers the untruncated CDF from 1 - mass to 1, so u maps
            // linearly into it; e.g. mu = 0 (mass 0.5) and u = 0.5 give the 0.75 quantile, about
            // 0.674 sigma.
            return quantile(normal, 1 - mass + u * mass);
        case LoadDistribution::Lognormal:
            return std::exp(quantile(normal, 1 - mass + u * mass));
        case LoadDistribution::Weibull:
            return quantile(Weibull{set.p[0], set.p[1], set.p[2]}, u);
    }
    return NAN;
}

}  // namespace

std::string_view loadDistributionName(LoadDistribution kind) {
    switch (kind) {
        case LoadDistribution::Normal:
            return "正規分布";
        case LoadDistribution::Lognormal:
            return "対数正規分布";
        case LoadDistribution::Weibull:
            return "ワイブル分布";
    }
    return {};
}

int parameterCount(LoadDistribution kind) {
    return kind == LoadDistribution::Weibull ? 3 : 2;
}

SimulationStatus checkLoadParameter(LoadDistribution kind, int index, std::string_view text,
                                    bool final, float& value) {
    if (isBlank(text)) {
        if (final) {
            return SimulationStatus::ValueMissing;
        }
        value = 0;
        return SimulationStatus::Ok;
    }
    const auto typed = toFloat32(readLeadingNumber(text));
    if (!typed) {
        return SimulationStatus::ValueTooLarge;
    }
    // Index 1 (sigma or eta) must be positive for every kind, and index 0 only for Weibull (m); mu
    // and gamma may have any sign, 0 included.
    if (*typed <= 0 && (index == 1 || (index == 0 && kind == LoadDistribution::Weibull))) {
        return SimulationStatus::ParameterNotPositive;
    }
    value = *typed;
    return SimulationStatus::Ok;
}

SimulationStatus checkPairCount(std::string_view text, bool final, std::int32_t& pairs) {
    if (isBlank(text)) {
        if (final) {
            return SimulationStatus::ValueMissing;
        }
        pairs = 0;
        return SimulationStatus::Ok;
    }
    const double typed = roundHalfEven(readLeadingNumber(text));
    if (typed < kMinStressStrengthPairs) {
        return SimulationStatus::TooFewPairs;
    }
    // Written as !(<=) so that a value comparing false both ways, which passed the test above, is
    // refused here.
    if (!(typed <= kMaxStressStrengthPairs)) {
        return SimulationStatus::TooManyPairs;
    }
    pairs = std::int32_t(typed);
    return SimulationStatus::Ok;
}

SimulationStatus checkAxisBounds(std::string_view minimumText, std::string_view maximumText,
                                 float& minimum, float& maximum) {
    if (isBlank(minimumText) || isBlank(maximumText)) {
        return SimulationStatus::ValueMissing;
    }
    const auto low = toFloat32(readLeadingNumber(minimumText));
    const auto high = toFloat32(readLeadingNumber(maximumText));
    if (!low || !high) {
        return SimulationStatus::ValueTooLarge;
    }
    // Equal bounds would make the step of the density trace 0.
    if (!(*high > *low) || !std::isfinite(double(*high) - double(*low))) {
        return SimulationStatus::AxisBoundsOrder;
    }
    // The outputs are written only when both bounds pass.
    minimum = *low;
    maximum = *high;
    return SimulationStatus::Ok;
}

std::uint64_t stressStrengthSeed(const Clock& clock) {
    const std::time_t now = std::chrono::system_clock::to_time_t(clock.now());
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds since local midnight, 0 .. 86399, reduced mod 32767; e.g. 12:00:00 is 43200, giving
    // 10433.
    const int seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return std::uint64_t(seconds % 32767);
}

float LoadSampler::normal(float mu, float sigma) {
    if (pending_) {
        pending_ = false;
        // The second value of the pair reuses r and a from the previous call.
        return mu + sigma * r_ * std::cos(a_);
    }
    r_ = float(std::sqrt(-2 * std::log(random_.uniform())));
    a_ = kTwoPiDraw * float(random_.uniform());
    pending_ = true;
    return mu + sigma * r_ * std::sin(a_);
}

bool LoadSampler::draw(const LoadSet& set, float& value) {
    if (set.kind == LoadDistribution::Weibull) {
        // Inverse transform eta (-ln U)^(1/m) + gamma; it takes one uniform and leaves any pending
        // normal value waiting.
        value = float(set.p[1] * std::pow(-std::log(random_.uniform()), 1.0 / set.p[0]) + set.p[2]);
        return true;
    }
    // Negative normal values are drawn again; for the lognormal the test applies to the exponent,
    // so kept values are at least 1.
    for (std::int32_t tries = 0; tries < kMaxRejectedDraws; ++tries) {
        const float z = normal(set.p[0], set.p[1]);
        if (z >= 0) {
            value = set.kind == LoadDistribution::Lognormal ? float(std::exp(double(z))) : z;
            return true;
        }
    }
    return false;
}

std::string StressStrengthRun::failuresText() const {
    return shortNumber(double(failures));
}

std::string StressStrengthRun::doneText() const {
    return formatPicture(double(done), "####0");
}

std::string StressStrengthRun::probabilityText() const {
    // Divides by pairs, which equals done once complete() holds, the only case in which
    // drawStressStrength prints it; e.g. 37 failures of 1000 pairs give 3.70 %.
    const double percent = pairs > 0 ? 100.0 * failures / pairs : 0.0;
    return formatPicture(percent, "##0.00") + " %";
}

void simulateStressStrength(const StressStrengthInput& input, LoadSampler& sampler,
                            StressStrengthRun& run, RunMonitor* monitor) {
    // Reset first so that a stopped or failed run keeps no counts from an earlier run.
    run = StressStrengthRun{};
    run.pairs = input.pairs;
    for (std::int32_t i = 0; i < input.pairs; ++i) {
        float strength = 0;
        float stress = 0;
        // Strength is drawn before stress in every pair. With both normal and no value pending, a
        // fresh Box-Muller pair gives the strength its sine value and the stress its cosine value.
        if (!sampler.draw(input.strength, strength) || !sampler.draw(input.stress, stress)) {
            // done stays at the pairs completed, so complete() is false for this run.
            run.status = SimulationStatus::NoPositiveDraws;
            return;
        }
        if (stress > strength) {
            ++run.failures;
        }
        run.done = i + 1;
        // The monitor is asked after each pair, unlike runTrials, so a stop still counts the pair
        // just drawn.
        if (monitor && !monitor->proceed(run.done, run.pairs)) {
            return;
        }
    }
}

double interferenceProbability(const LoadSet& strength, const LoadSet& stress) {
    const double strengthMass = massAboveZero(strength);
    const double stressMass = massAboveZero(stress);
    const bool truncatedStrength = strength.kind != LoadDistribution::Weibull;
    const bool truncatedStress = stress.kind != LoadDistribution::Weibull;
    // Written as !(mass > 0) so that a NaN mass is refused as well.
    if ((truncatedStrength && !(strengthMass > 0)) || (truncatedStress && !(stressMass > 0))) {
        return NAN;
    }
    // P = integral over u in (0, 1) of S_stress(Q_strength(u)): bounded and smooth inside, so
    // the midpoint rule converges quickly.
    constexpr int kSteps = 20000;
    double sum = 0;
    for (int i = 0; i < kSteps; ++i) {
        // Midpoints keep u away from 0 and 1, where a quantile may be infinite.
        const double u = (i + 0.5) / kSteps;
        sum += survivalAsDrawn(stress, quantileAsDrawn(strength, u, strengthMass), stressMass);
    }
    return sum / kSteps;
}

double loadDensity(const LoadSet& set, double t) {
    const double p1 = set.p[0], p2 = set.p[1];
    switch (set.kind) {
        case LoadDistribution::Normal: {
            const double z = (t - p1) / p2;
            return std::exp(-z * z / 2) / (std::sqrt(kTwoPi) * p2);
        }
        case LoadDistribution::Lognormal: {
            if (t <= 0) {
                return 0;
            }
            const double z = (std::log(t) - p1) / p2;
            return std::exp(-z * z / 2) / (std::sqrt(kTwoPi) * p2 * t);
        }
        case LoadDistribution::Weibull: {
            const double gamma = set.p[2];
            if (t <= gamma) {
                return 0;
            }
            const double s = (t - gamma) / p2;
            // t > gamma makes s positive here, so pow(s, m - 1) stays finite even for m below 1.
            return (p1 / p2) * std::pow(s, p1 - 1) * std::exp(-std::pow(s, p1));
        }
    }
    return 0;
}

void drawStressStrength(DrawingSurface& surface, const StressStrengthInput& input,
                        const StressStrengthRun* run) {
    // The surface is cleared and rescaled to the chart's twips before any drawing, so every
    // coordinate below is in twips.
    surface.clear();
    surface.setScale(0, 0, kStressChartWidth, kStressChartHeight);
    // A column of the text grid, 118.7 twips, is half the height of this font on a surface of
    // the standard device size (9360 twips over 800 pixels).
    surface.setFont(FontSpec{"ＭＳ ゴシック", 15});
    printAt(surface, 6250, 1418, "故　障　数", kBlack);
    printAt(surface, 6250, 1773, "シミュレーション数", kBlack);
    printAt(surface, 6250, 2306, "故 障 す る 確 率", kBlack);
    // The box from (300, 450) to (6000, 2450) frames the chart on the left; the result labels sit
    // at 6250, to its right.
    surface.line(300, 450, 6000, 2450, kBlack, LineMode::Box);
    printAtCell(surface, 0, 71, "ZAVI0602", kBlack);
    printAtCell(surface, 1, 16, input.title, kBlack);
    describeSet(surface, input.strength, 32, "強度分布の条件", 33, kStrengthColor);
    describeSet(surface, input.stress, 9, "ストレス分布の条件", 12, kStressColor);

    // The x axis spans 1000 to 5000 at kAxisY and the y axis rises to 728; the ticks at the middle
    // and the right end reach up to 2100.
    surface.line(1000, kAxisY, 5000, kAxisY, kBlack);
    surface.line(1000, 728, 1000, kAxisY, kBlack);
    surface.line(5000, kAxisY, 5000, 2100, kBlack);
    surface.line(3000, kAxisY, 3000, 2100, kBlack);
    // Computed in float, like the two bounds it lies between.
    const float middle = (input.minimum + input.maximum) / 2;
    const std::array<std::pair<double, std::string>, 3> labels{{
        {1000, shortNumber(input.minimum)},
        {3000, shortNumber(middle)},
        {5000, shortNumber(input.maximum)},
    }};
    for (const auto& [x, text] : labels) {
        // Each label is centred under its tick by starting half its width to the left.
        printAt(surface, x - surface.textWidth(text) / 2, 2200, text, kBlack);
    }

    const double minimum = input.minimum;
    // Spreads the range over 4000 steps, one per twip of the axis; e.g. 0 .. 100 gives 0.025 per
    // step.
    const double delta = (double(input.maximum) - minimum) / kCurveSteps;
    // Both curves share the larger peak, so the taller density reaches 1350 twips above the axis
    // and the other keeps its true proportion. The peak is that of the whole density, so a peak
    // outside the plotted range leaves the curve lower.
    double y0 =
        std::max(peakOf(input.strength, minimum, delta), peakOf(input.stress, minimum, delta));
    // A scan that found nothing leaves y0 at 0; 1 keeps the division in traceDensity finite.
    if (!(y0 > 0) || !std::isfinite(y0)) {
        y0 = 1;
    }
    traceDensity(surface, input.strength, minimum, delta, y0, kStrengthColor);
    traceDensity(surface, input.stress, minimum, delta, y0, kStressColor);

    // A stopped or failed run shows no result texts.
    if (run && run->complete()) {
        printRightAligned(surface, 9280, 1418, run->failuresText());
        printRightAligned(surface, 9280, 1773, run->doneText());
        printRightAligned(surface, 9280, 2306, run->probabilityText());
    }
}

}  // namespace zavi
