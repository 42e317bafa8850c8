/*
 * Turns a fitted or eye-drawn screen line into the paper's (x0, slope) form, runs a paper's redraw
 * analysis from ranking to confidence band, and draws the parameter panel. analyzePaper returns at
 * its first error with only the ranking and the error set. With the eye fit active it copies the
 * parameters in effect and leaves fitted and working unset.
 */
#include "plotting/core/paper_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/core/character_grid.h"
#include "common/core/draw_macro.h"
#include "common/core/number_text.h"
#include "plotting/core/paper_drawing.h"

namespace zavi {

PaperLine paperLineOf(const LineFit& fit) {
    // Inverting y = s x + c gives x = -c / s + y / s; e.g. s = 2, c = -4 gives x0 = 2, slope 0.5.
    // A zero slope gives values that are not finite.
    const double s = fit.slope;
    return {-double(fit.intercept) / s, 1.0 / s};
}

PaperLine paperLineOf(const ScreenLine& line, const PaperAxes& axes) {
    const PlotArea& area = axes.area();
    const ProbabilityScale& scale = axes.scale;
    // Height (above the bottom edge) of the ordinate 0, and where the line reaches it.
    const double zeroHeight = area.height - scale.yTop * scale.q;
    const double xAtZero = (zeroHeight - double(line.a)) / double(line.b);
    const double t = axes.timeAt(xAtZero);
    PaperLine out;
    double perUnit = 0;  // abscissa per unit across
    if (axes.logarithmic) {
        out.x0 = std::log(t);
        perUnit = std::numbers::ln10 / axes.logarithmic->pixelsPerDecade();
    } else {
        out.x0 = t;
        perUnit = (double(axes.linear.xMax) - double(axes.linear.xMin)) / area.width;
    }
    // Along the line dy = dyb / Q and dX = dyb / b, so dx / dy = perUnit Q / b; e.g. perUnit 0.01,
    // Q 50, b 2 give a slope of 0.25.
    out.slope = perUnit * scale.q / double(line.b);
    return out;
}

PaperAnalysis analyzePaper(ReliabilityDataSet& data, const AnalysisSettings& settings,
                           const AnalysisContext& context, const PaperAnalysisRecipe& recipe) {
    PaperAnalysis out;
    // A ranking error is passed on unchanged and ends the analysis before any fit.
    out.ranked = prepareAndRank(data, settings.exactRankLimit, recipe.tieOrder);
    if (out.ranked.error != AnalysisError::None) {
        out.error = out.ranked.error;
        return out;
    }
    const std::span<const PlotPoint> points = out.ranked.points;
    if (recipe.positiveTimes) {
        for (const PlotPoint& p : points) {
            // The negated comparison also rejects NaN times.
            if (!(p.time > 0.0F)) {
                out.error = AnalysisError::InvalidData;
                return out;
            }
        }
    }
    if (context.eyeFitActive) {
        // The eye-fitted line stands for the fit; r stays that of the last fit. The chart
        // derives the parameters from the line on the paper.
        out.parameters = context.current;
    } else {
        PaperFitter fitter(points, recipe.transform, settings.weighting);
        // Location 0, as these papers have no location parameter. The r handed on is the square
        // root of r², so its sign does not follow the slope.
        const LineFit fit = fitter.fit(0.0F);
        if (!fit.ok) {
            out.error = AnalysisError::InvalidData;
            return out;
        }
        out.fitted = true;
        out.working = fitter.working(fit, 0.0F);
        out.parameters =
            recipe.parametersOf(paperLineOf(fit), float(std::sqrt(double(fit.rSquared))));
    }
    // The band is computed in both branches, for the eye-fitted line as well.
    out.band = confidenceRanks(out.ranked, settings.confidence, settings.exactRankLimit);
    return out;
}

void drawParameterPanel(DrawingSurface& surface, const PanelBox& box,
                        std::span<const PanelValue> values, std::span<const int> hats) {
    // Fill colour and style are set before the Box line is drawn, so that the box gets its white
    // interior inside the outline.
    surface.setFillColor(kWhite);
    surface.setFillStyle(FillStyle::Solid);
    surface.line(box.left, box.top, box.right, box.bottom, box.outline, LineMode::Box);
    SetDrawColor(surface, 5);
    // The colour of PaletteColor 5 is read once, so every value and hat is printed in it.
    const Rgb color = surface.foreColor();
    int row = 4;
    for (const PanelValue& v : values) {
        // hats holds row numbers, not value indices: the first value sits at row 4, so hats {5}
        // puts the hat over the second value.
        if (std::find(hats.begin(), hats.end(), row) != hats.end()) {
            PrintAt(surface, row, 57.25, color, " ＾");
        }
        std::string text(v.label);
        // NaN and infinities print as asterisks instead of going through the picture.
        text += std::isfinite(v.value) ? formatPicture(v.value, v.picture) : std::string("*****");
        PrintAt(surface, row++, 57, color, text);
    }
    SetDrawColor(surface, 7);
}

}  // namespace zavi
