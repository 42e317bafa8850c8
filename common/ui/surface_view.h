#pragma once
// A widget that shows a recorded surface filling its whole area, at any size, and prints it.

#include <QWidget>
#include <cstdint>

#include "common/core/recorded_surface.h"

namespace zavi {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceView(QWidget* parent = nullptr);

    // The surface is not owned; it must outlive the view or be replaced first.
    void setSurface(const RecordedSurface* surface);
    const RecordedSurface* surface() const { return surface_; }

    // Repaints when the surface recorded something since the last paint.
    void refresh();

    // The platform's print dialog, then the surface at the printer's resolution.
    bool print();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RecordedSurface* surface_ = nullptr;
    std::uint64_t paintedRevision_ = 0;
};

}  // namespace zavi
