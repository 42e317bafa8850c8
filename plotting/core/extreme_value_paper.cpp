#include "plotting/core/extreme_value_paper.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "common/core/distributions.h"
#include "plotting/core/normal_paper.h"
#include "plotting/core/paper_drawing.h"
#include "plotting/core/paper_line.h"

namespace zavi {

namespace {

// The Y-axis labels of ranges 3 to 5, from the top of the paper down (ranges 1 and 2 are those
// of the normal paper).
constexpr std::array<std::string_view, 14> kRange3{
    "50", "40", "30", "20", "10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"};
constexpr std::array<std::string_view, 18> kRange4{"99.9", "99.8", "99.5", "99", "98", "95",
                                                   "90",   "80",   "70",   "60", "50", "40",
                                                   "30",   "20",   "10",   "5",  "1",  "0.1"};
constexpr std::array<std::string_view, 17> kRange5{"99.9", "99.8", "99.5", "99",   "98",    "97",
                                                   "95",   "90",   "80",   "70",   "50",    "30",
                                                   "10",   "1",    "0.1",  "0.01", "0.0001"};

constexpr std::array<std::string_view, 5> kDistributionHelp{
    "【分布設定】", "最大値分布か最小値分布かを", "選択します。", "最大値分布", "最小値分布",
};
const ChoiceFrame kDistributionChoice{
    "◎分布の選択", {"最大値分布", "最小値分布"}, kDistributionHelp};

double maximaOrdinate(double F) {
    return YptSetF(F);
}

double minimaOrdinate(double F) {
    return YptSetF(1.0 - F);
}

// The probability at an ordinate, the inverse of each ordinate: the standard law of maxima
// exp(-exp(-y)), or its complement on the paper of minima.
double maximaProbabilityAt(double y) {
    return cdf(LargestExtremeValue{0.0, 1.0}, y);
}

double minimaProbabilityAt(double y) {
    return survival(LargestExtremeValue{0.0, 1.0}, y);
}

// The Y-axis range of minima: that of maxima turned over, its labels read as R.
YAxisRange minimaYAxisRange(int range) {
    YAxisRange r = extremeValueYAxisRange(range);
    r.fMax = float(1.0 - double(r.fMax));
    r.fMin = float(1.0 - double(r.fMin));
    for (double& F : r.gridLines) {
        F = 1.0 - F;
    }
    r.labelsReadReliability = true;
    return r;
}

double linearAbscissa(float t, float) {
    return double(t);
}

// alpha = 1 / slope, u = x0, c = -alpha u.
PaperParameters parametersOf(const PaperLine& line, float r) {
    const float alpha = float(1.0 / line.slope);
    const float u = float(line.x0);
    return {{alpha, float(-double(alpha) * double(u)), u}, r};
}

const PaperAnalysisRecipe kMaximaRecipe{
    {maximaOrdinate, linearAbscissa}, parametersOf, std::nullopt, false};
// Minima: sorted in increasing time as always, but the censor-mark records of a run of equal
// times go in front of its failures.
const PaperAnalysisRecipe kMinimaRecipe{
    {minimaOrdinate, linearAbscissa}, parametersOf, SortDirection::Descending, false};

PaperAnalysis analyzeMaxima(ReliabilityDataSet& data, const AnalysisSettings& settings,
                            const AnalysisContext& context) {
    return analyzePaper(data, settings, context, kMaximaRecipe);
}

PaperAnalysis analyzeMinima(ReliabilityDataSet& data, const AnalysisSettings& settings,
                            const AnalysisContext& context) {
    return analyzePaper(data, settings, context, kMinimaRecipe);
}

PaperParameters parametersOfLine(const ScreenLine& line, const PaperAxes& axes,
                                 const PaperParameters& current) {
    return parametersOf(paperLineOf(line, axes), current.r);
}

double plottedTime(float t, const PaperParameters&) {
    return double(t);
}

// The mean and standard deviation of the law of the line: of maxima for a rising line
// (alpha > 0), of minima for a falling one; u -/+ 0.5772.../|alpha| and pi / (|alpha| sqrt 6).
struct Moments {
    double mean = NAN;
    double sd = NAN;
};

Moments momentsOf(double u, double alpha) {
    if (alpha > 0.0) {
        const LargestExtremeValue d{u, alpha};
        return {mean(d), standardDeviation(d)};
    }
    const SmallestExtremeValue d{u, -alpha};
    return {mean(d), standardDeviation(d)};
}

// The panel shows |alpha|: on the paper of minima the fitted alpha is negative.
std::vector<PanelValue> panelValues(const PaperParameters& p) {
    const double alpha = p.values[0];
    const double u = p.values[2];
    const Moments moments = momentsOf(u, alpha);
    return {{"alpha", " α  =", std::fabs(alpha), "0.000E+#0"},
            {"u", " ｕ  =", u, "0.0000E+#0"},
            {"mean", "平均 =", moments.mean, "0.0000E+#0"},
            {"variance", "分散 =", moments.sd * moments.sd, "0.0000E+#0"},
            {"r", " ｒ   =", p.r, "#0.0000"}};
}

void drawPanel(DrawingSurface& surface, LabelPosition, const PaperParameters& p) {
    drawParameterPanel(surface, {440, 35, 580, 150, Rgb{0, 255, 0}}, panelValues(p));
}

// The reference line y = alpha (t - u) on the paper's own ordinate (the dialog refuses
// alpha = 0): F(t) is the probability at that ordinate, and the time at F is u + y(F) / alpha.
bool validReference(const std::array<float, 2>& values) {
    return values[0] != 0.0F && std::isfinite(values[0]) && std::isfinite(values[1]);
}

template <double (*probabilityAt)(double), double (*ordinate)(double)>
struct ReferenceLine {
    static double cdf(double t, const std::array<float, 2>& v) {
        return validReference(v) ? probabilityAt(double(v[0]) * (t - double(v[1]))) : NAN;
    }
    static double timeAt(double F, const std::array<float, 2>& v) {
        return validReference(v) ? double(v[1]) + ordinate(F) / double(v[0]) : NAN;
    }
};
using MaximaReference = ReferenceLine<maximaProbabilityAt, maximaOrdinate>;
using MinimaReference = ReferenceLine<minimaProbabilityAt, minimaOrdinate>;

// (YptSetF(p / 100) - c) / alpha: the time at which the line reaches the percentage on the
// paper's own scale (of F for maxima, of R for minima).
float percentPoint(double percent, const PaperParameters& p) {
    return float((YptSetF(percent / 100.0) - double(p.values[1])) / double(p.values[0]));
}

AnalysisSettings defaults() {
    AnalysisSettings s;
    s.title = "ＺＡＶＩ．０８０４";
    s.xMin = 0.0F;
    s.xMax = 100.0F;
    return s;
}

SettingsScreen screen() {
    SettingsScreen screen;
    screen.gammaFrame = false;
    screen.labelPositionList = false;
    screen.choice = &kDistributionChoice;
    screen.helpPanel = HelpPanelPlace::LowerRight;
    return screen;
}

PaperDescription maximaPaper() {
    return PaperDescription{
        .caption = "ZAVI0804",
        .settingsHeading = "【極値確率プロット　パラメータ一覧】",
        .editorBanner = "◇◇◇ 極値確率プロット ◇◇◇",
        .functionKey9 = "*【F. 9】 --- 極値確率プロット  ",
        .defaults = defaults(),
        .countWidth = CountWidth::Bits16,
        .dsizeLimit = 3000,
        .screen = screen(),
        .chartTitle = "[  極値確率プロット  ]（最大値）",
        .area = kNarrowPaperArea,
        .timeAxis = TimeAxisKind::Linear,
        .ordinate = maximaOrdinate,
        .yAxisRange = extremeValueYAxisRange,
        .probabilityCaption = "F(t)[%]",
        .analyze = analyzeMaxima,
        .plottedTime = plottedTime,
        .parametersOfLine = parametersOfLine,
        .drawPanel = drawPanel,
        .reference = {.captions = {"α=", "ｕ ="},
                      .checks = {ValueCheck::NonZero, ValueCheck::Any},
                      .valuesOf = nullptr,
                      .cdf = MaximaReference::cdf,
                      .timeAt = MaximaReference::timeAt,
                      .color = kMagenta},
        .percentPoint = percentPoint,
        .panelValues = panelValues,
    };
}

}  // namespace

double YptSetF(double y) {
    return -std::log(std::log(1.0 / y));
}

YAxisRange extremeValueYAxisRange(int range) {
    if (range < 1 || range > 5) {
        range = 4;
    }
    // The edges, and the labels of ranges 1 and 2, are those of the normal paper.
    YAxisRange r = normalYAxisRange(range);
    r.gridLines.clear();
    static const std::array<std::span<const std::string_view>, 3> upperLabels{kRange3, kRange4,
                                                                              kRange5};
    if (range >= 3) {
        const auto labels = upperLabels[std::size_t(range - 3)];
        r.labels.assign(labels.begin(), labels.end());
    }
    // j 10^-d for j = from..to, as the double nearest to the decimal value.
    auto decade = [&](int d, int from, int to) {
        for (int j = from; j <= to; ++j) {
            r.gridLines.push_back(j / std::pow(10.0, d));
        }
    };
    switch (range) {
        case 1:
        case 2:
        case 3: {
            // Every j 10^-d in the decades from the bottom edge up, the last only to 5 10^-d.
            const int lowest = 7 - range;
            for (int d = lowest; d > lowest - 3; --d) {
                decade(d, 1, 9);
            }
            decade(lowest - 3, 1, 5);
            break;
        }
        case 4:
            for (std::size_t row = 0; row < 6; ++row) {
                r.gridLines.push_back(r.probabilityOf(r.labels[row]));
            }
            for (int j = 9; j >= 1; --j) {
                r.gridLines.push_back(j / 10.0);
            }
            r.gridLines.push_back(0.05);
            r.gridLines.push_back(0.01);
            r.gridLines.push_back(0.001);
            break;
        default:
            for (std::string_view label : r.labels) {
                r.gridLines.push_back(r.probabilityOf(label));
            }
            break;
    }
    return r;
}

const PaperDescription& extremeValuePaper() {
    static const PaperDescription minima = [] {
        PaperDescription paper = maximaPaper();
        paper.chartTitle = "[  極値確率プロット  ]（最小値）";
        paper.ordinate = minimaOrdinate;
        paper.yAxisRange = minimaYAxisRange;
        paper.probabilityCaption = "R(t)[%]";
        paper.analyze = analyzeMinima;
        paper.reference.cdf = MinimaReference::cdf;
        paper.reference.timeAt = MinimaReference::timeAt;
        return paper;
    }();
    static const PaperDescription maxima = [] {
        PaperDescription paper = maximaPaper();
        paper.second = &minima;
        return paper;
    }();
    return maxima;
}

}  // namespace zavi
