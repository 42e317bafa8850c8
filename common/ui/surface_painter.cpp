#include "common/ui/surface_painter.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/ui/qt_font_metrics.h"

namespace zavi {

namespace {

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Maps the logical units of an operation's scale onto the target rectangle.
class DeviceMapping {
  public:
    DeviceMapping(const ScaleRect& scale, const QRectF& target) : scale_(scale), target_(target) {}

    QPointF map(double x, double y) const {
        return {target_.left() + (x - scale_.left) / scale_.width() * target_.width(),
                target_.top() + (y - scale_.top) / scale_.height() * target_.height()};
    }
    double mapLengthX(double length) const {
        return std::abs(length / scale_.width() * target_.width());
    }

  private:
    ScaleRect scale_;
    QRectF target_;
};

// Liang-Barsky clipping of a segment to a rectangle; nullopt when nothing of it is inside.
std::optional<QLineF> clipToBox(QPointF a, QPointF b, const QRectF& box) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0;
    double t1 = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                        box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return std::nullopt;
        }
    }
    return QLineF(a.x() + t0 * dx, a.y() + t0 * dy, a.x() + t1 * dx, a.y() + t1 * dy);
}

// Clips a segment whose ends may lie very far away (a nearly flat fitted line, say) without
// losing the line's position to rounding: the line is taken in its normal form, which is exact
// near the box, cut to a chord around the box, and that chord is clipped.
std::optional<QLineF> clipSegment(QPointF a, QPointF b, const QRectF& box) {
    if (box.contains(a) && box.contains(b)) {
        return QLineF(a, b);
    }
    // Halved differences cannot overflow.
    const double hx = b.x() / 2 - a.x() / 2;
    const double hy = b.y() / 2 - a.y() / 2;
    const double halfLength = std::hypot(hx, hy);
    if (halfLength == 0 || !std::isfinite(halfLength)) {
        return std::nullopt;
    }
    const double ux = hx / halfLength;  // direction of the line
    const double uy = hy / halfLength;
    const double offset = -uy * a.x() + ux * a.y();  // along the normal (-uy, ux)
    const QPointF centre = box.center();
    const double along = ux * centre.x() + uy * centre.y();
    const QPointF foot(-uy * offset + ux * along, ux * offset + uy * along);
    const double sa = ux * a.x() + uy * a.y() - along;
    const double sb = ux * b.x() + uy * b.y() - along;
    const double reach = std::hypot(box.width(), box.height());
    const double lo = std::max(std::min(sa, sb), -reach);
    const double hi = std::min(std::max(sa, sb), reach);
    if (!(lo <= hi)) {
        return std::nullopt;
    }
    return clipToBox(QPointF(foot.x() + lo * ux, foot.y() + lo * uy),
                     QPointF(foot.x() + hi * ux, foot.y() + hi * uy), box);
}

// Lines are drawn without antialiasing, so a width is a whole number of device pixels: every
// line of one draw width gets the same width at any zoom.
double deviceLineWidth(int drawWidth, double zoom) {
    return std::max(1.0, std::round(drawWidth * zoom));
}

QPen linePen(const SurfaceOp& op, double zoom) {
    QPen pen(toQColor(op.color));
    pen.setWidthF(deviceLineWidth(op.drawWidth, zoom));
    pen.setStyle(op.drawStyle == DrawStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QBrush fillBrush(const SurfaceOp& op) {
    const QColor color = toQColor(op.fillColor);
    switch (op.fillStyle) {
        case FillStyle::Solid:
            return QBrush(color);
        case FillStyle::Transparent:
            return QBrush(Qt::NoBrush);
        case FillStyle::Horizontal:
            return QBrush(color, Qt::HorPattern);
        case FillStyle::Vertical:
            return QBrush(color, Qt::VerPattern);
        case FillStyle::UpwardDiagonal:
            return QBrush(color, Qt::BDiagPattern);
        case FillStyle::DownwardDiagonal:
            return QBrush(color, Qt::FDiagPattern);
        case FillStyle::Cross:
            return QBrush(color, Qt::CrossPattern);
        case FillStyle::DiagonalCross:
            return QBrush(color, Qt::DiagCrossPattern);
    }
    return QBrush(Qt::NoBrush);
}

}  // namespace

void paintSurface(QPainter& painter, const RecordedSurface& surface, const QRectF& target) {
    // Pixel sizes grow with the smaller of the two stretches, so text never overflows its row.
    const double zoom =
        std::min(target.width() / surface.deviceWidth(), target.height() / surface.deviceHeight());
    // Everything is clipped to a margin around the target: beyond it nothing can show.
    const double margin = 64 * std::max(1.0, zoom);
    const QRectF clipBox = target.adjusted(-margin, -margin, margin, margin);

    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    // Straight lines stay sharp without antialiasing; circles and text are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Consecutive texts nearly always share their font: build it once.
    std::optional<FontSpec> currentFont;
    QFont font;
    double ascent = 0;

    for (const SurfaceOp& op : surface.operations()) {
        const DeviceMapping mapping(op.scale, target);
        switch (op.kind) {
            case SurfaceOp::Kind::Clear:
                painter.fillRect(target, toQColor(op.color));
                break;
            case SurfaceOp::Kind::Line: {
                if (const auto segment = clipSegment(mapping.map(op.x1, op.y1),
                                                     mapping.map(op.x2, op.y2), clipBox)) {
                    painter.setPen(linePen(op, zoom));
                    painter.drawLine(*segment);
                }
                break;
            }
            case SurfaceOp::Kind::Box:
            case SurfaceOp::Kind::FilledBox: {
                const QRectF box =
                    QRectF(mapping.map(op.x1, op.y1), mapping.map(op.x2, op.y2)).normalized();
                if (!box.intersects(clipBox) && !box.isEmpty()) {
                    break;
                }
                const QRectF visible = box.intersected(clipBox);
                if (op.kind == SurfaceOp::Kind::FilledBox) {
                    painter.fillRect(visible.isEmpty() ? box : visible, toQColor(op.color));
                } else {
                    painter.setPen(linePen(op, zoom));
                    painter.setBrush(fillBrush(op));
                    painter.drawRect(visible.isEmpty() ? box : visible);
                }
                break;
            }
            case SurfaceOp::Kind::Point: {
                const QPointF p = mapping.map(op.x1, op.y1);
                const double size = std::max(1.0, zoom);
                if (clipBox.contains(p)) {
                    painter.fillRect(QRectF(p.x(), p.y(), size, size), toQColor(op.color));
                }
                break;
            }
            case SurfaceOp::Kind::Circle: {
                const QPointF centre = mapping.map(op.x1, op.y1);
                const double radius = mapping.mapLengthX(op.x2);
                const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius,
                                    2 * radius);
                if (radius > 1e6 || !bounds.intersects(clipBox)) {
                    break;
                }
                QPen pen(toQColor(op.color));
                pen.setWidthF(std::max(1.0, op.drawWidth * zoom));
                painter.setPen(pen);
                painter.setBrush(fillBrush(op));
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.drawEllipse(centre, radius, radius);
                painter.setRenderHint(QPainter::Antialiasing, false);
                break;
            }
            case SurfaceOp::Kind::Text: {
                const QPointF corner = mapping.map(op.x1, op.y1);
                if (!clipBox.contains(corner)) {
                    break;
                }
                // The text keeps the layout it was measured with at the reference size and is
                // scaled as a whole.
                if (currentFont != op.font) {
                    currentFont = op.font;
                    font = toQFont(op.font);
                    ascent = QFontMetricsF(font).ascent();
                }
                painter.save();
                painter.translate(corner);
                painter.scale(zoom, zoom);
                painter.setFont(font);
                painter.setPen(toQColor(op.color));
                painter.drawText(QPointF(0, ascent), QString::fromStdString(op.text));
                painter.restore();
                break;
            }
        }
    }
    painter.restore();
}

}  // namespace zavi
