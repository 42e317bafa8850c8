#pragma once
// The character grid of the charts (module LOCPR): text placed by row and column as on an
// 80-column character screen. Column c and row r (from 1) are the logical point
// (8 (c - 1), 16 (r - 1)), the top-left corner of a cell, whatever the font.

#include <string_view>

#include "common/core/drawing_surface.h"

namespace zavi {

inline constexpr double kCellWidth = 8.0;
inline constexpr double kCellHeight = 16.0;

// Moves the current position to the cell at the row and column (either may be fractional).
void Locate(DrawingSurface& surface, double row, double col);
void MoveTo(DrawingSurface& surface, double x, double y);
// Sets foreColor and prints the text one character at a time from the cell at (row, col): a
// character that is a single byte in CP932 (ASCII, half-width katakana) advances one column,
// any other two, so half- and full-width texts stay aligned on the grid in any font.
void PrintAt(DrawingSurface& surface, double row, double col, Rgb color, std::string_view text);

}  // namespace zavi
