#pragma once
// The persistent surface: it keeps the drawing operations instead of pixels, so a window can
// repaint them at any size, a printer can replay them at its own resolution, and a test can read
// exactly what was drawn.

#include <cstdint>
#include <vector>

#include "common/core/drawing_surface.h"

namespace zavi {

class RecordedSurface final : public DrawingSurface {
public:
    using DrawingSurface::DrawingSurface;

    // The operations since the last clear; a clear is recorded as the first operation.
    const std::vector<SurfaceOp>& operations() const { return operations_; }
    // Grows with every recorded operation, so a view knows when to repaint.
    std::uint64_t revision() const { return revision_; }

protected:
    void draw(SurfaceOp op) override;

private:
    std::vector<SurfaceOp> operations_;
    std::uint64_t revision_ = 0;
};

}  // namespace zavi
