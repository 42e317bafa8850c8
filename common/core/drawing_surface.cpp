/*
 * Keeps the scale, current position and drawing attributes inside the surface. Each drawing call
 * snapshots them into a SurfaceOp through makeOp, hands it to the subclass's draw, then moves the
 * current position. Text is measured by the supplied FontMetrics in device pixels and converted to
 * logical units by the ratio of scale extent to device size. FixedPitchMetrics measures text from
 * the grid columns of its code points.
 */
#include "common/core/drawing_surface.h"

#include <algorithm>
#include <cmath>

#include "common/core/text_codec.h"

namespace zavi {

namespace {

constexpr double kTwipsPerPixel = 15.0;  // 1440 twips per inch at 96 pixels per inch

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

double FixedPitchMetrics::textWidth(const FontSpec& font, std::string_view text) const {
    int columns = 0;
    for (char32_t c : toCodePoints(text)) {
        columns += gridColumns(c);
    }
    // Each grid column is half the pixel size wide. For example, 9 points is 12 pixels, so a text
    // of 3 columns is 18 pixels wide.
    return columns * font.pixelSize() / 2.0;
}

double FixedPitchMetrics::lineHeight(const FontSpec& font) const { return font.pixelSize(); }

// Clamping the device size to at least 1 keeps logicalPerPixelX and logicalPerPixelY from dividing
// by zero.
DrawingSurface::DrawingSurface(int deviceWidth, int deviceHeight, const FontMetrics& metrics)
    : deviceWidth_(std::max(1, deviceWidth)),
      deviceHeight_(std::max(1, deviceHeight)),
      metrics_(metrics) {
    // The initial scale is twips; an 800 by 600 device gives 12000 by 9000 units.
    setTwipScale();
}

void DrawingSurface::setScale(double x1, double y1, double x2, double y2) {
    // A scale without extent, or one that is not finite, would map everything to one point or
    // to infinity: keep the previous scale.
    if (!allFinite({x1, y1, x2, y2}) || x1 == x2 || y1 == y2) {
        // A reversed scale, where x1 > x2, is accepted. Its negative width then makes text widths
        // and advances negative as well.
        return;
    }
    scale_ = {x1, y1, x2, y2};
}

void DrawingSurface::setTwipScale() {
    scale_ = {0, 0, deviceWidth_ * kTwipsPerPixel, deviceHeight_ * kTwipsPerPixel};
}

void DrawingSurface::setPixelScale() { scale_ = {0, 0, double(deviceWidth_), double(deviceHeight_)}; }

SurfaceOp DrawingSurface::makeOp(SurfaceOp::Kind kind) const {
    SurfaceOp op;
    op.kind = kind;
    op.scale = scale_;
    op.color = foreColor_;
    op.fillColor = fillColor_;
    op.fillStyle = fillStyle_;
    op.drawStyle = drawStyle_;
    op.drawWidth = drawWidth_;
    return op;
}

void DrawingSurface::clear() {
    SurfaceOp op = makeOp(SurfaceOp::Kind::Clear);
    // Clear carries backColor in op.color instead of the foreColor that makeOp put there.
    op.color = backColor_;
    draw(std::move(op));
    currentX_ = scale_.left;
    currentY_ = scale_.top;
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, Rgb color, LineMode mode) {
    if (!allFinite({x1, y1, x2, y2})) {
        return;
    }
    static constexpr SurfaceOp::Kind kinds[] = {SurfaceOp::Kind::Line, SurfaceOp::Kind::Box,
                                                SurfaceOp::Kind::FilledBox};
    // The array is indexed by LineMode's order (Plain, Box, FilledBox), so the two enums must stay
    // in step.
    SurfaceOp op = makeOp(kinds[static_cast<int>(mode)]);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    draw(std::move(op));
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingSurface::point(double x, double y, Rgb color) {
    if (!allFinite({x, y})) {
        return;
    }
    SurfaceOp op = makeOp(SurfaceOp::Kind::Point);
    op.x1 = x;
    op.y1 = y;
    op.color = color;
    draw(std::move(op));
    currentX_ = x;
    currentY_ = y;
}

void DrawingSurface::circle(double x, double y, double radius, Rgb color) {
    if (!allFinite({x, y, radius})) {
        return;
    }
    SurfaceOp op = makeOp(SurfaceOp::Kind::Circle);
    op.x1 = x;
    op.y1 = y;
    // The sign of the radius is dropped, so circle(x, y, -5, c) draws the same circle as radius 5.
    op.x2 = std::abs(radius);
    op.color = color;
    draw(std::move(op));
    currentX_ = x;
    currentY_ = y;
}

void DrawingSurface::print(std::string_view text, bool keepLine) {
    // A non-finite position, for instance one left by setCurrentX, prints nothing and keeps the
    // position.
    if (!allFinite({currentX_, currentY_})) {
        return;
    }
    SurfaceOp op = makeOp(SurfaceOp::Kind::Text);
    op.x1 = currentX_;
    op.y1 = currentY_;
    op.font = font_;
    op.text = std::string(text);
    draw(std::move(op));
    if (keepLine) {
        currentX_ += textWidth(text);
    } else {
        currentX_ = scale_.left;
        // Example: a 640 by 480 user scale on an 800 by 600 device is 0.8 units per pixel, so a
        // 9-point line (12 px) moves y down 9.6 units.
        currentY_ += textHeight(text);
    }
}

double DrawingSurface::textWidth(std::string_view text) const {
    return metrics_.textWidth(font_, text) * logicalPerPixelX();
}

// The text is ignored; the height is always one line of the current font.
double DrawingSurface::textHeight(std::string_view) const {
    return metrics_.lineHeight(font_) * logicalPerPixelY();
}

}  // namespace zavi
