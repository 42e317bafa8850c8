/*
 * Places text on an 8-by-16 character grid: Locate turns a 1-based row and column into a cell's
 * top-left point, and PrintAt relocates before printing each code point.
 */
#include "common/core/character_grid.h"

#include "common/core/text_codec.h"

namespace zavi {

void Locate(DrawingSurface& surface, double row, double col) {
    // Column 3 gives x = 8 × 2 = 16.
    surface.setCurrentX(kCellWidth * (col - 1));
    surface.setCurrentY(kCellHeight * (row - 1));
}

void MoveTo(DrawingSurface& surface, double x, double y) {
    surface.setCurrentX(x);
    surface.setCurrentY(y);
}

void PrintAt(DrawingSurface& surface, double row, double col, Rgb color, std::string_view text) {
    surface.setForeColor(color);
    for (char32_t c : toCodePoints(text)) {
        Locate(surface, row, col);
        surface.print(toUtf8(c), true);
        // Advancing by the character's own width keeps wide characters from overlapping the next
        // one.
        col += gridColumns(c);
    }
}

}  // namespace zavi
