#pragma once
// Drawing pieces shared by the probability papers and the reliability data chart: texts at a
// position, the frame with its title line, the plotted points, the straight lines in screen
// units and their clipping, and the dotted band curves.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/core/draw_macro.h"
#include "common/core/drawing_surface.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/plotting_positions.h"

namespace zavi {

inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kMagenta{255, 0, 255};

// The text in a colour with its top-left corner at (x, y).
void printText(DrawingSurface& surface, double x, double y, Rgb color, std::string_view text);

// A number as the platform's print statement writes it: the short number form (a blank for
// the sign of values >= 0) followed by a blank.
std::string printForm(double value);
std::string printForm(float value);

// "n=" and " c=" with the totals in print form, as the title line shows them: "n= 10  c= 9 ".
std::string countsText(std::int64_t totalCount, std::int64_t failureCount);

// The common frame: the title at row 1, column 11 and the totals line at row 1, column 46 in
// black; the inner frame around the plot area and an outer frame one unit outside it.
void drawFrame(DrawingSurface& surface, DrawInterpreter& draw, const PlotArea& area,
               std::string_view title, std::string_view totalsLine);
// The title and totals lines of drawFrame without the frame.
void drawTitleLine(DrawingSurface& surface, std::string_view title, std::string_view totalsLine);

// The inner frame around the plot area and the outer one a unit outside it, in black.
void drawDoubleFrame(DrawingSurface& surface, DrawInterpreter& draw, const PlotArea& area);

struct ScreenPoint {
    double x = 0;
    double y = 0;
};

// How the plotted points are marked.
enum class PointMarker {
    BlueDisc,   // a blue disc of radius 2 (fill: blue, solid)
    RedSquare,  // a red filled square from (x - 2, y - 2) to (x + 2, y + 2)
};

// The points inside the plot area, marked.
void drawPoints(DrawingSurface& surface, const PlotArea& area, std::span<const ScreenPoint> points,
                PointMarker marker);
void drawPoints(DrawingSurface& surface, const PlotArea& area, std::span<const ScreenPoint> points);

// One black rectangle of line width 3 around the plot area, then "BH.5 F.5".
void drawWideFrame(DrawingSurface& surface, DrawInterpreter& draw, const PlotArea& area);

// A straight line in screen units, yb = a + b x, with yb measured upwards from the bottom edge
// of the plot area (yb = bottom - y), and its end points on the plot area.
struct ScreenLine {
    float a = 0;
    float b = 0;
    bool visible = false;  // some part of it lies inside the plot area
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The part of yb = a + b x that lies inside the plot area: from the left edge, or from where a
// rising line comes out of the bottom edge (a falling line out of the top edge), to the right
// edge or to where it leaves through the top (bottom) edge. A line that misses the area keeps
// the edges x1 = left and x2 = right as its ends and is not visible.
ScreenLine clipScreenLine(float a, float b, const PlotArea& area);

// The screen x at which the line reaches height y.
double screenXAtHeight(const ScreenLine& line, const PlotArea& area, double y);

// Draws a visible line between its end points.
void drawScreenLine(DrawingSurface& surface, const ScreenLine& line, Rgb color);

// The least-squares line through the points in screen units (x on yb, as the paper's fit),
// optionally weighted by the bands of WeightBands::standard() on the paper's scale: a point's
// band is the first j with height(P(j)) >= yb. nullopt when the points determine no line.
// ordinates: the points' ordinates y(F) (single precision, as the analysis fitted them); a
// point's yb is H - (y_top - y) Q, the same path as the band limits take.
std::optional<ScreenLine> fitScreenLine(std::span<const ScreenPoint> points,
                                        std::span<const float> ordinates,
                                        const ProbabilityScale& scale, bool weighted);

// The dots that join two points of a band curve: one at each whole unit of x from the earlier
// point towards the later one, at the earlier y plus the fraction (x - earlier x + 1) /
// (later x - earlier x) of the rise; dots outside the plot area are left out (and never
// visited, so a far-away point costs nothing). Points that are not finite or share their x
// draw nothing.
void drawBandDots(DrawingSurface& surface, const PlotArea& area, ScreenPoint earlier,
                  ScreenPoint later, Rgb color);

// The confidence band of the median ranks around the drawn line: for each point k a red circle
// of radius 1 at its lower limit L(k) and one at the upper limit 1 - L(k) of point K + 1 - k
// (each only over the plot area); then the lower curve through (the x where the line reaches
// MR(i), L(i)) and the upper one through (the x where it reaches 1 - MR(i), 1 - L(i)), order by
// order, in dots of PaletteColor 2. Nothing for a line without slope.
void drawConfidenceBand(DrawingSurface& surface, const ConfidenceBand& band,
                        std::span<const ScreenPoint> points, const ScreenLine& line,
                        const ProbabilityScale& scale);

// A reference line of a distribution function F on the paper: it starts at xMin if F(xMin) lies
// within the paper's probabilities, else at the time where F reaches the probability it lies
// beyond at xMin (for a rising F the bottom edge's) if that time lies within [xMin, xMax]; it
// ends likewise at xMax. nullopt when an end cannot be placed.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<Segment> referenceSegment(const std::function<double(double t)>& F,
                                        const std::function<double(double p)>& timeAt, float xMin,
                                        float xMax, const std::function<double(double t)>& xOf,
                                        const ProbabilityScale& scale);

}  // namespace zavi
