#pragma once
// Text measurement of the drawing surfaces with Qt's font metrics.

#include <QFont>

#include "common/core/drawing_surface.h"

namespace zavi {

// The Qt font of a surface font, at its pixel size on the reference device.
QFont toQFont(const FontSpec& font);

class QtFontMetrics final : public FontMetrics {
public:
    double textWidth(const FontSpec& font, std::string_view text) const override;
    double lineHeight(const FontSpec& font) const override;
};

// One instance for every surface of a program.
const FontMetrics& qtFontMetrics();

}  // namespace zavi
