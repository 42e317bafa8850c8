#pragma once
// Reading what a chart recorded: the operations of one kind, a text by its contents.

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

}  // namespace zavi::testing
