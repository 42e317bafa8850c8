#pragma once
// The suite's widget style: the platform's own, with the few pictures drawn here that the first
// screens would otherwise load as images. The first image a program loads makes Qt scan and load
// every image plugin (and the icon theme's first use every icon plugin): milliseconds at every
// start, before the first window can be painted.

#include <QIcon>
#include <QProxyStyle>

namespace zavi {

class SuiteStyle : public QProxyStyle {
  public:
    SuiteStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    using QProxyStyle::polish;
    // Menu bars and menus take the Japanese system's menu face.
    void polish(QWidget* widget) override;

  private:
    // Drawn when first asked for; they live as long as the style, which the application owns.
    mutable QIcon horizontalExtension_;
    mutable QIcon verticalExtension_;
};

}  // namespace zavi
