#pragma once
// Reading the recorded charts of these programs. Grid texts are printed one character at a
// time, so the characters that follow one another on a row are joined into runs.

#include <cmath>
#include <string>
#include <vector>

#include "common/core/character_grid.h"
#include "common/core/recorded_surface.h"
#include "common/core/text_codec.h"

namespace zavi::sysrel_testing {

struct TextRun {
    std::string text;
    double row = 0;  // of the first character, as Locate takes it
    double col = 0;
    Rgb color;
};

inline std::vector<TextRun> textRuns(const RecordedSurface& surface) {
    std::vector<TextRun> runs;
    const SurfaceOp* previous = nullptr;
    for (const SurfaceOp& op : surface.operations()) {
        if (op.kind != SurfaceOp::Kind::Text) {
            previous = nullptr;
            continue;
        }
        // The next character of a run starts where the previous one's cells end.
        const bool continues =
            previous != nullptr && previous->y1 == op.y1 && previous->color == op.color &&
            std::abs(op.x1 - previous->x1 -
                     kCellWidth * gridColumns(toCodePoints(previous->text).front())) < 1e-9;
        if (!continues) {
            runs.push_back({"", op.y1 / kCellHeight + 1, op.x1 / kCellWidth + 1, op.color});
        }
        runs.back().text += op.text;
        previous = &op;
    }
    return runs;
}

// The runs with exactly this text.
inline std::vector<TextRun> runsOf(const RecordedSurface& surface, const std::string& text) {
    std::vector<TextRun> found;
    for (const TextRun& run : textRuns(surface)) {
        if (run.text == text) {
            found.push_back(run);
        }
    }
    return found;
}

// Where a line ends, or where a point is.
inline double endX(const SurfaceOp& op) {
    return op.kind == SurfaceOp::Kind::Point ? op.x1 : op.x2;
}
inline double endY(const SurfaceOp& op) {
    return op.kind == SurfaceOp::Kind::Point ? op.y1 : op.y2;
}

// The operations after the last text: the curves that a chart draws last.
inline std::vector<SurfaceOp> opsAfterLastText(const RecordedSurface& surface) {
    const auto& ops = surface.operations();
    std::size_t start = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == SurfaceOp::Kind::Text) {
            start = i + 1;
        }
    }
    return {ops.begin() + static_cast<std::ptrdiff_t>(start), ops.end()};
}

// The lines and points drawn in a colour.
inline std::vector<SurfaceOp> marksIn(const RecordedSurface& surface, Rgb color) {
    std::vector<SurfaceOp> found;
    for (const SurfaceOp& op : surface.operations()) {
        if ((op.kind == SurfaceOp::Kind::Line || op.kind == SurfaceOp::Kind::Point) &&
            op.color == color) {
            found.push_back(op);
        }
    }
    return found;
}

}  // namespace zavi::sysrel_testing
