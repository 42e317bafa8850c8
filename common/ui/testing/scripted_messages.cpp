/*
 * Records each presented message and lets a test's onMessage hook look at it while it is up. It
 * then answers from the scripted queue, first in first out, or falls back to a default.
 */
#include "common/ui/testing/scripted_messages.h"

#include <QStringList>

namespace zavi {

QStringList ScriptedMessages::texts() const {
    QStringList out;
    for (const Message& m : shown_) {
        out << m.text;
    }
    return out;
}

MessageAnswer ScriptedMessages::present(QWidget*, const Message& message) {
    shown_.push_back(message);
    if (onMessage) {
        onMessage(message);
    }
    if (!answers_.empty()) {
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // With the queue empty, Yes/No and Yes/No/Cancel questions get Yes, and every other kind of
    // message gets Ok.
    return message.buttons == MessageButtons::YesNo ||
                   message.buttons == MessageButtons::YesNoCancel
               ? MessageAnswer::Yes
               : MessageAnswer::Ok;
}

}  // namespace zavi
