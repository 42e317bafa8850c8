#pragma once
// Small helpers for laying out the suite's windows, whose controls sit at fixed places.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <string_view>

class QEvent;
class QFrame;
class QLineEdit;
class QPushButton;

namespace zavi {

// The Japanese Windows faces the windows name (mapped to the IPA fonts, japanese_fonts.h).
inline const QString kGothicFace = QString::fromUtf8("ＭＳ ゴシック");
inline const QString kPGothicFace = QString::fromUtf8("ＭＳ Ｐゴシック");
inline const QString kMinchoFace = QString::fromUtf8("ＭＳ 明朝");
inline const QString kPMinchoFace = QString::fromUtf8("ＭＳ Ｐ明朝");

// The faces of the windows' texts: "ＭＳ Ｐゴシック" for captions, "ＭＳ ゴシック" for typed text.
QFont captionFont(double points = 10.5, bool bold = false);
QFont boxFont(double points = 10.5);

// A dialog with a fixed border and no minimise or maximise box.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Return or the keypad's Enter pressed.
bool isEnterKey(const QEvent* event);

// Makes the text box select its whole text whenever it gets the focus (also by a click).
void selectAllOnFocus(QLineEdit* box);

// A button at a fixed place that Enter clicks while it has the focus (as Space does); it is
// never a dialog's default button.
QPushButton* placedButton(QWidget* parent, const QString& objectName, const QString& caption,
                          const QRect& place);
// The same in a font of its own.
QPushButton* placedButton(QWidget* parent, const QString& objectName, const QString& caption,
                          const QRect& place, const QFont& font);

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A label with an object name (the control's name) at a fixed place.
QLabel* placedLabel(QWidget* parent, const char* objectName, const QString& text,
                    const QRect& place, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

void setTextColor(QWidget* widget, const QColor& color);
// Fills the widget's background with the colour.
void setBackgroundColor(QWidget* widget, const QColor& color);

// A filled rectangle with a one-pixel border at a fixed place (the coloured panels of the menu
// screens), named by its control name.
QFrame* placedPanel(QWidget* parent, const char* objectName, const QRect& place, const QColor& fill,
                    const QColor& border = QColor(0, 0, 255));

}  // namespace zavi
