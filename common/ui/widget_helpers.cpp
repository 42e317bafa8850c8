/*
 * Builds the fixed-place labels, buttons and panels of the windows and attaches behaviour to
 * controls through event filters. Each filter object is parented to the control it watches, so Qt
 * deletes it with the control and callers keep no pointer to it. Fonts are chosen by face name
 * through windowsFont.
 */
#include "common/ui/widget_helpers.h"

#include "common/ui/japanese_fonts.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace zavi {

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
                // A zero-delay timer runs after the pending mouse events have been handled.
                // Passing box as the context drops the call if the box is deleted first.
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
            }
        }
        // Returning false lets the box go on handling every event as usual, focus-in included.
        return false;
    }
};

class EnterClicks final : public QObject {
  public:
    explicit EnterClicks(QPushButton* button) : QObject(button) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isEnterKey(event)) {
            // click() emits clicked just as a mouse click would. Returning true consumes the key
            // press, so the button's own key handling never sees it, while key releases and other
            // keys pass on.
            static_cast<QPushButton*>(watched)->click();
            return true;
        }
        return false;
    }
};

}  // namespace

bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Key_Return is the main keyboard's key and Key_Enter the keypad's; both count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void selectAllOnFocus(QLineEdit* box) {
    new SelectAllOnFocus(box);
}

QPushButton* placedButton(QWidget* parent, const QString& objectName, const QString& caption,
                          const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(place);
    // With autoDefault off, a focused button does not become the dialog's default button, and
    // Enter is handled by the EnterClicks filter instead.
    button->setAutoDefault(false);
    new EnterClicks(button);
    return button;
}

QPushButton* placedButton(QWidget* parent, const QString& objectName, const QString& caption,
                          const QRect& place, const QFont& font) {
    QPushButton* button = placedButton(parent, objectName, caption, place);
    button->setFont(font);
    return button;
}

QFont captionFont(double points, bool bold) {
    return windowsFont(kPGothicFace, points, bold);
}

QFont boxFont(double points) {
    return windowsFont(kGothicFace, points);
}

QLabel* placedLabel(QWidget* parent, const char* objectName, const QString& text,
                    const QRect& place, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void setBackgroundColor(QWidget* widget, const QColor& color) {
    // Without autoFillBackground, a child widget does not paint its Window palette colour, so the
    // colour set below would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

QFrame* placedPanel(QWidget* parent, const char* objectName, const QRect& place, const QColor& fill,
                    const QColor& border) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setGeometry(place);
    // The #name selector limits the rule to this frame, so widgets placed inside it do not take on
    // its background and border. QColor::name gives the colours as #rrggbb.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; border: 1px solid %3; }")
                             .arg(QString::fromLatin1(objectName), fill.name(), border.name()));
    return frame;
}

}  // namespace zavi
