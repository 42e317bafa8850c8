/*
 * Fits and draws several data sets, called levels, on one Weibull paper. analyzeTwoSample first
 * checks that every level has enough records, then has fitLevel build each level's own data set,
 * rank it with prepareAndRank and fit it with fitLine at location 0; each fit also yields moments,
 * the B50 life and one ordinate per point. The resulting TwoSampleAnalysis feeds twoSampleMessage
 * when it failed, and twoSampleWorkingTable and drawTwoSampleChart when it succeeded; the chart
 * draws nothing unless ok(). Each level's colour, marker and legend rows follow its 1-based
 * position.
 */
#include "plotting/core/two_sample_plot.h"

#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/paper_drawing.h"
#include "plotting/core/paper_working_table.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"

namespace zavi {

namespace {

constexpr Rgb kTitleColor{192, 64, 0};
constexpr std::string_view kTwoSampleTitle = "[ ワイブル確率プロット ]";

// A labelled number of the legend; "*****" after the label when it is not finite.
std::string labelled(std::string_view label, double value, std::string_view picture) {
    std::string text(label);
    // NaN or infinity, such as a moment of a failed distribution, is never passed to
    // formatPicture; the legend shows the five stars in its place.
    text += std::isfinite(value) ? formatPicture(value, picture) : std::string("*****");
    return text;
}

// Reports failure as nullopt with the reason in `error`; on success the LevelFit owns the level's
// prepared data set. The time check runs before any data set is built, so such a level fails
// without being prepared.
std::optional<LevelFit> fitLevel(const std::vector<ReliabilityRecord>& records,
                                 const AnalysisSettings& settings, int capacity,
                                 CountWidth countWidth, AnalysisError& error) {
    if (anyTimeNotPositive(records)) {
        error = AnalysisError::InvalidData;
        return std::nullopt;
    }
    // Each level gets a fresh data set of the given capacity, so preparing one level never touches
    // another's records.
    ReliabilityDataSet data(capacity);
    data.countWidth = countWidth;
    applyToDataSet(settings, data);
    data.assign(records);
    LevelFit out;
    // prepareAndRank prepares `data` in place, so afterwards it holds the records as ranked; that
    // is what `prepared` keeps for the working table.
    out.ranked = prepareAndRank(data, settings.exactRankLimit);
    if (out.ranked.error != AnalysisError::None) {
        error = out.ranked.error;
        return std::nullopt;
    }
    // The location is fixed at 0, so the times are taken unshifted; the fit's working goes
    // straight into out.working.
    const WeibullFit fit = fitLine(out.ranked.points, 0.0F, settings.weighting, &out.working);
    // A fit that is not ok, or whose m or eta is not finite, or whose m is zero, counts as
    // InvalidData for the level.
    if (!fit.ok || !std::isfinite(fit.m) || !std::isfinite(fit.eta) || !(fit.m != 0.0F)) {
        error = AnalysisError::InvalidData;
        return std::nullopt;
    }
    out.m = fit.m;
    out.eta = fit.eta;
    out.r = fit.r;
    const Moments moments = weibullMoments(fit.m, fit.eta, 0.0F);
    out.mu = moments.mu;
    out.sigma = moments.sigma;
    // The B life at kLegendBLifePercent; twoSampleWorkingTable adds it as B50, and the legend
    // shows it unless given another.
    out.bLife = weibullPercentPoint(kLegendBLifePercent, fit.m, fit.eta);
    out.ordinates.reserve(out.ranked.points.size());
    // One ordinate per point, in the same order as ranked.points; drawLevelPoints indexes both
    // vectors by the same k, so their lengths must match.
    for (const PlotPoint& p : out.ranked.points) {
        out.ordinates.push_back(float(weibullOrdinate(p.F)));
    }
    // Moved last, because every earlier return leaves `data` behind.
    out.prepared = std::move(data);
    return out;
}

}  // namespace

bool anyTimeNotPositive(std::span<const ReliabilityRecord> records) {
    for (const ReliabilityRecord& record : records) {
        // The negated comparison also counts a NaN time as not positive; an empty span gives
        // false.
        if (!(record.time > 0.0F)) {
            return true;
        }
    }
    return false;
}

Rgb levelColor(int level) {
    switch (level) {
        case 1:
            return {255, 0, 0};
        case 2:
            return {128, 0, 128};
        // Every level other than 1 or 2, including 0 or a negative number, gets green.
        default:
            return {0, 128, 0};
    }
}

void drawLevelMarker(DrawingSurface& surface, int level, double x, double y) {
    const Rgb color = levelColor(level);
    // Fill colour and style are set before the shape so that the circle and box come out filled;
    // drawLevelPoints resets the fill to transparent after all the markers.
    surface.setFillColor(color);
    surface.setFillStyle(FillStyle::Solid);
    switch (level) {
        case 1:
            surface.circle(x, y, 2, color);
            break;
        case 2:
            surface.line(x - 2, y - 2, x + 2, y + 2, color, LineMode::FilledBox);
            break;
        default:
            // Point up: strokes of half-widths 0 to 3 from the top row down.
            for (int k = 0; k <= 3; ++k) {
                // At y the rows are y-2 (a single dot at x), y-1 (x-1..x+1), y (x-2..x+2) and y+1
                // (x-3..x+3).
                surface.line(x - k, y - 2 + k, x + k, y - 2 + k, color);
            }
            break;
    }
}

WorkingTable twoSampleWorkingTable(const PaperDescription& paper, const AnalysisSettings& settings,
                                   const TwoSampleAnalysis& analysis) {
    WorkingTable table;
    for (std::size_t g = 0; g < analysis.levels.size(); ++g) {
        const LevelFit& level = analysis.levels[g];
        // Each level is dressed as a fitted Weibull analysis at location 0, so the Weibull paper's
        // own table code lays out its records, sums and results.
        PaperAnalysis fitted;
        fitted.ranked = level.ranked;
        fitted.fitted = true;
        fitted.parameters.values = {level.m, level.eta, 0.0F};
        fitted.parameters.r = level.r;
        fitted.working = level.working;
        WorkingTable own = paperWorkingTable(weibullPaper(), settings, level.prepared, fitted);
        const std::string mark = "水準" + std::to_string(g + 1);
        for (WorkingSection& section : own.sections) {
            // The test uses the key before it is renamed; for level 2, "results" gets B50 and then
            // becomes "level2.results".
            if (section.key == "results") {
                addNamedValue(section, "B50", WorkingCell::of(level.bLife));
            }
            section.key = "level" + std::to_string(g + 1) + "." + section.key;
            section.caption = mark + ": " + section.caption;
            table.sections.push_back(std::move(section));
        }
    }
    // The two-sample plot's own title rather than the Weibull paper's.
    table.title = workingTableTitle(paper);
    return table;
}

TwoSampleAnalysis analyzeTwoSample(std::span<const std::vector<ReliabilityRecord>> levels,
                                   const AnalysisSettings& settings, int capacity,
                                   CountWidth countWidth) {
    TwoSampleAnalysis out;
    // All record counts are checked before any fitting. With levels of 5 and 1 records, the result
    // is TooFewRecords for level 2, and level 1 is never fitted.
    for (std::size_t g = 0; g < levels.size(); ++g) {
        if (levels[g].size() < 2) {
            out.status = TwoSampleStatus::TooFewRecords;
            out.level = int(g) + 1;
            return out;
        }
    }
    for (std::size_t g = 0; g < levels.size(); ++g) {
        AnalysisError error = AnalysisError::None;
        auto fit = fitLevel(levels[g], settings, capacity, countWidth, error);
        if (!fit) {
            out.status = TwoSampleStatus::Analysis;
            out.level = int(g) + 1;
            out.error = error;
            // Levels fitted before the failure are dropped, so `levels` holds fits only when the
            // status is Ok.
            out.levels.clear();
            return out;
        }
        out.levels.push_back(std::move(*fit));
    }
    return out;
}

std::string tooFewLevelDataText(int level) {
    return "データの数が不足しています。水準" + std::to_string(level);
}

std::string twoSampleMessage(const TwoSampleAnalysis& analysis) {
    switch (analysis.status) {
        case TwoSampleStatus::Ok:
            return {};
        case TwoSampleStatus::TooFewRecords:
            return tooFewLevelDataText(analysis.level);
        case TwoSampleStatus::Analysis:
            // The text of the failed level's error; AnalysisError::None would give an empty
            // string.
            return std::string(analysisErrorText(analysis.error));
    }
    // Reached only for a status outside the enumerators.
    return {};
}

void setTwoSampleChartScale(DrawingSurface& surface) {
    surface.setScale(0, -16, 639, 463);
    setChartFont(surface);
}

void drawLevelLegend(DrawingSurface& surface, int level, const LevelFit& fit,
                     const LevelLegend& legend) {
    const Rgb color = levelColor(level);
    // With the default firstRow 23, level 1 uses rows 25 and 26 and level 2 rows 27 and 28, so two
    // levels' rows never overlap.
    const double row = 2.0 * level + legend.firstRow;
    const double c = legend.column;
    PrintAt(surface, row, c, color, "水準" + std::to_string(level) + ":");
    PrintAt(surface, row, c + 6, color, labelled("m=", fit.m, "#0.000"));
    PrintAt(surface, row, c + 15, color, labelled("η=", fit.eta, "0.000E+#0"));
    // The label is "B" followed by bPercent as shortestNumber writes it; a given legend.bLife
    // replaces the fit's own B50.
    PrintAt(surface, row, c + 28, color,
            labelled("B" + shortestNumber(legend.bPercent) + "ﾗｲﾌ=",
                     legend.bLife.value_or(fit.bLife), "0.000E+#0"));
    PrintAt(surface, row + 1, c + 6, color, labelled("r=", fit.r, "0.0000"));
    // The hat over the symbol of each estimate.
    PrintAt(surface, row + 1, c + 15 + legend.hatShift, color, "＾");
    PrintAt(surface, row + 1, c + 15, color, labelled("μ=", fit.mu, "0.000E+#0"));
    PrintAt(surface, row + 1, c + 28 + legend.hatShift, color, "＾");
    PrintAt(surface, row + 1, c + 28, color, labelled("σ=", fit.sigma, "0.000E+#0"));
}

void drawLevelPoints(DrawingSurface& surface, int level, const LevelFit& fit, const PaperAxes& axes,
                     const ProbabilityScale& scale, const PlotArea& area, bool weighted,
                     void (*marker)(DrawingSurface&, int, double, double)) {
    std::vector<ScreenPoint> points;
    points.reserve(fit.ranked.points.size());
    // Every point enters the screen line fit, but only those inside the area get a marker.
    for (std::size_t k = 0; k < fit.ranked.points.size(); ++k) {
        const ScreenPoint p{axes.xOf(fit.ranked.points[k].time),
                            scale.yOfOrdinate(fit.ordinates[k])};
        points.push_back(p);
        if (area.contains(p.x, p.y)) {
            marker(surface, level, p.x, p.y);
        }
    }
    // Drawn after the markers, so the lines and shapes that follow are not filled.
    surface.setFillStyle(FillStyle::Transparent);
    // The line of the level in screen units: the same line as the fit, through the points as
    // drawn.
    if (const auto line = fitScreenLine(points, fit.ordinates, scale, weighted)) {
        surface.setDrawStyle(DrawStyle::Solid);
        drawScreenLine(surface, *line, levelColor(level));
    }
}

void drawTwoSampleChart(DrawingSurface& surface, DrawInterpreter& draw,
                        const PaperDescription& paper, const AnalysisSettings& settings,
                        const TwoSampleAnalysis& analysis) {
    const PlotArea& area = paper.area;
    const YAxisRange yAxis = paper.yAxisRange(settings.yRange);
    const ProbabilityScale scale =
        ProbabilityScale::make(yAxis.fMax, yAxis.fMin, paper.ordinate, area);
    const auto axes = PaperAxes::make(paper.timeAxis, settings.xMin, settings.xMax, scale);
    // If the axes cannot be made from the settings' X range, or the analysis failed, the surface
    // is left as it was.
    if (!axes || !analysis.ok()) {
        return;
    }
    PrintAt(surface, 1, 20, kTitleColor, paper.chartTitle);
    drawDoubleFrame(surface, draw, area);
    drawPaperAxes(surface, draw, *axes, yAxis, settings.unit);
    printText(surface, 5, -12, N88Color(1), "(H(t)で計算)");
    printText(surface, 10, 5, kBlue, paper.probabilityCaption);
    MoveTo(surface, 24, area.top + 30);
    draw.DrawCommand(surface, "C", 0);
    draw.DrawMacro(surface, "U20 G3 BE3 H3");

    const bool weighted = settings.weighting == Weighting::Weighted;
    // Levels are drawn in their order in analysis.levels, so the k-th gets level number k, its
    // colour, marker and legend rows.
    for (std::size_t g = 0; g < analysis.levels.size(); ++g) {
        const int level = int(g) + 1;
        drawLevelPoints(surface, level, analysis.levels[g], *axes, scale, area, weighted);
        drawLevelLegend(surface, level, analysis.levels[g]);
    }
}

SettingsScreen levelPaperScreen() {
    // All other screen fields keep their defaults.
    SettingsScreen s;
    s.gammaFrame = false;
    s.labelPositionList = false;
    s.confidenceLevel = false;
    return s;
}

AnalysisSettings levelPaperDefaults(std::string title, float xMax) {
    AnalysisSettings s;
    s.title = std::move(title);
    s.xMin = 10.0F;
    s.xMax = xMax;
    s.gammaMode = GammaMode::Manual;
    s.gamma = 0.0F;
    // 0 lies outside the open range (0, 100) that confidenceRanks accepts, so no band would be
    // computed from these defaults.
    s.confidence = 0.0F;
    return s;
}

const PaperDescription& twoSamplePaper() {
    // Function-local statics are built once, on the first call, in order of declaration, so screen
    // and defaults exist before paper's initialiser reads them. The designated initialisers must
    // follow PaperDescription's member order, and the returned reference stays valid until the
    // program ends.
    static const SettingsScreen screen = levelPaperScreen();
    static const AnalysisSettings defaults = levelPaperDefaults("ＺＡＶＩ．0805", 5000.0F);
    static const PaperDescription paper{
        .caption = "ZAVI0805",
        .settingsHeading = "【ワイブル確率プロット　パラメータ一覧】",
        .editorBanner = "◇◇◇ ワイブルプロット ◇◇◇",
        .functionKey9 = "*【F. 9】 --- ワイブルプロット(２水準)",
        .defaults = defaults,
        .countWidth = CountWidth::Bits16,
        .dsizeLimit = kChapterMenuMaximumDsize,
        .screen = screen,
        .chartTitle = kTwoSampleTitle,
        .area = kPaperArea,
        .timeAxis = TimeAxisKind::Logarithmic,
        .ordinate = weibullOrdinate,
        .yAxisRange = weibullYAxisRangeWithEdges,
        .probabilityCaption = "F(t)[%]",
        .reference = {},
    };
    return paper;
}

}  // namespace zavi
