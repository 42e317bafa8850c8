#pragma once
// The axes of the probability papers and of the reliability data chart: the plot area, the
// logarithmic and linear time axes, the probability scale and the Y-axis tick table of the
// Weibull paper. Positions are in the charts' user scale of 640 by 480 units.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/draw_macro.h"
#include "common/core/drawing_surface.h"

namespace zavi {

struct PlotArea {
    double left = 75;
    double top = 30;
    double width = 500;
    double height = 320;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool contains(double x, double y) const {
        return x >= left && x <= right() && y >= top && y <= bottom();
    }
};

// The plot area of the Weibull paper and of the reliability data chart.
inline constexpr PlotArea kPaperArea{75, 30, 500, 320};

// The chart windows' user scale, 640 by 480 units: (0, 0) to (639, 479), and their font.
void setChartScale(DrawingSurface& surface);

// The charts' font: "ＭＳ ゴシック" in the size at which a half-width character fills one 8 by 16
// cell of the character grid and a full-width one two, as on the character screen the charts
// were laid out for, so that labels placed by cell line up. For a 640 by 480 scale.
void setChartFont(DrawingSurface& surface);

// The logarithmic time axis: from the end values rounded outwards to a whole mantissa of their
// decades, x0 = kMin 10^eMin to kMax 10^eMax, over the width of the plot area.
class LogTimeAxis {
  public:
    // nullopt unless 0 < xMin < xMax, both finite.
    static std::optional<LogTimeAxis> make(float xMin, float xMax, const PlotArea& area);

    double x0() const { return x0_; }
    double maximum() const { return maximum_; }
    double pixelsPerDecade() const { return pixelsPerDecade_; }
    int eMin() const { return eMin_; }
    int kMin() const { return kMin_; }
    // S: the positions run from v = kMin to kMin + S.
    int span() const { return span_; }
    double decades() const { return decades_; }
    const PlotArea& area() const { return area_; }

    // X0 + P log10(t / x0).
    double xOf(double t) const;
    // The time at a position x.
    double timeAt(double x) const;

    // A mantissa position of the walk: mantissa 0 marks a decade boundary, and the mantissa-1
    // position after it lies at the same place.
    struct Position {
        int v = 0;
        int mantissa = 0;  // v mod 10
        int decade = 0;    // v div 10
        double x = 0;
    };
    // The positions v = kMin .. kMin + S (the last one is the right edge).
    std::vector<Position> positions() const;
    // The label of a position, empty where none is printed: never at mantissa 0; with a skip set
    // ("23456789" over more than two decades, else "6789") only at the first and last position.
    std::string label(const Position& position) const;

  private:
    PlotArea area_;
    int eMin_ = 0;
    int eMax_ = 0;
    int kMin_ = 1;
    int kMax_ = 1;
    int span_ = 0;
    double x0_ = 1;
    double maximum_ = 10;
    double decades_ = 1;
    double pixelsPerDecade_ = 1;
};

// Ticks (and on a paper the vertical grid) and labels of a logarithmic axis, at the bottom edge.
void drawLogTimeAxis(DrawingSurface& surface, DrawInterpreter& draw, const LogTimeAxis& axis,
                     bool grid);

// A linear time axis from xMin to xMax over the width (the data chart runs from 0).
struct LinearTimeAxis {
    float xMin = 0;
    float xMax = 1;
    PlotArea area;

    double xOf(double t) const {
        return area.left + area.width * (t - double(xMin)) / (double(xMax) - double(xMin));
    }
};

// Six ticks at 0, 1/5, ..., 5/5 of the width with the values xMin + (xMax - xMin) j / 5 below
// them; on a paper (grid) each tick stands on a black line across the plot area.
void drawLinearTimeAxis(DrawingSurface& surface, DrawInterpreter& draw, const LinearTimeAxis& axis,
                        bool grid = false);

// The vertical probability scale of a paper: y_top, the ordinate at the top edge, and Q, units
// per unit of ordinate, from the probabilities at the top and bottom edges.
struct ProbabilityScale {
    float fMax = 0.999F;
    float fMin = 0.001F;
    double yTop = 0;
    double q = 1;
    double (*ordinate)(double F) = nullptr;
    PlotArea area;

    static ProbabilityScale make(float fMax, float fMin, double (*ordinate)(double F),
                                 const PlotArea& area);
    // top + (y_top - y) Q for an ordinate y.
    double yOfOrdinate(double y) const { return area.top + (yTop - y) * q; }
    double yOf(double F) const { return yOfOrdinate(ordinate(F)); }
};

// DEF_Init: the Y-axis tick table of the Weibull paper, percent texts per range (columns 1..5)
// in descending order, 12 rows; an empty text marks an empty row.
using TickTable = std::array<std::array<std::string_view, 5>, 12>;
const TickTable& DEF_Init();

// One Y-axis range of a paper: the probabilities at the top and bottom edges, the horizontal
// grid lines in drawing order, and the labels (on the Weibull paper the first rows of the
// range's column of the tick table). The probabilities are those of the paper's ordinate; the
// labels are percentages of F, or of R = 1 - F on a paper that reads the reliability (the
// extreme-value paper of minima, whose top edge is then a small F).
struct YAxisRange {
    float fMax = 0.999F;  // at the top edge
    float fMin = 0.001F;  // at the bottom edge
    std::vector<double> gridLines;
    std::vector<std::string_view> labels;
    bool labelsReadReliability = false;

    // The probability F of a label.
    double probabilityOf(std::string_view label) const;
};
// range 1..5 (out of range: 4).
YAxisRange weibullYAxisRange(int range);
// The same range whose grid lines also run at the probabilities of its top and bottom edges.
YAxisRange weibullYAxisRangeWithEdges(int range);

// A horizontal grid line at height y: grey across the plot area, then a black 4-unit tick at
// the left edge.
void drawHorizontalGridLine(DrawingSurface& surface, DrawInterpreter& draw, const PlotArea& area,
                            double y);
// A Y-axis label: the text in blue, ending at x = 68 left of the frame, its top 4 units above the
// height y (never above the surface's top).
void drawYAxisLabel(DrawingSurface& surface, std::string_view text, double y);

}  // namespace zavi
