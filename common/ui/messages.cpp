/*
 * show() and ask() both build one Message and hand it to the virtual present(). The caption is the
 * program's title unless the caller names one. DialogMessages shows the message in a modal
 * QMessageBox with Japanese button captions and turns the button pressed back into a
 * MessageAnswer.
 */
#include "common/ui/messages.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace zavi {

void Messages::show(QWidget* parent, const QString& text, MessageIcon icon,
                    const QString& caption) {
    ask(parent, text, MessageButtons::Ok, icon, caption);
}

MessageAnswer Messages::ask(QWidget* parent, const QString& text, MessageButtons buttons,
                            MessageIcon icon, const QString& caption) {
    // A null caption takes the program's title; the empty but non-null string from emptyCaption()
    // leaves the box uncaptioned.
    return present(parent,
                   Message{text, caption.isNull() ? programTitle_ : caption, buttons, icon});
}

MessageAnswer DialogMessages::present(QWidget* parent, const Message& message) {
    // This array is indexed by the MessageIcon value, so its order must follow that enum: for
    // example, Error (3) maps to Critical.
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                  QMessageBox::Warning, QMessageBox::Critical,
                                                  QMessageBox::Question};
    QMessageBox box(icons[static_cast<int>(message.icon)], message.caption, message.text,
                    QMessageBox::NoButton, parent);
    switch (message.buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // The button captions of Japanese message boxes.
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } captions[] = {{QMessageBox::Ok, "OK"},
                    {QMessageBox::Cancel, "キャンセル"},
                    {QMessageBox::Yes, "はい(&Y)"},
                    {QMessageBox::No, "いいえ(&N)"}};
    for (const auto& c : captions) {
        // button() gives null for a button the box does not have, so only the buttons shown are
        // renamed.
        if (QAbstractButton* button = box.button(c.button)) {
            button->setText(QString::fromUtf8(c.caption));
        }
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // Reached when the box is closed without a listed button. A Yes/No box has no Cancel,
            // so it answers No; the other boxes answer Cancel.
            return message.buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                            : MessageAnswer::Cancel;
    }
}

}  // namespace zavi
