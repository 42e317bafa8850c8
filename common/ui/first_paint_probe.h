#pragma once
// For start-up measurements (scripts/compare-start-up): with ZAVI_EXIT_AFTER_FIRST_PAINT set in
// the environment, the process ends as soon as its first window has been painted and handed to
// the window system. Header only, so that the bare reference window of the measurement uses the
// same probe without linking the suite's libraries.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace zavi {

class FirstPaintProbe : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!armed_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            armed_ = true;
            // The paint and its flush to the screen finish before the event loop runs again.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

  private:
    bool armed_ = false;
};

inline void exitAfterFirstPaintWhenAsked() {
    if (qEnvironmentVariableIsSet("ZAVI_EXIT_AFTER_FIRST_PAINT") &&
        QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(
            new FirstPaintProbe(QCoreApplication::instance()));
    }
}

}  // namespace zavi
