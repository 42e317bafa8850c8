#pragma once
// Pieces of the suite's settings screens: the heading between two rules, and the light-yellow
// help panel that explains the control with the focus, one text a line.

#include <QFrame>
#include <QRect>
#include <span>
#include <string_view>

#include "common/core/recorded_surface.h"

namespace zavi {

class SurfaceView;

// The heading (Label1, centred, dark blue, bold) between the rules Line1 and Line2, each from
// 5 % to 95 % of the window's width.
void addSettingsHeading(QWidget* window, std::string_view heading);

// The help panel Picture1 in its sunken frame Picture1Frame at a place of the window: a surface
// measured in pixels, in "ＭＳ ゴシック" 10.5 on RGB 255, 255, 128.
class HelpPanel : public QFrame {
  public:
    HelpPanel(QWidget* window, const QRect& place);

    // Clears the panel and prints the lines (an empty text is a blank line).
    void showLines(std::span<const std::string_view> lines);

    const RecordedSurface& surface() const { return surface_; }

  private:
    RecordedSurface surface_;
    SurfaceView* view_;
};

}  // namespace zavi
