/*
 * Measures surface text with Qt: each call turns the surface font into a Qt font and asks Qt's
 * fractional metrics, and one function-local static instance serves every caller.
 */
#include "common/ui/qt_font_metrics.h"

#include <QFontMetricsF>

#include "common/ui/japanese_fonts.h"

namespace zavi {

QFont toQFont(const FontSpec& font) {
    return windowsFont(QString::fromStdString(font.name), font.pointSize, font.bold, font.italic);
}

double QtFontMetrics::textWidth(const FontSpec& font, std::string_view text) const {
    // The length is passed explicitly, so the view need not end in a null character.
    return QFontMetricsF(toQFont(font))
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double QtFontMetrics::lineHeight(const FontSpec& font) const {
    return QFontMetricsF(toQFont(font)).height();
}

const FontMetrics& qtFontMetrics() {
    static const QtFontMetrics metrics;
    return metrics;
}

}  // namespace zavi
