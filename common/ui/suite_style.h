#pragma once
// The suite's widget style: the platform's own, with the few standard icons drawn here that the
// first screens would otherwise fetch through the icon theme.

#include <QIcon>
#include <QProxyStyle>

namespace zavi {

class SuiteStyle : public QProxyStyle {
  public:
    SuiteStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

  private:
    // Drawn when first asked for; they live as long as the style, which the application owns.
    mutable QIcon horizontalExtension_;
    mutable QIcon verticalExtension_;
};

}  // namespace zavi
