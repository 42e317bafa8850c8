#include "common/ui/surface_export.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "common/ui/surface_painter.h"

namespace zavi {

namespace {

// Writes through a temporary file beside the target and renames it, so a failed export never
// leaves a truncated file behind.
template <typename Render>
bool writeReplacing(const QString& path, Render render) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!render(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QRectF fitted(QSizeF picture, const QRectF& page) {
    QSizeF size = picture;
    size.scale(page.size(), Qt::KeepAspectRatio);
    return QRectF(page.left() + (page.width() - size.width()) / 2,
                  page.top() + (page.height() - size.height()) / 2, size.width(), size.height());
}

}  // namespace

std::optional<ExportFormat> exportFormatForPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "png")
        return ExportFormat::Png;
    if (suffix == "svg")
        return ExportFormat::Svg;
    if (suffix == "pdf")
        return ExportFormat::Pdf;
    return std::nullopt;
}

bool exportSurface(const RecordedSurface& surface, const QString& path, QSize size) {
    const auto format = exportFormatForPath(path);
    if (!format || size.isEmpty()) {
        return false;
    }
    const QRectF target(QPointF(0, 0), QSizeF(size));
    switch (*format) {
        case ExportFormat::Png:
            return writeReplacing(path, [&](QIODevice& device) {
                QImage image(size, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                paintSurface(painter, surface, target);
                painter.end();
                return image.save(&device, "PNG");
            });
        case ExportFormat::Svg:
            return writeReplacing(path, [&](QIODevice& device) {
                QSvgGenerator generator;
                generator.setOutputDevice(&device);
                generator.setSize(size);
                generator.setViewBox(target);
                QPainter painter(&generator);
                paintSurface(painter, surface, target);
                return painter.end();
            });
        case ExportFormat::Pdf:
            return writeReplacing(path, [&](QIODevice& device) {
                QPdfWriter writer(&device);
                writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
                writer.setPageMargins(QMarginsF(0, 0, 0, 0));
                writer.setResolution(72);
                QPainter painter(&writer);
                paintSurface(painter, surface, QRectF(painter.viewport()));
                return painter.end();
            });
    }
    return false;
}

void printSurface(const RecordedSurface& surface, QPrinter& printer) {
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF target = fitted(QSizeF(surface.deviceWidth(), surface.deviceHeight()),
                                 QRectF(QPointF(0, 0), page.size()));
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
