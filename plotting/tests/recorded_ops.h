#pragma once
// Reading what a chart recorded: the operations of one kind, a text by its contents.

#include <string>
#include <string_view>
#include <vector>

#include "common/core/recorded_surface.h"

namespace zavi::testing {

inline std::vector<SurfaceOp> opsOfKind(const RecordedSurface& surface, SurfaceOp::Kind kind) {
    std::vector<SurfaceOp> out;
    for (const SurfaceOp& op : surface.operations()) {
        if (op.kind == kind) {
            out.push_back(op);
        }
    }
    return out;
}

// The operations of a kind drawn in a colour.
inline std::vector<SurfaceOp> opsOfKind(const RecordedSurface& surface, SurfaceOp::Kind kind,
                                        Rgb color) {
    std::vector<SurfaceOp> out;
    for (const SurfaceOp& op : opsOfKind(surface, kind)) {
        if (op.color == color) {
            out.push_back(op);
        }
    }
    return out;
}

// Every text operation with exactly this text.
inline std::vector<SurfaceOp> textsEqual(const RecordedSurface& surface, std::string_view text) {
    std::vector<SurfaceOp> out;
    for (const SurfaceOp& op : opsOfKind(surface, SurfaceOp::Kind::Text)) {
        if (op.text == text) {
            out.push_back(op);
        }
    }
    return out;
}

// The text of a character row from a column on, as PrintAt writes it one character at a time:
// the characters of the row printed last from that column (a hat printed before a label shares
// its cells and is left out).
inline std::string rowText(const RecordedSurface& surface, int row, int column) {
    const double y = 16.0 * (row - 1);
    const double x = 8.0 * (column - 1);
    std::string text;
    for (const SurfaceOp& op : opsOfKind(surface, SurfaceOp::Kind::Text)) {
        if (op.y1 != y || op.x1 < x) {
            continue;
        }
        if (op.x1 == x) {
            text.clear();
        }
        text += op.text;
    }
    return text;
}

}  // namespace zavi::testing
