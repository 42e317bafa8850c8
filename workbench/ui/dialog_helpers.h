#pragma once
// Small pieces shared by the workbench's windows and dialogs.

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <string_view>

#include "common/ui/japanese_fonts.h"
#include "common/ui/widget_helpers.h"

namespace zavi::workbench_ui {

inline const QString kGothic = QString::fromUtf8("ＭＳ ゴシック");
inline const QString kPGothic = QString::fromUtf8("ＭＳ Ｐゴシック");

inline bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A text box that selects its whole text when it gets the focus.
class SelectAllOnFocus : public QObject {
  public:
    explicit SelectAllOnFocus(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            auto* edit = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
        return false;
    }
};

// A number in the picture "###0" (counts in messages and labels).
QString countText(int value);

// The text of a status message from core (UTF-8).
inline QString messageText(std::string_view utf8) {
    return toQString(utf8);
}

}  // namespace zavi::workbench_ui
