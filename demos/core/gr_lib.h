#pragma once
// GrLib92: the display-list chart library of the distribution demonstrations and of the design
// of redundant systems. A chart is first recorded as two lists, texts and lines, in the units of
// its target surface; the lists are then replayed onto any DrawingSurface (the chart window on
// every repaint, the printer for a screen copy), so one chart can be drawn at any scale.
//
// The library also maps chart values to surface units for one plot area at a time, clips curve
// segments at the top and bottom of the area and records the standard frame of a chart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"

namespace zavi {

// The x-axis labels of GrFrame: plain numbers, or powers of ten for a logarithmic time axis.
enum class GrAxisMode { Nominal, Log };

struct GrTextItem {
    std::int32_t x = 0;       // left edge of the text
    std::int32_t y = 0;       // top edge of the text
    std::uint32_t color = 0;  // red + 256 green + 65536 blue
    std::string text;
};

struct GrLineItem {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t color = 0;
    int style = 0;  // 0 solid, 2 dotted
};

// A box outlined in its colour and filled with a fill style (FillStyle) in the same colour.
struct GrBarItem {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t color = 0;
    int fillStyle = 1;
};

inline constexpr int kGrSolid = 0;
inline constexpr int kGrDotted = 2;

// A positive, negative or zero value split into a mantissa and a power of ten. Values whose
// magnitude lies from 0.1 up to and including 100 keep exponent 0 and their own value; others
// get a mantissa from 1 to 10 in magnitude. The sign is kept on the mantissa and 0 gives 0, 0.
// truncate: the mantissa is cut to a whole number before the 0.1..100 rule (the redundant-system
// design draws its axes so). nullopt for a value that is not finite.
struct SplitValue {
    double mantissa = 0;
    int exponent = 0;
};
std::optional<SplitValue> SplitScale(double value, bool truncate = false);

// The x scale of one axis: the end and start values rounded to the mantissa's digits and the
// start in units of 10^exponent; truncate as SplitScale takes it. nullopt when either end is not
// finite.
struct AxisScale {
    double end = 0;         // Xe = mantissa 10^exponent
    double start = 0;       // Xs = startLabel 10^exponent
    double endLabel = 0;    // Xsc
    double startLabel = 0;  // Xss
    int exponent = 0;       // Isc
};
std::optional<AxisScale> XSCL2(double end, double start = 0, bool truncate = false);
// The y scale: the start is left as it is (0 for every demonstration).
std::optional<AxisScale> YSCL2(double end, bool truncate = false);

class GrLib92 {
  public:
    // The plot-area state: chart values at the edges and the area in surface units (y grows
    // downwards). A chart with several areas sets what changes before each area.
    double GrXs = 0, GrXe = 1, GrYs = 0, GrYe = 1;
    std::int32_t GrLeft = 0, GrTop = 0, GrWidth = 1, GrHeight = 1;
    GrAxisMode axisMode = GrAxisMode::Nominal;

    // Starts a new chart: every list becomes empty.
    void GrReset();
    void GrText(double x, double y, std::uint32_t color, std::string_view text);
    // Coordinates are rounded to whole units, halves to even; a line with a coordinate that is
    // not finite or beyond the 32-bit range is not recorded.
    void GrLine(double x1, double y1, double x2, double y2, std::uint32_t color, int style);

    // -1 below GrYs, +1 above GrYe, 0 inside (the bounds count as inside).
    int GrYZone(double y) const;
    // A segment in chart values (x measured from GrXs) mapped to surface units and clipped at
    // the top and bottom of the area; a segment with both ends outside is dropped.
    void GrClipLine(double x1, double y1, double x2, double y2, std::uint32_t color, int style);

    // A bar of a bar chart, rounded and dropped as GrLine does.
    void GrBar(double x1, double y1, double x2, double y2, std::uint32_t color, int fillStyle);

    // Draws the texts, the lines, then the bars on the target. Every replay starts with solid
    // lines and leaves the target unfilled.
    void GrReplay(DrawingSurface& target) const;

    // Records the border, the dotted grid, the ticks, three labels on each axis and the x title
    // of the current area. The target measures texts only. The x labels run from xStartLabel to
    // xEndLabel in the axis's own units (powers of ten in the log mode).
    void GrFrame(const DrawingSurface& target, std::string_view xTitle, double xStartLabel,
                 double xEndLabel, double yTopLabel);

    const std::vector<GrTextItem>& texts() const { return texts_; }
    const std::vector<GrLineItem>& lines() const { return lines_; }
    const std::vector<GrBarItem>& bars() const { return bars_; }

    // X(x) and Y(y) of the current area, unrounded.
    double mapX(double x) const { return GrLeft + GrWidth * x / (GrXe - GrXs); }
    double mapY(double y) const {
        return (GrTop + GrHeight) - GrHeight * (y - GrYs) / (GrYe - GrYs);
    }

  private:
    std::vector<GrTextItem> texts_;
    std::vector<GrLineItem> lines_;
    std::vector<GrBarItem> bars_;
};

// The packed colour of an RGB triple.
constexpr std::uint32_t grColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16);
}

}  // namespace zavi
