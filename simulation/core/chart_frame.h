#pragma once
// What the simulation charts share: the user scale 0..639 by 0..399 with the 8 by 16 character
// grid, the blue-bordered white page, and texts at a logical point.

#include <string_view>

#include "common/core/drawing_surface.h"

namespace zavi {

inline constexpr Rgb kChartBlue{0, 0, 255};
inline constexpr Rgb kChartRed{255, 0, 0};
inline constexpr Rgb kChartYellow{255, 255, 0};

// Clears the surface and sets the user scale (0, 0)-(639, 399).
void startSimulationChart(DrawingSurface& surface);
// A filled blue box from (8, 8) to (632, 392) and a filled white one from (10, 10) to (630, 390).
void drawBorderedPage(DrawingSurface& surface);
// The text with its first cell's top-left corner at (x, y).
void printAtPoint(DrawingSurface& surface, double x, double y, Rgb color, std::string_view text);
// The text right-aligned in a field of this many half-width characters.
std::string padLeft(std::string_view text, std::size_t width);

}  // namespace zavi
