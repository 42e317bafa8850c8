#pragma once
// What the charts of the system-reliability programs share: a white surface in a user scale
// 640 units across, and a text size that fills one cell of the character grid.

#include "common/core/drawing_surface.h"

namespace zavi {

inline constexpr double kSysrelChartWidth = 640;

// Clears the surface to white in the user scale (0, 0)–(640, height) and sets the chart font:
// a line of text is one grid row (16 units) high and a half-width character one column wide,
// whatever the surface's size in pixels.
void beginSysrelChart(DrawingSurface& surface, double height);

}  // namespace zavi
