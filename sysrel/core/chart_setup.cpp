#include "sysrel/core/chart_setup.h"

#include <algorithm>

#include "common/core/character_grid.h"

namespace zavi {

void beginSysrelChart(DrawingSurface& surface, double height) {
    surface.setBackColor(kWhite);
    surface.setForeColor(kBlack);
    surface.setDrawStyle(DrawStyle::Solid);
    surface.setDrawWidth(1);
    surface.setScale(0, 0, kSysrelChartWidth, height);
    surface.clear();
    // Pixels per unit; the smaller stretch keeps a character inside its cell both ways.
    const double pixels =
        std::min(surface.deviceWidth() / kSysrelChartWidth, surface.deviceHeight() / height);
    FontSpec font;
    font.pointSize = kCellHeight * pixels * 72.0 / 96.0;
    surface.setFont(font);
}

}  // namespace zavi
