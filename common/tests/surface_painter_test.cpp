/*
 * Checks that a surface recorded in logical units is painted, exported and printed at whatever
 * size the target has. The fixture gives each test a 640 by 480 surface whose scale matches that
 * size and which is cleared to palette colour 1, so any pixel a test does not draw reads as
 * qRgb(0, 0, 128). Tests record drawing calls, then render the surface into an image with
 * paintSurface, into files with exportSurface, onto a PDF printer with printSurface and
 * printWindowImage, or through a SurfaceView grab, and check chosen pixels or file contents.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "common/core/character_grid.h"
#include "common/core/draw_macro.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/surface_export.h"
#include "common/ui/surface_painter.h"
#include "common/ui/surface_view.h"

namespace zavi {
namespace {

// The target rectangle is the whole image, so the surface's logical units stretch to fill whatever
// size is asked.
QImage render(const RecordedSurface& surface, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSurface(painter, surface, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Pixels within a small distance of the colour: antialiased edges of circles and glyphs mix
// with the background.
int countPixels(const QImage& image, const QRect& area, QRgb color, int tolerance = 64) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - qRed(color)) <= tolerance &&
                         std::abs(qGreen(p) - qGreen(color)) <= tolerance &&
                         std::abs(qBlue(p) - qBlue(color)) <= tolerance
                     ? 1
                     : 0;
        }
    }
    return n;
}

struct SurfacePainterTest : ::testing::Test {
    RecordedSurface surface{640, 480, qtFontMetrics()};
    SurfacePainterTest() {
        // The scale makes one logical unit one pixel of a 640 by 480 target. clear runs after
        // setBackColor so that it fills with palette colour 1.
        surface.setScale(0, 0, 640, 480);
        surface.setBackColor(PaletteColor(1));
        surface.clear();
    }
};

TEST_F(SurfacePainterTest, LogicalUnitsFillTheTargetAtAnySize) {
    surface.line(100, 100, 199, 199, PaletteColor(12), LineMode::FilledBox);
    for (const QSize size : {QSize(640, 480), QSize(1280, 960), QSize(320, 240)}) {
        SCOPED_TRACE(size.width());
        const QImage image = render(surface, size);
        const double k = size.width() / 640.0;
        // Example at 320 by 240: k is 0.5, so logical (150, 150) lands at pixel (75, 75), inside
        // the box's 50 to 99.5. Logical (250, 150) lands at (125, 75), right of the box.
        EXPECT_EQ(image.pixel(QPoint(int(150 * k), int(150 * k))), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(QPoint(int(50 * k), int(50 * k))), qRgb(0, 0, 128));  // background
        EXPECT_EQ(image.pixel(QPoint(int(250 * k), int(150 * k))), qRgb(0, 0, 128));
    }
}

TEST_F(SurfacePainterTest, LinesBoxesAndCirclesUseTheirColours) {
    surface.line(10, 50, 300, 50, PaletteColor(14));
    surface.setFillStyle(FillStyle::Solid);
    surface.setFillColor(PaletteColor(10));
    surface.circle(400, 300, 40, PaletteColor(15));
    surface.setFillStyle(FillStyle::Transparent);
    surface.line(500, 20, 600, 120, PaletteColor(13), LineMode::Box);
    const QImage image = render(surface, QSize(640, 480));
    // With a solid fill the disc's interior takes fill colour 10, and only its rim takes colour
    // 15.
    EXPECT_EQ(image.pixel(150, 50), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(400, 300), qRgb(0, 255, 0));  // the disc's interior
    // A rim of radius 40 is about 251 pixels long, so more than 60 near-white pixels shows it is
    // drawn even with antialiasing.
    EXPECT_GT(countPixels(image, QRect(355, 255, 90, 90), qRgb(255, 255, 255)), 60);  // its rim
    EXPECT_EQ(image.pixel(500, 70), qRgb(255, 0, 255));                               // box edge
    EXPECT_EQ(image.pixel(550, 70), qRgb(0, 0, 128));  // transparent interior
}

TEST_F(SurfacePainterTest, JapaneseTextIsDrawnWithGlyphsInTheForeColour) {
    surface.setFont(FontSpec{"ＭＳ ゴシック", 12});
    PrintAt(surface, 3, 3, PaletteColor(15), "ワイブル確率");
    const QImage image = render(surface, QSize(640, 480));
    // The six full-width characters fill columns 3 to 14 of row 3.
    const int white = countPixels(image, QRect(16, 32, 96, 16), qRgb(255, 255, 255), 128);
    EXPECT_GT(white, 100);
    // No white from x 200 onward shows the text stays within its twelve columns.
    EXPECT_EQ(countPixels(image, QRect(200, 32, 96, 16), qRgb(255, 255, 255)), 0);
}

TEST_F(SurfacePainterTest, FarAwayGeometryIsClippedWithoutHangingOrDrawingOutside) {
    DrawInterpreter draw;
    MoveTo(surface, 320, 240);
    // Moves of 1e30 and 3e38 units put the pen far outside the surface; the render below must
    // still finish.
    draw.DrawMacro(surface, "R1e30 BL1e30 U3e38");
    surface.line(-1e300, 240, 1e300, 240, PaletteColor(12));
    surface.line(-1e300, -1e300, 1e300, 1e300, PaletteColor(14));  // through (240, 240)
    surface.circle(0, 0, 1e200, PaletteColor(12));
    const QImage image = render(surface, QSize(640, 480));
    // Lines with endpoints at plus and minus 1e300 must still be drawn where they cross the
    // target: the horizontal one on both sides of the centre, and the diagonal at (100, 100) and
    // (400, 400).
    EXPECT_EQ(image.pixel(100, 240), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(600, 240), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(400, 400), qRgb(255, 255, 0));
    // (100, 300) is on no line and far inside the huge circle's rim, so any stray drawing would
    // show here.
    EXPECT_EQ(image.pixel(100, 300), qRgb(0, 0, 128));
}

TEST_F(SurfacePainterTest, ExportWritesPngSvgAndPdfOfTheAskedSize) {
    surface.line(0, 0, 639, 479, PaletteColor(15));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("chart.png");
    ASSERT_TRUE(exportSurface(surface, png, QSize(800, 600)));
    EXPECT_EQ(QImage(png).size(), QSize(800, 600));
    // The upper-case extension must still select SVG output.
    const QString svg = dir.filePath("chart.SVG");
    ASSERT_TRUE(exportSurface(surface, svg, QSize(640, 480)));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("<svg"));
    const QString pdf = dir.filePath("chart.pdf");
    ASSERT_TRUE(exportSurface(surface, pdf, QSize(640, 480)));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5).startsWith("%PDF"));
    // Unknown formats and unwritable places fail and leave nothing behind.
    EXPECT_FALSE(exportSurface(surface, dir.filePath("chart.bmp"), QSize(10, 10)));
    EXPECT_FALSE(exportSurface(surface, dir.filePath("missing/chart.png"), QSize(10, 10)));
    EXPECT_FALSE(QFile::exists(dir.filePath("chart.bmp")));
}

// Printing goes to a PDF printer here: the same code path as a paper printer, without a dialog.
TEST_F(SurfacePainterTest, PrintsTheSurfaceAndAWindowImageOncePerCopy) {
    surface.line(0, 0, 639, 479, PaletteColor(15));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The newline in the pattern keeps the "/Type /Pages" tree entry from being counted. A file
    // that cannot be opened gives -1, so the comparison fails.
    auto pageCount = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return -1;
        }
        return static_cast<int>(file.readAll().count("/Type /Page\n"));
    };
    for (const int copies : {1, 3}) {
        SCOPED_TRACE(copies);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setCopyCount(copies);
        const QString chart = dir.filePath(QStringLiteral("chart%1.pdf").arg(copies));
        printer.setOutputFileName(chart);
        printSurface(surface, printer);
        // A printer that makes the copies itself should get one page; otherwise each copy must be
        // printed as a page of its own.
        EXPECT_EQ(pageCount(chart), printer.supportsMultipleCopies() ? 1 : copies);

        SurfaceView window;
        window.setSurface(&surface);
        window.resize(320, 240);
        const QString image = dir.filePath(QStringLiteral("window%1.pdf").arg(copies));
        printer.setOutputFileName(image);
        printWindowImage(window, printer);
        EXPECT_EQ(pageCount(image), printer.supportsMultipleCopies() ? 1 : copies);
    }
}

TEST_F(SurfacePainterTest, ViewPaintsTheSurfaceAtItsOwnSize) {
    surface.line(0, 0, 320, 240, PaletteColor(12), LineMode::FilledBox);
    SurfaceView view;
    view.setSurface(&surface);
    view.resize(1000, 500);
    // The 320 by 240 box is half the surface each way, so the 1000 by 500 view stretches it to x
    // below 500 and y below 250: (400, 200) is inside it and (600, 300) is not.
    const QImage image = view.grab().toImage();
    ASSERT_EQ(image.size(), QSize(1000, 500));
    EXPECT_EQ(image.pixel(400, 200), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(600, 300), qRgb(0, 0, 128));
}

}  // namespace
}  // namespace zavi
