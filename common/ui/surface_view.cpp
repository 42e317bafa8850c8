/*
 * Shows a recorded surface in a widget and repaints only when the surface's revision has moved
 * past the one last painted. setSurface and refresh schedule repaints. paintEvent clears to white,
 * replays the surface over the whole widget and stores the revision it drew, which refresh
 * compares against.
 */
#include "common/ui/surface_view.h"

#include <QPainter>

#include "common/ui/surface_export.h"
#include "common/ui/surface_painter.h"

namespace zavi {

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent) {
    // The white fill in paintEvent covers every pixel, so Qt need not erase the background before
    // each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SurfaceView::setSurface(const RecordedSurface* surface) {
    surface_ = surface;
    update();
}

void SurfaceView::refresh() {
    if (surface_ != nullptr && surface_->revision() != paintedRevision_) {
        update();
    }
}

bool SurfaceView::print() {
    return surface_ != nullptr && printSurfaceWithDialog(*surface_, this);
}

QSize SurfaceView::sizeHint() const {
    return surface_ != nullptr ? QSize(surface_->deviceWidth(), surface_->deviceHeight())
                               : QSize(640, 480);
}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (surface_ != nullptr) {
        paintSurface(painter, *surface_, QRectF(rect()));
        paintedRevision_ = surface_->revision();
    }
}

}  // namespace zavi
