// The desktop's icon artwork must look like the icon the windows draw, and its SVG must draw
// the same picture as the PNGs.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>

#include <cstdlib>

#include "common/ui/application.h"
#include "common/ui/suite_icon.h"

namespace zavi {
namespace {

// The share of pixels whose colours differ by more than a quarter of the range in some channel.
double differingShare(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(left.size(), right.size());
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
                std::abs(qBlue(p) - qBlue(q)) > 64) {
                ++differing;
            }
        }
    }
    return double(differing) / (left.width() * left.height());
}

// Where the letter's yellow lies: its amount in pixels, its centre and its box.
struct Ink {
    double amount = 0;
    QPointF centre;
    QRect box;
};

Ink inkOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Ink ink;
    double sumX = 0;
    double sumY = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const double yellow = qRed(rgb.pixel(x, y)) / 255.0;
            ink.amount += yellow;
            sumX += yellow * x;
            sumY += yellow * y;
            if (yellow > 0.5) {
                ink.box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (ink.amount > 0) {
        ink.centre = QPointF(sumX / ink.amount, sumY / ink.amount);
    }
    return ink;
}

TEST(SuiteIconTest, ArtworkMatchesTheWindowsIcon) {
    const QImage windows = suiteIcon().pixmap(64, 64).toImage();
    ASSERT_EQ(windows.size(), QSize(64, 64));
    const Ink drawn = inkOf(windows);
    const Ink outline = inkOf(renderSuiteIcon(64));
    // The same letter, as heavy and as slanted, in the same place: an outline and a drawn glyph
    // differ only along the edges, by less than a pixel.
    ASSERT_GT(drawn.amount, 64 * 64 * 0.1);
    EXPECT_NEAR(outline.amount / drawn.amount, 1.0, 0.05);
    EXPECT_NEAR(outline.centre.x(), drawn.centre.x(), 1.0);
    EXPECT_NEAR(outline.centre.y(), drawn.centre.y(), 1.0);
    EXPECT_NEAR(outline.box.left(), drawn.box.left(), 1);
    EXPECT_NEAR(outline.box.right(), drawn.box.right(), 1);
    EXPECT_NEAR(outline.box.top(), drawn.box.top(), 1);
    EXPECT_NEAR(outline.box.bottom(), drawn.box.bottom(), 1);
    EXPECT_TRUE(
        QRectF(0, 0, kSuiteIconUnits, kSuiteIconUnits).contains(suiteIconLetter().boundingRect()));
}

TEST(SuiteIconTest, SvgDrawsTheSamePictureAtEverySize) {
    QSvgRenderer svg(suiteIconSvg());
    ASSERT_TRUE(svg.isValid());
    for (const int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        QImage fromSvg(size, size, QImage::Format_ARGB32_Premultiplied);
        fromSvg.fill(Qt::white);
        QPainter painter(&fromSvg);
        svg.render(&painter);
        painter.end();
        EXPECT_LT(differingShare(fromSvg, renderSuiteIcon(size)), 0.01);
    }
}

TEST(SuiteIconTest, TheApplicationGetsTheIconOnceItsFirstWindowIsShown) {
    setUpApplication(findProgram("ZAVI0000").value());
    QWidget window;
    window.resize(64, 64);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int waited = 0; QApplication::windowIcon().isNull() && waited < 2000; waited += 10) {
        QTest::qWait(10);
    }
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().pixmap(64, 64).toImage(),
              suiteIcon().pixmap(64, 64).toImage());
    EXPECT_FALSE(window.windowIcon().isNull());
}

}  // namespace
}  // namespace zavi
