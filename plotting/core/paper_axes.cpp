/*
 * Sets up the chart's 640 by 480 coordinate system and font, then builds and draws the paper's
 * axes. LogTimeAxis::make rounds the time range outward to whole mantissa steps of decades;
 * positions, label, xOf and timeAt all work from that rounded range, and drawLogTimeAxis draws
 * ticks, grid lines and labels from the positions. The linear axis is drawn in five equal steps.
 * ProbabilityScale maps the ordinate of F to pixels. The Weibull Y-axis ranges take their edges
 * and grid lines from decade lists, and their labels from the DEF_Init table, which has one column
 * per range.
 */
#include "plotting/core/paper_axes.h"

#include <algorithm>
#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/text_codec.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_drawing.h"

namespace zavi {

namespace {

// Decade exponent of a value; the small allowance keeps exact powers of ten (read from single
// precision) in their own decade.
int decadeOf(double v) {
    // Example: 1E-4 read from single precision is about 9.99999975E-5, whose log10 is about
    // -4.00000001; the allowance lifts it to decade -4 instead of -5.
    return int(std::floor(std::log10(v) + 1e-5));
}

double mantissaLog(double v) {
    // The result lies in [0, 1), except just below a power of ten, where the allowance makes it
    // slightly negative.
    return std::log10(v) - decadeOf(v);
}

}  // namespace

void setChartScale(DrawingSurface& surface) {
    surface.setScale(0, 0, 639, 479);
    setChartFont(surface);
}

void setChartFont(DrawingSurface& surface) {
    // Pixels per unit; the smaller stretch keeps a character inside its cell both ways.
    const double pixels = std::min(surface.deviceWidth() / 640.0, surface.deviceHeight() / 480.0);
    FontSpec font;
    font.name = "ＭＳ ゴシック";
    // The cell height in device pixels is converted to points at 72 points per 96 pixels.
    font.pointSize = kCellHeight * pixels * 72.0 / 96.0;
    surface.setFont(font);
}

std::optional<LogTimeAxis> LogTimeAxis::make(float xMin, float xMax, const PlotArea& area) {
    if (!validTimeRange(xMin, xMax)) {
        return std::nullopt;
    }
    LogTimeAxis axis;
    axis.area_ = area;
    axis.eMin_ = decadeOf(xMin);
    axis.eMax_ = decadeOf(xMax);
    const double fMin = mantissaLog(xMin);
    const double fMax = mantissaLog(xMax);
    axis.kMax_ = 10;
    for (int k = 1; k <= 10; ++k) {
        // kMax_ is the smallest mantissa step at or above the upper end, with 10 meaning the next
        // decade. Example: xMax = 250 gives fMax ≈ 0.398, so kMax_ = 3, because log10 2 is too
        // small.
        if (std::log10(double(k)) >= fMax - 0.0002) {
            axis.kMax_ = k;
            break;
        }
    }
    axis.kMin_ = 1;
    for (int k = 9; k >= 1; --k) {
        // kMin_ is the largest step at or below the lower end. Example: xMin = 0.3 gives eMin_ =
        // -1 and kMin_ = 3.
        if (std::log10(double(k)) <= fMin + 0.0002) {
            axis.kMin_ = k;
            break;
        }
    }
    // Steps count ten per decade, one of them the decade mark. For 0.3 to 250 the span is 3 - 3 +
    // 10 × 3 = 30, with x0_ = 0.3, maximum_ = 300 and decades_ = 3.
    axis.span_ = axis.kMax_ - axis.kMin_ + 10 * (axis.eMax_ - axis.eMin_);
    if (axis.span_ < 1) {
        // Both ends round to the same mantissa (a range narrower than the rounding): the axis
        // spans one mantissa step, so that it has a width.
        axis.eMax_ = axis.eMin_;
        axis.kMax_ = axis.kMin_ + 1;
        axis.span_ = 1;
    }
    axis.x0_ = axis.kMin_ * std::pow(10.0, axis.eMin_);
    axis.maximum_ = axis.kMax_ * std::pow(10.0, axis.eMax_);
    axis.decades_ = std::log10(axis.maximum_ / axis.x0_);
    axis.pixelsPerDecade_ = area.width / axis.decades_;
    return axis;
}

double LogTimeAxis::xOf(double t) const {
    // On the 0.3 to 300 axis, t = 3 lies one third of the width from the left; timeAt undoes this
    // mapping.
    return area_.left + pixelsPerDecade_ * std::log10(t / x0_);
}

double LogTimeAxis::timeAt(double x) const {
    return x0_ * std::pow(10.0, (x - area_.left) / pixelsPerDecade_);
}

std::vector<LogTimeAxis::Position> LogTimeAxis::positions() const {
    std::vector<Position> out;
    out.reserve(static_cast<std::size_t>(span_) + 1);
    double offset = 0.0;
    // v % 10 is the mantissa and v / 10 the decade above eMin_. A mantissa-0 entry marks a decade
    // and adds no offset, so it shares its x with the following 1. Mantissa k moves on by log10((k
    // + 1)/k), so nine steps make one decade.
    for (int v = kMin_; v <= kMin_ + span_; ++v) {
        Position p;
        p.v = v;
        p.mantissa = v % 10;
        p.decade = v / 10;
        p.x = area_.left + pixelsPerDecade_ * offset;
        out.push_back(p);
        if (p.mantissa != 0) {
            offset += std::log10(p.mantissa + 1.0) - std::log10(double(p.mantissa));
        }
    }
    return out;
}

std::string LogTimeAxis::label(const Position& position) const {
    // A decade mark has no label of its own; the mantissa 1 at the same x supplies it.
    if (position.mantissa == 0) {
        return {};
    }
    const bool firstOrLast = position.v == kMin_ || position.v == kMin_ + span_;
    // Over more than two decades only the 1s are labelled; otherwise 2 to 5 are labelled as well.
    // The first and last positions are always labelled.
    const std::string_view skip = decades_ > 2.0 ? "23456789" : "6789";
    const char digit = char('0' + position.mantissa);
    if (!firstOrLast && skip.find(digit) != std::string_view::npos) {
        return {};
    }
    const int exponent = position.decade + eMin_;
    // When |eMin_| exceeds 3, every label uses E form: 2 at exponent -5 gives "2E-5". Otherwise 5
    // at -2 gives "0.05" and 3 at 2 gives "300".
    if (std::abs(eMin_) > 3) {
        return std::string(1, digit) + "E" + (exponent >= 0 ? "+" : "-") +
               std::to_string(std::abs(exponent));
    }
    if (exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digit;
    }
    return std::string(1, digit) + std::string(static_cast<std::size_t>(exponent), '0');
}

void drawLogTimeAxis(DrawingSurface& surface, DrawInterpreter& draw, const LogTimeAxis& axis,
                     bool grid) {
    const PlotArea& area = axis.area();
    const auto positions = axis.positions();
    const float grey = float(PaletteColor(8).colorValue());
    // The last position gets no tick or grid line in this loop; its label is still drawn below.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const auto& p = positions[i];
        MoveTo(surface, area.left, area.top);
        draw.DrawCommand(surface, "C", 0);
        draw.DrawCommand(surface, "BD", float(area.height));
        draw.DrawCommand(surface, "BR", float(p.x - area.left));
        // There is no grid line at the left edge. Decade marks get a solid line, other steps a
        // dotted grey one, and the style returns to solid after each.
        if (grid && p.x > area.left) {
            if (p.mantissa == 0) {
                draw.DrawCommand(surface, "U", float(area.height));
                draw.DrawCommand(surface, "BD", float(area.height));
            } else {
                surface.setDrawStyle(DrawStyle::Dot);
                draw.DrawCommand(surface, "C", grey);
                draw.DrawCommand(surface, "U", float(area.height));
                draw.DrawCommand(surface, "BD", float(area.height));
                surface.setDrawStyle(DrawStyle::Solid);
            }
        }
        draw.DrawMacro(surface, "U4");
    }
    for (const auto& p : positions) {
        const std::string text = axis.label(p);
        if (!text.empty()) {
            printText(surface, p.x - 12, area.bottom() + 8, kBlue, text);
        }
    }
}

void drawLinearTimeAxis(DrawingSurface& surface, DrawInterpreter& draw, const LinearTimeAxis& axis,
                        bool grid) {
    const PlotArea& area = axis.area;
    for (int j = 0; j <= 5; ++j) {
        if (grid) {
            const double x = area.left + area.width * j / 5.0;
            surface.line(x, area.bottom(), x, area.top, kBlack);
        }
        MoveTo(surface, area.left + area.width * j / 5.0, area.bottom());
        draw.DrawCommand(surface, "C", 0);
        draw.DrawMacro(surface, "U4");
    }
    for (int j = 0; j <= 5; ++j) {
        // Example: xMin 0 and xMax 100 give the labels 0, 20, 40, 60, 80 and 100.
        const float value = float(double(axis.xMin) + (double(axis.xMax) - axis.xMin) * j / 5.0);
        printText(surface, area.left + area.width * j / 5.0 - 12, area.bottom() + 8, kBlue,
                  shortestNumber(value));
    }
}

ProbabilityScale ProbabilityScale::make(float fMax, float fMin, double (*ordinate)(double F),
                                        const PlotArea& area) {
    ProbabilityScale s;
    s.fMax = fMax;
    s.fMin = fMin;
    s.ordinate = ordinate;
    s.area = area;
    s.yTop = ordinate(fMax);
    // q is pixels per ordinate unit, over the span from fMin's ordinate up to yTop.
    s.q = area.height / (s.yTop - ordinate(fMin));
    return s;
}

const TickTable& DEF_Init() {
    // Rows run from the top of the paper down. Column 5 has ten labels and two empty rows, which
    // matches the ten rows weibullRange takes for range 5.
    static const TickTable table{{
        {"0.5", "5", "50", "99.9", "99.9"},
        {"0.2", "2", "20", "99", "99"},
        {"0.1", "1", "10", "90", "90"},
        {"0.05", "0.5", "5", "50", "50"},
        {"0.02", "0.2", "2", "20", "10"},
        {"0.01", "0.1", "1", "10", "1"},
        {"0.005", "0.05", "0.5", "5", "0.1"},
        {"0.002", "0.02", "0.2", "2", "0.01"},
        {"0.001", "0.01", "0.1", "1", "0.001"},
        {"0.0005", "0.005", "0.05", "0.5", "0.0001"},
        {"0.0002", "0.002", "0.02", "0.2", ""},
        {"0.0001", "0.001", "0.01", "0.1", ""},
    }};
    return table;
}

double YAxisRange::probabilityOf(std::string_view label) const {
    const double percent = readLeadingNumber(label) / 100.0;
    // Example: "99.9" becomes 0.999, or 0.001 when labelsReadReliability is set.
    return labelsReadReliability ? 1.0 - percent : percent;
}

namespace {

// withEdges: the grid lines include the edges' own probabilities (each decade's list starts at
// 1, the last list of ranges 1 to 3 runs to 5, and ranges 4 and 5 end with 0.999).
YAxisRange weibullRange(int range, bool withEdges) {
    if (range < 1 || range > 5) {
        range = 4;
    }
    YAxisRange r;
    // j 10^-d as the double nearest to the decimal value.
    auto decade = [&](int d, int from, int to) {
        for (int j = from; j <= to; ++j) {
            r.gridLines.push_back(j / std::pow(10.0, d));
        }
    };
    switch (range) {
        case 1:
        case 2:
        case 3: {
            const int shift = range - 1;  // each range one decade above the one before
            const float edges[3][2] = {{0.005F, 0.000001F}, {0.05F, 0.00001F}, {0.5F, 0.0001F}};
            r.fMax = edges[shift][0];
            r.fMin = edges[shift][1];
            decade(6 - shift, withEdges ? 1 : 2, 9);
            decade(5 - shift, 1, 9);
            decade(4 - shift, 1, 9);
            decade(3 - shift, 1, withEdges ? 5 : 4);
            break;
        }
        case 4:
            r.fMax = 0.999F;
            r.fMin = 0.001F;
            // Range 4 spans 0.001 to 0.999, and withEdges adds those two ends as grid lines.
            decade(3, withEdges ? 1 : 2, 9);
            decade(2, 1, 9);
            decade(1, 1, 9);
            r.gridLines.push_back(0.95);
            r.gridLines.push_back(0.99);
            if (withEdges) {
                r.gridLines.push_back(0.999);
            }
            break;
        default:
            r.fMax = 0.999F;
            r.fMin = 0.000001F;
            decade(6, withEdges ? 1 : 2, 9);
            for (int d = 5; d >= 1; --d) {
                decade(d, 1, 9);
            }
            r.gridLines.push_back(0.95);
            r.gridLines.push_back(0.99);
            if (withEdges) {
                r.gridLines.push_back(0.999);
            }
            break;
    }
    const int rows = range == 5 ? 10 : 12;
    for (int row = 0; row < rows; ++row) {
        r.labels.push_back(
            DEF_Init()[static_cast<std::size_t>(row)][static_cast<std::size_t>(range - 1)]);
    }
    return r;
}

}  // namespace

YAxisRange weibullYAxisRange(int range) {
    return weibullRange(range, false);
}

YAxisRange weibullYAxisRangeWithEdges(int range) {
    return weibullRange(range, true);
}

void drawHorizontalGridLine(DrawingSurface& surface, DrawInterpreter& draw, const PlotArea& area,
                            double y) {
    MoveTo(surface, area.left, y);
    // The line is drawn in palette colour 8; colour 0 and the solid style are set again before the
    // closing macro.
    draw.DrawCommand(surface, "C", float(PaletteColor(8).colorValue()));
    draw.DrawCommand(surface, "R", float(area.width));
    draw.DrawCommand(surface, "BL", float(area.width));
    surface.setDrawStyle(DrawStyle::Solid);
    draw.DrawCommand(surface, "C", 0);
    draw.DrawMacro(surface, "R4");
}

void drawYAxisLabel(DrawingSurface& surface, std::string_view text, double y) {
    int columns = 0;
    for (char32_t c : toCodePoints(text)) {
        columns += gridColumns(c);
    }
    // The text is right-aligned at x = 68 with 8 units per grid column, so "0.5" (3 columns)
    // starts at 44. It is raised 4 units, clamped at 0.
    printText(surface, 68.0 - 8.0 * columns, std::max(0.0, y - 4.0), kBlue, text);
}

}  // namespace zavi
