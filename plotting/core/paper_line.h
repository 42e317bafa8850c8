#pragma once
// The pieces of the papers that have no location parameter (the normal, lognormal and
// extreme-value papers): their straight line in the paper's own coordinates, whether fitted to
// the points or fitted by eye, the analysis of a redraw, and the parameter panel at the right
// of the paper.

#include <optional>
#include <span>

#include "common/core/drawing_surface.h"
#include "plotting/core/line_fit.h"
#include "plotting/core/paper_description.h"
#include "plotting/core/paper_fit.h"

namespace zavi {

// The plot area of these papers: 350 units wide, so that the parameter panel fits at its right.
inline constexpr PlotArea kNarrowPaperArea{75, 30, 350, 320};

// A straight line on a paper as the abscissa variable (t on a linear time axis, ln t on a
// logarithmic one) of the ordinate y: x = x0 + slope y.
struct PaperLine {
    double x0 = 0;     // the abscissa at the ordinate 0
    double slope = 0;  // dx / dy
};

// The line of a least-squares fit y = s x + c (regressXOnY): x0 = -c / s, slope 1 / s.
PaperLine paperLineOf(const LineFit& fit);

// The line drawn on the paper (yb = a + b X in screen units): x0 is the abscissa of the time at
// which it reaches the ordinate 0; slope = (dx/dX) Q / b, with dx/dX the abscissa per unit
// across (the time range over the width on a linear axis, ln 10 over the units per decade on a
// logarithmic one) and Q the units per unit of ordinate. A flat line has an infinite slope.
PaperLine paperLineOf(const ScreenLine& line, const PaperAxes& axes);

// How a paper without a location parameter analyses its points.
struct PaperAnalysisRecipe {
    PaperTransform transform;  // ordinate of F, abscissa of t (the location passed is 0)
    // The paper's parameters of its line, with the correlation r.
    PaperParameters (*parametersOf)(const PaperLine& line, float r) = nullptr;
    // The order of the censor-mark records inside runs of equal times, when it is not the data
    // set's own (the paper of minima puts them in front).
    std::optional<SortDirection> tieOrder;
    bool positiveTimes = false;  // a time of 0 or less has no abscissa (ln t)
};

// The analysis of a redraw: prepareAndRank; InvalidData when a time has no abscissa; then,
// unless the eye-fitted line stands for the fit (the parameters in effect are kept), the
// least-squares line of the abscissae on the ordinates, unweighted or weighted by the bands of
// each point's F; InvalidData when the points determine no line (all times equal); and the
// confidence band.
PaperAnalysis analyzePaper(ReliabilityDataSet& data, const AnalysisSettings& settings,
                           const AnalysisContext& context, const PaperAnalysisRecipe& recipe);

// The parameter panel at the right of the paper: a box with a white interior and the given
// outline from (left, top) to (right, bottom); then, in PaletteColor 5, one value per character
// row from row 4 on at column 57, each its label followed by the value in its picture ("*****"
// when it is not finite), a row listed in hats after a hat " ＾" at column 57.25 (over the
// symbol of an estimate); the drawing colour is PaletteColor 7 afterwards.
struct PanelBox {
    double left = 440;
    double top = 35;
    double right = 564;
    double bottom = 110;
    Rgb outline;
};
void drawParameterPanel(DrawingSurface& surface, const PanelBox& box,
                        std::span<const PanelValue> values, std::span<const int> hats = {});

}  // namespace zavi
