/*
 * Builds the settings screens' heading and help panel from plain widgets. The heading is a centred
 * label between two sunken horizontal frames. The help panel is a sunken frame holding a
 * SurfaceView that shows a RecordedSurface the panel owns, and showLines redraws that surface from
 * scratch before asking the view to repaint.
 */
#include "common/ui/settings_screen_parts.h"

#include <QLabel>

#include "common/ui/qt_font_metrics.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

constexpr int kInset = 6;
constexpr Rgb kBackground{255, 255, 128};

void addRule(QWidget* window, const char* name, int y) {
    auto* line = new QFrame(window);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Uses the window's current width, so the window must already have its final size: at 800 wide
    // the rule starts at 40 and runs 720, ending at 760.
    line->setGeometry(window->width() / 20, y, window->width() * 9 / 10, 3);
}

}  // namespace

void addSettingsHeading(QWidget* window, std::string_view heading) {
    addRule(window, "Line1", 10);
    QLabel* label = placedLabel(window, "Label1", toQString(heading),
                                QRect(0, 16, window->width(), 30), Qt::AlignCenter);
    label->setFont(captionFont(14.25, true));
    setTextColor(label, QColor(0, 0, 128));
    addRule(window, "Line2", 50);
}

HelpPanel::HelpPanel(QWidget* window, const QRect& place)
    : QFrame(window),
      surface_(place.width() - 2 * kInset, place.height() - 2 * kInset, qtFontMetrics()) {
    setObjectName("Picture1Frame");
    setGeometry(place);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setBackgroundColor(this, QColor(kBackground.r, kBackground.g, kBackground.b));
    view_ = new SurfaceView(this);
    view_->setObjectName("Picture1");
    view_->setGeometry(kInset, kInset, surface_.deviceWidth(), surface_.deviceHeight());
    view_->setSurface(&surface_);
    surface_.setPixelScale();
    surface_.setFont(FontSpec{"ＭＳ ゴシック", 10.5});
    surface_.setBackColor(kBackground);
    surface_.clear();
}

void HelpPanel::showLines(std::span<const std::string_view> lines) {
    surface_.clear();
    for (std::string_view line : lines) {
        surface_.print(line);
    }
    view_->refresh();
}

}  // namespace zavi
