/*
 * Font and button helpers for the plotting windows: captions use kPGothicFace, text boxes use
 * kGothicFace, and placed buttons get the caption font.
 */
#include "plotting/ui/window_helpers.h"

#include <QPushButton>

#include "common/ui/japanese_fonts.h"

namespace zavi::plotting_ui {

QFont captionFont(double points, bool bold) {
    return windowsFont(kPGothicFace, points, bold);
}

QFont boxFont(double points) {
    return windowsFont(kGothicFace, points);
}

QPushButton* placedButton(QWidget* parent, const char* objectName, const QString& caption,
                          const QRect& place) {
    QPushButton* button =
        zavi::placedButton(parent, QString::fromLatin1(objectName), caption, place);
    button->setFont(captionFont());
    return button;
}

}  // namespace zavi::plotting_ui
