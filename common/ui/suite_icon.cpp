/*
 * Draws the suite icon from one outline. suiteIconLetter lays the letter out as a painter path in
 * a square of kSuiteIconUnits. renderSuiteIcon scales that path onto a blue image of any size.
 * suiteIconSvg writes the same path as SVG path data, so the file needs no font.
 */
#include "common/ui/suite_icon.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace zavi {
namespace {

const QColor kBackground(0, 0, 255);
const QColor kLetter(255, 255, 0);

QString svgNumber(qreal value) {
    QString text = QString::number(value, 'f', 3);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) {
        text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

}  // namespace

QPainterPath suiteIconLetter() {
    QFont font(QStringLiteral("IPAPMincho"));
    font.setPixelSize(52);
    font.setBold(true);
    font.setItalic(true);
    const QString letter = QStringLiteral("Z");
    // As QPainter::drawText with Qt::AlignCenter: the advance centred across, the line
    // (ascent + descent) centred down.
    const QFontMetricsF metrics(font);
    // With an advance of 40 units, x = (64 − 40) / 2 = 12; the ascent is added because addText
    // places the text by its baseline.
    const qreal x = (kSuiteIconUnits - metrics.horizontalAdvance(letter)) / 2;
    const qreal baseline = (kSuiteIconUnits - metrics.height()) / 2 + metrics.ascent();
    QPainterPath path;
    path.addText(x, baseline, font, letter);
    return path;
}

QImage renderSuiteIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter rather than the path lets one outline serve every size: at 32 pixels
    // each unit is half a pixel.
    painter.scale(qreal(size) / kSuiteIconUnits, qreal(size) / kSuiteIconUnits);
    painter.fillPath(suiteIconLetter(), kLetter);
    painter.end();
    return image;
}

QByteArray suiteIconSvg() {
    const QPainterPath letter = suiteIconLetter();
    QString data;
    for (int i = 0; i < letter.elementCount(); ++i) {
        const QPainterPath::Element element = letter.elementAt(i);
        const QString point = svgNumber(element.x) + QLatin1Char(' ') + svgNumber(element.y);
        switch (element.type) {
            case QPainterPath::MoveToElement:
                // Each later move starts a new subpath, so the previous one is closed first; the
                // last one is closed after the loop.
                data += (data.isEmpty() ? QStringLiteral("M ") : QStringLiteral("Z M ")) + point + u' ';
                break;
            case QPainterPath::LineToElement:
                data += QStringLiteral("L ") + point + u' ';
                break;
            case QPainterPath::CurveToElement:
                data += QStringLiteral("C ") + point + u' ';
                break;
            // A CurveTo element holds the first control point and two data elements follow, so the
            // C command receives its three points in turn.
            case QPainterPath::CurveToDataElement:
                data += point + u' ';
                break;
        }
    }
    if (!data.isEmpty()) {
        data += u'Z';
    }
    const QString fillRule =
        letter.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd");
    const QString units = QString::number(kSuiteIconUnits);
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
               "viewBox=\"0 0 %1 %1\">\n"
               "  <title>ZAVI</title>\n"
               "  <rect width=\"%1\" height=\"%1\" fill=\"%2\"/>\n"
               "  <path fill=\"%3\" fill-rule=\"%4\" d=\"%5\"/>\n"
               "</svg>\n")
        .arg(units, kBackground.name(), kLetter.name(), fillRule, data)
        .toUtf8();
}

}  // namespace zavi
