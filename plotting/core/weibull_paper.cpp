/*
 * Describes the Weibull probability paper to the probability-plot engine as one static table of
 * captions, settings and callbacks, and supplies the Weibull pieces those callbacks use.
 * PaperParameters carry m, η and γ in values[0..2] plus r. weibullParameters widens them with the
 * mean and standard deviation, and paperParameters narrows them back. An eye-fitted screen line
 * turns into m and η through eyeFitEstimate. The result panel prints the widened parameters at one
 * of two fixed places.
 */
#include "plotting/core/weibull_paper.h"

#include <cmath>
#include <numbers>
#include <string>

#include "common/core/character_grid.h"
#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"

namespace zavi {

namespace {

// A labelled number of the result panel; "*****" after the label when it is not finite.
template <typename T>
std::string labelled(std::string_view label, T value, std::string_view picture) {
    std::string text(label);
    text += std::isfinite(value) ? formatPicture(value, picture) : std::string("*****");
    return text;
}

// Shifts each time by the location γ before it goes on the logarithmic axis: t = 100 with γ = 20
// plots at 80. The subtraction is done in float, and only the difference is widened.
double plottedTime(float t, const PaperParameters& parameters) {
    return double(t - parameters.values[2]);
}

PaperParameters parametersOfLine(const ScreenLine& line, const PaperAxes& axes,
                                 const PaperParameters& current) {
    PaperParameters out = current;
    // Only a logarithmic time axis yields m and η; otherwise the current parameters come back
    // unchanged. γ and r are always carried over from current.
    if (!axes.logarithmic) {
        return out;
    }
    const EyeFitEstimate estimate = eyeFitEstimate(line, *axes.logarithmic, axes.scale);
    out.values[0] = estimate.m;
    out.values[1] = estimate.eta;
    return out;
}

void drawPanel(DrawingSurface& surface, LabelPosition position, const PaperParameters& parameters) {
    drawResultPanel(surface, position, weibullParameters(parameters));
}

// The reference line F(t) = 1 - exp(-(t / η)^m) (without γ) of the dialog's m and η, which
// must be finite and positive (NaN parameters otherwise, so that no line is drawn).
Weibull referenceDistribution(const std::array<float, 2>& values) {
    const double m = values[0];
    const double eta = values[1];
    // Written as a negated conjunction so that NaN, which fails every comparison, also takes the
    // NaN branch.
    if (!(m > 0.0 && eta > 0.0 && std::isfinite(m) && std::isfinite(eta))) {
        return Weibull{NAN, NAN};
    }
    return Weibull{m, eta};
}

std::array<float, 2> referenceValuesOf(const PaperParameters& current) {
    return {current.values[0], current.values[1]};
}

double referenceCdf(double t, const std::array<float, 2>& values) {
    return cdf(referenceDistribution(values), t);
}

double referenceTimeAt(double F, const std::array<float, 2>& values) {
    return quantile(referenceDistribution(values), F);
}

float percentPoint(double percent, const PaperParameters& parameters) {
    return weibullPercentPoint(percent, parameters.values[0], parameters.values[1]);
}

// m, η, γ as fitted, the correlation and the moments.
std::vector<PanelValue> resultValues(const PaperParameters& parameters) {
    // μ and σ are recomputed from m, η and γ on every call rather than stored.
    const WeibullParameters p = weibullParameters(parameters);
    return {{"m", "m", p.m, "0.000"},         {"eta", "η", p.eta, "0.000E+#0"},
            {"gamma", "γ", p.gamma, "0.000"}, {"r", "r", p.r, "0.0000"},
            {"mu", "μ", p.mu, "0.000E+#0"},   {"sigma", "σ", p.sigma, "0.000E+#0"}};
}

}  // namespace

const PaperDescription& weibullPaper() {
    // A function-local static built on the first call, so every caller shares one description and
    // may keep the reference.
    static const PaperDescription paper{
        .caption = "ZAVI0801",
        .settingsHeading = "【ワイブル確率プロット　パラメータ一覧】",
        .editorBanner = "◇◇◇ ワイブル確率プロット ◇◇◇",
        .functionKey9 = "*【F. 9】 --- ワイブル確率プロット",
        .defaults = AnalysisSettings::weibullDefaults(),
        .countWidth = CountWidth::Bits16,
        .dsizeLimit = kChapterMenuMaximumDsize,
        .screen = SettingsScreen::weibull(),
        .chartTitle = kWeibullPaperTitle,
        .area = kPaperArea,
        .timeAxis = TimeAxisKind::Logarithmic,
        .ordinate = weibullOrdinate,
        .yAxisRange = weibullYAxisRange,
        .probabilityCaption = "F(t)[%]",
        .analyze = analyzeWeibull,
        .plottedTime = plottedTime,
        .parametersOfLine = parametersOfLine,
        .drawPanel = drawPanel,
        .reference = {.captions = {"ｍ=", "η="},
                      .checks = {ValueCheck::Positive, ValueCheck::Positive},
                      .valuesOf = referenceValuesOf,
                      .cdf = referenceCdf,
                      .timeAt = referenceTimeAt,
                      .color = PaletteColor(4)},
        .percentPoint = percentPoint,
        .resultValues = resultValues,
    };
    return paper;
}

WeibullParameters weibullParameters(const PaperParameters& parameters) {
    WeibullParameters out;
    out.m = parameters.values[0];
    out.eta = parameters.values[1];
    out.gamma = parameters.values[2];
    out.r = parameters.r;
    // μ and σ depend on m, η and γ alone; r is passed through untouched.
    const Moments moments = weibullMoments(out.m, out.eta, out.gamma);
    out.mu = moments.mu;
    out.sigma = moments.sigma;
    return out;
}

PaperParameters paperParameters(const WeibullParameters& parameters) {
    // The inverse drops μ and σ, which weibullParameters recomputes.
    return {{parameters.m, parameters.eta, parameters.gamma}, parameters.r};
}

EyeFitEstimate eyeFitEstimate(const ScreenLine& line, const LogTimeAxis& axis,
                              const ProbabilityScale& scale) {
    EyeFitEstimate e;
    const double b = line.b;
    // With b = 1, 100 pixels per decade and q = 50, m = 100 / (50 × 2.3026) ≈ 0.869; b = 0 gives m
    // = 0.
    e.m = float(b * axis.pixelsPerDecade() / (scale.q * std::numbers::ln10));
    // Height (above the bottom edge) of the ordinate 0, where F = 1 - 1/e.
    const double zeroHeight = scale.area.height - scale.yTop * scale.q;
    // Solves a + b x = zeroHeight for the crossing's position x and maps it to a time; with b = 0
    // the quotient is not finite, which is why a horizontal line has no finite η.
    e.eta = float(axis.timeAt((zeroHeight - double(line.a)) / b));
    return e;
}

void drawResultPanel(DrawingSurface& surface, LabelPosition position, const WeibullParameters& p,
                     bool hats) {
    if (position == LabelPosition::Hidden) {
        return;
    }
    // BottomRight moves the text 26 columns right and 17 rows down; the box moves by the same
    // amount in units, 208 = 26 × 8 across and 16 per row down.
    const int u = position == LabelPosition::BottomRight ? 1 : 0;
    const int v = position == LabelPosition::BottomRight ? 17 : 0;
    surface.setFillColor(kWhite);
    surface.setFillStyle(FillStyle::Solid);
    surface.line(92 + 208 * u, 16 * (2 + v), 362 + 208 * u, 16 * (4 + v), kMagenta, LineMode::Box);
    SetDrawColor(surface, 5);
    auto at = [&](int row, int column, const std::string& text) {
        Locate(surface, row, column);
        surface.print(text, true);
    };
    at(3 + v, 13 + 26 * u, labelled("m=", p.m, "#0.000"));
    at(3 + v, 22 + 26 * u, labelled("η=", p.eta, "0.000E+#0"));
    at(3 + v, 34 + 26 * u, labelled("γ=", p.gamma, "0.000E+#0"));
    at(4 + v, 13 + 26 * u, labelled("r=", p.r, "#0.000"));
    // The hat over the symbol of each estimate.
    if (hats) {
        at(4 + v, 22 + 26 * u, " ＾");
    }
    at(4 + v, 22 + 26 * u, labelled("μ=", p.mu, "0.000E+#0"));
    if (hats) {
        at(4 + v, 34 + 26 * u, " ＾");
    }
    at(4 + v, 34 + 26 * u, labelled("σ=", p.sigma, "0.000E+#0"));
    // Switches back to draw colour 7 after the panel's colour 5.
    SetDrawColor(surface, 7);
}

}  // namespace zavi
