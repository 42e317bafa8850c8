#pragma once
// Reading the character grid back from a recorded surface: the characters of one text row,
// left to right, joined.

#include <algorithm>
#include <string>
#include <vector>

#include "common/core/character_grid.h"
#include "common/core/recorded_surface.h"

namespace zavi::testing {

struct GridText {
    std::string text;
    Rgb color;
};

// The characters printed on the row from the column on, in order; the colour of the first.
inline GridText gridRow(const RecordedSurface& surface, int row, double fromColumn = 1) {
    std::vector<const SurfaceOp*> chars;
    for (const SurfaceOp& op : surface.operations()) {
        if (op.kind == SurfaceOp::Kind::Text && op.y1 == kCellHeight * (row - 1) &&
            op.x1 >= kCellWidth * (fromColumn - 1) - 1e-9) {
            chars.push_back(&op);
        }
    }
    std::stable_sort(chars.begin(), chars.end(),
                     [](const SurfaceOp* a, const SurfaceOp* b) { return a->x1 < b->x1; });
    GridText out;
    for (const SurfaceOp* op : chars) {
        out.text += op->text;
    }
    if (!chars.empty()) {
        out.color = chars.front()->color;
    }
    return out;
}

}  // namespace zavi::testing
