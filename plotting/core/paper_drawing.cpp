/*
 * Draws the shared pieces of a chart: title and totals, the plot frames, point markers, the fitted
 * line clipped to the plot area, the confidence band and the reference line. Lines are held as yb
 * = a + b x, with yb the height above the area's bottom. clipScreenLine turns a and b into visible
 * screen ends. fitScreenLine and drawConfidenceBand both build on it, and screenXAtHeight inverts
 * it, so all of them share that convention.
 */
#include "plotting/core/paper_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "plotting/core/line_fit.h"

namespace zavi {

void printText(DrawingSurface& surface, double x, double y, Rgb color, std::string_view text) {
    surface.setForeColor(color);
    MoveTo(surface, x, y);
    surface.print(text, true);
}

// The print form is the short number text followed by one space, so countsText puts a space after
// each count.
std::string printForm(double value) {
    return shortNumber(value) + " ";
}
std::string printForm(float value) {
    return shortNumber(value) + " ";
}

std::string countsText(std::int64_t totalCount, std::int64_t failureCount) {
    return "n=" + printForm(double(totalCount)) + " c=" + printForm(double(failureCount));
}

void drawFrame(DrawingSurface& surface, DrawInterpreter& draw, const PlotArea& area,
               std::string_view title, std::string_view totalsLine) {
    drawTitleLine(surface, title, totalsLine);
    drawDoubleFrame(surface, draw, area);
}

void drawTitleLine(DrawingSurface& surface, std::string_view title, std::string_view totalsLine) {
    SetDrawColor(surface, 0);
    Locate(surface, 1, 11);
    surface.print(title, true);
    Locate(surface, 1, 46);
    surface.print(totalsLine, true);
}

// The previous draw width is put back so later lines keep their own width.
void drawWideFrame(DrawingSurface& surface, DrawInterpreter& draw, const PlotArea& area) {
    const int width = surface.drawWidth();
    surface.setDrawWidth(3);
    surface.line(area.left, area.top, area.right(), area.bottom(), kBlack, LineMode::Box);
    surface.setDrawWidth(width);
    draw.DrawMacro(surface, "BH.5 F.5");
}

void drawDoubleFrame(DrawingSurface& surface, DrawInterpreter& draw, const PlotArea& area) {
    const float W = float(area.width);
    const float H = float(area.height);
    // The first four moves trace the plot area's rectangle back to its top-left corner. The four
    // after "BF" trace a rectangle two units taller and wider from wherever that command leaves
    // the pen.
    MoveTo(surface, area.left, area.top);
    draw.DrawCommand(surface, "C", 0);
    draw.DrawCommand(surface, "D", H);
    draw.DrawCommand(surface, "R", W);
    draw.DrawCommand(surface, "U", H);
    draw.DrawCommand(surface, "L", W);
    draw.DrawCommand(surface, "BF", 1);
    draw.DrawCommand(surface, "D", H + 2);
    draw.DrawCommand(surface, "R", W + 2);
    draw.DrawCommand(surface, "U", H + 2);
    draw.DrawCommand(surface, "L", W + 2);
    draw.DrawMacro(surface, "BH.5 F.5");
}

void drawPoints(DrawingSurface& surface, const PlotArea& area,
                std::span<const ScreenPoint> points) {
    drawPoints(surface, area, points, PointMarker::BlueDisc);
}

void drawPoints(DrawingSurface& surface, const PlotArea& area, std::span<const ScreenPoint> points,
                PointMarker marker) {
    // Red only for RedSquare; every other marker is a blue circle. Points outside the plot area
    // are skipped.
    const Rgb color = marker == PointMarker::RedSquare ? kRed : kBlue;
    surface.setFillColor(color);
    surface.setFillStyle(FillStyle::Solid);
    for (const ScreenPoint& p : points) {
        if (!area.contains(p.x, p.y)) {
            continue;
        }
        if (marker == PointMarker::RedSquare) {
            // A square five units across, centred on the point; the circle has radius 2.
            surface.line(p.x - 2, p.y - 2, p.x + 2, p.y + 2, color, LineMode::FilledBox);
        } else {
            surface.circle(p.x, p.y, 2, color);
        }
    }
}

// Clips yb = a + b x to heights 0..H across the area's width. For left 0, width 100, H 50, a =
// -10, b = 1: the bottom edge is crossed at x 10 and the top edge at x 60. The ends become (10,
// bottom) and (60, top).
ScreenLine clipScreenLine(float a, float b, const PlotArea& area) {
    ScreenLine line;
    line.a = a;
    line.b = b;
    const double H = area.height;
    double x1 = area.left;
    double x2 = area.right();
    double yb1 = double(a) + double(b) * x1;
    double yb2 = double(a) + double(b) * x2;
    if (std::isfinite(a) && std::isfinite(b)) {
        // A flat line is visible only when its height lies within 0..H.
        if (b == 0.0F) {
            line.visible = a >= 0.0F && double(a) <= H;
        } else {
            // Where the line crosses the bottom (yb = 0) and the top (yb = H) edge.
            const double atBottom = -double(a) / b;
            const double atTop = (H - a) / b;
            const double enter = std::min(atBottom, atTop);
            const double leave = std::max(atBottom, atTop);
            if (enter > x1) {
                x1 = enter;
                yb1 = enter == atBottom ? 0.0 : H;
            }
            if (leave < x2) {
                x2 = leave;
                yb2 = leave == atTop ? H : 0.0;
            }
            line.visible = x1 < x2;
        }
    }
    // A line that stays invisible keeps its unclipped ends at the left and right edges;
    // drawScreenLine then draws nothing.
    if (!line.visible) {
        x1 = area.left;
        x2 = area.right();
        yb1 = double(a) + double(b) * x1;
        yb2 = double(a) + double(b) * x2;
    }
    line.x1 = x1;
    line.y1 = area.bottom() - yb1;
    line.x2 = x2;
    line.y2 = area.bottom() - yb2;
    return line;
}

double screenXAtHeight(const ScreenLine& line, const PlotArea& area, double y) {
    // Turns the screen y into a height above the bottom and solves yb = a + b x for x.
    return (area.bottom() - y - double(line.a)) / double(line.b);
}

void drawScreenLine(DrawingSurface& surface, const ScreenLine& line, Rgb color) {
    if (line.visible) {
        surface.line(line.x1, line.y1, line.x2, line.y2, color);
    }
}

// Only as many points as both spans hold take part. The fit's intercept and slope become a and b
// of the screen line, and a failed fit gives nullopt.
std::optional<ScreenLine> fitScreenLine(std::span<const ScreenPoint> points,
                                        std::span<const float> ordinates,
                                        const ProbabilityScale& scale, bool weighted) {
    const double H = scale.area.height;
    // An ordinate equal to scale.yTop maps to height H; lower ordinates fall q screen units per
    // ordinate unit.
    auto heightOf = [&](double y) { return float(H - (scale.yTop - y) * scale.q); };
    std::vector<float> x;
    std::vector<float> yb;
    x.reserve(points.size());
    yb.reserve(points.size());
    for (std::size_t k = 0; k < points.size() && k < ordinates.size(); ++k) {
        x.push_back(float(points[k].x));
        yb.push_back(heightOf(ordinates[k]));
    }
    std::vector<float> w;
    if (weighted) {
        // The band limits are moved onto the same height scale as the points, so weightOf compares
        // heights with heights.
        const WeightBands& bands = WeightBands::standard();
        const auto ordinateLimits = bands.limitsOn(scale.ordinate);
        std::array<float, 9> limits{};
        for (std::size_t j = 0; j < limits.size(); ++j) {
            limits[j] = heightOf(ordinateLimits[j]);
        }
        w.reserve(yb.size());
        for (float h : yb) {
            w.push_back(bands.weightOf(h, limits));
        }
    }
    const LineFit fit = regressXOnY(x, yb, w);
    if (!fit.ok) {
        return std::nullopt;
    }
    return clipScreenLine(fit.intercept, fit.slope, scale.area);
}

void drawBandDots(DrawingSurface& surface, const PlotArea& area, ScreenPoint earlier,
                  ScreenPoint later, Rgb color) {
    if (!std::isfinite(earlier.x) || !std::isfinite(earlier.y) || !std::isfinite(later.x) ||
        !std::isfinite(later.y)) {
        return;
    }
    const double dx = later.x - earlier.x;
    if (dx == 0.0 || !std::isfinite(dx)) {
        return;
    }
    // The dots lie at x = earlier.x + j (j = 0, 1, ..., |dx| whole units towards the later
    // point); only those over the plot area are visited, so a far-away point (the band of a
    // nearly flat line) costs nothing.
    const double s = dx > 0 ? 1.0 : -1.0;
    // Counted back from the later point, so that its place survives a far-away earlier one.
    const double lastDot = later.x - s * (std::fabs(dx) - std::floor(std::fabs(dx)));
    const double lo = std::max(area.left, std::min(earlier.x, lastDot));
    const double hi = std::min(area.right(), std::max(earlier.x, lastDot));
    if (!(lo <= hi)) {
        return;
    }
    const double phase = earlier.x - std::floor(earlier.x);  // the dots' offset from whole x
    // first and last are rounded onto the dots' own grid (whole steps from earlier.x), so clipping
    // to lo..hi does not shift them.
    const double first = std::ceil(lo - phase) + phase;
    const double last = std::floor(hi - phase) + phase;
    const int count = int(std::floor(last - first + 0.5)) + 1;  // at most the width + 1
    for (int i = 0; i < count; ++i) {
        const double x = s > 0 ? first + i : last - i;
        const double y = earlier.y + (x - earlier.x + 1.0) / dx * (later.y - earlier.y);
        if (area.contains(x, y)) {
            surface.point(x, y, color);
        }
    }
}

void drawConfidenceBand(DrawingSurface& surface, const ConfidenceBand& band,
                        std::span<const ScreenPoint> points, const ScreenLine& line,
                        const ProbabilityScale& scale) {
    // screenXAtHeight divides by b, so a flat or non-finite line gets no band at all.
    if (line.b == 0.0F || !std::isfinite(line.a) || !std::isfinite(line.b)) {
        return;
    }
    const PlotArea& area = scale.area;
    const std::size_t K = std::min(points.size(), band.perPointLower.size());
    for (std::size_t k = 0; k < K; ++k) {
        const double L = band.perPointLower[k];
        // Each point's lower limit sits at its own x. The upper limit uses the mirrored point
        // K-1-k at 1 - L, so the upper marks run in reverse order.
        const ScreenPoint lower{points[k].x, scale.yOf(L)};
        const ScreenPoint upper{points[K - 1 - k].x, scale.yOf(1.0 - L)};
        if (area.contains(lower.x, lower.y)) {
            surface.circle(lower.x, lower.y, 1, kRed);
        }
        if (area.contains(upper.x, upper.y)) {
            surface.circle(upper.x, upper.y, 1, kRed);
        }
    }
    // Only read from the second order on, after the first pass has set them.
    ScreenPoint lastLower;
    ScreenPoint lastUpper;
    const std::size_t orders = std::min(band.medianRank.size(), band.limit.size());
    for (std::size_t i = 0; i < orders; ++i) {
        const double mr = band.medianRank[i];
        const double L = band.limit[i];
        // The x comes from where the median rank's height meets the line, and the y from the
        // limit. Consecutive orders are then joined by dots.
        const ScreenPoint lower{screenXAtHeight(line, area, scale.yOf(mr)), scale.yOf(L)};
        const ScreenPoint upper{screenXAtHeight(line, area, scale.yOf(1.0 - mr)),
                                scale.yOf(1.0 - L)};
        if (i > 0) {
            drawBandDots(surface, area, lastLower, lower, PaletteColor(2));
            drawBandDots(surface, area, lastUpper, upper, PaletteColor(2));
        }
        lastLower = lower;
        lastUpper = upper;
    }
}

// Each end is placed by place(); either end missing gives nullopt. For fLow 0.001 and F(xMin) =
// 0.0001, the start moves to timeAt(0.001), but only if that time lies within xMin..xMax.
std::optional<Segment> referenceSegment(const std::function<double(double t)>& F,
                                        const std::function<double(double p)>& timeAt, float xMin,
                                        float xMax, const std::function<double(double t)>& xOf,
                                        const ProbabilityScale& scale) {
    // The paper's probabilities from the lowest to the highest (on the paper of minima the top
    // edge has the lower one).
    const double fLow = std::min<double>(scale.fMin, scale.fMax);
    const double fHigh = std::max<double>(scale.fMin, scale.fMax);
    struct End {
        double t;
        double F;
    };
    // An end at the time edge where F lies on the paper, else where F crosses the probability
    // it lies beyond there (a line that rises past the bottom edge, or falls past the top).
    auto place = [&](double edgeTime) -> std::optional<End> {
        const double atEdge = F(edgeTime);
        if (atEdge >= fLow && atEdge <= fHigh) {
            return End{edgeTime, atEdge};
        }
        // A NaN value fails both range tests above, so it is caught here before any crossing is
        // sought.
        if (std::isnan(atEdge)) {
            return std::nullopt;
        }
        const double crossed = atEdge < fLow ? fLow : fHigh;
        const double t = timeAt(crossed);
        if (t >= double(xMin) && t <= double(xMax)) {
            return End{t, crossed};
        }
        return std::nullopt;
    };
    const auto start = place(xMin);
    const auto end = place(xMax);
    if (!start || !end) {
        return std::nullopt;
    }
    return Segment{xOf(start->t), scale.yOf(start->F), xOf(end->t), scale.yOf(end->F)};
}

}  // namespace zavi
