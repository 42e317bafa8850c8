/*
 * Runs the Weibull-Arrhenius program. It converts the Arrhenius settings between their box texts
 * and values under the same checks, and describes the paper to the shared plotting code.
 * analyzeWeibullArrhenius fits each temperature level with the two-sample analysis, derives its B
 * life, and fits the Arrhenius line through the lives. Only a successful analysis is drawn, on the
 * 640 by 400 scale that setWeibullArrheniusChartScale sets and that the panel constants assume.
 * The drawing routines share the surface's draw style, fill style and macro scale, and the ones
 * shown reset each of these after changing it.
 */
#include "testdesign/core/weibull_arrhenius.h"

#include <cmath>
#include <limits>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/paper_drawing.h"
#include "plotting/core/weibull_analysis.h"

namespace zavi {

namespace {

using E = ArrheniusInputError;
using Box = WeibullArrheniusBox;

constexpr Rgb kTitleColor{192, 64, 0};

WeibullArrheniusRefusal refuse(E error, Box box) {
    return {error, box};
}

WeibullArrheniusRefusal checkTemperatures(const WeibullArrheniusSettings& s) {
    const ArrheniusRefusal r =
        checkArrheniusTemperatures(s.temperatures, s.temperatureMinimum, s.temperatureMaximum);
    if (r.ok()) {
        return {};
    }
    // checkArrheniusTemperatures numbers the three temperatures 0..2, the axis minimum 3, and
    // anything higher the maximum; r.box 1, for example, maps to Temperature2.
    const Box box = r.box < 3    ? static_cast<Box>(int(Box::Temperature1) + r.box)
                    : r.box == 3 ? Box::TemperatureMinimum
                                 : Box::TemperatureMaximum;
    return refuse(r.error, box);
}

// The level markers: a disc, a square, and a filled triangle with its point up.
void drawMarker(DrawingSurface& surface, int level, double x, double y) {
    // Only level 3 gets its own marker; the other levels use the shared ones.
    if (level != 3) {
        drawLevelMarker(surface, level, x, y);
        return;
    }
    // Corners (x, y - 2), (x + 2, y + 2) and (x - 2, y + 2), filled by strokes.
    const Rgb color = levelColor(level);
    // Five strokes run from the apex row y - 2 down to y + 2, each reaching 0.5k either side, so
    // the base at k = 4 spans x - 2..x + 2.
    for (int k = 0; k <= 4; ++k) {
        surface.line(x - 0.5 * k, y - 2 + k, x + 0.5 * k, y - 2 + k, color);
    }
}

void drawWeibullPanel(DrawingSurface& surface, DrawInterpreter& draw,
                      const AnalysisSettings& settings, const WeibullArrheniusAnalysis& analysis) {
    const PlotArea& area = kWeibullPanel;
    const YAxisRange yAxis = weibullYAxisRangeWithEdges(settings.yRange);
    const ProbabilityScale scale =
        ProbabilityScale::make(yAxis.fMax, yAxis.fMin, weibullOrdinate, area);
    const auto axes =
        PaperAxes::make(TimeAxisKind::Logarithmic, settings.xMin, settings.xMax, scale);
    // Time limits that give no axis leave the whole panel undrawn, frame included.
    if (!axes) {
        return;
    }
    drawDoubleFrame(surface, draw, area);
    drawLogTimeAxis(surface, draw, *axes->logarithmic, true);
    for (double F : yAxis.gridLines) {
        drawHorizontalGridLine(surface, draw, area, scale.yOf(F));
    }
    for (std::string_view label : yAxis.labels) {
        drawYAxisLabel(surface, label, scale.yOf(yAxis.probabilityOf(label)));
    }
    // The frame again over the grid lines at the top and bottom edges.
    drawDoubleFrame(surface, draw, area);

    printText(surface, area.right() - 18, area.bottom() + 35, kBlack, "[" + settings.unit + "]");
    printText(surface, 10, 5, kBlack, "F(t)[%]");
    // The arrows at half size, as the whole paper.
    draw.DrawCommand(surface, "S", 0.5F);
    MoveTo(surface, area.right() - 45, area.bottom() + 25);
    draw.DrawCommand(surface, "C", 0);
    draw.DrawMacro(surface, "R20 F5 BH5 G5");
    MoveTo(surface, 24, area.top + 15);
    draw.DrawMacro(surface, "U20 G5 BE5 H5");
    draw.DrawCommand(surface, "S", 1.0F);

    const bool weighted = settings.weighting == Weighting::Weighted;
    // Levels are numbered from 1 so that markers and colours match the legend and the Arrhenius
    // panel.
    for (std::size_t g = 0; g < analysis.levels.size(); ++g) {
        drawLevelPoints(surface, int(g) + 1, analysis.levels[g].fit, *axes, scale, area, weighted,
                        drawMarker);
    }
}

WeibullArrheniusChart drawArrheniusPanel(DrawingSurface& surface, DrawInterpreter& draw,
                                         const AnalysisSettings& settings,
                                         const WeibullArrheniusSettings& arrhenius,
                                         const WeibullArrheniusAnalysis& analysis) {
    WeibullArrheniusChart chart;
    const PlotArea& area = kArrheniusPanel;
    // The life axis is the Weibull panel's time axis, laid upwards over the panel's height.
    const auto lifeAxis =
        LogTimeAxis::make(settings.xMin, settings.xMax, PlotArea{0, 0, area.height, 1});
    if (!lifeAxis) {
        // Without a life axis nothing is drawn, and the chart has no points and no line.
        return chart;
    }
    drawDoubleFrame(surface, draw, area);

    // 1/T across, the highest temperature at the left.
    const ReciprocalTemperatureAxis uAxis =
        reciprocalTemperatureAxis(arrhenius.temperatureMinimum, arrhenius.temperatureMaximum);
    // Each panel edge is paired with its end of the 1/T axis, so the tick values follow the axis
    // direction.
    const std::pair<double, float> ends[] = {{area.left, uAxis.left}, {area.right(), uAxis.right}};
    for (const auto& [x, u] : ends) {
        surface.line(x, area.bottom(), x, area.bottom() - 4, kBlack);
        printText(surface, x - 12, area.bottom() + 20, N88Color(1),
                  shortestNumber(reciprocalTickValue(u)));
    }
    printText(surface, area.right() + 25, area.bottom() + 20, kBlack, "[1/T]");
    // Temperature texts are cut to their first four characters here and under each level's line.
    printText(surface, area.left - 12, area.bottom() + 30, N88Color(1),
              shortNumber(arrhenius.temperatureMaximum).substr(0, 4));
    printText(surface, area.right() - 12, area.bottom() + 30, N88Color(1),
              shortNumber(arrhenius.temperatureMinimum).substr(0, 4));
    printText(surface, area.right() + 25, area.bottom() + 30, kBlack, "[ﾟC]");
    printText(surface, area.right() + 25, area.bottom() + 10, kBlack, "[ﾟC]");

    // The life axis: solid black decade lines, dotted grey lines between, the labels left.
    const auto positions = lifeAxis->positions();
    // The last position gets no line, and heights of zero or below are skipped so no line falls on
    // the bottom frame.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const double h = positions[i].x;
        if (h <= 0) {
            continue;
        }
        const double y = area.bottom() - h;
        const bool decade = positions[i].mantissa == 0;
        surface.setDrawStyle(decade ? DrawStyle::Solid : DrawStyle::Dot);
        surface.line(area.left, y, area.right(), y, decade ? kBlack : PaletteColor(8));
    }
    surface.setDrawStyle(DrawStyle::Solid);
    for (const auto& position : positions) {
        const std::string label = lifeAxis->label(position);
        if (!label.empty()) {
            // Labels end 4 units left of the panel at 8 units a character; a 5-character label
            // starts 44 units left of area.left.
            printText(surface, area.left - 4 - 8.0 * double(label.size()),
                      area.bottom() - position.x - 4, N88Color(1), label);
        }
    }
    printText(surface, 350, 5, kBlack,
              "B(" + shortestNumber(arrhenius.p) + ")[" + settings.unit + "]");

    std::vector<ChartPoint> fitted;
    for (std::size_t g = 0; g < analysis.levels.size(); ++g) {
        const int level = int(g) + 1;
        const float temperature = arrhenius.temperatures[g];
        WeibullArrheniusChart::Point p;
        // x is the fraction of the level's 1/T along the axis; y rises pixelsPerDecade for each
        // decade of bLife above x0, so bLife = 10 x0 sits one decade up.
        p.x = area.left + area.width * uAxis.fraction(reciprocalTemperature(temperature));
        p.y = area.bottom() - lifeAxis->pixelsPerDecade() *
                                  std::log10(double(analysis.levels[g].bLife) / lifeAxis->x0());
        // A point outside the panel is recorded but not drawn, and it still goes into the fitted
        // line.
        p.inside = area.contains(p.x, p.y);
        if (p.inside) {
            const Rgb color = levelColor(level);
            // The fill is solid only for the disc; it is then set back to transparent so later
            // shapes stay unfilled.
            surface.setFillStyle(FillStyle::Solid);
            surface.setFillColor(color);
            surface.circle(p.x, p.y, 2, color);
            surface.setFillStyle(FillStyle::Transparent);
            surface.line(p.x, p.y, p.x, area.bottom(), color);
            printText(surface, p.x - 15, area.bottom() + 10, color,
                      shortNumber(temperature).substr(0, 4));
        }
        chart.points.push_back(p);
        fitted.push_back({p.x, p.y});
    }
    chart.line = arrheniusChartLine(fitted, area.left, area.top, area.width, area.height);
    // arrheniusChartLine may give no line, and then none is drawn.
    if (chart.line) {
        surface.line(chart.line->x1, chart.line->y1, chart.line->x2, chart.line->y2, kMagenta);
    }
    PrintAt(surface, 21, 48, kBlack, arrheniusEquationText(analysis.arrhenius));
    PrintAt(surface, 22, 48, kBlack, activationEnergyText(analysis.arrhenius, true));
    return chart;
}

}  // namespace

WeibullArrheniusEntries weibullArrheniusEntries(const WeibullArrheniusSettings& s) {
    WeibullArrheniusEntries e;
    e.levels = formatPicture(double(s.levels), "##0");
    for (int i = 0; i < 3; ++i) {
        e.temperatures[i] = shortestNumber(s.temperatures[i]);
    }
    e.p = shortestNumber(s.p);
    e.temperatureMinimum = shortestNumber(s.temperatureMinimum);
    e.temperatureMaximum = shortestNumber(s.temperatureMaximum);
    return e;
}

WeibullArrheniusRefusal applyWeibullArrheniusEntries(WeibullArrheniusSettings& s,
                                                     const WeibullArrheniusEntries& e) {
    // Half-to-even rounding means 3.4 is accepted as 3, while 2.5 becomes 2 and is refused.
    const double levels = roundHalfEven(readLeadingNumber(e.levels));
    if (levels != 3) {
        return refuse(E::LevelCountThree, Box::Levels);
    }
    // levels is stored only after its check, so a refused count leaves the old value.
    s.levels = 3;
    for (int i = 0; i < 3; ++i) {
        s.temperatures[i] = readArrheniusEntry(e.temperatures[i]);
    }
    s.p = readArrheniusEntry(e.p);
    // The negated form also refuses a NaN percentage.
    if (!(s.p > 0 && s.p < 100)) {
        return refuse(E::PercentOutOfRange, Box::Percent);
    }
    s.temperatureMinimum = readArrheniusEntry(e.temperatureMinimum);
    s.temperatureMaximum = readArrheniusEntry(e.temperatureMaximum);
    return checkTemperatures(s);
}

WeibullArrheniusRefusal checkWeibullArrheniusSettings(const WeibullArrheniusSettings& s) {
    if (s.levels != 3) {
        return refuse(E::LevelCountThree, Box::Levels);
    }
    if (!(s.p > 0 && s.p < 100)) {
        return refuse(E::PercentOutOfRange, Box::Percent);
    }
    return checkTemperatures(s);
}

const PaperDescription& weibullArrheniusPaper() {
    // The three statics are built once, on the first call; screen and defaults are declared first,
    // so both exist when paper is built from them.
    static const SettingsScreen screen = [] {
        SettingsScreen s = levelPaperScreen();
        s.helpPanel = HelpPanelPlace::LowerRight;
        return s;
    }();
    static const AnalysisSettings defaults = levelPaperDefaults("ＺＡＶＩ．１２０４", 50000.0F);
    static const PaperDescription paper{
        .caption = "ZAVI1204",
        .settingsHeading = "【ワイブル確率プロット　パラメータ一覧】",
        .editorBanner = "◇◇◇ アレニウスプロット ◇◇◇",
        .functionKey9 = "*【F. 9】 --- ﾜｲﾌﾞﾙ-ｱﾚﾆｳｽ・ﾌﾟﾛｯﾄ",
        .defaults = defaults,
        .countWidth = CountWidth::Bits16,
        .dsizeLimit = 3000,
        .screen = screen,
        .chartTitle = "[ ワイブル確率プロット ]",
        .area = kWeibullPanel,
        .timeAxis = TimeAxisKind::Logarithmic,
        .ordinate = weibullOrdinate,
        .yAxisRange = weibullYAxisRangeWithEdges,
        .probabilityCaption = "F(t)[%]",
        .reference = {},
    };
    return paper;
}

WeibullArrheniusAnalysis analyzeWeibullArrhenius(
    std::span<const std::vector<ReliabilityRecord>> levels, const AnalysisSettings& settings,
    const WeibullArrheniusSettings& arrhenius, int capacity, CountWidth countWidth) {
    using S = WeibullArrheniusStatus;
    WeibullArrheniusAnalysis out;
    // A failure clears the levels, so a failed result carries no partial fits; the lambda returns
    // a copy of out.
    auto fail = [&out](S status, int level, AnalysisError error) {
        out.status = status;
        out.level = level;
        out.error = error;
        out.levels.clear();
        return out;
    };
    for (std::size_t g = 0; g < levels.size(); ++g) {
        const int level = int(g) + 1;
        // ln t has no value: ER_MES 4, not the location parameter's message.
        if (anyTimeNotPositive(levels[g])) {
            return fail(S::Analysis, level, AnalysisError::InvalidData);
        }
        const TwoSampleAnalysis one =
            analyzeTwoSample(std::span(&levels[g], 1), settings, capacity, countWidth);
        if (one.status == TwoSampleStatus::TooFewRecords ||
            one.error == AnalysisError::InsufficientData ||
            one.error == AnalysisError::InvalidData) {
            // Fewer than two plotted points, or plotted points that determine no line (all at
            // one time).
            return fail(S::TooFewPoints, level, AnalysisError::InsufficientData);
        }
        if (!one.ok()) {
            return fail(S::Analysis, level, one.error);
        }
        WeibullArrheniusLevel result;
        result.fit = one.levels.front();
        // For example, p = 50, m = 2 and eta = 1000 give 1000 (ln 2)^(1/2) = 832.6.
        result.bLife = weibullPercentPoint(arrhenius.p, result.fit.m, result.fit.eta);
        out.levels.push_back(std::move(result));
    }
    std::array<float, kWeibullArrheniusLevels> lives{};
    // At most kWeibullArrheniusLevels lives are fitted; any further levels are analyzed but left
    // out of the fit.
    for (std::size_t g = 0; g < out.levels.size() && g < lives.size(); ++g) {
        lives[g] = out.levels[g].bLife;
    }
    const std::size_t n = std::min(out.levels.size(), lives.size());
    const auto fit =
        fitArrhenius(std::span(arrhenius.temperatures.data(), n), std::span(lives.data(), n));
    if (!fit) {
        // Level 0: this failure belongs to no single level.
        return fail(S::NoArrheniusFit, 0, AnalysisError::None);
    }
    out.arrhenius = *fit;
    return out;
}

std::string weibullArrheniusMessage(const WeibullArrheniusAnalysis& analysis) {
    switch (analysis.status) {
        case WeibullArrheniusStatus::Ok:
            return {};
        case WeibullArrheniusStatus::TooFewPoints:
            return tooFewLevelDataText(analysis.level);
        case WeibullArrheniusStatus::Analysis:
            return std::string(analysisErrorText(analysis.error));
        case WeibullArrheniusStatus::NoArrheniusFit:
            // A failed Arrhenius fit is reported with the equal-temperatures text.
            return std::string(arrheniusInputErrorText(ArrheniusInputError::EqualTemperatures));
    }
    // Reached only by a status outside the enumerators.
    return {};
}

void setWeibullArrheniusChartScale(DrawingSurface& surface) {
    surface.setScale(0, 0, kWeibullArrheniusChartWidth, kWeibullArrheniusChartHeight);
    // A line of text 10 units high, the spacing of the axis texts under the Arrhenius panel; a
    // half-width character takes most of its 8-unit column of the character grid.
    surface.setFont(FontSpec{"ＭＳ ゴシック", 11.25});
}

WeibullArrheniusChart drawWeibullArrheniusChart(DrawingSurface& surface, DrawInterpreter& draw,
                                                const AnalysisSettings& settings,
                                                const WeibullArrheniusSettings& arrhenius,
                                                const WeibullArrheniusAnalysis& analysis) {
    // A failed analysis draws nothing and returns an empty chart.
    if (!analysis.ok()) {
        return {};
    }
    // The styles are set first so that the chart does not inherit what earlier drawing left on the
    // surface.
    surface.setDrawStyle(DrawStyle::Solid);
    surface.setFillStyle(FillStyle::Transparent);
    PrintAt(surface, 1, 11, kTitleColor, "[ ワイブル確率プロット ]");
    PrintAt(surface, 1, 54, kTitleColor, "[ アレニウスプロット ]");
    drawWeibullPanel(surface, draw, settings, analysis);
    for (std::size_t g = 0; g < analysis.levels.size(); ++g) {
        // On rows 2g + 14 and 2g + 15, the B life at the Arrhenius section's percentage.
        drawLevelLegend(surface, int(g) + 1, analysis.levels[g].fit,
                        {.firstRow = 14,
                         .column = 3,
                         .hatShift = 0.5,
                         .bPercent = arrhenius.p,
                         .bLife = analysis.levels[g].bLife});
    }
    // The Arrhenius panel is drawn last, and its point positions and fitted line are the chart's
    // result.
    return drawArrheniusPanel(surface, draw, settings, arrhenius, analysis);
}

}  // namespace zavi
