#include "plotting/ui/window_helpers.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/ui/japanese_fonts.h"

namespace zavi::plotting_ui {

namespace {

class SelectAllOnFocus final : public QObject {
  public:
    explicit SelectAllOnFocus(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            box->selectAll();
            // A click places the cursor after the focus arrived: select again once it has.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
            }
        }
        return false;
    }
};

// Enter clicks the button that has the focus, as Space does.
class EnterClicks final : public QObject {
  public:
    explicit EnterClicks(QPushButton* button) : QObject(button) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isEnterKey(event)) {
            static_cast<QPushButton*>(watched)->click();
            return true;
        }
        return false;
    }
};

}  // namespace

QFont captionFont(double points, bool bold) {
    return windowsFont(QString::fromUtf8("ＭＳ Ｐゴシック"), points, bold);
}

QFont boxFont(double points) {
    return windowsFont(QString::fromUtf8("ＭＳ ゴシック"), points);
}

bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void selectAllOnFocus(QLineEdit* box) {
    new SelectAllOnFocus(box);
}

QPushButton* placedButton(QWidget* parent, const char* objectName, const QString& caption,
                          const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setFont(captionFont());
    new EnterClicks(button);
    return button;
}

}  // namespace zavi::plotting_ui
