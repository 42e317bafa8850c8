#pragma once
// Small pieces shared by the workbench's windows and dialogs.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "common/ui/japanese_fonts.h"
#include "common/ui/widget_helpers.h"

namespace zavi::workbench_ui {

inline const QString& kGothic = kGothicFace;
inline const QString& kPGothic = kPGothicFace;

using zavi::isEnterKey;

// The dialogs' heading: centred, dark blue, bold.
QLabel* dialogHeading(QWidget* parent, const char* objectName, const char* text,
                      const QRect& place);

// A dialog button (Enter clicks it while it has the focus).
QPushButton* dialogButton(QWidget* parent, const char* objectName, const char* caption,
                          const QRect& place);

// A number in the picture "###0" (counts in messages and labels).
QString countText(int value);

// The text of a status message from core (UTF-8).
inline QString messageText(std::string_view utf8) {
    return toQString(utf8);
}

}  // namespace zavi::workbench_ui
