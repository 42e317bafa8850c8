#pragma once
// Small pieces shared by the workbench's windows and dialogs.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "common/ui/japanese_fonts.h"
#include "common/ui/widget_helpers.h"

namespace zavi::workbench_ui {

// The dialogs' heading: centred, dark blue, bold.
QLabel* dialogHeading(QWidget* parent, const char* objectName, const char* text,
                      const QRect& place);

// A dialog button (Enter clicks it while it has the focus).
QPushButton* dialogButton(QWidget* parent, const char* objectName, const char* caption,
                          const QRect& place);

// A number in the picture "###0" (counts in messages and labels).
QString countText(int value);

}  // namespace zavi::workbench_ui
