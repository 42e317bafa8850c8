#include "common/core/recorded_surface.h"

namespace zavi {

void RecordedSurface::draw(SurfaceOp op) {
    // Nothing drawn before a clear can show through it.
    if (op.kind == SurfaceOp::Kind::Clear) {
        operations_.clear();
    }
    operations_.push_back(std::move(op));
    ++revision_;
}

}  // namespace zavi
