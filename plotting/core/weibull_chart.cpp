/*
 * Draws the chart screen: a page of the reliability data chart or the Weibull probability paper,
 * plus the eye-fitted line, paging and the reference-line dialog. drawWeibullChart checks the time
 * range and then either draws a data page or runs analyzeWeibull and hands the result to
 * drawWeibullPaper; any error goes through ER_MES, which drops the reference request and the
 * eye-fit. drawWeibullPaper leaves the parameters in effect and the paper's axes, points and line
 * in the state, and the eye-fit functions work only from that saved view. drawDataChart advances
 * pageStart, recordsOnPage and morePages, and the page buttons read and rewind them.
 */
#include "plotting/core/weibull_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/core/character_grid.h"
#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "workbench/core/data_preparation.h"

namespace zavi {

namespace {

// A labelled number of the result panel; "*****" after the label when it is not finite.
template <typename T>
std::string labelled(std::string_view label, T value, std::string_view picture) {
    // value may be float or double; NaN and infinities both fail isfinite, so a label such as "m="
    // followed by a NaN shows "m=*****".
    std::string text(label);
    text += std::isfinite(value) ? formatPicture(value, picture) : std::string("*****");
    return text;
}

// open + inner + close, built by appending (the form "(" + text + ")" trips a false
// -Wrestrict warning of GCC 12 in optimised builds).
std::string enclosed(std::string_view open, std::string_view inner, std::string_view close) {
    std::string text(open);
    text += inner;
    text += close;
    return text;
}

// Screen x of a record time on the data chart, kept within the plot area. On the log axis, times
// that are not positive or not finite stay at area.left, as do non-finite times on the linear
// axis. Example: t = 0 on the log axis gives area.left, and a time beyond xMax gives area.right().
double dataChartX(double t, const std::optional<LogTimeAxis>& logAxis,
                  const LinearTimeAxis& linearAxis, const PlotArea& area) {
    double x = area.left;
    if (logAxis) {
        if (t > 0.0 && std::isfinite(t)) {
            x = logAxis->xOf(t);
        }
    } else if (std::isfinite(t)) {
        x = linearAxis.xOf(t);
    }
    if (!(x >= area.left)) {
        return area.left;  // also NaN
    }
    return std::min(x, area.right());
}

// Menoko_SUB: the points again, the middle of the line, the line in PaletteColor 2, and m and
// eta from the line.
void Menoko_SUB(DrawingSurface& surface, WeibullChartState& state) {
    PaperView& view = state.paper;
    const PlotArea& area = view.scale.area;
    drawPoints(surface, area, view.points);
    const ScreenLine line = clipScreenLine(state.eyeFitA, state.eyeFitB, area);
    // The middle of the clipped ends becomes the pivot of later turns in applyEyeFitMove, so a
    // turn keeps the visible middle of the line in place.
    state.eyeFitMiddle = (line.x1 + line.x2) / 2.0;
    drawScreenLine(surface, line, PaletteColor(2));
    // Storing the eye-fitted line as the paper's line means a later startEyeFit starts from where
    // the user left the line.
    view.line = line;
    const EyeFitEstimate estimate = eyeFitEstimate(line, view.axis, view.scale);
    state.current.m = estimate.m;
    state.current.eta = estimate.eta;
    // The eye-fit changes only m and eta, so the moments use the gamma already in effect.
    const Moments moments = weibullMoments(estimate.m, estimate.eta, state.current.gamma);
    state.current.mu = moments.mu;
    state.current.sigma = moments.sigma;
}

}  // namespace

// Clearing both flags makes the next redraw fit again and skip the reference line.
std::string_view ER_MES(AnalysisError code, WeibullChartState& state) {
    state.reference.requested = false;
    state.eyeFitActive = false;
    return analysisErrorText(code);
}

// The scale argument is used only for the data chart; the paper keeps the scale it had. The paging
// fields are reset so the next data chart redraw starts at the first page and recomputes the
// totals.
void openChartWindow(WeibullChartState& state, ChartKind kind, DataChartScale dataScale) {
    state.kind = kind;
    if (kind == ChartKind::DataChart) {
        state.dataScale = dataScale;
    }
    state.movementCoefficient = 1.0F;
    state.pageStart = 0;
    state.recordsOnPage = 0;
    state.morePages = false;
}

AnalysisError drawWeibullChart(DrawingSurface& surface, DrawInterpreter& draw,
                               const AnalysisSettings& settings, ReliabilityDataSet& data,
                               WeibullChartState& state) {
    // The eye-fit starts from the paper on the screen: none until this redraw draws one.
    state.paper.valid = false;
    // The range check comes before the chart kind is dispatched, so both charts refuse a bad range
    // and the state is reset either way.
    if (!validTimeRange(settings.xMin, settings.xMax)) {
        ER_MES(AnalysisError::InvalidData, state);
        return AnalysisError::InvalidData;
    }
    // The data chart needs no analysis, so this path always reports success.
    if (state.kind == ChartKind::DataChart) {
        drawDataChart(surface, draw, settings, data, state);
        return AnalysisError::None;
    }
    // The context passes the eye-fit flag, the reference request and the current parameters, so
    // the analysis can keep the last gamma, or the eye-fitted m and eta, instead of searching
    // again.
    AnalysisContext context;
    context.eyeFitActive = state.eyeFitActive;
    context.referenceLineRequested = state.reference.requested;
    context.current = state.current;
    const WeibullAnalysis analysis = analyzeWeibull(data, settings, context);
    if (analysis.error != AnalysisError::None) {
        ER_MES(analysis.error, state);
        return analysis.error;
    }
    drawWeibullPaper(surface, draw, settings, analysis, state);
    return AnalysisError::None;
}

void drawDataChart(DrawingSurface& surface, DrawInterpreter& draw, const AnalysisSettings& settings,
                   ReliabilityDataSet& data, WeibullChartState& state) {
    const PlotArea& area = kPaperArea;
    // A pageStart of 0 or less marks the first page, and only there are the totals recomputed
    // before the frame prints them.
    if (state.pageStart <= 0) {
        state.pageStart = 0;
        computeTotals(data);
    }
    drawFrame(surface, draw, area, kDataChartTitle,
              countsText(data.totals.totalCount, data.totals.failureCount));

    std::optional<LogTimeAxis> logAxis;
    const LinearTimeAxis linearAxis{0.0F, settings.xMax, area};
    if (state.dataScale == DataChartScale::Logarithmic) {
        logAxis = LogTimeAxis::make(settings.xMin, settings.xMax, area);
        if (logAxis) {
            drawLogTimeAxis(surface, draw, *logAxis, false);
        }
    } else {
        drawLinearTimeAxis(surface, draw, linearAxis);
    }
    printText(surface, area.right() - 18, area.bottom() + 20, kBlue,
              enclosed("[", settings.unit, "]"));
    SetDrawColor(surface, 2);
    Locate(surface, 2, 2);
    surface.print("ﾓｰﾄﾞ  No", true);

    // Records are numbered from 1. start is clamped to [0, N] and a page holds at most 15 records.
    // The printed number is a running total, so it first sums the counts of all records before the
    // page. Example: N = 20 and pageStart = 15 draw records 16 to 20 with totals that continue
    // from record 15; afterwards morePages is false and pageStart is 20.
    const int N = data.size();
    const int start = std::clamp(state.pageStart, 0, N);
    const int onPage = std::min(15, N - start);
    std::int64_t cumulative = 0;
    for (int i = 1; i <= start; ++i) {
        cumulative += data.record(i).count;
    }
    for (int j = 1; j <= onPage; ++j) {
        const ReliabilityRecord& record = data.record(start + j);
        cumulative += record.count;
        // Each row lies 20 units below the previous one, starting 20 below the top of the area.
        const double y = area.top + 20.0 * j;
        const std::string count = shortestNumber(double(cumulative));
        // Right-aligns the running total at x = 68, allowing 8 units per character.
        printText(surface, 68.0 - 8.0 * double(count.size()), y - 4, kBlue, count);
        const double x = dataChartX(record.time, logAxis, linearAxis, area);
        // A failure gets a bar ending at its time and a black cross. A censored record gets a bar
        // that stops 2 units short and a red circle of radius 2.
        if (!isCensored(record, data.censorMark)) {
            surface.line(area.left, y, x, y, kBlack);
            surface.line(x - 2, y - 2, x + 2, y + 2, kBlack);
            surface.line(x + 2, y - 2, x - 2, y + 2, kBlack);
        } else {
            surface.line(area.left, y, x - 2, y, kBlack);
            surface.circle(x, y, 2, kRed);
        }
        printText(surface, x - 16, y + 8, kBlue, enclosed("(", shortestNumber(record.time), ")"));
        printText(surface, 6, y - 4, kBlue, enclosed("[", record.mark, "]"));
    }
    state.recordsOnPage = onPage;
    state.morePages = N - start > 15;
    // With nothing drawn (start == N) pageStart stays as it was.
    if (onPage > 0) {
        state.pageStart = start + onPage;
    }
}

void drawWeibullPaper(DrawingSurface& surface, DrawInterpreter& draw,
                      const AnalysisSettings& settings, const WeibullAnalysis& analysis,
                      WeibullChartState& state) {
    const PlotArea& area = kPaperArea;
    const auto axis = LogTimeAxis::make(settings.xMin, settings.xMax, area);
    // Nothing is drawn if the log axis cannot be built or the analysis carries an error.
    if (!axis || analysis.error != AnalysisError::None) {
        return;
    }
    const YAxisRange yAxis = weibullYAxisRange(settings.yRange);
    const ProbabilityScale scale =
        ProbabilityScale::make(yAxis.fMax, yAxis.fMin, weibullOrdinate, area);
    const RankedData& ranked = analysis.ranked;

    // Frame and axes.
    std::string totals = countsText(ranked.totals.totalCount, ranked.totals.failureCount);
    // The confidence level is added to the totals only for median ranks when a band is requested.
    if (ranked.method == RankingMethod::MedianRank && settings.confidenceBandRequested()) {
        totals += "  (１－α=" + printForm(settings.confidence) + "%)";
    }
    drawFrame(surface, draw, area, kWeibullPaperTitle, totals);
    drawLogTimeAxis(surface, draw, *axis, true);
    for (double F : yAxis.gridLines) {
        drawHorizontalGridLine(surface, draw, area, scale.yOf(F));
    }
    for (std::string_view label : yAxis.labels) {
        // A label's leading number is a percent, so it is divided by 100 to give the probability
        // whose height places the label.
        drawYAxisLabel(surface, label, scale.yOf(readLeadingNumber(label) / 100.0));
    }
    printText(surface, area.right() - 10, area.bottom() + 20, kBlue, "t");
    printText(surface, area.right() - 18, area.bottom() + 35, kBlue,
              enclosed("[", settings.unit, "]"));
    MoveTo(surface, area.right() - 45, area.bottom() + 25);
    draw.DrawCommand(surface, "C", 0);
    draw.DrawMacro(surface, "R20 F3 BH3 G3");
    printText(surface, 5, 1, kBlue, "( H(t)で計算 )");
    printText(surface, 10, 11, kBlue, "F(t)[%]");
    MoveTo(surface, 24, area.top + 30);
    draw.DrawCommand(surface, "C", 0);
    draw.DrawMacro(surface, "U20 G3 BE3 H3");

    // Points at (t - gamma, F).
    WeibullParameters parameters = analysis.parameters;
    const float gamma = parameters.gamma;
    std::vector<ScreenPoint> points;
    std::vector<float> ordinates;
    points.reserve(ranked.points.size());
    ordinates.reserve(ranked.points.size());
    for (const PlotPoint& p : ranked.points) {
        // Each point is plotted at t - gamma on the log axis. Its ordinate is rounded to float and
        // kept in a parallel vector for fitScreenLine.
        const float y = float(weibullOrdinate(p.F));
        ordinates.push_back(y);
        points.push_back({axis->xOf(double(p.time - gamma)), scale.yOfOrdinate(y)});
    }
    drawPoints(surface, area, points);

    // The line: fitted again in screen units, or the eye-fitted one.
    ScreenLine line;
    // When the analysis did not fit a line, the eye-fitted line is redrawn from eyeFitA/eyeFitB
    // and m and eta are estimated again from it; r and gamma remain as the analysis gave them.
    if (!analysis.fitted) {
        line = clipScreenLine(state.eyeFitA, state.eyeFitB, area);
        const EyeFitEstimate estimate = eyeFitEstimate(line, *axis, scale);
        parameters.m = estimate.m;
        parameters.eta = estimate.eta;
        const Moments moments = weibullMoments(estimate.m, estimate.eta, gamma);
        parameters.mu = moments.mu;
        parameters.sigma = moments.sigma;
    } else if (const auto fitted = fitScreenLine(points, ordinates, scale,
                                                 settings.weighting == Weighting::Weighted)) {
        line = *fitted;
    }
    surface.setDrawStyle(DrawStyle::Solid);
    drawScreenLine(surface, line, kBlack);

    // The request is used up by this redraw: the segment is drawn in PaletteColor 4 only when it
    // can be placed, but the request is cleared in either case.
    if (state.reference.requested) {
        if (const auto segment =
                weibullReferenceSegment(state.reference.m, state.reference.eta, settings.xMin,
                                        settings.xMax, *axis, scale)) {
            surface.line(segment->x1, segment->y1, segment->x2, segment->y2, PaletteColor(4));
        }
        state.reference.requested = false;
    }

    if (analysis.band) {
        drawConfidenceBand(surface, *analysis.band, points, line, scale);
    }

    drawResultPanel(surface, settings.labelPosition, parameters);

    // Saving the parameters and the view last gives the eye-fit exactly the axes, points and line
    // just drawn.
    state.current = parameters;
    state.paper.valid = true;
    state.paper.axis = *axis;
    state.paper.scale = scale;
    state.paper.points = std::move(points);
    state.paper.line = line;
}

void drawResultPanel(DrawingSurface& surface, LabelPosition position, const WeibullParameters& p) {
    if (position == LabelPosition::Hidden) {
        return;
    }
    // BottomRight moves the panel 208 units right and 17 rows down. Example: the box runs from
    // (300, 304) to (570, 336), and the labels sit in rows 20 and 21 at columns 39, 48 and 60.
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
    at(4 + v, 22 + 26 * u, " ＾");
    at(4 + v, 22 + 26 * u, labelled("μ=", p.mu, "0.000E+#0"));
    at(4 + v, 34 + 26 * u, " ＾");
    at(4 + v, 34 + 26 * u, labelled("σ=", p.sigma, "0.000E+#0"));
    // The draw colour is left at 7 after the panel.
    SetDrawColor(surface, 7);
}

// No rewind is needed here, because drawDataChart already moved pageStart to the last record
// drawn.
bool nextDataPage(WeibullChartState& state) {
    return state.morePages;
}

bool previousDataPage(WeibullChartState& state) {
    // pageStart minus this page's records is the record before this page, and 15 less than that is
    // the start of the previous page. Example: after records 31 to 40, pageStart 40 and
    // recordsOnPage 10 give 15, so the redraw shows records 16 to 30. From records 16 to 30 the
    // result is 0, the first page.
    if (state.pageStart <= 16) {
        return false;
    }
    state.pageStart = std::max(0, state.pageStart - state.recordsOnPage - 15);
    return true;
}

void toggleDataScale(WeibullChartState& state) {
    state.dataScale = state.dataScale == DataChartScale::Logarithmic ? DataChartScale::Linear
                                                                     : DataChartScale::Logarithmic;
    // Resetting to 0 makes the redraw start at the first page and recompute the totals.
    state.pageStart = 0;
}

AnalysisError switchToPaper(WeibullChartState& state, int recordCount) {
    // With fewer than two records the chart kind is not changed.
    if (recordCount < 2) {
        ER_MES(AnalysisError::InsufficientData, state);
        return AnalysisError::InsufficientData;
    }
    state.kind = ChartKind::ProbabilityPaper;
    return AnalysisError::None;
}

void switchToDataChart(WeibullChartState& state) {
    state.kind = ChartKind::DataChart;
    state.dataScale = DataChartScale::Logarithmic;
    state.pageStart = 0;
}

std::array<std::string_view, 7> mainButtonCaptions(ChartKind kind) {
    if (kind == ChartKind::DataChart) {
        return {"データ表示", "グラフ表示", "次図表", "前図表", "尺変更", "", "終了"};
    }
    return {"データ表示", "図表表示",     "めのこ線設定", "めのこ線解除",
            "参考線",     "パーセント点", "終了"};
}

std::array<std::string_view, 5> eyeFitButtonCaptions() {
    return {"左移動(←)", "左回転(↑)", "右回転(↓)", "右移動(→)", "復帰(CR)"};
}

EyeFitEstimate eyeFitEstimate(const ScreenLine& line, const LogTimeAxis& axis,
                              const ProbabilityScale& scale) {
    EyeFitEstimate e;
    const double b = line.b;
    // The screen height is q times the ordinate plus a constant, and the screen x is
    // pixelsPerDecade times ln t / ln 10, so the screen slope b becomes the ordinate's slope in ln
    // t. Example: b = 1, 100 pixels per decade and q = 43.43 give m ≈ 1.
    e.m = float(b * axis.pixelsPerDecade() / (scale.q * std::numbers::ln10));
    // Height (above the bottom edge) of the ordinate 0, where F = 1 - 1/e.
    const double zeroHeight = scale.area.height - scale.yTop * scale.q;
    // Solving a + b x = zeroHeight gives the screen x where the line crosses ordinate 0, and
    // timeAt turns that x into a time.
    e.eta = float(axis.timeAt((zeroHeight - double(line.a)) / b));
    return e;
}

void applyEyeFitMove(float& a, float& b, EyeFitMove move, float k, double middle) {
    switch (move) {
        case EyeFitMove::Left:
            a = a + k;
            break;
        case EyeFitMove::Right:
            a = a - k;
            break;
        // Changing b by d and a by -d·middle leaves a + b·middle unchanged, so the line turns
        // about x = middle. Example: k = 1 and middle = 200 add 0.01 to b and subtract 2 from a;
        // the height at x = 200 stays the same.
        case EyeFitMove::RotateLeft:
            b = b + 0.01F * k;
            a = float(a - 0.01F * k * middle);
            break;
        case EyeFitMove::RotateRight:
            b = b - 0.01F * k;
            a = float(a + 0.01F * k * middle);
            break;
    }
}

void startEyeFit(DrawingSurface& surface, const AnalysisSettings& settings,
                 WeibullChartState& state) {
    // paper.valid is set only by a successful redraw of the paper, so the eye-fit cannot start on
    // a data chart or after an error.
    if (!state.paper.valid) {
        return;
    }
    // Menoko_INI: the line drawn last becomes the eye-fitted line.
    state.eyeFitA = state.paper.line.a;
    state.eyeFitB = state.paper.line.b;
    Menoko_SUB(surface, state);
    moveEyeFit(surface, settings, state, state.lastEyeFitMove);
}

void moveEyeFit(DrawingSurface& surface, const AnalysisSettings& settings, WeibullChartState& state,
                EyeFitMove move) {
    if (!state.paper.valid) {
        return;
    }
    // The move uses the coefficient k and the pivot found by the previous Menoko_SUB. Setting
    // eyeFitActive makes the next full redraw keep the eye-fitted line instead of fitting again.
    applyEyeFitMove(state.eyeFitA, state.eyeFitB, move, state.movementCoefficient,
                    state.eyeFitMiddle);
    state.lastEyeFitMove = move;
    state.eyeFitActive = true;
    const PlotArea& area = state.paper.scale.area;
    surface.setDrawStyle(DrawStyle::Solid);
    drawScreenLine(surface, clipScreenLine(state.eyeFitA, state.eyeFitB, area), kBlack);
    // Grid, band and old lines vanish inside the frame.
    surface.line(area.left + 1, area.top + 1, area.right() - 1, area.bottom() - 1,
                 surface.backColor(), LineMode::FilledBox);
    // Menoko_SUB updates state.current before the panel on the next line reads it.
    Menoko_SUB(surface, state);
    drawResultPanel(surface, settings.labelPosition, state.current);
}

void releaseEyeFit(WeibullChartState& state) {
    state.eyeFitActive = false;
}

// The number is read from the start of the text. A value of 0 or less gives kNotPositiveError; a
// positive value that does not fit in a float gives the InvalidData text.
std::optional<std::string_view> checkPositiveInput(std::string_view text) {
    const double value = readLeadingNumber(text);
    if (value <= 0.0) {
        return kNotPositiveError;
    }
    if (!toFloat32(value)) {
        return analysisErrorText(AnalysisError::InvalidData);
    }
    return std::nullopt;
}

std::optional<std::string_view> setMovementCoefficient(WeibullChartState& state,
                                                       std::string_view text) {
    if (const auto message = checkPositiveInput(text)) {
        return message;
    }
    // The text is read again; the check above has already made sure the value is positive and fits
    // in a float.
    state.movementCoefficient = float(readLeadingNumber(text));
    return std::nullopt;
}

std::optional<Segment> weibullReferenceSegment(float m, float eta, float xMin, float xMax,
                                               const LogTimeAxis& axis,
                                               const ProbabilityScale& scale) {
    // A NaN fails m > 0, so it is rejected as well as zero, negative and infinite values.
    if (!(m > 0.0F && eta > 0.0F) || !std::isfinite(m) || !std::isfinite(eta)) {
        return std::nullopt;
    }
    const Weibull distribution{m, eta};
    // The distribution's cdf and quantile are passed to referenceSegment along with the axis
    // mapping, which places the two ends within xMin..xMax.
    return referenceSegment([&](double t) { return cdf(distribution, t); },
                            [&](double p) { return quantile(distribution, p); }, xMin, xMax,
                            [&](double t) { return axis.xOf(t); }, scale);
}

ReferenceDialogFields referenceDialogFields(float m, float eta) {
    return {shortNumber(m), shortNumber(eta)};
}

ReferenceDialogResult acceptReferenceLine(std::string_view mText, std::string_view etaText,
                                          WeibullChartState& state) {
    ReferenceDialogResult result;
    // m is checked before eta. The first failure returns its message with the focus on that box
    // and leaves the state unchanged; the request is set only when both values pass.
    if (const auto message = checkPositiveInput(mText)) {
        result.message = *message;
        result.focus = ReferenceField::M;
        return result;
    }
    if (const auto message = checkPositiveInput(etaText)) {
        result.message = *message;
        result.focus = ReferenceField::Eta;
        return result;
    }
    state.reference.requested = true;
    state.reference.m = float(readLeadingNumber(mText));
    state.reference.eta = float(readLeadingNumber(etaText));
    result.ok = true;
    return result;
}

void cancelReferenceLine(WeibullChartState& state) {
    state.reference.requested = false;
}

}  // namespace zavi
