/*
 * Describes the normal and lognormal probability papers for the plot engine, each as a static
 * PaperDescription whose functions the engine calls. Both papers share the ordinate NOM_PT(1 - F),
 * the Y-axis ranges and the panel hats. They differ in the abscissa (t or ln t) and in how a
 * fitted PaperLine becomes parameters: its x0 becomes mu, or exp(x0) becomes the median m, and its
 * slope becomes sigma. The reference line, percent point and F(t) all go through NormalLine, which
 * turns the stored values into a location and sigma on the abscissa scale, or into NaN when they
 * cannot define a distribution.
 */
#include "plotting/core/normal_paper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/core/distributions.h"
#include "common/core/settings_store.h"
#include "common/core/special_functions.h"
#include "plotting/core/paper_drawing.h"
#include "plotting/core/paper_line.h"

namespace zavi {

namespace {

// The Y-axis labels of the five ranges, from the top of the paper down.
constexpr std::array<std::string_view, 12> kRange1{"0.5",   "0.2",    "0.1",    "0.05",
                                                   "0.02",  "0.01",   "0.005",  "0.002",
                                                   "0.001", "0.0005", "0.0002", "0.0001"};
constexpr std::array<std::string_view, 12> kRange2{
    "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01", "0.005", "0.002", "0.001"};
constexpr std::array<std::string_view, 12> kRange3{"50",  "20",  "10",  "5",    "2",    "1",
                                                   "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"};
// Ranges 4 and 5 start at 99.9 %, so they cover the upper tail as well; normalYAxisRange puts a
// grid line at each label.
constexpr std::array<std::string_view, 15> kRange4{"99.9", "99", "95", "90", "80", "70", "60", "50",
                                                   "40",   "30", "20", "10", "5",  "1",  "0.1"};
constexpr std::array<std::string_view, 18> kRange5{"99.9", "99", "95",  "90",   "80",    "70",
                                                   "60",   "50", "40",  "30",   "20",    "10",
                                                   "5",    "1",  "0.1", "0.01", "0.001", "0.0001"};

// The parameter values (mu or m, sigma) as the reference line and the percent point take them:
// the normal distribution of t or of ln t, NaN where sigma is not positive.
struct NormalLine {
    // Both fields are NaN together or valid together, because normalLine returns either the
    // default pair or both given values; lognormalReferenceCdf relies on this by testing sigma
    // alone.
    double location = NAN;  // mu, or ln m
    double sigma = NAN;
};

// Refuses a zero, negative, infinite or NaN sigma and a non-finite mu. For such a line abscissaAt
// returns NaN, since NaN enters its sum.
NormalLine normalLine(double mu, double sigma) {
    if (!(sigma > 0.0 && std::isfinite(sigma) && std::isfinite(mu))) {
        return {};
    }
    return {mu, sigma};
}

NormalLine lognormalLine(double m, double sigma) {
    // NaN fails this test as well. Example: m = 100 gives the location ln 100 ≈ 4.605.
    if (!(m > 0.0)) {
        return {};
    }
    return normalLine(std::log(m), sigma);
}

// F at an abscissa x (t or ln t): 1 - UP_NOM((x - location) / sigma).
double probabilityAt(double x, const NormalLine& line) {
    // The standardized value is rounded to float before UP_NOM, so F has single precision even
    // though the result is a double.
    return 1.0 - double(UP_NOM(float((x - line.location) / line.sigma)));
}

// The abscissa at which F is reached: location + sigma NOM_PT(1 - F).
double abscissaAt(double F, const NormalLine& line) {
    // F = 0, F = 1 and NaN return NaN before NOM_PT is called. F = 0.5 gives the z with Phi(z) =
    // 0.5, so the result is the location itself.
    if (!(F > 0.0 && F < 1.0)) {
        return NAN;
    }
    return line.location + line.sigma * double(NOM_PT(float(1.0 - F)));
}

// ---- normal ---------------------------------------------------------------------------------

double normalAbscissa(float t, float) {
    return double(t);
}

PaperParameters normalParametersOf(const PaperLine& line, float r) {
    // The third value is 0. The r of the fit is passed through unchanged.
    return {{float(line.x0), float(line.slope), 0.0F}, r};
}

// The fields are, in order: the scalar ordinate, the abscissa, no third function and the batch
// ordinate; then the parameter conversion, an empty optional and a flag that is true only in the
// lognormal recipe.
const PaperAnalysisRecipe kNormalRecipe{{normalOrdinate, normalAbscissa, nullptr, normalOrdinates},
                                        normalParametersOf,
                                        std::nullopt,
                                        false};

PaperAnalysis analyzeNormal(ReliabilityDataSet& data, const AnalysisSettings& settings,
                            const AnalysisContext& context) {
    return analyzePaper(data, settings, context, kNormalRecipe);
}

PaperParameters normalParametersOfLine(const ScreenLine& line, const PaperAxes& axes,
                                       const PaperParameters& current) {
    // The screen line is converted through the axes, and r is taken from current, because a line
    // on its own gives no r.
    return normalParametersOf(paperLineOf(line, axes), current.r);
}

std::vector<PanelValue> normalPanelValues(const PaperParameters& p) {
    return {{"mu", " μ =", p.values[0], "0.000E-#0"},
            {"sigma", " σ =", p.values[1], "0.000E-#0"},
            {"r", " ｒ =", p.r, "#0.0000"}};
}

constexpr std::array<int, 2> kHats{4, 5};

void drawNormalPanel(DrawingSurface& surface, LabelPosition, const PaperParameters& p) {
    drawParameterPanel(surface, {440, 35, 564, 110, kMagenta}, normalPanelValues(p), kHats);
}

// values[0] is mu and values[1] is sigma, in the order of the reference captions. A sigma that is
// not positive makes the whole line NaN.
double normalReferenceCdf(double t, const std::array<float, 2>& values) {
    return probabilityAt(t, normalLine(values[0], values[1]));
}

double normalReferenceTimeAt(double F, const std::array<float, 2>& values) {
    return abscissaAt(F, normalLine(values[0], values[1]));
}

float normalPercentPoint(double percent, const PaperParameters& p) {
    // percent is on the 0..100 scale: 10 becomes F = 0.1, and both 0 and 100 give NaN.
    return float(abscissaAt(percent / 100.0, normalLine(p.values[0], p.values[1])));
}

// ---- lognormal ------------------------------------------------------------------------------

double lognormalAbscissa(float t, float) {
    // For t = 0, std::log gives -infinity; for t below 0 it gives NaN.
    return std::log(double(t));
}

PaperParameters lognormalParametersOf(const PaperLine& line, float r) {
    // x0 lies on the ln t scale, so exp turns it into the median m stored in values[0]. Example:
    // x0 = 0 gives m = 1.
    return {{float(std::exp(line.x0)), float(line.slope), 0.0F}, r};
}

const PaperAnalysisRecipe kLognormalRecipe{
    {normalOrdinate, lognormalAbscissa, nullptr, normalOrdinates},
    lognormalParametersOf,
    std::nullopt,
    true};

PaperAnalysis analyzeLognormal(ReliabilityDataSet& data, const AnalysisSettings& settings,
                               const AnalysisContext& context) {
    return analyzePaper(data, settings, context, kLognormalRecipe);
}

PaperParameters lognormalParametersOfLine(const ScreenLine& line, const PaperAxes& axes,
                                          const PaperParameters& current) {
    return lognormalParametersOf(paperLineOf(line, axes), current.r);
}

std::vector<PanelValue> lognormalPanelValues(const PaperParameters& p) {
    // values[0] is the median m and lnM is mu. When m is not positive, lnM is NaN, and so are the
    // mu and mode entries.
    const double m = p.values[0];
    const double sigma = p.values[1];
    const double lnM = m > 0.0 ? std::log(m) : NAN;
    const Lognormal distribution{lnM, sigma};
    const double sd = standardDeviation(distribution);
    // The mode is exp(mu - sigma^2): m = 1 with sigma = 1 gives exp(-1) ≈ 0.368. The variance
    // entry is the square of the distribution's standard deviation.
    return {{"mu", " μ   =", lnM, "0.000E-#0"},
            {"sigma", " σ   =", sigma, "0.000E-#0"},
            {"median", "ﾒﾃﾞｨｱﾝ=", m, "0.000E-#0"},
            {"mode", "モード=", std::exp(lnM - sigma * sigma), "0.000E-#0"},
            {"mean", "E(t)  =", mean(distribution), "0.000E-#0"},
            {"variance", "V(t)  =", sd * sd, "0.000E-#0"},
            {"r", " ｒ =", p.r, "#0.0000"}};
}

void drawLognormalPanel(DrawingSurface& surface, LabelPosition, const PaperParameters& p) {
    // The lognormal panel lists seven values, against three on the normal panel, in a taller box.
    drawParameterPanel(surface, {440, 35, 580, 190, Rgb{0, 255, 0}}, lognormalPanelValues(p),
                       kHats);
}

double lognormalReferenceCdf(double t, const std::array<float, 2>& values) {
    const NormalLine line = lognormalLine(values[0], values[1]);
    // ln t exists only above 0. At or below 0, and for a NaN t, F is 0 unless the line is invalid;
    // NaN in sigma shows an invalid line, because both fields are set together.
    if (!(t > 0.0)) {
        return std::isnan(line.sigma) ? NAN : 0.0;
    }
    return probabilityAt(std::log(t), line);
}

double lognormalReferenceTimeAt(double F, const std::array<float, 2>& values) {
    // exp maps the ln t abscissa back to time. F = 0.5 gives exp(ln m) = m, and a NaN from
    // abscissaAt stays NaN.
    return std::exp(abscissaAt(F, lognormalLine(values[0], values[1])));
}

float lognormalPercentPoint(double percent, const PaperParameters& p) {
    return float(std::exp(abscissaAt(percent / 100.0, lognormalLine(p.values[0], p.values[1]))));
}

double plottedTime(float t, const PaperParameters&) {
    return double(t);
}

// xMax is 100 for both papers. xMin is 0 on the normal paper and 0.1 on the lognormal paper, whose
// logarithmic axis has no place for 0.
AnalysisSettings defaultsOf(std::string_view title, float xMin) {
    AnalysisSettings s;
    s.title = std::string(title);
    s.xMin = xMin;
    s.xMax = 100.0F;
    return s;
}

SettingsScreen screenWithoutLocation() {
    SettingsScreen screen;
    screen.gammaFrame = false;
    screen.labelPositionList = false;
    screen.helpPanel = HelpPanelPlace::LowerRight;
    return screen;
}

}  // namespace

double normalOrdinate(double F) {
    // The upper probability 1 - F is formed in double, then rounded to float before NOM_PT, so the
    // single-precision argument keeps its relative accuracy when F is near 1.
    return double(NOM_PT(float(1.0 - F)));
}

void normalOrdinates(std::span<const float> F, std::span<float> y) {
    // The upper probabilities are built exactly as in normalOrdinate (F widened to double, 1 - F
    // taken, the result rounded to float), so the batch call receives the same arguments.
    std::vector<float> upper(F.size());
    std::transform(F.begin(), F.end(), upper.begin(),
                   [](float p) { return float(1.0 - double(p)); });
    normalPercentPoints(upper, y);
}

YAxisRange normalYAxisRange(int range) {
    // Any out-of-range number falls back to range 4, which spans 0.001 to 0.999.
    if (range < 1 || range > 5) {
        range = 4;
    }
    static const std::array<std::span<const std::string_view>, 5> labels{kRange1, kRange2, kRange3,
                                                                         kRange4, kRange5};
    // The edges are probabilities, top first. Each top edge equals the first label read as a
    // percent: "0.5" in range 1 gives 0.005, and "99.9" in ranges 4 and 5 gives 0.999.
    constexpr float kEdges[5][2] = {{0.005F, 0.000001F},
                                    {0.05F, 0.00001F},
                                    {0.5F, 0.0001F},
                                    {0.999F, 0.001F},
                                    {0.999F, 0.000001F}};
    YAxisRange r;
    r.fMax = kEdges[range - 1][0];
    r.fMin = kEdges[range - 1][1];
    for (std::string_view label : labels[std::size_t(range - 1)]) {
        r.labels.push_back(label);
        r.gridLines.push_back(r.probabilityOf(label));
    }
    return r;
}

const PaperDescription& normalPaper() {
    // The description is built once, on the first call, and returned by reference from then on.
    static const PaperDescription paper{
        .caption = "ZAVI0802",
        .settingsHeading = "【正規確率プロット　パラメータ一覧】",
        .editorBanner = "◇◇◇ 正規確率プロット ◇◇◇",
        .functionKey9 = "*【F. 9】 --- 正規確率プロット",
        .defaults = defaultsOf("ＺＡＶＩ．０８０２", 0.0F),
        .countWidth = CountWidth::Bits16,
        .dsizeLimit = kChapterMenuMaximumDsize,
        .screen = screenWithoutLocation(),
        .chartTitle = kNormalPaperTitle,
        .area = kNarrowPaperArea,
        .timeAxis = TimeAxisKind::Linear,
        .ordinate = normalOrdinate,
        .yAxisRange = normalYAxisRange,
        .probabilityCaption = "F(t)[%]",
        .analyze = analyzeNormal,
        .plottedTime = plottedTime,
        .parametersOfLine = normalParametersOfLine,
        .drawPanel = drawNormalPanel,
        .reference = {.captions = {"μ=", "σ="},
                      .checks = {ValueCheck::Positive, ValueCheck::Positive},
                      .valuesOf = nullptr,
                      .cdf = normalReferenceCdf,
                      .timeAt = normalReferenceTimeAt,
                      .color = kMagenta},
        .percentPoint = normalPercentPoint,
        .panelValues = normalPanelValues,
    };
    return paper;
}

const PaperDescription& lognormalPaper() {
    // Compared with normalPaper, the lognormal paper changes the texts, xMin (0.1), the dsize
    // limit (3000), the time axis (logarithmic) and the analysis, line, panel and reference
    // functions. Its reference takes the median, not mu, as the first value.
    static const PaperDescription paper{
        .caption = "ZAVI0803",
        .settingsHeading = "【対数正規確率プロット　パラメータ一覧】",
        .editorBanner = "◇◇◇ 対数正規確率プロット ◇◇◇",
        .functionKey9 = "*【F. 9】 --- 対数正規確率プロット",
        .defaults = defaultsOf("ＺＡＶＩ．０８０３", 0.1F),
        .countWidth = CountWidth::Bits16,
        .dsizeLimit = 3000,
        .screen = screenWithoutLocation(),
        .chartTitle = kLognormalPaperTitle,
        .area = kNarrowPaperArea,
        .timeAxis = TimeAxisKind::Logarithmic,
        .ordinate = normalOrdinate,
        .yAxisRange = normalYAxisRange,
        .probabilityCaption = "F(t)[%]",
        .analyze = analyzeLognormal,
        .plottedTime = plottedTime,
        .parametersOfLine = lognormalParametersOfLine,
        .drawPanel = drawLognormalPanel,
        .reference = {.captions = {"メディアン=", "σ="},
                      .checks = {ValueCheck::Positive, ValueCheck::Positive},
                      .valuesOf = nullptr,
                      .cdf = lognormalReferenceCdf,
                      .timeAt = lognormalReferenceTimeAt,
                      .color = kMagenta},
        .percentPoint = lognormalPercentPoint,
        .panelValues = lognormalPanelValues,
    };
    return paper;
}

}  // namespace zavi
