#include "programs/zavi/chart_output.h"

#include <QGuiApplication>

#include "common/ui/japanese_fonts.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/surface_export.h"
#include "plotting/core/paper_axes.h"

namespace zavi::cli {

namespace {

void startQtOffscreen() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    // No window is ever shown: the offscreen platform works with or without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zavi";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends.
    new QGuiApplication(argc, argv);
    installJapaneseFontSubstitutions();
}

}  // namespace

RecordedSurface& chartSurface() {
    startQtOffscreen();
    static RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, qtFontMetrics());
    return surface;
}

std::string writeChart(const RecordedSurface& surface, const std::string& path, int width,
                       int height) {
    const QString file = QString::fromStdString(path);
    if (!exportFormatForPath(file)) {
        return "the output file must end in .png, .svg or .pdf: " + path;
    }
    if (!exportSurface(surface, file, QSize(width, height))) {
        return "cannot write " + path;
    }
    return {};
}

}  // namespace zavi::cli
