#pragma once
// A recorded surface written to an image or document file, or printed.

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

#include "common/core/recorded_surface.h"

class QPrinter;
class QWidget;

namespace zavi {

enum class ExportFormat { Png, Svg, Pdf };

// The format named by a file's suffix (png, svg, pdf; any case); nullopt for others.
std::optional<ExportFormat> exportFormatForPath(const QString& path);

// The file's bytes of the surface at the given size in pixels (for PDF: points, the page is the
// picture); nullopt for an empty size or when the picture cannot be made.
std::optional<QByteArray> renderSurface(const RecordedSurface& surface, ExportFormat format,
                                        QSize size);

// Writes renderSurface's bytes for the format of the file's suffix with replaceFile, so that a
// failed write leaves an existing file as it was. False when it fails or the suffix names no
// format.
bool exportSurface(const RecordedSurface& surface, const QString& path, QSize size);

// Prints the surface once per copy, as large as the page allows with its proportions kept.
void printSurface(const RecordedSurface& surface, QPrinter& printer);

// The platform's print dialog (which offers printing to a PDF file), then the print. False when
// the user cancelled.
bool printSurfaceWithDialog(const RecordedSurface& surface, QWidget* parent);

// Prints the window's current image with its visible controls, once per copy, at its own size
// on the page (smaller when the page is smaller).
void printWindowImage(QWidget& window, QPrinter& printer);

// The platform's print dialog, then printWindowImage. False when the user cancelled.
bool printWindowImageWithDialog(QWidget& window);

}  // namespace zavi
