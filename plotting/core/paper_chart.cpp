/*
 * Draws the chart windows: the reliability data chart, which pages through the records with their
 * marks along a time axis, and the probability papers, which show points, a fitted or eye-fitted
 * line, an optional reference line, a confidence band and a parameter panel. drawChart checks the
 * time range, then either calls drawDataChart or runs the paper's analysis and passes the result
 * to drawPaper. ChartState is shared by every function here: the chart kind and scale, the paging
 * position, the last drawn paper (axes, points, line), the eye-fit line's coefficients and the
 * reference-line request. The eye-fit functions act only after drawPaper has marked a paper valid,
 * and drawChart clears that mark at the start of each redraw. The dialog helpers check typed text
 * before any value reaches the state.
 */
#include "plotting/core/paper_chart.h"

#include <algorithm>
#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "workbench/core/data_preparation.h"

namespace zavi {

namespace {

// open + inner + close, built by appending (the form "(" + text + ")" trips a false
// -Wrestrict warning of GCC 12 in optimised builds).
std::string enclosed(std::string_view open, std::string_view inner, std::string_view close) {
    std::string text(open);
    text += inner;
    text += close;
    return text;
}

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

// Menoko_SUB: the points again, the middle of the line, the line in PaletteColor 2, and the
// parameters from the line.
void Menoko_SUB(DrawingSurface& surface, const PaperDescription& paper, ChartState& state) {
    // Menoko_SUB draws the stored points again, so they stay visible after moveEyeFit blanks the
    // inside of the frame.
    PaperView& view = state.paper;
    const PlotArea& area = view.axes.area();
    drawPoints(surface, area, view.points, paper.style.marker);
    const ScreenLine line = clipScreenLine(state.eyeFitA, state.eyeFitB, area);
    // Rotations in applyEyeFitMove use this middle to keep a + b * middle unchanged.
    state.eyeFitMiddle = (line.x1 + line.x2) / 2.0;
    drawScreenLine(surface, line, PaletteColor(2));
    view.line = line;
    // The line's parameters replace state.current, so the panel drawn next shows the eye-fitted
    // values.
    state.current = paper.parametersOfLine(line, view.axes, state.current);
}

// The time axis of the paper, with its grid.
void drawTimeAxis(DrawingSurface& surface, DrawInterpreter& draw, const PaperAxes& axes) {
    if (axes.logarithmic) {
        drawLogTimeAxis(surface, draw, *axes.logarithmic, true);
    } else {
        drawLinearTimeAxis(surface, draw, axes.linear, true);
    }
}

}  // namespace

// Clears the pending reference line and the eye-fit flag, so the next drawChart passes neither to
// the analysis.
void ER_MES(AnalysisError, ChartState& state) {
    state.reference.requested = false;
    state.eyeFitActive = false;
}

// The scale is set only for the data chart, so opening a paper leaves the previous data-chart
// scale in place; paging always starts over at the first page.
void openChartWindow(ChartState& state, ChartKind kind, DataChartScale dataScale) {
    state.kind = kind;
    if (kind == ChartKind::DataChart) {
        state.dataScale = dataScale;
    }
    state.movementCoefficient = 1.0F;
    state.pageStart = 0;
    state.recordsOnPage = 0;
    state.morePages = false;
}

// std::equal with four iterators also compares lengths, so any change in the record count, a
// record or the settings releases the eye-fit. Only identical data and settings keep an eye-fitted
// line across a reopen.
void keepEyeFitOnlyForSameData(ChartState& state, std::span<const ReliabilityRecord> records,
                               const AnalysisSettings& settings) {
    const bool same = state.openedSettings == settings &&
                      std::equal(records.begin(), records.end(), state.openedRecords.begin(),
                                 state.openedRecords.end());
    if (!same) {
        releaseEyeFit(state);
        state.openedRecords.assign(records.begin(), records.end());
        state.openedSettings = settings;
    }
}

AnalysisError drawChart(DrawingSurface& surface, DrawInterpreter& draw,
                        const PaperDescription& paper, const AnalysisSettings& settings,
                        ReliabilityDataSet& data, ChartState& state) {
    // The eye-fit starts from the paper on the screen: none until this redraw draws one.
    state.paper.valid = false;
    // Stays empty after any early return; it is set only at the end of a successful paper draw.
    state.drawnAnalysis.reset();
    state.drawnData.reset();
    // The time range of the axis drawn: the paper's own, or the data chart's (whose linear
    // axis runs from 0 to xMax).
    const bool rangeValid = state.kind == ChartKind::ProbabilityPaper
                                ? validTimeRange(settings.xMin, settings.xMax, paper.timeAxis)
                            : state.dataScale == DataChartScale::Logarithmic
                                ? validTimeRange(settings.xMin, settings.xMax)
                                : validTimeRange(0.0F, settings.xMax, TimeAxisKind::Linear);
    // For a data chart on a linear scale the range checked is 0..xMax, so xMin plays no part.
    if (!rangeValid) {
        ER_MES(AnalysisError::InvalidData, state);
        return AnalysisError::InvalidData;
    }
    if (state.kind == ChartKind::DataChart) {
        if (paper.pairData) {
            // Pairs are listed as failures (their marks hold F).
            ReliabilityDataSet failures = data;
            // Only the copy's marks change, so the caller's data keeps its own marks for the
            // paper.
            for (ReliabilityRecord& record : failures.records()) {
                record.mark = ReliabilityDataSet::failureMark;
            }
            drawDataChart(surface, draw, settings, failures, state);
            return AnalysisError::None;
        }
        drawDataChart(surface, draw, settings, data, state);
        return AnalysisError::None;
    }
    // The analysis learns whether the line is eye-fitted, whether a reference line is pending, and
    // the parameters in effect.
    AnalysisContext context;
    context.eyeFitActive = state.eyeFitActive;
    context.referenceLineRequested = state.reference.requested;
    context.current = state.current;
    const PaperAnalysis analysis = paper.analyze(data, settings, context);
    // state.paper.valid stays false here, so eye-fit commands do nothing until a paper is drawn
    // successfully.
    if (analysis.error != AnalysisError::None) {
        ER_MES(analysis.error, state);
        return analysis.error;
    }
    drawPaper(surface, draw, paper, settings, analysis, state);
    state.drawnAnalysis = analysis;
    // The parameters in effect as drawn: an eye-fitted line's come from the line on the paper.
    state.drawnAnalysis->parameters = state.current;
    state.drawnData = data;
    return AnalysisError::None;
}

void drawDataChart(DrawingSurface& surface, DrawInterpreter& draw, const AnalysisSettings& settings,
                   ReliabilityDataSet& data, ChartState& state) {
    const PlotArea& area = kPaperArea;
    // A pageStart of 0 or less means the first page; totals are computed only then and feed the
    // frame's counts on every later page.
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

    // At most 15 records per page. start is clamped to 0..N, so onPage is never negative: with N =
    // 40 and pageStart 30 it is 10.
    const int N = data.size();
    const int start = std::clamp(state.pageStart, 0, N);
    const int onPage = std::min(15, N - start);
    std::int64_t cumulative = 0;
    // Records are numbered from 1. The counts of all earlier pages are summed so that the number
    // at the left of each row is a running total.
    for (int i = 1; i <= start; ++i) {
        cumulative += data.record(i).count;
    }
    for (int j = 1; j <= onPage; ++j) {
        const ReliabilityRecord& record = data.record(start + j);
        cumulative += record.count;
        // Rows lie 20 units apart below the top edge. Row 15 falls at 30 + 300 = 330, above the
        // bottom edge at 350.
        const double y = area.top + 20.0 * j;
        const std::string count = shortestNumber(double(cumulative));
        // Right-aligned to end at x = 68, 8 units per half-width character: "125" starts at 44.
        printText(surface, 68.0 - 8.0 * double(count.size()), y - 4, kBlue, count);
        const double x = dataChartX(record.time, logAxis, linearAxis, area);
        // An uncensored record gets a line up to x and an X mark there; a censored one gets a line
        // stopping 2 units short of x and a red circle of radius 2.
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
    // Afterwards pageStart points past the page just drawn. With N = 40: start 0 draws 15 records,
    // sets pageStart to 15 and reports more pages; start 30 draws 10, sets pageStart to 40 and
    // reports none. An empty page leaves pageStart unchanged.
    state.recordsOnPage = onPage;
    state.morePages = N - start > 15;
    if (onPage > 0) {
        state.pageStart = start + onPage;
    }
}

void drawPaper(DrawingSurface& surface, DrawInterpreter& draw, const PaperDescription& paper,
               const AnalysisSettings& settings, const PaperAnalysis& analysis, ChartState& state) {
    const PlotArea& area = paper.area;
    const YAxisRange yAxis = paper.yAxisRange(settings.yRange);
    const ProbabilityScale scale =
        ProbabilityScale::make(yAxis.fMax, yAxis.fMin, paper.ordinate, area);
    const auto axes = PaperAxes::make(paper.timeAxis, settings.xMin, settings.xMax, scale);
    // Without axes or with a failed analysis nothing is drawn and the paper is not marked valid.
    if (!axes || analysis.error != AnalysisError::None) {
        return;
    }
    const RankedData& ranked = analysis.ranked;

    // Frame and axes.
    std::string totals = countsText(ranked.totals.totalCount, ranked.totals.failureCount);
    // The confidence level is shown only for median ranks with a confidence band requested.
    if (ranked.method == RankingMethod::MedianRank && settings.confidenceBandRequested()) {
        totals += "  (１－α=" + printForm(settings.confidence) + "%)";
    }
    if (paper.style.doubleFrame) {
        drawFrame(surface, draw, area, paper.chartTitle, totals);
    } else {
        drawTitleLine(surface, paper.chartTitle, totals);
        drawWideFrame(surface, draw, area);
    }
    drawPaperAxes(surface, draw, *axes, yAxis, settings.unit);
    if (paper.style.hazardNote) {
        printText(surface, 5, 1, kBlue, "( H(t)で計算 )");
    }
    printText(surface, 10, paper.style.probabilityCaptionY, kBlue, paper.probabilityCaption);
    MoveTo(surface, 24, area.top + 30);
    draw.DrawCommand(surface, "C", 0);
    draw.DrawMacro(surface, "U20 G3 BE3 H3");

    // The points at their plotted times (t - gamma on the Weibull paper).
    PaperParameters parameters = analysis.parameters;
    std::vector<ScreenPoint> points;
    std::vector<float> ordinates;
    points.reserve(ranked.points.size());
    ordinates.reserve(ranked.points.size());
    for (const PlotPoint& p : ranked.points) {
        // The float-rounded ordinate is used both for the point's height and for the fit, so the
        // fitted line matches the points as drawn.
        const float y = float(paper.ordinate(p.F));
        ordinates.push_back(y);
        points.push_back({axes->xOf(paper.plottedTime(p.time, parameters)), scale.yOfOrdinate(y)});
    }
    drawPoints(surface, area, points, paper.style.marker);

    // The line: fitted again in screen units, or the eye-fitted one.
    ScreenLine line;
    // When the analysis did not fit a line, the eye-fitted one is clipped and the parameters are
    // read back from it.
    if (!analysis.fitted) {
        line = clipScreenLine(state.eyeFitA, state.eyeFitB, area);
        parameters = paper.parametersOfLine(line, *axes, parameters);
    } else if (const auto fitted = fitScreenLine(points, ordinates, scale,
                                                 settings.weighting == Weighting::Weighted)) {
        line = *fitted;
    }
    surface.setDrawStyle(DrawStyle::Solid);
    drawScreenLine(surface, line, kBlack);

    // A reference line is drawn once per accepted dialog; the request is cleared afterwards, so
    // later redraws omit it unless it is accepted again.
    if (state.reference.requested) {
        if (const auto segment = referenceLineSegment(paper.reference, state.reference.values,
                                                      settings.xMin, settings.xMax, *axes)) {
            surface.line(segment->x1, segment->y1, segment->x2, segment->y2, paper.reference.color);
        }
        state.reference.requested = false;
    }

    if (analysis.band) {
        drawConfidenceBand(surface, *analysis.band, points, line, scale);
    }

    paper.drawPanel(surface, settings.labelPosition, parameters);

    // Everything Menoko_SUB and moveEyeFit read later is stored here: the axes, the screen points
    // and the line.
    state.current = parameters;
    state.paper.valid = true;
    state.paper.axes = *axes;
    state.paper.points = std::move(points);
    state.paper.line = line;
}

void drawPaperAxes(DrawingSurface& surface, DrawInterpreter& draw, const PaperAxes& axes,
                   const YAxisRange& yAxis, std::string_view unit) {
    const PlotArea& area = axes.area();
    drawTimeAxis(surface, draw, axes);
    // Each grid probability is turned into a height through the paper's ordinate and scale.
    for (double F : yAxis.gridLines) {
        drawHorizontalGridLine(surface, draw, area, axes.scale.yOf(F));
    }
    for (std::string_view label : yAxis.labels) {
        // probabilityOf turns a label back into F (from R = 1 - F on a reliability-reading paper)
        // before it is placed on the scale.
        drawYAxisLabel(surface, label, axes.scale.yOf(yAxis.probabilityOf(label)));
    }
    printText(surface, area.right() - 10, area.bottom() + 20, kBlue, "t");
    printText(surface, area.right() - 18, area.bottom() + 35, kBlue, enclosed("[", unit, "]"));
    MoveTo(surface, area.right() - 45, area.bottom() + 25);
    draw.DrawCommand(surface, "C", 0);
    draw.DrawMacro(surface, "R20 F3 BH3 G3");
}

// drawDataChart has already moved pageStart past the current page, so the next page only needs a
// redraw; this just reports whether one exists.
bool nextDataPage(ChartState& state) {
    return state.morePages;
}

// pageStart sits past the current page, so stepping back subtracts that page's records plus one
// full page of 15. With pages at 0, 15 and 30 and 10 records on the last, 40 - 10 - 15 = 15.
bool previousDataPage(ChartState& state) {
    if (state.pageStart <= 16) {
        return false;
    }
    state.pageStart = std::max(0, state.pageStart - state.recordsOnPage - 15);
    return true;
}

// Each switch of scale starts again at the first page.
void toggleDataScale(ChartState& state) {
    state.dataScale = state.dataScale == DataChartScale::Logarithmic ? DataChartScale::Linear
                                                                     : DataChartScale::Logarithmic;
    state.pageStart = 0;
}

AnalysisError switchToPaper(ChartState& state, int recordCount) {
    // With fewer than two records the chart kind stays unchanged.
    if (recordCount < 2) {
        ER_MES(AnalysisError::InsufficientData, state);
        return AnalysisError::InsufficientData;
    }
    state.kind = ChartKind::ProbabilityPaper;
    return AnalysisError::None;
}

// The data chart always reopens on a logarithmic scale at its first page.
void switchToDataChart(ChartState& state) {
    state.kind = ChartKind::DataChart;
    state.dataScale = DataChartScale::Logarithmic;
    state.pageStart = 0;
}

std::array<std::string_view, 7> mainButtonCaptions(ChartKind kind) {
    if (kind == ChartKind::DataChart) {
        // The sixth data-chart button has no caption.
        return {"データ表示", "グラフ表示", "次図表", "前図表", "尺変更", "", "終了"};
    }
    return {"データ表示", "図表表示",     "めのこ線設定", "めのこ線解除",
            "参考線",     "パーセント点", "終了"};
}

std::array<std::string_view, 5> eyeFitButtonCaptions() {
    return {"左移動(←)", "左回転(↑)", "右回転(↓)", "右移動(→)", "復帰(CR)"};
}

// Left and Right move the line by k in a. A rotation changes b by 0.01 k and corrects a by 0.01 k
// * middle, so a + b * middle stays the same. With k = 1 and middle = 300, RotateLeft adds 0.01 to
// b and subtracts 3 from a.
void applyEyeFitMove(float& a, float& b, EyeFitMove move, float k, double middle) {
    switch (move) {
        case EyeFitMove::Left:
            a = a + k;
            break;
        case EyeFitMove::Right:
            a = a - k;
            break;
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

// Needs a drawn paper. The line drawn last becomes the starting line, and then the last move is
// applied once more.
void startEyeFit(DrawingSurface& surface, const PaperDescription& paper,
                 const AnalysisSettings& settings, ChartState& state) {
    if (!state.paper.valid) {
        return;
    }
    // Menoko_INI: the line drawn last becomes the eye-fitted line.
    state.eyeFitA = state.paper.line.a;
    state.eyeFitB = state.paper.line.b;
    Menoko_SUB(surface, paper, state);
    moveEyeFit(surface, paper, settings, state, state.lastEyeFitMove);
}

void moveEyeFit(DrawingSurface& surface, const PaperDescription& paper,
                const AnalysisSettings& settings, ChartState& state, EyeFitMove move) {
    if (!state.paper.valid) {
        return;
    }
    applyEyeFitMove(state.eyeFitA, state.eyeFitB, move, state.movementCoefficient,
                    state.eyeFitMiddle);
    state.lastEyeFitMove = move;
    state.eyeFitActive = true;
    const PlotArea& area = state.paper.axes.area();
    surface.setDrawStyle(DrawStyle::Solid);
    drawScreenLine(surface, clipScreenLine(state.eyeFitA, state.eyeFitB, area), kBlack);
    // Grid, band and old lines vanish inside the frame.
    surface.line(area.left + 1, area.top + 1, area.right() - 1, area.bottom() - 1,
                 surface.backColor(), LineMode::FilledBox);
    // The fill has wiped the points and the previous line, so Menoko_SUB draws them again,
    // followed by the panel with the new parameters.
    Menoko_SUB(surface, paper, state);
    paper.drawPanel(surface, settings.labelPosition, state.current);
}

void releaseEyeFit(ChartState& state) {
    state.eyeFitActive = false;
}

InputError checkPositiveInput(std::string_view text) {
    const double value = readLeadingNumber(text);
    // Zero and negative values are rejected before the precision check.
    if (value <= 0.0) {
        return InputError::NotPositive;
    }
    return checkSinglePrecisionInput(text);
}

InputError checkSinglePrecisionInput(std::string_view text) {
    // Fails when the leading number does not fit in single precision.
    return toFloat32(readLeadingNumber(text)) ? InputError::None
                                              : InputError::BeyondSinglePrecision;
}

InputError setMovementCoefficient(ChartState& state, std::string_view text) {
    const InputError error = checkPositiveInput(text);
    // The coefficient changes only when the input passes.
    if (error == InputError::None) {
        state.movementCoefficient = float(readLeadingNumber(text));
    }
    return error;
}

std::optional<Segment> referenceLineSegment(const ReferenceLineForm& form,
                                            const std::array<float, 2>& values, float xMin,
                                            float xMax, const PaperAxes& axes) {
    // Values that give no distribution make F not a number: no end can be placed.
    return referenceSegment([&](double t) { return form.cdf(t, values); },
                            [&](double p) { return form.timeAt(p, values); }, xMin, xMax,
                            [&](double t) { return axes.xOf(t); }, axes.scale);
}

std::array<std::string, 2> referenceDialogFields(const std::array<float, 2>& values) {
    return {shortNumber(values[0]), shortNumber(values[1])};
}

std::array<float, 2> referenceDialogValues(const ReferenceLineForm& form, const ChartState& state) {
    // Forms that provide valuesOf prefill the dialog from the current parameters; the others show
    // the values typed last.
    return form.valuesOf ? form.valuesOf(state.current) : state.reference.values;
}

InputError checkReferenceInput(const ReferenceLineForm& form, int field, std::string_view text) {
    // Field 0 uses checks[0]; every other field uses checks[1]. NonZero and Any then fall through
    // to the single-precision check, which the Positive check also runs.
    switch (form.checks[std::size_t(field == 0 ? 0 : 1)]) {
        case ValueCheck::Positive:
            return checkPositiveInput(text);
        case ValueCheck::NonZero:
            if (readLeadingNumber(text) == 0.0) {
                return InputError::Zero;
            }
            break;
        case ValueCheck::Any:
            break;
    }
    return checkSinglePrecisionInput(text);
}

ReferenceDialogResult acceptReferenceLine(const ReferenceLineForm& form,
                                          const std::array<std::string_view, 2>& texts,
                                          ChartState& state) {
    ReferenceDialogResult result;
    // The first failing field is reported, and nothing is stored or requested.
    for (int field = 0; field < 2; ++field) {
        const std::string_view text = texts[std::size_t(field)];
        result.error = checkReferenceInput(form, field, text);
        if (!result.ok()) {
            result.field = field;
            return result;
        }
    }
    // Both values are stored only once both fields have passed.
    state.reference.requested = true;
    for (std::size_t field = 0; field < 2; ++field) {
        state.reference.values[field] = float(readLeadingNumber(texts[field]));
    }
    return result;
}

void cancelReferenceLine(ChartState& state) {
    state.reference.requested = false;
}

InputError checkPercentInput(std::string_view text) {
    const double p = readLeadingNumber(text);
    // An open interval: 0 and 100 are both rejected.
    return p > 0.0 && p < 100.0 ? InputError::None : InputError::PercentRange;
}

PercentPointResult percentPointResult(std::string_view text, std::string_view unit,
                                      const PaperDescription& paper,
                                      const PaperParameters& parameters) {
    PercentPointResult result;
    result.error = checkPercentInput(text);
    if (!result.ok()) {
        return result;
    }
    // The typed percentage is used as typed (in double); only the result is single precision.
    // Rounded to single precision first, 99.9999 % would become 99.99990463 %.
    result.time = paper.percentPoint(readLeadingNumber(text), parameters);
    // With unit "h" the text starts "t[h]=", followed by the short form of the time.
    result.text = "t[" + std::string(unit) + "]=" + shortNumber(result.time);
    return result;
}

}  // namespace zavi
