#pragma once
// Replays a recorded surface onto any Qt paint device: a window, an image, an SVG or PDF file,
// or a printer page. The surface's logical area fills the target rectangle; pixel sizes (line
// widths, fonts, points) grow with the target, so the picture looks the same at every size.

#include <QPainter>
#include <QRectF>

#include "common/core/recorded_surface.h"

namespace zavi {

void paintSurface(QPainter& painter, const RecordedSurface& surface, const QRectF& target);

}  // namespace zavi
