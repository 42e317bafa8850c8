#pragma once
// Pieces shared by the probability plots' windows: their fonts, text boxes that select their
// text on focus, and the Enter key.

#include <QFont>
#include <QString>
#include <Qt>

class QEvent;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

namespace zavi::plotting_ui {

// The faces of the windows ("ＭＳ Ｐゴシック" for captions, "ＭＳ ゴシック" for typed text).
QFont captionFont(double points = 10.5, bool bold = false);
QFont boxFont(double points = 10.5);

bool isEnterKey(const QEvent* event);

// Makes the text box select its whole text whenever it gets the focus (also by a click).
void selectAllOnFocus(QLineEdit* box);

// A button at a fixed place that Enter clicks while it has the focus.
QPushButton* placedButton(QWidget* parent, const char* objectName, const QString& caption,
                          const QRect& place);

}  // namespace zavi::plotting_ui
