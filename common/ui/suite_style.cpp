#include "common/ui/suite_style.h"

#include <algorithm>
#include <array>

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include "common/ui/japanese_fonts.h"
#include "common/ui/widget_helpers.h"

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

// The frame of a group box as the platform's style draws it from its picture: a clear pixel at
// the left and top, a grey line with its corners rounded off, a faint line inside it and a
// fainter fill.
void drawGroupBoxFrame(QPainter* painter, const QRect& frame) {
    const QRect line = frame.adjusted(1, 1, 0, 0);  // the grey line's pixels
    if (line.width() < 6 || line.height() < 6) {
        return;
    }
    const int left = line.left();
    const int top = line.top();
    const int right = line.right();
    const int bottom = line.bottom();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(line.adjusted(2, 2, -2, -2), QColor(0, 0, 0, 3));
    painter->setPen(QColor(0, 0, 0, 7));
    painter->drawLine(left + 2, top + 1, right - 2, top + 1);
    painter->drawLine(left + 2, bottom - 1, right - 2, bottom - 1);
    painter->drawLine(left + 1, top + 2, left + 1, bottom - 2);
    painter->drawLine(right - 1, top + 2, right - 1, bottom - 2);
    painter->setPen(QColor(0x75, 0x75, 0x75, 50));
    painter->drawLine(left + 1, top, right - 1, top);
    painter->drawLine(left + 1, bottom, right - 1, bottom);
    painter->drawLine(left, top + 1, left, bottom - 1);
    painter->drawLine(right, top + 1, right, bottom - 1);
    // Each corner: the corner pixel faint, the one inside it half as dark as the line.
    for (const auto& [x, y, dx, dy] :
         {std::array{left, top, 1, 1}, std::array{right, top, -1, 1},
          std::array{left, bottom, 1, -1}, std::array{right, bottom, -1, -1}}) {
        painter->setPen(QColor(0x27, 0x27, 0x27, 13));
        painter->drawPoint(x, y);
        painter->setPen(QColor(0x5a, 0x5a, 0x5a, 31));
        painter->drawPoint(x + dx, y + dy);
    }
    painter->restore();
}

}  // namespace

SuiteStyle::SuiteStyle() = default;

void SuiteStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Japanese titles in one face: the platform's Latin face would need a Japanese one found for
    // them as well, at the first paint of every window with a menu bar.
    if (qobject_cast<QMenuBar*>(widget) != nullptr || qobject_cast<QMenu*>(widget) != nullptr) {
        widget->setFont(windowsFont(kPGothicFace, 9));
    }
}

void SuiteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where the platform's style puts the frame: below the title, if there is one.
    constexpr int kTopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box != nullptr && !box->isCheckable() && box->title().isEmpty()
                        ? kTopMargin
                        : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                   option->fontMetrics.height()) +
                              kTopMargin;
    drawGroupBoxFrame(painter, option->rect.adjusted(0, top, 0, 0));
}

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
