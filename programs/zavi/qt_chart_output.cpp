#include "programs/zavi/qt_chart_output.h"

#include "programs/zavi/chart_output.h"

#include <QGuiApplication>

#include <cstdio>

#include "common/core/file_replace.h"
#include "common/ui/japanese_fonts.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/surface_export.h"
#include "plotting/core/paper_axes.h"

namespace zavi::cli {

namespace {

// Qt's own diagnostics (such as the missing runtime folder of a batch job) are not the tool's
// messages: standard error carries only what the commands say. A fatal one still ends the
// process, as Qt does after the handler, with its text.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "zavi: %s\n", text.toLocal8Bit().constData());
    }
}

void startQtOffscreen() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    qInstallMessageHandler(dropQtMessages);
    // No window is ever shown: the offscreen platform works with or without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zavi";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends.
    new QGuiApplication(argc, argv);
    installJapaneseFontSubstitutions();
}

RecordedSurface& qtChartSurface() {
    startQtOffscreen();
    static RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, qtFontMetrics());
    return surface;
}

std::string writeQtChart(const RecordedSurface& surface, const std::string& path, int width,
                         int height) {
    const auto format = exportFormatForPath(QString::fromStdString(path));
    if (!format) {
        return chartPathProblem(path);
    }
    const auto bytes = renderSurface(surface, *format, QSize(width, height));
    if (!bytes) {
        return "cannot draw the chart for " + path;
    }
    const FileWriteStatus written = replaceFile(
        path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (written != FileWriteStatus::Ok) {
        return "cannot write " + path + ": " + std::string(fileWriteStatusText(written));
    }
    return {};
}

}  // namespace

void installQtChartWriter() { installChartWriter({qtChartSurface, writeQtChart}); }

}  // namespace zavi::cli
