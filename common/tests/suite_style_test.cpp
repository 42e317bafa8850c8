// The suite's style draws the extension arrow of menu and tool bars and the group boxes' frame
// itself, as the platform's style would, and leaves everything else to the platform's style.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <memory>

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

// A group box with the title and size of the settings screens' frames, painted under a style.
QImage paintedGroupBox(QStyle* style, const QString& title) {
    QGroupBox box(title);
    box.setStyle(style);
    box.resize(216, 56);
    QImage image(box.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    box.render(&image);
    return image;
}

TEST(SuiteStyle, DrawsTheGroupBoxFrameAsThePlatformStyleDoes) {
    // The same frame in the same place, with and without a title: only the pixels beside its
    // corners (four at each) may differ, and by a few levels of grey.
    std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("fusion")));
    SuiteStyle suite;
    for (const QString& title : {QString::fromUtf8("◎タイデータ処理"), QString()}) {
        const QImage expected = paintedGroupBox(platform.get(), title);
        const QImage actual = paintedGroupBox(&suite, title);
        ASSERT_EQ(actual.size(), expected.size());
        int differing = 0;
        int largest = 0;
        for (int y = 0; y < actual.height(); ++y) {
            for (int x = 0; x < actual.width(); ++x) {
                const int d = std::abs(qGray(actual.pixel(x, y)) - qGray(expected.pixel(x, y)));
                largest = std::max(largest, d);
                differing += d > 2 ? 1 : 0;
            }
        }
        EXPECT_LE(differing, 16) << title.toStdString();
        EXPECT_LE(largest, 8) << title.toStdString();
    }
}

}  // namespace
}  // namespace zavi
