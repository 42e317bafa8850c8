#include "simulation/core/chart_frame.h"

#include <string>

#include "common/core/character_grid.h"

namespace zavi {

void startSimulationChart(DrawingSurface& surface) {
    surface.setScale(0, 0, 639, 399);
    surface.setBackColor(kWhite);
    // A half-width character about fills its 8-unit cell on the 800-pixel-wide surface.
    FontSpec font;
    font.pointSize = 14;
    surface.setFont(font);
    surface.clear();
}

void drawBorderedPage(DrawingSurface& surface) {
    surface.line(8, 8, 632, 392, kChartBlue, LineMode::FilledBox);
    surface.line(10, 10, 630, 390, kWhite, LineMode::FilledBox);
}

void printAtPoint(DrawingSurface& surface, double x, double y, Rgb color, std::string_view text) {
    // The character grid's cells, started at the point instead of a cell corner.
    PrintAt(surface, y / kCellHeight + 1, x / kCellWidth + 1, color, text);
}

std::string padLeft(std::string_view text, std::size_t width) {
    std::string padded;
    if (text.size() < width) {
        padded.assign(width - text.size(), ' ');
    }
    padded += text;
    return padded;
}

}  // namespace zavi
