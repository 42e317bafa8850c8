/*
 * Records a chart as lists of texts, lines and bars in whole surface units, then replays those
 * lists onto a DrawingSurface; it also splits an axis end into a label mantissa and a power of
 * ten. GrClipLine maps chart values through mapX and mapY of the current plot area before calling
 * GrLine, and GrFrame records its border, grid and labels through GrLine and GrText. GrReset
 * empties the lists but keeps the plot-area fields, and GrReplay only reads the lists, so it can
 * be repeated.
 */
#include "demos/core/gr_lib.h"

#include <cmath>
#include <limits>

#include "common/core/number_text.h"
#include "common/core/palette.h"

namespace zavi {

namespace {

std::optional<std::int32_t> unit(double v) {
    return toInt32(v);  // halves to even; nullopt beyond 32 bits or not finite
}

// Unpacks the colour the way grColor packs it: red in the low byte, then green, then blue.
Rgb rgbOf(std::uint32_t color) {
    return Rgb{static_cast<std::uint8_t>(color & 0xFF),
               static_cast<std::uint8_t>((color >> 8) & 0xFF),
               static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

}  // namespace

std::optional<SplitValue> SplitScale(double value, bool truncate) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    if (value == 0) {
        return SplitValue{0, 0};
    }
    double a = std::fabs(value);
    int e = 0;
    // Brings the magnitude into [1, 10]: 651 gives 6.51 with e = 2, and 0.05 gives 5 with e = -2.
    // Both loops end for any finite nonzero value.
    while (a > 10) {
        a /= 10;
        ++e;
    }
    while (a < 1) {
        a *= 10;
        --e;
    }
    if (truncate) {
        // Cut before the exponent folding, so 651 becomes 6 (an end of 600), and 0.56 becomes 5
        // and then 0.5.
        a = std::trunc(a);
    }
    SplitValue split{a, e};
    // Exponents -1 and 1 fold back into the mantissa. So 100 (a = 10, e = 1) becomes 100 with
    // exponent 0, while 1000 keeps mantissa 10 with exponent 2.
    if (e == -1) {
        split = {a / 10, 0};
    } else if (e == 1) {
        split = {a * 10, 0};
    }
    // The sign is restored last, so a negative value is split by its magnitude.
    if (value < 0) {
        split.mantissa = -split.mantissa;
    }
    return split;
}

std::optional<AxisScale> XSCL2(double end, double start, bool truncate) {
    const auto split = SplitScale(end, truncate);
    if (!split || !std::isfinite(start)) {
        return std::nullopt;
    }
    AxisScale s;
    s.endLabel = split->mantissa;
    s.exponent = split->exponent;
    // Example: end 651 with start 350 gives exponent 2, endLabel 6.51 and startLabel 3.5, which
    // become the frame's x labels.
    const double power = std::pow(10.0, s.exponent);
    s.end = s.endLabel * power;
    s.startLabel = start / power;
    s.start = s.startLabel * power;
    return s;
}

std::optional<AxisScale> YSCL2(double end, bool truncate) {
    return XSCL2(end, 0, truncate);
}

void GrLib92::GrReset() {
    texts_.clear();
    lines_.clear();
    bars_.clear();
}

void GrLib92::GrBar(double x1, double y1, double x2, double y2, std::uint32_t color,
                    int fillStyle) {
    // One coordinate that fails to convert drops the whole bar.
    const auto a = unit(x1), b = unit(y1), c = unit(x2), d = unit(y2);
    if (a && b && c && d) {
        bars_.push_back({*a, *b, *c, *d, color, fillStyle});
    }
}

void GrLib92::GrText(double x, double y, std::uint32_t color, std::string_view text) {
    const auto ix = unit(x);
    const auto iy = unit(y);
    if (ix && iy) {
        // The text is copied, so the caller's view need not outlive the call.
        texts_.push_back({*ix, *iy, color, std::string(text)});
    }
}

void GrLib92::GrLine(double x1, double y1, double x2, double y2, std::uint32_t color, int style) {
    const auto a = unit(x1), b = unit(y1), c = unit(x2), d = unit(y2);
    if (a && b && c && d) {
        lines_.push_back({*a, *b, *c, *d, color, style});
    }
}

int GrLib92::GrYZone(double y) const {
    if (y < GrYs) {
        return -1;
    }
    if (y > GrYe) {
        return 1;
    }
    return 0;
}

void GrLib92::GrClipLine(double x1, double y1, double x2, double y2, std::uint32_t color,
                         int style) {
    const int z1 = GrYZone(y1);
    const int z2 = GrYZone(y2);
    // A segment that runs from below the area to above it is dropped as well.
    if (z1 != 0 && z2 != 0) {
        return;
    }
    // Clipped ends go straight onto the bottom or top edge in surface units, because GrYs maps to
    // GrTop + GrHeight and GrYe maps to GrTop.
    const double bottom = GrTop + GrHeight;
    double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    if (z1 == 0) {
        px1 = mapX(x1);
        py1 = mapY(y1);
    } else if (z1 < 0) {
        // This is the crossing of y = GrYs. Here y1 is below and y2 is inside, so y2 - y1 > 0.
        // Example: (0, -1) to (2, 1) with GrYs = 0 crosses at x = 2 - 2 x 1 / 2 = 1.
        px1 = mapX(x2 - (x2 - x1) * (y2 - GrYs) / (y2 - y1));
        py1 = bottom;
    } else {
        px1 = mapX(x1 + (x2 - x1) * (y1 - GrYe) / (y1 - y2));
        py1 = GrTop;
    }
    if (z2 == 0) {
        px2 = mapX(x2);
        py2 = mapY(y2);
    } else if (z2 < 0) {
        px2 = mapX(x1 + (x2 - x1) * (y1 - GrYs) / (y1 - y2));
        py2 = bottom;
    } else {
        px2 = mapX(x1 + (x2 - x1) * (GrYe - y1) / (y2 - y1));
        py2 = GrTop;
    }
    GrLine(px1, py1, px2, py2, color, style);
}

void GrLib92::GrReplay(DrawingSurface& target) const {
    for (const GrTextItem& item : texts_) {
        target.setCurrentX(item.x);
        target.setCurrentY(item.y);
        target.setForeColor(rgbOf(item.color));
        target.print(item.text, true);
    }
    // A previous replay may have left the target dotted.
    int current = kGrSolid;
    target.setDrawStyle(DrawStyle::Solid);
    for (const GrLineItem& item : lines_) {
        // The style is sent only when it changes, and any style other than dotted draws solid.
        if (item.style != current) {
            target.setDrawStyle(item.style == kGrDotted ? DrawStyle::Dot : DrawStyle::Solid);
            current = item.style;
        }
        target.line(item.x1, item.y1, item.x2, item.y2, rgbOf(item.color));
    }
    // Bar outlines are drawn solid whatever the style of the last line was.
    target.setDrawStyle(DrawStyle::Solid);
    for (const GrBarItem& item : bars_) {
        target.setFillColor(rgbOf(item.color));
        target.setFillStyle(static_cast<FillStyle>(item.fillStyle));
        target.line(item.x1, item.y1, item.x2, item.y2, rgbOf(item.color), LineMode::Box);
    }
    target.setFillStyle(FillStyle::Transparent);
}

void GrLib92::GrFrame(const DrawingSurface& target, std::string_view xTitle, double xStartLabel,
                      double xEndLabel, double yTopLabel) {
    const double right = GrLeft + GrWidth;
    const double bottom = GrTop + GrHeight;
    // h is ten times the font size, rounded halves to even, and serves as the vertical offset
    // between a label and its line.
    const double h = roundHalfEven(10 * target.fontSize());
    const auto width = [&](const std::string& s) { return target.textWidth(s); };
    const std::uint32_t black = 0;

    GrLine(GrLeft, GrTop, right, GrTop, black, kGrSolid);
    GrLine(right, GrTop, right, bottom, black, kGrSolid);
    GrLine(right, bottom, GrLeft, bottom, black, kGrSolid);
    GrLine(GrLeft, bottom, GrLeft, GrTop, black, kGrSolid);

    // Y labels are right-aligned 100 units left of the area. The top one sits at GrTop, the middle
    // one on the half-height line, and the bottom one is raised by 2h.
    std::string s = formatPicture(yTopLabel, "#0.00");
    GrText(GrLeft - (width(s) + 100), GrTop, black, s);
    for (int i = 1; i <= 3; ++i) {
        const double y = GrTop + i * GrHeight / 4.0;
        GrLine(GrLeft, y, right, y, black, kGrDotted);
        if (i == 2) {
            s = formatPicture((GrYs + yTopLabel) / 2, "#0.00");
            GrText(GrLeft - (width(s) + 100), y - h, black, s);
        }
    }
    // The y ticks are solid, one every twentieth of the height and 50 units long. The x ticks
    // below are dotted, one every fortieth of the width and 40 units tall.
    for (int i = 1; i <= 19; ++i) {
        const double y = GrTop + i * GrHeight / 20.0;
        GrLine(GrLeft, y, GrLeft + 50, y, black, kGrSolid);
    }
    s = formatPicture(GrYs, "#0.00");
    GrText(GrLeft - (width(s) + 100), bottom - 2 * h, black, s);
    for (int i = 1; i <= 7; ++i) {
        const double x = GrLeft + i * GrWidth / 8.0;
        GrLine(x, GrTop, x, bottom, black, kGrDotted);
    }
    for (int i = 1; i <= 39; ++i) {
        const double x = GrLeft + i * GrWidth / 40.0;
        GrLine(x, bottom, x, bottom - 40, black, kGrDotted);
    }
    // The x labels sit at the left end, the middle and the right end, each centred on its
    // position. With the three y labels and the title, the frame records seven texts; in Log mode,
    // 2 prints as 10^2.0.
    const double labels[3] = {xStartLabel, (xStartLabel + xEndLabel) / 2, xEndLabel};
    for (int i = 0; i < 3; ++i) {
        s = axisMode == GrAxisMode::Log ? "10^" + formatPicture(labels[i], "#0.0")
                                        : formatPicture(labels[i], "#0.00");
        GrText(GrLeft + i * GrWidth / 2.0 - width(s) / 2, bottom + 60, black, s);
    }
    GrText(GrLeft + 0.5 * GrWidth - width(std::string(xTitle)) / 2, bottom + 60 + 2 * h, black,
           xTitle);
}

}  // namespace zavi
