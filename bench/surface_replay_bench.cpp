// Replay of a large recorded chart onto a full-HD image: what every repaint of a chart window
// costs.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "common/core/character_grid.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/surface_painter.h"

namespace {

// 10,000 operations in the mix of a probability paper: grid lines, dotted lines, points,
// circles, boxes and character-grid labels.
void recordLargeChart(zavi::RecordedSurface& surface) {
    surface.setScale(0, 0, 640, 480);
    surface.clear();
    for (int i = 0; surface.operations().size() < 10000; ++i) {
        const double t = i % 640;
        switch (i % 6) {
            case 0:
                surface.setDrawStyle(zavi::DrawStyle::Solid);
                surface.line(t, 0, t, 479, zavi::PaletteColor(8));
                break;
            case 1:
                surface.setDrawStyle(zavi::DrawStyle::Dot);
                surface.line(0, t * 0.75, 639, t * 0.75, zavi::PaletteColor(7));
                break;
            case 2:
                surface.point(t, 479 - t * 0.7, zavi::PaletteColor(12));
                break;
            case 3:
                surface.circle(t, t * 0.7, 3, zavi::PaletteColor(9));
                break;
            case 4:
                surface.line(t, 100, t + 5, 105, zavi::PaletteColor(14), zavi::LineMode::FilledBox);
                break;
            case 5:
                zavi::PrintAt(surface, 1 + (i / 6) % 29, 1 + (i / 6) % 70, zavi::PaletteColor(1),
                              "9");
                break;
        }
    }
}

void BM_ReplayTenThousandOperationsFullHd(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    zavi::RecordedSurface surface(640, 480, zavi::qtFontMetrics());
    recordLargeChart(surface);
    QImage image(1920, 1080, QImage::Format_RGB32);
    {
        // The first paint loads the fonts; that is start-up, not repaint.
        QPainter warmUp(&image);
        zavi::paintSurface(warmUp, surface, QRectF(0, 0, 1920, 1080));
    }
    for (auto _ : state) {
        QPainter painter(&image);
        zavi::paintSurface(painter, surface, QRectF(0, 0, 1920, 1080));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["operations"] = double(surface.operations().size());
}
BENCHMARK(BM_ReplayTenThousandOperationsFullHd)->Unit(benchmark::kMillisecond);

}  // namespace
