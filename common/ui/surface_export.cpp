/*
 * Turns a RecordedSurface into file bytes or printed pages. renderSurface paints it with
 * paintSurface onto a PNG image, an SVG generator or a PDF writer, each writing into an in-memory
 * buffer. exportSurface picks the format from the suffix and hands the bytes to replaceFile. The
 * print functions paint on a QPrinter and repeat the picture per copy only when the printer cannot
 * make copies itself. The dialog variants return false on cancel without printing.
 */
#include "common/ui/surface_export.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <filesystem>
#include <string_view>

#include "common/core/file_replace.h"
#include "common/ui/surface_painter.h"

namespace zavi {

namespace {

// Scales the picture to the largest size that fits the page with its proportions kept, then
// centres it: a 640 x 480 picture on an 800 x 800 page becomes 800 x 600 with its top at 100.
QRectF fitted(QSizeF picture, const QRectF& page) {
    QSizeF size = picture;
    size.scale(page.size(), Qt::KeepAspectRatio);
    return QRectF(page.left() + (page.width() - size.width()) / 2,
                  page.top() + (page.height() - size.height()) / 2, size.width(), size.height());
}

}  // namespace

std::optional<ExportFormat> exportFormatForPath(const QString& path) {
    // The suffix is taken after the last dot only, so report.tar.PNG gives png; a name without a
    // dot has an empty suffix and gives nullopt.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "png")
        return ExportFormat::Png;
    if (suffix == "svg")
        return ExportFormat::Svg;
    if (suffix == "pdf")
        return ExportFormat::Pdf;
    return std::nullopt;
}

std::optional<QByteArray> renderSurface(const RecordedSurface& surface, ExportFormat format,
                                        QSize size) {
    // A zero or negative width or height gives no bytes rather than an empty picture.
    if (size.isEmpty()) {
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    bool ok = false;
    switch (format) {
        case ExportFormat::Png: {
            QImage image(size, QImage::Format_RGB32);
            // An RGB32 image starts with undefined pixels, so it is filled white before painting.
            image.fill(Qt::white);
            QPainter painter(&image);
            paintSurface(painter, surface, target);
            painter.end();
            // Qt's PNG quality 60 is a light zlib level: a 1280 x 960 paper takes 20 ms and
            // 69 kB against 27 ms and 51 kB at the default level, and 16 ms but 3.7 MB with no
            // compression at all.
            constexpr int kPngQuality = 60;
            ok = image.save(&buffer, "PNG", kPngQuality);
            break;
        }
        case ExportFormat::Svg: {
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            generator.setSize(size);
            // The view box equals the size, so the SVG's user units are the target's pixels.
            generator.setViewBox(target);
            QPainter painter(&generator);
            paintSurface(painter, surface, target);
            ok = painter.end();
            break;
        }
        case ExportFormat::Pdf: {
            QPdfWriter writer(&buffer);
            // At 72 dots per inch a point is one device unit, so with zero margins the painter's
            // viewport covers the whole page of size points.
            writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(72);
            QPainter painter(&writer);
            paintSurface(painter, surface, QRectF(painter.viewport()));
            ok = painter.end();
            break;
        }
    }
    if (!ok || bytes.isEmpty()) {
        return std::nullopt;
    }
    return bytes;
}

bool exportSurface(const RecordedSurface& surface, const QString& path, QSize size) {
    const auto format = exportFormatForPath(path);
    const auto bytes = format ? renderSurface(surface, *format, size) : std::nullopt;
    if (!bytes) {
        return false;
    }
    return replaceFile(
               std::filesystem::path(QFile::encodeName(path).toStdString()),
               std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))) ==
           FileWriteStatus::Ok;
}

void printSurface(const RecordedSurface& surface, QPrinter& printer) {
    QPainter painter(&printer);
    // The target starts at 0, 0 because the printer's painter origin already lies at the corner of
    // the paintable area.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF target = fitted(QSizeF(surface.deviceWidth(), surface.deviceHeight()),
                                 QRectF(QPointF(0, 0), page.size()));
    // When the printer makes the copies itself, one pass is painted; otherwise each copy is
    // painted again, with newPage only between copies.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0) {
            printer.newPage();
        }
        paintSurface(painter, surface, target);
    }
}

bool printSurfaceWithDialog(const RecordedSurface& surface, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    printSurface(surface, printer);
    return true;
}

void printWindowImage(QWidget& window, QPrinter& printer) {
    const QPixmap image = window.grab();
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The window's pixels at 96 per inch, as on its screen.
    const double scale = printer.resolution() / 96.0;
    // At 600 dots per inch the scale is 6.25, so a 400 x 300 window becomes 2500 x 1875 device
    // pixels, shrunk to the page only when larger.
    QSizeF size(image.width() * scale, image.height() * scale);
    if (size.width() > page.width() || size.height() > page.height()) {
        size.scale(page.size(), Qt::KeepAspectRatio);
    }
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0) {
            printer.newPage();
        }
        painter.drawPixmap(QRectF(QPointF(0, 0), size), image, QRectF(image.rect()));
    }
}

bool printWindowImageWithDialog(QWidget& window) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    printWindowImage(window, printer);
    return true;
}

}  // namespace zavi
