#include "common/ui/suite_style.h"

#include <QPainter>
#include <QPixmap>

namespace zavi {

namespace {

// The arrow of a menu bar or tool bar whose items do not all fit: a double chevron pointing the
// way the items continue. The style's own comes from the icon theme, whose first use scans the
// icon and image plugins and loads them all, milliseconds at every start of every program (the
// menu bar asks for the arrow when it is made, though it is rarely shown).
QIcon extensionArrow(bool horizontal) {
    constexpr int kSize = 16;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    if (!horizontal) {
        painter.translate(kSize, 0);
        painter.rotate(90);
    }
    for (const qreal x : {4.0, 9.0}) {
        painter.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 3.5, 8), QPointF(x, 12)}));
    }
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

SuiteStyle::SuiteStyle() = default;

QIcon SuiteStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                               const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton) {
        if (horizontalExtension_.isNull()) {
            horizontalExtension_ = extensionArrow(true);
        }
        return horizontalExtension_;
    }
    if (which == SP_ToolBarVerticalExtensionButton) {
        if (verticalExtension_.isNull()) {
            verticalExtension_ = extensionArrow(false);
        }
        return verticalExtension_;
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace zavi
