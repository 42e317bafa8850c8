#pragma once
// Pieces shared by the probability plots' windows: their fonts, text boxes that select their
// text on focus, and the Enter key.

#include <QFont>
#include <QString>
#include <Qt>

#include "common/ui/widget_helpers.h"

class QEvent;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

namespace zavi::plotting_ui {

// The faces of the windows ("ＭＳ Ｐゴシック" for captions, "ＭＳ ゴシック" for typed text).
QFont captionFont(double points = 10.5, bool bold = false);
QFont boxFont(double points = 10.5);

using zavi::isEnterKey;
using zavi::selectAllOnFocus;

// A button at a fixed place in the caption font that Enter clicks while it has the focus.
QPushButton* placedButton(QWidget* parent, const char* objectName, const QString& caption,
                          const QRect& place);

}  // namespace zavi::plotting_ui
