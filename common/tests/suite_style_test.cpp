// The suite's style draws the extension arrow of menu and tool bars itself and leaves every
// other standard icon to the platform's style.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

#include "common/ui/suite_style.h"

namespace zavi {
namespace {

// The share of pixels that are not transparent.
double inkShare(const QIcon& icon) {
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return double(ink) / (image.width() * image.height());
}

TEST(SuiteStyle, DrawsTheExtensionArrowsAndLeavesTheRestToThePlatform) {
    SuiteStyle style;
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon arrow = style.standardIcon(which);
        ASSERT_FALSE(arrow.isNull());
        // Two chevrons: some ink, most of the square left clear.
        EXPECT_GT(inkShare(arrow), 0.05);
        EXPECT_LT(inkShare(arrow), 0.5);
    }
    // The two arrows point different ways.
    EXPECT_NE(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage(),
              style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).pixmap(16).toImage());
    // Any other icon is the base style's.
    const QIcon warning = style.standardIcon(QStyle::SP_MessageBoxWarning);
    ASSERT_NE(style.baseStyle(), nullptr);
    EXPECT_EQ(warning.pixmap(32).toImage(),
              style.baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
}

TEST(SuiteStyle, AMenuBarMadeUnderItShowsItsArrow) {
    auto* style = new SuiteStyle;  // the application's from here on
    QApplication::setStyle(style);
    QMenuBar bar;
    const auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(
        extension->icon().pixmap(16).toImage(),
        style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
}

}  // namespace
}  // namespace zavi
